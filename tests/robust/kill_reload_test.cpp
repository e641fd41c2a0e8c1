// Kill-and-reload: a play-through runs in a child process that is killed (SIGKILL) at random
// moments; each time, the save folder must load as the game finds it (no store moved aside as
// damaged), every store must hold a state the same play-through really wrote, and the level must
// continue with an inventory that agrees with its flags.
//
// The play-throughs: every scenario script that starts the shell or a level this program is built
// with (run by `escape --headless --script`), a walk through the engine's fixture level (run by
// this test binary itself, which has that level built in), and seeded random play of the shell
// and of each level (`escape --headless --random-play`).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "../runtime/scratch_dir.h"
#include "../runtime/stored_text.h"
#include "app/game_hooks.h"
#include "app/play_invariants.h"
#include "app/random_player.h"
#include "engine/game_clip.h"
#include "robust_targets.h"
#include "runtime/headless/script_runner.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/services_fake.h"

extern char** environ;

namespace robust {
namespace {

namespace fs = std::filesystem;

constexpr int kKillsPerPlay = 6;
constexpr std::uint64_t kKillSeed = 8;
constexpr int kDay = 5;
constexpr const char* kChildScript = "ESCAPE_KILL_CHILD_SCRIPT";
constexpr const char* kChildDir = "ESCAPE_KILL_CHILD_DIR";
constexpr int kRandomSteps = 800;
constexpr std::uint64_t kRandomSeed = 5;

// Random play of each target the `escape` command is built with: many more writes to kill.
std::vector<Play> killPlays() {
  std::vector<Play> all = plays();
  const app::BootRegistry& reg = app::BootRegistry::global();
  all.push_back({"random_shell", {}, rt::BootTarget{true, 0}, false, kRandomSteps});
  for (int level : reg.levels())
    all.push_back({"random_level" + std::to_string(level), {}, rt::BootTarget{false, level}, false, kRandomSteps});
  return all;
}

int playRandomHere(const Play& play, const fs::path& dir, std::string* out) {
  rt::RuntimeOptions o;
  o.saveDir = dir;
  o.services = rt::Services::fakes();
  o.dayOfMonth = kDay;
  rt::Runtime runtime(std::move(o));
  app::RandomPlayOptions options;
  options.seed = kRandomSeed;
  options.steps = play.randomSteps;
  options.target = play.boot;
  app::RandomPlayer player(app::BootRegistry::global(), options);
  app::RandomPlayReport report = player.run();
  if (out) *out = report.summary(options);
  return report.ok() ? rt::ScriptRunner::kPassed : rt::ScriptRunner::kFailed;
}


// Plays a script in this process on `dir`; returns the runner's exit code.
int playHere(const fs::path& script, const fs::path& dir, const app::BootRegistry& reg, std::string* out) {
  std::ostringstream log;
  int code;
  {
    rt::RuntimeOptions o;
    o.saveDir = dir;
    o.services = rt::Services::fakes();
    o.dayOfMonth = kDay;
    rt::Runtime runtime(std::move(o));
    app::LiveGameHooks hooks(reg);
    rt::ScriptRunner runner(hooks, log);
    code = runner.run(readText(script), script.string());
  }
  if (out) *out = log.str();
  return code;
}

// The states every store of a play-through passes through on disk: the bytes of each flush, by
// store name, and the file missing before its first flush.
using States = std::map<std::string, std::set<std::string>>;

States statesOf(const Play& play, int& code, std::string& output) {
  States states;
  testing_support::ScratchDir dir;
  rt::Store::onFlushed = [&states](const rt::Store& store, const std::string& bytes) {
    states[store.name()].insert(bytes);
  };
  const app::BootRegistry& reg = play.inThisBinary ? registry() : app::BootRegistry::global();
  code = play.randomSteps > 0 ? playRandomHere(play, dir.path(), &output)
                              : playHere(play.script, dir.path(), reg, &output);
  rt::Store::onFlushed = nullptr;
  return states;
}

// A child killed mid-run never removes its own temp files (random play's scratch copy), so its
// temp folder is `tmp`, which the test removes.
pid_t spawnChild(const Play& play, const fs::path& dir, const fs::path& tmp) {
  std::vector<std::string> args;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.emplace_back(*e);
  env.push_back("TMPDIR=" + tmp.string());
  if (play.inThisBinary) {
    args = {"/proc/self/exe", "--gtest_filter=KillChild.PlaysTheScriptItIsGiven"};
    env.push_back(std::string(kChildScript) + "=" + play.script.string());
    env.push_back(std::string(kChildDir) + "=" + dir.string());
  } else if (play.randomSteps > 0) {
    args = {ESCAPE_BINARY, "--headless", "--random-play", std::to_string(play.randomSteps), "--seed",
            std::to_string(kRandomSeed), "--save-dir", dir.string(), "--day", std::to_string(kDay)};
    if (!play.boot.shell) {
      args.push_back("--level");
      args.push_back(std::to_string(play.boot.level));
    }
  } else {
    args = {ESCAPE_BINARY, "--headless", "--script", play.script.string(), "--save-dir", dir.string(),
            "--day", std::to_string(kDay)};
  }
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// What the game finds in a save folder after a kill: "" when it is sound.
std::string reloadAndCheck(const Play& play, const fs::path& dir, const States& states) {
  // Every store file, with its change log, holds a state the play-through wrote.
  for (const auto& e : fs::directory_iterator(dir)) {
    const fs::path& p = e.path();
    if (p.extension() != ".json") continue;
    std::string name = p.stem().string();
    const std::string stored = testing_support::storedText(p);
    auto it = states.find(name);
    if (it == states.end() || !it->second.count(stored))
      return "store \"" + name + "\" holds a state the play-through never wrote:\n" + stored;
  }
  // The game starts on it, and every store loads.
  rt::Log::clear();
  std::string why;
  {
    rt::RuntimeOptions o;
    o.saveDir = dir;
    o.services = rt::Services::fakes();
    o.dayOfMonth = kDay;
    rt::Runtime runtime(std::move(o));
    app::LiveGameHooks hooks(play.inThisBinary ? registry() : app::BootRegistry::global());
    if (std::string e = hooks.boot(play.boot); !e.empty()) return "the game does not start: " + e;
    runtime.advance(0);
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".json") runtime.stores().open(e.path().stem().string());
    if (rt::Log::contains("does not parse")) return "a store does not load";
    // A saved level continues with an inventory that agrees with its flags.
    engine::GameClip* game = app::findGameClip(runtime.stage());
    if (game && game->saved()) {
      if (rt::Clip* button = game->child("continue_btn")) {
        rt::Point c = button->stageBounds().centre();
        runtime.stage().pointerDown(c.x, c.y);
        runtime.stage().pointerUp(c.x, c.y);
        runtime.advance(10);
      }
      game = app::findGameClip(runtime.stage());
      if (game) why = app::PlayInvariants::inventoryAgrees(*game, app::PlayInvariants::flagsOf(*game));
    }
  }
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".damaged-") != std::string::npos)
      return "a store was moved aside: " + e.path().filename().string();
  return why.empty() ? "" : "after continue: " + why;
}

class KillAndReload : public ::testing::TestWithParam<Play> {};

TEST_P(KillAndReload, EveryKillLeavesAStateThePlayPassedThrough) {
  const Play& play = GetParam();
  int code = 0;
  std::string output;
  const States states = statesOf(play, code, output);
  ASSERT_EQ(code, rt::ScriptRunner::kPassed) << output;

  // How long a whole run takes, to spread the kills over it.
  auto started = std::chrono::steady_clock::now();
  {
    testing_support::ScratchDir dir, tmp;
    pid_t pid = spawnChild(play, dir.path(), tmp.path());
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the play-through fails on its own";
    EXPECT_EQ(reloadAndCheck(play, dir.path(), states), "");
  }
  const auto runUs = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now() - started).count();

  std::mt19937_64 rng(kKillSeed + std::hash<std::string>{}(play.name));
  for (int kill = 0; kill < kKillsPerPlay; ++kill) {
    testing_support::ScratchDir dir, tmp;
    auto at = std::chrono::microseconds(static_cast<long>(rng() % static_cast<std::uint64_t>(runUs + 1)));
    pid_t pid = spawnChild(play, dir.path(), tmp.path());
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(at);
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(reloadAndCheck(play, dir.path(), states), "")
        << "killed after " << at.count() << " us of a " << runUs << " us run";
  }
}

INSTANTIATE_TEST_SUITE_P(Plays, KillAndReload, ::testing::ValuesIn(killPlays()),
                         [](const auto& info) { return info.param.name; });

// The child side of the fixture's play-through: runs only when the kill test starts it.
TEST(KillChild, PlaysTheScriptItIsGiven) {
  const char* script = std::getenv(kChildScript);
  const char* dir = std::getenv(kChildDir);
  if (!script || !dir) GTEST_SKIP() << "started by the kill-and-reload test only";
  EXPECT_EQ(playHere(script, dir, registry(), nullptr), rt::ScriptRunner::kPassed);
}

}  // namespace
}  // namespace robust

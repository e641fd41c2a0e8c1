// The escape command line, run as a program: exit codes, messages and the save folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../runtime/runtime_fixture.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;

// The code stays -1 when the program could not be started or was ended by a signal, so it matches
// none of the expected exit codes.
struct Finished {
  int code = -1;
  std::string output;  // stdout and stderr together
};

// A started escape binary: its process and the read end of its output.
struct Running {
  // A pid of -1 means that no process was started; finishEscape() then skips the wait.
  pid_t pid = -1;
  int output = -1;
};

// Starts the escape binary with these arguments and TMPDIR set to `tmp`; no shell is involved.
Running startEscape(const std::vector<std::string>& args, const fs::path& tmp) {
  std::vector<std::string> env;
  // The inherited TMPDIR is dropped, because with two entries of one name it is unclear which of
  // them the program would see.
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.emplace_back(*e);
  env.push_back("TMPDIR=" + tmp.string());
  std::vector<char*> envp, argv;
  // The pointers lead into the strings themselves, so they are taken only once the list is
  // complete: a later push_back could move the strings. Both lists must then stay unchanged until
  // the spawn.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string binary = ESCAPE_BINARY;
  std::vector<std::string> all{binary};
  all.insert(all.end(), args.begin(), args.end());
  for (auto& a : all) argv.push_back(a.data());
  // Both pointer arrays have to end in a null pointer, which is how posix_spawn finds their
  // length.
  argv.push_back(nullptr);

  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Output and errors go into one pipe, so a case can look for its message without knowing which
  // stream carried it.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its copy of the write end; otherwise the read in finishEscape() would
  // never meet the end of the output.
  close(pipeFds[1]);
  // posix_spawn returns an error number and not -1, and the pid is not to be relied on after a
  // failure. The read end is handed over either way, for finishEscape() to close.
  return {spawned == 0 ? pid : -1, pipeFds[0]};
}

// Reads the output to its end and waits for the process.
Finished finishEscape(const Running& running) {
  Finished run;
  char buffer[4096];
  // Reading comes before waiting: a program with more output than the pipe holds would block on
  // its write, and a wait placed first would never return.
  for (ssize_t n; (n = read(running.output, buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
  close(running.output);
  if (running.pid < 0) return run;
  int status = 0;
  waitpid(running.pid, &status, 0);
  // Only a normal exit has an exit status; a killed program gives -1.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

Finished runEscape(const std::vector<std::string>& args, const fs::path& tmp) {
  return finishEscape(startEscape(args, tmp));
}

// Gives each test a root folder for its scripts and saves, with a separate tmp inside it that
// serves as the program's TMPDIR. Keeping the two apart lets a test check that a run left nothing
// behind in tmp.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = rt::test::freshTempDir("escape-cli");
    tmp = root / "tmp";
    fs::create_directories(tmp);
  }
  void TearDown() override {
    // The overload with an error code does not throw, so a failed clean-up cannot fail a test.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // Writes a file into the root folder and returns its path. The stream is a temporary that closes
  // at the end of its statement, so the text is on file before any program is started on it.
  std::string script(const std::string& name, const std::string& text) {
    fs::path file = root / name;
    std::ofstream(file) << text;
    return file.string();
  }
  fs::path root, tmp;
};

TEST_F(CommandLineTest, ExitCodesAndMessages) {
  // The three scripts lead to the three exit codes: the stored 1 is expected as 1 (exit 0),
  // expected as 2 (exit 1), or followed by an unknown command (exit 2).
  std::string passing = script("pass.script", "seed prefs a 1\nexpect store prefs a 1\n");
  std::string failing = script("fail.script", "seed prefs a 1\nexpect store prefs a 2\n");
  std::string broken = script("broken.script", "seed prefs a 1\nfly away\n");
  // Here exit 2 goes with refused arguments or an unusable script, and exit 1 with a script that
  // ran but whose expectation failed. The number rows sit just outside the limits, such as level
  // 16 of 15 and day 32.
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string says;
  } cases[] = {
      {{"--headless"}, 2, "--headless needs a script to play: --script FILE"},
      {{"--headless", "--script", passing}, 0, "1 passed, 0 failed"},
      {{"--headless", "--script", failing}, 1,
       "fail.script:2: failed: expect store prefs a 2 (it holds 1)"},
      {{"--headless", "--script", broken}, 2, "broken.script:2: error: unknown command \"fly\""},
      {{"--headless", "--script", (root / "none.script").string()}, 2, "none.script"},
      {{"--headless", "--script", passing, "--level", "3"}, 2, "--level is for the window"},
      {{"--headless", "--script", passing, "--screenshot", "out.jpg"}, 2, "a .png file"},
      {{"--script", passing}, 2, "--script plays only headless"},
      {{"--headless", "--script", passing, "--day", "32"}, 2, "--day"},
      {{"--level", "abc"}, 2, "\"abc\" is not a number: give a whole number from 1 to 15"},
      {{"--level", "3x"}, 2, "\"3x\" is not a number"},
      {{"--level", "16"}, 2, "16 is not in range 1 to 15"},
      {{"--headless", "--script", passing, "--day", "soon"}, 2, "\"soon\" is not a number"},
      {{"--random-play", "10"}, 2, "--random-play plays headless"},
      {{"--headless", "--random-play", "10", "--level", "16"}, 2, "16 is not in range 1 to 15"},
      {{"--headless", "--random-play", "10", "--seed", "-1"}, 2, "--seed takes a whole number from 0 to"},
      {{"--headless", "--random-play", "10", "--seed", "99999999999999999999999"}, 2, "not 99999999999999999999999"},
      {{"--headless", "--random-play", "10", "--seed", "0x10"}, 2, "not 0x10"},
      {{"--headless", "--random-play", "40", "--seed", "3"}, 0,
       "random play of the shell, seed 3: 40 steps, every invariant held"},
      {{"--headless", "--random-play", "10", "--script", passing, "--level", "1"}, 2, "drop --level"},
  };
  for (const auto& c : cases) {
    Finished run = runEscape(c.args, tmp);
    // The last argument names the case in a failure message; back() must not be called on an empty
    // list.
    std::string what = c.args.empty() ? "" : c.args.back();
    EXPECT_EQ(run.code, c.code) << what << "\n" << run.output;
    // Only a part of the output has to match, so other lines may surround the message.
    EXPECT_NE(run.output.find(c.says), std::string::npos) << what << "\n" << run.output;
  }
}

// Outside input that the game cannot use: a clear message, exit 2, and nothing raw echoed back.
TEST_F(CommandLineTest, UnusableInputIsRefusedWithAReason) {
  std::string passing = script("pass.script", "seed prefs a 1\n");
  const fs::path notAFolder = root / "plain-file";
  std::ofstream(notAFolder) << "x";
  const fs::path fifo = root / "settings.fifo";
  // The FIFO has to exist for its case to mean anything, so a failure here ends the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Save folders whose lock file is no plain file: never followed, never waited on.
  const fs::path fifoLock = root / "fifo-lock", linkedLock = root / "linked-lock";
  fs::create_directories(fifoLock);
  fs::create_directories(linkedLock);
  ASSERT_EQ(::mkfifo((fifoLock / "save.lock").c_str(), 0600), 0);
  // The link's target is never created, so the link leads nowhere.
  fs::create_symlink(root / "elsewhere", linkedLock / "save.lock");
  // Each row spoils one input, a save folder or a settings file, while the rest of its command
  // line stays usable, so the refusal can be pinned on that input.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string says;
  } cases[] = {
      {"a save folder that is a file", {"--headless", "--script", passing, "--save-dir", notAFolder.string()}, 2,
       notAFolder.string()},
      {"random play in it", {"--headless", "--random-play", "5", "--save-dir", notAFolder.string()}, 2,
       notAFolder.string()},
      {"a save folder whose lock is a FIFO", {"--headless", "--script", passing, "--save-dir", fifoLock.string()},
       2, "save.lock is not a regular file"},
      {"a save folder whose lock is a link", {"--headless", "--script", passing, "--save-dir", linkedLock.string()},
       2, "save.lock cannot be opened"},
      {"settings that are a list", {"--headless", "--script", passing, "--settings", script("list.json", "[1, 2]")},
       2, "not a JSON object of strings but array"},
      {"a setting that is a number",
       {"--headless", "--script", passing, "--settings", script("number.json", "{\"probe.address\": 443}")}, 2,
       "the value of \"probe.address\" is number, not a string"},
      {"settings that are not JSON", {"--headless", "--script", passing, "--settings", script("bad.json", "{")}, 2,
       "not valid JSON"},
      {"settings that are a FIFO", {"--headless", "--script", passing, "--settings", fifo.string()}, 2,
       "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Nobody writes to the FIFOs, so a program that opened one and waited for a writer would hold
    // this call up instead of returning 2.
    Finished run = runEscape(c.args, tmp);
    EXPECT_EQ(run.code, c.code) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

TEST_F(CommandLineTest, AScriptErrorEchoesNoRawBytes) {
  // The name joins a terminal's clear-screen sequence, two bytes that never occur in UTF-8 and a
  // very long tail.
  const std::string name = "fly\x1b[2J\xff\xfe" + std::string(100000, 'w');
  Finished run = runEscape({"--headless", "--script", script("raw.script", name + " away\n")}, tmp);
  EXPECT_EQ(run.code, 2);
  // The doubled backslashes look for the escapes as printed text, a backslash followed by x1b, and
  // not for the byte itself. The substr keeps a failure report short.
  EXPECT_NE(run.output.find("unknown command \"fly\\x1b[2J\\xff\\xfe"), std::string::npos) << run.output.substr(0, 300);
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.output.find('\xff'), std::string::npos);
  // The script's name alone has over 100,000 characters, so this bound holds only if the message
  // shortens it.
  EXPECT_LT(run.output.size(), 2000u) << "a long name is cut";
}

// A store that cannot be written keeps its changes only in memory: random play says so.
TEST_F(CommandLineTest, RandomPlayFailsWhenAStoreCannotBeSaved) {
  const fs::path saves = root / "saves";
  // A folder stands where the store's file belongs, so no file can be written there or renamed
  // onto it. The entry inside keeps a plain remove from clearing it away.
  fs::create_directories(saves / "room1.json" / "in-the-way");
  Finished run = runEscape({"--headless", "--random-play", "20", "--save-dir", saves.string()}, tmp);
  // The arguments are fine and the run itself fails, hence 1 and not 2.
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_NE(run.output.find("store \"room1\" could not be saved"), std::string::npos) << run.output;
}

// The window shows its first frame before the game's first turn, then opens the sound library and
// device; the progress the start writes is on the disk.
TEST_F(CommandLineTest, TheWindowShowsItsFirstFrameThenLoadsTheRest) {
  // The dummy drivers let the window run with no display or sound device. startEscape() copies
  // this process's environment, so setting them here is enough.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path saves = root / "saves";
  // The frame limit makes the window close by itself; without it runEscape() would wait for a
  // program that has no reason to end.
  const Finished run = runEscape({"--save-dir", saves.string(), "--quit-after-frames", "3", "--verbose"}, tmp);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("first frame shown"), std::string::npos) << run.output;
  // Sound must have opened on the dummy device, so the notice of playing without it may not
  // appear.
  EXPECT_EQ(run.output.find("playing without sound"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_regular_file(saves / "room1.json")) << run.output;
}

TEST_F(CommandLineTest, HeadlessRunKeepsNothingUnlessASaveFolderIsGiven) {
  std::string seed = script("seed.script", "seed prefs a 1\n");
  Finished scratch = runEscape({"--headless", "--script", seed}, tmp);
  EXPECT_EQ(scratch.code, 0) << scratch.output;
  // The program was given this folder as TMPDIR, so a save folder left there would show up.
  EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary save folder is removed after the run";

  fs::path saves = root / "saves";
  Finished kept = runEscape({"--headless", "--script", seed, "--save-dir", saves.string()}, tmp);
  EXPECT_EQ(kept.code, 0) << kept.output;
  EXPECT_TRUE(fs::exists(saves / "prefs.json"));

  fs::path shot = root / "end.png";
  Finished pictured =
      runEscape({"--headless", "--script", seed, "--screenshot", shot.string()}, tmp);
  EXPECT_EQ(pictured.code, 0) << pictured.output;
  // file_size throws if the picture is missing, which fails the test as well.
  EXPECT_GT(fs::file_size(shot), 0u);

  // The store written by the first run is read by the next one in the same folder.
  std::string check = script("check.script", "expect store prefs a 1\n");
  // This script seeds nothing, so the 1 it expects can only come from the save folder.
  Finished again = runEscape({"--headless", "--script", check, "--save-dir", saves.string()}, tmp);
  EXPECT_EQ(again.code, 0) << again.output;
}

// One game at a time holds a save folder: a second copy on it says so and exits 2, a headless run
// given no folder plays in a fresh one meanwhile, and the folder is free again once the first has
// gone, even killed.
TEST_F(CommandLineTest, ASaveFolderIsHeldByOneGameAtATime) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path saves = root / "saves";
  const std::string seed = script("seed.script", "seed prefs a 1\n");
  // Only started and not waited for, because this copy has to stay alive while the others try the
  // folder.
  const Running first = startEscape({"--save-dir", saves.string()}, tmp);  // the window, until killed
  ASSERT_GT(first.pid, 0);
  // A failed ASSERT leaves the test early, and this destructor then ends the window that would
  // otherwise run on. A pid of 0 switches it off; the test matters because kill with 0 would
  // signal the whole process group, this test included.
  struct KillOnFailure {
    pid_t pid;
    ~KillOnFailure() {
      if (pid > 0) ::kill(pid, SIGKILL);
    }
  } stray{first.pid};
  // The holder writes its process number into the lock file once it holds the lock.
  const std::string holder = std::to_string(first.pid);
  bool held = false;
  // The start takes an unknown time, so the lock file is polled: 600 tries with 50 ms between them
  // give it about 30 seconds.
  for (int tries = 0; tries < 600 && !held; ++tries) {
    std::stringstream lock;
    lock << std::ifstream(saves / "save.lock").rdbuf();
    // A file that is missing, empty or half written does not equal the number plus newline, so it
    // simply counts as not held yet.
    held = lock.str() == holder + "\n";
    if (!held) usleep(50 * 1000);
  }
  ASSERT_TRUE(held) << "the first copy never held " << saves;

  const std::string inUse = "the save folder " + saves.string() + " is in use by another copy of the game (process " +
                            holder + ")";
  // The first three rows ask for the held folder and must be refused with the holder's number; the
  // last two name no folder and must play on undisturbed.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string says;
  } cases[] = {
      {"a second window", {"--save-dir", saves.string(), "--quit-after-frames", "1"}, 2, inUse},
      {"a script", {"--headless", "--script", seed, "--save-dir", saves.string()}, 2, inUse},
      {"random play", {"--headless", "--random-play", "5", "--save-dir", saves.string()}, 2, inUse},
      {"a script with no save folder", {"--headless", "--script", seed}, 0, "0 failed"},
      {"random play with no save folder", {"--headless", "--random-play", "5"}, 0, "every invariant held"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Finished run = runEscape(c.args, tmp);
    EXPECT_EQ(run.code, c.code) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  // The seed script would have created this store, as the same command does at the end of the test
  // once the folder is free.
  EXPECT_FALSE(fs::exists(saves / "prefs.json")) << "a refused copy wrote in the held folder";

  ::kill(first.pid, SIGKILL);
  // Cleared before the process is waited for: after that the system may give its number to another
  // process, which the guard must not kill.
  stray.pid = 0;
  // Waits until the killed copy is really gone, so that the next run cannot meet its lock. Its
  // code would be -1 and is not looked at.
  finishEscape(first);
  Finished after = runEscape({"--headless", "--script", seed, "--save-dir", saves.string()}, tmp);
  EXPECT_EQ(after.code, 0) << after.output;
  EXPECT_TRUE(fs::exists(saves / "prefs.json"));
}

// The README's screenshot example, run as it stands, pictures a real screen (not one colour).
TEST_F(CommandLineTest, TheReadmesScreenshotExampleShowsARealScreen) {
  std::stringstream readme;
  readme << std::ifstream(fs::path(ESCAPE_SOURCE_DIR) / "README.md").rdbuf();
  std::smatch example;
  // The match keeps iterators into this string, so it needs a named variable that outlives the use
  // of example.
  const std::string text = readme.str();
  // The first group is the script's path, taken relative to the source folder. The second, the
  // picture's name, is matched but not used: the picture goes to the test's own folder.
  ASSERT_TRUE(std::regex_search(text, example,
                                std::regex(R"(\./run\.sh --headless --script (\S+) --screenshot (\S+\.png))")));
  fs::path shot = root / "example.png";
  Finished run = runEscape(
      {"--headless", "--script", (fs::path(ESCAPE_SOURCE_DIR) / example[1].str()).string(), "--screenshot",
       shot.string()},
      tmp);
  ASSERT_EQ(run.code, 0) << run.output;
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr);
  // Conversion gives four bytes to each pixel whatever the file's own format, which the x * 4
  // below depends on.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  std::set<std::uint32_t> colours;
  const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
  // Every fourth pixel of every fourth row is enough: a picture of 800 by 480 would give 200 x 120
  // = 24,000 samples.
  for (int y = 0; y < image->h; y += 4)
    for (int x = 0; x < image->w; x += 4) {
      std::uint32_t p;
      // Rows lie pitch bytes apart, which may be more than width times 4. memcpy reads the pixel
      // without needing the bytes to be aligned for a 32-bit number.
      std::memcpy(&p, pixels + y * image->pitch + x * 4, 4);
      colours.insert(p);
    }
  SDL_FreeSurface(image);
  // A stage of one colour would give a single entry; at least nine are asked for.
  EXPECT_GT(colours.size(), 8u) << "the example pictures a blank stage";
}

}  // namespace
}  // namespace app

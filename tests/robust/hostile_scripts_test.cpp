// Scripts that are not scripts: a device that never ends, a FIFO nobody writes, a folder, a file
// far too large, named on the command line or included. Each is refused at once with a line that
// says where and why, and exit 2; none is read without bound or waited on.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/headless/script_runner.h"
#include "../runtime/scratch_dir.h"

namespace robust {
namespace {

namespace fs = std::filesystem;

struct Finished {
  int code = -1;        // -1: it had to be killed
  std::string output;   // stdout and stderr together
};

// Runs escape with these arguments; kills it when it has not finished within the time given, which
// is what a run that waits on a FIFO or reads an endless device would come to.
Finished runBounded(std::vector<std::string> args, std::chrono::seconds limit) {
  args.insert(args.begin(), ESCAPE_BINARY);
  int out[2];
  if (pipe(out) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  Finished run;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    if (run.output.size() < 65536) run.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class HostileScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir() / "folder");
    fs::create_directories(dir() / "saves");
    ASSERT_EQ(mkfifo((dir() / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir() / "endless.script");
    // One byte past the cap, all of it a comment.
    std::ofstream(dir() / "large.script") << "#" << std::string(rt::ScriptRunner::kLargestScript, 'x') << "\n";
    // Under the cap alone, past what a play may read once included often enough.
    std::ofstream(dir() / "half.script") << "#" << std::string(rt::ScriptRunner::kLargestScript - 2, 'x') << "\n";
    std::string many;
    for (std::size_t i = 0; i <= rt::ScriptRunner::kLargestPlay / rt::ScriptRunner::kLargestScript; ++i)
      many += "include half.script\n";
    write("many.script", many);
    std::string busy;
    for (std::size_t i = 0; i <= rt::ScriptRunner::kMostCommands; ++i) busy += "settle\n";
    write("busy.script", busy);
  }
  fs::path dir() const { return scratch.path(); }
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir() / name) << text;
    return (dir() / name).string();
  }
  testing_support::ScratchDir scratch;
};

TEST_F(HostileScripts, AreRefusedAtOnceWithWhereAndWhy) {
  const std::string notRegular = ": not a regular file (a folder, a FIFO or a device)";
  const std::string tooLarge = ": larger than " + std::to_string(rt::ScriptRunner::kLargestScript) + " bytes";
  const std::string pipe = (dir() / "pipe").string();
  const std::string large = (dir() / "large.script").string();
  struct Case {
    const char* name;
    std::vector<std::string> args;  // after --headless
    std::string says;
  } cases[] = {
      {"include_dev_zero", {"--script", write("a.script", "include /dev/zero\n")},
       "a.script:1: error: cannot read /dev/zero" + notRegular},
      {"include_dev_urandom", {"--script", write("b.script", "start shell\ninclude /dev/urandom\n")},
       "b.script:2: error: cannot read /dev/urandom" + notRegular},
      {"include_a_link_to_dev_zero", {"--script", write("c.script", "include endless.script\n")},
       "c.script:1: error: cannot read " + (dir() / "endless.script").string() + notRegular},
      {"include_a_fifo", {"--script", write("d.script", "include pipe\n")},
       "d.script:1: error: cannot read " + pipe + notRegular},
      {"include_a_folder", {"--script", write("e.script", "include folder\n")},
       "e.script:1: error: cannot read " + (dir() / "folder").string() + notRegular},
      {"include_a_too_large_file", {"--script", write("f.script", "include large.script\n")},
       "f.script:1: error: cannot read " + large + tooLarge},
      {"include_one_file_past_the_play_cap", {"--script", write("g.script", "include many.script\n")},
       ": error: the script and its includes come to more than " + std::to_string(rt::ScriptRunner::kLargestPlay) +
           " bytes"},
      {"include_one_command_past_the_cap", {"--script", write("i.script", "include busy.script\n")},
       "busy.script:" + std::to_string(rt::ScriptRunner::kMostCommands + 1) +
           ": error: the script and its includes hold more than " + std::to_string(rt::ScriptRunner::kMostCommands) +
           " commands"},
      {"script_dev_zero", {"--script", "/dev/zero"}, "escape: cannot read /dev/zero" + notRegular},
      {"script_a_fifo", {"--script", pipe}, "escape: cannot read " + pipe + notRegular},
      {"script_a_too_large_file", {"--script", large}, "escape: cannot read " + large + tooLarge},
      {"random_play_after_dev_zero", {"--random-play", "10", "--script", "/dev/zero"},
       "escape: cannot read /dev/zero" + notRegular},
      {"random_play_after_an_include_of_a_fifo", {"--random-play", "10", "--script", write("h.script", "include pipe\n")},
       "h.script:1: error: cannot read " + pipe + notRegular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"--headless", "--save-dir", (dir() / "saves").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Finished run = runBounded(args, std::chrono::seconds(60));
    EXPECT_EQ(run.code, rt::ScriptRunner::kScriptError) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

// A folder named on the command line is refused by the command line itself.
TEST_F(HostileScripts, AFolderAsTheScriptIsAUsageError) {
  Finished run = runBounded({"--headless", "--script", (dir() / "folder").string()}, std::chrono::seconds(60));
  EXPECT_EQ(run.code, 2) << run.output;
  EXPECT_NE(run.output.find("--script"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace robust

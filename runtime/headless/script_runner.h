#pragma once
// The play-through runner: reads a script of player actions and expectations and plays it on the
// current rt::Runtime, on the virtual clock. It knows nothing of the shell or the engine; the game
// answers its questions through GameHooks.
//
// One command a line; `#` at the start of a word (outside a quoted string) starts a comment.
// `include FILE` plays another script in its place (FILE relative to the including script; at
// most 8 deep). The whole script is read first, includes and all, so a mistyped command stops
// the run before anything is played; messages name the file and line a command came from.
// A script file is read only when it is a regular file of at most kLargestScript bytes (a FIFO
// would wait for ever, a device like /dev/zero never ends), and a play with its includes comes to
// at most kLargestPlay bytes and kMostCommands commands (the longest walkthrough has under 900).
// Exit codes: 0 nothing failed, 1 an expectation failed, 2 a script error (which stops the run).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Clip;

// What `start` boots: the whole game (the shell) or one level module alone.
struct BootTarget {
  bool shell = true;
  int level = 0;  // the level module to run alone when `shell` is false
};

class GameHooks {
 public:
  virtual ~GameHooks() = default;
  // Builds the game on Runtime::current(); returns why it could not ("" when it could).
  virtual std::string boot(const BootTarget& target) = 0;
  // The game clip's current label; "" when no level runs.
  virtual std::string label() const = 0;
  // The shell's current label; "" without the shell.
  virtual std::string screen() const = 0;
  // A flag of the running level; nullopt when no level runs or it has no such flag.
  virtual std::optional<bool> flag(const std::string& name) const = 0;
  // Units of the item in the inventory (0: none).
  virtual int itemCount(int item) const = 0;
  // The coin balance; nullopt without the shell.
  virtual std::optional<double> coins() const = 0;
  // Pages the inventory to the slot holding the item and returns it, or nullptr.
  virtual Clip* pressSlotOf(int item) = 0;
  // Game-specific busy checks for `settle` (an item's flight); true when nothing moves.
  virtual bool settled() const { return true; }
};

class ScriptRunner {
 public:
  static constexpr int kPassed = 0;
  static constexpr int kFailed = 1;
  static constexpr int kScriptError = 2;
  static constexpr double kSettleLimitMs = 60000;
  static constexpr std::size_t kLargestScript = std::size_t{1} << 20;  // the longest walkthrough is 14 KiB
  static constexpr std::size_t kLargestPlay = std::size_t{16} << 20;
  static constexpr std::size_t kMostCommands = 100000;

  ScriptRunner(GameHooks& hooks, std::ostream& out);

  // Plays the script; prints one line per failed expectation (file:line) and finally
  // "N passed, N failed". Returns one of the exit codes above.
  int run(std::string_view script, const std::string& fileName);

  int passed() const { return passed_; }
  int failed() const { return failed_; }

  // Writes the stage as a PNG; returns why it could not ("" when it did). Defaults to
  // saveScreenshot; tests may replace it.
  std::function<std::string(const std::string& file)> screenshot;

  // Draws the current runtime's stage on the offscreen canvas and writes it as a PNG.
  static std::string saveScreenshot(const std::string& file);

  // The script with every include read in place, one command a line (comments dropped), for a
  // caller that plays a part of it; on an error, nullopt and `why` ("FILE:N: error: why").
  static std::optional<std::string> inlined(std::string_view script, const std::string& fileName, std::string* why = nullptr);

  // Reads a script file whole; false, with `why` ("cannot read FILE: ..."), when it is missing, is
  // not a regular file, is larger than kLargestScript or cannot be read.
  static bool readScript(const std::filesystem::path& file, std::string& text, std::string* why = nullptr);

  // The usage line of every command, one a line, in the order the language is told.
  static std::string usage();

  // Reads a script without playing it: "" when it reads, else "line N: why" for its first error.
  // Its includes are checked for their form only (no file is read).
  static std::string check(std::string_view script);

 private:
  GameHooks& hooks_;
  std::ostream& out_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace rt

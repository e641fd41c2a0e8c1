/*
 * Reads a script of one-line commands into a flat list, then plays the list against the running
 * game with made-up pointer, key and lifecycle input on virtual time. Reading runs to the end
 * first: a line is split into words, a row of the verb table fills a Command, and an include is
 * expanded where it stands, so a mistake in the text is reported before any command is played.
 * Playing looks clips up by name on the current stage and sends input to the centre of their
 * bounds. A failed expectation is counted and play goes on, while a ScriptError stops the run.
 */
#include "runtime/headless/script_runner.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <filesystem>
#include <memory>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/file_reader.h"
#include "runtime/clip.h"
#include "runtime/headless/layout_check.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/services_fake.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"

namespace rt {

namespace {

// Carries a message without a place. While reading, parseInto turns it into a LineError with file
// and line; while playing, run adds both from the command that threw.
struct ScriptError {
  std::string message;
};

// Session::play has a case for the verbs that act and hands the rest to expect, whose own default
// does nothing. A new verb therefore needs a row in kVerbs and a case in one of those two
// switches.
enum class Verb {
  Start, Seed, Day, Setting, FailLoads, Tap, Press, Release, Hover, Drag, DragFrom, Hold, Wait, Settle, Go, Key, Event,
  ExpectLabel, ExpectScreen, ExpectFlag, ExpectFrame, ExpectStoreValue, ExpectStoreMissing,
  ExpectStoreEmpty, ExpectItem, ExpectVisible, ExpectHidden, ExpectCoins, ExpectLog, ExpectText, ExpectLayout,
  Screenshot, Include
};

// One command as read; each verb fills the fields its words name and leaves the others alone.
struct Command {
  // Shared by the commands read from one script, so the name outlives parseInto without a copy in
  // each command.
  std::shared_ptr<const std::string> script;  // the script it was read from, for messages
  int line = 0;
  // Without comment and outer spaces. ScriptRunner::inlined prints this text too, so it has to
  // remain a command that can be read again.
  std::string written;  // the command as written, for messages
  Verb verb = Verb::Settle;
  std::string path;      // the clip acted on or looked at (drag: where the item goes)
  std::string toPath;    // drag-from: the clip the drag ends on
  std::string label;     // go, expect label, expect screen
  std::string flag;      // expect flag
  bool set = false;      // expect flag: whether the flag is to be true
  std::string store;     // seed, expect store
  std::string key;       // a store's or a setting's key
  Value value;           // seed, expect store: the stored value
  std::string module;    // fail-loads
  std::string event;     // event: its name
  std::string argument;  // event: its argument ("" when none)
  std::string text;      // a setting's value, a log line, a text field's text
  std::string file;      // include, screenshot
  BootTarget boot;       // start
  double ms = 0;         // wait, hold
  int day = 0;           // day
  int item = 0;          // drag, expect item: the item's id
  // The default makes `tap PATH` without xN a single tap.
  int count = 1;         // tap: how many taps; expect item: the units held
  int frame = 0;         // expect frame
  int keyCode = 0;       // key
  double coins = 0;      // expect coins
};

// ---------------------------------------------------------------------------------------------
// Reading the script

// A line split into words, with where each word starts, so a command can take the rest verbatim.
struct Words {
  // `words[i]` begins at `text[starts[i]]`; split adds to both vectors together, and rest depends
  // on that.
  std::string text;
  std::vector<std::string> words;
  std::vector<std::size_t> starts;

  std::size_t size() const { return words.size(); }
  const std::string& operator[](std::size_t i) const { return words[i]; }
  // Keeps the inner spacing and drops trailing space: for `setting title a  b`, rest(2) is `a  b`.
  // An index past the last word gives an empty string, which `expect text PATH` without a text
  // makes use of.
  std::string rest(std::size_t i) const {
    if (i >= words.size()) return {};
    std::string r = text.substr(starts[i]);
    while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
    return r;
  }
};

// Cuts a comment: a `#` that begins a word and is not inside a double-quoted string.
std::string withoutComment(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char ch = line[i];
    // A quote right after a backslash does not toggle the state, so the `#` in `"a\" # b"` still
    // counts as quoted and stays.
    if (ch == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    // The hash must open a word: `a#b` is kept whole, while `tap x # note` is cut to `tap x `,
    // whose last space split and rest ignore.
    if (ch == '#' && !quoted && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
      return line.substr(0, i);
  }
  return line;
}

Words split(const std::string& text) {
  Words w;
  w.text = text;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // Trailing spaces end here; going on would add an empty word. A blank line gives no words at
    // all, which parseInto must skip because verbOf reads the first word unasked.
    if (i >= text.size()) break;
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    w.words.push_back(text.substr(start, i - start));
    w.starts.push_back(start);
  }
  return w;
}

// Both bounds are allowed values. `what` opens the error message, so it is worded as its subject,
// as in "a tap count".
long parseWhole(const std::string& word, const char* what, long min, long max) {
  long n = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  // from_chars stops at the first character it cannot use, so the end is compared as well: `12a`
  // is refused although 12 was read. A number too large for a long comes back as an error code.
  if (ec != std::errc() || end != word.data() + word.size() || n < min || n > max)
    throw ScriptError{std::string(what) + " must be a whole number from " + std::to_string(min) +
                      " to " + std::to_string(max) + ", not \"" + word + "\""};
  return n;
}

// The cast loses nothing, since the bounds are ints and parseWhole has enforced them.
int parseInt(const std::string& word, const char* what, int min, int max) {
  return static_cast<int>(parseWhole(word, what, min, max));
}

// A day of virtual time plays in well under a second; a longer wait is a typo that would hang.
constexpr double kLongestWaitMs = 86400000;

double parseMs(const std::string& word) {
  double ms = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), ms);
  // from_chars also reads `inf` and `nan`, and a NaN would pass both `ms < 0` and the upper limit
  // below, so finiteness has its own test.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(ms) || ms < 0)
    throw ScriptError{"milliseconds must be a number of at least 0, not \"" + word + "\""};
  if (ms > kLongestWaitMs)
    throw ScriptError{"milliseconds are at most 86400000 (a day), not \"" + word + "\""};
  return ms;
}

// Sets no range: `-3` and `12.5` are both taken.
double parseNumber(const std::string& word) {
  double n = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  if (ec != std::errc() || end != word.data() + word.size())
    throw ScriptError{"\"" + word + "\" is not a number"};
  return n;
}

// JSON with the bare token NaN standing for not-a-number (JSON itself has none).
Value parseValue(const std::string& json) {
  std::string text;
  bool quoted = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    char ch = json[i];
    if (ch == '"' && (i == 0 || json[i - 1] != '\\')) quoted = !quoted;
    auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // Replaces the token when it stands as a whole word outside a string: `[NaN, "NaN"]` becomes
    // `[{"number":"NaN"}, "NaN"]`, while `NaNs` is left for decodeValue to judge.
    if (!quoted && json.compare(i, 3, "NaN") == 0 && (i == 0 || !wordChar(json[i - 1])) &&
        (i + 3 >= json.size() || !wordChar(json[i + 3]))) {
      text += R"({"number":"NaN"})";
      // Together with the loop's own step this passes the three letters of the token.
      i += 2;
      continue;
    }
    text += ch;
  }
  auto value = decodeValue(text);
  if (!value) throw ScriptError{"not a JSON value (or NaN): " + json};
  return *value;
}

// Checked while reading, so a bad name is reported with its line before the game is touched.
std::string storeName(const std::string& name) {
  if (!StoreRegistry::validName(name))
    throw ScriptError{"\"" + name + "\" is not a store name (letters, digits, _ and - only)"};
  return name;
}

// The words after a verb's own, with the verb's usage line for a misuse.
class Args {
 public:
  Args(const Words& words, std::size_t first, std::string_view usage) : words_(words), first_(first), usage_(usage) {}
  // Cannot wrap below zero: verbOf returns a row after matching `first_` words, so the line has at
  // least that many.
  std::size_t size() const { return words_.size() - first_; }
  // Has no bounds check. parseCommand compares the count with the row's `fewest` before the reader
  // runs; a reader that wants a later word has to ask size() first.
  const std::string& operator[](std::size_t i) const { return words_[first_ + i]; }
  std::string rest(std::size_t i) const { return words_.rest(first_ + i); }
  [[noreturn]] void misused() const { throw ScriptError{"usage: " + std::string(usage_)}; }

 private:
  const Words& words_;
  std::size_t first_;
  std::string_view usage_;
};

// One verb of the language: the words that name it, its usage line (verbs told together share
// one), how many words may follow, and how those words fill the command. The table drives the
// reading, its messages and the usage text.
struct VerbRow {
  // One word, or two with a single space between them, which is where verbOf cuts.
  std::string_view words;
  Verb verb;
  std::string_view usage;
  // Counted without the verb's own words: `expect frame PATH N` has 2.
  std::size_t fewest;
  std::size_t most;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*read)(const Args& args, Command& cmd);
};

// The largest size_t, so the test `size() > most` is false for any count.
constexpr std::size_t kAnyMore = static_cast<std::size_t>(-1);

void readNothing(const Args&, Command&) {}
void readPath(const Args& args, Command& cmd) { cmd.path = args[0]; }
void readLabel(const Args& args, Command& cmd) { cmd.label = args[0]; }
void readFileName(const Args& args, Command& cmd) { cmd.file = args[0]; }

// The row lets one or two words through, and the pairing is settled here: `start level` without a
// number and `start shell 3` both end in the usage message.
void readStart(const Args& args, Command& cmd) {
  if (args.size() == 1 && args[0] == "shell")
    cmd.boot = {true, 0};
  else if (args.size() == 2 && args[0] == "level")
    cmd.boot = {false, parseInt(args[1], "a level", 1, 1000)};
  else
    args.misused();
}

// `tap btn x3` gives a count of 3. A bare `x` or a plain `3` is a misuse, and `x0` fails the
// range.
void readTap(const Args& args, Command& cmd) {
  cmd.path = args[0];
  if (args.size() < 2) return;
  const std::string& times = args[1];
  if (times.size() < 2 || times[0] != 'x') args.misused();
  cmd.count = parseInt(times.substr(1), "a tap count", 1, 10000);
}

// Chooses among three forms and overwrites the verb that the row has set. `bag empty` asks for an
// empty store, `bag k missing` for an absent key, and anything longer or different is a JSON
// value. `bag k "missing"` is such a value, because the word still has its quotes.
void readExpectStore(const Args& args, Command& cmd) {
  if (args.size() == 2 && args[1] == "empty") {
    cmd.verb = Verb::ExpectStoreEmpty;
  } else {
    if (args.size() < 3) args.misused();
    cmd.key = args[1];
    if (args.size() == 3 && args[2] == "missing") {
      cmd.verb = Verb::ExpectStoreMissing;
    } else {
      cmd.verb = Verb::ExpectStoreValue;
      cmd.value = parseValue(args.rest(2));
    }
  }
  cmd.store = storeName(args[0]);
}

// At least one character must precede the extension, and the length test also keeps `size() - 4`
// from wrapping. The match is case-sensitive.
void readScreenshot(const Args& args, Command& cmd) {
  const std::string& file = args[0];
  if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0)
    throw ScriptError{"a screenshot is a .png file, not \"" + file + "\""};
  cmd.file = file;
}

// Rows that share a usage line must stay next to each other, as ScriptRunner::usage compares a row
// with the one before it only. verbOf takes the first row that matches.
const VerbRow kVerbs[] = {
    {"start", Verb::Start, "start shell | start level N", 1, 2, readStart},
    {"seed", Verb::Seed, "seed STORE KEY JSON", 3, kAnyMore,
     [](const Args& args, Command& cmd) {
       cmd.store = storeName(args[0]);
       cmd.key = args[1];
       cmd.value = parseValue(args.rest(2));
     }},
    {"day", Verb::Day, "day N", 1, 1,
     [](const Args& args, Command& cmd) { cmd.day = parseInt(args[0], "a day of the month", 1, 31); }},
    {"setting", Verb::Setting, "setting KEY VALUE", 2, kAnyMore,
     [](const Args& args, Command& cmd) {
       cmd.key = args[0];
       // Verbatim, so a value may hold spaces.
       cmd.text = args.rest(1);
     }},
    {"fail-loads", Verb::FailLoads, "fail-loads MODULE", 1, 1,
     [](const Args& args, Command& cmd) { cmd.module = args[0]; }},
    {"tap", Verb::Tap, "tap PATH [xN]", 1, 2, readTap},
    {"press", Verb::Press, "press PATH | release PATH | hover PATH", 1, 1, readPath},
    {"release", Verb::Release, "press PATH | release PATH | hover PATH", 1, 1, readPath},
    {"hover", Verb::Hover, "press PATH | release PATH | hover PATH", 1, 1, readPath},
    {"drag", Verb::Drag, "drag ITEM PATH", 2, 2,
     [](const Args& args, Command& cmd) {
       cmd.item = parseInt(args[0], "an item id", 0, 1000000);
       cmd.path = args[1];
     }},
    {"drag-from", Verb::DragFrom, "drag-from PATH PATH", 2, 2,
     [](const Args& args, Command& cmd) {
       cmd.path = args[0];
       cmd.toPath = args[1];
     }},
    {"hold", Verb::Hold, "hold PATH MS", 2, 2,
     [](const Args& args, Command& cmd) {
       cmd.path = args[0];
       cmd.ms = parseMs(args[1]);
     }},
    {"wait", Verb::Wait, "wait MS", 1, 1, [](const Args& args, Command& cmd) { cmd.ms = parseMs(args[0]); }},
    {"settle", Verb::Settle, "settle", 0, 0, readNothing},
    {"go", Verb::Go, "go LABEL", 1, 1, readLabel},
    {"key", Verb::Key, "key back | key CODE", 1, 1,
     [](const Args& args, Command& cmd) {
       // The word `back` stands for kBackKey; anything else has to be a number.
       cmd.keyCode = args[0] == "back" ? kBackKey : parseInt(args[0], "a key code", 0, 1 << 30);
     }},
    {"event", Verb::Event, "event NAME [ARG]", 1, 2,
     [](const Args& args, Command& cmd) {
       cmd.event = args[0];
       cmd.argument = args.size() == 2 ? args[1] : "";
     }},
    {"expect label", Verb::ExpectLabel, "expect label L | expect screen S", 1, 1, readLabel},
    {"expect screen", Verb::ExpectScreen, "expect label L | expect screen S", 1, 1, readLabel},
    {"expect flag", Verb::ExpectFlag, "expect flag NAME true|false", 2, 2,
     [](const Args& args, Command& cmd) {
       if (args[1] != "true" && args[1] != "false")
         throw ScriptError{"a flag is true or false, not \"" + args[1] + "\""};
       cmd.flag = args[0];
       cmd.set = args[1] == "true";
     }},
    {"expect frame", Verb::ExpectFrame, "expect frame PATH N", 2, 2,
     [](const Args& args, Command& cmd) {
       cmd.path = args[0];
       cmd.frame = parseInt(args[1], "a frame", 1, 1000000);
     }},
    {"expect store", Verb::ExpectStoreValue,
     "expect store STORE KEY JSON | expect store STORE KEY missing | expect store STORE empty", 2, kAnyMore,
     readExpectStore},
    {"expect item", Verb::ExpectItem, "expect item ID COUNT", 2, 2,
     [](const Args& args, Command& cmd) {
       cmd.item = parseInt(args[0], "an item id", 0, 1000000);
       cmd.count = parseInt(args[1], "a count", 0, 1000000);
     }},
    {"expect visible", Verb::ExpectVisible, "expect visible PATH | expect hidden PATH", 1, 1, readPath},
    {"expect hidden", Verb::ExpectHidden, "expect visible PATH | expect hidden PATH", 1, 1, readPath},
    {"expect layout", Verb::ExpectLayout, "expect layout", 0, 0, readNothing},
    {"expect coins", Verb::ExpectCoins, "expect coins N", 1, 1,
     [](const Args& args, Command& cmd) { cmd.coins = parseNumber(args[0]); }},
    {"expect log", Verb::ExpectLog, "expect log TEXT", 1, kAnyMore,
     [](const Args& args, Command& cmd) { cmd.text = args.rest(0); }},
    {"expect text", Verb::ExpectText, "expect text PATH TEXT", 1, kAnyMore,
     [](const Args& args, Command& cmd) {
       cmd.path = args[0];
       // Empty when just the path is given, so `expect text PATH` asks for a field without text.
       cmd.text = args.rest(1);
     }},
    {"screenshot", Verb::Screenshot, "screenshot FILE.png", 1, 1, readScreenshot},
    {"include", Verb::Include, "include FILE", 1, 1, readFileName},
};

// The row the line's first words name, and how many words that is; nullptr when none does.
const VerbRow* verbOf(const Words& w, std::size_t& named) {
  // Needs at least one word in `w`. `named` is changed for each row tried, so its value means
  // something only when a row is returned.
  for (const VerbRow& row : kVerbs) {
    std::size_t space = row.words.find(' ');
    if (space == std::string_view::npos) {
      named = 1;
      if (w[0] == row.words) return &row;
    } else {
      named = 2;
      // The size test has to come first, since `w[1]` is not checked.
      if (w.size() >= 2 && w[0] == row.words.substr(0, space) && w[1] == row.words.substr(space + 1)) return &row;
    }
  }
  return nullptr;
}

// `cmd` arrives with its script, line and written text filled in and is handed back with the
// verb's fields added.
Command parseCommand(const Words& w, Command cmd) {
  std::size_t named = 0;
  const VerbRow* row = verbOf(w, named);
  if (!row) {
    // The two-word verbs all begin with `expect`, so an unmatched line that begins otherwise is an
    // unknown command, and one that begins so is an unknown or unfinished expectation.
    if (w[0] != "expect") throw ScriptError{"unknown command \"" + w[0] + "\""};
    if (w.size() < 2) throw ScriptError{"usage: expect WHAT ..."};
    throw ScriptError{"unknown expectation \"" + w[1] + "\""};
  }
  Args args(w, named, row->usage);
  if (args.size() < row->fewest || args.size() > row->most) args.misused();
  // Set before the reader runs, because readExpectStore may replace it.
  cmd.verb = row->verb;
  row->read(args, cmd);
  return cmd;
}

// A ScriptError with its place added. `file` is the script that holds the line, so a mistake
// inside an include is reported against the included script.
struct LineError {
  std::string file;
  int line;
  std::string message;
};

// What reading a script and the scripts it includes shares.
struct Reading {
  bool followIncludes = true;  // false: an include is checked for its form only
  // Shared across includes: a `start` in an included script also counts for the lines that follow
  // the include.
  bool started = false;
  // How many includes surround the script being read; 0 for the outermost.
  int depth = 0;
  std::size_t bytesLeft = ScriptRunner::kLargestPlay;  // includes may repeat a file: all reads count
};
// Tested before the file is opened: an include at depth 7 is followed, one at depth 8 is refused.
// This is also what ends a script that includes itself.
constexpr int kDeepestInclude = 8;

// An include is read as a script named on the command line is, and counts against the play's size.
std::string readInclude(const std::filesystem::path& path, Reading& reading) {
  std::string text;
  std::string why;
  if (!ScriptRunner::readScript(path, text, &why)) throw ScriptError{why};
  // Compared before the subtraction, because `bytesLeft` is unsigned and would wrap. An exact fit
  // passes.
  if (text.size() > reading.bytesLeft)
    throw ScriptError{"the script and its includes come to more than " + std::to_string(ScriptRunner::kLargestPlay) +
                      " bytes (an include repeated too often?)"};
  reading.bytesLeft -= text.size();
  return text;
}

// Appends to `commands` in playing order and calls itself for an include, so the included commands
// land exactly where the include stood.
void parseInto(std::string_view script, const std::string& fileName, Reading& reading, std::vector<Command>& commands) {
  const auto file = std::make_shared<const std::string>(fileName);
  bool& started = reading.started;
  int number = 0;
  std::size_t at = 0;
  // `<=` lets a last line without a newline, or an empty script, run through the loop normally.
  // After a final newline it gives one more empty line, which is skipped.
  while (at <= script.size()) {
    std::size_t end = script.find('\n', at);
    if (end == std::string_view::npos) end = script.size();
    std::string raw(script.substr(at, end - at));
    at = end + 1;
    ++number;
    // Takes off the carriage return of a CRLF line.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Words w = split(withoutComment(raw));
    // The line has been counted by now, so blank and comment lines keep later numbers right.
    if (w.size() == 0) continue;
    Command cmd;
    cmd.script = file;
    cmd.line = number;
    cmd.written = w.rest(0);
    // Filled inside the try block but used after it, hence declared here.
    std::string included;
    std::filesystem::path path;
    try {
      // A throw may leave `cmd` moved from, so the handler below builds its error from `fileName`
      // and `number`.
      cmd = parseCommand(w, std::move(cmd));
      // Commands are played in the order they are read, so this flag can be judged from the text
      // alone.
      if ((cmd.verb == Verb::Seed || cmd.verb == Verb::Day || cmd.verb == Verb::Setting) && started)
        throw ScriptError{w[0] + " must come before start"};
      if (cmd.verb == Verb::Start) {
        if (started) throw ScriptError{"the game is already started"};
        started = true;
      }
      if (cmd.verb == Verb::Include) {
        // The include is dropped without opening the file, so nothing inside it, such as a
        // `start`, affects the lines that follow.
        if (!reading.followIncludes) continue;
        if (reading.depth >= kDeepestInclude)
          throw ScriptError{"includes nest more than " + std::to_string(kDeepestInclude) + " deep (one includes itself?)"};
        // The path is relative to the including script.
        path = std::filesystem::path(fileName).parent_path() / cmd.file;
        included = readInclude(path, reading);
      }
    } catch (const ScriptError& e) {
      throw LineError{fileName, number, e.message};
    }
    // Done outside the try block: a LineError from the inner script already names its own file and
    // line.
    if (cmd.verb == Verb::Include) {
      ++reading.depth;
      // The joined path is tidied for messages and for deeper includes: `tests/a.txt` including
      // `../lib/b.txt` goes on as `lib/b.txt`, whose own includes are then relative to `lib`.
      parseInto(included, path.lexically_normal().string(), reading, commands);
      --reading.depth;
      // The include itself is not stored, so it does not count towards the command limit below.
      continue;
    }
    // The list is shared by the whole recursion, so the limit covers the included commands too.
    if (commands.size() >= ScriptRunner::kMostCommands)
      throw LineError{fileName, number,
                      "the script and its includes hold more than " + std::to_string(ScriptRunner::kMostCommands) +
                          " commands"};
    commands.push_back(std::move(cmd));
  }
}

std::vector<Command> parseScript(std::string_view script, const std::string& fileName, bool followIncludes) {
  std::vector<Command> commands;
  Reading reading;
  reading.followIncludes = followIncludes;
  parseInto(script, fileName, reading, commands);
  return commands;
}

// ---------------------------------------------------------------------------------------------
// Looking at the stage

template <class Fn>
void forEachShown(Clip& clip, Fn&& fn) {
  // Parents come before their children, and a hidden or destroyed clip takes its whole subtree out
  // of the walk. The root itself is not passed to `fn`. Callers here just collect or test, and act
  // on clips after the walk.
  for (const auto& child : clip.children()) {
    if (!child->visible || child->destroyed()) continue;
    fn(*child);
    forEachShown(*child, fn);
  }
}

// In tree order, and empty when nothing matches. The pointers do not keep the clips alive, so look
// the name up again after input that may have changed the stage.
std::vector<Clip*> shownNamed(const std::string& name) {
  std::vector<Clip*> found;
  forEachShown(Runtime::current().stage(), [&](Clip& c) {
    if (c.name() == name) found.push_back(&c);
  });
  return found;
}

std::string pathList(const std::vector<Clip*>& clips) {
  std::string list;
  for (Clip* c : clips) list += (list.empty() ? "" : ", ") + c->path();
  return list;
}

// Cuts at the first dot: `panel.row.icon` gives `panel` and `row.icon`, while `panel` gives an
// empty second part.
std::pair<std::string, std::string> splitPath(const std::string& path) {
  auto dot = path.find('.');
  if (dot == std::string::npos) return {path, ""};
  return {path.substr(0, dot), path.substr(dot + 1)};
}

// The clip PATH names: its first name unique among the shown clips, the rest children by name.
Clip* resolve(const std::string& path, bool mustBeShown) {
  // The first name is searched at any depth. For `panel.row.icon`, one shown `panel` must exist,
  // and `row.icon` is then looked up from it with find.
  auto [first, rest] = splitPath(path);
  auto candidates = shownNamed(first);
  if (candidates.empty())
    throw ScriptError{"no visible clip named \"" + first + "\"" +
                      (rest.empty() ? std::string() : " (for " + path + ")")};
  // Judged on the first name alone, even if just one of the candidates has the rest of the path.
  if (candidates.size() > 1)
    throw ScriptError{"\"" + first + "\" is ambiguous: " + pathList(candidates)};
  Clip* clip = rest.empty() ? candidates.front() : candidates.front()->find(rest);
  if (!clip) throw ScriptError{candidates.front()->path() + " has no child path \"" + rest + "\""};
  // The first clip came from a walk over visible clips, but one below it may be hidden.
  // expectFrame and expectText pass false and so can look at such a clip.
  if (mustBeShown && !clip->shownOnStage()) throw ScriptError{path + " is hidden"};
  return clip;
}

// Every shown clip that answers to PATH (for expect visible / hidden).
std::vector<Clip*> answering(const std::string& path) {
  auto [first, rest] = splitPath(path);
  std::vector<Clip*> found;
  // Unlike resolve, finding none or several is not an error here: the two expectations judge the
  // count themselves.
  for (Clip* c : shownNamed(first)) {
    Clip* clip = rest.empty() ? c : c->find(rest);
    if (clip && clip->shownOnStage()) found.push_back(clip);
  }
  return found;
}

Point centreOf(const Clip& clip) { return clip.stageBounds().centre(); }

// A shown clip that a tap at its centre would reach itself.
bool tappable(Clip& clip) {
  // Compares identity, so a clip fails when hitTarget gives another clip at that point, for
  // instance one lying over it.
  Point p = centreOf(clip);
  return Runtime::current().stage().hitTarget(p.x, p.y) == &clip;
}

bool isSceneName(const std::string& name) {
  // `main1` and `main12` pass; `main` alone, `main1a` and `main_2` do not.
  if (name.size() <= 4 || name.compare(0, 4, "main") != 0) return false;
  for (std::size_t i = 4; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A value in the script's own notation: JSON, whole numbers without a fraction, the token NaN.
std::string describe(const Value& v) {
  // Goes through lists item by item, so a NaN inside a list is also written as the bare token.
  // Other kinds of value go whole to encodeValue.
  if (v.isNumber()) return std::isnan(v.asNumber()) ? "NaN" : formatNumber(v.asNumber());
  if (v.isList()) {
    std::string out = "[";
    // `out` begins as the bracket alone, so a size above 1 means an item has been written and a
    // comma is due.
    for (const auto& item : v.asList()) out += (out.size() > 1 ? ", " : "") + describe(item);
    return out + "]";
  }
  return encodeValue(v);
}

// ---------------------------------------------------------------------------------------------
// Playing the script

// What `go` has learnt: for each visited scene, its buttons and the scene each leads to.
using Exits = std::map<std::string, std::map<std::string, std::string>>;

// Plays the commands and keeps the tallies that ScriptRunner::run reads afterwards. It holds the
// hooks, the stream and the screenshot function by reference and so must not outlive them.
class Session {
 public:
  Session(GameHooks& hooks, std::ostream& out, const std::function<std::string(const std::string&)>& screenshot)
      : hooks_(hooks), out_(out), screenshot_(screenshot) {}

  int passed = 0;
  int failed = 0;

  void play(const Command& cmd) {
    // Kept so that check and settle can print the script and line without being passed the
    // command. It points into the caller's list.
    cmd_ = &cmd;
    switch (cmd.verb) {
      case Verb::Start: start(cmd.boot); break;
      case Verb::Seed: seed(cmd); break;
      case Verb::Day: Runtime::current().setDayOfMonth(cmd.day); break;
      case Verb::Setting: Runtime::current().settings().set(cmd.key, cmd.text); break;
      case Verb::FailLoads: Runtime::current().modules().failLoads(cmd.module); break;
      case Verb::Tap:
        // The path is resolved again before each tap, because the tap before may have replaced or
        // hidden the clip. With `x3`, a clip that goes away after the first tap is an error on the
        // second.
        for (int i = 0; i < cmd.count; ++i) tap(*resolve(cmd.path, true));
        break;
      // Sends no release of its own; a later command has to.
      case Verb::Press: input(*resolve(cmd.path, true), &Stage::pointerDown); break;
      case Verb::Release: input(*resolve(cmd.path, true), &Stage::pointerUp); break;
      case Verb::Hover: input(*resolve(cmd.path, true), &Stage::pointerMove); break;
      case Verb::Drag: drag(cmd); break;
      case Verb::DragFrom: dragFrom(cmd); break;
      case Verb::Hold: hold(cmd); break;
      case Verb::Wait: scheduler().advance(cmd.ms); break;
      case Verb::Settle: settle(); break;
      case Verb::Go: go(cmd.label); break;
      case Verb::Key:
        Runtime::current().stage().key(cmd.keyCode);
        turn();
        break;
      case Verb::Event: event(cmd.event, cmd.argument); break;
      case Verb::Include: break;  // read in place with the script
      case Verb::Screenshot: {
        // An empty function means that screenshots are unavailable. Otherwise the returned text is
        // the reason for a failure, and "" means success.
        std::string why = screenshot_ ? screenshot_(cmd.file) : "screenshots are not available";
        if (!why.empty()) throw ScriptError{"screenshot " + cmd.file + ": " + why};
        break;
      }
      default: expect(cmd); break;
    }
  }

 private:
  Scheduler& scheduler() { return Runtime::current().scheduler(); }
  Stage& stage() { return Runtime::current().stage(); }

  // One loop turn, so 0-ms delays made by the input run.
  void turn() { scheduler().advance(0); }

  void start(const BootTarget& target) {
    // boot gives "" on success and otherwise the reason, which ends the script.
    std::string why = hooks_.boot(target);
    if (!why.empty()) throw ScriptError{why};
    turn();
  }

  void seed(const Command& cmd) {
    Store* store = Runtime::current().stores().open(cmd.store);
    if (!store) throw ScriptError{"cannot open store " + inQuotes(cmd.store)};
    store->set(cmd.key, cmd.value);
    store->flush();
  }

  void input(Clip& clip, void (Stage::*action)(double, double)) {
    // The stage is given a point and not the clip, so what reacts is whatever the stage finds
    // there.
    Point p = centreOf(clip);
    (stage().*action)(p.x, p.y);
    turn();
  }

  // No turn runs between press and release, so 0-ms delays made by the press wait until both are
  // done. The clip is not used after the press, which may have removed it.
  void tap(Clip& clip) {
    Point p = centreOf(clip);
    stage().pointerDown(p.x, p.y);
    stage().pointerUp(p.x, p.y);
    turn();
  }

  // Press at `from`, move to the target's centre (taken after the press), release there.
  void dragTo(Point from, Clip& target) {
    // The press and the turn after it may destroy the target, so it is watched through a weak
    // handle. The centre taken now is used if that happens.
    ClipWeak targetAlive = target.self();
    Point to = centreOf(target);
    stage().pointerDown(from.x, from.y);
    // Lets the game's delayed answer to the press run before the target's place is read again.
    turn();
    if (auto t = targetAlive.lock(); t && !t->destroyed()) to = centreOf(*t);
    stage().pointerMove(to.x, to.y);
    turn();
    stage().pointerUp(to.x, to.y);
    turn();
  }

  // The target is resolved first, so a wrong path is reported before the inventory is changed.
  void drag(const Command& cmd) {
    Clip& target = *resolve(cmd.path, true);
    ClipWeak targetAlive = target.self();
    // Finding the slot may page the inventory, which can remove the target; the weak handle is
    // therefore checked before the drag.
    Clip* slot = hooks_.pressSlotOf(cmd.item);
    if (!slot) throw ScriptError{"no inventory slot holds item " + std::to_string(cmd.item)};
    auto t = targetAlive.lock();
    if (!t || t->destroyed()) throw ScriptError{cmd.path + " went away while paging the inventory"};
    dragTo(centreOf(*slot), *t);
  }

  void dragFrom(const Command& cmd) {
    // Both paths are resolved before any input, so an error in either leaves the game as it was.
    Clip& from = *resolve(cmd.path, true);
    Clip& to = *resolve(cmd.toPath, true);
    dragTo(centreOf(from), to);
  }

  // The point is taken once: the release comes where the press was, even if the clip has moved or
  // gone in the meantime.
  void hold(const Command& cmd) {
    Point p = centreOf(*resolve(cmd.path, true));
    stage().pointerDown(p.x, p.y);
    scheduler().advance(cmd.ms);
    stage().pointerUp(p.x, p.y);
    turn();
  }

  // What still moves, for settle; empty when nothing does.
  std::string busy() {
    std::string what;
    auto add = [&](const std::string& s) { what += (what.empty() ? "" : "; ") + s; };
    if (scheduler().hasPendingDelays()) add("a delay is pending");
    if (Tween::active() > 0) add(std::to_string(Tween::active()) + " tween(s) running");
    std::vector<Clip*> playing;
    forEachShown(stage(), [&](Clip& c) {
      // A clip with a single frame has nothing to play through; counting it could keep settle
      // waiting up to its limit.
      if (c.isPlaying() && c.totalFrames() > 1) playing.push_back(&c);
    });
    if (!playing.empty()) add("playing: " + pathList(playing));
    if (!hooks_.settled()) add("the game is still busy");
    return what;
  }

  // Lets at least one frame pass, so the game's per-frame watches (the shell's look for a level's
  // "end") have acted, then waits until nothing moves.
  void settle() {
    const double start = scheduler().now();
    const auto firstTick = scheduler().ticks();
    // Steps bound a chain of 0-ms delays that never lets the clock move.
    for (int steps = 0; steps < 1000000; ++steps) {
      // Quiet alone is not enough: the tick count must also have passed the one noted at the
      // start.
      if (scheduler().ticks() > firstTick && busy().empty()) return;
      double left = kSettleLimit - (scheduler().now() - start);
      if (left <= 0) break;
      // When step returns false, all the time that is left is spent in one go, and the next pass
      // either finds nothing busy or stops at the limit.
      if (!scheduler().step(left)) scheduler().advance(left);
    }
    // Asked again because the last step may have ended the movement. Giving up writes a note; it
    // neither counts as a failure nor stops the script.
    std::string what = busy();
    if (!what.empty())
      out_ << *cmd_->script << ":" << cmd_->line << ": note: settle gave up after "
           << formatNumber(scheduler().now() - start) << " ms: " << what << "\n";
  }

  // Taps a clip that should move the game clip elsewhere; false when the label stayed.
  bool tapAway(Clip& clip) {
    // A label that changes at once returns without settling, so the new scene may still be moving.
    // Settling is for changes that take time.
    std::string before = hooks_.label();
    tap(clip);
    if (hooks_.label() != before) return true;
    settle();
    return hooks_.label() != before;
  }

  // Takes the first of several clips with the same name that a tap would reach, where resolve
  // would call the name ambiguous.
  Clip* firstTappable(const std::string& name) {
    for (Clip* c : shownNamed(name))
      if (tappable(*c)) return c;
    return nullptr;
  }

  // The scene buttons a player can tap here.
  std::vector<std::string> sceneButtons() {
    // The set drops repeated names and gives text order, so `main10` comes before `main2` and the
    // walk does not depend on the order of the clips.
    std::set<std::string> names;
    forEachShown(stage(), [&](Clip& c) {
      if (isSceneName(c.name()) && tappable(c)) names.insert(c.name());
    });
    return {names.begin(), names.end()};
  }

  void go(const std::string& target) {
    // Copied now, as the label changes during the walk and the message names the starting place.
    const std::string from = hooks_.label();
    // This call does not return: the code after each use relies on the throw.
    auto fail = [&](const std::string& why) {
      throw ScriptError{"go " + target + ": cannot reach it from " +
                        (from.empty() ? std::string("(no level)") : from) + ": " + why};
    };
    // Leave an inner view, then a zoom view.
    for (int i = 0; i < 4 && hooks_.label() != target && !isSceneName(hooks_.label()); ++i) {
      // `closeBtn1` is tried before `backbtn`, at most four times in all. If neither can be
      // tapped, the loop ends and the walk below reports the label it is stuck on.
      Clip* close = firstTappable("closeBtn1");
      Clip* back = close ? nullptr : firstTappable("backbtn");
      if (!close && !back) break;
      const char* name = close ? "closeBtn1" : "backbtn";
      if (!tapAway(close ? *close : *back))
        fail(std::string(name) + " did not leave " + inQuotes(hooks_.label()));
    }
    // Walk the scene buttons, learning the map as scenes are visited.
    Exits exits;
    // Pairs of scene and button, as a button that fails in one scene may work in another.
    std::set<std::pair<std::string, std::string>> dead;  // taps that led nowhere
    // Taps at most one button a pass and then plans again from the scene the game really shows.
    for (int taps = 0; hooks_.label() != target; ++taps) {
      std::string here = hooks_.label();
      if (here.empty()) fail("no level runs");
      if (!isSceneName(here)) fail("stuck on " + inQuotes(here) + ", which is not a scene");
      if (taps > 500) fail("too many taps");
      // Makes the entry even when the scene has no buttons, and having an entry is what firstHop
      // takes as visited. Map references stay valid when other scenes are added.
      auto& known = exits[here];
      // Rebuilt from the buttons that can be tapped now, so those that have gone or are dead drop
      // out, while a learnt destination is kept for those still there.
      std::map<std::string, std::string> seen;
      for (const auto& b : sceneButtons()) {
        if (b == here || dead.count({here, b})) continue;
        seen[b] = known.count(b) ? known[b] : b;  // a button leads to the scene of its name
      }
      known = seen;
      std::string button = firstHop(exits, here, target);
      if (button.empty()) {
        std::string visited;
        for (const auto& [scene, e] : exits) visited += (visited.empty() ? "" : ", ") + scene;
        fail("no visible scene button leads there (scenes visited: " + visited + ")");
      }
      Clip* clip = firstTappable(button);
      // Marks the tap as dead and plans again without it; the pass still counts towards the limit
      // on taps.
      if (!clip || !tapAway(*clip)) {
        dead.insert({here, button});
        continue;
      }
      // Records where the button really led. If `main2` tapped in `main1` opens `main3`, the guess
      // `main2` is replaced, and later plans reach `main3` through that button.
      known[button] = hooks_.label();
    }
  }

  // The button to tap first on the shortest known way to `target`, or else to the nearest scene
  // not yet visited; "" when neither exists.
  static std::string firstHop(const Exits& exits, const std::string& from,
                              const std::string& target) {
    // A breadth-first search. With main1 leading to main2 and main3, and main2 to main4, a search
    // from main1 for main4 stores `main2` for main2, passes it on to main4 and returns `main2`. An
    // entry here also marks a scene as queued, so loops end.
    std::map<std::string, std::string> via;  // scene -> first button on the way there
    std::deque<std::string> queue{from};
    via[from] = "";
    std::string nearestUnvisited;
    while (!queue.empty()) {
      std::string scene = queue.front();
      queue.pop_front();
      // Tested before the visited check, because the target is often a scene without an entry yet.
      if (scene == target) return via[scene];
      auto it = exits.find(scene);
      if (it == exits.end()) {
        // Scenes leave the queue in order of distance, so the first one without an entry is the
        // nearest. The search goes on, as a known way to the target is preferred.
        if (nearestUnvisited.empty()) nearestUnvisited = scene;
        continue;
      }
      for (const auto& [button, next] : it->second) {
        if (via.count(next)) continue;
        // From the starting scene the way begins with the button itself; further on it inherits
        // the first button of the scene before.
        via[next] = scene == from ? button : via[scene];
        queue.push_back(next);
      }
    }
    return nearestUnvisited.empty() ? "" : via[nearestUnvisited];
  }

  void event(const std::string& name, const std::string& arg) {
    Lifecycle& life = Runtime::current().lifecycle();
    static const std::map<std::string, LifecycleEvent> lifecycle = {
        {"idle", LifecycleEvent::Idle},         {"present", LifecycleEvent::Present},
        {"activate", LifecycleEvent::Activate}, {"deactivate", LifecycleEvent::Deactivate}};
    // An argument rules these names out: `idle x` is not a lifecycle event and ends up with the
    // fake services, as does any name not known here.
    if (auto it = lifecycle.find(name); it != lifecycle.end() && arg.empty()) {
      life.fire(it->second);
    } else if (name == "exit" && arg.empty()) {
      life.requestExit();
    } else if (name == "network" && arg == "change") {
      life.fire(LifecycleEvent::NetworkChange);
    } else if (!fireServiceEvent(Runtime::current().services(), name, arg)) {
      throw ScriptError{"unknown event " + inQuotes(arg.empty() ? name : name + " " + arg) +
                        " (or no fake service takes it)"};
    }
    turn();
  }

  // Does not throw, so the commands after a failed expectation still run. Callers build `actual`
  // before the result is known, so it must be valid for a pass as well.
  void check(bool ok, const std::string& actual) {
    if (ok) {
      ++passed;
      return;
    }
    ++failed;
    out_ << printableMessage(*cmd_->script) << ":" << cmd_->line << ": failed: " << printableMessage(cmd_->written + " (" + actual + ")") << "\n";
  }

  // Each expectation passes or fails with what it found instead; a clip or store that is not
  // there is a script error.
  void expect(const Command& cmd) {
    switch (cmd.verb) {
      case Verb::ExpectLabel: return expectLabel(cmd.label, hooks_.label(), "no level runs", "the game clip shows ");
      case Verb::ExpectScreen: return expectLabel(cmd.label, hooks_.screen(), "no shell runs", "the shell shows ");
      case Verb::ExpectFlag: return expectFlag(cmd);
      case Verb::ExpectFrame: return expectFrame(cmd);
      case Verb::ExpectStoreValue:
      case Verb::ExpectStoreMissing:
      case Verb::ExpectStoreEmpty: return expectStore(cmd);
      case Verb::ExpectItem: {
        const int units = hooks_.itemCount(cmd.item);
        return check(units == cmd.count, "the inventory holds " + std::to_string(units));
      }
      case Verb::ExpectVisible: {
        const auto found = answering(cmd.path);
        // Exactly one clip must answer; two visible clips with the same path fail, with both
        // listed.
        return check(found.size() == 1, found.empty() ? "no visible clip answers" : "several answer: " + pathList(found));
      }
      case Verb::ExpectHidden: {
        const auto found = answering(cmd.path);
        return check(found.empty(), "visible: " + pathList(found));
      }
      case Verb::ExpectCoins: {
        const auto coins = hooks_.coins();
        // The balance is compared exactly. When there is none, the expectation fails and the
        // script goes on.
        return check(coins && *coins == cmd.coins,
                     coins ? "the balance is " + formatNumber(*coins) : "no shell holds a balance");
      }
      // ScriptRunner::run clears the log first, so lines from before this run do not count.
      case Verb::ExpectLog: return check(Log::contains(cmd.text), "no log line holds it");
      case Verb::ExpectLayout: return expectLayout();
      case Verb::ExpectText: return expectText(cmd);
      default: return;
    }
  }

  void expectLabel(const std::string& wanted, const std::string& shown, const std::string& nothing,
                   const std::string& shows) {
    // An empty label gets its own wording, because quoting it would tell the reader nothing.
    check(shown == wanted, shown.empty() ? nothing + ", or no label here" : shows + inQuotes(shown));
  }

  void expectFlag(const Command& cmd) {
    const auto flag = hooks_.flag(cmd.flag);
    // A flag that no level has fails for `true` and for `false` alike.
    check(flag && *flag == cmd.set, flag ? std::string(*flag ? "it is true" : "it is false") : "no level has that flag");
  }

  void expectFrame(const Command& cmd) {
    Clip* clip = resolve(cmd.path, false);
    check(clip->currentFrame() == cmd.frame, "it is on frame " + std::to_string(clip->currentFrame()));
  }

  void expectStore(const Command& cmd) {
    Store* store = Runtime::current().stores().open(cmd.store);
    if (!store) throw ScriptError{"cannot open store " + inQuotes(cmd.store)};
    if (cmd.verb == Verb::ExpectStoreEmpty)
      return check(store->empty(), std::to_string(store->values().size()) + " key(s) stored");
    const auto value = store->get(cmd.key);
    const std::string actual = value ? "it holds " + describe(*value) : "it is missing";
    // A key that is absent fails a value check, and any stored value fails a `missing` check.
    check(cmd.verb == Verb::ExpectStoreMissing ? !value : value && *value == cmd.value, actual);
  }

  void expectLayout() {
    std::string faults;
    // The faults are joined into one message, so a bad layout counts as one failure however many
    // there are.
    for (const std::string& f : checkLayout(Runtime::current().stage(), "the stage"))
      faults += (faults.empty() ? "" : "; ") + f;
    check(faults.empty(), faults);
  }

  void expectText(const Command& cmd) {
    Clip* clip = resolve(cmd.path, false);
    // The cast gives null for other kinds of clip. A wrong kind ends the script, while a wrong
    // text is only a failed expectation.
    auto* field = dynamic_cast<TextField*>(clip);
    if (!field) throw ScriptError{clip->path() + " is not a text field"};
    check(field->text == cmd.text, "it shows " + inQuotes(field->text));
  }

  static constexpr double kSettleLimit = ScriptRunner::kSettleLimitMs;
  GameHooks& hooks_;
  std::ostream& out_;
  const std::function<std::string(const std::string&)>& screenshot_;
  const Command* cmd_ = nullptr;
};

}  // namespace

ScriptRunner::ScriptRunner(GameHooks& hooks, std::ostream& out)
    : screenshot(&ScriptRunner::saveScreenshot), hooks_(hooks), out_(out) {}

// Draws the stage on a new canvas of the default size, so nothing carries over from an earlier
// picture. The clear has to come before the drawing, which it would otherwise wipe out.
std::string ScriptRunner::saveScreenshot(const std::string& file) {
  OffscreenCanvas canvas;
  canvas.clear(Colour::hex(kStageBackground));
  renderTree(Runtime::current().stage(), canvas);
  if (canvas.savePng(file)) return "";
  // The canvas has said why in the log.
  return Log::lines().empty() ? "cannot write it" : Log::lines().back();
}

bool ScriptRunner::readScript(const std::filesystem::path& file, std::string& text, std::string* why) {
  std::string reason;
  FileRead read = readSmallFile(file, kLargestScript, text, reason);
  if (read == FileRead::Read) return true;
  std::string message = "cannot read " + file.string();
  // A missing file gets the plain message; other failures add the reason given by the reader.
  if (read == FileRead::NotRegular)
    message += ": not a regular file (a folder, a FIFO or a device)";
  else if (read != FileRead::Missing)
    message += ": " + reason;
  if (why) *why = message;
  // Callers do not see a partly read file. `why` may be null, in which case the reason is dropped.
  text.clear();
  return false;
}

std::string ScriptRunner::usage() {
  std::string lines;
  std::string_view last;
  for (const VerbRow& row : kVerbs) {
    if (row.usage == last) continue;  // verbs told together share their line
    lines += std::string(row.usage) + "\n";
    last = row.usage;
  }
  return lines;
}

// Finds mistakes of form without starting a game or opening included files. The empty file name is
// not shown, as the message gives the line alone.
std::string ScriptRunner::check(std::string_view script) {
  try {
    parseScript(script, "", false);
  } catch (const LineError& e) {
    return "line " + std::to_string(e.line) + ": " + e.message;
  }
  return "";
}

std::optional<std::string> ScriptRunner::inlined(std::string_view script, const std::string& fileName,
                                                 std::string* why) {
  try {
    std::string out;
    // One command to a line, without comments and with includes replaced by their contents, so the
    // result no longer depends on other script files.
    for (const auto& cmd : parseScript(script, fileName, true)) out += cmd.written + "\n";
    return out;
  } catch (const LineError& e) {
    if (why) *why = e.file + ":" + std::to_string(e.line) + ": error: " + e.message;
    return std::nullopt;
  }
}

int ScriptRunner::run(std::string_view script, const std::string& fileName) {
  // Resets what an earlier run left, so one runner can play several scripts.
  passed_ = failed_ = 0;
  Log::clear();
  int code = kPassed;
  std::vector<Command> commands;
  try {
    commands = parseScript(script, fileName, true);
  } catch (const LineError& e) {
    out_ << printableMessage(e.file) << ":" << e.line << ": error: " << printableMessage(e.message) << "\n";
    code = kScriptError;
  }
  // Made even after a reading error, so that the tally below still prints, with zeros.
  Session session(hooks_, out_, screenshot);
  if (code == kPassed) {
    for (const auto& cmd : commands) {
      try {
        session.play(cmd);
      } catch (const ScriptError& e) {
        out_ << printableMessage(*cmd.script) << ":" << cmd.line << ": error: " << printableMessage(e.message) << "\n";
        code = kScriptError;
        // The first error ends play, since later commands may depend on the one that failed.
        break;
      }
    }
  }
  passed_ = session.passed;
  failed_ = session.failed;
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  // A script error outranks failed expectations: one failure followed by an error returns
  // kScriptError, and the tally still shows the failure.
  if (code == kPassed && failed_ > 0) code = kFailed;
  return code;
}

}  // namespace rt

#include "runtime/headless/script_runner.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "runtime/canvas.h"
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

struct ScriptError {
  std::string message;
};

enum class Verb {
  Start, Seed, Day, Setting, FailLoads, Tap, Press, Release, Hover, Drag, DragFrom, Hold, Wait, Settle, Go, Key, Event,
  ExpectLabel, ExpectScreen, ExpectFlag, ExpectFrame, ExpectStoreValue, ExpectStoreMissing,
  ExpectStoreEmpty, ExpectItem, ExpectVisible, ExpectHidden, ExpectCoins, ExpectLog, ExpectText, ExpectLayout,
  Screenshot, Include
};

struct Command {
  std::shared_ptr<const std::string> file;  // the script it was read from, for messages
  int line = 0;
  std::string text;  // the command as written, for messages
  Verb verb = Verb::Settle;
  std::string a, b, c;  // paths, names, labels, texts, in the order the command takes them
  double number = 0;    // milliseconds, counts, frames, coins, item ids
  int count = 1;        // tap repeats, expected item units
  BootTarget boot;
  Value value;
};

// ---------------------------------------------------------------------------------------------
// Reading the script

// A line split into words, with where each word starts, so a command can take the rest verbatim.
struct Words {
  std::string text;
  std::vector<std::string> words;
  std::vector<std::size_t> starts;

  std::size_t size() const { return words.size(); }
  const std::string& operator[](std::size_t i) const { return words[i]; }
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
    if (ch == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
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
    if (i >= text.size()) break;
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    w.words.push_back(text.substr(start, i - start));
    w.starts.push_back(start);
  }
  return w;
}

long parseWhole(const std::string& word, const char* what, long min, long max) {
  long n = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  if (ec != std::errc() || end != word.data() + word.size() || n < min || n > max)
    throw ScriptError{std::string(what) + " must be a whole number from " + std::to_string(min) +
                      " to " + std::to_string(max) + ", not \"" + word + "\""};
  return n;
}

// A day of virtual time plays in well under a second; a longer wait is a typo that would hang.
constexpr double kLongestWaitMs = 86400000;

double parseMs(const std::string& word) {
  double ms = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), ms);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(ms) || ms < 0)
    throw ScriptError{"milliseconds must be a number of at least 0, not \"" + word + "\""};
  if (ms > kLongestWaitMs)
    throw ScriptError{"milliseconds are at most 86400000 (a day), not \"" + word + "\""};
  return ms;
}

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
    if (!quoted && json.compare(i, 3, "NaN") == 0 && (i == 0 || !wordChar(json[i - 1])) &&
        (i + 3 >= json.size() || !wordChar(json[i + 3]))) {
      text += R"({"number":"NaN"})";
      i += 2;
      continue;
    }
    text += ch;
  }
  auto value = decodeValue(text);
  if (!value) throw ScriptError{"not a JSON value (or NaN): " + json};
  return *value;
}

void needWords(const Words& w, std::size_t min, std::size_t max, const char* usage) {
  if (w.size() < min || w.size() > max) throw ScriptError{std::string("usage: ") + usage};
}

void needStoreName(const std::string& name) {
  if (!StoreRegistry::validName(name))
    throw ScriptError{"\"" + name + "\" is not a store name (letters, digits, _ and - only)"};
}

Command parseExpect(const Words& w, Command cmd) {
  if (w.size() < 2) throw ScriptError{"usage: expect WHAT ..."};
  const std::string& what = w[1];
  if (what == "label" || what == "screen") {
    needWords(w, 3, 3, "expect label L | expect screen S");
    cmd.verb = what == "label" ? Verb::ExpectLabel : Verb::ExpectScreen;
    cmd.a = w[2];
  } else if (what == "flag") {
    needWords(w, 4, 4, "expect flag NAME true|false");
    if (w[3] != "true" && w[3] != "false")
      throw ScriptError{"a flag is true or false, not \"" + w[3] + "\""};
    cmd.verb = Verb::ExpectFlag;
    cmd.a = w[2];
    cmd.value = Value(w[3] == "true");
  } else if (what == "frame") {
    needWords(w, 4, 4, "expect frame PATH N");
    cmd.verb = Verb::ExpectFrame;
    cmd.a = w[2];
    cmd.number = static_cast<double>(parseWhole(w[3], "a frame", 1, 1000000));
  } else if (what == "store") {
    if (w.size() == 4 && w[3] == "empty") {
      cmd.verb = Verb::ExpectStoreEmpty;
      cmd.a = w[2];
    } else {
      if (w.size() < 5)
        throw ScriptError{"usage: expect store STORE KEY JSON | expect store STORE KEY missing | "
                          "expect store STORE empty"};
      cmd.a = w[2];
      cmd.b = w[3];
      if (w.size() == 5 && w[4] == "missing") {
        cmd.verb = Verb::ExpectStoreMissing;
      } else {
        cmd.verb = Verb::ExpectStoreValue;
        cmd.value = parseValue(w.rest(4));
      }
    }
    needStoreName(cmd.a);
  } else if (what == "item") {
    needWords(w, 4, 4, "expect item ID COUNT");
    cmd.verb = Verb::ExpectItem;
    cmd.number = static_cast<double>(parseWhole(w[2], "an item id", 0, 1000000));
    cmd.count = static_cast<int>(parseWhole(w[3], "a count", 0, 1000000));
  } else if (what == "visible" || what == "hidden") {
    needWords(w, 3, 3, "expect visible PATH | expect hidden PATH");
    cmd.verb = what == "visible" ? Verb::ExpectVisible : Verb::ExpectHidden;
    cmd.a = w[2];
  } else if (what == "layout") {
    needWords(w, 2, 2, "expect layout");
    cmd.verb = Verb::ExpectLayout;
  } else if (what == "coins") {
    needWords(w, 3, 3, "expect coins N");
    cmd.verb = Verb::ExpectCoins;
    cmd.number = parseNumber(w[2]);
  } else if (what == "log") {
    if (w.size() < 3) throw ScriptError{"usage: expect log TEXT"};
    cmd.verb = Verb::ExpectLog;
    cmd.a = w.rest(2);
  } else if (what == "text") {
    if (w.size() < 3) throw ScriptError{"usage: expect text PATH TEXT"};
    cmd.verb = Verb::ExpectText;
    cmd.a = w[2];
    cmd.b = w.rest(3);
  } else {
    throw ScriptError{"unknown expectation \"" + what + "\""};
  }
  return cmd;
}

Command parseCommand(const Words& w, Command cmd) {
  const std::string& verb = w[0];
  if (verb == "start") {
    cmd.verb = Verb::Start;
    if (w.size() == 2 && w[1] == "shell") {
      cmd.boot = {true, 0};
    } else if (w.size() == 3 && w[1] == "level") {
      cmd.boot = {false, static_cast<int>(parseWhole(w[2], "a level", 1, 1000))};
    } else {
      throw ScriptError{"usage: start shell | start level N"};
    }
  } else if (verb == "seed") {
    if (w.size() < 4) throw ScriptError{"usage: seed STORE KEY JSON"};
    cmd.verb = Verb::Seed;
    cmd.a = w[1];
    cmd.b = w[2];
    needStoreName(cmd.a);
    cmd.value = parseValue(w.rest(3));
  } else if (verb == "setting") {
    if (w.size() < 3) throw ScriptError{"usage: setting KEY VALUE"};
    cmd.verb = Verb::Setting;
    cmd.a = w[1];
    cmd.b = w.rest(2);
  } else if (verb == "fail-loads") {
    needWords(w, 2, 2, "fail-loads MODULE");
    cmd.verb = Verb::FailLoads;
    cmd.a = w[1];
  } else if (verb == "day") {
    needWords(w, 2, 2, "day N");
    cmd.verb = Verb::Day;
    cmd.number = static_cast<double>(parseWhole(w[1], "a day of the month", 1, 31));
  } else if (verb == "tap") {
    needWords(w, 2, 3, "tap PATH [xN]");
    cmd.verb = Verb::Tap;
    cmd.a = w[1];
    if (w.size() == 3) {
      if (w[2].size() < 2 || w[2][0] != 'x') throw ScriptError{"usage: tap PATH [xN]"};
      cmd.count = static_cast<int>(parseWhole(w[2].substr(1), "a tap count", 1, 10000));
    }
  } else if (verb == "press" || verb == "release" || verb == "hover") {
    needWords(w, 2, 2, "press PATH | release PATH | hover PATH");
    cmd.verb = verb == "press" ? Verb::Press : verb == "release" ? Verb::Release : Verb::Hover;
    cmd.a = w[1];
  } else if (verb == "drag") {
    needWords(w, 3, 3, "drag ITEM PATH");
    cmd.verb = Verb::Drag;
    cmd.number = static_cast<double>(parseWhole(w[1], "an item id", 0, 1000000));
    cmd.a = w[2];
  } else if (verb == "drag-from") {
    needWords(w, 3, 3, "drag-from PATH PATH");
    cmd.verb = Verb::DragFrom;
    cmd.a = w[1];
    cmd.b = w[2];
  } else if (verb == "hold") {
    needWords(w, 3, 3, "hold PATH MS");
    cmd.verb = Verb::Hold;
    cmd.a = w[1];
    cmd.number = parseMs(w[2]);
  } else if (verb == "wait") {
    needWords(w, 2, 2, "wait MS");
    cmd.verb = Verb::Wait;
    cmd.number = parseMs(w[1]);
  } else if (verb == "settle") {
    needWords(w, 1, 1, "settle");
    cmd.verb = Verb::Settle;
  } else if (verb == "go") {
    needWords(w, 2, 2, "go LABEL");
    cmd.verb = Verb::Go;
    cmd.a = w[1];
  } else if (verb == "key") {
    needWords(w, 2, 2, "key back | key CODE");
    cmd.verb = Verb::Key;
    cmd.number = w[1] == "back" ? kBackKey
                                : static_cast<double>(parseWhole(w[1], "a key code", 0, 1 << 30));
  } else if (verb == "event") {
    needWords(w, 2, 3, "event NAME [ARG]");
    cmd.verb = Verb::Event;
    cmd.a = w[1];
    cmd.b = w.size() == 3 ? w[2] : "";
  } else if (verb == "expect") {
    return parseExpect(w, std::move(cmd));
  } else if (verb == "include") {
    needWords(w, 2, 2, "include FILE");
    cmd.verb = Verb::Include;
    cmd.a = w[1];
  } else if (verb == "screenshot") {
    needWords(w, 2, 2, "screenshot FILE.png");
    const std::string& file = w[1];
    if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0)
      throw ScriptError{"a screenshot is a .png file, not \"" + file + "\""};
    cmd.verb = Verb::Screenshot;
    cmd.a = file;
  } else {
    throw ScriptError{"unknown command \"" + verb + "\""};
  }
  return cmd;
}

struct LineError {
  std::string file;
  int line;
  std::string message;
};

// What reading a script and the scripts it includes shares.
struct Reading {
  bool followIncludes = true;  // false: an include is checked for its form only
  bool started = false;
  int depth = 0;
};
constexpr int kDeepestInclude = 8;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError{"cannot read " + path.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void parseInto(std::string_view script, const std::string& fileName, Reading& reading, std::vector<Command>& commands) {
  const auto file = std::make_shared<const std::string>(fileName);
  bool& started = reading.started;
  int number = 0;
  std::size_t at = 0;
  while (at <= script.size()) {
    std::size_t end = script.find('\n', at);
    if (end == std::string_view::npos) end = script.size();
    std::string raw(script.substr(at, end - at));
    at = end + 1;
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Words w = split(withoutComment(raw));
    if (w.size() == 0) continue;
    Command cmd;
    cmd.file = file;
    cmd.line = number;
    cmd.text = w.rest(0);
    std::string included;
    std::filesystem::path path;
    try {
      cmd = parseCommand(w, std::move(cmd));
      if ((cmd.verb == Verb::Seed || cmd.verb == Verb::Day || cmd.verb == Verb::Setting) && started)
        throw ScriptError{w[0] + " must come before start"};
      if (cmd.verb == Verb::Start) {
        if (started) throw ScriptError{"the game is already started"};
        started = true;
      }
      if (cmd.verb == Verb::Include) {
        if (!reading.followIncludes) continue;
        if (reading.depth >= kDeepestInclude)
          throw ScriptError{"includes nest more than " + std::to_string(kDeepestInclude) + " deep (one includes itself?)"};
        // The path is relative to the including script.
        path = std::filesystem::path(fileName).parent_path() / cmd.a;
        included = readFile(path);
      }
    } catch (const ScriptError& e) {
      throw LineError{fileName, number, e.message};
    }
    if (cmd.verb == Verb::Include) {
      ++reading.depth;
      parseInto(included, path.lexically_normal().string(), reading, commands);
      --reading.depth;
      continue;
    }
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
  for (const auto& child : clip.children()) {
    if (!child->visible || child->destroyed()) continue;
    fn(*child);
    forEachShown(*child, fn);
  }
}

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

std::pair<std::string, std::string> splitPath(const std::string& path) {
  auto dot = path.find('.');
  if (dot == std::string::npos) return {path, ""};
  return {path.substr(0, dot), path.substr(dot + 1)};
}

// The clip PATH names: its first name unique among the shown clips, the rest children by name.
Clip* resolve(const std::string& path, bool mustBeShown) {
  auto [first, rest] = splitPath(path);
  auto candidates = shownNamed(first);
  if (candidates.empty())
    throw ScriptError{"no visible clip named \"" + first + "\"" +
                      (rest.empty() ? std::string() : " (for " + path + ")")};
  if (candidates.size() > 1)
    throw ScriptError{"\"" + first + "\" is ambiguous: " + pathList(candidates)};
  Clip* clip = rest.empty() ? candidates.front() : candidates.front()->find(rest);
  if (!clip) throw ScriptError{candidates.front()->path() + " has no child path \"" + rest + "\""};
  if (mustBeShown && !clip->shownOnStage()) throw ScriptError{path + " is hidden"};
  return clip;
}

// Every shown clip that answers to PATH (for expect visible / hidden).
std::vector<Clip*> answering(const std::string& path) {
  auto [first, rest] = splitPath(path);
  std::vector<Clip*> found;
  for (Clip* c : shownNamed(first)) {
    Clip* clip = rest.empty() ? c : c->find(rest);
    if (clip && clip->shownOnStage()) found.push_back(clip);
  }
  return found;
}

Point centreOf(const Clip& clip) { return clip.stageBounds().centre(); }

// A shown clip that a tap at its centre would reach itself.
bool tappable(Clip& clip) {
  Point p = centreOf(clip);
  return Runtime::current().stage().hitTarget(p.x, p.y) == &clip;
}

bool isSceneName(const std::string& name) {
  if (name.size() <= 4 || name.compare(0, 4, "main") != 0) return false;
  for (std::size_t i = 4; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A value in the script's own notation: JSON, whole numbers without a fraction, the token NaN.
std::string describe(const Value& v) {
  if (v.isNumber()) return std::isnan(v.asNumber()) ? "NaN" : formatNumber(v.asNumber());
  if (v.isList()) {
    std::string out = "[";
    for (const auto& item : v.asList()) out += (out.size() > 1 ? ", " : "") + describe(item);
    return out + "]";
  }
  return encodeValue(v);
}

// ---------------------------------------------------------------------------------------------
// Playing the script

// What `go` has learnt: for each visited scene, its buttons and the scene each leads to.
using Exits = std::map<std::string, std::map<std::string, std::string>>;

class Session {
 public:
  Session(GameHooks& hooks, std::ostream& out, const std::function<std::string(const std::string&)>& screenshot)
      : hooks_(hooks), out_(out), screenshot_(screenshot) {}

  int passed = 0;
  int failed = 0;

  void play(const Command& cmd) {
    cmd_ = &cmd;
    switch (cmd.verb) {
      case Verb::Start: start(cmd.boot); break;
      case Verb::Seed: seed(cmd); break;
      case Verb::Day: Runtime::current().setDayOfMonth(static_cast<int>(cmd.number)); break;
      case Verb::Setting: Runtime::current().settings().set(cmd.a, cmd.b); break;
      case Verb::FailLoads: Runtime::current().modules().failLoads(cmd.a); break;
      case Verb::Tap:
        for (int i = 0; i < cmd.count; ++i) tap(*resolve(cmd.a, true));
        break;
      case Verb::Press: input(*resolve(cmd.a, true), &Stage::pointerDown); break;
      case Verb::Release: input(*resolve(cmd.a, true), &Stage::pointerUp); break;
      case Verb::Hover: input(*resolve(cmd.a, true), &Stage::pointerMove); break;
      case Verb::Drag: drag(cmd); break;
      case Verb::DragFrom: dragFrom(cmd); break;
      case Verb::Hold: hold(cmd); break;
      case Verb::Wait: scheduler().advance(cmd.number); break;
      case Verb::Settle: settle(); break;
      case Verb::Go: go(cmd.a); break;
      case Verb::Key:
        Runtime::current().stage().key(static_cast<int>(cmd.number));
        turn();
        break;
      case Verb::Event: event(cmd.a, cmd.b); break;
      case Verb::Include: break;  // read in place with the script
      case Verb::Screenshot: {
        std::string why = screenshot_ ? screenshot_(cmd.a) : "screenshots are not available";
        if (!why.empty()) throw ScriptError{"screenshot " + cmd.a + ": " + why};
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
    std::string why = hooks_.boot(target);
    if (!why.empty()) throw ScriptError{why};
    turn();
  }

  void seed(const Command& cmd) {
    Store* store = Runtime::current().stores().open(cmd.a);
    if (!store) throw ScriptError{"cannot open store " + inQuotes(cmd.a)};
    store->set(cmd.b, cmd.value);
    store->flush();
  }

  void input(Clip& clip, void (Stage::*action)(double, double)) {
    Point p = centreOf(clip);
    (stage().*action)(p.x, p.y);
    turn();
  }

  void tap(Clip& clip) {
    Point p = centreOf(clip);
    stage().pointerDown(p.x, p.y);
    stage().pointerUp(p.x, p.y);
    turn();
  }

  // Press at `from`, move to the target's centre (taken after the press), release there.
  void dragTo(Point from, Clip& target) {
    ClipWeak targetAlive = target.self();
    Point to = centreOf(target);
    stage().pointerDown(from.x, from.y);
    turn();
    if (auto t = targetAlive.lock(); t && !t->destroyed()) to = centreOf(*t);
    stage().pointerMove(to.x, to.y);
    turn();
    stage().pointerUp(to.x, to.y);
    turn();
  }

  void drag(const Command& cmd) {
    Clip& target = *resolve(cmd.a, true);
    ClipWeak targetAlive = target.self();
    int item = static_cast<int>(cmd.number);
    Clip* slot = hooks_.pressSlotOf(item);
    if (!slot) throw ScriptError{"no inventory slot holds item " + std::to_string(item)};
    auto t = targetAlive.lock();
    if (!t || t->destroyed()) throw ScriptError{cmd.a + " went away while paging the inventory"};
    dragTo(centreOf(*slot), *t);
  }

  void dragFrom(const Command& cmd) {
    Clip& from = *resolve(cmd.a, true);
    Clip& to = *resolve(cmd.b, true);
    dragTo(centreOf(from), to);
  }

  void hold(const Command& cmd) {
    Point p = centreOf(*resolve(cmd.a, true));
    stage().pointerDown(p.x, p.y);
    scheduler().advance(cmd.number);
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
      if (scheduler().ticks() > firstTick && busy().empty()) return;
      double left = kSettleLimit - (scheduler().now() - start);
      if (left <= 0) break;
      if (!scheduler().step(left)) scheduler().advance(left);
    }
    std::string what = busy();
    if (!what.empty())
      out_ << *cmd_->file << ":" << cmd_->line << ": note: settle gave up after "
           << formatNumber(scheduler().now() - start) << " ms: " << what << "\n";
  }

  // Taps a clip that should move the game clip elsewhere; false when the label stayed.
  bool tapAway(Clip& clip) {
    std::string before = hooks_.label();
    tap(clip);
    if (hooks_.label() != before) return true;
    settle();
    return hooks_.label() != before;
  }

  Clip* firstTappable(const std::string& name) {
    for (Clip* c : shownNamed(name))
      if (tappable(*c)) return c;
    return nullptr;
  }

  // The scene buttons a player can tap here.
  std::vector<std::string> sceneButtons() {
    std::set<std::string> names;
    forEachShown(stage(), [&](Clip& c) {
      if (isSceneName(c.name()) && tappable(c)) names.insert(c.name());
    });
    return {names.begin(), names.end()};
  }

  void go(const std::string& target) {
    const std::string from = hooks_.label();
    auto fail = [&](const std::string& why) {
      throw ScriptError{"go " + target + ": cannot reach it from " +
                        (from.empty() ? std::string("(no level)") : from) + ": " + why};
    };
    // Leave an inner view, then a zoom view.
    for (int i = 0; i < 4 && hooks_.label() != target && !isSceneName(hooks_.label()); ++i) {
      Clip* close = firstTappable("closeBtn1");
      Clip* back = close ? nullptr : firstTappable("backbtn");
      if (!close && !back) break;
      const char* name = close ? "closeBtn1" : "backbtn";
      if (!tapAway(close ? *close : *back))
        fail(std::string(name) + " did not leave " + inQuotes(hooks_.label()));
    }
    // Walk the scene buttons, learning the map as scenes are visited.
    Exits exits;
    std::set<std::pair<std::string, std::string>> dead;  // taps that led nowhere
    for (int taps = 0; hooks_.label() != target; ++taps) {
      std::string here = hooks_.label();
      if (here.empty()) fail("no level runs");
      if (!isSceneName(here)) fail("stuck on " + inQuotes(here) + ", which is not a scene");
      if (taps > 500) fail("too many taps");
      auto& known = exits[here];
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
      if (!clip || !tapAway(*clip)) {
        dead.insert({here, button});
        continue;
      }
      known[button] = hooks_.label();
    }
  }

  // The button to tap first on the shortest known way to `target`, or else to the nearest scene
  // not yet visited; "" when neither exists.
  static std::string firstHop(const Exits& exits, const std::string& from,
                              const std::string& target) {
    std::map<std::string, std::string> via;  // scene -> first button on the way there
    std::deque<std::string> queue{from};
    via[from] = "";
    std::string nearestUnvisited;
    while (!queue.empty()) {
      std::string scene = queue.front();
      queue.pop_front();
      if (scene == target) return via[scene];
      auto it = exits.find(scene);
      if (it == exits.end()) {
        if (nearestUnvisited.empty()) nearestUnvisited = scene;
        continue;
      }
      for (const auto& [button, next] : it->second) {
        if (via.count(next)) continue;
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

  void check(bool ok, const std::string& actual) {
    if (ok) {
      ++passed;
      return;
    }
    ++failed;
    out_ << printableMessage(*cmd_->file) << ":" << cmd_->line << ": failed: " << printableMessage(cmd_->text + " (" + actual + ")") << "\n";
  }

  void expect(const Command& cmd) {
    switch (cmd.verb) {
      case Verb::ExpectLabel: {
        std::string label = hooks_.label();
        check(label == cmd.a, label.empty() ? "no level runs, or no label here"
                                            : "the game clip shows " + inQuotes(label));
        break;
      }
      case Verb::ExpectScreen: {
        std::string screen = hooks_.screen();
        check(screen == cmd.a, screen.empty() ? "no shell runs, or no label here"
                                              : "the shell shows " + inQuotes(screen));
        break;
      }
      case Verb::ExpectFlag: {
        auto flag = hooks_.flag(cmd.a);
        check(flag && *flag == cmd.value.asBool(),
              flag ? std::string(*flag ? "it is true" : "it is false") : "no level has that flag");
        break;
      }
      case Verb::ExpectFrame: {
        Clip* clip = resolve(cmd.a, false);
        check(clip->currentFrame() == static_cast<int>(cmd.number),
              "it is on frame " + std::to_string(clip->currentFrame()));
        break;
      }
      case Verb::ExpectStoreValue:
      case Verb::ExpectStoreMissing:
      case Verb::ExpectStoreEmpty: {
        Store* store = Runtime::current().stores().open(cmd.a);
        if (!store) throw ScriptError{"cannot open store " + inQuotes(cmd.a)};
        if (cmd.verb == Verb::ExpectStoreEmpty) {
          check(store->empty(), std::to_string(store->values().size()) + " key(s) stored");
          break;
        }
        auto value = store->get(cmd.b);
        std::string actual = value ? "it holds " + describe(*value) : "it is missing";
        check(cmd.verb == Verb::ExpectStoreMissing ? !value : value && *value == cmd.value, actual);
        break;
      }
      case Verb::ExpectItem: {
        int units = hooks_.itemCount(static_cast<int>(cmd.number));
        check(units == cmd.count, "the inventory holds " + std::to_string(units));
        break;
      }
      case Verb::ExpectVisible: {
        auto found = answering(cmd.a);
        check(found.size() == 1, found.empty() ? "no visible clip answers"
                                               : "several answer: " + pathList(found));
        break;
      }
      case Verb::ExpectHidden: {
        auto found = answering(cmd.a);
        check(found.empty(), "visible: " + pathList(found));
        break;
      }
      case Verb::ExpectCoins: {
        auto coins = hooks_.coins();
        check(coins && *coins == cmd.number,
              coins ? "the balance is " + formatNumber(*coins) : "no shell holds a balance");
        break;
      }
      case Verb::ExpectLog:
        check(Log::contains(cmd.a), "no log line holds it");
        break;
      case Verb::ExpectLayout: {
        std::string faults;
        for (const std::string& f : checkLayout(Runtime::current().stage(), "the stage")) faults += (faults.empty() ? "" : "; ") + f;
        check(faults.empty(), faults);
        break;
      }
      case Verb::ExpectText: {
        Clip* clip = resolve(cmd.a, false);
        auto* field = dynamic_cast<TextField*>(clip);
        if (!field) throw ScriptError{clip->path() + " is not a text field"};
        check(field->text == cmd.b, "it shows " + inQuotes(field->text));
        break;
      }
      default: break;
    }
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

std::string ScriptRunner::saveScreenshot(const std::string& file) {
  OffscreenCanvas canvas;
  canvas.clear(Colour::hex(kStageBackground));
  renderTree(Runtime::current().stage(), canvas);
  if (canvas.savePng(file)) return "";
  // The canvas has said why in the log.
  return Log::lines().empty() ? "cannot write it" : Log::lines().back();
}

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
    for (const auto& cmd : parseScript(script, fileName, true)) out += cmd.text + "\n";
    return out;
  } catch (const LineError& e) {
    if (why) *why = e.file + ":" + std::to_string(e.line) + ": " + e.message;
    return std::nullopt;
  }
}

int ScriptRunner::run(std::string_view script, const std::string& fileName) {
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
  Session session(hooks_, out_, screenshot);
  if (code == kPassed) {
    for (const auto& cmd : commands) {
      try {
        session.play(cmd);
      } catch (const ScriptError& e) {
        out_ << printableMessage(*cmd.file) << ":" << cmd.line << ": error: " << printableMessage(e.message) << "\n";
        code = kScriptError;
        break;
      }
    }
  }
  passed_ = session.passed;
  failed_ = session.failed;
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  if (code == kPassed && failed_ > 0) code = kFailed;
  return code;
}

}  // namespace rt

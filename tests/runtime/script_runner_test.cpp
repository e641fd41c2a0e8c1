/*
 * Plays walkthrough scripts against a small game built in code and compares the exit code and the
 * report lines. FixtureHooks is the game's side: boot builds the clips on the current runtime's
 * stage, and the runner then asks it for labels, flags, items and coins. Clicks, keys and service
 * events reach handlers that change clips or flags, which later expectations read. The test
 * class's run makes a new runner for each call but keeps the hooks and the runtime, so a second
 * run goes on with the same game. Most tests need "start shell" first, since the clips do not
 * exist before boot.
 */
#include "runtime/headless/script_runner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/services_fake.h"
#include "runtime/text_field.h"
#include "runtime/timer.h"
#include "runtime_fixture.h"

namespace rt::test {
namespace {

// Unlike the fixture's box, this adds the clip to no parent; the caller must attach it or it dies
// with the last pointer.
ClipPtr clip(const std::string& name, Rect box) {
  auto c = std::make_shared<Clip>();
  c->setName(name);
  c->setBox(box);
  return c;
}

// A tiny game: a game clip of four places (three scenes and a view) with name-routed buttons, a
// door that opens on a click, a note shown 1000 ms after start, a counter, a clip that plays ten
// frames and stops, an endless interval, a score text, twins under two parents, an inventory
// slot that can be dragged onto a bin.
class FixtureHooks : public GameHooks {
 public:
  // Filled by the handlers as things happen, so a name that was never touched is absent rather
  // than false.
  std::map<std::string, bool> flags;
  std::map<int, int> items{{7, 1}};
  std::optional<double> coinBalance = 40;
  bool busy = false;
  bool curtain = false;  // a clip over the right-hand scene buttons
  std::unique_ptr<ReachabilityMonitor> monitor;
  // Set by build and not owning: the stage keeps the clips alive, so these pointers are good only
  // as long as that runtime.
  Clip* game = nullptr;
  Clip* slot = nullptr;
  int intervalTicks = 0;

  // The returned text is the reason a start fails and lands in the report behind file and line.
  // The shell and level 1 build the same game.
  std::string boot(const BootTarget& target) override {
    if (!target.shell && target.level != 1)
      return "level " + std::to_string(target.level) + " is not built yet";
    Stage& stage = Runtime::current().stage();
    build(stage);
    return "";
  }
  std::string label() const override { return game ? game->currentLabel() : ""; }
  std::string screen() const override { return game ? "game" : ""; }
  // An absent flag differs from a false one: expecting "lifted false" before any press fails with
  // "no level has that flag".
  std::optional<bool> flag(const std::string& name) const override {
    auto it = flags.find(name);
    if (it == flags.end()) return std::nullopt;
    return it->second;
  }
  int itemCount(int item) const override {
    auto it = items.find(item);
    return it == items.end() ? 0 : it->second;
  }
  std::optional<double> coins() const override { return coinBalance; }
  // A count of zero gives null, which the runner reports as no slot holding the item; any item
  // held answers with the one slot.
  Clip* pressSlotOf(int item) override { return itemCount(item) > 0 ? slot : nullptr; }
  // What settle asks besides delays and playing clips; setting busy keeps it waiting until its
  // limit.
  bool settled() const override { return !busy; }

 private:
  void build(Stage& stage) {
    // The game clip: main1 (frame 1) -> main2 (frame 2) -> main3 (frame 3); zoom1 (frame 4) from
    // main2. Scene buttons lead to the label of their name; backbtn returns to main2.
    auto gameClip = clip("gameMc", {0, 0, 800, 400});
    // Handlers capture this plain pointer; a shared one stored inside the clip's own handler would
    // keep the clip alive for good.
    game = gameClip.get();
    gameClip->setFrames(4);
    const char* labels[] = {"main1", "main2", "main3", "zoom1"};
    // Frames count from 1 and the array from 0. The stop on each frame holds the clip on its scene
    // until a button moves it.
    for (int f = 1; f <= 4; ++f) {
      gameClip->addLabel(f, labels[f - 1]);
      gameClip->setScript(f, [g = game] { g->stop(); });
    }
    // The clip is made with an empty box and gets its place from the Placement; from and to are
    // the first and last frame that show it.
    auto button = [](const char* name, double x, int from, int to) {
      return Placement{name, [name] { return clip(name, {}); }, {x, 300, 60, 40}, from, to, {}};
    };
    // From main1 the one way on is main2, and main1, main3 and zoom1 are reached from there. So
    // "go main3" from main1 takes two taps, and from zoom1 it has to go back first.
    gameClip->place(button("main2", 700, 1, 1));
    gameClip->place(button("main1", 0, 2, 2));
    gameClip->place(button("main3", 700, 2, 2));
    gameClip->place(button("zoom1", 350, 2, 2));
    gameClip->place(button("main2", 0, 3, 3));
    gameClip->place(button("backbtn", 0, 4, 4));
    // One handler on the parent serves all the buttons, with the target's name as the destination.
    // Clicks on the door or the counter arrive here too, but match no prefix and change no scene.
    gameClip->on(PointerType::Click, "route", [g = game](PointerEvent& e) {
      const std::string& name = e.target->name();
      if (name == "backbtn") g->gotoAndStop("main2");
      else if (name.rfind("main", 0) == 0 || name.rfind("zoom", 0) == 0) g->gotoAndStop(name);
    });
    stage.addChild(gameClip);

    auto door = clip("door", {100, 100, 50, 80});
    door->setFrames(2);
    door->addLabel(1, "closed");
    door->addLabel(2, "open");
    // Without this stop the door could play on to "open" with no click.
    door->setScript(1, [d = door.get()] { d->stop(); });
    door->on(PointerType::Click, "open", [d = door.get()](PointerEvent&) {
      // The line that "expect log door opened" looks for.
      Log::line("door opened");
      d->gotoAndStop("open");
    });
    gameClip->addChild(door);

    auto locked = clip("lockedDoor", {200, 100, 50, 80});
    locked->setFrames(2);
    locked->setScript(1, [d = locked.get()] { d->stop(); });
    // The handler would move to frame 2, so still being on frame 1 after a tap shows that
    // mouseEnabled kept the click out.
    locked->on(PointerType::Click, "open",
               [d = locked.get()](PointerEvent&) { d->gotoAndStop(2); });
    locked->mouseEnabled = false;
    gameClip->addChild(locked);

    auto counter = clip("counter", {300, 100, 40, 40});
    counter->setFrames(5);
    counter->setScript(1, [c = counter.get()] { c->stop(); });
    // One frame per click: from frame 1, "tap counter x3" ends on frame 4.
    counter->on(PointerType::Click, "next", [c = counter.get()](PointerEvent&) { c->nextFrame(); });
    gameClip->addChild(counter);

    auto note = clip("note", {400, 100, 40, 40});
    note->visible = false;
    // The step is tied to the note, so the plain pointer in it is not used once the clip is
    // destroyed.
    Runtime::current().scheduler().delay(1000, [n = note.get()] { n->visible = true; }, kShellOwner,
                                         note);
    gameClip->addChild(note);

    auto spinner = clip("spinner", {500, 100, 40, 40});
    spinner->setFrames(10);
    // The stop sits on the last frame only, so the clip counts as playing until frame 10, which
    // settle has to wait for.
    spinner->setScript(10, [s = spinner.get()] { s->stop(); });
    gameClip->addChild(spinner);

    // Has no end, so settle must not wait for it; the count shows that it still ran meanwhile.
    Runtime::current().scheduler().interval(500, [this] { ++intervalTicks; }, kShellOwner);

    auto score = std::make_shared<TextField>("12");
    score->setName("score");
    score->setBox({600, 10, 80, 30});
    stage.addChild(score);

    // Two children share one name under different parents: "twin" alone is ambiguous, while
    // "left.twin" picks one.
    for (const char* side : {"left", "right"}) {
      auto holder = clip(side, {side[0] == 'l' ? 0.0 : 400.0, 420, 400, 60});
      holder->addChild(clip("twin", {10, 10, 30, 30}));
      stage.addChild(holder);
    }
    // The vase itself is left visible and is hidden only through its parent, the case that a check
    // of the clip's own flag would miss.
    auto shelf = clip("shelf", {0, 0, 10, 10});
    shelf->visible = false;
    shelf->addChild(clip("vase", {0, 0, 10, 10}));
    stage.addChild(shelf);

    auto slotClip = clip("slot1", {720, 420, 60, 60});
    slot = slotClip.get();
    // Half of a drag: the press here sets the flag that the bin asks for on release.
    slotClip->on(PointerType::Press, "lift", [this](PointerEvent&) { flags["lifted"] = true; });
    stage.addChild(slotClip);
    auto bin = clip("bin", {600, 200, 80, 80});
    bin->on(PointerType::Release, "drop", [this](PointerEvent&) {
      // A release without an earlier press on the slot drops nothing. Reading the flag this way
      // also creates it as false if it was absent.
      if (flags["lifted"]) flags["dropped"] = true;
    });
    gameClip->addChild(bin);

    // Spans 690 to 770 across and 290 to 350 down, so it covers a button at x 700 completely. It
    // joins the stage after the game clip and therefore lies above it.
    if (curtain) stage.addChild(clip("curtain", {690, 290, 80, 60}));

    stage.onKey("back", [this](int code, bool& prevent) {
      // Any other key code stores false, so the flag tells which key came and not just that one
      // did.
      flags["back"] = code == kBackKey;
      prevent = true;
    });
    // The monitor is kept in a member because a local one would be gone when a later "event
    // network down" has to reach its callback.
    if (auto& services = Runtime::current().services(); services.makeMonitor) {
      monitor = services.makeMonitor();
      monitor->start("probe.invalid:80", [this](bool up) { flags["online"] = up; });
    }
    Runtime::current().lifecycle().on(LifecycleEvent::Activate, "activate",
                                      [this] { flags["active"] = true; }, kShellOwner);
  }
};

class ScriptRunnerTest : public RuntimeTest {
 protected:
  // The runtime of a headless run: the scripted service fakes.
  void SetUp() override {
    // The base call is still needed for the cleared log and the temporary folder; its runtime is
    // dropped before the one with the fakes is made.
    RuntimeTest::SetUp();
    runtime.reset();
    RuntimeOptions options;
    options.saveDir = dir;
    options.services = Services::fakes();
    runtime = std::make_unique<Runtime>(std::move(options));
  }
  struct Outcome {
    int code;
    std::vector<std::string> lines;
  };
  // The default name is the "t.script" that the expected messages begin with.
  Outcome run(const std::string& script, const std::string& fileName = "t.script") {
    std::ostringstream out;
    ScriptRunner runner(hooks, out);
    // Records the file name and draws nothing, so these tests can name folders that do not exist.
    runner.screenshot = [this](const std::string& file) {
      shots.push_back(file);
      return std::string();
    };
    int code = runner.run(script, fileName);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    // Splitting with getline leaves no empty last entry after the final newline, so the lists can
    // be compared whole.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return {code, lines};
  }
  FixtureHooks hooks;
  std::vector<std::string> shots;
};

// The code is 0 when all expectations hold, 1 when at least one failed and 2 when the script
// itself is at fault, whatever passed before.
struct Case {
  const char* what;
  const char* script;
  int code;
  std::vector<std::string> lines;  // the whole output
};

TEST_F(ScriptRunnerTest, ScriptsGiveTheirExitCodeAndReport) {
  const Case cases[] = {
      {"passing expectations are counted", "start shell\nexpect label main1\nexpect frame door 1\n",
       0, {"2 passed, 0 failed"}},
      {"comments and blank lines are skipped",
       "# a walkthrough\n\nstart shell   # boot\n  \nexpect screen game # here\n", 0,
       {"1 passed, 0 failed"}},
      {"unknown command stops before anything runs, with its line",
       "start shell\n\n# note\nfrobnicate door\nexpect label main1\n", 2,
       {"t.script:4: error: unknown command \"frobnicate\"", "0 passed, 0 failed"}},
      {"bad arguments are a script error", "start shell\nwait soon\n", 2,
       {"t.script:2: error: milliseconds must be a number of at least 0, not \"soon\"",
        "0 passed, 0 failed"}},
      {"a wait longer than a day is refused before anything runs", "start shell\nwait 1e300\n", 2,
       {"t.script:2: error: milliseconds are at most 86400000 (a day), not \"1e300\"",
        "0 passed, 0 failed"}},
      {"so is a hold", "start shell\nhold door 86400001\n", 2,
       {"t.script:2: error: milliseconds are at most 86400000 (a day), not \"86400001\"",
        "0 passed, 0 failed"}},
      {"tap count needs an x", "tap door 3\n", 2,
       {"t.script:1: error: usage: tap PATH [xN]", "0 passed, 0 failed"}},
      {"seed after start", "start shell\nseed prefs a 1\n", 2,
       {"t.script:2: error: seed must come before start", "0 passed, 0 failed"}},
      {"setting after start", "start shell\nsetting walkthrough.1 https://example.org\n", 2,
       {"t.script:2: error: setting must come before start", "0 passed, 0 failed"}},
      {"setting needs a value", "setting walkthrough.1\n", 2,
       {"t.script:1: error: usage: setting KEY VALUE", "0 passed, 0 failed"}},
      {"missing path stops the run",
       "start shell\nexpect label main1\ntap nowhere\nexpect label x\n", 2,
       {"t.script:3: error: no visible clip named \"nowhere\"", "1 passed, 0 failed"}},
      {"missing child of a path", "start shell\ntap door.knob\n", 2,
       {"t.script:2: error: gameMc.door has no child path \"knob\"", "0 passed, 0 failed"}},
      {"a hidden clip's children are not found", "start shell\ntap shelf.vase\n", 2,
       {"t.script:2: error: no visible clip named \"shelf\" (for shelf.vase)",
        "0 passed, 0 failed"}},
      {"ambiguous path lists both clips", "start shell\ntap twin\n", 2,
       {"t.script:2: error: \"twin\" is ambiguous: left.twin, right.twin", "0 passed, 0 failed"}},
      {"a dotted path picks one twin", "start shell\ntap left.twin\nexpect visible right.twin\n", 0,
       {"1 passed, 0 failed"}},
      {"a failed expectation gives 1 and its line",
       "start shell\nexpect frame door 2\nexpect label main1\n", 1,
       {"t.script:2: failed: expect frame door 2 (it is on frame 1)", "1 passed, 1 failed"}},
      {"tap clicks through the stage", "start shell\ntap door\nexpect frame door 2\n", 0,
       {"1 passed, 0 failed"}},
      {"tap on a clip that takes no input does nothing",
       "start shell\ntap lockedDoor\nexpect frame lockedDoor 1\n", 0, {"1 passed, 0 failed"}},
      {"tap xN taps N times", "start shell\ntap counter x3\nexpect frame counter 4\n", 0,
       {"1 passed, 0 failed"}},
      {"expect hidden: absent, hidden and hidden by a parent",
       "start shell\nexpect hidden ghost\nexpect hidden note\nexpect hidden shelf.vase\n"
       "expect visible note\n",
       1,
       {"t.script:5: failed: expect visible note (no visible clip answers)", "3 passed, 1 failed"}},
      {"expect visible of twins fails naming both", "start shell\nexpect visible twin\n", 1,
       {"t.script:2: failed: expect visible twin (several answer: left.twin, right.twin)",
        "0 passed, 1 failed"}},
      {"wait advances the virtual clock",
       "start shell\nwait 999\nexpect hidden note\nwait 1\nexpect visible note\n", 0,
       {"2 passed, 0 failed"}},
      {"hold keeps the clock running", "start shell\nhold door 1000\nexpect visible note\n", 0,
       {"1 passed, 0 failed"}},
      {"settle ends delays and playing clips",
       "start shell\nsettle\nexpect visible note\nexpect frame spinner 10\n", 0,
       {"2 passed, 0 failed"}},
      {"expect text reads a text field",
       "start shell\nexpect text score 12\nexpect text score 13 # wrong\n", 1,
       {"t.script:3: failed: expect text score 13 (it shows \"12\")", "1 passed, 1 failed"}},
      {"expect text of a clip that is no text field", "start shell\nexpect text door 1\n", 2,
       {"t.script:2: error: gameMc.door is not a text field", "0 passed, 0 failed"}},
      {"go walks scene buttons", "start shell\ngo main3\nexpect label main3\n", 0,
       {"1 passed, 0 failed"}},
      {"go leaves a zoom view first",
       "start shell\ngo main2\ntap zoom1\nexpect label zoom1\ngo main3\nexpect label main3\n"
       "go main1\nexpect label main1\n",
       0, {"3 passed, 0 failed"}},
      {"go to a scene no button leads to", "start shell\ngo main9\n", 2,
       {"t.script:2: error: go main9: cannot reach it from main1: no visible scene button leads "
        "there (scenes visited: main1, main2, main3)",
        "0 passed, 0 failed"}},
      {"flags, items, coins, screen",
       "start shell\ntap door\nexpect flag lifted false\nexpect item 7 1\nexpect item 8 0\n"
       "expect coins 40\nexpect coins 41\nexpect flag nosuch true\n",
       1,
       {"t.script:3: failed: expect flag lifted false (no level has that flag)",
        "t.script:7: failed: expect coins 41 (the balance is 40)",
        "t.script:8: failed: expect flag nosuch true (no level has that flag)",
        "3 passed, 3 failed"}},
      {"drag presses the item's slot and releases on the target",
       "start shell\ndrag 7 bin\nexpect flag lifted true\nexpect flag dropped true\n", 0,
       {"2 passed, 0 failed"}},
      {"drag of an item no slot holds", "start shell\ndrag 8 bin\n", 2,
       {"t.script:2: error: no inventory slot holds item 8", "0 passed, 0 failed"}},
      {"drag-from a clip to a clip",
       "start shell\ndrag-from slot1 bin\nexpect flag dropped true\n", 0, {"1 passed, 0 failed"}},
      {"the back key", "start shell\nkey back\nexpect flag back true\n", 0, {"1 passed, 0 failed"}},
      {"start of a level that is not built", "start level 4\n", 2,
       {"t.script:1: error: level 4 is not built yet", "0 passed, 0 failed"}},
      {"a second start", "start shell\nstart level 1\n", 2,
       {"t.script:2: error: the game is already started", "0 passed, 0 failed"}},
      {"stores: seed, NaN, missing, empty",
       "seed prefs volume NaN\nseed prefs list [1, NaN, \"a #b\"]\nseed prefs name \"x\"\n"
       "expect store prefs volume NaN\nexpect store prefs list [1, NaN, \"a #b\"]\n"
       "expect store prefs other missing\nexpect store blank empty\nexpect store prefs name \"y\"\n"
       "expect store prefs volume missing\nexpect store prefs list [1, 2]\n",
       1,
       {"t.script:8: failed: expect store prefs name \"y\" (it holds \"x\")",
        "t.script:9: failed: expect store prefs volume missing (it holds NaN)",
        "t.script:10: failed: expect store prefs list [1, 2] (it holds [1, NaN, \"a #b\"])",
        "4 passed, 3 failed"}},
      {"a store name is never a path", "expect store ../x empty\n", 2,
       {"t.script:1: error: \"../x\" is not a store name (letters, digits, _ and - only)",
        "0 passed, 0 failed"}},
      {"bad JSON", "seed prefs a [1,\n", 2,
       {"t.script:1: error: not a JSON value (or NaN): [1,", "0 passed, 0 failed"}},
      {"expect log", "start shell\ntap door\nexpect log door opened\nexpect log never said\n", 1,
       {"t.script:4: failed: expect log never said (no log line holds it)", "1 passed, 1 failed"}},
      {"lifecycle event", "start shell\nevent activate\nexpect flag active true\n", 0,
       {"1 passed, 0 failed"}},
      {"service fakes' events",
       "start shell\nevent network down\nexpect flag online false\nevent network up\n"
       "expect flag online true\n",
       0, {"2 passed, 0 failed"}},
      {"an unknown event", "start shell\nevent bogus\n", 2,
       {"t.script:2: error: unknown event \"bogus\" (or no fake service takes it)",
        "0 passed, 0 failed"}},
      {"screenshot needs a png name", "screenshot shot.jpg\n", 2,
       {"t.script:1: error: a screenshot is a .png file, not \"shot.jpg\"", "0 passed, 0 failed"}},
  };
  for (const auto& c : cases) {
    // Rows must not see each other's stores, log lines or clips, so each gets a new folder, a
    // cleared log and a new runtime. The hooks are replaced last, when the old runtime, whose
    // handlers point at them, is gone.
    TearDown();
    SetUp();
    hooks = FixtureHooks();
    Outcome got = run(c.script);
    EXPECT_EQ(got.code, c.code) << c.what;
    EXPECT_EQ(got.lines, c.lines) << c.what;
  }
}

TEST_F(ScriptRunnerTest, GoTapsOnlyButtonsAFingerCanReach) {
  hooks.curtain = true;  // covers main2's button on main1 and main3's on main2
  Outcome got = run("start shell\ngo main3\n");
  EXPECT_EQ(got.code, 2);
  // Only main1 is listed, as its way to main2 is covered; the "go main9" row, without the curtain,
  // visits three scenes.
  EXPECT_EQ(got.lines, (std::vector<std::string>{
                           "t.script:2: error: go main3: cannot reach it from main1: no visible "
                           "scene button leads there (scenes visited: main1)",
                           "0 passed, 0 failed"}));
}

TEST_F(ScriptRunnerTest, SettleLeavesIntervalsRunningAndStopsSoon) {
  Outcome got = run("start shell\nsettle\n");
  EXPECT_EQ(got.code, 0);
  // The note's delay (1000 ms) and the spinner's ten frames are the last things to end.
  EXPECT_GE(scheduler().now(), 1000);
  // Leaves about two ticks after the note appears at 1000 ms; waiting for the next interval at
  // 1500 would fail here.
  EXPECT_LT(scheduler().now(), 1100);
  EXPECT_GE(hooks.intervalTicks, 1);
}

TEST_F(ScriptRunnerTest, SettleGivesUpAfterSixtySecondsWithANote) {
  // Makes settled answer false for the whole run, so no amount of waiting can satisfy settle.
  hooks.busy = true;
  Outcome got = run("start shell\nsettle\nexpect label main1\n");
  // Giving up is a note and not an error: the script goes on, and its last expectation still
  // passes.
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(got.lines,
            (std::vector<std::string>{
                "t.script:2: note: settle gave up after 60000 ms: the game is still busy",
                "1 passed, 0 failed"}));
  EXPECT_DOUBLE_EQ(scheduler().now(), 60000);
}

// A per-frame watch acts on the next frame (as the shell's look for a level's "end" does): settle
// lets that frame pass even when nothing else is pending.
TEST_F(ScriptRunnerTest, SettleLetsAFramePassForThePerFrameWatches) {
  // Uses up the note's delay and the spinner first, so the second settle has nothing of its own to
  // wait for.
  Outcome got = run("start shell\nsettle\n");
  ASSERT_EQ(got.code, 0);
  bool watched = false;
  scheduler().everyFrame([&watched] { watched = true; }, kShellOwner);
  // No start here: the game from the first run is still on the stage, and a second start would be
  // an error.
  got = run("settle\n");
  EXPECT_EQ(got.code, 0);
  EXPECT_TRUE(watched) << "settle returned before a frame passed";
}

void write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // script reads it.
  std::ofstream(file) << text;
}

TEST_F(ScriptRunnerTest, AnIncludedScriptPlaysInPlaceRelativeToTheIncludingOne) {
  // The inner include is resolved from "walks", not from the main script's folder. The check must
  // play before the tap: it wants frame 1, and the main script then wants frame 2, which makes two
  // passes.
  write(dir / "walks" / "open.script", "# opens the door\ninclude more/check.script\ntap door\n");
  write(dir / "walks" / "more" / "check.script", "expect frame door 1\n");
  // The main script is never written to disk; its path only tells where includes start from.
  Outcome got = run("start shell\ninclude walks/open.script\nexpect frame door 2\n", (dir / "main.script").string());
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(got.lines.back(), "2 passed, 0 failed");
}

TEST_F(ScriptRunnerTest, AnIncludedScriptsFaultNamesItsOwnFileAndLine) {
  write(dir / "bad.script", "expect label main1\nexpect label zoom9\nfrobnicate\n");
  write(dir / "fails.script", "expect label zoom9\n");
  // Includes itself without end, so only the depth limit stops it.
  write(dir / "self.script", "include self.script\n");
  const std::string main = (dir / "main.script").string();
  // The prefix in the form the runner prints for included files: a normalized folder, then a
  // slash.
  const std::string in = dir.lexically_normal().string() + "/";
  struct Bad {
    const char* include;
    int code;
    // Just the first report line is compared; the line with the counts follows it.
    std::string first;
  };
  const Bad cases[] = {
      {"bad.script", 2, in + "bad.script:3: error: unknown command \"frobnicate\""},
      {"fails.script", 1, in + "fails.script:1: failed: expect label zoom9 (the game clip shows \"main1\")"},
      {"missing.script", 2, main + ":2: error: cannot read " + in + "missing.script"},
      {"self.script", 2, in + "self.script:1: error: includes nest more than 8 deep (one includes itself?)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.include);
    Outcome got = run(std::string("start shell\ninclude ") + c.include + "\n", main);
    EXPECT_EQ(got.code, c.code);
    // front on an empty list is undefined, so the row ends here if nothing was reported.
    ASSERT_FALSE(got.lines.empty());
    EXPECT_EQ(got.lines.front(), c.first);
  }
  EXPECT_EQ(ScriptRunner::check("include anything.script\n"), "") << "a check reads no file";
  EXPECT_EQ(ScriptRunner::check("include\n"), "line 1: usage: include FILE");
}

// A misused command quotes its usage line, and every usage line is on the script language's page.
TEST(ScriptLanguage, MisusesQuoteTheUsageLinesThePageTells) {
  // Each entry is one misused line and the exact usage text it must bring up; commands that share
  // a usage line quote it whole, as "release a b" does.
  const std::pair<const char*, const char*> misuses[] = {
      {"start level", "start shell | start level N"},
      {"drag 1", "drag ITEM PATH"},
      {"release a b", "press PATH | release PATH | hover PATH"},
      {"wait 1 2", "wait MS"},
      {"key", "key back | key CODE"},
      {"expect hidden", "expect visible PATH | expect hidden PATH"},
      {"expect store s k", "expect store STORE KEY JSON | expect store STORE KEY missing | expect store STORE empty"},
      {"expect layout now", "expect layout"},
      {"expect", "expect WHAT ..."},
  };
  for (const auto& [line, usage] : misuses)
    EXPECT_EQ(ScriptRunner::check(std::string(line) + "\n"), "line 1: usage: " + std::string(usage)) << line;
  std::stringstream page;
  page << std::ifstream(std::filesystem::path(ESCAPE_SOURCE_DIR) / "docs" / "scripts.md").rdbuf();
  std::istringstream usage(ScriptRunner::usage());
  std::string line;
  // Reading the first line under an assertion keeps an empty usage text from passing with nothing
  // compared; the loop then starts with that line.
  ASSERT_TRUE(std::getline(usage, line));
  do EXPECT_NE(page.str().find(line), std::string::npos) << line;
  while (std::getline(usage, line));
}

TEST_F(ScriptRunnerTest, ScreenshotIsTakenWhereTheScriptSays) {
  Outcome got = run("start shell\nscreenshot out/shot.png\n");
  EXPECT_EQ(got.code, 0);
  // The name arrives just as the script wrote it, with no folder put in front.
  EXPECT_EQ(shots, std::vector<std::string>{"out/shot.png"});
}

// The colour of one pixel of a PNG file; nullopt when it cannot be read.
std::optional<Colour> pixelOf(const std::string& file, int x, int y) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return std::nullopt;
  // This format puts the bytes in the order red, green, blue, alpha on any machine, whatever the
  // PNG was stored as.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  // Rows are pitch bytes apart, which may be more than four times the width. x and y must lie
  // inside the picture.
  const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
  // Four bytes a pixel: x 50 reads bytes 200 to 203 of its row. The values are copied out before
  // the surface is freed.
  Colour c{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  SDL_FreeSurface(rgba);
  return c;
}

TEST_F(ScriptRunnerTest, ScreenshotDrawsTheStageIntoAPng) {
  // Covers x 20 to 80 and y 20 to 60, so (50, 40) is its centre and (300, 250) lies well outside.
  // The game's plain clips are added above it but are given no art to hide it.
  auto red = box("red", {20, 20, 60, 40});
  red->art = [](const Clip& c, Canvas& canvas) {
    canvas.fillRect(c.localBox(), Colour::hex(0xD02020));
  };
  std::string file = (dir / "shot.png").string();
  std::ostringstream out;
  ScriptRunner runner(hooks, out);
  EXPECT_EQ(runner.run("start shell\nscreenshot " + file + "\n", "t.script"), 0) << out.str();
  auto inside = pixelOf(file, 50, 40);
  auto outside = pixelOf(file, 300, 250);
  ASSERT_TRUE(inside && outside);
  // The fill is 208 red and 32 green; the wide limits leave room for small differences in drawing.
  EXPECT_GT(inside->r, 150);
  EXPECT_LT(inside->g, 80);
  EXPECT_GT(outside->g, 200);  // the white stage

  std::ostringstream bad;
  ScriptRunner again(hooks, bad);
  // The folder is deliberately not created, so saving has to fail.
  std::string nowhere = (dir / "no-such-folder" / "x.png").string();
  EXPECT_EQ(again.run("screenshot " + nowhere + "\n", "t.script"), 2);
  // Only the start of the message is compared, up to the file name; the reason after it may vary.
  EXPECT_EQ(bad.str().rfind("t.script:1: error: screenshot " + nowhere + ": ", 0), 0u) << bad.str();
}

}  // namespace
}  // namespace rt::test

#pragma once
// A level played headlessly the way a player plays it: a runtime with its own save folder, the
// module loaded alone or inside a fake shell, and taps, drags and waits on the virtual clock.
// Every tap lands on the centre of its clip and fails the test when something else would take it.
// The level is named by its module: its store, its root and the ways between its scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/level_root.h"
#include "fake_shell.h"
#include "levels/kit/level.h"
#include "runtime/runtime.h"

namespace levels::test {

// One way from a scene to a neighbour: the taps that lead there (a scene button, or a view
// button and the scene button inside it).
using Way = std::vector<std::string>;

using Ways = std::map<std::string, std::map<std::string, std::vector<Way>>>;

struct LevelModule {
  std::string store;                    // the level store's name
  std::function<rt::ClipPtr()> make;    // a fresh module root
  // By scene: the neighbours and the ways to each, the first way whose first tap is shown taken.
  Ways ways;

  // A declared level's module, with the ways between its scenes.
  static LevelModule of(const kit::Level& level, Ways ways);
};

class LevelSession {
 public:
  // A runtime on a fresh save folder (removed again at the end), or on `saveDir` when given.
  explicit LevelSession(LevelModule module, std::filesystem::path saveDir = {});
  ~LevelSession();

  // ---- the module
  // Writes a key into the level store before the module is loaded (a save to continue).
  void seed(const std::string& key, rt::Value value) { store().set(key, std::move(value)); }
  // Seeds slot records 1.. with these items and counts, and the taken flags of as many of each
  // item's objects as those units and the units the seeded flags used need: a continue holds what
  // the flags account for.
  void seedHeld(const std::vector<std::pair<int, int>>& items);
  void load(bool withShell = false);  // a fresh module, as every load makes; the start screen
  void unload();                      // what the shell does on leaving a level
  void reload() { bool withShell = shell_ != nullptr; unload(); load(withShell); }
  void newGame(bool withShell = false);  // load, "play", play has begun
  void continueGame();                   // "continue", play has resumed
  // Closes the game and starts it again on the same save folder: a fresh runtime, nothing of the
  // old one kept but what it saved. No module is loaded.
  void restart();

  // ---- inside the game's own shell (from then on, until restart())
  // Boots the game's shell with level `level` open and waits on level select.
  void bootShell(int level);
  // On level select: pages to the level's button, taps it and waits for its start screen.
  void startFromLevelSelect();
  // The shell's screen ("level", "game"), empty without the shell.
  std::string screen() const;
  void backKey();

  engine::GameClip& game() const;
  engine::Data& data() const { return game().data(); }
  rt::Store& store() const;
  engine::Inventory& inventory() const { return game().inventory(); }
  FakeShell* shell() const { return shell_.get(); }
  rt::Runtime& runtime() const { return *runtime_; }
  const std::filesystem::path& saveDir() const { return dir_; }
  const LevelModule& module() const { return module_; }

  // ---- what the player sees
  std::string label() const { return game().currentLabel(); }
  bool flag(const std::string& name) const { return data().flag(name); }
  int units(int item) const { return inventory().units(item); }
  // The clip a path names: its first name among the clips shown on the stage, the rest by child
  // names ("puzzlesolved2.s1"); nullptr when nothing shown answers.
  rt::Clip* find(const std::string& path) const;
  bool shown(const std::string& path) const { return find(path) != nullptr; }
  // The clip a tap at the centre of `clip` reaches.
  rt::Clip* hitAt(const rt::Clip& clip) const;
  bool tappable(const rt::Clip& clip) const;
  bool tappable(const std::string& path) const;
  // The shown clips the router follows by name (zoomN, mainN, objectN, backbtn, closeBtn1) that a
  // tap at their centre would not reach, as paths.
  std::vector<std::string> untappableRoutedClips() const;
  // The layout check over every screen of the level: its start screen (after a reload), each of
  // its places, each hint page over its place and the pause overlay. One line per fault, naming
  // the level, the place and the texts; empty when every text fits, stands out and stands alone.
  // The session is left continued on the level's first place.
  // `completeHidden`: the level-complete panel is kept out of the pictures (for a state put
  // together from flags, which may hold the ending too).
  std::vector<std::string> layoutFaults(const std::string& level, bool completeHidden = false);

  // ---- what the player does
  void tap(const std::string& path, int times = 1);
  void take(int object);                         // tap object N and let its flight land
  void drag(int item, const std::string& path);  // from its slot onto the centre of `path`
  void dropAt(int item, rt::Point to);           // from its slot onto a point of the stage
  void dragFrom(const std::string& from, const std::string& to);  // press one clip, release on another
  void open(int item);                           // press the slot of an item with a close-up
  void setDials(const std::string& lock, const std::vector<int>& positions);
  void press(const std::string& lock, const std::vector<int>& buttons);  // s-numbers in turn
  void wait(double ms);
  // Leaves close-ups and views, then walks the ways between scenes to a scene; or goes to a
  // view's scene and taps the view's button.
  void goTo(const std::string& label);

 private:
  void pressAt(rt::Point p);
  void releaseAt(rt::Point p);
  void leaveViews();
  void dragTo(int item, const std::function<std::optional<rt::Point>()>& where);
  std::vector<Way> route(const std::string& from, const std::string& to) const;

  LevelModule module_;
  bool ownDir_ = false;
  std::filesystem::path dir_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::shared_ptr<engine::LevelRoot> root_;
  std::shared_ptr<FakeShell> shell_;
  rt::OwnerId owner_ = 0;
  rt::ClipPtr main_;     // the game's own shell, when booted
  int shellLevel_ = 0;   // the level it starts
};

// A road through a level from "play" to the level-complete panel, as steps a player takes. Every
// step walks to where it plays first, so the road can be taken up after leaving the level and
// continuing at any step.
struct Step {
  std::string name;
  std::function<void(LevelSession&)> play;
};
using Road = std::vector<Step>;

// Plays steps [from, to) of the road, each under a trace of its name.
void playRoad(LevelSession& s, const Road& road, std::size_t from, std::size_t to);
// The number of the step whose name begins with `name`: the steps before it are that many.
std::size_t stepsBefore(const Road& road, const std::string& name);

// Board moves, (selected cell, tapped cell) each, moves [from, to) of the list; each waits for its
// move's end.
void boardMoves(LevelSession& s, const std::string& board, const std::vector<std::pair<int, int>>& moves,
                std::size_t from = 0, std::size_t to = 1000);
// The frames of a board's cells, cell 1 first.
std::vector<int> boardCells(LevelSession& s, const std::string& board, int cells);

}  // namespace levels::test

#pragma once
// A level as the puzzle kinds see it, for tests: a clip holding the state store and the level
// store in two maps (every write goes to both, as the engine's does), recording sounds, the input
// lock, removed and handed-over items and label changes, with a switchable shell and a skip offer that behaves
// like the level root's (one pending request, a confirm face at 25 coins or more, a charge of 25).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/level_access.h"
#include "runtime/clip.h"

namespace engine::test {

class FakeLevel : public rt::Clip, public LevelAccess {
 public:
  FakeLevel() : rt::Clip("FakeLevel") {
    setName("gameMc");
    setBox({0, 0, 800, 480});
  }

  // ---- LevelAccess
  rt::Value state(const std::string& name) const override {
    auto it = data.find(name);
    return it == data.end() ? rt::Value() : it->second;
  }
  void saveState(const std::string& name, const rt::Value& value) override {
    data[name] = value;
    store[name] = value;
    writes.push_back(name);
  }
  void playsound(const std::string& id) override { sounds.push_back(id); }
  void enablefalse() override {
    locked = true;
    mouseEnabled = mouseChildren = false;
  }
  void enabletrue() override {
    locked = false;
    ++unlocks;
    mouseEnabled = mouseChildren = true;
  }
  void visiblefalse(int item) override { removed.push_back(item); }
  bool hasRoomFor(int) const override { return roomy; }
  // The pick-up as the engine's: the lock, the taken flag saved, the item recorded.
  bool clickFunction(int item, const std::string& flag) override {
    if (!roomy) return false;
    enablefalse();
    saveState(flag, rt::Value(true));
    taken.push_back(item);
    return true;
  }
  void gotoLabel(const std::string& label) override { labels.push_back(label); }
  void levelComplete() override { ++completions; }
  rt::LevelHost* theParent() const override { return nullptr; }
  bool hasShell() const override { return shell; }
  int langvar() const override { return language; }
  void offerSkip(rt::Clip& puzzle, SkipWin win) override {
    ++offersOpened;
    face = coins >= 25 ? "confirm" : "earn";
    offeredBy = &puzzle;
    pending = std::move(win);
  }

  // ---- the skip offer's buttons
  // The confirm button: tests the balance and the puzzle again, charges once, then wins.
  bool confirmSkip() {
    if (!pending || coins < 25 || flag(pending->solvedFlag)) return false;
    auto win = std::move(*pending);
    pending.reset();
    sounds.push_back("but2");
    coins -= 25;
    ++coinCommits;
    if (win.data) win.data();
    if (win.display) win.display();
    return true;
  }
  void closeSkip() { pending.reset(); }

  // Helpers for tests.
  void set(const std::string& name, bool on = true) { data[name] = rt::Value(on); }
  bool stored(const std::string& name) const {
    auto it = store.find(name);
    return it != store.end() && it->second.asBool();
  }

  std::map<std::string, rt::Value> data;   // `Data`
  std::map<std::string, rt::Value> store;  // the level store
  std::vector<std::string> writes;
  std::vector<std::string> sounds;
  bool locked = false;
  int unlocks = 0;
  std::vector<int> removed;
  bool roomy = true;       // the inventory has a slot for a handed-over item
  std::vector<int> taken;  // items handed over by a clip's own pick-up
  std::vector<std::string> labels;
  bool shell = false;
  int language = 1;
  int coins = 0;
  int coinCommits = 0;
  int offersOpened = 0;
  std::string face;
  std::optional<SkipWin> pending;
  rt::Clip* offeredBy = nullptr;
  int completions = 0;
};

}  // namespace engine::test

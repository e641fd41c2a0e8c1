#pragma once
// A level's picture test: the level continued from a save that holds the given flags, and the
// checks every level makes over its own tables of clue cards and puzzle controls.
#include <memory>
#include <string>
#include <vector>

#include "pictures.h"

namespace levels::test {

// A clue card and the place where it is read.
struct Card {
  std::string clip;
  std::string place;
};

// A control of a puzzle and the view that shows it; a control under a cover shows once the cover
// has been tapped open.
struct Control {
  std::string view;
  std::string clip;
  std::string cover = {};
};

class LevelArtTest : public ::testing::Test, public PlacePictures {
 protected:
  // `name` begins the names of the pictures kept; `flags` are set in the save before it is continued.
  LevelArtTest(LevelModule module, std::string name, std::vector<std::string> flags)
      : name(std::move(name)), module_(std::move(module)), flags_(std::move(flags)) {}
  void SetUp() override;
  void TearDown() override { s.reset(); }

  void show(const std::string& label) { PlacePictures::show(*s, label); }
  void draw() { render(s->runtime().stage()); }
  void keep(const std::string& picture) { Pictures::keep(s->saveDir(), picture); }

  // Every card is shown on its place and carries its writing.
  void expectEveryCardWritten(const std::vector<Card>& cards);
  // Every control is drawn with its face: dark writing on a light face, or a light ring (an empty
  // socket) on a dark panel.
  void expectEveryControlFaced(const std::vector<Control>& controls);

  std::unique_ptr<LevelSession> s;
  const std::string name;

 private:
  LevelModule module_;
  std::vector<std::string> flags_;
};

}  // namespace levels::test

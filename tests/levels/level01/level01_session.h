#pragma once
// Level 1 for the shared level session: its store, its module and the row of rooms
// main1 - main2 - main3 - main4.
#include <filesystem>
#include <memory>

#include "../level_session.h"

namespace levels::test {

LevelModule level1Module();

class Level1Session : public LevelSession {
 public:
  explicit Level1Session(std::filesystem::path saveDir = {}) : LevelSession(level1Module(), std::move(saveDir)) {}
};

// A test with one session; `s` is the player.
class Level1Test : public ::testing::Test {
 protected:
  void SetUp() override { s = std::make_unique<Level1Session>(); }
  void TearDown() override { s.reset(); }
  std::unique_ptr<Level1Session> s;
};

}  // namespace levels::test

#pragma once
// A stand-in level module for hosting tests: once on the stage it hides the host's loading
// animation, it carries a game clip `gameMc` that can be sent to "end", and it plays a sound and
// runs a step of its own so that tests can see an unload stop them.
#include <memory>

#include "runtime/clip.h"
#include "runtime/module_loader.h"

namespace shell::test {

struct TestLevelStats {
  int built = 0;       // instances made, over all loads
  int stepTicks = 0;   // ticks of the module's own interval
};

class TestLevelRoot : public rt::Clip {
 public:
  TestLevelRoot(int level, TestLevelStats& stats);
  int level() const { return level_; }
  void finish();  // the level-complete panel's continue: the game clip goes to "end"

 protected:
  void onAdded() override;

 private:
  int level_;
  TestLevelStats& stats_;
};

// Registers "swf/level1" to "swf/level15".
void registerTestLevels(rt::ModuleRegistry& modules, TestLevelStats& stats);

}  // namespace shell::test

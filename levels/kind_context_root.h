#pragma once
// A level module's root that also answers the shared puzzle and display kinds. The kinds reach
// their level through PuzzleContext on one of their ancestors; this root is that ancestor for
// every clip of the game clip below it, and passes each request on to the game clip.
#include <memory>
#include <string>

#include "engine/kinds/puzzle_context.h"
#include "engine/level_root.h"

namespace levels {

class KindContextRoot : public engine::LevelRoot, public engine::PuzzleContext {
 public:
  explicit KindContextRoot(std::shared_ptr<const engine::LevelSpec> spec);

  rt::Value state(const std::string& name) const override;
  void saveState(const std::string& name, const rt::Value& value) override;
  void playsound(const std::string& id) override;
  void enablefalse() override;
  void enabletrue() override;
  void visiblefalse(int item) override;
  void gotoLabel(const std::string& label) override;
  bool hasShell() const override;
  int langvar() const override;
  void openSkipOffer(SkipRequest request) override;
};

// A fresh module root of this kind for the level.
rt::ClipPtr makeModuleWithKinds(std::shared_ptr<const engine::LevelSpec> spec);

}  // namespace levels

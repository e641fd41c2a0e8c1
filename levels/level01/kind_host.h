#pragma once
// A thin holder that lets the shared puzzle and display kinds reach the level they stand in.
// The kinds look for their level among their ancestors through PuzzleContext; until the game clip
// answers that itself, each kind placed by this level sits inside one KindHost, which answers for
// the game clip above it. The host takes no input of its own and is as large as its kind.
#include <string>

#include "engine/kinds/puzzle_context.h"
#include "runtime/clip.h"

namespace engine {
class LevelAccess;
}

namespace levels::level01 {

class KindHost : public rt::Clip, public engine::PuzzleContext {
 public:
  KindHost();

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

 private:
  engine::LevelAccess* level() const;
};

// The placement of a kind inside its host. The host is named `hostName` (never a routed word);
// the kind inside keeps `kindName` and fills the host's box.
rt::Placement hosted(const std::string& hostName, const std::string& kindName, rt::Rect box,
                     rt::ClipMaker make);

}  // namespace levels::level01

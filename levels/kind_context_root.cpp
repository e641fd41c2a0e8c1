#include "levels/kind_context_root.h"

#include "engine/data.h"
#include "engine/game_clip.h"

namespace levels {

KindContextRoot::KindContextRoot(std::shared_ptr<const engine::LevelSpec> spec)
    : engine::LevelRoot(std::move(spec)) {}

rt::Value KindContextRoot::state(const std::string& name) const {
  engine::GameClip* game = gameMc();
  if (!game || !game->data().has(name)) return {};
  return game->data().get(name);
}

void KindContextRoot::saveState(const std::string& name, const rt::Value& value) {
  engine::GameClip* game = gameMc();
  // The state store refuses (and logs) a name that is no member or a value of the wrong type.
  if (game && game->data().set(name, value)) game->save(name, value);
}

void KindContextRoot::playsound(const std::string& id) {
  if (auto* game = gameMc()) game->playsound(id);
}
void KindContextRoot::enablefalse() {
  if (auto* game = gameMc()) game->enablefalse();
}
void KindContextRoot::enabletrue() {
  if (auto* game = gameMc()) game->enabletrue();
}
void KindContextRoot::visiblefalse(int item) {
  if (auto* game = gameMc()) game->visiblefalse(item);
}
void KindContextRoot::gotoLabel(const std::string& label) {
  if (auto* game = gameMc()) game->gotoLabel(label);
}
bool KindContextRoot::hasShell() const { return theParent() != nullptr; }
int KindContextRoot::langvar() const { return theParent() ? theParent()->langvar() : 1; }

void KindContextRoot::openSkipOffer(SkipRequest request) {
  engine::GameClip* game = gameMc();
  if (!game || !theParent()) return;
  // The offer pays first and then runs the win; a puzzle solved meanwhile is not solved again.
  engine::SkipWin win;
  win.data = [this, request] {
    if (!request.solvedFlag.empty() && flag(request.solvedFlag)) return;
    if (request.win) request.win();
  };
  offerSkip(*game, std::move(win));
}

rt::ClipPtr makeModuleWithKinds(std::shared_ptr<const engine::LevelSpec> spec) {
  return std::make_shared<KindContextRoot>(std::move(spec));
}

}  // namespace levels

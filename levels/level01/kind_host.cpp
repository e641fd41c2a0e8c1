/*
 * Passes a kind's PuzzleContext calls on to the level that engine::findLevel gives, asking again
 * on each call instead of keeping a pointer. Without a level the actions do nothing and the
 * queries fall back: an empty value, no shell, language 1. hosted() builds the host together with
 * its one kind, and openSkipOffer counts on that kind being the first child.
 */
#include "levels/level01/kind_host.h"

#include "engine/data.h"
#include "engine/level_access.h"
#include "runtime/log.h"

namespace levels::level01 {

KindHost::KindHost() : rt::Clip("KindHost") {
  mouseEnabled = false;  // only the kind's own parts take taps
}

engine::LevelAccess* KindHost::level() const { return engine::findLevel(*this); }

rt::Value KindHost::state(const std::string& name) const {
  engine::LevelAccess* l = level();
  if (!l || !l->data().has(name)) return {};
  return l->data().get(name);
}

void KindHost::saveState(const std::string& name, const rt::Value& value) {
  engine::LevelAccess* l = level();
  if (!l) return;
  // save() runs only when set() returns true.
  if (l->data().set(name, value)) l->save(name, value);
}

void KindHost::playsound(const std::string& id) {
  if (auto* l = level()) l->playsound(id);
}
void KindHost::enablefalse() {
  if (auto* l = level()) l->enablefalse();
}
void KindHost::enabletrue() {
  if (auto* l = level()) l->enabletrue();
}
void KindHost::visiblefalse(int item) {
  if (auto* l = level()) l->visiblefalse(item);
}
void KindHost::gotoLabel(const std::string& label) {
  if (auto* l = level()) l->gotoLabel(label);
}
bool KindHost::hasShell() const {
  auto* l = level();
  return l && l->theParent() != nullptr;
}
int KindHost::langvar() const {
  auto* l = level();
  return l && l->theParent() ? l->theParent()->langvar() : 1;
}

void KindHost::openSkipOffer(SkipRequest request) {
  engine::LevelAccess* l = level();
  if (!l || numChildren() == 0) return;
  // The win runs once the coins are taken; a puzzle solved meanwhile is not solved again.
  engine::SkipWin win;
  // Runs after this method has returned, so it holds a ContextRef and its own copy of the request,
  // not a bare this.
  win.data = [ref = engine::ContextRef(*this), request] {
    engine::PuzzleContext* ctx = ref.get();
    if (ctx && !request.solvedFlag.empty() && ctx->flag(request.solvedFlag)) return;
    if (request.win) request.win();
  };
  // The offer goes to the kind, not to the host; the check for children above keeps front() off an
  // empty list.
  l->offerSkip(*children().front(), std::move(win));
}

rt::Placement hosted(const std::string& hostName, const std::string& kindName, rt::Rect box,
                     rt::ClipMaker make) {
  return {hostName,
          [kindName, make = std::move(make)] {
            auto host = std::make_shared<KindHost>();
            rt::ClipPtr kind = make();
            kind->setName(kindName);
            host->addChild(kind);
            return host;
          },
          box, 1, 1,
          [](rt::Clip& host) {
            for (const auto& kind : host.children()) kind->setBox({0, 0, host.w, host.h});
          }};
}

}  // namespace levels::level01

/*
 * Puts a message panel on the game clip, or on the root of the clip tree outside a level, and
 * takes it off after kShownMs. show() finds the host, removes the notice already standing there
 * under kName, adds the new one and schedules its removal. Without a runtime no removal is
 * scheduled, so the notice stays until another one replaces it.
 */
#include "engine/notice.h"

#include <memory>

#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

constexpr rt::Rect kBox{200, 190, 400, 80};  // mid-stage, over the views and under nothing

// The level's game clip, else the top of the tree; nullptr for a clip standing alone.
rt::Clip* hostOf(const rt::Clip& from) {
  if (auto* level = dynamic_cast<rt::Clip*>(findLevel(from))) return level;
  rt::Clip* top = from.parent();
  while (top && top->parent()) top = top->parent();
  return top;
}

}  // namespace

Notice::Notice(std::string message) : rt::Clip("Notice"), message_(std::move(message)) {
  setName(kName);
  setBox(kBox);
  mouseEnabled = false;
  mouseChildren = false;
}

void Notice::draw(rt::Canvas& c) const {
  const rt::Rect box = localBox();
  kind_art::panel(c, box, kind_art::kPanelEdge);
  c.text(message_, {box.x + 12, box.y + 8, box.w - 24, box.h - 16}, 20, rt::Colour::hex(kind_art::kLightInk),
         rt::Align::Centre, true);
}

void Notice::show(const rt::Clip& from, const std::string& message) {
  rt::Clip* host = hostOf(from);
  if (!host) return;
  if (rt::Clip* old = host->child(kName)) old->removeAndDestroy();
  auto notice = std::make_shared<Notice>(message);
  host->addChild(notice);
  if (!rt::Runtime::exists()) return;
  // Held weakly so the timer does not keep a replaced notice alive; each timer removes only its
  // own notice, never the newer one.
  rt::ClipWeak weak = notice;
  rt::Runtime::current().scheduler().delay(
      kShownMs,
      [weak] {
        if (rt::ClipPtr shown = weak.lock()) shown->removeAndDestroy();
      },
      from.owner(), weak);
}

}  // namespace engine

/*
 * Draws items lying in a place and hides those whose "obj_taken" flag is set, the flag's ending
 * being taken from the clip's name. A Pickup tests its own flag when its frame 1 script runs;
 * hideTakenPickups() makes the test for a holder's children on request.
 */
#include "engine/pickup.h"

#include "engine/art.h"
#include "engine/item_art.h"
#include "engine/level_access.h"

namespace engine {

Pickup::Pickup(std::string c) : rt::Clip("Pickup"), caption(std::move(c)) {
  buttonMode = true;
  mouseChildren = false;
  // A pick-up already taken never shows again, wherever it lies and whatever hides it otherwise.
  setScript(1, [this] {
    stop();
    const std::string& n = name();
    // Something must follow the six letters: "object12" reads "obj_taken12", a bare "object" stays
    // visible.
    if (n.size() <= 6 || n.compare(0, 6, "object") != 0) return;
    if (const LevelAccess* level = findLevel(*this); level && level->flag("obj_taken" + n.substr(6))) visible = false;
  });
}

void Pickup::draw(rt::Canvas& canvas) const { art::item(canvas, localBox(), caption, 0, pickupLook(*this)); }

rt::Placement pickup(int objectNumber, rt::Rect box, const std::string& caption) {
  return {"object" + std::to_string(objectNumber), [caption] { return std::make_shared<Pickup>(caption); }, box, 1, 1, {}};
}

}  // namespace engine

#include <cctype>

#include "engine/level_access.h"

namespace engine {

void hideTakenPickups(rt::Clip& holder, const LevelAccess& level) {
  for (const auto& c : holder.children()) {
    const std::string& n = c->name();
    if (n.size() <= 6 || n.compare(0, 6, "object") != 0) continue;
    bool digits = true;
    // One non-digit rules the name out; the cast is needed because isdigit is undefined for
    // negative char values.
    for (std::size_t i = 6; i < n.size(); ++i) digits &= std::isdigit(static_cast<unsigned char>(n[i])) != 0;
    if (digits && level.flag("obj_taken" + n.substr(6))) c->visible = false;
  }
}

}  // namespace engine

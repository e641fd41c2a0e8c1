/*
 * Runs a prop that trades a dropped Button for another one. machineDrop sets obj_hit22 and starts
 * the clip at frame 2, the frame scripts hide the product and bring it back at the end, and
 * restMachine returns the clip to frame 1 after the pick-up. What shows depends only on the
 * current frame and the level's flags.
 */
#include "levels/level11/machine.h"

#include "engine/art.h"
#include "engine/drop_matcher.h"
#include "engine/game_clip.h"
#include "engine/level_access.h"
#include "engine/pickup.h"
#include "runtime/canvas.h"

namespace levels::level11 {

Machine::Machine() : rt::Clip("Machine") {
  autoPlay = false;
  setFrames(kLast);
  setScript(1, [this] { rest(); });
  setScript(2, [this] {
    if (rt::Clip* p = product()) p->visible = false;
  });
  setScript(kLast, [this] { done(); });
}

void Machine::rest() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (rt::Clip* p = product()) p->visible = level && level->flag("obj_hit22") && !level->flag("obj_taken20");
}

void Machine::done() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  level->enabletrue();
  if (level->flag("obj_taken20")) {
    // On a repeat run after the product was taken there is nothing to show. Frame 1 is also the
    // only frame at which machineDrop accepts the Button again.
    gotoAndStop(1);
    return;
  }
  if (rt::Clip* p = product()) p->visible = true;
}

void Machine::draw(rt::Canvas& canvas) const {
  const rt::Rect box = localBox();
  const int f = currentFrame();
  canvas.fillRoundRect(box, 8, rt::Colour::hex(f > 1 ? 0x8A7F55 : 0x5E6B7A));
  canvas.strokeRoundRect(box, 8, engine::art::kInk, 2);
  // At rest it says whether it has run: the Button stays in its slot once it has.
  const engine::LevelAccess* level = engine::findLevel(*this);
  const bool ran = level && level->flag("obj_hit22");
  const std::string said = f == 1 && !ran ? "Machine: a Button fits the slot"
                           : f > 1 && f < kLast ? "Machine working..."
                                                : "Machine stopped";
  canvas.text(said, {box.x, box.y + 4, box.w, 24}, 15, engine::art::kButtonText, rt::Align::Centre, true);
}

rt::Placement machine(rt::Rect box, rt::Placement product) {
  return {"zm16",
          [product] {
            auto m = std::make_shared<Machine>();
            // The captured placement is const, so a copy gets the range 1 to 45. The product is
            // then placed on every frame and the scripts only switch its visibility.
            rt::Placement p = product;
            p.from = 1;
            p.to = Machine::kLast;
            m->place(std::move(p));
            return m;
          },
          box, 1, 1, {}};
}

void restMachine(engine::LevelAccess& level) {
  auto* game = dynamic_cast<engine::GameClip*>(&level);
  if (rt::Clip* m = game ? game->find("zm16") : nullptr) m->gotoAndStop(1);
}

bool machineDrop(engine::LevelAccess& level, int item, rt::Clip& proxy) {
  auto* game = dynamic_cast<engine::GameClip*>(&level);
  if (item != 12 || !game || game->currentLabel() != "zoom24") return false;
  rt::Clip* m = game->find("zm16");
  // A product waiting at frame 45 blocks another drop. Each refusal returns before any flag or
  // clip has changed.
  if (!m || m->currentFrame() != 1 || !engine::overlaps(*m, proxy)) return false;
  level.playsound("fit");
  proxy.visible = false;
  level.setFlag("obj_hit22");
  m->gotoAndPlay(2);
  return true;
}

}  // namespace levels::level11

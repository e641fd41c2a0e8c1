#pragma once
// Stand-ins for shared kinds that are not built yet. Each behaves as its kind does where level 1
// leans on it, so the level plays through; each is replaced by the real kind once that lands.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"
#include "runtime/clip.h"

namespace levels::level01 {

// A hotspot highlight: rests on frame 1; played from frame 2 it flashes once and rests again.
rt::Placement standInHighlight(const std::string& name, rt::Rect box);

// One highlight a reveal button plays, always or only while `unless` is unset.
struct Flash {
  std::string highlight;
  std::string unless;
};
// The per-scene reveal button: a tap saves its flag and flashes every highlight of its list.
rt::Placement standInRevealButton(const std::string& flag, rt::Rect box, std::vector<Flash> flashes);

// A panel shown until its button is tapped once (its flag is saved).
rt::Placement standInOneTimePanel(const std::string& flag, rt::Rect box, std::string title,
                                  std::vector<std::string> lines);

// A puzzle whose page holds one button `s1`, "Solve": a tap wins when the prerequisites hold.
// Everything else (first stage, solved view, rewards, skip) is the shared puzzle base's.
class StandInPuzzle : public engine::PuzzleClip {
 public:
  StandInPuzzle(engine::PuzzleParams params, std::string caption, int winDelayMs);
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void tap();
  std::string caption_;
  int winDelayMs_;
};

}  // namespace levels::level01

#pragma once
// A socket target (`zm`N with sockets `s1`..`s`K): socket k belongs to the flag
// obj_hit(firstFlag + k - 1). Drop rules fill the sockets and open the target once all are set;
// entering shows every filled socket, and the open state at once when all are filled.
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace engine {

struct SocketTargetParams {
  int sockets = 2;
  int firstFlag = 1;
  int frames = 2;
  std::vector<rt::Rect> socketBoxes;    // one per socket (empty: laid out in a row)
  std::vector<rt::Placement> contents;  // on the last frame
  std::string caption;
  std::string socketCaption;            // what a filled socket holds
  int socketFrames = 3;                 // each socket's: frame 1 empty, the last filled
  // The level's exit: its last frame ends play and shows the level-complete panel (reached by the
  // drop that fills the last socket, or at once on an entry with every socket filled).
  bool endsPlay = false;
  // Socket k's flag when the flags do not run in a row (entry k-1); empty: obj_hit(firstFlag+k-1).
  std::vector<std::string> flags;
  // What it says as it fills, by the number of sockets filled (see stageCaption); empty:
  // fillStages(caption, sockets).
  std::vector<std::string> stageCaptions;
};

class SocketTarget : public rt::Clip {
 public:
  explicit SocketTarget(SocketTargetParams params);
  const SocketTargetParams& params() const { return params_; }
  std::string socketFlag(int k) const;  // 1-based
  int filledSockets() const;
  // What it says of itself now: its caption, how many sockets are filled, or that all are.
  std::string caption() const;
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void opened();
  SocketTargetParams params_;
};

rt::Placement socketTarget(const std::string& name, rt::Rect box, SocketTargetParams params);

}  // namespace engine

#pragma once
// Items leaving the inventory: a press on a slot lifts its item and either opens the item's inner
// view or starts a drag of its art; a release tests the level's drop rules and socket groups in
// table order; the pointer leaving the stage cancels the drag. Closing an inner view shows its
// item again, applies the close rules and returns to where the player came from.
//
// One release uses the item at most once: once a rule or socket has used it up, later entries are
// not tested. A socket group's group action runs only on the release that fills one of its sockets.
#include <string>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace engine {

class GameClip;
class InventorySlot;

class DragDrop {
 public:
  explicit DragDrop(GameClip& game);

  bool clicked = false;   // a drag is in progress
  std::string lastFrame;  // where closing the open inner view returns
  int lastobj = 0;        // the slot whose item the open inner view shows (0: none)

  void reset();
  void downFun(InventorySlot& slot);
  void upfun();
  void leavefun();
  void closeInnerView();
  // The close steps without the way back, for a clip that sends the game clip elsewhere while an
  // inner view is open: the slot's look restored and the close rules applied.
  void leaveInnerView();
  bool innerViewOpen() const;
  rt::Clip* dragMc() const { return dragMc_.lock().get(); }

  // Tests one release of `item` with `proxy` against the tables and acts; true when it was used.
  bool release(int item, rt::Clip& proxy);
  void runCheck(const std::string& name);

 private:
  void act(const ClipAction& action, rt::Clip* base);
  void fit(rt::Clip& proxy, const std::string& flag);
  void endDrag();

  GameClip& game_;
  rt::ClipWeak dragMc_;
};

}  // namespace engine

#pragma once
// Clip: the one display node of the game. A named node with a box, visibility, input switches,
// ordered children and a timeline (frames, labels, one script per frame, and placements: the
// children that exist on a span of frames).
//
// Timeline rules:
//  - Frames are 1-based. Entering a frame first removes (and destroys) the placed children whose
//    span does not hold the new frame, creates afresh those whose span begins to hold it, then runs
//    the frame's script. A placed child survives moves inside its span.
//  - gotoAndStop / gotoAndPlay run the target frame's script exactly as playing into it does.
//  - A goto issued inside a frame script (or a cascade of them) enters its frame at once: the new
//    frame's script runs before the goto returns, and the rest of the calling script runs after it.
//    Cascades deeper than kMaxGotoDepth are dropped with a log line (a script loop).
//  - currentLabel() is the label of the current frame itself ("" when that frame has none).
//  - A clip with more than one frame plays when it first enters the display, unless its kind
//    turned autoPlay off or its first frame's script stops it; a playing clip advances one frame per
//    stage tick and wraps from its last frame to frame 1.
//  - Going to a label the timeline lacks is a logged no-op.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/owner.h"
#include "runtime/pointer_event.h"

namespace rt {

class Clip;
class Canvas;
class Stage;
using ClipPtr = std::shared_ptr<Clip>;
using ClipWeak = std::weak_ptr<Clip>;
using ClipMaker = std::function<ClipPtr()>;

// A child that exists while its parent's playhead is on frames [from, to].
struct Placement {
  std::string name;
  ClipMaker make;                       // builds the child (a kind's factory)
  Rect box;                             // position and size in the parent
  int from = 1, to = 1;                 // inclusive span of frames
  std::function<void(Clip&)> setup;     // optional: runs after the box is set, before it is added
};

struct Glow {
  unsigned colour = 0xFFFFFF;
  double strength = 4;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  static constexpr int kMaxGotoDepth = 32;

  explicit Clip(std::string kind = "Clip");
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // ---- identity
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& kind() const { return kind_; }

  // ---- display properties (public: scripts set them as they would on any display object)
  double x = 0, y = 0;           // position of the clip's origin in its parent
  double w = 0, h = 0;           // the clip's own box (its art and hit area), from its origin
  double ox = 0, oy = 0;         // offset of the box from the origin (a centred box: -w/2, -h/2)
  double scaleX = 1, scaleY = 1;
  double alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;      // the clip itself can be a pointer target
  bool mouseChildren = true;     // its descendants can be pointer targets
  bool buttonMode = false;       // shows the hand cursor over it
  std::optional<Glow> glow;
  bool autoPlay = true;          // plays on its first entry to the display (when it has frames)

  void setBox(const Rect& box) { x = box.x; y = box.y; w = box.w; h = box.h; }
  Rect localBox() const { return {ox, oy, w, h}; }

  // ---- tree
  Clip* parent() const { return parent_; }
  const std::vector<ClipPtr>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  Clip* addChild(ClipPtr child);
  Clip* addChildAt(ClipPtr child, int index);
  // Detaches the child (it stays alive and may be added again); false when it is not a child.
  bool removeChild(Clip* child);
  void removeChildren();
  // Detach from the parent and destroy: listeners, anchored steps and descendants go with it.
  void removeAndDestroy();
  int childIndex(const Clip* child) const;
  void setChildIndex(Clip* child, int index);
  void bringToFront(Clip* child);
  // The first direct child with this name, or nullptr.
  Clip* child(const std::string& name) const;
  // Depth-first search of all descendants (this clip excluded).
  Clip* descendant(const std::string& name) const;
  // A dotted path of child names ("zm16.s1"), from this clip.
  Clip* find(const std::string& dottedPath) const;
  template <class T> T* childAs(const std::string& name) const { return dynamic_cast<T*>(child(name)); }
  ClipPtr self() { return shared_from_this(); }

  Stage* stage() const;           // the stage this clip is on, or nullptr
  bool onStage() const { return stage() != nullptr; }
  bool shownOnStage() const;      // on the stage and it and all its ancestors visible
  bool destroyed() const { return destroyed_; }
  std::string path() const;       // dotted names from the stage, for messages

  // ---- coordinates
  Point localToStage(Point p) const;
  Point stageToLocal(Point p) const;
  // The stage box of the clip's own box united with its visible children's.
  Rect stageBounds() const;
  bool hitTestObject(const Clip& other) const;
  bool hitTestPoint(double stageX, double stageY) const;

  // ---- timeline
  int totalFrames() const { return frames_; }
  int currentFrame() const { return frame_; }
  std::string currentLabel() const;
  bool isPlaying() const { return playing_; }
  void setFrames(int count);
  void addLabel(int frame, const std::string& label);
  int frameOf(const std::string& label) const;  // 0 when the timeline lacks it
  const std::map<int, std::string>& labels() const { return labels_; }
  void setScript(int frame, std::function<void()> script);
  void place(Placement placement);
  // Everything placed on the timeline, on any frame (for checks that read a place without playing it).
  const std::vector<Placement>& placements() const { return placements_; }
  // The same kind on several frames, once per contiguous span.
  void stop() { playing_ = false; }
  void play();
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();
  // Enters frame 1 when the clip first joins the stage; done once per clip.
  void startTimeline();
  bool timelineStarted() const { return started_; }
  // One stage tick for a playing clip (the runtime calls it).
  void advanceFrame();

  // ---- pointer listeners, keyed by (event, handler name): adding a name twice does nothing.
  void on(PointerType type, const std::string& handlerName, PointerHandler handler);
  void off(PointerType type, const std::string& handlerName);
  bool hasListener(PointerType type, const std::string& handlerName) const;
  bool hasListeners(PointerType type) const;
  void removeAllListeners();
  void removeListenersOf(OwnerId owner);  // this clip and its descendants
  // Runs this clip's listeners for the event (the stage's dispatcher calls it while bubbling).
  void dispatch(PointerEvent& event);

  // ---- ownership: the shell or the module a clip belongs to; inherited when added.
  OwnerId owner() const { return owner_; }
  void setOwner(OwnerId owner);

  // ---- drawing: a kind draws its own art in local coordinates; the renderer walks the tree.
  virtual void draw(Canvas& canvas) const;
  std::function<void(const Clip&, Canvas&)> art;  // simple art without a subclass

  // ---- hooks for kinds
 protected:
  virtual void onAdded() {}       // just joined the stage (after its timeline started)
  virtual void onDestroy() {}

 private:
  friend class Stage;
  friend class Runtime;
  struct Listener {
    PointerType type;
    std::string name;
    PointerHandler handler;
    OwnerId owner;
    bool removed = false;
  };
  struct Placed {
    int placement;   // index into placements_
    ClipWeak clip;
  };

  void enterFrame(int frame);
  void syncPlacements(int frame);  // makes and removes the placed children the frame holds
  void destroyTree();
  void notifyAdded();
  int resolve(const std::string& label, const char* what) const;

  std::string kind_;
  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<ClipPtr> children_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  OwnerId owner_ = kNoOwner;
  bool destroyed_ = false;

  int frames_ = 1;
  int frame_ = 0;   // 0 until the timeline starts
  bool playing_ = false;
  bool started_ = false;
  std::map<int, std::string> labels_;
  std::map<int, std::function<void()>> scripts_;
  std::vector<Placement> placements_;
  std::vector<Placed> placed_;
  // Which clip placed this one, and for which of its placements (0 and -1 when code added it).
  const std::uint64_t serial_ = ++serials_;
  std::uint64_t placedBy_ = 0;
  int placedAs_ = -1;
  static inline std::uint64_t serials_ = 0;
};

// Whole numbers print without a fraction ("25", never "25.0"); others with up to 6 digits.
std::string formatNumber(double value);

}  // namespace rt

#pragma once
// What every puzzle kind shares: its solved flag and prerequisites, the items its win uses up,
// an optional first stage in front of the puzzle page, the solved view with its reward pick-ups,
// and the optional paid skip (a skip copy is a puzzle with `skip.offered`).
//
// Timeline of a puzzle clip:
//   1 .. page-1     the stages in front of the page, if any: a first stage (an item target such
//                   as a card reader, a locked face, item sockets) and a cover stage, which may
//                   stand alone on frame 1 or behind the first stage
//   page            the playable puzzle; its script is the kind's own
//   solved.first .. solved.last (L)   the solved view; frame L stops, switches the input lock off
//                   and hides each reward pick-up already taken
// Entering a solved puzzle shows frame L at once.
#include <string>
#include <vector>

#include "engine/kinds/frame_cue.h"
#include "engine/level_access.h"
#include "runtime/clip.h"

namespace engine {

// A pick-up on the solved view, named `objectN` so the engine's router takes it.
struct Reward {
  int object = 0;           // N: the clip is `objectN`, taken when `obj_takenN` is set
  std::string caption;      // what it shows ("Bullet")
  rt::Rect box;             // in the puzzle clip; empty: centred in the solved view
};

struct SolvedView {
  int last = 2;             // L, the last frame of the clip
  int first = 0;            // the frame a win goes to (0: the frame after the page); it stops
                            // there when it is L and plays on to L otherwise
  std::string scene;        // not empty: a win sends the game clip to this label instead
  std::string label = "OPEN";  // what the solved view says
  // Steps on frames of the opening (a door beside the puzzle played from its frame 2). A cue on
  // frame L also runs whenever a solved puzzle is entered.
  std::vector<FrameCue> cues;
};

// A stage in front of the puzzle page.
struct FirstStage {
  enum Kind {
    None,
    // A lid `mc` on frame 1, given as `handler` and `tapFlag`: the same as a CoverStage on frame 1
    // (see there), kept for the puzzles that declare it here.
    Cover,
    // An item target on frame 1 (a card reader): a drop rule of the level sets `openFlag` and
    // plays the clip from `insertFrame` on to the page; a visit with `openFlag` set goes straight
    // to the page. A tap on the closed target (`mc`) plays "draw", sets `tapFlag` (when given)
    // and shows frames 2 .. tapBackFrame-1 once; frame `tapBackFrame` returns to frame 1. A
    // target that is not `tappable` (level 6's card reader) has no `mc`: it only takes its item.
    ItemTarget,
    // A locked face on frame 1 with nothing to tap: a visit with `openFlag` set (a flag another
    // puzzle sets) goes straight to the page.
    Gate,
    // Item sockets `s1` .. `sK` on frame 1, socket k standing for `socketFlags[k-1]`. The level's
    // drop rules fill them (and a completion check of the level sends the clip to the page once
    // all are set). Entry shows every filled socket filled, goes to the page when all are set and
    // to the solved view when the puzzle is solved; the page first lifts the input lock.
    Sockets,
  };
  Kind kind = None;
  std::string handler;      // the name of the tap handler on `mc` ("movefun8")
  std::string tapFlag;
  std::string openFlag;
  int tapBackFrame = 0;
  int insertFrame = 0;
  bool tappable = true;
  std::string caption;      // what the closed stage says ("Insert card")
  // Sockets: one flag (`obj_hit`N) and one box each; what a filled socket shows; its frames
  // (frame 1 empty, the last frame filled).
  std::vector<std::string> socketFlags;
  std::vector<rt::Rect> socketBoxes;
  std::string socketCaption;
  int socketFrames = 2;
  // Sockets: what the stage says by the number of sockets filled (see stageCaption); empty:
  // `caption` however many are in.
  std::vector<std::string> stageCaptions;
};

// A cover in front of the puzzle page: the lid `mc` rests on `frame` with the hand cursor and
// its tap handler (`movefun` + the flag's number unless named). A tap plays "draw", sets and
// saves the cover flag and plays on through the cover's opening to the page, which stops there,
// lifts the input lock and arms the puzzle. The flag is not read back, so the lid is closed again
// on every visit until the puzzle is solved; a solved puzzle shows its last frame from the cover,
// unless the lid is `keptWhenSolved`.
// Only the first tap on a resting lid counts: a second tap while the lid opens is ignored, so it
// can never carry the clip past its page.
struct CoverStage {
  std::string flag;         // `open`N; empty: no cover
  std::string handler;      // empty: "movefun" + N
  int frame = 1;            // the frame the lid rests on (2 behind a socket stage on frame 1)
  std::string caption;      // what the lid says ("Lid")
  // A remembered lid: its flag is read back, so a visit with it set shows the page at once.
  bool remembered = false;
  // A lid shown on every visit, also once the puzzle is solved: a tap then leads through the page
  // straight to the last frame and its cues again (a way out whose end panel was left unanswered
  // ends play again).
  bool keptWhenSolved = false;
  bool present() const { return !flag.empty(); }
  std::string handlerName() const;
};

struct SkipOption {
  bool offered = false;     // a skip copy: the page carries a `skip` button
  Flags condition;          // flags that must hold besides the shell's presence
};

struct PuzzleParams {
  std::string solvedFlag;   // `puzzlesolvedN`; the clip is named after it
  Flags prerequisites;      // tested with the win
  std::vector<int> consumes;  // item ids taken out of the inventory at the win
  // Not empty: the items go only once all these flags hold, tested after the solved flag is set
  // (two locks that share one clue: the second win takes it).
  Flags consumeOnceAll;
  // Items the win always takes, before the solved flag is set, beside a shared item that waits
  // for `consumeOnceAll` (a lock that uses up its own clue and shares another).
  std::vector<int> consumesFirst;
  int page = 1;             // the frame of the playable puzzle
  FirstStage firstStage;
  CoverStage cover;
  SolvedView solved;
  std::vector<Reward> rewards;
  SkipOption skip;
};

class PuzzleClip : public rt::Clip {
 public:
  const PuzzleParams& puzzle() const { return puzzle_; }
  int pageFrame() const { return puzzle_.page; }
  // The frame the lid rests on (0: no cover stage).
  int coverFrame() const { return puzzle_.cover.present() ? puzzle_.cover.frame : 0; }
  int lastFrame() const { return puzzle_.solved.last; }
  int solvedFirstFrame() const;
  bool onPage() const { return currentFrame() == pageFrame(); }
  bool inSolvedView() const { return currentFrame() >= solvedFirstFrame(); }
  bool solved() const;

  // The items the puzzle's wins take out of the inventory, each with the flag its win sets: the
  // puzzle's own items and solved flag; a kind that wins in stages lists each stage's.
  struct ItemUse {
    std::string flag;
    int item = 0;
  };
  virtual std::vector<ItemUse> itemUses() const;

  // The random player's way past a lock that chance cannot open (twelve dials): the win a paid
  // skip gives, taken only on the page of an unsolved, skippable puzzle whose prerequisites hold
  // (a kind won in stages wins the stage on show). False when it did nothing.
  virtual bool winAsSkipped();
  // Whether the skip's win is the whole of the puzzle: not for a decoy that never opens.
  virtual bool skippable() const { return true; }

 protected:
  PuzzleClip(std::string kind, PuzzleParams params, double width, double height);

  // The level, or the detached stand-in outside one.
  LevelAccess& level() const;

  // Sets the page's script: the kind's own entry, after the common steps of the page (behind a
  // socket stage, the input lock is lifted first).
  void setPageScript(std::function<void()> script);

  // The page script calls these in turn: first the solved test (true: frame L is shown and the
  // page has nothing more to do), then the kind's own set-up, then the skip button.
  bool showSolvedIfDone();
  void offerSkip();

  // The win's data part: items used up, then the solved flag set and saved.
  void recordWin();
  // The win's display part: the solved view (or the game clip to the scene).
  void showSolvedView();
  // Schedules showSolvedView() after `ms`; a display step, dropped if the clip goes first.
  void showSolvedViewAfter(double ms);

  // A win's last steps as data steps, which run also after the clip has left the view: `blockMs`
  // after the call the blocker `hide_mc1` shows (while the clip is shown, and only with
  // `blocker`), and `finishMs` later the win step `finopen1`: the blocker hidden, the items used
  // up, the solved flag set and saved, then `shown` on the clip while it is still on the stage.
  // A puzzle solved meanwhile (a paid skip) is left as it is.
  static void winAfterWait(rt::ClipWeak clip, LevelRef ref, const PuzzleParams& params, int blockMs, int finishMs,
                           bool blocker, std::function<void(PuzzleClip&)> shown);

  // The skip win's display part, after recordWin(); the default shows the solved view at once.
  virtual void showSkipWin() { showSolvedView(); }

  // Places the blocker `hide_mc1` over the whole page: while shown, no tap reaches the page.
  void placeBlocker();

  // The clip's own box, in its coordinates.
  rt::Rect area() const { return {0, 0, w, h}; }

  // Draws the first stage, the page background and the solved view; kinds add their own art.
  void drawCommon(rt::Canvas& canvas) const;

 private:
  void buildCommonTimeline();
  void enterFirstStage();
  void enterSocketStage();
  void enterCover();
  void coverTap();
  int firstStageExit() const;  // where the first stage passes on to: the cover, or the page
  void enterLastFrame();
  void openSkipOffer();
  void skipWin();

  PuzzleParams puzzle_;
};

// The params with the frames a kind's own timeline fixes: its page, the last frame and (not 0) the
// frame a win goes to.
PuzzleParams withFrames(PuzzleParams params, int page, int last, int first = 0);

// The data of a win: the items used up and the solved flag set and saved.
void recordPuzzleWin(const PuzzleParams& puzzle, LevelAccess& context);

// The skip button and reward pick-up clips, shared by every puzzle kind.
rt::ClipPtr makeSkipButton();
rt::ClipPtr makeRewardPickup(const Reward& reward);

}  // namespace engine

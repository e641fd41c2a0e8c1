#pragma once
// The board machine that SwapBoard and SlideBoard share. The cells `a1` .. `aN` (or another
// letter the board names) sit in the child
// `mc` with the two move copies `t1` and `t2`; a cell's frame is its content. A first tap selects
// a cell (white glow); a second tap ends the selection and, when it is an allowed move, the two
// cells exchange frames at once while the copies carry the contents across under the blocker
// `hide_mc1`. When the move ends the layout is saved (boards that save it) and the goal is tested;
// a met goal unhooks the cells, shows the blocker after a wait and then runs the win step.
//
// A move or a win that has begun is saved in full even when the view is left meanwhile: the
// layout, the goal test and the solved flag are data steps; only the pictures are dropped.
//
// Saved boards deal their start layout once (under their dealt flag) and keep it in a layout list
// of the state store; a saved layout that is not valid (wrong length, a frame out of range, other
// pieces than the start layout's) is dealt again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace engine {

struct SavedLayout {
  std::string layout;  // "storearr8": entry k holds the frame of cell k (entry 0 unused)
  std::string dealt;   // "swapvar1": the start layout has been dealt
  bool saved() const { return !layout.empty() && !dealt.empty(); }
};

class TileBoard;

// A level's own steps on a board (a feeder that refills a cell, say): run on the live board after
// its entry set-up and at the end of each move, before the layout is saved and the goal tested.
struct BoardHooks {
  std::function<void(TileBoard&)> afterEntry;
  std::function<void(TileBoard&)> afterMove;
};

// A feeder cell refilled from a list (a board that starts empty and is filled through one cell):
// after the entry set-up and after every second tap (`changefun`), a feeder that shows a hole
// takes the next entry of the list. The count of entries taken (`mcv1`) restarts at 0 on every
// visit, so each visit hands the list out again from its first entry; the feeder saves nothing
// itself (the next move's layout save keeps its piece).
struct Feeder {
  int cell = 0;             // 0: no feeder
  std::vector<int> list;    // the pieces in the order they come
};

struct BoardParams {
  PuzzleParams puzzle;
  int cells = 0;                            // N
  std::string cellName = "a";               // the cells are this name and their number (`q`N)
  // Entry k-1 lists the cells that cell k may exchange with (the neighbour table).
  std::vector<std::vector<int>> neighbours;
  bool freeExchange = false;                // any two cells exchange, a cell with itself too
  // Slide boards: one tap moves a piece into the first hole among its neighbours, in table
  // order; nothing is ever selected, and a tap on a hole or a piece with no hole beside it does
  // nothing.
  bool oneTap = false;
  // Swap boards: the two cells flip instead of the copies sliding (both shrink to no width in
  // moveMs, take each other's content and grow back in moveMs; the copies stay hidden).
  bool flip = false;
  // A `RESET` button on the page: it clears the selection and puts the start layout back on the
  // cells. It saves nothing and tests nothing; the next move saves the board.
  bool resetButton = false;
  std::vector<int> start;                   // entry k-1: the start frame of cell k
  std::vector<int> goal;                    // entry k-1: the frame cell k must show (0: any)
  SavedLayout saved;                        // empty: the start layout is dealt on every visit
  // Moves only exchange cells, so a saved layout must hold the start layout's pieces; a board fed
  // by a hook gains pieces and checks only the frames' range.
  bool fixedPieces = true;
  int holeFrame = 0;                        // slide boards: frames from H on are holes
  int contentFrames = 0;                    // frames of a cell (0: the highest start frame)
  // Entry k-1: the (column, row) of cell k; empty: rows of `columns` cells.
  std::vector<rt::Point> grid;
  int columns = 3;
  std::vector<std::string> faces;           // entry f-1: what content frame f shows (empty: f)
  bool drawPaths = false;                   // draw the neighbour table as paths between cells
  int moveMs = 500, blockMs = 300, finishMs = 500;
  // Some levels time the win their own way: the solved flag tested before anything is dealt, no
  // blocker between the goal and the win step, and a wait from the win step to the solved view
  // (a paid skip waits the same).
  bool solvedFirst = false;
  bool blockerBeforeWin = true;
  int solvedViewMs = 0;
  // A paid skip's own wait before the solved view (-1: the same as the win's).
  int skipViewMs = -1;
  double glowStrength = 4;
  BoardHooks hooks;
  Feeder feeder;
  double width = 360, height = 360;
};

class TileBoard : public PuzzleClip {
 public:
  const BoardParams& params() const { return params_; }
  bool slides() const { return params_.holeFrame > 0; }
  rt::Clip* cell(int number) const;      // `a`N (the cell name and N) inside `mc`
  rt::Clip* blocker() const { return child("hide_mc1"); }
  // The frames of the cells, entry k-1 for cell k (empty off the board's page).
  std::vector<int> layout() const;
  bool selecting() const { return count_; }
  int selected() const { return count_ ? st_ : 0; }
  int fed() const { return mcv1_; }      // feeder entries taken in this visit
  void draw(rt::Canvas& canvas) const override;

  // A valid saved layout for these parameters, or nothing.
  static std::optional<std::vector<int>> readLayout(const BoardParams& params, const rt::Value& value);
  static bool goalMet(const BoardParams& params, const std::vector<int>& layout);
  static rt::List layoutList(const rt::Value& current, const std::vector<int>& layout);
  static int frameCount(const BoardParams& params);  // the content frames of a cell

 protected:
  TileBoard(std::string kind, BoardParams params);

 private:
  void enterPage();
  void startfun(const std::vector<int>& frames);
  void click_fun(rt::Clip& cell);
  bool allowed(int from, int to) const;
  void startMove(int selected, int tapped);
  void startFlip(int selected, int tapped);
  void resetCells();
  void clearGlow();
  void changefun();
  void unhookCells();
  void showSkipWin() override;
  void showWin();  // the solved view, at once or after the board's wait
  rt::Rect cellBox(int number) const;
  int frames() const;

  // The data side of a move's end and of the win, run even after the board has left the view.
  static void truefunData(rt::ClipWeak board, LevelRef ref, const BoardParams& params,
                          std::vector<int> layout);

  BoardParams params_;
  bool count_ = false;   // a cell is selected
  int st_ = 0;           // the selected cell
  int mcv1_ = 0;         // the feeder's count in this visit
};

}  // namespace engine

#pragma once
// SlideBoard: pieces slide along the board's paths into empty places. A cell whose frame is the
// hole frame H or higher is a hole; a first tap on a cell showing exactly H selects nothing, and a
// second tap moves the selected piece only into a neighbouring hole. The board machine is
// TileBoard's.
#include "engine/kinds/tile_board.h"

namespace engine {

class SlideBoard : public TileBoard {
 public:
  explicit SlideBoard(BoardParams params);
};

}  // namespace engine

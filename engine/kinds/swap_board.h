#pragma once
// SwapBoard: select a tile, then a neighbouring tile (or, with free exchange, any tile), and the
// two change places. The board machine is TileBoard's; a swap board has no holes.
#include "engine/kinds/tile_board.h"

namespace engine {

class SwapBoard : public TileBoard {
 public:
  explicit SwapBoard(BoardParams params);
};

}  // namespace engine

/*
 * Sets the hole frame to 0 before TileBoard reads it, so no tile draws as a hole.
 */
#include "engine/kinds/swap_board.h"

namespace engine {
namespace {
BoardParams withoutHoles(BoardParams params) {
  params.holeFrame = 0;
  return params;
}
}  // namespace

SwapBoard::SwapBoard(BoardParams params) : TileBoard("SwapBoard", withoutHoles(std::move(params))) {}

}  // namespace engine

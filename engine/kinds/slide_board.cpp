/*
 * Turns board parameters into a sliding board: withHoles() forces a positive hole frame before
 * TileBoard takes them and builds its tiles from them.
 */
#include "engine/kinds/slide_board.h"

#include "runtime/log.h"

namespace engine {
namespace {
BoardParams withHoles(BoardParams params) {
  if (params.holeFrame <= 0) {
    rt::Log::line("a slide board needs a hole frame; frame 1 is taken");
    params.holeFrame = 1;
  }
  return params;
}
}  // namespace

SlideBoard::SlideBoard(BoardParams params) : TileBoard("SlideBoard", withHoles(std::move(params))) {}

}  // namespace engine

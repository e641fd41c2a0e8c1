#include "levels/level13/new_kinds.h"

#include "levels/kit/kit.h"

namespace levels::level13 {

// Until their kinds are in, each of the four shows a plain sign in its view.
rt::Placement heldArrowMaze(rt::Rect box) { return kit::sign("mazesign", box, "The maze is not in yet"); }
rt::Placement stackColumns(rt::Rect box) { return kit::sign("columnsign", box, "The columns are not in yet"); }
rt::Placement lampTriplePanel(rt::Rect box) { return kit::sign("lampsign", box, "The lamp panel is not in yet"); }
rt::Placement countGrid(rt::Rect box) { return kit::sign("gridsign", box, "The count grid is not in yet"); }

}  // namespace levels::level13

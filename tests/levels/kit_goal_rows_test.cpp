// The goal pictures on the levels' clue cards: a wrong cell here would make a card disagree with
// the board it is the answer of.
#include <gtest/gtest.h>

#include "levels/kit/places.h"

namespace levels::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(KitGoalRows, EachCellShowsItsGoalWhereItStands) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> grid;  // (column, row) of cell k
    std::vector<int> goal;
    std::vector<std::string> faces;
    Rows want;
  };
  const std::vector<std::pair<int, int>> ell{{0, 0}, {1, 0}, {0, 1}};  // no cell at (1, 1)
  const Case cases[] = {
      {"numbers, an open place and a spot without a cell", ell, {2, 0, 1}, {}, {{"2", ""}, {"1", " "}}},
      {"faces stand for the numbers", ell, {2, 0, 1}, {"Red", "Blue"}, {{"Blue", ""}, {"Red", " "}}},
      {"a number past the faces is written out", ell, {3, 1, 0}, {"Red", "Blue"}, {{"3", "Red"}, {"", " "}}},
      {"cells past a short goal are not tested", ell, {1}, {}, {{"1", ""}, {"", " "}}},
      {"the grid's order, not reading order", {{1, 1}, {0, 0}}, {5, 6}, {}, {{"6", " "}, {" ", "5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(kit::goalRows(c.grid, c.goal, c.faces), c.want);
  }
}

}  // namespace
}  // namespace levels::test

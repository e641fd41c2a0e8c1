// A code as an item's picture writes it: a line that a slot's note cannot hold would break where
// the renderer chooses, and a code read across that break reads wrong.
#include <gtest/gtest.h>

#include "levels/kit/item_looks.h"

namespace levels::test {
namespace {

TEST(KitWrittenCode, EachLineHoldsWhatASlotsNoteHolds) {
  struct Case {
    const char* what;
    std::vector<int> code;
    std::size_t perLine;
    std::string want;
  };
  const Case cases[] = {
      {"digits run together, six to a line", {4, 3, 4, 3, 3, 3, 4, 4, 3, 4, 4, 4}, 0, "434333\n443444"},
      {"a short code stays on one line", {6, 7, 6, 8}, 0, "6768"},
      {"larger numbers stand apart, six characters to a line", {10, 11, 6, 12, 9, 8}, 0, "10 11\n6 12 9\n8"},
      {"a number never splits across lines", {4, 3, 10, 5, 7}, 0, "4 3 10\n5 7"},
      {"a count given to a line", {4, 1, 3, 2, 2, 5, 3, 4}, 4, "4132\n2534"},
      {"nothing to write", {}, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::written(c.code, c.perLine), c.want) << c.what;
}

}  // namespace
}  // namespace levels::test

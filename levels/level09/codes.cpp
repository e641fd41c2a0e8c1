#include "levels/level09/codes.h"

namespace levels::level09::codes {

const std::array<int, 36> kLatinStart{
    0, 1, 4, 2, 5, 6,  //
    2, 0, 5, 1, 3, 4,  //
    0, 0, 3, 0, 6, 5,  //
    0, 4, 0, 3, 0, 0,  //
    0, 5, 1, 6, 0, 3,  //
    0, 3, 0, 5, 4, 0,  //
};

const std::array<int, 36> kLatinAnswer{
    3, 1, 4, 2, 5, 6,  //
    2, 6, 5, 1, 3, 4,  //
    1, 2, 3, 4, 6, 5,  //
    5, 4, 6, 3, 1, 2,  //
    4, 5, 1, 6, 2, 3,  //
    6, 3, 2, 5, 4, 1,  //
};

const std::vector<std::vector<int>> kTrackWalks{
    {7, 8, 9, 10, 18, 1},
    {8, 16, 2},
    {9, 8, 7, 6, 14, 21, 3},
    {10, 11, 12, 20, 25, 4},
    {11, 10, 9, 8, 7, 6, 5},
};

}  // namespace levels::level09::codes

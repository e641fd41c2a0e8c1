#pragma once
// The clock display, the score and the rank of a play time.
#include <string>

namespace engine {

// "01:15" for 75 s; minutes are not wrapped (6000 s give "100:00").
std::string clockText(double seconds);
// The whole part of 1 500 000 / seconds; a play under one second scores as one second.
double scoreFor(double seconds);
// The lit star: 1 up to 600 s, 2 up to 900 s, 3 up to 1200 s, 4 up to 1500 s, 5 above.
int rankFor(double seconds);

}  // namespace engine

/*
 * Chooses a caption for a stage out of a table, and writes such tables for things filled part by
 * part, with the counts spelled out as words.
 */
#include "engine/stage_caption.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string stageCaption(const std::vector<std::string>& byStage, int stage, const std::string& name) {
  // A stage past the table starts at its last entry; the cast to int lets an empty table give -1,
  // so the loop is skipped.
  for (int k = std::min(stage, static_cast<int>(byStage.size()) - 1); k >= 0; --k)
    if (!byStage[static_cast<std::size_t>(k)].empty()) return byStage[static_cast<std::size_t>(k)];
  return name;
}

std::string countWord(int n, bool capital) {
  static const char* const kWords[] = {"no",    "one",  "two", "three", "four",   "five",  "six",
                                        "seven", "eight", "nine", "ten",  "eleven", "twelve"};
  std::string word = n >= 0 && n <= 12 ? kWords[n] : std::to_string(n);
  if (capital) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

std::vector<std::string> fillStages(const std::string& name, int total, const FillWords& words) {
  // With a name: "Gun case: two of four slots filled"; without: "Two of four slots filled".
  std::vector<std::string> out{name};
  const std::string before = name.empty() ? "" : name + ": ";
  // Stops short of total, whose entry is the full caption: a total of 4 gives entries 0 to 4.
  for (int k = 1; k < total; ++k)
    out.push_back(before + countWord(k, name.empty()) + " of " + countWord(total) + " " + words.parts + " filled");
  out.push_back(!words.full.empty() ? words.full
                : name.empty()      ? "Every " + words.part + " is filled"
                                    : before + "every " + words.part + " filled");
  return out;
}

}  // namespace engine

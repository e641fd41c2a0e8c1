/*
 * Works out from a level's tables and flags what became of each item. puzzleItemUses() depends on
 * the level's spec and takes no flags; accountItems() combines its result with the flags and
 * changes none of them.
 */
#include "engine/item_ledger.h"

#include "engine/data.h"
#include "engine/kinds/puzzle_clip.h"
#include "engine/level_tables.h"

namespace engine {

PuzzleItemUses puzzleItemUses(const LevelSpec& spec) {
  PuzzleItemUses used;
  for (const auto& [label, placements] : spec.places)
    for (const rt::Placement& p : placements) {
      if (!p.make) continue;
      rt::ClipPtr clip = p.make();
      // Just the placed clip itself is tested, not clips inside it.
      if (auto* puzzle = dynamic_cast<PuzzleClip*>(clip.get()))
        for (const auto& use : puzzle->itemUses()) used[use.item].push_back(use.flag);
    }
  return used;
}

std::map<int, ItemAccount> accountItems(const LevelSpec& spec, const Data& data,
                                        const PuzzleItemUses& puzzles) {
  // Indexing creates a zeroed account, so an item that was used but never recorded as taken is
  // listed too, and its left() stays 0.
  std::map<int, ItemAccount> items;
  // Several objects may give one item: if two objects giving item 2 have their flags set, its
  // taken is 2.
  if (const Family* taken = spec.data.family("obj_taken"))
    for (int n = 1; n <= taken->count; ++n)
      if (int item = spec.itemForObject(n); item != 0 && data.flag(Data::compose("obj_taken", n)))
        ++items[item].taken;
  for (const DropEntry& entry : spec.drops) {
    if (const auto* rule = std::get_if<DropRule>(&entry)) {
      if (!data.flag(rule->flag)) continue;
      if (rule->use.kind == ItemUse::OneUnit) ++items[rule->item].unitsUsed;
      // A rule that removes the stack did so only if its condition held at the drop.
      if (rule->use.kind == ItemUse::RemoveWhen && rule->use.when.holds(data)) items[rule->item].mayBeGone = true;
    } else if (const auto* group = std::get_if<SocketGroup>(&entry)) {
      // A group's flags are consecutive: firstFlag 4 with 3 sockets reads obj_hit 4, 5 and 6, and
      // each one set uses a unit.
      for (int k = 0; k < group->sockets; ++k)
        if (data.flag(Data::compose("obj_hit", group->firstFlag + k))) ++items[group->item].unitsUsed;
    }
  }
  for (const CloseRule& rule : spec.closeRules)
    if (rule.flags.holds(data)) items[rule.item].mayBeGone = true;
  for (const auto& [name, check] : spec.checks)
    if (check.flags.holds(data))
      for (int item : check.removeItems) items[item].mayBeGone = true;
  for (const auto& [item, solvedFlags] : puzzles)
    for (const auto& flag : solvedFlags)
      if (data.flag(flag)) items[item].mayBeGone = true;
  // A level's own drop code may use any item, so only the tables can prove an item kept.
  if (!spec.customDrops.empty())
    for (auto& [item, account] : items) account.mayBeGone = true;
  // The custom-drop pass marks just the accounts that exist by then, so it must stay behind the
  // loops that create them.
  return items;
}

}  // namespace engine

/*
 * Checks a level's tables against one another without playing it, and checks a running level's
 * scenes, end and restored state. The table checks need a LevelSpec alone: placedClips makes the
 * placed clips with what they hold, several checks look up the names found there, and tableFaults
 * joins the lines of all the checks. The session helpers read a live LevelSession, and
 * sceneButtons and expectEnd also move it. Faults come back as text for the caller to report,
 * while expectEnd and expectRestored raise test failures themselves. Snapshot::of has to run
 * before the level is left, expectRestored after it is continued.
 */
#include "conformance.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/data.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/score.h"
#include "runtime/text_field.h"

namespace levels::test {
namespace {

// The number after `prefix` when the rest of `name` is digits, else 0.
int numberAfter(const std::string& name, const std::string& prefix) {
  // The size test leaves at least one character after the prefix, so std::stoi below is never
  // handed an empty string.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  // With "main", "main2" gives 2, while "main2b" and "domain2" give 0. "main0" gives 0 too, so
  // callers take 0 as "not routed". The cast is needed because std::isdigit is undefined for a
  // negative char.
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
  return std::stoi(name.substr(prefix.size()));
}

// Adds the clip first and then what it holds, so a parent stands before its children in `out`.
// `at` is the path so far and is empty for a clip standing directly on the place: "zm1" there,
// "zm1.main2" one level down.
void collect(const std::string& place, const std::string& at, const rt::Placement& p, std::vector<PlacedClip>& out,
             int depth) {
  // The depth limit ends the walk when clips place each other in a ring: depths 0 to 12 are made,
  // anything deeper is left out. A placement with no maker, or whose maker gives null, is left out
  // with everything inside it.
  if (!p.make || depth > 12) return;
  rt::ClipPtr clip = p.make();
  if (!clip) return;
  const std::string path = at.empty() ? p.name : at + "." + p.name;
  out.push_back({place, path, p.name, clip});
  for (const auto& inner : clip->placements()) collect(place, path, inner, out, depth + 1);
}

void add(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

// Makes new clips on each call, so the lists of two calls share no clip made here. The returned
// list holds the clip pointers, and a caller that keeps a raw pointer from a cast must keep the
// list as well.
std::vector<PlacedClip> placedClips(const engine::LevelSpec& spec) {
  std::vector<PlacedClip> out;
  for (const auto& [label, placements] : spec.places)
    for (const auto& p : placements) collect(label, "", p, out, 0);
  return out;
}

// Picks the puzzles by type, not by name, at any depth. The parameters are stored by value in the
// result, because the clips go away with the temporary list.
std::vector<PlacedPuzzle> placedPuzzles(const engine::LevelSpec& spec) {
  std::vector<PlacedPuzzle> out;
  for (const auto& c : placedClips(spec))
    if (auto* puzzle = dynamic_cast<engine::PuzzleClip*>(c.clip.get())) out.push_back({c.place, c.name, puzzle->puzzle()});
  return out;
}

std::vector<std::string> unknownFlags(const engine::LevelSpec& spec) {
  const engine::Data data(spec.data);
  std::vector<std::string> out;
  auto check = [&](const std::string& flag, const std::string& where) {
    // An empty name stands for "no flag given" and is no fault.
    if (flag.empty()) return;
    // `has` comes first so that the type is asked only of a member that exists. A member of
    // another type, such as a layout, is reported like a missing one.
    if (!data.has(flag) || data.type(flag) != engine::MemberType::Flag)
      out.push_back(where + " names " + flag + ", no flag of the level's Data");
  };
  auto condition = [&](const engine::Condition& c, const std::string& where) {
    for (const auto& f : c.flags) check(f, where);
    for (const auto& f : c.unset) check(f, where);
  };
  for (const auto& entry : spec.drops) {
    if (const auto* rule = std::get_if<engine::DropRule>(&entry)) {
      const std::string where = "drop rule of item " + std::to_string(rule->item) + " on " + rule->label;
      check(rule->flag, where);
      condition(rule->also, where);
      condition(rule->use.when, where);
    } else {
      // An entry that is no DropRule must be a SocketGroup, since std::get throws on anything
      // else. A further kind of drop entry would need its own branch here and in the other loops
      // over `drops`.
      const auto& group = std::get<engine::SocketGroup>(entry);
      // A group names its flags by a first number and a count: firstFlag 3 with 2 sockets checks
      // the obj_hit flags 3 and 4.
      for (int k = 0; k < group.sockets; ++k)
        check(engine::Data::compose("obj_hit", group.firstFlag + k), "socket group " + group.target + " on " + group.label);
    }
  }
  for (const auto& [name, c] : spec.checks) condition(c.flags, "check " + name);
  for (const auto& rule : spec.closeRules) condition(rule.flags, "close rule of item " + std::to_string(rule.item));
  for (const auto& [scene, rules] : spec.hideRules)
    for (const auto& rule : rules) condition(rule.when, "hide rule on " + scene);
  for (const auto& [view, record] : spec.views) {
    check(record.seenFlag, "view record " + view);
    condition(record.hint.start, "hint rule of " + view);
    condition(record.hint.done, "hint rule of " + view);
  }
  for (const auto& p : placedPuzzles(spec)) {
    const std::string where = "puzzle " + p.name + " on " + p.place;
    check(p.params.solvedFlag, where);
    for (const auto& f : p.params.prerequisites) check(f, where);
    for (const auto& f : p.params.skip.condition) check(f, where);
    const auto& stage = p.params.firstStage;
    for (const auto& f : {stage.tapFlag, stage.openFlag}) check(f, where);
    for (const auto& f : stage.socketFlags) check(f, where);
  }
  return out;
}

std::vector<std::string> unknownItems(const engine::LevelSpec& spec) {
  std::vector<std::string> out;
  const int items = spec.itemCount();
  auto check = [&](int item, const std::string& where) {
    // Items are numbered from 1, and the range is tested before the name is read so that a bad
    // number never indexes the table. With 5 items, 0 and 6 are reported by range, and 3 is
    // reported if its name is empty.
    if (item < 1 || item > items || spec.str_name[item].empty())
      out.push_back(where + " names item " + std::to_string(item) + ", not in the item table");
  };
  // Object numbers and item numbers are separate: a pick-up "object7" is first turned into the
  // item it gives, and 0 means it gives none. Rules and `consumes` lists name items directly and
  // go straight to `check`.
  auto object = [&](int n, const std::string& where) {
    const int item = spec.itemForObject(n);
    if (item == 0) out.push_back(where + " gives object" + std::to_string(n) + ", which gives no item of the table");
    else check(item, where);
  };
  for (const auto& entry : spec.drops) {
    if (const auto* rule = std::get_if<engine::DropRule>(&entry)) check(rule->item, "drop rule on " + rule->label);
    else check(std::get<engine::SocketGroup>(entry).item, "socket group on " + std::get<engine::SocketGroup>(entry).label);
  }
  for (const auto& [name, c] : spec.checks)
    for (int item : c.removeItems) check(item, "check " + name);
  for (const auto& rule : spec.closeRules) check(rule.item, "close rule");
  for (const auto& [item, view] : spec.innerViews) check(item, "inner view " + view);
  for (const auto& range : spec.pickups) check(range.item, "pick-up range");
  // Pick-ups are found by the clip's own name, at any depth, and the message gives the full path.
  for (const auto& c : placedClips(spec))
    if (int n = numberAfter(c.name, "object"); n > 0) object(n, "pick-up " + c.path + " on " + c.place);
  for (const auto& p : placedPuzzles(spec)) {
    for (int item : p.params.consumes) check(item, "puzzle " + p.name);
    for (int item : p.params.consumesFirst) check(item, "puzzle " + p.name);
    for (const auto& reward : p.params.rewards) object(reward.object, "puzzle " + p.name + "'s reward");
  }
  return out;
}

std::vector<std::string> routesNowhere(const engine::LevelSpec& spec) {
  std::vector<std::string> out;
  const engine::Data data(spec.data);
  for (const auto& c : placedClips(spec)) {
    // The number only tells that the name is routed; the lookup uses the whole name, so "zoom4"
    // needs a place labelled "zoom4". A name can match at most one of the prefixes.
    for (const char* prefix : {"zoom", "main", "iner"})
      if (numberAfter(c.name, prefix) > 0 && !spec.places.count(c.name))
        out.push_back(c.path + " on " + c.place + " leads to " + c.name + ", no place of the level");
    // An object leads to no place. What it needs instead is the obj_taken member with its number
    // in the level's Data.
    if (int n = numberAfter(c.name, "object"); n > 0 && !data.has(engine::Data::compose("obj_taken", n)))
      out.push_back(c.path + " on " + c.place + " is beyond the level's pick-up flags");
  }
  return out;
}

std::vector<std::string> misleadingNames(const engine::LevelSpec& spec) {
  std::vector<std::string> out;
  for (const auto& c : placedClips(spec))
    for (const char* word : {"zoom", "main", "object"})
      if (c.name.find(word) != std::string::npos && numberAfter(c.name, word) == 0)
        out.push_back(c.path + " on " + c.place + " holds \"" + word + "\" but is not routed");
  return out;
}

std::vector<std::string> viewsWithoutPlaces(const engine::LevelSpec& spec) {
  std::vector<std::string> out;
  for (const auto& [view, record] : spec.views) {
    if (!spec.places.count(view)) out.push_back("view record " + view + " has no place");
    // An empty owner is allowed and is not looked up.
    if (!record.owner.empty() && !spec.places.count(record.owner))
      out.push_back("view record " + view + " returns to " + record.owner + ", no place of the level");
  }
  for (const auto& [label, placements] : spec.places)
    if (numberAfter(label, "zoom") > 0 && !spec.views.count(label)) out.push_back("view " + label + " has no view record");
  return out;
}

std::vector<std::string> hintsWithoutPages(const engine::LevelSpec& spec) {
  std::vector<std::string> out;
  for (const auto& [view, record] : spec.views) {
    const bool shows = record.hint.kind != engine::HintRule::Never;
    if (shows && !spec.hints.count(view)) out.push_back("hint rule of " + view + " has no hint page");
    if (!shows && spec.hints.count(view)) out.push_back("hint page of " + view + " has no rule that shows it");
  }
  // The loop above walks the view records, so a page whose label has no record would go unnoticed
  // without this second pass.
  for (const auto& [label, text] : spec.hints)
    if (!spec.views.count(label)) out.push_back("hint page " + label + " has no view record");
  return out;
}

std::vector<std::string> misplacedTargets(const engine::LevelSpec& spec) {
  std::vector<std::string> out;
  // Looks only at the placements directly on the place, by name and without making clips, so a
  // target nested inside another clip does not count. An unknown label gives false and is reported
  // in the same words as a missing target.
  auto stands = [&](const std::string& label, const std::string& target) {
    auto it = spec.places.find(label);
    if (it == spec.places.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const rt::Placement& p) { return p.name == target; });
  };
  for (const auto& entry : spec.drops) {
    const auto* rule = std::get_if<engine::DropRule>(&entry);
    const std::string label = rule ? rule->label : std::get<engine::SocketGroup>(entry).label;
    const std::string target = rule ? rule->target : std::get<engine::SocketGroup>(entry).target;
    if (!stands(label, target)) out.push_back("drop target " + target + " does not stand on " + label);
  }
  return out;
}

std::vector<std::string> answersInReadingOrder(const engine::LevelSpec& spec) {
  std::vector<std::string> out;
  for (const PlacedClip& placed : placedClips(spec)) {
    const auto* lock = dynamic_cast<const engine::SequenceLock*>(placed.clip.get());
    if (!lock) continue;
    // A repeated button counts once: the answer 2, 1, 2, 3 becomes 2, 1, 3.
    std::vector<int> distinct;  // the answer's buttons, each at its first press
    for (int b : lock->answer())
      if (std::find(distinct.begin(), distinct.end(), b) == distinct.end()) distinct.push_back(b);
    std::vector<int> reading;
    for (int b = 1; b <= lock->params().buttons; ++b) reading.push_back(b);
    // Boxes whose tops differ by at most 1 count as one row and are ordered by x; otherwise the
    // higher box comes first.
    std::sort(reading.begin(), reading.end(), [lock](int a, int b) {
      const rt::Rect p = lock->buttonBox(a), q = lock->buttonBox(b);
      return p.y + 1 < q.y || (std::abs(p.y - q.y) <= 1 && p.x < q.x);
    });
    // Cuts the panel down to as many buttons as the answer uses. With 12 buttons laid out in
    // number order and the answer 1, 2, 3, 4, the first four match and the lock is reported; 2, 1,
    // 3, 4 is not.
    reading.resize(std::min(reading.size(), distinct.size()));
    if (distinct.size() >= 3 && reading == distinct)  // two buttons read in some order whatever is done
      out.push_back(placed.name + " on " + placed.place + ": its first buttons on the panel, read in turn, are its answer");
  }
  return out;
}

std::vector<std::string> tableFaults(const engine::LevelSpec& spec) {
  std::vector<std::string> out;
  add(out, unknownFlags(spec));
  add(out, unknownItems(spec));
  add(out, routesNowhere(spec));
  add(out, misleadingNames(spec));
  add(out, viewsWithoutPlaces(spec));
  add(out, hintsWithoutPages(spec));
  add(out, misplacedTargets(spec));
  add(out, answersInReadingOrder(spec));
  return out;
}

// The set is ordered as text, so "main10" comes before "main2".
std::set<std::string> scenes(const engine::LevelSpec& spec) {
  std::set<std::string> out;
  for (const auto& [label, placements] : spec.places)
    if (numberAfter(label, "main") > 0) out.insert(label);
  return out;
}

// Visits each scene in the running game, so the answer holds for the flags set at this moment and
// has to be asked again after a step that opens something.
std::map<std::string, std::set<std::string>> sceneButtons(LevelSession& s) {
  std::map<std::string, std::set<std::string>> map;
  const std::string back = s.label();
  const std::set<std::string> all = scenes(s.game().spec());
  for (const auto& scene : all) {
    s.game().gotoAndStop(scene);
    // Makes an entry even for a scene with no buttons; reachFaults reads the map with `at`, which
    // throws on a missing scene.
    map[scene];
    for (const auto& to : all)
      if (rt::Clip* c = s.find(to); c && s.tappable(*c)) map[scene].insert(to);
  }
  // Later steps of a walkthrough count on the game standing where it stood before the visit.
  s.game().gotoAndStop(back);
  return map;
}

// The result includes `from` itself. Buttons are followed one way: if main1 shows main2 but main2
// shows nothing, main1 reaches both and main2 only itself.
std::set<std::string> reachable(const std::map<std::string, std::set<std::string>>& buttons, const std::string& from) {
  std::set<std::string> reached{from};
  std::vector<std::string> todo{from};
  while (!todo.empty()) {
    // Copied, because pop_back destroys the string it was read from.
    const std::string scene = todo.back();
    todo.pop_back();
    auto it = buttons.find(scene);
    if (it == buttons.end()) continue;
    for (const auto& next : it->second)
      if (reached.insert(next).second) todo.push_back(next);
  }
  return reached;
}

// Every scene in `opened` must be a scene of the level, or `at` throws. Both directions of a pair
// are tested, so a way in without a way back gives a line.
std::vector<std::string> reachFaults(LevelSession& s, const std::set<std::string>& opened, const std::string& when) {
  std::vector<std::string> out;
  const auto buttons = sceneButtons(s);
  for (const auto& from : opened) {
    for (const auto& next : buttons.at(from))
      if (!opened.count(next)) out.push_back(from + " shows a button to " + next + ", not yet opened, " + when);
    // The walk follows all visible buttons, also those to scenes not opened, so a route through
    // such a scene still counts here; the loop above reports the button itself.
    const auto reached = reachable(buttons, from);
    for (const auto& to : opened)
      if (!reached.count(to)) out.push_back(to + " cannot be reached from " + from + " " + when);
  }
  return out;
}

std::string text(LevelSession& s, const std::string& path) {
  // The cast gives null both for a missing clip and for one that is no text field. The note
  // returned then makes a comparison fail with the path in its message.
  auto* t = dynamic_cast<rt::TextField*>(s.find(path));
  return t ? t->text : "<no text " + path + ">";
}

std::vector<std::string> flagsOf(const engine::Data& data) {
  std::vector<std::string> out;
  for (const auto& name : data.names())
    if (data.type(name) == engine::MemberType::Flag) out.push_back(name);
  return out;
}

// The level-complete panel with the score of the clock and every end flag set and saved; then
// "end": an empty level store and every flag reset.
void expectEnd(LevelSession& s, const std::string& endScene, const std::vector<std::string>& endFlags) {
  EXPECT_EQ(s.label(), endScene);
  // Stops here if the panel is missing, as the next line reads through the clip. It leaves only
  // this function, so the caller runs on unless it checks for fatal failures.
  ASSERT_TRUE(s.shown("great"));
  EXPECT_EQ(s.find("great")->currentFrame(), 2);
  for (const auto& f : endFlags) {
    EXPECT_TRUE(s.flag(f)) << f;
    EXPECT_TRUE(s.store().getBool(f)) << f << " in the level store";
  }
  // Read before the tap below, so the shown, held and stored scores are all compared with one
  // clock value.
  const double seconds = s.game().timeCount;
  EXPECT_GT(seconds, 0);
  EXPECT_EQ(s.game().gameScore, engine::scoreFor(seconds));
  EXPECT_EQ(text(s, "great.score_txt"), rt::formatNumber(engine::scoreFor(seconds)));
  EXPECT_EQ(s.store().getNumber("gameScore", -1), engine::scoreFor(seconds));
  // The checks of the stored flags and score have to stand above this tap, since the store is
  // expected to be empty after it.
  s.tap("great.con");
  EXPECT_EQ(s.label(), "end");
  EXPECT_TRUE(s.store().empty());
  for (const auto& f : flagsOf(s.data())) EXPECT_FALSE(s.flag(f)) << f << " after the end";
  EXPECT_EQ(s.data().currentlabel(), "main1");
}

Snapshot Snapshot::of(LevelSession& s) {
  Snapshot shot;
  // The resume label comes from the Data, not from the place now showing, because that is what a
  // continue goes by; expectRestored compares the two.
  shot.resume = s.data().currentlabel();
  for (int item = 1; item <= s.game().spec().itemCount(); ++item) shot.units[item] = s.units(item);
  for (const auto& f : flagsOf(s.data())) shot.flags[f] = s.flag(f);
  shot.seconds = s.game().timeCount;
  // A board's layout once it has been dealt: its store key is there (before, the restore
  // fills in a default list).
  for (const auto& name : s.data().names())
    if (s.data().type(name) == engine::MemberType::Layout && s.store().has(name)) shot.layouts[name] = s.data().get(name);
  return shot;
}

void expectRestored(LevelSession& s, const Snapshot& before) {
  // A resume label that is no place of the level is expected to lead to "main1".
  const std::string place = s.game().isPlace(before.resume) ? before.resume : "main1";
  EXPECT_EQ(s.label(), place);
  for (auto [item, count] : before.units) EXPECT_EQ(s.units(item), count) << "item " << item;
  for (const auto& [f, on] : before.flags) EXPECT_EQ(s.flag(f), on) << f;
  // Compared exactly, so no game time may pass between the continue and this call.
  EXPECT_EQ(s.game().timeCount, before.seconds);
  EXPECT_EQ(text(s, "time_txt"), engine::clockText(before.seconds));
  // Boards not yet dealt were left out of the snapshot, so nothing is asked of them here.
  for (const auto& [name, layout] : before.layouts) EXPECT_EQ(s.data().get(name), layout) << name;
}

}  // namespace levels::test

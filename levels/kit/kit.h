#pragma once
// The level kit: what every level declares itself with.
//
// How to declare a level (levels/levelNN/, namespace levels::levelNN)
//  1. levelNN.h / levelNN.cpp: one declaration, and nothing else:
//       const kit::Level& level() {
//         static const kit::Level declared{{.number = 3, .store = "escape055",
//             .data = engine::DataVariant::standard().widen("Clue", 30),  // the level's own members
//             .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
//         return declared;
//       }
//     Layout, restore and data take the standard ones unless the level has its own.
//     The kit builds the LevelSpec once from it (title "Quindaris: level 3") and makes the module
//     root for every load. Register it in app/built_pieces.cpp:
//       registry.registerLevel(levels::level03::level());
//  2. Tables are data (engine/level_tables.h): item names, looks (item_looks.h) and stacks, pick-ups, inner views, drop
//     rules, checks, hide rules, view records, hint rules and pages. Places are rt::Placement
//     lists by label, made with the builders here:
//       - a scene is a Room table (room.h), built in the order of its fields:
//           Room hall() {
//             return {.title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
//                     .views = {{27, "Shelf"}, {8, "Pedestal"}, plainView(9, "Picture")},
//                     .props = {highlight("zomhit1", around(door)), target("zm1", ..)},
//                     .ways = {{1, "To the study"}, {3, "To the workshop", kRightExit}},
//                     .reveal = "open37"};
//           }
//         view k stands in slot(k / 3, k % 3) (reading order, three to a row) and way k at way(k)
//         unless the entry gives its box; `cover` lies over the ways and `top` over the reveal
//         button, which flashes the room's highlights so far (or `flashes`, in that order);
//         addRooms(s, {..}) makes main1, main2, ..; openingWay(..) is a way on that stands open
//         once its trigger is set;
//       - backdrop, card, sign, gridCard: the pictures (places.h);
//       - highlight("zomhitN", box) beside drop target N; sceneButton(N, box, caption): `mainN`;
//       - a reveal highlight given a guard (whileNoneSet / whileAllSet, joined by &&) flashes only
//         while the guard holds (a room's `guards`);
//       - pickup(N, box) and reward(N): pick-ups captioned from the item table;
//       - target / jumpBack (drop targets), holder (`holder`N), itemContainer and socketStand:
//         what a view holds, in the standard boxes unless a box is given;
//       - flagged<Kind>(box, params): a clip named after the flag it writes (a puzzle after its
//         solved flag, a container or switch after its `flag`, an exit after its played flag);
//         named<Kind>(name, box, params) for a clip the rules name (`zm4`) or one that writes no
//         flag (`animation1`);
//       - puzzle(flag, prerequisites, consumes, rewards), dials(code), sockets(...), boardParams(...),
//         tapOnceGrid(...): the shared parameter parts (puzzle_parts.h);
//       - hideView(N, when) and viewRecords(s): a level's hide rules and view records; rules.cpp
//         and tables.cpp take the names they are written with from kit::rules and kit::tables.
//     Keep every answer once (a codes.h of the level) so a clue card and its lock agree.
//  3. A kind only this level has lives in the level's folder; it reaches the level through
//     engine::LevelAccess (findLevel / levelOf), as the shared kinds do.
//  4. Tests: tests/levels/levelNN/ holds the level's road (its module with the ways between its
//     scenes, the steps from "play" to the level-complete panel, the flags set by then, the scenes
//     opened at a step) and tests of its own rules only; one row in tests/levels/conformance_test.cpp
//     runs every shared check over it. Its walkthrough script lives once in
//     tests/scenarios/levelNN/walkthrough.inc, included by play_through.script and in_shell.script.
//     The build checks the layers: a level includes only itself, the kit, the engine and the
//     runtime.
#include "levels/kit/item_looks.h"
#include "levels/kit/level.h"
#include "levels/kit/places.h"
#include "levels/kit/puzzle_parts.h"
#include "levels/kit/room.h"

// What a level's rules.cpp is written with (`using namespace kit::rules;`).
namespace levels::kit::rules {
using engine::Condition;
using engine::HideRule;
using engine::HintRule;
using kit::hideView;
using kit::spaced;
}  // namespace levels::kit::rules

// What a level's tables.cpp is written with (`using namespace kit::tables;`).
namespace levels::kit::tables {
using engine::ClipAction;
using engine::CompletionCheck;
using engine::Condition;
using engine::DropRule;
using engine::ItemLook;
using engine::ItemUse;
using engine::SocketGroup;
using kit::dropOn;
using kit::written;
using Shape = engine::ItemLook::Shape;
using namespace kit::colour;
}  // namespace levels::kit::tables

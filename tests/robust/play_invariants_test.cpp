// The play invariants catch what they are for: each case plays the fixture level to a sound
// state, breaks one thing behind the game's back, and expects the checker to name it.
#include <gtest/gtest.h>

#include <functional>

#include "../runtime/scratch_dir.h"
#include "app/game_hooks.h"
#include "app/play_invariants.h"
#include "engine/data.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "robust_targets.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/services_fake.h"

namespace robust {
namespace {

struct Breakage {
  const char* name;
  std::function<void(engine::GameClip&, rt::Store&)> breakIt;
  const char* named;  // a part of what the checker must say
  // Judged by a checker that saw no earlier turn (one that did would first see a flag drop).
  bool freshChecker = false;
};

const Breakage kBreakages[] = {
    {"slot_record_lost", [](engine::GameClip&, rt::Store& s) { s.set("inv1", rt::List{}); },
     "slot 1 holds"},
    {"flag_dropped", [](engine::GameClip& g, rt::Store&) { g.data().setFlag("obj_taken2", false); },
     "flag obj_taken2 went from true to false"},
    {"held_but_never_taken",
     [](engine::GameClip& g, rt::Store& s) {
       g.data().setFlag("obj_taken2", false);
       s.set("obj_taken2", false);
     },
     "item 2 is held but none of its objects is taken", true},
    {"taken_and_gone", [](engine::GameClip& g, rt::Store&) { g.inventory().visiblefalse(2); },
     "item 2 was taken and is neither in the inventory nor used"},
    {"flag_not_stored", [](engine::GameClip& g, rt::Store&) { g.data().setFlag("Clue3_saw"); },
     "flag Clue3_saw is set in play but not in the level store"},
    {"lock_left_on", [](engine::GameClip& g, rt::Store&) { g.enablefalse(); },
     "the input lock is on with nothing playing or pending"},
    {"store_file_stale",
     [](engine::GameClip&, rt::Store& s) { testing_support::writeBytes(s.file(), "{\"saved\": \"saved\"}\n"); },
     "on disk"},
};

class PlayInvariantsCatch : public ::testing::TestWithParam<Breakage> {};

TEST_P(PlayInvariantsCatch, TheBrokenPart) {
  testing_support::ScratchDir dir, scratch;
  rt::Log::clear();
  rt::RuntimeOptions o;
  o.saveDir = dir.path();
  o.services = rt::Services::fakes();
  o.dayOfMonth = 5;
  rt::Runtime runtime(std::move(o));
  app::LiveGameHooks hooks(registry());
  ASSERT_EQ(hooks.boot({false, kFixtureLevel}), "");
  runtime.advance(0);
  engine::GameClip* game = app::findGameClip(runtime.stage());
  ASSERT_NE(game, nullptr);
  auto tap = [&](const char* name) {
    rt::Clip* c = game->find(name);
    ASSERT_NE(c, nullptr) << name;
    rt::Point p = c->stageBounds().centre();
    runtime.stage().pointerDown(p.x, p.y);
    runtime.stage().pointerUp(p.x, p.y);
    runtime.advance(0);
  };
  tap("play_btn");
  runtime.advance(10);
  tap("object2");
  runtime.advance(1000);  // the flight lands

  app::PlayInvariants check(scratch.path());
  ASSERT_EQ(check.check(), "") << "the sound state before the breakage";
  ASSERT_EQ(hooks.itemCount(2), 1);
  GetParam().breakIt(*game, *game->sharedobj);
  runtime.advance(0);  // the turn ends: what was written in memory reaches disk
  app::PlayInvariants fresh(scratch.path());
  const std::string why = GetParam().freshChecker ? fresh.check() : check.check();
  EXPECT_NE(why.find(GetParam().named), std::string::npos) << "the checker says: " << why;
}

INSTANTIATE_TEST_SUITE_P(Breakages, PlayInvariantsCatch, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace robust

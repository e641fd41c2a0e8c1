// Application lifecycle: keyed handlers, owners, firing while handlers change, idle and present.
#include "runtime/lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace {

using rt::LifecycleEvent;

// Each test gets a fresh Lifecycle and an empty ran_. Handlers made by note() append to ran_, so
// its contents show both which handlers ran and in what order.
class LifecycleTest : public ::testing::Test {
 protected:
  // A handler that notes its name when it runs.
  rt::Lifecycle::Handler note(const std::string& what) {
    return [this, what] { ran_.push_back(what); };
  }
  rt::Lifecycle life_;
  std::vector<std::string> ran_;
};

TEST_F(LifecycleTest, HandlersAreKeyedByEventAndName) {
  life_.on(LifecycleEvent::Deactivate, "deActivate", note("first"), rt::kShellOwner);
  // Registering a taken pair of event and name keeps the first handler, so "again" must not show
  // up in ran_. The same name under Activate is a separate entry, and the later off() for
  // Deactivate leaves it in place.
  life_.on(LifecycleEvent::Deactivate, "deActivate", note("again"), rt::kShellOwner);  // no-op
  life_.on(LifecycleEvent::Deactivate, "another", note("another"), rt::kShellOwner);
  life_.on(LifecycleEvent::Activate, "deActivate", note("activate"), rt::kShellOwner);
  life_.fire(LifecycleEvent::Deactivate);
  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "another"}));

  ran_.clear();
  life_.off(LifecycleEvent::Deactivate, "deActivate");
  life_.fire(LifecycleEvent::Deactivate);
  life_.fire(LifecycleEvent::Activate);
  EXPECT_EQ(ran_, (std::vector<std::string>{"another", "activate"}));
}

TEST_F(LifecycleTest, HandlersRunInRegistrationOrder) {
  // The names are registered out of alphabetical order, so a container sorted by name would fail
  // this test.
  life_.on(LifecycleEvent::Exit, "zeta", note("zeta"), rt::kShellOwner);
  life_.on(LifecycleEvent::Exit, "alpha", note("alpha"), rt::kShellOwner);
  life_.on(LifecycleEvent::Exit, "mid", note("mid"), rt::kShellOwner);
  life_.fire(LifecycleEvent::Exit);
  EXPECT_EQ(ran_, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST_F(LifecycleTest, ReleasingAnOwnerRemovesOnlyItsHandlers) {
  const rt::OwnerId level = 7;
  life_.on(LifecycleEvent::Deactivate, "shell", note("shell"), rt::kShellOwner);
  life_.on(LifecycleEvent::Deactivate, "level", note("level"), level);
  life_.on(LifecycleEvent::Idle, "levelIdle", note("levelIdle"), level);
  // One release clears the owner's handlers under every event it used, here both Deactivate and
  // Idle.
  life_.releaseOwner(level);
  life_.fire(LifecycleEvent::Deactivate);
  life_.fire(LifecycleEvent::Idle);
  EXPECT_EQ(ran_, std::vector<std::string>{"shell"});
  // Released names can be registered afresh.
  life_.on(LifecycleEvent::Deactivate, "level", note("level again"), 8);
  life_.fire(LifecycleEvent::Deactivate);
  // The list was not cleared after the first check, so "shell" appears once for each Deactivate
  // firing.
  EXPECT_EQ(ran_, (std::vector<std::string>{"shell", "shell", "level again"}));
}

TEST_F(LifecycleTest, HandlersMayChangeHandlersWhileFiring) {
  // The first handler removes itself and b, adds c, and drops d by releasing owner 3. Of those
  // still due only e runs, giving a, e. The second firing finds e and c, in the order they were
  // registered.
  life_.on(LifecycleEvent::Activate, "a", [this] {
    ran_.push_back("a");
    life_.off(LifecycleEvent::Activate, "a");  // itself
    life_.off(LifecycleEvent::Activate, "b");  // one still due
    life_.on(LifecycleEvent::Activate, "c", note("c"), rt::kShellOwner);  // waits for the next
    life_.releaseOwner(3);
  }, rt::kShellOwner);
  life_.on(LifecycleEvent::Activate, "b", note("b"), rt::kShellOwner);
  life_.on(LifecycleEvent::Activate, "d", note("d"), 3);
  life_.on(LifecycleEvent::Activate, "e", note("e"), rt::kShellOwner);
  life_.fire(LifecycleEvent::Activate);
  EXPECT_EQ(ran_, (std::vector<std::string>{"a", "e"}));
  ran_.clear();
  life_.fire(LifecycleEvent::Activate);
  EXPECT_EQ(ran_, (std::vector<std::string>{"e", "c"}));
}

// The new b has the same event and name as the one that was due. A firing that looked up its
// remaining handlers by name alone would run it too early, so the two registrations must be told
// apart.
TEST_F(LifecycleTest, HandlerRemovedAndRegisteredAnewWaitsForTheNextFiring) {
  life_.on(LifecycleEvent::Present, "a", [this] {
    ran_.push_back("a");
    life_.off(LifecycleEvent::Present, "b");
    life_.on(LifecycleEvent::Present, "b", note("new b"), rt::kShellOwner);
  }, rt::kShellOwner);
  life_.on(LifecycleEvent::Present, "b", note("old b"), rt::kShellOwner);
  life_.fire(LifecycleEvent::Present);
  EXPECT_EQ(ran_, std::vector<std::string>{"a"});
}

TEST_F(LifecycleTest, IdleAndPresentFollowInput) {
  life_.on(LifecycleEvent::Idle, "userIdele", note("idle"), rt::kShellOwner);
  life_.on(LifecycleEvent::Present, "userActive", note("present"), rt::kShellOwner);
  // The threshold is inclusive: 39999 after the last input is not idle yet, 40000 is.
  life_.setIdleThreshold(40000);

  struct Step {
    bool input;  // noteInput, else checkIdle
    double at;
    std::vector<std::string> ranSoFar;
  };
  // The steps run on one Lifecycle and build on each other, so their order matters. At 120000 only
  // 39998 have passed since the input at 80002, so nothing fires. The input at 100000 then moves
  // the start, and 140000 is exactly 40000 later.
  const Step steps[] = {
      {true, 0, {}},
      {false, 39999, {}},
      {false, 40000, {"idle"}},
      {false, 80000, {"idle"}},                       // once per idle spell
      {true, 80001, {"idle", "present"}},
      {true, 80002, {"idle", "present"}},             // present only after idleness
      {false, 120000, {"idle", "present"}},           // counted from the last input
      {true, 100000, {"idle", "present"}},
      {false, 140000, {"idle", "present", "idle"}},
      {true, 140001, {"idle", "present", "idle", "present"}},
  };
  for (const Step& s : steps) {
    if (s.input) life_.noteInput(s.at);
    else life_.checkIdle(s.at);
    EXPECT_EQ(ran_, s.ranSoFar) << (s.input ? "input at " : "check at ") << s.at;
    // The state must agree with the events: idle from the Idle firing up to the Present firing,
    // and not idle before the first of them.
    EXPECT_EQ(life_.isIdle(), !ran_.empty() && ran_.back() == "idle") << s.at;
  }
}

TEST_F(LifecycleTest, ThresholdZeroIsNeverIdle) {
  life_.on(LifecycleEvent::Idle, "userIdele", note("idle"), rt::kShellOwner);
  // Zero and negative thresholds both switch idling off, however late the check comes.
  for (double threshold : {0.0, -5.0}) {
    life_.setIdleThreshold(threshold);
    life_.checkIdle(1e9);
  }
  EXPECT_TRUE(ran_.empty());
  EXPECT_FALSE(life_.isIdle());
}

TEST_F(LifecycleTest, ExitIsRequestedOnce) {
  life_.on(LifecycleEvent::Exit, "exit", note("exit"), rt::kShellOwner);
  EXPECT_FALSE(life_.exitRequested());
  // The request itself fires the Exit event, with no separate fire() call, and a second request
  // does not run the handlers again.
  life_.requestExit();
  life_.requestExit();
  EXPECT_TRUE(life_.exitRequested());
  EXPECT_EQ(ran_, std::vector<std::string>{"exit"});
}

TEST(LifecycleInRuntime, HandlersRunUnderTheirOwner) {
  // The process id in the name keeps test processes that run side by side out of each other's
  // directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("escape-lifecycle-" + std::to_string(::getpid()));
  {
    // The runtime lives in an inner block so that it is destroyed before its save directory is
    // deleted.
    rt::RuntimeOptions o;
    o.saveDir = dir;
    rt::Runtime runtime(std::move(o));
    const rt::OwnerId level = runtime.newOwner();
    // Starts as no owner, so the check below also fails if the handler did not run at all.
    // Afterwards the shell must be current again, or later work would be put down to the level.
    rt::OwnerId seen = rt::kNoOwner;
    runtime.lifecycle().on(LifecycleEvent::Deactivate, "level",
                           [&] { seen = runtime.currentOwner(); }, level);
    runtime.lifecycle().fire(LifecycleEvent::Deactivate);
    EXPECT_EQ(seen, level);
    EXPECT_EQ(runtime.currentOwner(), rt::kShellOwner);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

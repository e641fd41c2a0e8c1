// Link and walkthrough buttons open the address of their setting (recorded by the scripted
// address opener), after "but1" where the kind plays it; an empty setting opens nothing, and an
// address that is not http or https is refused.
#include <gtest/gtest.h>

#include <functional>

#include "engine/kinds/link_button.h"
#include "engine/kinds/social_link_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/notice.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

// One row pairs a button with what a tap on it must do. The clip is built through a function, not
// stored, so that it can be made after the test has reset the fixture and written the setting.
struct LinkRow {
  const char* name;
  std::string settingKey;
  std::function<std::shared_ptr<rt::Clip>(KindsTest&)> show;
  std::string tapped;  // the child tapped ("": the clip)
  // True when exactly one "but1" is expected from the tap, false when no sound at all is.
  bool sound;
  bool handCursor;
};

class LinkButtonsTest : public KindsTest {
 public:
  // Returns the base clip type, which lets buttons of different classes share the one function
  // signature in LinkRow.
  template <class Kind, class Params>
  std::shared_ptr<rt::Clip> place(const Params& p) {
    return show<Kind>(p);
  }

 protected:
  std::vector<LinkRow> rows() {
    // Takes the hand cursor before the sound, while a LinkRow lists the sound first:
    // Symbol28copy_30 passes false, true here and ends its row with true, false.
    auto link = [](std::string key, std::string handler, bool hand, bool sound) {
      LinkButtonParams p;
      p.settingKey = std::move(key);
      p.handler = std::move(handler);
      p.handCursor = hand;
      p.soundFirst = sound;
      return p;
    };
    // The second argument is a null pointer that only carries the button's type and is never
    // dereferenced. The parameters are captured by value, so the returned function outlives this
    // call.
    auto as = [](auto params, auto* kind) {
      using Kind = std::remove_pointer_t<decltype(kind)>;
      // The downcast holds only when the fixture passed in is a LinkButtonsTest, as it is for the
      // tests below, which pass themselves.
      return [params](KindsTest& t) { return static_cast<LinkButtonsTest&>(t).place<Kind>(params); };
    };
    // The key in each row must equal the one its parameters read, otherwise the test writes a
    // setting the button never looks at.
    return {
        {"fjfgkfhcopy2_14", "level.walkthrough.1",
         as(WalkthroughButtonParams::forLevel(1), static_cast<WalkthroughButton*>(nullptr)), "walkthrough", true, true},
        {"gfgfdgcopy_24", "social.page.1",
         as(SocialLinkButtonParams{"googleBtn", "googkFunc", "social.page.1", "g+"},
            static_cast<SocialLinkButton*>(nullptr)),
         "googleBtn", true, true},
        {"jhdufgfgcopy_22", "social.page.2",
         as(SocialLinkButtonParams{"tweeterBtn", "tweeterfunc", "social.page.2", "t"},
            static_cast<SocialLinkButton*>(nullptr)),
         "tweeterBtn", true, true},
        {"jkgdfgcopy_20", "social.page.3",
         as(SocialLinkButtonParams{"faceBtn", "facebookfunc", "social.page.3", "f"},
            static_cast<SocialLinkButton*>(nullptr)),
         "faceBtn", true, true},
        {"Symbol24_102", "games.page", as(link("games.page", "homefunc", true, true), static_cast<LinkButton*>(nullptr)),
         "", true, true},
        {"Symbol28copy_30", "site.page", as(link("site.page", "fun", false, true), static_cast<LinkButton*>(nullptr)),
         "", true, false},
        {"Symbol41copy2_27", "developer.page",
         as(link("developer.page", "tolvaneClick", true, false), static_cast<LinkButton*>(nullptr)), "", false, true},
    };
  }
};

TEST_F(LinkButtonsTest, EachOpensItsConfiguredAddress) {
  for (const auto& row : rows()) {
    SCOPED_TRACE(row.name);
    // The checks compare whole lists of opened addresses and sounds, so nothing may carry over
    // from the previous row.
    fresh();
    const std::string address = "https://example.com/" + row.settingKey;
    runtime->settings().set(row.settingKey, address);
    auto clip = row.show(*this);
    rt::Clip& target = row.tapped.empty() ? *clip : *clip->child(row.tapped);
    EXPECT_EQ(target.buttonMode, row.handCursor);
    tap(target);
    EXPECT_EQ(urls().opened, std::vector<std::string>{address});
    EXPECT_EQ(level->sounds, row.sound ? std::vector<std::string>{"but1"} : std::vector<std::string>{});
    EXPECT_TRUE(level->writes.empty());  // no coins, no flags
  }
}

TEST_F(LinkButtonsTest, EmptySettingOpensNothingAndOtherSchemesAreRefused) {
  auto button = show<WalkthroughButton>(WalkthroughButtonParams::forLevel(1));
  tap(*button->child("walkthrough"));
  EXPECT_TRUE(urls().opened.empty());
  EXPECT_TRUE(rt::Log::contains("no address is set for \"level.walkthrough.1\""));

  // The button already on stage must pick up the new value, so the setting has to be read at the
  // tap, not when the button is built.
  runtime->settings().set("level.walkthrough.1", "file:///etc/passwd");
  tap(*button->child("walkthrough"));
  EXPECT_TRUE(urls().opened.empty());
  EXPECT_EQ(urls().refused, std::vector<std::string>{"file:///etc/passwd"});
}

// A button that can open nothing here says so for a few seconds, never silence; the notice takes
// no taps, so the button under it still answers.
TEST_F(LinkButtonsTest, EachSaysSoWhenItsPageCannotBeOpenedHere) {
  for (const auto& row : rows()) {
    // An empty setting and a refused scheme must end in the same notice, which makes fourteen
    // cases for the seven rows.
    for (const char* address : {"", "file:///etc/passwd"}) {
      SCOPED_TRACE(std::string(row.name) + " with \"" + address + "\"");
      fresh();
      runtime->settings().set(row.settingKey, address);
      auto clip = row.show(*this);
      rt::Clip& target = row.tapped.empty() ? *clip : *clip->child(row.tapped);
      tap(target);
      EXPECT_TRUE(urls().opened.empty());
      auto* notice = dynamic_cast<Notice*>(stage().descendant(Notice::kName));
      ASSERT_NE(notice, nullptr) << "no notice shown";
      EXPECT_EQ(notice->message(), Notice::kPageUnavailable);
      EXPECT_FALSE(notice->mouseEnabled);
      tap(target);  // a second tap replaces the notice
      // Looked up afresh, because the second tap may have destroyed the clip that the earlier
      // pointer refers to.
      rt::Clip* again = stage().descendant(Notice::kName);
      ASSERT_NE(again, nullptr);
      int shown = 0;
      // The lookup by name yields a single clip, so a leftover notice shows only by counting the
      // siblings: two stacked ones would give 2.
      for (const auto& c : again->parent()->children()) shown += c && c->name() == Notice::kName;
      EXPECT_EQ(shown, 1);
      advance(Notice::kShownMs + 50);
      EXPECT_EQ(stage().descendant(Notice::kName), nullptr) << "the notice goes by itself";
    }
  }
}

TEST_F(LinkButtonsTest, LinkOnAChildOnPressThatStopsOnFrameOne) {
  LinkButtonParams p;
  p.settingKey = "store.page";
  p.tapChild = true;
  p.event = rt::PointerType::Press;
  p.stopsOnFrame1 = true;
  p.frames = 3;
  runtime->settings().set("store.page", "https://example.com/store");
  auto button = show<LinkButton>(p);
  // With three frames, a clip that did not stop would have moved off frame 1 by now.
  playFrames(2);
  EXPECT_EQ(button->currentFrame(), 1);
  rt::Clip& mc = *button->child("mc");
  EXPECT_TRUE(mc.buttonMode);
  const rt::Point at = centre(mc);
  // No release is sent, so a link that waited for a full tap would leave the list empty.
  stage().pointerDown(at.x, at.y);
  EXPECT_EQ(urls().opened.size(), 1u);  // on the press, before any release
}

TEST_F(LinkButtonsTest, OutsideALevelTheLinkStillOpens) {
  runtime->settings().set("site.page", "https://example.com/site");
  LinkButtonParams p;
  p.settingKey = "site.page";
  // The sound is asked for although no level is there, and the link has to open regardless.
  p.soundFirst = true;
  auto button = std::make_shared<LinkButton>(p);
  button->setBox({500, 400, 100, 40});
  stage().addChild(button);
  tap(*button);
  EXPECT_EQ(urls().opened, std::vector<std::string>{"https://example.com/site"});
}

}  // namespace
}  // namespace engine::test

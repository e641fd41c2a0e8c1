// Settings: a flat JSON object of strings; a bad file changes nothing and says why.
#include "runtime/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/log.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary directory and a cleared log, so neither files nor log lines
// carry over from one test to the next.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so the pattern must be a writable
    // string.
    std::string pattern = (fs::temp_directory_path() / "escape-settings-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    rt::Log::clear();
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path write(const std::string& text) {
    const fs::path file = dir_ / "settings.json";
    // The temporary stream closes at the end of this statement, so the text is on the file before
    // loadFile opens it. A later call in the same test replaces the earlier text.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  fs::path dir_;
};

TEST_F(SettingsTest, EverythingIsEmptyByDefault) {
  rt::Settings s;
  EXPECT_TRUE(s.all().empty());
  EXPECT_EQ(s.get("probe.address"), "");
  EXPECT_EQ(s.get("walkthrough.3"), "");
}

TEST_F(SettingsTest, LoadsAFlatObjectOfStringsOverWhatIsHeld) {
  rt::Settings s;
  s.set("store.page", "https://old.example.org");
  s.set("site.page", "https://site.example.org");
  ASSERT_TRUE(s.loadFile(write(R"({"store.page": "https://example.org/app",
                                   "probe.address": "example.org:443", "walkthrough.1": ""})")));
  // A key in both places takes the file's value, and a key the file lacks, here site.page, keeps
  // the value set earlier.
  EXPECT_EQ(s.get("store.page"), "https://example.org/app");
  EXPECT_EQ(s.get("probe.address"), "example.org:443");
  EXPECT_EQ(s.get("site.page"), "https://site.example.org");
  EXPECT_EQ(s.get("walkthrough.1"), "");
}

TEST_F(SettingsTest, BadFileIsIgnoredWholeWithALogLine) {
  // In the case with the number 5, a valid probe.address precedes the bad value, so a loader that
  // stored entries as it parsed them would fail the probe.address check below.
  const std::string bad[] = {
      "",
      "not json",
      R"({"store.page": "https://example.org")",
      R"(["store.page", "x"])",
      R"("just text")",
      R"({"probe.address": "example.org:443", "store.page": 5})",
      R"({"store.page": {"nested": "x"}})",
      R"({"store.page": null})",
  };
  for (const std::string& text : bad) {
    rt::Log::clear();
    rt::Settings s;
    s.set("store.page", "kept");
    EXPECT_FALSE(s.loadFile(write(text))) << text;
    EXPECT_EQ(s.get("store.page"), "kept") << text;
    EXPECT_EQ(s.get("probe.address"), "") << text;
    EXPECT_TRUE(rt::Log::contains("settings: ")) << text;
    EXPECT_TRUE(fs::exists(dir_ / "settings.json")) << "the file itself is left alone";
  }
}

TEST_F(SettingsTest, MissingFileIsReported) {
  rt::Settings s;
  EXPECT_FALSE(s.loadFile(dir_ / "absent.json"));
  EXPECT_TRUE(rt::Log::contains("cannot be read"));
  EXPECT_TRUE(s.all().empty());
}

}  // namespace

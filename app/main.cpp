// The escape command: the desktop window, or a headless play-through of a script.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/boot_registry.h"
#include "app/game_hooks.h"
#include "app/random_player.h"
#include "app/save_folder.h"
#include "runtime/deferred_sound.h"
#include "runtime/game_name.h"
#include "runtime/headless/script_runner.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/sdl/sdl_sound.h"
#include "runtime/sdl/window.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUsageError = 2;

// A whole number from lo to hi; what is not a number is told so, not that it is out of range.
CLI::Validator wholeNumber(long lo, long hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        std::size_t used = 0;
        long value = 0;
        try {
          value = std::stol(text, &used);
        } catch (...) {
          used = 0;
        }
        if (used == 0 || used != text.size())
          return "\"" + text + "\" is not a number: give a whole number from " + std::to_string(lo) + " to " +
                 std::to_string(hi);
        if (value < lo || value > hi)
          return text + " is not in range " + std::to_string(lo) + " to " + std::to_string(hi);
        return {};
      },
      "INT in [" + std::to_string(lo) + " - " + std::to_string(hi) + "]");
}

struct Options {
  bool headless = false;
  std::string script;
  std::string saveDir;
  std::string screenshot;
  std::string settings;
  int level = 0;
  int day = 0;
  bool verbose = false;
  int randomSteps = 0;        // --random-play N: N random steps instead of a script
  std::string seedText = "1";
  std::uint64_t seed = 1;
  int quitAfterFrames = 0;    // the window closes once this many frames are shown
};

// The seed as given: decimal digits only, within 0 .. 2^64-1 (no sign, no wrap, no saturation).
std::optional<std::uint64_t> parseSeed(const std::string& text) {
  std::uint64_t value = 0;
  if (text.empty() || text.size() > 20 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// $XDG_DATA_HOME/escape, else ~/.local/share/escape; nullopt when neither can be found.
std::optional<fs::path> defaultSaveDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data && fs::path(data).is_absolute()) return fs::path(data) / "escape";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "escape";
  return std::nullopt;
}

// The save folder held for this run (a fresh temporary one when none is given); nullopt, said on
// stderr, when the game cannot use it.
std::optional<app::SaveFolder> holdSaveFolder(const fs::path& given) {
  std::string why;
  auto held = app::SaveFolder::hold(given, &why);
  if (!held) std::cerr << "escape: " << why << "\n";
  return held;
}

// Reads the script named on the command line as an include is read (a regular file of bounded
// size: a FIFO or a device would hang the run); says why not on stderr.
bool readScript(const std::string& file, std::string& text) {
  std::string why;
  if (rt::ScriptRunner::readScript(file, text, &why)) return true;
  std::cerr << "escape: " << why << "\n";
  return false;
}
// Loads the settings named on the command line, else settings.json in the save folder if there.
bool loadSettings(rt::Settings& settings, const Options& options, const fs::path& saveDir) {
  if (!options.settings.empty()) {
    std::string why;
    if (!settings.loadFile(options.settings, &why)) {
      std::cerr << "escape: the settings file " << options.settings << " is not used: " << why << "\n";
      return false;
    }
    return true;
  }
  std::error_code ec;
  fs::path inSaveDir = saveDir / "settings.json";
  if (fs::is_regular_file(inSaveDir, ec)) settings.loadFile(inSaveDir);
  return true;
}

int runHeadless(const Options& options) {
  std::string text;
  if (!readScript(options.script, text)) return kUsageError;
  auto held = holdSaveFolder(options.saveDir);
  if (!held) return kUsageError;
  const fs::path& saveDir = held->path();

  int code;
  {
    rt::RuntimeOptions runtimeOptions;
    runtimeOptions.saveDir = saveDir;
    runtimeOptions.services = rt::Services::fakes();
    runtimeOptions.dayOfMonth = options.day;
    rt::Runtime runtime(std::move(runtimeOptions));
    if (!loadSettings(runtime.settings(), options, saveDir)) return kUsageError;
    app::LiveGameHooks hooks;
    rt::ScriptRunner runner(hooks, std::cout);
    code = runner.run(text, options.script);
    if (!options.screenshot.empty()) {
      std::string why = runner.screenshot ? runner.screenshot(options.screenshot)
                                          : "screenshots are not available";
      if (!why.empty()) {
        std::cerr << "escape: screenshot " << options.screenshot << ": " << why << "\n";
        if (code == rt::ScriptRunner::kPassed) code = kUsageError;
      }
    }
  }
  return code;
}

// A seeded random play of the shell or one level; 0 when every invariant held, 1 when one broke.
int runRandomPlay(const Options& options) {
  auto held = holdSaveFolder(options.saveDir);
  if (!held) return kUsageError;
  const fs::path& saveDir = held->path();

  rt::RuntimeOptions runtimeOptions;
  runtimeOptions.saveDir = saveDir;
  runtimeOptions.services = rt::Services::fakes();
  runtimeOptions.dayOfMonth = options.day;
  rt::Runtime runtime(std::move(runtimeOptions));
  if (!loadSettings(runtime.settings(), options, saveDir)) return kUsageError;
  app::RandomPlayOptions play;
  play.seed = options.seed;
  play.steps = options.randomSteps;
  play.target = rt::BootTarget{options.level == 0, options.level};
  if (!options.script.empty()) {
    std::string text;
    if (!readScript(options.script, text)) return kUsageError;
    // The prelude is played from its text, so its includes are read in place here.
    std::string why;
    auto whole = rt::ScriptRunner::inlined(text, options.script, &why);
    if (!whole) {
      std::cerr << "escape: " << why << "\n";
      return rt::ScriptRunner::kScriptError;
    }
    play.prelude = *whole;
  }
  app::RandomPlayReport report;
  {
    app::RandomPlayer player(app::BootRegistry::global(), play);
    report = player.run();
  }
  std::cout << report.summary(play);
  if (!report.started) return kUsageError;
  return report.ok() ? 0 : 1;
}

int runWindowed(const Options& options) {
  fs::path saveDir;
  if (!options.saveDir.empty()) {
    saveDir = options.saveDir;
  } else if (auto found = defaultSaveDir()) {
    saveDir = *found;
  } else {
    std::cerr << "escape: no save folder (HOME is not set): give one with --save-dir DIR\n";
    return kUsageError;
  }
  auto held = holdSaveFolder(saveDir);
  if (!held) return kUsageError;

  rt::RuntimeOptions runtimeOptions;
  runtimeOptions.saveDir = saveDir;
  // The sound library and device open once the first frame is shown: they are not needed for it,
  // and loading them first would keep the window waiting. What plays before is held until then.
  rt::SdlSound* device = nullptr;
  auto sound = std::make_unique<rt::DeferredSound>([&device] {
    auto made = std::make_unique<rt::SdlSound>();
    device = made.get();
    return made;
  });
  rt::DeferredSound& deferredSound = *sound;
  runtimeOptions.sound = std::move(sound);
  runtimeOptions.services = rt::Services::desktop();
  runtimeOptions.dayOfMonth = options.day;
  rt::Runtime runtime(std::move(runtimeOptions));
  if (!loadSettings(runtime.settings(), options, saveDir)) return kUsageError;

  app::LiveGameHooks hooks;
  rt::BootTarget target{options.level == 0, options.level};
  rt::WindowOptions window;
  // The game boots while the window opens.
  std::string bootError;
  window.alongsideOpening = [&] {
    bootError = hooks.boot(target);
    return bootError.empty();
  };
  window.stopAfterFrames = options.quitAfterFrames;
  // The terminal stays quiet: the log is shown with --verbose only; no sound is one line.
  window.afterFirstFrame = [&] {
    deferredSound.open();
    if (device && !device->audible()) std::cerr << "escape: " << device->silence() << ": playing without sound\n";
  };
  int code = rt::runWindow(runtime, window);
  if (!bootError.empty()) {
    std::cerr << "escape: " << bootError << "\n";
    return kUsageError;
  }
  if (!options.screenshot.empty()) {
    if (std::string why = rt::ScriptRunner::saveScreenshot(options.screenshot); !why.empty()) {
      std::cerr << "escape: screenshot " << options.screenshot << ": " << why << "\n";
      if (code == 0) code = kUsageError;
    }
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"A touch point-and-click escape game."};
  cli.add_flag("--headless", options.headless, "Play a script without a window (needs --script)");
  cli.add_option("--script", options.script, "The play-through script to run")
      ->check(CLI::ExistingFile);
  cli.add_option("--save-dir", options.saveDir,
                 "Where the stores are kept (headless runs: a fresh temporary folder)");
  cli.add_option("--screenshot", options.screenshot, "Write a PNG of the stage when the run ends");
  cli.add_option("--settings", options.settings, "A JSON file of settings")
      ->check(CLI::ExistingFile);
  cli.add_option("--level", options.level, "Run level N alone, without the shell")
      ->check(wholeNumber(1, 15));
  cli.add_option("--day", options.day, "The device's day of the month")->check(wholeNumber(1, 31));
  cli.add_option("--random-play", options.randomSteps,
                 "Headless: play N seeded random steps, checking the game's invariants after each")
      ->check(CLI::Range(1, 100000000));
  cli.add_option("--seed", options.seedText, "The seed of --random-play, 0 to 18446744073709551615 (default 1)");
  cli.add_option("--quit-after-frames", options.quitAfterFrames,
                 "Close the window once N frames are shown (to measure start-up)")
      ->check(CLI::Range(1, 100000000));
  cli.add_flag("--verbose", options.verbose, "Echo the game's diagnostic log to stderr");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return kUsageError;
  }

  if (auto seed = parseSeed(options.seedText)) {
    options.seed = *seed;
  } else {
    std::cerr << "escape: --seed takes a whole number from 0 to 18446744073709551615, not "
              << rt::printable(options.seedText) << "\n";
    return kUsageError;
  }
  if (options.verbose) rt::Log::setEcho(true);
  const bool randomPlay = options.randomSteps > 0;
  if (randomPlay && !options.headless) {
    std::cerr << "escape: --random-play plays headless: --headless --random-play N\n";
    return kUsageError;
  }
  if (randomPlay && !options.script.empty() && options.level != 0) {
    std::cerr << "escape: with --random-play, --script starts the game itself: drop --level\n";
    return kUsageError;
  }
  if (randomPlay) return runRandomPlay(options);
  if (options.headless && options.script.empty()) {
    std::cerr << "escape: --headless needs a script to play: --script FILE\n";
    return kUsageError;
  }
  if (!options.headless && !options.script.empty()) {
    std::cerr << "escape: --script plays only headless: add --headless\n";
    return kUsageError;
  }
  if (options.headless && options.level != 0) {
    std::cerr << "escape: --level is for the window; a script chooses with `start level N`\n";
    return kUsageError;
  }
  if (!options.screenshot.empty() && fs::path(options.screenshot).extension() != ".png") {
    std::cerr << "escape: --screenshot writes a .png file\n";
    return kUsageError;
  }
  if (options.headless) return runHeadless(options);
  return runWindowed(options);
}

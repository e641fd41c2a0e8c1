#include "runtime/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "runtime/canvas.h"
#include "runtime/frame_fingerprint.h"
#include "runtime/letterbox.h"
#include "runtime/log.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/surface_canvas.h"
#include "runtime/sdl/window_renderer.h"

namespace rt {

const char* const kNoDisplayHint = "to play without a window, run: escape --headless --script FILE";

namespace {

// A stall longer than this (a suspended machine, a window being dragged) is not replayed
// frame by frame: the clock resumes from where it stood.
constexpr double kLongestCatchUpMs = 1000;

int noDisplay(const std::string& why) {
  const std::string message = "cannot open a window (" + why + "); " + kNoDisplayHint;
  Log::line(message);
  std::fprintf(stderr, "%s\n", message.c_str());
  return 2;
}

class Driver {
 public:
  Driver(Runtime& runtime, SDL_Window* window, const WindowRenderer& renderer, const WindowOptions& options)
      : runtime_(runtime),
        window_(window),
        canvas_(canvasFor(window, renderer, FontFiles{options.font, options.boldFont})),
        options_(options),
        hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
        arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {}

  ~Driver() {
    SDL_SetCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
  }

  void run() {
    const Uint64 realStart = SDL_GetTicks64();
    double clockBase = runtime_.scheduler().now();
    double lastElapsed = 0;
    double plannedWake = 0;  // real ms since the start at which the last wait meant to end
    Uint64 turnStart = realStart;
    while (true) {
      // The first frame shows the stage as the game was booted, before its first turn: that
      // turn's work waits until the window shows something. It is the picture the turn leaves.
      if (framesShown_ > 0) {
        plannedWake = waitForWork(turnStart, realStart, clockBase);
        turnStart = SDL_GetTicks64();
        pollEvents();
        if (quit_ || runtime_.lifecycle().exitRequested()) break;

        const double elapsed = static_cast<double>(turnStart - realStart);
        // A wake far later than planned (a suspended machine, a window being dragged) is not
        // replayed frame by frame: the clock resumes from where it stood.
        const double late = elapsed - std::max(lastElapsed, plannedWake);
        if (late > kLongestCatchUpMs) clockBase -= late - frameMs();
        lastElapsed = elapsed;
        runtime_.passQuietTime(clockBase + elapsed);
        runtime_.scheduler().runUntil(clockBase + elapsed);
        if (runtime_.lifecycle().exitRequested()) break;
        if (options_.runForMs > 0 && elapsed >= options_.runForMs) break;
      }

      updateCursor();
      // A frame is drawn only when the picture changed (or the window needs it again).
      const std::uint64_t print = frameFingerprint(runtime_.stage());
      if (framesShown_ > 0 && !redraw_ && print == shownPrint_) continue;
      canvas_->clear(Colour::hex(kStageBackground));
      renderTree(runtime_.stage(), *canvas_);
      canvas_->present();
      shownPrint_ = print;
      redraw_ = false;
      if (options_.framesShown) *options_.framesShown += 1;
      if (++framesShown_ == 1) Log::line("first frame shown");
      if (framesShown_ == options_.stopAfterFrames) break;
      if (framesShown_ == 1 && options_.afterFirstFrame) options_.afterFirstFrame();
    }
    runtime_.lifecycle().requestExit();  // fires Exit, once, unless the game already asked
    runtime_.flushStores();
  }

 private:
  // SDL's software renderer draws on the window's surface, which the canvas then fills itself.
  static std::unique_ptr<SdlCanvas> canvasFor(SDL_Window* window, const WindowRenderer& renderer, FontFiles fonts) {
    if (!renderer.software) return std::make_unique<SdlCanvas>(renderer.renderer, std::move(fonts));
    return std::make_unique<SurfaceCanvas>(
        renderer.renderer, [window] { return SDL_GetWindowSurface(window); }, std::move(fonts));
  }

  double frameMs() const { return 1000.0 / (options_.maxFps > 0 ? options_.maxFps : 60); }

  // Sleeps until an event arrives or the clock has something due; no turn starts sooner than a
  // frame's time after the last one. Returns the real ms since the start it meant to wake at
  // (INFINITY when it waited for an event alone).
  double waitForWork(Uint64 turnStart, Uint64 realStart, double clockBase) {
    const Uint64 earliest = turnStart + static_cast<Uint64>(frameMs());
    if (const Uint64 now = SDL_GetTicks64(); now < earliest) SDL_Delay(static_cast<Uint32>(earliest - now));
    double wake = runtime_.nextDue() - clockBase;  // real ms since the start
    if (options_.runForMs > 0) wake = std::min(wake, options_.runForMs);
    const double now = static_cast<double>(SDL_GetTicks64() - realStart);
    if (wake <= now) return wake;
    // The event that ends the wait is taken from the queue (a wait that only peeks returns at
    // once, the queue never being empty for it) and handled first.
    if (!std::isfinite(wake)) {
      waited_ = SDL_WaitEvent(&waitedFor_) == 1;
      return INFINITY;  // no wake was planned, so none is late: the clock follows real time
    }
    waited_ = SDL_WaitEventTimeout(&waitedFor_, static_cast<int>(std::ceil(wake - now))) == 1;
    return wake;
  }

  // Window coordinates to stage coordinates, through the letterbox the canvas draws with.
  Point toStage(double wx, double wy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(w, h).toStage({wx, wy});
  }

  // A touch's place, given as a fraction of the window, on the stage.
  Point fingerToStage(double fx, double fy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(w, h).toStage({fx * w, fy * h});
  }

  // Handles the event the wait took (when it took one), then every other pending event.
  void pollEvents() {
    if (waited_) {
      waited_ = false;
      handle(waitedFor_);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
  }

  void handle(const SDL_Event& e) {
    Stage& stage = runtime_.stage();
    {
      switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
          quit_ = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          const Point p = toStage(e.button.x, e.button.y);
          pointerInside_ = true;
          if (e.type == SDL_MOUSEBUTTONUP) stage.pointerUp(p.x, p.y);
          else if (onTheStage(p)) stage.pointerDown(p.x, p.y);  // a press on a bar presses nothing
          break;
        }
        case SDL_MOUSEMOTION: {
          if (e.motion.which == SDL_TOUCH_MOUSEID) break;
          const Point p = toStage(e.motion.x, e.motion.y);
          pointerInside_ = true;
          stage.pointerMove(p.x, p.y);
          break;
        }
        // Touches: only the first finger down drives the pointer, until it lifts.
        case SDL_FINGERDOWN: {
          const Point p = fingerToStage(e.tfinger.x, e.tfinger.y);
          if (fingerDown_ || !onTheStage(p)) break;
          fingerDown_ = true;
          finger_ = e.tfinger.fingerId;
          stage.pointerDown(p.x, p.y);
          break;
        }
        case SDL_FINGERMOTION:
          if (fingerDown_ && e.tfinger.fingerId == finger_) {
            const Point p = fingerToStage(e.tfinger.x, e.tfinger.y);
            stage.pointerMove(p.x, p.y);
          }
          break;
        case SDL_FINGERUP:
          if (fingerDown_ && e.tfinger.fingerId == finger_) {
            fingerDown_ = false;
            const Point p = fingerToStage(e.tfinger.x, e.tfinger.y);
            stage.pointerUp(p.x, p.y);
          }
          break;
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) stage.key(kBackKey);
          else stage.key(e.key.keysym.sym);
          break;
        case SDL_WINDOWEVENT:
          windowEvent(e.window.event);
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          redraw_ = true;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          setActive(false);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          setActive(true);
          break;
        default:
          break;
      }
    }
  }

  void windowEvent(Uint8 event) {
    switch (event) {
      case SDL_WINDOWEVENT_LEAVE:
        pointerInside_ = false;
        runtime_.stage().pointerLeave();
        break;
      case SDL_WINDOWEVENT_ENTER:
        pointerInside_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        setActive(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        setActive(false);
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        redraw_ = true;  // the window's pixels are gone or its size changed: draw them again
        break;
      default:
        break;
    }
  }

  // Each change is reported once: the first focus of a new window is no "activate".
  void setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    runtime_.lifecycle().fire(active ? LifecycleEvent::Activate : LifecycleEvent::Deactivate);
    if (!active) runtime_.flushStores();
  }

  void updateCursor() {
    bool hand = false;
    if (pointerInside_ && !fingerDown_) {
      const Point p = runtime_.stage().pointer();
      for (const Clip* c = runtime_.stage().hitTarget(p.x, p.y); c; c = c->parent())
        if (c->buttonMode) {
          hand = true;
          break;
        }
    }
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_Cursor* cursor = hand ? hand_ : arrow_;
    if (cursor) SDL_SetCursor(cursor);
  }

  Runtime& runtime_;
  SDL_Window* window_;
  std::unique_ptr<SdlCanvas> canvas_;
  const WindowOptions& options_;
  SDL_Cursor* hand_;
  SDL_Cursor* arrow_;
  bool quit_ = false;
  int framesShown_ = 0;
  bool redraw_ = false;
  std::uint64_t shownPrint_ = 0;
  bool waited_ = false;
  SDL_Event waitedFor_{};
  bool active_ = true;
  bool pointerInside_ = false;
  bool handShown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace

int runWindow(Runtime& runtime, const WindowOptions& options) {
  // The game boots beside the window's opening; until the two meet below, this thread only talks
  // to SDL (the log and the runtime are the other thread's).
  bool alongsideOk = true;
  std::thread alongside;
  if (options.alongsideOpening) alongside = std::thread([&] { alongsideOk = options.alongsideOpening(); });
  auto meet = [&] {
    if (alongside.joinable()) alongside.join();
  };

  // A touch must not also arrive as a mouse click (it would count twice), nor the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    const std::string why = SDL_GetError();
    meet();
    return noDisplay(why);
  }

  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      options.width > 0 ? options.width : 800, options.height > 0 ? options.height : 480,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    meet();
    return noDisplay(why);
  }
  const WindowRenderer renderer = openWindowRenderer(window);
  if (!renderer.renderer) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    meet();
    return noDisplay(why);
  }
  meet();

  if (alongsideOk) {
    Driver driver(runtime, window, renderer, options);
    driver.run();
  }
  SDL_DestroyRenderer(renderer.renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return alongsideOk ? 0 : 2;
}

}  // namespace rt

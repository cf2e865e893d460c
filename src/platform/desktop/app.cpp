/*
 * Starts the desktop program and runs its loop. Options, the assets folder and the display are
 * checked first, and a failure there ends the program with a message and an exit code; then come
 * the window, the picture threads, the renderer, the services and the game. Each round of the loop
 * waits for events or the next step, turns input into touches, runs the steps that are due and
 * draws one frame if it is needed. Locals are destroyed in reverse order, so the order of
 * declarations in runDesktop matters.
 */
#include "platform/desktop/app.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "core/flipreel.hpp"
#include "core/game.hpp"
#include "core/state.hpp"
#include "engine/assetinfo.hpp"
#include "game/catalog.hpp"
#include "platform/common/decode_ahead.hpp"
#include "platform/common/json_file_store.hpp"
#include "platform/common/sdl_images.hpp"
#include "platform/desktop/desktop_system.hpp"
#include "platform/desktop/options.hpp"
#include "platform/desktop/sdl_mixer_backend.hpp"
#include "platform/desktop/step_clock.hpp"
#include "platform/desktop/touch_tracker.hpp"
#include "platform/gl/renderer.hpp"

#ifndef THORNVAULT_VERSION
#define THORNVAULT_VERSION "?"
#endif

namespace tv {

namespace {

// Written by the signal handler and polled by the loop; a handler may do little more than store to
// such a variable.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void onStopSignal(int) {
  stopRequested = 1;
}

void error(const std::string& line) {
  std::cerr << "thornvault: " << line << std::endl;
}

// Tells the picture round which groups to put first: only a Reel that is stepping counts.
bool clipPlaying(const Group& g) {
  const auto* reel = dynamic_cast<const Reel*>(&g);
  return reel && reel->stepping();
}

void console(const std::string& line) {
  std::cout << line << std::endl;
}

struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The context goes before the window it was made for. Either may still be null after a failed
  // openWindow.
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
  }
};

// Tries twice: first for an ES 2.0 context, then for the driver's default. The attributes must be
// set before the window is created, so the second try makes a new window, not just a new context.
bool openWindow(Window& w, bool fullscreen, std::string& why) {
  auto askForEs2 = [] {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  };
  auto common = [] {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);  // an opaque window, whatever the compositor
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  };
  askForEs2();
  common();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  auto create = [&] {
    return SDL_CreateWindow("Thornvault", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            kContentWidth, kContentHeight, flags);
  };
  w.window = create();
  if (w.window) w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) {
    // Whatever the driver gives: Mesa's desktop contexts also take GLSL ES 1.00.
    if (w.window) SDL_DestroyWindow(w.window);
    // This drops the ES request but the buffer sizes with it, so common() has to set those again.
    SDL_GL_ResetAttributes();
    common();
    w.window = create();
    if (w.window) w.context = SDL_GL_CreateContext(w.window);
  }
  if (!w.window || !w.context) {
    why = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(w.window, kContentWidth / 4, kContentHeight / 4);
  SDL_GL_SetSwapInterval(1);
  return true;
}

// Whether a display server is named (or a driver chosen by hand), checked before SDL tries them
// all and the libraries below it print their own complaints.
bool displayNamed() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(var); v && v[0]) return true;
  // With no WAYLAND_DISPLAY set, clients look for a socket called wayland-0 in this folder, so its
  // presence counts as a display.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && runtime[0] &&
         ::access((std::string(runtime) + "/wayland-0").c_str(), F_OK) == 0;
}

// SDL's video must be started, or there is no driver name and the answer is false. A driver that
// shows nothing passes only if SDL_VIDEODRIVER names exactly that one.
bool showsWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

// Threads that decode pictures ahead: a few, leaving a core to the game and the driver.
unsigned decodeThreads() {
  // The count is 0 when it is not known, which gives one thread; 4 cores give 3 and 16 give 4.
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

std::string executableDir() {
  char* base = SDL_GetBasePath();
  std::string dir = base ? base : ".";
  SDL_free(base);
  return dir;
}

}  // namespace

int runDesktop(int argc, char** argv) {
  const DesktopOptions options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    error(options.error + " (see --help)");
    return 2;
  }
  if (options.help) {
    std::cout << usage();
    return 0;
  }
  if (options.version) {
    std::cout << "Thornvault " THORNVAULT_VERSION "\n";
    return 0;
  }
  const std::string assets =
      options.assets.empty() ? defaultAssetsDir(executableDir()) : options.assets;
  if (!isDirectory(assets)) {
    error("no assets folder at " + assets + " (name one with --assets DIR)");
    return 1;
  }

  // SIGINT and SIGTERM end the game the way closing the window does.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The hint above has to be set before SDL_Init, which is where SDL would install handlers of its
  // own.
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  if (!displayNamed()) {
    error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error(std::string("no display: ") + SDL_GetError());
    return 1;
  }
  // Declared before the window, so it is destroyed after it: SDL must not shut down while the
  // window and its context exist. The early returns below rely on this too.
  struct SdlQuit {
    ~SdlQuit() {
      IMG_Quit();
      SDL_Quit();
    }
  } sdlQuit;
  // With no display server SDL falls back to drivers that show nothing; they serve only when asked
  // for by name (SDL_VIDEODRIVER=offscreen, for trying the program headless).
  if (!showsWindows()) {
    error("no display: neither an X11 nor a Wayland server answers (DISPLAY, WAYLAND_DISPLAY)");
    return 1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  Window window;
  if (std::string why; !openWindow(window, options.fullscreen, why)) {
    error("no display: cannot open an OpenGL ES 2 window: " + why);
    return 1;
  }

  // The house's device in the window's title bar and task switcher.
  if (SDL_Surface* icon = IMG_Load((assets + "/images/thornvaulticon.png").c_str())) {
    SDL_SetWindowIcon(window.window, icon);
    SDL_FreeSurface(icon);
  }

  // `pictures` calls `files` by reference from its threads, so `files` is declared first and
  // outlives it.
  SdlImageSource files(assets);
  DecodeAhead pictures([&files](const std::string& path) { return files.load(path); },
                       decodeThreads());
  std::unique_ptr<Renderer> renderer;
  try {
    renderer = std::make_unique<Renderer>(pictures);
  } catch (const std::exception& e) {
    error(std::string("cannot draw: ") + e.what());
    return 1;
  }

  DesktopSystem system(error);
  JsonFileStore store(JsonFileStore::defaultDir(), error);
  SdlMixerBackend audio(assets, error);
  FileAssets assetInfo(assets, 1, SdlMaskDecoder{});
  Log log;
  log.console = console;
  log.error = [](const std::string& line) { std::cerr << line << std::endl; };

  {
    // The game has a scope of its own, so it is gone before the renderer and the services it
    // refers to. The renderer's missing report refers back to the game, so nothing may be drawn
    // after this scope ends.
    Game game(GameServices{assetInfo, audio, store, system, log}, gameParts(),
              std::random_device{}());
    game.start();
    // A picture that the game found but that does not decode is told once, like a missing one.
    renderer->setMissingReport(
        [&game](const std::string& path) { game.state().reportMissing("picture", path); });

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    StepClock clock(frequency, 30, 4);
    clock.restart(SDL_GetPerformanceCounter());
    TouchTracker touches;
    DrawList frame;
    bool running = true, minimised = false, exposed = true;
    unsigned long shownScene = 0;  // the scene manager's count of scenes entered
    PictureRound round(pictures, *renderer);

    // More than one event can ask for the same change, so suspend and resume do nothing when
    // repeated.
    auto suspend = [&] {
      if (minimised) return;
      minimised = true;
      audio.pauseAll(true);
      game.suspend();
    };
    auto resume = [&] {
      if (!minimised) return;
      minimised = false;
      audio.pauseAll(false);
      // The clock starts again from now, so that the time spent minimised is not made up for in
      // steps.
      clock.restart(SDL_GetPerformanceCounter());
      exposed = true;
    };
    // Mouse events come in window units, which on a high-density display differ from the
    // drawable's pixels, so the letterbox is worked out from the window size here.
    auto contentPoint = [&](float x, float y) {
      int w = 0, h = 0;
      SDL_GetWindowSize(window.window, &w, &h);
      return toContent(letterbox(w, h), x, y);
    };
    auto deliver = [&](const std::optional<Touch>& t) {
      if (t) game.touch(*t);
    };
    auto handle = [&](const SDL_Event& e) {
      switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: running = false; break;
        case SDL_APP_WILLENTERBACKGROUND: suspend(); break;
        case SDL_APP_DIDENTERFOREGROUND: resume(); break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: suspend(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: resume(); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: exposed = true; break;
            case SDL_WINDOWEVENT_CLOSE: running = false; break;
            default: break;
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
          // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID; they are skipped
          // because the finger events below deliver the same touch. The mouse is pointer 0.
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            deliver(touches.down(0, contentPoint(float(e.button.x), float(e.button.y))));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
            deliver(touches.move(0, contentPoint(float(e.motion.x), float(e.motion.y))));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            deliver(touches.up(0, contentPoint(float(e.button.x), float(e.button.y))));
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
          int w = 0, h = 0;
          SDL_GetWindowSize(window.window, &w, &h);
          // Finger positions run from 0 to 1 across the window: 0.5 in a window 800 wide is 400.
          const Vec2 at = contentPoint(e.tfinger.x * float(w), e.tfinger.y * float(h));
          // Adding 1 keeps a finger with id 0 apart from the mouse's pointer 0.
          const TouchTracker::Pointer p =
              static_cast<TouchTracker::Pointer>(e.tfinger.fingerId) + 1;
          if (e.type == SDL_FINGERDOWN) deliver(touches.down(p, at));
          if (e.type == SDL_FINGERMOTION) deliver(touches.move(p, at));
          if (e.type == SDL_FINGERUP) deliver(touches.up(p, at));
          break;
        }
        default: break;
      }
    };

    while (running && !stopRequested) {
      // Sleep until the next step is due, or until something happens; a pending frame waits for
      // nothing. Never long, so that a stop signal is seen soon.
      int timeout = 100;
      if (!minimised) {
        // Rounded up to whole milliseconds, so that the wait does not end just short of the step
        // and spin: at a frequency of 1000000, 33333 ticks give 34. The wait is capped at 50.
        const Uint64 ticks = clock.untilNext(SDL_GetPerformanceCounter());
        timeout = exposed ? 0
                          : static_cast<int>(
                                std::min<Uint64>(50, (ticks * 1000 + frequency - 1) / frequency));
      }
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, timeout)) {
        handle(e);
        while (SDL_PollEvent(&e)) handle(e);
      }
      // While minimised, events are still handled but no step runs and nothing is drawn.
      if (!running || stopRequested || minimised) continue;

      // After a delay several steps may be due; they run one after another and share a single
      // frame.
      for (int n = clock.due(SDL_GetPerformanceCounter()); n > 0; --n) game.step();

      if (exposed || game.needsRedraw()) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window.window, &w, &h);
        frame.clear();
        game.draw(frame);
        // This comes after game.draw, which fills the list of pictures, and before renderer->draw,
        // which takes them one by one, so that their decoding is already under way.
        if (game.state().scenes.entered() != shownScene) {
          // A scene's first frame: its pictures decode side by side, then the hidden ones.
          shownScene = game.state().scenes.entered();
          round.sceneEntered(frame, game.state().stage);
        }
        renderer->draw(frame, w, h);
        SDL_GL_SwapWindow(window.window);
        round.frameDrawn(game.state().stage, clipPlaying);
        exposed = false;
      }
    }
    // Closing the window, a quit event and a stop signal all leave the loop and end here.
    game.exit();
  }
  renderer.reset();  // while its context is alive
  return 0;
}

}  // namespace tv

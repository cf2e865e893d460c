// The browser's program: a WebGL canvas that fills the page, the game stepped 30 times a second
// from the browser's clock, and touches from pointer events. Nothing is drawn that is not fetched
// yet: a frame that needs a picture still on its way waits, and the game's clock with it.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "core/game.hpp"
#include "core/state.hpp"
#include "game/catalog.hpp"
#include "platform/desktop/step_clock.hpp"
#include "platform/desktop/touch_tracker.hpp"
#include "platform/gl/renderer.hpp"
#include "platform/web/web_platform.hpp"

// web.js
extern "C" {
void tv_web_message(const char* text);
int tv_web_storage_usable();
void tv_web_install_events();
int tv_web_fit_canvas(int* width, int* height);
void tv_web_shown();
}

namespace tv {

namespace {

constexpr unsigned kKeepFrames = 300;
constexpr std::size_t kTextureBudget = 48u << 20;
constexpr std::uint64_t kTicksPerSecond = 1000000;  // the clock counts microseconds

std::uint64_t nowTicks() {
  return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
}

void error(const std::string& line) {
  emscripten_log(EM_LOG_ERROR, "thornvault: %s", line.c_str());
}

struct App {
  WebPictures pictures;
  WebAudio audio;
  WebStore store;
  WebSystem system;
  WebAssets assetInfo;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Game> game;
  StepClock clock{kTicksPerSecond, 30, 4};
  TouchTracker touches;
  DrawList frame;
  int width = 1, height = 1;  // the canvas in device pixels
  bool hidden = false, lost = false, exposed = true, shown = false;
  bool holding = false;  // the last frame asked for pictures that are not in yet

  bool openContext() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;
    attrs.premultipliedAlpha = true;
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    context = emscripten_webgl_create_context("#canvas", &attrs);
    return context > 0 &&
           emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
  }

  bool makeRenderer() {
    renderer = std::make_unique<Renderer>(pictures);
    renderer->setMissingReport(
        [this](const std::string& path) { game->state().reportMissing("picture", path); });
    return true;
  }

  void tick() {
    if (hidden || lost) return;
    if (tv_web_fit_canvas(&width, &height)) exposed = true;
    if (holding) {
      // Nothing moves until the pictures are in; then the clock goes on from here.
      if (!assetInfo.frameReady(frame)) return;
      holding = false;
      clock.restart(nowTicks());
      exposed = true;
    }
    for (int n = clock.due(nowTicks()); n > 0; --n) game->step();
    // Before the first scene there is nothing of the game's to show.
    if (game->state().scenes.currentName().empty()) return;
    if (exposed || game->needsRedraw()) {
      frame.clear();
      game->draw(frame);
      if (!assetInfo.frameReady(frame)) {
        holding = true;
        return;
      }
      renderer->draw(frame, width, height);
      renderer->dropUnused(renderer->textureBytes() > kTextureBudget ? 1 : kKeepFrames);
      exposed = false;
      if (!shown) {
        shown = true;
        tv_web_shown();
      }
    }
  }

  void pointer(int kind, int id, float x, float y) {
    // A touch on a frame not drawn yet would land on something the player cannot see.
    if (hidden || (kind == 0 && (holding || !shown))) return;
    const Vec2 at = toContent(letterbox(width, height), x, y);
    const TouchTracker::Pointer p = id;
    std::optional<Touch> t;
    switch (kind) {
      case 0: t = touches.down(p, at); break;
      case 1: t = touches.move(p, at); break;
      default:
        t = touches.up(p, at);
        if (t && kind == 3) t->phase = Touch::cancelled;
        break;
    }
    if (t) game->touch(*t);
  }

  void visibility(bool nowHidden) {
    if (nowHidden == hidden) return;
    hidden = nowHidden;
    if (hidden) {
      audio.pauseAll(true);
      game->suspend();
    } else {
      audio.pauseAll(false);
      clock.restart(nowTicks());
      exposed = true;
    }
  }

  // The page is closing. It may yet come back from the browser's cache, and then plays on.
  void exit() { game->exit(); }

  // The page could not fetch a file and is trying again: what has been played so far is saved.
  void trouble() { game->suspend(); }

  void contextChanged(bool restored) {
    lost = !restored;
    if (!restored) return;
    // The old renderer's textures and buffers went with the lost context: it is let go without
    // deleting them, and a new one uploads afresh.
    static_cast<void>(renderer.release());
    makeRenderer();
    exposed = true;
  }
};

App* app = nullptr;

}  // namespace

}  // namespace tv

// web.js calls these.
extern "C" {
EMSCRIPTEN_KEEPALIVE void tv_web_on_pointer(int kind, int id, float x, float y) {
  if (tv::app) tv::app->pointer(kind, id, x, y);
}
EMSCRIPTEN_KEEPALIVE void tv_web_on_visibility(int hidden) {
  if (tv::app) tv::app->visibility(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void tv_web_on_exit() {
  if (tv::app) tv::app->exit();
}
EMSCRIPTEN_KEEPALIVE void tv_web_on_trouble() {
  if (tv::app) tv::app->trouble();
}
// What the page shows, for whoever inspects it (the browser check): the scene, the game's clock,
// and the pictures of the last frame drawn, one a line.
EMSCRIPTEN_KEEPALIVE const char* tv_web_scene() {
  static std::string name;
  name = tv::app ? tv::app->game->state().scenes.currentName() : "";
  return name.c_str();
}
EMSCRIPTEN_KEEPALIVE double tv_web_now() {
  return tv::app ? tv::app->game->now() : 0;
}
// 1 for the small phone's layout, 2 for the tablet's, 0 for the widescreen one.
EMSCRIPTEN_KEEPALIVE int tv_web_layout() {
  if (!tv::app) return 0;
  const tv::GameState& g = tv::app->game->state();
  return g.iphonefour ? 1 : g.ipad ? 2 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* tv_web_drawn() {
  static std::string lines;
  lines.clear();
  if (tv::app && tv::app->shown && !tv::app->holding) {
    std::set<std::string> paths;
    for (const tv::Quad& q : tv::app->frame.quads)
      if (q.texture) paths.insert(*q.texture);
    for (const std::string& p : paths) lines += p + "\n";
  }
  return lines.c_str();
}
EMSCRIPTEN_KEEPALIVE void tv_web_on_context(int restored) {
  if (tv::app) tv::app->contextChanged(restored != 0);
}
}

int main() {
  using namespace tv;
  if (!tv_web_storage_usable()) {
    tv_web_message(
        "Thornvault needs to keep your progress in this browser, and the browser "
        "refuses it. Allow this site to store data (cookies and site data), then reload.");
    return 1;
  }
  auto* a = new App;  // lives as long as the page
  if (!a->openContext()) {
    tv_web_message("Thornvault needs WebGL, which this browser does not offer or has turned off.");
    return 1;
  }
  tv_web_fit_canvas(&a->width, &a->height);
  a->makeRenderer();

  Log log;
  log.console = [](const std::string& line) { emscripten_log(EM_LOG_CONSOLE, "%s", line.c_str()); };
  log.error = error;
  a->game = std::make_unique<Game>(GameServices{a->assetInfo, a->audio, a->store, a->system, log},
                                   gameParts(), std::random_device{}());
  a->game->start();
  app = a;
  tv_web_install_events();
  a->clock.restart(nowTicks());
  emscripten_set_main_loop([] { app->tick(); }, 0, 1);
  return 0;
}

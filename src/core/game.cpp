/*
 * Drives one game from start-up to drawing. `start` builds the state in a fixed order and asks for
 * the first scene; after that `step` moves the frame clock, then timers, tweens, frame events,
 * particles and sound. `touch` offers a touch to the nodes under it, or to the node that holds the
 * focus. These paths meet in `GameState`: callbacks request scene changes, `settle` carries them
 * out, and `dirty` records that a redraw is due until `draw` clears it.
 */
#include "core/game.hpp"

#include "core/audio.hpp"
#include "core/font.hpp"
#include "core/hud.hpp"
#include "core/room.hpp"
#include "core/save.hpp"
#include "core/state.hpp"

namespace tv {

// The callbacks handed out here capture `this`, so the state must keep its address; `Game` holds
// it through a pointer for that reason.
GameState::GameState(GameServices s, GameParts p, std::uint32_t sd)
    : services(std::move(s)),
      parts(p),
      seed(sd),
      mixer(services.audio, services.assets,
            [this](const std::string& path) { reportMissing("sound", path); }),
      box(services.storage, "settings"),
      scenes([this](const std::string& name) -> std::unique_ptr<SceneBase> {
        const auto id = sceneNamed(name);
        // A name that is no scene gives no object instead of a room.
        if (!id) return nullptr;
        return std::make_unique<Room>(*this, *id, parts.scene ? parts.scene(*id) : nullptr);
      }) {
  scenes.setGate([this](const std::string& name) { return services.assets.sceneReady(name); });
  display.assets = &services.assets;
  display.missing = [this](const std::string& path) { reportMissing("picture", path); };
  scenesLayer = &stage.insert(std::make_unique<Group>());
  hudLayer = &stage.insert(std::make_unique<Group>());
}

void GameState::reportMissing(const char* what, const std::string& path) {
  // The insert succeeds only for a new path, so a file asked for on every frame is logged once.
  if (missingReported.insert(path).second)
    log.error(std::string("missing or unreadable ") + what + ": " + path);
}

GameState::~GameState() {
  // Rooms go while the mixer, layers and services they may refer to still exist; members are
  // destroyed after this body.
  scenes.drop();
  mixer.stopAll();
}

namespace {

// The device class: a small phone, a tablet, or everything else.
void checkiphone(GameState& g) {
  const std::string model = g.services.system.modelName();
  const int pixels = g.services.system.pixelHeight();
  const bool iP = model.rfind("iP", 0) == 0, iPad = model.rfind("iPad", 0) == 0;
  // An iPad is kept out of the small-phone class whatever its height, so at most one flag is set:
  // "iPhone" with 960 pixels gives `iphonefour`, "iPad" with 960 gives `ipad`.
  g.iphonefour = iP && pixels <= 960 && !iPad;
  g.ipad = !g.iphonefour && iPad;
}

}  // namespace

Game::Game(GameServices services, GameParts parts, std::uint32_t seed)
    : g_(std::make_unique<GameState>(std::move(services), parts, seed)) {}

Game::~Game() = default;

void Game::start() {
  GameState& g = *g_;
  g.services.system.hideStatusBar();
  g.box.open();
  // Must precede `createHud`, whose texts dereference this font.
  g.bitmaptext = makeCustomFont();
  g.mixer.setVolume(1, 0.5f);
  g.mixer.reserveChannels(4);
  g.updateuiran = 0;
  loadInterfaceSounds(g);
  // The device flags must be set before `changeuipos` reads them.
  checkiphone(g);
  g.language = "en";
  writeDefaults(g);
  loadstate(g);
  changesound(g);
  createHud(g);
  if (g.parts.placeIcons) g.parts.placeIcons(g);
  g.updateuiran = 1;
  changeuipos(g);
  wireHud(g);
  g.scenes.gotoScene("titlestart");
  g.scenes.settle();
}

void Game::step() {
  GameState& g = *g_;
  // A scene change waits at the gate until the new scene's files are in: the curtain stays as it
  // is and the game's clock stands still, so no timer or tween runs ahead of what is shown.
  if (g.scenes.changePending()) {
    if (g.scenes.settle()) g.dirty = true;
    if (g.scenes.changePending()) return;
  }
  // Time is computed from the frame count, not summed, so rounding errors do not pile up.
  g.now = ++g.frame * kFrameMs;
  auto settle = [&g] {
    if (g.scenes.settle()) g.dirty = true;
  };
  const std::size_t timersBefore = g.timerStash.size();
  g.timerStash.update(g.now, settle);
  if (g.timerStash.size() != timersBefore) g.dirty = true;
  // Tested before the update, so the frame in which the last tween ends is still drawn.
  if (g.transitionStash.size()) g.dirty = true;
  g.transitionStash.update(g.now, settle);
  if (g.frameEvents.size()) g.dirty = true;
  g.frameEvents.update();
  if (g.room) {
    if (ParticleSystem* p = g.room->particlesIfAny()) {
      p->update(kFrameMs);
      if (p->liveParticles()) g.dirty = true;
    }
    if (g.room->typing()) g.dirty = true;
  }
  g.mixer.update(g.now);
  settle();
}

void Game::touch(const Touch& t) {
  GameState& g = *g_;
  if (t.x < 0 || t.x > 1136 || t.y < 0 || t.y > 640) return;
  g.dirty = true;
  if (g.touchFocus && t.phase != Touch::began) {
    Node* focus = g.touchFocus;
    // `focus` keeps the pointer, because the release comes before the handler runs.
    if (t.phase == Touch::ended || t.phase == Touch::cancelled) g.touchFocus = nullptr;
    if (!focus->removed() && focus->touchHandler()) focus->touchHandler()(*focus, t);
  } else {
    for (Node* n : touchTargets(g.stage, t.x, t.y, &g.services.assets)) {
      // A handler may change the scene; stop at the first that handles the touch.
      if (n->touchHandler()(*n, t)) {
        if (t.phase == Touch::began && n->wantsFocus()) g.touchFocus = n;
        break;
      }
      if (g.scenes.changePending()) break;
    }
  }
  g.scenes.settle();
}

void Game::suspend() {
  savestore(*g_);
}

void Game::exit() {
  savestore(*g_);
}

bool Game::needsRedraw() const {
  return g_->dirty;
}

void Game::draw(DrawList& out) {
  out.clear();
  DrawState s;
  s.out = &out;
  s.time = g_->now;
  g_->stage.draw(s);
  g_->dirty = false;
}

double Game::now() const {
  return g_->now;
}

GameState& Game::state() {
  return *g_;
}

}  // namespace tv

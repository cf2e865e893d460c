/*
 * Changes scenes behind a closing curtain and decides where the HUD's buttons lead. The touch
 * handlers end in `goToScene`, which starts the fade and sets a timer for the actual change. Both
 * go through stashes that `Game::step` updates, so nothing moves while the clock stands still.
 */
#include "core/navigation.hpp"

#include "core/audio.hpp"
#include "core/hud.hpp"
#include "core/save.hpp"

namespace tv {

void changefadescene(GameState& g) {
  g.transitionStash.start(g.now, *g.hud.transitionfade, {{{Prop::alpha, 1}}, 350},
                          "changefadescene");
  g.transitioninprogress = 1;
}

void resettransition(GameState& g) {
  g.transitioninprogress = 0;
}

void goToScene(GameState& g, SceneId target) {
  changefadescene(g);
  // The 400 ms delay leaves 50 ms after the 350 ms fade, so the swap happens behind a closed
  // curtain.
  g.timerStash.after(
      g.now, kChangeDelayMs, [&g, target] { g.scenes.gotoScene(std::string(info(target).name)); },
      "gotoscene");
}

void gotosavedscene(GameState& g) {
  changefadescene(g);
  // Read now, so a change of the key during the fade does not alter the target.
  const int number = g[Key::scene];
  g.timerStash.after(
      g.now, kChangeDelayMs,
      [&g, number] {
        // A number outside 0..118 cannot be stored (the load replaces it); "intro" is the safe
        // answer.
        const SceneId target = sceneNumbered(number).value_or(SceneId::intro);
        g.scenes.gotoScene(std::string(info(target).name));
      },
      "gotosavedscene");
}

std::optional<SceneId> sceneparent(const GameState& g, int number) {
  const auto scene = sceneNumbered(number);
  // Scene 0 and unknown numbers lead nowhere.
  if (!scene || number == 0) return std::nullopt;
  // The two dialogues hold the player until they are over.
  auto idle = [](int pos) { return pos == 0 || pos == 6; };
  if (*scene == SceneId::coffinclose && !idle(g[Key::spiritdialoguepos])) return std::nullopt;
  if (*scene == SceneId::stairsstatuecrystalball && !idle(g[Key::forsakendialoguepos]))
    return std::nullopt;
  return info(*scene).parent;
}

void onTouchBack(GameState& g) {
  if (g[Key::diagactive] != 0) return;
  // Frees the channel first, so quick repeated taps restart the sound.
  g.mixer.stop(kBackChannel);
  playsound(g, g.sounds.backsound, kBackChannel);
  if (auto parent = sceneparent(g, g[Key::scene])) goToScene(g, *parent);
}

void onTouchMenu(GameState& g) {
  playsound(g, g.sounds.menusound, kMenuChannel);
  gametotitle(g);
  goToScene(g, SceneId::title);
  // Blocks a second tap during the fade; `showRoomHud` turns it on again for a room.
  g.hud.menutouch->hitTestable = false;
}

void onTouchMap(GameState& g) {
  playsound(g, g.sounds.menusound, kMenuChannel);
  goToScene(g, SceneId::map);
}

void onTouchHint(GameState& g) {
  playsound(g, g.sounds.menusound, kMenuChannel);
  goToScene(g, SceneId::hints);
}

void onTouchJournal(GameState& g) {
  playsound(g, g.sounds.menusound, kMenuChannel);
  goToScene(g, SceneId::journal);
}

void resetgame(GameState& g) {
  // The defaults must be written before the load, which would otherwise bring back the old
  // progress.
  writeAllDefaults(g);
  loadstate(g);
  changesound(g);
  goToScene(g, SceneId::title);
}

}  // namespace tv

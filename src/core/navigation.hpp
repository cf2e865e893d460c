#pragma once
// Moving between scenes: the curtain closes over 350 ms and the next scene follows 400 ms later.
// Also the back area's parent table, the return to the saved room, the HUD's aid buttons and menu
// area, and the reset of all progress.

#include <optional>

#include "core/state.hpp"

namespace tv {

constexpr double kChangeDelayMs = 400;

void changefadescene(GameState& g);
void resettransition(GameState& g);
// The curtain closes now; `target` is shown 400 ms later.
void goToScene(GameState& g, SceneId target);
// The same, to the room whose number is saved ("intro" for 0).
void gotosavedscene(GameState& g);

// Where the back area leads from the scene numbered `number`, if anywhere now.
std::optional<SceneId> sceneparent(const GameState& g, int number);

void onTouchBack(GameState& g);
void onTouchMenu(GameState& g);
void onTouchMap(GameState& g);
void onTouchHint(GameState& g);
void onTouchJournal(GameState& g);

// Every persisted key back to its default, saved and loaded; then the title.
void resetgame(GameState& g);

}  // namespace tv

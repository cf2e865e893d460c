#pragma once
// The HUD over every scene: the item bar and its icons, the select frame and item name, the popup
// line, the map, hint and journal buttons, the letterbox borders, the back and menu areas and the
// fade curtain. Made once at start-up; scenes only show, hide and fade it.

#include "core/state.hpp"

namespace tv {

void createHud(GameState& g);
// Moves and resizes the HUD for the device class (nothing on `widescreen`).
void changeuipos(GameState& g);
void wireHud(GameState& g);

// Every scene's creation: popup off, store saved, no item selected, selection display hidden.
void selectnone(GameState& g);
// Shows exactly the icons of the held items.
void checkpickupvisible(GameState& g);
// Hides the selection display once the selected item has done its work.
void itemused(GameState& g);
void hideIcons(GameState& g);
// The room form (bar and buttons on, back and menu areas touchable) or the screen form.
void showRoomHud(GameState& g, bool room);

// The icon size for the device class.
Vec2 iconSize(const GameState& g);
// The journal button's centre for the device class.
Vec2 journalButton(const GameState& g);

}  // namespace tv

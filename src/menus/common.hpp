#pragma once
// What the menu screens share: the back arrow that returns to the title, and masked groups.

#include <string>

#include "core/room.hpp"

namespace tv::menus {

// Where the pulsing back arrow of the options and more-games screens stands across, by device
// class; it stays at y 540.
float backarrowx(const GameState& g);
// The arrow shrinks to 130 x 99 over 1000 ms and grows back to 144 x 110, until the screen goes.
void pulsebackarrow(Room& room, Node& arrow);
// A back arrow's tap: the back sound on a free channel, then the title.
void backtotitle(Room& room);

// `node` shows only through the mask picture, which is centred on the node plus (dx, dy).
void maskwith(Room& room, Node& node, const std::string& path, float dx, float dy);

}  // namespace tv::menus

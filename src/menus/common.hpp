#pragma once
// What the menu screens share: the back arrow that returns to the title.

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

}  // namespace tv::menus

#pragma once
// The glow a torch throws on the corridor walls, brightening and dimming for as long as the room
// is shown.

#include "core/room.hpp"

namespace tv::rooms {

// Fades the glow to `to` in 800 ms, then back the other way, and so on.
inline void pulse(Room& room, Node& glow, float to) {
  room.fade(glow, to, 800, [&room, &glow, to] { pulse(room, glow, 1 - to); });
}

}  // namespace tv::rooms

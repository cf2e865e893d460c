#pragma once
// What the four aid screens share: the back arrow in the lower left corner, which sways to the
// left and back for as long as the screen is shown.

#include <string>

#include "core/room.hpp"

namespace tv::aids {

// The arrow, 144 x 110 at (220, 574), already swaying: 1000 ms to x 200, 1000 ms back to 220.
Image& backarrow(Room& room, const std::string& picture);

// The map, journal and hint screens' way back: the back sound cut off and started afresh on its
// own channel, then the room whose number is saved.
void backtoroom(Room& room);

}  // namespace tv::aids

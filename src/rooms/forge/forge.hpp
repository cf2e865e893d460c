#pragma once
// The forge off the stairs hall: the hub with the mould's hearth on the left and the far side on
// the right, where the furnace with its lever and its top, the tile platform, the cobwebbed window
// and the rune triangle each have a close-up.

#include "core/room.hpp"

namespace tv::rooms {

// The hub and the hearth with the mould.
void stairsforge(Room& room);
void stairsforgeclose(Room& room);

// The far side and its close-ups.
void stairsforgefurnaceafar(Room& room);
void stairsforgefurnace(Room& room);
void stairsforgefurnacetop(Room& room);
void stairsforgewindow(Room& room);
void stairsforgeplatform(Room& room);
void stairsforgesymbols(Room& room);

}  // namespace tv::rooms

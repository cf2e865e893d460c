#pragma once
// The dragon room beyond the statue-room door: the hub with its three walls, the dragon wall and
// the close-ups of its four orbs, the left wall's four direction discs and the right wall's
// symbol grid, behind which the door to the lion room lies.

#include "core/room.hpp"

namespace tv::rooms {

// The hub and the dragon wall.
void dragonroom(Room& room);
void dragonroomdragonwall(Room& room);

// The four orbs close up.
void dragonroomorbone(Room& room);
void dragonroomorbtwo(Room& room);
void dragonroomorbthree(Room& room);
void dragonroomorbfour(Room& room);

// The two puzzle walls.
void dragonroomleftwall(Room& room);
void dragonroomrightwall(Room& room);

}  // namespace tv::rooms

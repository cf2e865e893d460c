#pragma once
// The star room beyond the telescope door and the portal room beyond its star door: the hub with
// its torches and its door of nine discs, the star wheel and the gold discs of its walls, then
// the portal, and the case that holds the staff which wakes it.

#include "core/room.hpp"

namespace tv::rooms {

// The star room and its three close-ups.
void starroom(Room& room);
void starroomdiscs(Room& room);
void starroomwheel(Room& room);
void starroomsymbols(Room& room);

// The portal room and the staff's case.
void portalroom(Room& room);
void portalroomstaff(Room& room);

}  // namespace tv::rooms

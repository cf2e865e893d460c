#pragma once
// Beyond the dragon room: the lion room with the lion's rings, the sphere room with its disc
// mechanism, compartment and sphere, and the telescope room with its door to the star room, its
// wheels and the view through its eyepiece.

#include "core/room.hpp"

namespace tv::rooms {

// The lion room and the close-up of the lion's rings.
void lionroom(Room& room);
void lionroomrings(Room& room);

// The sphere room and its three close-ups.
void sphereroom(Room& room);
void sphereroompuzzle(Room& room);
void sphereroomcompartment(Room& room);
void sphereroomsphere(Room& room);

// The telescope room, its door, the telescope's wheels and the view through it.
void telescoperoom(Room& room);
void telescopedoor(Room& room);
void telescopeclose(Room& room);
void telescopeview(Room& room);

}  // namespace tv::rooms

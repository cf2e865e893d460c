#pragma once
// The spike room below the spiral stairs: the hall, the boulder door and its spike trap, the ledge
// above it and the hanging cask, the catapult and its bucket, the drain door with the drain and
// the disc spinner.

#include "core/room.hpp"
#include "rooms/spike/rules.hpp"

namespace tv::rooms {

void spikeroom(Room& room);
void spikeboulderdoor(Room& room);
void spikeboulder(Room& room);
void spikecask(Room& room);
void spikecatapult(Room& room);
void spikecatapultbucket(Room& room);
void spikedraindoor(Room& room);
void spikedrain(Room& room);
void spikespinner(Room& room);

namespace spike {

// The item the player has selected in the bar, or Item::none.
inline Item selecteditem(const Room& room) {
  for (int i = 1; i <= kItemCount; ++i)
    if (room.selected(itemAt(i))) return itemAt(i);
  return Item::none;
}

inline Catapult savedcatapult(const Room& room) {
  return {room[Key::catapultwheelplaced] == 1, room[Key::catapultropeplaced] == 1,
          room[Key::catapultropepos], room[Key::largestoneincatapult] == 1,
          room[Key::catapultfired] == 1};
}

}  // namespace spike

}  // namespace tv::rooms

#pragma once
// The graveyard beyond the drain door: the hub with its ladder and torches, the geared star discs,
// the lion statue, the grave and its tombstone, and the stone compartment.

#include "core/room.hpp"
#include "rooms/graveyard/rules.hpp"

namespace tv::rooms {

void riproom(Room& room);
void ripdiscs(Room& room);
void riplion(Room& room);
void ripgrave(Room& room);
void riptombstone(Room& room);
void ripcompartment(Room& room);

namespace graveyard {

// The item the player has selected in the bar, or Item::none.
inline Item selecteditem(const Room& room) {
  for (int i = 1; i <= kItemCount; ++i)
    if (room.selected(itemAt(i))) return itemAt(i);
  return Item::none;
}

inline Discs saveddiscs(const Room& room) {
  return {room[Key::leftdiscpos], room[Key::rightdiscpos], room[Key::coinindisc] == 1,
          room[Key::gemplaced] == 1, room[Key::ripdiscsunlocked] == 1};
}

}  // namespace graveyard

}  // namespace tv::rooms

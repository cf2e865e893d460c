#pragma once
// The coffin room: the hub with its fires, the coffin and its spirit, the armour's symbols, the
// fireplace and the cauldron over it, the rainy window and the door to the tree room.

#include "core/room.hpp"
#include "rooms/coffin/rules.hpp"

namespace tv::rooms {

void coffinroom(Room& room);
void coffinclose(Room& room);
void coffinclosearmor(Room& room);
void coffinfireplace(Room& room);
void coffinfireplaceclose(Room& room);
void coffinwindow(Room& room);
void coffindoor(Room& room);

// The item the player has selected in the bar, or Item::none.
inline Item selecteditem(const Room& room) {
  for (int i = 1; i <= kItemCount; ++i)
    if (room.selected(itemAt(i))) return itemAt(i);
  return Item::none;
}

// The fire that burns in the hearth, seen from the fireplace and under the cauldron: the flames
// and the smoke, spread over `radius`.
ParticleType hearthflame(float radius);
ParticleType hearthsmoke(float radius);

}  // namespace tv::rooms

#pragma once
// The tree room: the hub with the cauldron on its ledge, the bird box with the left shield slot,
// the stone cage, the tree with its chandelier, axe, herbs and golden disk, and the door with its
// two symbol discs and the right shield slot.

#include "core/room.hpp"
#include "inventory/inventory.hpp"

namespace tv::rooms {

void treeroom(Room& room);
void treeroombird(Room& room);
void treeroombox(Room& room);
void treeroomtree(Room& room);
void treeroomdoor(Room& room);

// The two shield slots take either shield, once each. Places the selected shield in the empty
// slot whose key is `slot`; says whether it did.
inline bool placeshield(Room& room, Key slot) {
  if (room[slot] != 0) return false;
  const Item shield = room.selected(Item::shieldone)   ? Item::shieldone
                      : room.selected(Item::shieldtwo) ? Item::shieldtwo
                                                       : Item::none;
  if (shield == Item::none) return false;
  room.play("sounds/shieldplaced.mp3");
  useupitem(room, shield);
  room.set(slot, 1);
  return true;
}

}  // namespace tv::rooms

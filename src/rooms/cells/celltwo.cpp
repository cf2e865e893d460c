// The second cell. A rock lies on the floor for the taking; the window and the chains on the wall
// each have a close-up. From here the window shows broken once the rod has been taken from it, and
// the wall bare once the chain has been broken loose.

#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

namespace {

struct CellTwo {
  Image* chaingone;
  Image* rock;
  Image* windowbroken;
};

void showcelltwostate(Room& room, CellTwo& c) {
  if (room.taken(Item::metalrod)) c.windowbroken->alpha = 1;
  if (room.taken(Item::stonerock)) c.rock->visible = false;
  if (room.taken(Item::metalchain)) c.chaingone->alpha = 1;
}

}  // namespace

void celltwo(Room& room) {
  CellTwo& c = room.local<CellTwo>();
  room.image("images/celltwo.jpg", {568, 320, 1136, 640});
  room.area({293, 190, 250, 172}, [&room] { room.go(SceneId::celltwowindow); });
  room.area({814, 236, 245, 229}, [&room] { room.go(SceneId::celltwochains); });
  c.chaingone = &transparent(room.image("images/chainremovedafar.jpg", {784, 302, 80, 320}));
  // The rock is its own touch area; once taken it is hidden and takes no more taps.
  c.rock = &room.image("images/stonerockpickup.jpg", {644, 442, 140, 100});
  room.onTap(*c.rock,
             [&room, &c] { takeitem(room, Item::stonerock, [&] { showcelltwostate(room, c); }); });
  c.windowbroken = &transparent(room.image("images/windowbrokeafar.jpg", {244, 194, 100, 132}));
  showcelltwostate(room, c);
}

}  // namespace tv::rooms

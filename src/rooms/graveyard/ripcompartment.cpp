// A stone compartment in the graveyard whose lid has no handle. The metal rod from the drain
// fits as one; with it the lid swings open, once a visit, on a chalice, which the player takes.

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/graveyard/graveyard.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Compartment {
  Reel* lid;  // frame 1 the handle fitted, 2 to 6 the lid opening
  Image* empty;
  bool lidopen = false;  // opened in this visit, or standing open for good once emptied
};

void showcompartmentstate(Room& room, Compartment& c) {
  if (!room.taken(Item::chalice)) return;
  c.empty->alpha = 1;
  c.lid->visible = true;
  c.lid->still(6);
  c.lidopen = true;
}

void tapcompartment(Room& room, Compartment& c) {
  switch (graveyard::compartmenttap(room[ripcomphandleplaced] == 1, c.lidopen,
                                    room.taken(Item::chalice), graveyard::selecteditem(room))) {
    case graveyard::CompartmentTap::fithandle:
      useupitem(room, Item::drainrod);
      room.play("sounds/cannonball.mp3");
      room.set(ripcomphandleplaced, 1);
      c.lid->visible = true;
      c.lid->still(1);
      break;
    case graveyard::CompartmentTap::openlid:
      c.lidopen = true;
      room.play("sounds/stone.mp3");
      c.lid->visible = true;
      c.lid->run(8, 2, 6);
      break;
    case graveyard::CompartmentTap::takechalice:
      takeitem(room, Item::chalice);
      showcompartmentstate(room, c);
      break;
    case graveyard::CompartmentTap::nohandle:
      popupmessage(room.game(), "It's a compartment, but it's missing a handle.");
      break;
    case graveyard::CompartmentTap::nothing: break;
  }
}

}  // namespace

void ripcompartment(Room& room) {
  Compartment& c = room.local<Compartment>();
  room.sound("sounds/cannonball.mp3");
  room.sound("sounds/stone.mp3");

  room.image("images/ripcompartment.jpg", {568, 320, 1136, 640});
  room.area({568, 320, 460, 340}, [&room, &c] { tapcompartment(room, c); });
  c.lid = &room.reel(Room::frames("ripcompanim", 6), {568, 320, 460, 340});
  c.empty = &transparent(room.image("images/chalicetaken.jpg", {568, 340, 240, 160}));

  showcompartmentstate(room, c);
}

}  // namespace tv::rooms

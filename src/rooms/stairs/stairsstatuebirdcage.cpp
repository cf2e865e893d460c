// The bird cage fallen with the net from the statue room's ceiling. The net comes away first, then
// the cage leads to its lock; once the talons have opened that, the cage's lock and the box inside
// open again on every arrival until the crystal in the box is taken.

#include "core/flipreel.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::CageArrival;
using stairs::CageTap;

namespace {

struct Cage {
  Image* nettaken;
  Reel* lock;
  Image* box;
  Image* crystal;
  Image* crystaltaken;
  bool cageready = true;  // the crystal cannot be taken while the cage is opening
};

void shownet(Room& room, Cage& c) {
  if (room.taken(Item::pitnet)) c.nettaken->alpha = 1;
}

void replayopening(Room& room, Cage& c) {
  c.cageready = false;
  room.after(1000, [&room, &c] {
    c.lock->visible = true;
    c.lock->run(8, 1, 3);
    room.play("sounds/cageopen.mp3");
  });
  room.after(1400, [&c] { c.box->alpha = 1; });
  room.after(1800, [&room, &c] {
    c.crystal->alpha = 1;
    c.cageready = true;
    room.play("sounds/smallbox.mp3");
  });
}

void showcagestate(Room& room, Cage& c) {
  switch (stairs::cagearrival(room[birdcageunlocked] == 1, room.taken(Item::crystal))) {
    case CageArrival::replayopening: replayopening(room, c); break;
    case CageArrival::open:
      c.lock->visible = true;
      c.lock->still(3);
      break;
    case CageArrival::closed: break;
  }
  shownet(room, c);
}

void takecrystal(Room& room, Cage& c) {
  takeitem(room, Item::crystal);
  c.crystaltaken->alpha = 1;
  c.crystal->alpha = 0;
  c.box->alpha = 0;
  room.after(400, [&room, &c] { room.fade(*c.crystaltaken, 0, 400); });
}

void tapcage(Room& room, Cage& c) {
  switch (stairs::cagetap(room.taken(Item::pitnet), room[birdcageunlocked] == 1, c.cageready,
                          room.taken(Item::crystal))) {
    case CageTap::takenet:
      takeitem(room, Item::pitnet);
      shownet(room, c);
      break;
    case CageTap::tolock: room.go(SceneId::stairsstatuebirdcagelock); break;
    case CageTap::takecrystal: takecrystal(room, c); break;
    case CageTap::nothing: break;
  }
}

}  // namespace

void stairsstatuebirdcage(Room& room) {
  Cage& c = room.local<Cage>();
  for (const char* s : {"sounds/cageopen.mp3", "sounds/smallbox.mp3"}) room.sound(s);

  room.image("images/stairsstatuebirdcage.jpg", {568, 320, 1136, 640});
  c.nettaken = &transparent(room.image("images/birdcagenettaken.jpg", {568, 300, 640, 440}));
  c.lock = &room.reel(Room::frames("cagelockanim", 3), {568, 316, 240, 240});
  c.box = &transparent(room.image("images/cagelockbox1.jpg", {568, 340, 200, 150}));
  c.crystal = &transparent(room.image("images/cagelockboxcrystalpickup.jpg", {568, 340, 200, 150}));
  c.crystaltaken =
      &transparent(room.image("images/cagelockboxcrystaltaken.jpg", {568, 340, 200, 150}));
  room.area({568, 300, 640, 440}, [&room, &c] { tapcage(room, c); });
  showcagestate(room, c);
}

}  // namespace tv::rooms

// The corridor outside the prison cell, lit by three torches whose glow pulses on the walls. The
// cell key lies here for the taking; two ways lead on: the hall door and, to its right, the gate
// of the second cell.

#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"
#include "rooms/cells/torchglow.hpp"

namespace tv::rooms {

namespace {

struct Corridor {
  Image* key;
};

void showhallstate(Room& room, Corridor& c) {
  if (room.taken(Item::cellkey)) c.key->visible = false;
}

void addtorches(Room& room) {
  ParticleSystem& ps = room.particles();
  // The two torches by the hall door burn small.
  TorchLook small;
  small.fire = torchFire2();
  small.fireName = "firesmall";
  addTorch(ps, room.view(), "fireE3", 487, 209, 0.2f, small);
  addTorch(ps, room.view(), "fireE2", 433, 205, 0.4f, small);
  TorchLook big;
  big.fire = torchFire3();
  big.sparks = TorchLook::Sparks::beforeSmoke;
  addTorch(ps, room.view(), "fireE1", 185, 189, 1, big);
  for (const char* torch : {"fireE3", "fireE2", "fireE1"}) ps.start(torch);
}

}  // namespace

void cellhall(Room& room) {
  Corridor& c = room.local<Corridor>();
  addtorches(room);

  room.image("images/cellhall.jpg", {568, 320, 1136, 640});
  room.area({551, 204, 196, 266}, [&room] { room.go(SceneId::cellhalldoor); });
  room.area({749, 251, 201, 418}, [&room] { room.go(SceneId::cellhallcelldoor); });
  // The key is its own touch area; once taken it is hidden and takes no more taps.
  c.key = &room.image("images/cellkeypickup.jpg", {334, 252, 124, 160});
  room.onTap(*c.key,
             [&room, &c] { takeitem(room, Item::cellkey, [&] { showhallstate(room, c); }); });
  Image& leftglow = transparent(room.image("images/cellhalltorchglow1.jpg", {162, 290, 260, 432}));
  Image& doorglow = room.image("images/cellhalltorchglow2.jpg", {420, 228, 72, 136});
  // One glow brightens while the other dims.
  pulse(room, doorglow, 0);
  pulse(room, leftglow, 1);
  showhallstate(room, c);
}

}  // namespace tv::rooms

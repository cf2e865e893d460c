// The glowing coals of the forge, their heat rising and falling. The ball and chain lies in them,
// too hot for bare hands but not for the tongs; the unlit torch catches fire here; and a loose
// brick sits beside them.

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/basement/basement.hpp"

namespace tv::rooms {

namespace {

struct Coals {
  Image* brickgone;
  Image* heat[3];
  Image* ballandchain;
  Image* torch;
  Reel* tongs;
};

// One pass of the glow: each overlay swells and fades in turn, the last one still fading as the
// next pass begins.
void heatcycle(Room& room, Coals& c) {
  for (int i = 0; i < 3; ++i) {
    room.after(1500 * i, [&room, &c, i] { room.fade(*c.heat[i], 1, 1000); });
    room.after(1500 * i + 1000, [&room, &c, i] { room.fade(*c.heat[i], 0, 1000); });
  }
  room.after(4500, [&room, &c] { heatcycle(room, c); });
}

void lifttongs(Room& room, Coals& c) {
  exchangeitem(
      room, Item::tongs, Item::ballandchain, [&room] { room.play("sounds/chainlatch.mp3"); },
      [&c] { c.ballandchain->visible = false; });
  c.tongs->visible = true;
  c.tongs->run(8, 1, 11);
  room.after(1300, [&room, &c] { room.fade(*c.tongs, 0, 1000); });
}

void lighttorch(Room& room, Coals& c) {
  room.particles().start("fireE1");
  room.play("sounds/torch.mp3");
  exchangeitem(room, Item::torchunlit, Item::coalstorch);
  c.torch->alpha = 1;
  room.after(1000, [&room, &c] {
    room.fade(*c.torch, 0, 400);
    room.particles().stop("fireE1");
  });
}

void tapcoals(Room& room, Coals& c) {
  const bool inthecoals = !room.taken(Item::ballandchain);
  if (room.selected(Item::tongs) && inthecoals) {
    lifttongs(room, c);
  } else if (room.selected(Item::torchunlit)) {
    lighttorch(room, c);
  } else if (!room.selected(Item::tongs) && inthecoals) {
    popupmessage(room.game(), "It's too hot to pick up with bare hands.", {nullptr, 7, 520});
  }
}

}  // namespace

void basementcoals(Room& room) {
  Coals& c = room.local<Coals>();
  addTorch(room.particles(), room.view(), "fireE1", 567, 275);
  room.sound("sounds/chainlatch.mp3");
  room.sound("sounds/torch.mp3");

  room.image("images/basementcoals.jpg", {568, 320, 1136, 640});
  c.brickgone = &transparent(room.image("images/coalsbricktaken.jpg", {388, 490, 164, 112}));
  room.area({382, 487, 136, 95}, [&room, &c] {
    if (!room.taken(Item::coalsbrick))
      takeitem(room, Item::coalsbrick, [&c] { c.brickgone->alpha = 1; });
  });
  room.area({586, 296, 515, 133}, [&room, &c] { tapcoals(room, c); });
  for (int i = 0; i < 3; ++i) {
    const std::string path = "images/coalsheat" + std::to_string(i + 1) + ".jpg";
    c.heat[i] = &transparent(room.image(path, {572, 306, 416, 132}));
  }
  c.ballandchain = &room.image("images/ballandchainpickup.jpg", {568, 270, 144, 116});
  c.torch = &transparent(room.image("images/torchcoalslight.png", {483, 279, 148, 60}));
  c.tongs = &room.reel(Room::frames("tongsanim", 11), {554, 284, 180, 144});

  heatcycle(room, c);
  if (room.taken(Item::ballandchain)) c.ballandchain->visible = false;
  if (room.taken(Item::coalsbrick)) c.brickgone->alpha = 1;
}

}  // namespace tv::rooms

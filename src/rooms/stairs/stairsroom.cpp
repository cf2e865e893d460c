// The stairs hall: four ways out, to the forge on the left, the statue room on the right, the table
// in the lower left corner and the pit in the lower right. Two torches burn, their glow swinging
// from one to the other, and the small far pictures show the mask and the chest once opened.

#include "core/particlepresets.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Hall {
  Image* maskopen;
  Image* chestopen;
  Image* leftglow;
  Image* rightglow;
};

void showhallstate(Room& room, Hall& h) {
  if (room[crystaleyeplaced] == 1) h.maskopen->visible = true;
  if (room[chestwaxplaced] == 1) h.chestopen->visible = true;
}

// The glow brightens on one torch as it dies on the other, and back, for as long as the hall shows.
void swingglow(Room& room, Hall& h, bool toleft) {
  room.fade(*h.rightglow, toleft ? 0 : 1, 800);
  room.fade(*h.leftglow, toleft ? 1 : 0, 800, [&room, &h, toleft] { swingglow(room, h, !toleft); });
}

}  // namespace

void stairsroom(Room& room) {
  Hall& h = room.local<Hall>();
  addTorch(room.particles(), room.view(), "fireE1", 439, 260, 0.5f);
  addTorch(room.particles(), room.view(), "fireE2", 702, 260, 0.5f);
  room.particles().start("fireE1");
  room.particles().start("fireE2");

  room.image("images/stairsroom.jpg", {568, 320, 1136, 640});
  h.maskopen = &hidden(room.image("images/maskopenafarafar.jpg", {892, 418, 72, 56}));
  h.chestopen = &hidden(room.image("images/chestopenafar.jpg", {248, 436, 96, 64}));
  h.leftglow = &transparent(room.image("images/stairstorchglow1.jpg", {439, 290, 220, 300}));
  h.rightglow = &transparent(room.image("images/stairstorchglow2.jpg", {702, 290, 220, 300}));

  room.area({212, 260, 204, 150}, [&room] { room.go(SceneId::stairsforge); });
  room.area({416, 293, 204, 216}, [&room] { room.go(SceneId::stairsforge); });
  room.area({724, 288, 204, 207}, [&room] { room.go(SceneId::stairsstatueroom); });
  room.area({928, 260, 204, 150}, [&room] { room.go(SceneId::stairsstatueroom); });
  room.area({248, 429, 132, 132}, [&room] { room.go(SceneId::stairsroomtable); });
  room.area({892, 429, 132, 132}, [&room] { room.go(SceneId::stairsroompit); });

  swingglow(room, h, true);
  showhallstate(room, h);
}

}  // namespace tv::rooms

// The spike room at the foot of the spiral stairs: three ways on, the boulder door on the right,
// the drain door in the middle and the catapult on the left. Far pictures show what was done in
// the close-ups: the boulder wedged in the right doorway and the stone before it, the ladder and
// the torn banner by that door, the wheel, the rope and the drawn arm of the catapult. The
// catapult's shot plays out here, once, on the first arrival after it: the stone smashes the
// wedged boulder and leaves rubble over the spikes.

#include "core/particlepresets.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Hall {
  Image* boulder;
  Image* laddertop;
  Image* ladderbody;
  Image* wheel;
  Image* drawncatapult;
  Image* largestone;
  Image* ropedcatapult;
  Image* rubble;
  Image* banner;
  Image* debris[4];
};

// The boulder flies apart in four pieces from where the stone strikes it.
struct Debris {
  const char* path;
  float w, h, x, y, rotation;
};
constexpr Debris kDebris[4] = {
    {"images/objectrockfly1.png", 48, 44, -145, -89, 200},
    {"images/objectrockfly1.png", 46, 62, 145, 89, -200},
    {"images/objectrockfly2.png", 40, 40, 145, -89, -200},
    {"images/objectrockfly2.png", 52, 16, -145, 89, 200},
};
constexpr float kImpactX = 798, kImpactY = 247;

void burstboulder(Room& room, Hall& h) {
  for (int i = 0; i < 4; ++i) {
    const Debris& d = kDebris[i];
    h.debris[i]->alpha = 1;
    room.tween(
        *h.debris[i],
        {{{Prop::x, d.x}, {Prop::y, d.y}, {Prop::rotation, d.rotation}, {Prop::alpha, 0}}, 800});
  }
}

// The stone thrown from the catapult lands as the player arrives, once: the smashed state is
// stored before anything moves, so leaving at once still finds the rubble next time.
void boulderimpact(Room& room, Hall& h) {
  room.after(200, [&room] { room.particles().start("smokeE1"); });
  room.after(400, [&room, &h] { burstboulder(room, h); });
  room.play("sounds/catapulthit.mp3");
  room.set(boulderdestroyed, 1);
  room.after(400, [&room, &h] { room.fade(*h.rubble, 1, 1000); });
}

void showhallstate(Room& room, Hall& h) {
  if (room[catapultfired] == 1) {
    if (room[boulderdestroyed] == 0) {
      boulderimpact(room, h);
    } else {
      h.rubble->alpha = 1;
    }
  }
  if (room[catapultwheelplaced] == 1) h.wheel->alpha = 1;
  if (room[catapultropepos] == spike::kFullDraw) h.drawncatapult->alpha = 1;
  if ((room[catapultropeplaced] == 1 && room[catapultropepos] < spike::kFullDraw) ||
      room[catapultfired] == 1) {
    h.ropedcatapult->alpha = 1;
    h.drawncatapult->alpha = 0;
  }
  if (room.taken(Item::cloth)) h.banner->alpha = 1;
  if (room[ladderplaced] == 1) {
    h.laddertop->alpha = 1;
    h.ladderbody->alpha = 1;
  }
  if (room[boulderpushed] == 1) {
    h.boulder->alpha = 1;
    if (!room.taken(Item::largestone)) h.largestone->alpha = 1;
  }
}

}  // namespace

void spikeroom(Room& room) {
  Hall& h = room.local<Hall>();
  room.sound("sounds/catapulthit.mp3");

  room.image("images/spikeroom.jpg", {568, 320, 1136, 640});
  h.boulder = &transparent(room.image("images/boulderlodgedafar.jpg", {800, 262, 180, 200}));
  h.laddertop = &transparent(room.image("images/laddertopafar.jpg", {1060, 128, 72, 80}));
  h.ladderbody = &transparent(room.image("images/ladderbotafar.jpg", {1060, 318, 84, 300}));
  h.wheel = &transparent(room.image("images/turnwheelanim1.png", {300, 400, 52, 52}));
  h.drawncatapult = &transparent(room.image("images/catapultpulledafar.jpg", {245, 308, 300, 340}));
  h.largestone = &transparent(room.image("images/largestonepickupafar.jpg", {806, 372, 96, 64}));
  h.ropedcatapult =
      &transparent(room.image("images/catapultropeplacedafar.jpg", {245, 308, 300, 340}));

  room.area({932, 289, 361, 332}, [&room] { room.go(SceneId::spikeboulderdoor); });
  room.area({583, 289, 338, 332}, [&room] { room.go(SceneId::spikedraindoor); });
  room.area({245, 308, 338, 371}, [&room] { room.go(SceneId::spikecatapult); });

  h.rubble = &transparent(room.image("images/boulderrubbleafar.jpg", {800, 300, 220, 220}));
  h.banner = &transparent(room.image("images/bannertornafar.jpg", {1000, 240, 56, 140}));

  Group& impact = room.group(kImpactX, kImpactY);
  addCrashSmoke(room.particles(), impact, "smokeE1", 0, 0);
  for (int i = 0; i < 4; ++i) {
    const Debris& d = kDebris[i];
    h.debris[i] = &transparent(room.image(d.path, {0, 0, d.w, d.h}, &impact));
  }

  showhallstate(room, h);
}

}  // namespace tv::rooms

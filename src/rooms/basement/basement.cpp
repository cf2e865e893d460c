// The basement: the cannon, the pedestal, the gears, the forge alcove and the bricked-up door, each
// a way into its close-up, and the chandelier overhead that the bow and arrow brings down onto the
// gears. From here the player sees what has been done below: the bear trap by the cannon or in the
// gears, the lantern's light, the bow by the door, the wheeled and the turned cannon, the broken
// door. Two things the player set going elsewhere play out here, once each, on arrival: the
// pedestal's reveal after both door symbols were lit, and the cannon's shot at the door.

#include "rooms/basement/basement.hpp"

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Hub {
  Image* beartrap;
  Image* lantern;
  Image* arrow[11];  // the bow drawn and the arrow's flight up to the chandelier
  Image* trapingears;
  Image* bow;
  Reel* chandelier;
  Image* fallen;
  Image* wheeledcannon;
  Image* turnedcannon;
  Image* brokendoor;
  Image* debris[4];
};

// The arrow's flight: frame 1 is the bow drawn, frames 2 and 3 come together when it is loosed,
// and each later frame takes the place of the one before, every 100 ms.
struct ArrowFrame {
  const char* path;
  Box box;
};
constexpr ArrowFrame kArrowFrames[11] = {
    {"images/bowarrowanim1.jpg", {726, 320, 300, 640}},
    {"images/bowarrowanim2.jpg", {726, 320, 300, 640}},
    {"images/bowarrowanim3.jpg", {572, 328, 140, 172}},
    {"images/bowarrowanim4.jpg", {504, 240, 92, 112}},
    {"images/bowarrowanim5.jpg", {464, 188, 60, 60}},
    {"images/bowarrowanim6.jpg", {438, 150, 48, 52}},
    {"images/bowarrowanim7.jpg", {420, 128, 36, 36}},
    {"images/bowarrowanim8.jpg", {404, 108, 36, 36}},
    {"images/bowarrowanim9.jpg", {394, 92, 36, 36}},
    {"images/bowarrowanim10.jpg", {382, 78, 36, 36}},
    {"images/bowarrowanim11.jpg", {374, 68, 36, 36}},
};

// Bits of the crushed machinery thrown out from under the chandelier.
struct Debris {
  const char* path;
  float w, h, x, y, rotation;
};
constexpr Debris kDebris[4] = {
    {"images/objectcratefly1.png", 48, 44, -145, -89, 200},
    {"images/objectcratefly2.png", 46, 62, 145, 89, -200},
    {"images/objectcratefly3.png", 40, 40, 145, -89, -200},
    {"images/objectcratefly4.png", 52, 16, -145, 89, 200},
};

// Small white flares thrown out in every direction from above the pedestal.
ParticleType flareout() {
  return tv::flareout("images/flare.png", 64, 64, 350, 360);
}

void addeffects(Room& room) {
  ParticleSystem& ps = room.particles();
  addExplosion(ps, room.view(), "explosionE1", 571, 292);
  addCrashSmoke(ps, room.view(), "smokeE1", 359, 358);
  ps.defineType("flareout", flareout());
  room.view().insert(ps.createEmitter("flareoutE1", 750, 327, 0, false));
  ps.attach("flareoutE1", "flareout", 20, 99999, 0);
  addPointFlash(ps, room.view(), "flashE1", 750, 327, 10);
}

bool bothsymbolslit(const Room& room) {
  return room[bmentsymbol1active] == 1 && room[bmentsymbol2active] == 1;
}

// The pictures from the stored keys. The broken door is drawn here only when the shot was shown
// on an earlier arrival: on the arrival that plays it, it fades in with the shot.
void showbasementstate(Room& room, Hub& h) {
  if (room[cannonfired] == 1) h.brokendoor->alpha = 1;
  if (room.taken(Item::bow) || room.taken(Item::bowandarrow)) h.bow->visible = false;
  if (room[bmentlanterndoorlit] == 1) h.lantern->alpha = 1;
  if (room[cannonwheelplaced] == 1)
    (room[cannonturned] == 1 ? h.turnedcannon : h.wheeledcannon)->alpha = 1;
  if (room[chandelierfallen] == 1) {
    h.fallen->alpha = 1;
    h.chandelier->visible = true;
    h.chandelier->run(12, 7, 7, 1);
  }
  if (room.taken(Item::beartrap)) h.beartrap->visible = false;
  if (room[beartrapused] == 1) h.trapingears->alpha = 1;
}

// Both door symbols lit: a burst of light over the pedestal, the first time the player comes back.
void revealpedestal(Room& room) {
  if (!bothsymbolslit(room) || room[basementpedestalunlocked] == 1) return;
  room.set(basementpedestalunlocked, 1);
  room.particles().start("flareoutE1");
  room.particles().start("flashE1");
  room.play("sounds/spellreveal.mp3");
  room.after(2000, [&room] {
    room.particles().stop("flareoutE1");
    room.particles().stop("flashE1");
  });
}

// The cannon lit in its close-up fires at the door as the player arrives; its bang, started
// there, carries on over the change.
void firecannon(Room& room, Hub& h) {
  if (room[cannonlit] != 1 || room[cannonfired] == 1) return;
  room.set(cannonfired, 1);
  room.particles().start("smokeE1");
  room.after(800, [&room] { room.particles().start("explosionE1"); });
  room.after(1000, [&room, &h] { room.fade(*h.brokendoor, 1, 400); });
  room.after(1600, [&room] { room.particles().stop("explosionE1"); });
}

void burstdebris(Room& room, Hub& h) {
  for (int i = 0; i < 4; ++i) {
    const Debris& d = kDebris[i];
    h.debris[i]->alpha = 1;
    room.tween(
        *h.debris[i],
        {{{Prop::x, d.x}, {Prop::y, d.y}, {Prop::rotation, d.rotation}, {Prop::alpha, 0}}, 800});
  }
}

// The arrow flies up, cuts the chandelier loose and it crashes onto the gears.
void shootchandelier(Room& room, Hub& h) {
  if (!room.selected(Item::bowandarrow)) return;
  useupitem(room, Item::bowandarrow);
  room.set(chandelierfallen, 1);
  h.arrow[0]->visible = true;
  room.after(500, [&room, &h] {
    h.arrow[0]->visible = false;
    h.arrow[1]->visible = true;
    h.arrow[2]->visible = true;
    room.play("sounds/bowshoot.mp3");
  });
  for (int k = 3; k <= 10; ++k) {
    room.after(300 + 100 * k, [&room, &h, k] {
      if (k == 9) room.play("sounds/basementchandelier.mp3");
      h.arrow[k - 1]->visible = false;
      h.arrow[k]->visible = true;
    });
  }
  room.after(1400, [&room, &h] {
    h.arrow[10]->visible = false;
    room.fade(*h.arrow[1], 0, 400);
    h.chandelier->visible = true;
    h.chandelier->run(12, 1, 7, 1);
  });
  room.after(1500, [&room] { room.particles().start("smokeE1"); });
  room.after(1800, [&room, &h] { room.fade(*h.fallen, 1, 400); });
  room.after(2000, [&room, &h] { burstdebris(room, h); });
}

}  // namespace

void basement(Room& room) {
  Hub& h = room.local<Hub>();
  addeffects(room);
  for (const char* s :
       {"sounds/bowshoot.mp3", "sounds/basementchandelier.mp3", "sounds/spellreveal.mp3"})
    room.sound(s);

  room.image("images/basement.jpg", {568, 320, 1136, 640});
  h.beartrap = &room.image("images/beartrapafar.jpg", {192, 534, 148, 76});
  h.lantern = &transparent(room.image("images/bmentlanternlitafar.jpg", {550, 286, 220, 220}));
  for (int i = 0; i < 11; ++i)
    h.arrow[i] = &hidden(room.image(kArrowFrames[i].path, kArrowFrames[i].box));
  Reel& gears = room.reel(Room::frames("bmentgearafaranim", 7), {350, 346, 116, 96});
  gears.visible = true;
  gears.run(12, 1, 7, 0);
  h.trapingears = &transparent(room.image("images/beartrapusedafar.jpg", {338, 346, 140, 100}));
  h.bow = &room.image("images/bowpickupafar.jpg", {642, 344, 32, 68});
  h.chandelier = &room.reel(Room::frames("chandelieranim", 7), {338, 200, 200, 400});
  h.fallen = &transparent(room.image("images/bmentchandfallenafar.jpg", {344, 344, 212, 136}));
  h.wheeledcannon = &transparent(room.image("images/cannonwheelafar.jpg", {286, 428, 312, 272}));
  h.turnedcannon = &transparent(room.image("images/cannonturnedafar.jpg", {286, 428, 312, 272}));
  h.brokendoor =
      &transparent(room.image("images/basementdoordestroyafar.jpg", {570, 292, 132, 196}));

  room.area({285, 466, 283, 143}, [&room] { room.go(SceneId::basementcannon); });
  room.area({747, 403, 185, 240}, [&room] { room.go(SceneId::basementpedestal); });
  room.area({327, 339, 178, 112}, [&room] {
    room.go(room[chandelierfallen] == 1 ? SceneId::basementgearsdestroyed : SceneId::basementgears);
  });
  room.area({929, 302, 178, 235}, [&room] { room.go(SceneId::basementforge); });
  room.area({566, 290, 178, 210}, [&room] { room.go(SceneId::basementdoor); });
  room.area({359, 105, 178, 210}, [&room, &h] { shootchandelier(room, h); });

  Group& debris = room.group(351, 340);
  for (int i = 0; i < 4; ++i) {
    const Debris& d = kDebris[i];
    h.debris[i] = &transparent(room.image(d.path, {0, 0, d.w, d.h}, &debris));
  }

  revealpedestal(room);
  // The pedestal itself opens on the arrival that finds both symbols lit.
  if (bothsymbolslit(room) && room[bmentpedestalunlocked] == 0) room.set(bmentpedestalunlocked, 1);
  showbasementstate(room, h);
  firecannon(room, h);
}

}  // namespace tv::rooms

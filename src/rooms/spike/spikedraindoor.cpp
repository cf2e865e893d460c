// The wall behind the spike room's middle doorway: a cask hangs high up, a drain opens at the foot
// of the wall, the disc spinner sits between them, and a wooden door on the left leads to the
// graveyard. The throwing star, thrown at the cask, bursts it, and its water pours down into the
// drain. The door is never locked: each visit, the first tap swings it open, the next goes through.

#include <optional>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// The star in flight, shrinking as it flies from the lower right up to the cask.
constexpr Box kStarFlight[10] = {
    {910, 354, 280, 216}, {846, 262, 192, 140}, {808, 212, 152, 104}, {784, 180, 132, 88},
    {768, 156, 108, 72},  {754, 140, 96, 64},   {744, 126, 88, 60},   {734, 116, 80, 56},
    {728, 110, 72, 48},   {724, 102, 64, 48},
};

// Staves of the cask thrown out where it bursts.
struct Splinter {
  float w, h, x, y, rotation;
};
constexpr Splinter kSplinters[4] = {
    {96, 88, -145, -89, 200},
    {92, 124, 145, 89, -200},
    {80, 80, 145, -89, -200},
    {104, 32, -145, 89, 200},
};

struct DrainDoor {
  Image* star[10];
  Image* brokencask;
  Image* splinters[4];
  std::optional<Door> door;
};

void showstar(DrainDoor& d, int still, bool on) {
  d.star[still - 1]->alpha = on ? 1 : 0;
}

void burstcask(Room& room, DrainDoor& d) {
  room.play("sounds/cratesmash.mp3");
  for (int i = 0; i < 4; ++i) {
    const Splinter& s = kSplinters[i];
    d.splinters[i]->alpha = 1;
    room.tween(
        *d.splinters[i],
        {{{Prop::x, s.x}, {Prop::y, s.y}, {Prop::rotation, s.rotation}, {Prop::alpha, 0}}, 800});
  }
}

void pourwater(Room& room, DrainDoor& d) {
  showstar(d, 9, false);
  showstar(d, 10, true);
  room.play("sounds/waterpour.mp3");
  room.particles().start("splashE1");
  room.fade(*d.brokencask, 1, 1000);
  room.after(1500, [&room] { room.particles().stop("splashE1"); });
}

// The star is used up and the cask stored as burst at the throw; the flight and the burst are
// only what the player sees.
void throwstar(Room& room, DrainDoor& d) {
  room.after(700, [&room] { room.particles().start("smokeE1"); });
  room.play("sounds/throwingstar.mp3");
  useupitem(room, Item::throwingstar);
  room.set(caskbroken, 1);
  showstar(d, 1, true);
  for (int k = 2; k <= 9; ++k) {
    room.after(100 * k, [&d, k] {
      showstar(d, k - 1, false);
      showstar(d, k, true);
    });
  }
  room.after(1000, [&room, &d] {
    burstcask(room, d);
    pourwater(room, d);
  });
  room.after(1100, [&d] { showstar(d, 10, false); });
}

void addeffects(Room& room) {
  ParticleSystem& ps = room.particles();
  addCrashSmoke(ps, room.view(), "smokeE1", 715, 78);
  ParticleType splat = preset("splat");
  splat.fadeOutSpeed = -1;
  splat.lifetime = 1500;
  ps.defineType("splat", splat);
  room.view().insert(ps.createEmitter("splashE1", 689, 104, 220, true));
  ps.attach("splashE1", "splat", 7, 99999, 1);
  ps.setScale("splashE1", 0.8f);
}

}  // namespace

void spikedraindoor(Room& room) {
  DrainDoor& d = room.local<DrainDoor>();
  for (const char* s : {"sounds/throwingstar.mp3", "sounds/cratesmash.mp3", "sounds/waterpour.mp3"})
    room.sound(s);

  room.image("images/spikecaskdrain.jpg", {568, 320, 1136, 640});
  for (int k = 1; k <= 10; ++k) {
    const std::string path = "images/throwingstaranim" + std::to_string(k) + ".jpg";
    d.star[k - 1] = &transparent(room.image(path, kStarFlight[k - 1]));
  }
  d.brokencask = &transparent(room.image("images/caskbroken.jpg", {740, 84, 272, 168}));
  Reel& clip = room.reel(Room::frames("spikedraindooranim", 5), {408, 282, 452, 532});
  d.door.emplace(room, SceneId::riproom, [&room, &clip] {
    clip.visible = true;
    clip.run(8, 1, 5);
    room.play(room.game().sounds.doorsound, {6});
  });

  room.area({610, 482, 231, 133}, [&room] { room.go(SceneId::spikedrain); });
  room.area({684, 321, 147, 190}, [&room] { room.go(SceneId::spikespinner); });
  room.area({390, 288, 210, 396}, [&d] { d.door->tap(); });
  room.area({740, 86, 289, 149}, [&room, &d] {
    if (room.selected(Item::throwingstar)) throwstar(room, d);
  });

  Group& splinters = room.group(715, 78);
  for (int i = 0; i < 4; ++i) {
    const std::string path = "images/objectcratefly" + std::to_string(i + 1) + ".png";
    const Splinter& s = kSplinters[i];
    d.splinters[i] = &transparent(room.image(path, {0, 0, s.w, s.h}, &splinters));
  }
  addeffects(room);

  if (room[caskbroken] == 1) d.brokencask->alpha = 1;
}

}  // namespace tv::rooms

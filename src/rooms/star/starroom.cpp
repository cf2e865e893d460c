// The star room: two torches whose glows swell and fade in turn, the star wheel on the left wall,
// gold discs and gems on the right, and the star door in the middle. Until its discs are solved
// the door leads to them; on the first arrival after that a light runs along the arch over it and
// the door fades open, and from then on it leads to the portal room.

#include <string>

#include "core/particlepresets.hpp"
#include "rooms/star/star.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct StarRoom {
  Image* leftglow;
  Image* rightglow;
  Image* opendoor;
};

// The arch over the door, from its lower left over the top to its lower right.
struct ArchPoint {
  float x, y;
};
constexpr ArchPoint kArch[9] = {{476, 197}, {488, 171}, {507, 148}, {533, 133}, {563, 126},
                                {596, 134}, {624, 148}, {646, 171}, {657, 197}};

std::string archflash(int k) {
  return "flashE" + std::to_string(k);
}

// The left glow brightens while the right one dims, then the other way round, for ever.
void pulseglows(Room& room, StarRoom& s) {
  room.fade(*s.rightglow, 0, 800);
  room.fade(*s.leftglow, 1, 800, [&room, &s] {
    room.fade(*s.rightglow, 1, 800);
    room.fade(*s.leftglow, 0, 800, [&room, &s] { pulseglows(room, s); });
  });
}

// The door is seen opening once, on the first arrival after the discs were solved; it is kept
// open before the light has run, so that leaving early loses nothing.
void openstardoor(Room& room, StarRoom& s) {
  if (room[stardiscsunlocked] != 1) return;
  if (room[stardooropened] == 1) {
    s.opendoor->alpha = 1;
    for (int k = 1; k <= 9; ++k) room.particles().start(archflash(k));
    return;
  }
  room.set(stardooropened, 1);
  for (int k = 1; k <= 9; ++k) {
    room.after(300 + 100 * k, [&room, k] {
      if (k == 1) room.play("sounds/doorshine.mp3");
      room.particles().start(archflash(k));
    });
  }
  room.after(1600, [&room, &s] {
    room.fade(*s.opendoor, 1, 400);
    room.play("sounds/portal.mp3");
  });
}

void tapstardoor(Room& room) {
  room.go(room[stardooropened] == 1 ? SceneId::portalroom : SceneId::starroomdiscs);
}

}  // namespace

void starroom(Room& room) {
  StarRoom& s = room.local<StarRoom>();
  ParticleSystem& ps = room.particles();
  for (int k = 1; k <= 9; ++k)
    addPointFlash(ps, room.view(), archflash(k), kArch[k - 1].x, kArch[k - 1].y, 3, 0.35f);
  addTorch(ps, room.view(), "fireE1", 318, 118, 0.5f);
  addTorch(ps, room.view(), "fireE2", 818, 118, 0.5f);
  ps.start("fireE1");
  ps.start("fireE2");
  room.sound("sounds/doorshine.mp3");
  room.sound("sounds/portal.mp3");

  room.image("images/starroom.jpg", {568, 320, 1136, 640});
  s.leftglow = &transparent(room.image("images/starroomlefttorchglow.jpg", {300, 106, 118, 212}));
  s.rightglow = &transparent(room.image("images/starroomrighttorchglow.jpg", {838, 106, 118, 212}));
  s.opendoor = &transparent(room.image("images/starroomdoorreveal.jpg", {566, 292, 140, 260}));
  room.area({565, 290, 142, 250}, [&room] { tapstardoor(room); });
  room.area({295, 250, 142, 202}, [&room] { room.go(SceneId::starroomwheel); });
  room.area({838, 250, 142, 202}, [&room] { room.go(SceneId::starroomsymbols); });

  openstardoor(room, s);
  pulseglows(room, s);
}

}  // namespace tv::rooms

// The portal room, the last of the castle: the staff's case in the distance and the dormant
// portal. Raised at the portal, the staff calls lightning and thunder down, red flares burst from
// its head and the portal wakes, filled with clouds; from then on the portal leads out of the
// castle into the ending.

#include <array>

#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/star/rules.hpp"
#include "rooms/star/star.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Bolt {
  const char* picture;
  const char* mask;
  Box box;
};
constexpr std::array<Bolt, 4> kBolts{{
    {"images/electricstaff1.jpg", "images/electricstaff1mask.jpg", {641, 410, 236, 448}},
    {"images/electricstaff2.jpg", "images/electricstaff2mask.jpg", {752, 305, 242, 236}},
    {"images/electricstaff3.jpg", "images/electricstaff3mask.jpg", {437, 95, 396, 208}},
    {"images/electricstaff4.jpg", "images/electricstaff4mask.jpg", {691, 109, 328, 220}},
}};

// The storm: at each moment a thunderclap and a bolt that flashes for 400 ms.
struct Strike {
  double at;
  const char* thunder;
  int bolt;
};
constexpr std::array<Strike, 6> kStorm{{
    {400, "sounds/thunder1.mp3", 1},
    {600, "sounds/thunder2.mp3", 2},
    {800, "sounds/thunder1.mp3", 3},
    {1000, "sounds/thunder1.mp3", 1},
    {1200, "sounds/thunder2.mp3", 4},
    {1400, "sounds/thunder2.mp3", 2},
}};

struct Portal {
  Image* staffuse;
  Image* activeportal;
  std::array<Image*, 4> bolt;
};

ParticleType flareout() {
  return tv::flareout("images/flarered.png", 64, 64, 350, 360);
}

void flashbolt(Room& room, Image& bolt) {
  room.fade(bolt, 1, 200, [&room, &bolt] { room.fade(bolt, 0, 200); });
}

// The portal is awake from the touch on: leaving during the storm loses nothing.
void activateportal(Room& room, Portal& p) {
  useupitem(room, Item::malvstaff);
  p.staffuse->alpha = 1;
  room.after(3000, [&room, &p] {
    room.particles().start("portalE1");
    room.fade(*p.staffuse, 0, 400);
    room.fade(*p.activeportal, 1, 400);
    room.particles().stop("flareoutE1");
    room.particles().stop("flashE1");
    room.play("sounds/portalactive.mp3");
  });
  room.set(malvportalactive, 1);
  room.play("sounds/thunder2.mp3");
  for (const Strike& s : kStorm) {
    room.after(s.at, [&room, &p, s] {
      room.play(s.thunder);
      flashbolt(room, *p.bolt[s.bolt - 1]);
    });
  }
  room.after(1600, [&room] {
    room.particles().start("flareoutE1");
    room.particles().start("flashE1");
    room.play("sounds/tombstoneglow.mp3");
  });
}

void tapportal(Room& room, Portal& p) {
  if (room[malvportalactive] == 1) {
    room.go(SceneId::endone);
  } else if (room.selected(Item::malvstaff)) {
    activateportal(room, p);
  }
}

}  // namespace

void portalroom(Room& room) {
  Portal& p = room.local<Portal>();
  ParticleSystem& ps = room.particles();
  addPointFlash(ps, room.view(), "flashE1", 622, 203, 6, 1, false, redFlash());
  ps.defineType("flareout", flareout());
  room.view().insert(ps.createEmitter("flareoutE1", 622, 203, 0, false));
  ps.attach("flareoutE1", "flareout", 20, 99999, 0);
  addPortal(ps, room.view(), "portalE1", 761, 304, 0.5f);
  for (const char* path : {"sounds/thunder1.mp3", "sounds/thunder2.mp3", "sounds/tombstoneglow.mp3",
                           "sounds/portalactive.mp3"})
    room.sound(path);

  room.image("images/portalroom.jpg", {568, 320, 1136, 640});
  Image& opencase = transparent(room.image("images/staffopenafar.jpg", {342, 348, 96, 144}));
  p.staffuse = &transparent(room.image("images/malvstaffuse.jpg", {472, 404, 372, 472}));
  p.activeportal = &transparent(room.image("images/portalactivered.jpg", {762, 334, 284, 316}));
  for (std::size_t i = 0; i < kBolts.size(); ++i) {
    p.bolt[i] = &transparent(room.image(kBolts[i].picture, kBolts[i].box));
    room.mask(*p.bolt[i], kBolts[i].mask);
  }
  room.area({761, 304, 200, 311}, [&room, &p] { tapportal(room, p); });
  room.area({320, 353, 217, 202}, [&room] { room.go(SceneId::portalroomstaff); });

  if (room[staffbarpos] == star::kCaseOpen) opencase.alpha = 1;
  if (room[malvportalactive] == 1) {
    p.activeportal->alpha = 1;
    ps.start("portalE1");
  }
}

}  // namespace tv::rooms

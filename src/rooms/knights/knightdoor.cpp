// The rune door between the rear statues. Entered while the statues hold the right arrangement,
// it wakes for good: the runes light, sparks burst from four points around it with the reveal
// sound, and the door swings open by itself. From then on it is drawn closed on every visit and
// leads into the coffin room; asleep, it only tells the player it won't open.

#include <optional>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "rooms/knights/knights.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Burst {
  const char* flare;
  const char* flash;
  float x, y, angle;  // the flares fly outwards, away from the door
};
constexpr Burst kBursts[] = {{"flareoutE1", "flashE1", 638, 286, 90},
                             {"flareoutE2", "flashE2", 638, 414, 90},
                             {"flareoutE3", "flashE3", 498, 414, 270},
                             {"flareoutE4", "flashE4", 502, 288, 270}};

ParticleType flareout() {
  return tv::flareout("images/colored_stars2red.png", 68, 56, 350, 90);
}

struct RuneDoor {
  Image* runes;
  std::optional<Door> door;
  bool waking = false;  // from the runes lighting until the door opens by itself
};

void bursts(Room& room, bool on) {
  for (const Burst& b : kBursts) {
    if (on) {
      room.particles().start(b.flare);
      room.particles().start(b.flash);
    } else {
      room.particles().stop(b.flare);
      room.particles().stop(b.flash);
    }
  }
}

// The door's one waking, the first time it is entered with the statues right.
void wakedoor(Room& room, RuneDoor& d) {
  d.waking = true;
  room.set(knightdooractivated, 1);
  bursts(room, true);
  room.after(1500, [&room, &d] {
    bursts(room, false);
    d.waking = false;
    d.door->open();
  });
  room.play("sounds/spellreveal2.mp3");
}

void showrunes(Room& room, RuneDoor& d) {
  if (room[knightdooractivated] == 1) {
    d.runes->alpha = 1;
  } else if (winningset(savedhall(room))) {
    d.runes->alpha = 1;
    wakedoor(room, d);
  }
}

void tapdoor(Room& room, RuneDoor& d) {
  if (room[knightdooractivated] == 0) {
    popupmessage(room.game(), "The door won't open.", {&room.game().sounds.doorlocked, 7});
  } else if (!d.waking) {
    d.door->tap();
  }
}

}  // namespace

void knightdoor(Room& room) {
  RuneDoor& d = room.local<RuneDoor>();
  ParticleSystem& ps = room.particles();
  ps.defineType("flareout", flareout());
  for (const Burst& b : kBursts) {
    room.view().insert(ps.createEmitter(b.flare, b.x, b.y, b.angle, false));
    ps.attach(b.flare, "flareout", 3, 99999, 0);
    addPointFlash(ps, room.view(), b.flash, b.x, b.y, 3, 1, false, redFlash());
  }
  TorchLook fire;
  fire.smoke = wideSmoke();
  fire.fire = torchFire2();
  addTorch(ps, room.view(), "fireE1", 233, 415, 1.2f, fire);
  addTorch(ps, room.view(), "FireE2", 905, 415, 1.2f, fire);
  ps.start("fireE1");
  ps.start("FireE2");
  room.sound("sounds/spellreveal2.mp3");
  room.sound("sounds/knightdoor.mp3");

  room.image("images/knightroomdoor.jpg", {568, 320, 1136, 640});
  d.runes = &transparent(room.image("images/knightdoorruneglow.jpg", {568, 352, 244, 256}));
  // The clip is the door's touch area, whether it shows or not.
  Reel& clip = room.reel(Room::frames("knightdooranim", 9), {568, 318, 352, 436});
  room.onTap(clip, [&room, &d] { tapdoor(room, d); });
  d.door.emplace(room, SceneId::coffinroom, [&room, &clip] {
    clip.visible = true;
    clip.run(8, 1, 9);
    room.play("sounds/knightdoor.mp3");
  });
  showrunes(room, d);
}

}  // namespace tv::rooms

// The door at the top of the spiral stairs, carved with the six runes of the windows below. While
// it is shut, every rune that stands upright in its window glows green over its carving. The room
// that finds all six upright opens the door: a white flare sweeps down it, the carvings fade, and
// the door swings open onto the spike room. Once open it stays open and the first tap goes through.
// The first visit adds the carvings to the journal.

#include <string>

#include "core/flipreel.hpp"
#include "core/journal.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "rooms/spiral/spiral.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kShine = "sounds/magicshine.mp3";

// Where each rune is carved on the door, in rune order.
constexpr Vec2 kCarvings[runes::kRunes] = {{514, 105}, {619, 105}, {517, 224},
                                           {621, 224}, {519, 340}, {623, 340}};

std::string glowname(int rune) {
  return std::string("symbol") + runeletter(rune) + "E1";
}

// A green copy of the rune that fades in and out, growing, over its carving; always upright,
// since it only ever shows for an upright rune.
ParticleType runeglow(const RunePicture& pic) {
  ParticleType t;
  t.images = {pic.path};
  t.width = pic.width;
  t.height = pic.height;
  t.startScale = 0.5f;
  t.scaleOutSpeed = 1.3f;
  t.startOpacity = 0;
  t.fadeInSpeed = 1;
  t.fadeOutDelay = 500;
  t.fadeOutSpeed = -1;
  t.removedOffScreen = true;
  t.lifetime = 2000;
  t.startTint = {0.5f, 1, 0.5f, 1};
  return t;
}

// Slowly turning rays about the flare, each turning about its left end.
ParticleType beam() {
  ParticleType t;
  t.images = {"images/beam.png"};
  t.width = 128;
  t.height = 32;
  t.hasPivot = true;
  t.pivotX = 0;
  t.pivotY = 16;
  t.startSpeed = 0;
  t.startOpacity = 0;
  t.fadeInSpeed = 1;
  t.fadeOutSpeed = -1;
  t.fadeOutDelay = 1000;
  t.startScale = 0.75f;
  t.scaleSpread = 1.25f;
  t.rotationSpread = 360;
  t.spin = 10;
  t.weight = 0;
  t.emissionShape = 0;
  t.removedOffScreen = true;
  t.blend = Blend::screen;
  t.lifetime = 2000;
  return t;
}

struct SpiralDoor {
  Image* runeless = nullptr;  // the door with its carvings gone
  Reel* door = nullptr;       // frame 6 open; hidden while shut, and its touch area
  Group* flare = nullptr;     // carries the flash and the rays down the door
};

// Stored at once, so leaving while it plays still finds the door open next time.
void openspiraldoor(Room& room, SpiralDoor& d) {
  ParticleSystem& ps = room.particles();
  room.set(spiraldooropen, 1);
  room.play(kShine);
  ps.start("flashE1");
  ps.start("beamE1");
  room.move(*d.flare, 568, 400, 2000);
  for (int k = 1; k <= runes::kRunes; ++k) ps.stop(glowname(k));
  room.fade(*d.runeless, 1, 1000);
  room.after(1000, [&room] { room.particles().stop("beamE1"); });
  room.after(2000, [&room, &d] {
    room.particles().stop("flashE1");
    room.play(room.game().sounds.doorsound, {7});
    d.door->visible = true;
    d.door->run(8, 1, 6);
  });
}

// The runes are tested only here: they change only at the eyes, on other landings.
void checkspiralrunes(Room& room, SpiralDoor& d) {
  const runes::Spiral s = savedspiral(room);
  const bool open = room[spiraldooropen] == 1;
  const auto lit = runes::glowing(s.rotation, open);
  for (int k = 1; k <= runes::kRunes; ++k)
    if (lit[k - 1]) room.particles().start(glowname(k));
  if (open) {
    d.door->visible = true;
    d.door->still(6);
  }
  if (runes::solved(s) && !open) openspiraldoor(room, d);
}

void tapdoor(Room& room) {
  if (room[spiraldooropen] == 1) {
    room.go(SceneId::spikeroom);
  } else {
    popupmessage(room.game(), "The door won't open.", {&room.game().sounds.doorlocked, 7});
  }
}

}  // namespace

void spiraldoor(Room& room) {
  SpiralDoor& d = room.local<SpiralDoor>();
  ParticleSystem& ps = room.particles();
  for (int k = 1; k <= runes::kRunes; ++k) {
    const std::string type = std::string("symbol") + runeletter(k);
    ps.defineType(type, runeglow(kWindowRunes[k - 1]));
    room.view().insert(
        ps.createEmitter(glowname(k), kCarvings[k - 1].x, kCarvings[k - 1].y, 0, true));
    ps.attach(glowname(k), type, 4, 99999, 0);
  }
  room.sound(kShine);

  room.image("images/spiraldoor.jpg", {568, 320, 1136, 640});
  d.runeless = &transparent(room.image("images/spiraldoornorune.jpg", {566, 220, 308, 440}));
  d.door = &room.reel(Room::frames("spiraldooranim", 6), {566, 220, 308, 440});
  room.onTap(*d.door, [&room] { tapdoor(room); });
  d.flare = &room.group(568, 0);
  addPointFlash(ps, *d.flare, "flashE1", 0, 0, 10);
  ps.defineType("beam", beam());
  d.flare->insert(ps.createEmitter("beamE1", 0, 0, 0, true));
  ps.attach("beamE1", "beam", 5, 99999, 0);
  Reel& book = journalbook(room);

  checkjournal(room, book, journalspiralstairssymbols);
  checkspiralrunes(room, d);
}

}  // namespace tv::rooms

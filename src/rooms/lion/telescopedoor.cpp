// The door from the telescope room to the star room, close up. A loose vine hangs on the right,
// to be taken. Vines hang over the top of the door: the broom laid against them and set alight
// with the torch burns them away, which frees the lever in the telescope room. And the door has
// no knocker until the metal ring is hung on it; one knock then opens it for good. An opened door
// is drawn closed on every visit: the first tap swings it open, the next goes through.

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/lion/lion.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kBroomSound = "sounds/vineshay.mp3";
constexpr const char* kFireSound = "sounds/skeletonfire.mp3";
constexpr const char* kRingSound = "sounds/mechrattle.mp3";
constexpr const char* kKnockSound = "sounds/knocker.mp3";

struct TelescopeDoor {
  Image* broom;
  Image* vine;
  Reel* knocker;
  Image* burnt;
  std::optional<Door> door;
};

void showtelescopedoor(Room& room, TelescopeDoor& t) {
  if (room[metalringplaced] == 1) {
    t.knocker->visible = true;
    t.knocker->still(1);
  }
  if (room[broomplaced] == 1 && room[telescopevinesburnt] == 0) t.broom->alpha = 1;
  if (room[telescopevinesburnt] == 1) t.burnt->alpha = 1;
  if (room.taken(Item::vine)) t.vine->visible = false;
}

// The door is stored open at the knock; it swings open once the knocks have sounded, unless a tap
// in the meantime has already opened it.
void knock(Room& room, TelescopeDoor& t) {
  t.knocker->visible = true;
  t.knocker->run(8, 2, 7, 2);
  room.play(kKnockSound);
  room.after(1300, [&t] {
    if (!t.door->shown()) t.door->open();
  });
  room.set(telescopedoorunlocked, 1);
}

void tapdoor(Room& room, TelescopeDoor& t) {
  if (t.door->shown()) {
    t.door->tap();
  } else if (room[metalringplaced] == 0 && room.selected(Item::metalring)) {
    t.knocker->visible = true;
    t.knocker->still(1);
    room.play(kRingSound);
    useupitem(room, Item::metalring);
    room.set(metalringplaced, 1);
  } else if (room[metalringplaced] == 0) {
    popupmessage(room.game(), "The door is locked.", {&room.game().sounds.doorlocked, 6});
  } else if (room[telescopedoorunlocked] == 0) {
    knock(room, t);
  } else {
    t.door->open();
  }
}

void laybroom(Room& room, TelescopeDoor& t) {
  room.set(broomplaced, 1);
  t.broom->alpha = 1;
  room.play(kBroomSound);
  useupitem(room, Item::broom);
}

// The vines are stored burnt at the tap. The broom catches first; a second later the fire runs
// along the top of the door while the broom burns away, and the charred vines show as it dies.
void burnvines(Room& room, TelescopeDoor& t) {
  room.particles().start("Eburn1");
  room.after(1000, [&room, &t] {
    room.particles().start("Eburn2");
    room.particles().stop("Eburn1");
    room.fade(*t.broom, 0, 2000);
    room.play(kFireSound);
    room.after(2000, [&room, &t] {
      room.fade(*t.burnt, 1, 1000);
      room.particles().stop("Eburn2");
    });
  });
}

void cantreach(Room& room) {
  popupmessage(room.game(), "You can't reach the vines.");
}

void tapleftvines(Room& room, TelescopeDoor& t) {
  const bool broom = room.selected(Item::broom), torch = room.selected(Item::spheretorch);
  if (room[broomplaced] == 0 && broom) {
    laybroom(room, t);
  } else if (room[broomplaced] == 1 && torch) {
    useupitem(room, Item::spheretorch);
    burnvines(room, t);
    room.set(telescopevinesburnt, 1);
  } else if (room[broomplaced] == 0 && torch) {
    cantreach(room);
  }
}

// The vine comes away whatever is in hand; only then does this side take the broom. The torch
// burns the vines only where the broom lies, on the left.
void taprightvines(Room& room, TelescopeDoor& t) {
  const bool broom = room.selected(Item::broom), torch = room.selected(Item::spheretorch);
  if (!room.taken(Item::vine)) {
    takeitem(room, Item::vine, [&t] { t.vine->visible = false; });
  } else if (room[broomplaced] == 0 && broom) {
    laybroom(room, t);
  } else if (room[broomplaced] == 0 && torch) {
    cantreach(room);
  }
}

// The fire's four kinds of particle. Each emitter spreads them along its own stretch of the door
// (`run`, from the emitter, measured right and up as the flames climb), so every emitter gets its
// own copy of the four, named after it.
struct Burn {
  const char* name;
  float x, y;
  float runx, runup;
  float fire, flames, sparks, smoke;  // particles a second
};
constexpr Burn kBurns[] = {
    {"Eburn1", 342, 309, 250, 285, 4, 15, 2, 1},  // from the broom's foot up to the vines
    {"Eburn2", 58, 58, 1000, 0, 15, 25, 6, 6},    // along the top of the door
};

ParticleType firetype(float halfrun) {
  ParticleType t;
  t.images = {"images/fire3.png"};
  t.width = t.height = 128;
  t.weight = -0.025f;
  t.speedSpread = 25;
  t.directionSpread = 30;
  t.startOpacity = 0;
  t.fadeInSpeed = 2;
  t.fadeOutSpeed = -1.5f;
  t.fadeOutDelay = 600;
  t.startScale = 0.05f;
  t.scaleSpread = 0.3f;
  t.scaleInSpeed = 1.2f;
  t.rotationSpread = 40;
  t.spin = 20;
  t.emissionShape = 1;
  t.emissionRadius = halfrun;
  t.removedOffScreen = true;
  t.blend = Blend::add;
  t.lifetime = 1500;
  return t;
}

ParticleType flamestype(float halfrun) {
  ParticleType t = firetype(halfrun);
  t.images = {"images/flame3.png"};
  t.width = 64;
  t.startSpeed = 30;
  t.fadeOutSpeed = -0.4f;
  t.fadeOutDelay = 1500;
  t.scaleInSpeed = 0.8f;
  t.largestScale = 3;
  t.rotationSpread = 20;
  t.spin = 0;
  t.lifetime = 5000;
  return t;
}

ParticleType sparkstype(float halfrun) {
  ParticleType t;
  t.images = {"images/flame_sparks.png"};
  t.width = t.height = 128;
  t.weight = 0.2f;
  t.startSpeed = 60;
  t.speedSpread = 60;
  t.directionSpread = 60;
  t.startOpacity = 0;
  t.fadeInSpeed = 3;
  t.fadeOutSpeed = -0.8f;
  t.fadeOutDelay = 500;
  t.startScale = 0.25f;
  t.scaleInSpeed = 1;
  t.largestScale = 1;
  t.rotationSpread = 360;
  t.emissionShape = 1;
  t.emissionRadius = halfrun;
  t.removedOffScreen = true;
  t.blend = Blend::add;
  t.lifetime = 2000;
  return t;
}

ParticleType smoketype(float halfrun) {
  ParticleType t;
  t.images = {"images/smoke4.png"};
  t.width = t.height = 256;
  t.weight = -0.03f;
  t.startSpeed = 50;
  t.speedSpread = 25;
  t.directionSpread = 20;
  t.startOpacity = 0;
  t.fadeInSpeed = 0.6f;
  t.fadeOutSpeed = -0.3f;
  t.fadeOutDelay = 1500;
  t.startScale = 0.05f;
  t.scaleSpread = 0.2f;
  t.scaleInSpeed = 0.4f;
  t.rotationSpread = 360;
  t.spin = 10;
  t.emissionShape = 1;
  t.emissionRadius = halfrun;
  t.blend = Blend::screen;
  t.lifetime = 4000;
  return t;
}

// A line emitter spreads along its own x axis about its centre: the emitter stands in the middle
// of its run, turned along it, and aims back up by as much as it is turned.
void addburn(Room& room, const Burn& b) {
  ParticleSystem& ps = room.particles();
  const float dx = b.runx, dy = -b.runup;
  const float half = std::sqrt(dx * dx + dy * dy) / 2;
  const float along = std::atan2(dy, dx) * 180 / 3.14159265f;
  Emitter& e =
      room.view().insert(ps.createEmitter(b.name, b.x + dx / 2, b.y + dy / 2, -along, true));
  e.rotation = along;
  const std::string own = b.name;
  const std::pair<const char*, ParticleType> types[] = {
      {"fireparticles", firetype(half)},
      {"fireparticlessmall", flamestype(half)},
      {"sparkparticles", sparkstype(half)},
      {"smokeparticles", smoketype(half)},
  };
  const float rates[] = {b.fire, b.flames, b.sparks, b.smoke};
  for (int i = 0; i < 4; ++i) {
    const std::string name = types[i].first + own;
    ps.defineType(name, types[i].second);
    ps.attach(b.name, name, rates[i], 99999, 0);
  }
}

}  // namespace

void telescopedoor(Room& room) {
  TelescopeDoor& t = room.local<TelescopeDoor>();
  for (const Burn& b : kBurns) addburn(room, b);
  for (const char* s : {kBroomSound, kFireSound, kRingSound, kKnockSound}) room.sound(s);

  room.image("images/telescopedoor.jpg", {568, 320, 1136, 640});
  room.area({568, 343, 213, 351}, [&room, &t] { tapdoor(room, t); });
  t.broom = &transparent(room.image("images/broomplaced.jpg", {366, 220, 140, 252}));
  t.vine = &room.image("images/vinepickup.jpg", {874, 406, 108, 272});
  Reel& clip = room.reel(Room::frames("telescopedooranim", 4), {574, 352, 380, 372});
  t.burnt = &transparent(room.image("images/telescopedoorburnt.jpg", {568, 90, 1136, 180}));
  t.knocker = &room.reel(Room::frames("lionringanim", 7), {568, 366, 72, 92});
  room.area({227, 299, 454, 431}, [&room, &t] { tapleftvines(room, t); });
  room.area({909, 299, 454, 431}, [&room, &t] { taprightvines(room, t); });

  t.door.emplace(room, SceneId::starroom, [&room, &t, &clip] {
    room.play(room.game().sounds.doorsound, {6});
    t.knocker->visible = false;
    clip.visible = true;
    clip.run(8, 1, 4);
  });
  showtelescopedoor(room, t);
}

}  // namespace tv::rooms

// The cauldron over the lit fire, close up. The brew takes the bucket of water, then the herbs,
// then the empty flask, which comes back filled as the potion. The flames burn behind the
// cauldron: they are drawn over the room picture and under a copy of it that is cut away around
// the cauldron's belly.

#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/coffin/coffin.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// The froth that drifts on the water, defined as "foam" and carried by waterE1. It is born with
// opacity 0, so the fade-in is what makes it visible at all.
ParticleType froth() {
  ParticleType t;
  t.images = {"images/foam1.png"};
  t.width = t.height = 256;
  t.startSpeed = 50;
  t.speedSpread = 25;
  t.speedChange = -2;
  t.directionSpread = 360;
  t.startOpacity = 0;
  t.fadeInSpeed = 0.2f;
  t.fadeOutSpeed = -0.2f;
  t.fadeOutDelay = 1000;
  t.startScale = 0.6f;
  t.scaleSpread = 0.2f;
  t.scaleInSpeed = 0.15f;
  t.rotationSpread = 360;
  t.spin = 30;
  t.emissionShape = 2;
  t.emissionRadius = 20;
  t.lifetime = 3000;
  t.blend = Blend::screen;
  t.startTint = {0.85f, 0.85f, 1, 1};
  return t;
}

// Like froth, but with no speed of its own set here, so it keeps the ParticleType default. It also
// lives longer, 5000 against 3000.
ParticleType sparkle() {
  ParticleType t;
  t.images = {"images/stars1.png"};
  t.width = t.height = 256;
  t.startOpacity = 0;
  t.fadeInSpeed = 0.3f;
  t.fadeOutSpeed = -0.1f;
  t.fadeOutDelay = 1000;
  t.startScale = 0.7f;
  t.scaleSpread = 0.15f;
  t.scaleInSpeed = 0.1f;
  t.rotationSpread = 360;
  t.spin = 30;
  t.emissionShape = 2;
  t.emissionRadius = 20;
  t.lifetime = 5000;
  t.blend = Blend::screen;
  t.startTint = {0.85f, 0.85f, 1, 1};
  return t;
}

// Pointers to pictures that the scene function creates. All of them must be set before
// showcauldronbrew runs or a tap arrives, as nothing checks them for null.
struct Cauldron {
  Image* water;
  Image* herbs;
  Image* potion;
  Image* bucket;
  Image* herb[2];
};

void bubble(Room& room) {
  room.play("sounds/bubbles.mp3", {.loops = -1, .fadeInMs = 5000});
}

// Rebuilds the brew from the stored keys when the scene is made. Water appears at once, while
// herbs fade in again on each visit. With water stored and no herbs, the water, its emitter and
// the bubbling come back and the herbs picture stays hidden.
void showcauldronbrew(Room& room, Cauldron& c) {
  if (room[herbsincauldron] == 1) room.fade(*c.herbs, 1, 2000);
  if (room[waterpouredincauldron] == 1) {
    c.water->alpha = 1;
    room.particles().start("waterE1");
    bubble(room);
  }
}

// The key is stored at the tap and the rest is show, so a player who leaves halfway finds the
// water in. brewtap allows a second bucket, so this must also work on a brew that already holds
// water and herbs.
void pourwater(Room& room, Cauldron& c) {
  room.play("sounds/waterpour.mp3");
  useupitem(room, Item::waterbucket);
  room.set(waterpouredincauldron, 1);
  c.bucket->alpha = 1;
  room.fade(*c.water, 1, 2000);
  room.particles().start("waterE1");
  room.particles().start("splatE1");
  bubble(room);
  room.after(400, [&room] {
    room.particles().start("dropsE1");
    room.particles().start("foamE1");
  });
  // Counted from the tap, not from the timer above: drops and foam start at 400 and stop at 1500,
  // so they run for 1100 ms. waterE1 is left out of the list because the brew goes on steaming.
  room.after(1500, [&room, &c] {
    room.fade(*c.bucket, 0, 500);
    for (const char* e : {"splatE1", "dropsE1", "foamE1"}) room.particles().stop(e);
  });
}

// One herb falls into the brew and sinks from sight.
void dropherb(Room& room, Image& herb) {
  // The herb drops straight from y 98 to 327 in 1000 ms. Its fade starts at 500 and lasts 500, so
  // it vanishes just as the fall ends.
  herb.alpha = 1;
  room.move(herb, herb.x, 327, 1000);
  room.after(500, [&room, &herb] { room.fade(herb, 0, 500); });
}

// Reached only when the water is in, as brewtap asks for it. One item stands for both herb
// pictures; the second falls 500 ms after the first, so the show ends at 1500 ms.
void addherbs(Room& room, Cauldron& c) {
  room.play("sounds/fizz.mp3");
  useupitem(room, Item::treeherbs);
  room.set(herbsincauldron, 1);
  room.fade(*c.herbs, 1, 2000);
  dropherb(room, *c.herb[0]);
  room.after(500, [&room, &c] { dropherb(room, *c.herb[1]); });
}

// The key, the sound and the picture sit in the callback given to exchangeitem, so they wait for
// that call instead of running at the tap. The flask tips over 2000 ms, and its fade from 1500 to
// 2000 ends with the turn.
void fillflask(Room& room, Cauldron& c) {
  exchangeitem(room, Item::emptyflask, Item::potion, [&room, &c] {
    room.set(cauldronflaskused, 1);
    room.play("sounds/flaskfill.mp3");
    c.potion->alpha = 1;
    room.tween(*c.potion, {{{Prop::rotation, -90}}, 2000});
    room.after(1500, [&room, &c] { room.fade(*c.potion, 0, 500); });
  });
}

// The stored keys are read afresh at each tap and brewtap decides. Herbs used on a cauldron
// without water give BrewTap::nothing and are not used up.
void tapcauldron(Room& room, Cauldron& c) {
  const Brew b{room[waterpouredincauldron] == 1, room[herbsincauldron] == 1};
  switch (brewtap(b, selecteditem(room))) {
    case BrewTap::pour: pourwater(room, c); break;
    case BrewTap::herbs: addherbs(room, c); break;
    case BrewTap::flask: fillflask(room, c); break;
    case BrewTap::nothing: break;
  }
}

Emitter& emitter(Room& room, Group& layer, const char* name, float x, float y, float angle) {
  return layer.insert(room.particles().createEmitter(name, x, y, angle, true));
}

}  // namespace

void coffinfireplaceclose(Room& room) {
  Cauldron& c = room.local<Cauldron>();
  ParticleSystem& ps = room.particles();
  for (const char* t : {"drops", "pourfoam", "splat", "watersmoke"}) ps.defineType(t, preset(t));
  // Not to be confused with "pourfoam", the preset above: that one splashes from foamE1 during a
  // pour, this one stays on the brew.
  ps.defineType("foam", froth());
  ps.defineType("stars", sparkle());
  ps.defineType("fire", hearthflame(600));
  ps.defineType("smoke", hearthsmoke(600));
  emitter(room, room.view(), "dropsE1", 480, 440, 0);
  ps.attach("dropsE1", "drops", 5, 99999, 1);
  emitter(room, room.view(), "foamE1", 480, 440, 0);
  ps.attach("foamE1", "pourfoam", 3, 99999, 1);
  // Three types hang on this one emitter, so a single start brings smoke, froth and stars
  // together.
  emitter(room, room.view(), "waterE1", 560, 330, 0);
  ps.attach("waterE1", "watersmoke", 5, 99999, 0);
  ps.attach("waterE1", "foam", 1, 99999, 0);
  ps.attach("waterE1", "stars", 2, 99999, 0);

  for (const char* s : {"sounds/fire.mp3", "sounds/waterpour.mp3", "sounds/bubbles.mp3",
                        "sounds/fizz.mp3", "sounds/flaskfill.mp3"})
    room.sound(s);
  room.play("sounds/fire.mp3", {0, -1});

  room.image("images/coffincauldron.jpg", {568, 320, 1136, 640});
  Group& flames = room.group();
  emitter(room, flames, "fireE1", 560, 550, 0);
  ps.attach("fireE1", "smoke", 5, 999999, 0);
  ps.attach("fireE1", "fire", 15, 999999, 0);
  ps.setScale("fireE1", 0.5f);
  ps.start("fireE1");
  // Must keep the same rectangle as the picture below the flames, or the edge of the cut would
  // show.
  Image& front = room.image("images/coffincauldron.jpg", {568, 320, 1136, 640});
  room.mask(front, "images/cauldronmask.jpg");

  // Water and herbs share one rectangle and herbs are made later, so the herbs picture covers the
  // water, which keeps its alpha of 1 beneath.
  c.water = &transparent(room.image("images/waterincauldron.jpg", {564, 272, 488, 424}));
  c.herbs = &transparent(room.image("images/herbsincauldron.jpg", {564, 272, 488, 424}));
  c.potion = &transparent(room.image("images/potioncauldron.png", {520, 265, 276, 204}));
  // The stream leaves from behind the bucket's mouth.
  Group& stream = room.group();
  emitter(room, stream, "splatE1", 430, 188, 120);
  ps.attach("splatE1", "splat", 7, 99999, 1);
  ps.setScale("splatE1", 0.8f);
  c.bucket = &transparent(room.image("images/bucketcauldron.png", {400, 124, 204, 192}));
  c.herb[0] = &transparent(room.image("images/herb1.png", {566, 98, 176, 144}));
  c.herb[1] = &transparent(room.image("images/herb2.png", {566, 98, 256, 120}));
  room.area({568, 299, 458, 338}, [&room, &c] { tapcauldron(room, c); });
  // Comes last: it uses the pictures in c and starts waterE1, which must exist by then.
  showcauldronbrew(room, c);
}

}  // namespace tv::rooms

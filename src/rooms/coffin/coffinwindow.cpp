// The coffin room's window, close up. It rains outside: the rain is heard and drops run down the
// pane. The coffin's stone breaks it; four pieces of glass fall, one stays lying below as a shard
// to take, and the rain pours in through the hole, where a bucket can be filled.

#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/coffin/coffin.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// One recipe for both depths of rain: the caller gives the near drops more speed and size than the
// distant ones. The pivot lies halfway across the 256 picture and three eighths of the way down.
ParticleType rain(float speed, float speedSpread, float scale, float scaleSpread) {
  ParticleType t;
  t.images = {"images/rain.png"};
  t.width = t.height = 256;
  t.hasPivot = true;
  t.pivotX = 128;
  t.pivotY = 96;
  t.startSpeed = speed;
  t.speedSpread = speedSpread;
  t.directionSpread = 10;
  t.turnsAlongPath = true;
  t.startOpacity = 0;
  t.fadeInSpeed = 5;
  t.fadeOutSpeed = -0.75f;
  t.fadeOutDelay = 500;
  t.startScale = scale;
  t.scaleSpread = scaleSpread;
  t.scaleInSpeed = 1;
  t.emissionShape = 1;
  t.emissionRadius = 50;
  t.lifetime = 1500;
  t.blend = Blend::screen;
  t.startTint = {100, 100, 125, 1};
  return t;
}

// Drops running down the pane.
ParticleType panedrops() {
  ParticleType t;
  t.images = {"images/drops1.png", "images/drops2.png", "images/drops3.png"};
  t.width = t.height = 128;
  t.startSpeed = 5;
  t.speedSpread = 45;
  t.startOpacity = 0.3f;
  t.opacitySpread = 0.2f;
  t.fadeInSpeed = 0;
  t.fadeOutSpeed = -1;
  t.fadeOutDelay = 2500;
  t.startScale = 0.01f;
  t.scaleSpread = 0.1f;
  t.scaleInSpeed = 10;
  // Drops start tiny and grow fast, so this cap sets their final size.
  t.largestScale = 1.75f;
  t.rotationSpread = 360;
  t.lifetime = 3000;
  t.emissionShape = 3;
  t.emissionRadius = 350;
  t.blend = Blend::alpha;
  t.removedOffScreen = true;
  return t;
}

// A piece's starting centre, the y it falls to and the rotation it ends with. There is no target x
// because pieces fall straight down: the first goes from y 250 to 600 while turning to 90.
struct Glass {
  Vec2 from;
  float toy, angle;
};
// The shard (the second piece) comes to rest below the window; the others fall out of sight.
constexpr Glass kGlass[] = {
    {{565, 250}, 600, 90}, {{550, 300}, 485, -65}, {{580, 300}, 600, 30}, {{510, 250}, 450, -50}};
// An index into kGlass and Window::glass, and so also into the picture and size tables in
// coffinwindow. Reordering one of them means reordering all and changing this.
constexpr int kShard = 1;

struct Window {
  Image* broken;
  Image* cover;
  Image* bucket;
  Image* glass[4];
};

// Puts the shard at its resting place, (550, 485) turned by -65, without the fall. It serves both
// a later visit and the moment after taking, when it hides the shard. While the pane is whole it
// does nothing and the shard stays transparent.
void showshard(Room& room, Window& w) {
  if (room[coffinwindowbroken] != 1) return;
  Image& shard = *w.glass[kShard];
  if (room.taken(Item::windowglass)) {
    shard.alpha = 0;
  } else {
    shard.moveTo(kGlass[kShard].from.x, kGlass[kShard].toy);
    shard.rotation = kGlass[kShard].angle;
    shard.alpha = 1;
  }
}

// The return visit's version of breakwindow: the same end state, with no fades, fall or sound.
void showwindow(Room& room, Window& w) {
  showshard(room, w);
  if (room[coffinwindowbroken] == 1) {
    room.particles().start("rainE1");
    w.broken->alpha = 1;
    w.cover->alpha = 1;
  }
}

// The broken state is stored in the same call that starts the animation, so leaving during the
// fall loses nothing. It also means that the next tap can already take the shard while the glass
// is still falling.
void breakwindow(Room& room, Window& w) {
  useupitem(room, Item::coffinstone);
  room.fade(*w.broken, 1, 400);
  room.fade(*w.cover, 1, 400);
  for (int i = 0; i < 4; ++i)
    room.tween(*w.glass[i], {{{Prop::y, kGlass[i].toy}, {Prop::rotation, kGlass[i].angle}}, 2000});
  // The fade runs from 1000 to 2000 ms and ends with the fall. The shard is skipped, since it has
  // to stay visible to be taken.
  room.after(1000, [&room, &w] {
    for (int i = 0; i < 4; ++i)
      if (i != kShard) room.fade(*w.glass[i], 0, 1000);
  });
  room.particles().start("rainE1");
  room.set(coffinwindowbroken, 1);
  room.play("sounds/glassbreak.mp3");
  for (Image* g : w.glass) g->alpha = 1;
}

// Nothing is stored here but the exchange of items, so the bucket can be filled again whenever an
// empty one is selected. The picture stays for 3000 ms and is gone at 3500.
void fillbucket(Room& room, Window& w) {
  w.bucket->alpha = 1;
  room.after(3000, [&room, &w] { room.fade(*w.bucket, 0, 500); });
  room.play("sounds/bucketwater.mp3");
  exchangeitem(room, Item::bucket, Item::waterbucket);
}

// windowtap puts the shard before the bucket: with a bucket selected and the shard still lying
// there, the first tap takes the shard and only a later one fills the bucket.
void tapwindow(Room& room, Window& w) {
  const bool broken = room[coffinwindowbroken] == 1;
  switch (windowtap(broken, room.taken(Item::windowglass), selecteditem(room))) {
    case WindowTap::breakpane: breakwindow(room, w); break;
    case WindowTap::takeshard:
      // showshard asks room.taken again, so it hides the shard only once the item counts as taken.
      takeitem(room, Item::windowglass, [&] { showshard(room, w); });
      break;
    case WindowTap::patter:
      popupmessage(room.game(), "You can hear the patter of rain on the window.");
      break;
    case WindowTap::raining:
      popupmessage(room.game(), "Rain drops are falling through the broken window.");
      break;
    case WindowTap::fill: fillbucket(room, w); break;
  }
}

}  // namespace

// Pictures and groups are made from back to front, so moving a call changes what covers what:
// broken pane, drops, cover, bucket, rain, glass.
void coffinwindow(Room& room) {
  Window& w = room.local<Window>();
  ParticleSystem& ps = room.particles();
  ps.defineType("rain", rain(800, 200, 0.5f, 0.3f));
  ps.defineType("raindistance", rain(500, 150, 0.3f, 0.25f));
  ps.defineType("drops", panedrops());
  for (const char* s : {"sounds/rain.mp3", "sounds/glassbreak.mp3", "sounds/bucketwater.mp3"})
    room.sound(s);
  room.play("sounds/rain.mp3", {0, -1});

  room.image("images/coffinwindow.jpg", {568, 320, 1136, 640});
  w.broken = &transparent(room.image("images/coffinwindowbroken.jpg", {796, 416, 680, 448}));
  // The drops run down above the broken pane but under the cover of the hole.
  Group& pane = room.group();
  // Two emitters with the same settings, one above the other, spread the drops down the pane. They
  // start at once, whether the pane is whole or broken.
  for (auto [name, y] : {std::pair{"rainE2", 200.0f}, std::pair{"rainE3", 350.0f}}) {
    pane.insert(ps.createEmitter(name, 560, y, 170, true));
    ps.attach(name, "drops", 5, 99999, 0);
    ps.setScale(name, 0.25f);
    ps.start(name);
  }
  w.cover = &transparent(room.image("images/windowbreakcover.png", {555, 276, 148, 156}));
  w.bucket = &transparent(room.image("images/bucketusewindow.jpg", {610, 476, 216, 164}));
  // The rain pours in over the bucket and behind the falling glass.
  Group& pour = room.group();
  // Not started here: showwindow starts it if the pane is already broken, breakwindow when it
  // breaks.
  pour.insert(ps.createEmitter("rainE1", 550, 200, 170, true));
  ps.attach("rainE1", "rain", 5, 99999, 0);
  ps.attach("rainE1", "raindistance", 3, 99999, 0);
  ps.setScale("rainE1", 0.8f);
  // Picture and size follow the order of kGlass; the last two pieces share one picture.
  const char* glass[] = {"images/brokenglass1.png", "images/brokenglass2.png",
                         "images/brokenglass3.png", "images/brokenglass3.png"};
  const Vec2 sizes[] = {{88, 64}, {68, 88}, {16, 24}, {16, 24}};
  for (int i = 0; i < 4; ++i)
    w.glass[i] = &transparent(
        room.image(glass[i], {kGlass[i].from.x, kGlass[i].from.y, sizes[i].x, sizes[i].y}));
  room.area({591, 299, 303, 445}, [&room, &w] { tapwindow(room, w); });
  // Needs every pointer in w and the rainE1 emitter, so it stays at the end.
  showwindow(room, w);
}

}  // namespace tv::rooms

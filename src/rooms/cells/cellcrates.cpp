// The crates beyond the bars, just out of reach. The hook pulls one down: it tips over and falls,
// crashes in a cloud of dust with splinters flying, and lies open on the floor. The hook is
// spent in the pull. From then on the open crate leads to its inside.

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// The splinters fly out of the crash, turning, and fade as they go.
struct Splinter {
  const char* path;
  float w, h;
  float tox, toy, turn;
};
constexpr Splinter kSplinters[] = {{"images/objectcratefly1.png", 96, 88, 292, 357, 200},
                                   {"images/objectcratefly2.png", 92, 124, 561, 357, -200},
                                   {"images/objectcratefly3.png", 80, 80, 561, 518, -200},
                                   {"images/objectcratefly4.png", 104, 32, 292, 505, 200}};
constexpr int kSplinterCount = 4;

struct Crates {
  Reel* fall;
  Image* opencrate;
  Image* splinters[kSplinterCount];
};

void showcratestate(Room& room, Crates& c) {
  if (room[cratedown] == 1) c.opencrate->alpha = 1;
}

void flysplinters(Room& room, Crates& c) {
  for (int i = 0; i < kSplinterCount; ++i) {
    const Splinter& s = kSplinters[i];
    c.splinters[i]->alpha = 1;
    room.tween(
        *c.splinters[i],
        {{{Prop::x, s.tox}, {Prop::y, s.toy}, {Prop::rotation, s.turn}, {Prop::alpha, 0}}, 800});
  }
}

void pullcrate(Room& room, Crates& c) {
  c.fall->visible = true;
  c.fall->run(8, 1, 13);
  room.play("sounds/chainlatch.mp3");
  room.after(1600, [&room, &c] { room.fade(*c.opencrate, 1, 1000); });
  room.after(1200, [&room] {
    room.play("sounds/cratesmash.mp3");
    room.particles().start("smokeE1");
  });
  room.after(1500, [&room, &c] { flysplinters(room, c); });
  room.set(cratedown, 1);
  useupitem(room, Item::hook);
}

void tapcrates(Room& room, Crates& c) {
  const bool hook = room.selected(Item::hook);
  if (hook && room[cratedown] == 0) {
    pullcrate(room, c);
  } else if (!hook && room[cratedown] == 1) {
    room.go(SceneId::cellcrateinside);
  } else if (!hook) {
    popupmessage(room.game(), "The crates are just out of reach.");
  }
}

}  // namespace

void cellcrates(Room& room) {
  Crates& c = room.local<Crates>();
  room.sound("sounds/cratesmash.mp3");
  room.sound("sounds/chainlatch.mp3");

  addCrashSmoke(room.particles(), room.view(), "smokeE1", 437, 446);
  room.image("images/cellcrates.jpg", {568, 320, 1136, 640});
  // The falling crate's clip, hidden until the pull, is the crates' touch area.
  c.fall = &room.reel(Room::frames("cratefallanim", 13), {420, 266, 316, 492});
  room.onTap(*c.fall, [&room, &c] { tapcrates(room, c); });
  c.opencrate = &transparent(room.image("images/crateafaropen.jpg", {420, 266, 316, 492}));
  for (int i = 0; i < kSplinterCount; ++i) {
    const Splinter& s = kSplinters[i];
    c.splinters[i] = &transparent(room.image(s.path, {437, 446, s.w, s.h}));
  }
  showcratestate(room, c);
}

}  // namespace tv::rooms

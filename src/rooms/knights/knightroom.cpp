// The knight hall: four statues, the two front ones at the outer edges and the rear pair beside
// the rune door, and eight fires. Each statue shows from afar what it holds; the rune door glows
// once it has woken, or while the statues hold the arrangement that wakes it.

#include "core/particlepresets.hpp"
#include "rooms/knights/knights.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Torch {
  const char* name;
  float x, y, scale;
};
// The outer four flames are larger and lower; the inner four burn at one height.
constexpr Torch kTorches[] = {{"fireE1", 281, 350, 0.6f}, {"FireE2", 324, 345, 0.6f},
                              {"FireE3", 419, 317, 0.5f}, {"FireE4", 492, 317, 0.5f},
                              {"FireE5", 644, 317, 0.5f}, {"FireE6", 716, 317, 0.5f},
                              {"FireE7", 809, 345, 0.6f}, {"FireE8", 853, 350, 0.6f}};

struct Way {
  Box box;
  SceneId to;
};
constexpr Way kWays[] = {{{244, 338, 176, 193}, SceneId::flknight},
                         {{433, 319, 145, 193}, SceneId::blknight},
                         {{568, 319, 125, 193}, SceneId::knightdoor},
                         {{703, 319, 145, 193}, SceneId::brknight},
                         {{895, 338, 176, 193}, SceneId::frknight}};

// A statue's arm as seen from the hall. The front-right statue has one picture for each way of
// holding something, at one place.
struct AfarArm {
  const char* path;
  Box box;
  Statue statue;
  bool (*shows)(Arms);
};
const AfarArm kAfarArms[] = {
    {"images/knightflswordafar.jpg",
     {246, 310, 28, 80},
     Statue::frontleft,
     [](Arms a) { return a.sword; }},
    {"images/knightflshieldafar.jpg",
     {296, 338, 32, 60},
     Statue::frontleft,
     [](Arms a) { return a.shield; }},
    {"images/knightblswordafar.jpg",
     {416, 296, 28, 52},
     Statue::backleft,
     [](Arms a) { return a.sword; }},
    {"images/knightblshieldafar.jpg",
     {458, 314, 20, 36},
     Statue::backleft,
     [](Arms a) { return a.shield; }},
    {"images/knightbrswordafar.jpg",
     {668, 292, 20, 36},
     Statue::backright,
     [](Arms a) { return a.sword; }},
    {"images/knightbrshieldafar.jpg",
     {694, 314, 32, 32},
     Statue::backright,
     [](Arms a) { return a.shield; }},
    {"images/knightfrswordshieldafar.jpg",
     {850, 320, 48, 88},
     Statue::frontright,
     [](Arms a) { return a.sword && a.shield; }},
    {"images/knightfrshieldafar.jpg",
     {850, 320, 48, 88},
     Statue::frontright,
     [](Arms a) { return a.shield && !a.sword; }},
    {"images/knightfrswordafar.jpg",
     {850, 320, 48, 88},
     Statue::frontright,
     [](Arms a) { return a.sword && !a.shield; }},
};
constexpr int kAfarCount = sizeof(kAfarArms) / sizeof(kAfarArms[0]);

struct HallView {
  Image* litdoor;
  Image* arms[kAfarCount];
};

void showhallstate(Room& room, HallView& h) {
  // Only the rune door itself latches its waking; until then the hall glows with the arrangement.
  if (room[knightdooractivated] == 1 || winningset(savedhall(room))) h.litdoor->alpha = 1;
  for (int i = 0; i < kAfarCount; ++i)
    if (kAfarArms[i].shows(savedarms(room, kAfarArms[i].statue))) h.arms[i]->alpha = 1;
}

}  // namespace

void knightroom(Room& room) {
  HallView& h = room.local<HallView>();
  TorchLook look;
  look.smoke = wideSmoke();
  look.fire = torchFire2();
  for (const Torch& t : kTorches) {
    addTorch(room.particles(), room.view(), t.name, t.x, t.y, t.scale, look);
    room.particles().start(t.name);
  }

  room.image("images/knightroom.jpg", {568, 320, 1136, 640});
  h.litdoor = &transparent(room.image("images/knightdooractiveafar.jpg", {568, 312, 92, 120}));
  for (const Way& w : kWays) room.area(w.box, [&room, to = w.to] { room.go(to); });
  for (int i = 0; i < kAfarCount; ++i)
    h.arms[i] = &transparent(room.image(kAfarArms[i].path, kAfarArms[i].box));
  showhallstate(room, h);
}

}  // namespace tv::rooms

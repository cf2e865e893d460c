// The furnace close up: a steam pipe with a crack in it on the left, the furnace in the middle
// with its top above, and a lever on the right. Every pull of the lever makes the furnace flare,
// which melts a candle standing in the opened top. Without anything in the crack the steam only
// blows out of it; with the bracelet plugging it, the first pull drives the steam on to the far
// pipe, and a second later the room leaves by itself for the far side, where the vase falls.

#include <algorithm>

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/forge/forge.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kSteam = "steamE1";

struct Furnace {
  bool leverready = true;  // off for the two seconds a pull lasts
  Image* light;
  Image* opentop;
  Reel* leverback;
  Reel* leverpull;
  Reel* candle;
  Image* bracelet;
};

void showfurnacestate(Room& room, Furnace& f) {
  if (room[braceletplaced] == 1) f.bracelet->alpha = 1;
  if (room[candleplaced] == 1 && room[candlemelted] == 0) {
    f.candle->visible = true;
    f.candle->still(1);
  } else if (room[candleplaced] == 1 && !room.taken(Item::waximprint)) {
    f.candle->visible = true;
    f.candle->still(4);
  }
  if (room[furnacetopunlocked] == 1) f.opentop->alpha = 1;
}

// The furnace glows up for a moment; a candle standing in its top melts down.
void flarefurnace(Room& room, Furnace& f) {
  room.fade(*f.light, 1, 400);
  room.after(1200, [&room, &f] { room.fade(*f.light, 0, 400); });
  if (room[candleplaced] == 1 && room[candlemelted] == 0) {
    f.candle->visible = true;
    f.candle->run(2, 2, 4);
    room.set(candlemelted, 1);
  }
}

void pulllever(Room& room, Furnace& f) {
  if (!f.leverready) return;
  f.leverback->visible = false;
  f.leverpull->visible = true;
  f.leverpull->run(8, 1, 6);
  room.play("sounds/cannonturn.mp3");
  f.leverready = false;
  if (room[braceletleverpulled] == 0 && room[braceletplaced] == 1) {
    room.set(braceletleverpulled, 1);
    room.after(1000, [&room] { room.go(SceneId::stairsforgefurnaceafar); });
  } else if (room[braceletleverpulled] == 0) {
    room.play("sounds/steam.mp3");
    room.particles().start(kSteam);
    room.after(2000, [&room] { room.particles().stop(kSteam); });
  }
  room.after(500, [&room, &f] { flarefurnace(room, f); });
  room.after(1000, [&f] {
    f.leverpull->visible = false;
    f.leverback->visible = true;
    f.leverback->run(8, 1, 6);
  });
  room.after(2000, [&f] { f.leverready = true; });
}

void tappipe(Room& room, Furnace& f) {
  if (room.selected(Item::bracelet)) {
    room.play("sounds/shieldplaced.mp3");
    useupitem(room, Item::bracelet);
    room.set(braceletplaced, 1);
    showfurnacestate(room, f);
  } else if (room[braceletplaced] == 0) {
    popupmessage(room.game(), "There is a crack in the pipe.");
  }
}

}  // namespace

void stairsforgefurnace(Room& room) {
  Furnace& f = room.local<Furnace>();
  addPipeSmoke(room.particles(), room.view(), kSteam, 351, 271, 0);
  for (const char* s : {"sounds/cannonturn.mp3", "sounds/steam.mp3", "sounds/shieldplaced.mp3"})
    room.sound(s);

  room.image("images/stairsforgefurnace.jpg", {568, 320, 1136, 640});
  room.area({639, 253, 273, 311}, [&room] { room.go(SceneId::stairsforgefurnacetop); });
  room.area({341, 253, 273, 311}, [&room, &f] { tappipe(room, f); });
  f.light = &transparent(room.image("images/furnacelight.jpg", {656, 312, 240, 164}));
  f.opentop = &transparent(room.image("images/furnacetoprevealafar.jpg", {614, 136, 256, 124}));
  std::vector<std::string> back = Room::frames("furnaceanim", 6);
  std::reverse(back.begin(), back.end());
  f.leverback = &room.reel(back, {888, 188, 200, 256});
  // The pull clip, hidden at rest, is the lever's touch area.
  f.leverpull = &room.reel(Room::frames("furnaceanim", 6), {888, 188, 200, 256});
  room.onTap(*f.leverpull, [&room, &f] { pulllever(room, f); });
  f.candle = &room.reel(Room::frames("candlemeltanim", 4), {618, 86, 88, 172});
  f.bracelet = &transparent(room.image("images/braceletplaced.jpg", {352, 286, 72, 104}));
  showfurnacestate(room, f);
}

}  // namespace tv::rooms

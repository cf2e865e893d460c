// The spike room's right-hand door, the way on to the stairs hall. Spikes spring out of the floor
// whenever the player comes near, until the boulder from the ledge above lies wedged in the
// doorway; the large stone before it is taken for the catapult, whose shot leaves rubble over the
// spikes, and then the radiant key opens the door. The ladder goes against the wall beside it and
// climbs to the ledge; the knife cuts a piece of cloth out of the banner.

#include <optional>

#include "core/audio.hpp"
#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct BoulderDoor {
  Image* boulder;
  Image* ladder;
  Reel* spikesup;
  Reel* spikesdown;
  Image* largestone;
  Image* rubble;
  Image* banner;
  Image* knife;
  std::optional<Door> door;
  bool spikesready = true;  // the trap may spring; not while the spikes are up or sinking
};

void showbannerstate(Room& room, BoulderDoor& b) {
  if (room.taken(Item::cloth)) b.banner->alpha = 1;
}

void showladderstate(Room& room, BoulderDoor& b) {
  if (room[ladderplaced] == 1) b.ladder->alpha = 1;
}

void showboulderstate(Room& room, BoulderDoor& b) {
  if (room[boulderdestroyed] == 1) b.rubble->alpha = 1;
  if (room[boulderpushed] == 1) {
    b.boulder->alpha = 1;
    b.largestone->alpha = room.taken(Item::largestone) ? 0 : 1;
  }
}

void sinkspikes(Room& room, BoulderDoor& b) {
  room.after(500, [&b] { b.spikesready = true; });
  b.spikesdown->visible = true;
  b.spikesdown->run(8, 1, 5);
}

// The spikes come up and stay up for two seconds; the door ignores taps until they are down.
void springtrap(Room& room, BoulderDoor& b) {
  b.spikesdown->visible = false;
  b.spikesready = false;
  b.spikesup->visible = true;
  b.spikesup->run(8, 1, 4);
  room.after(2000, [&room, &b] { sinkspikes(room, b); });
  const Sound metal = room.sound("sounds/metalplaced.mp3");
  popupmessage(room.game(), "Spikes rise out of the ground as you approach the door.", {&metal, 0});
}

void tapdoor(Room& room, BoulderDoor& b) {
  const spike::BoulderDoor d{room[boulderpushed] == 1, room.taken(Item::largestone),
                             room[boulderdestroyed] == 1, room[boulderdooropened] == 1};
  switch (spike::boulderdoortap(d, b.spikesready, spike::selecteditem(room))) {
    case spike::DoorTap::trap: springtrap(room, b); break;
    case spike::DoorTap::takestone:
      takeitem(room, Item::largestone);
      showboulderstate(room, b);
      break;
    case spike::DoorTap::wedged:
      popupmessage(room.game(), "The boulder has been wedged in the doorway.");
      break;
    case spike::DoorTap::locked:
      popupmessage(room.game(), "The rubble blocked the spikes, but the door is locked.");
      break;
    case spike::DoorTap::unlock:
      useupitem(room, Item::radiantkey);
      room.set(boulderdooropened, 1);
      b.door->open();
      break;
    case spike::DoorTap::door: b.door->tap(); break;
    case spike::DoorTap::nothing: break;
  }
}

// The climbing sound carries on up the ladder into the ledge scene and lets itself go when done.
void climbladder(Room& room) {
  Sound climb = room.release("sounds/ladder.mp3");
  room.play(climb, {kPickupChannel, 0,
                    [&g = room.game()](const SoundEnd& end) { disposeladder(g, end); }});
  room.go(SceneId::spikeboulder);
}

void tapladder(Room& room, BoulderDoor& b) {
  if (room.selected(Item::ladder) && room[ladderplaced] == 0) {
    room.play("sounds/woodplaced.mp3");
    useupitem(room, Item::ladder);
    room.set(ladderplaced, 1);
    showladderstate(room, b);
  } else if (room[ladderplaced] == 1) {
    climbladder(room);
  }
}

// The knife slices down across the banner, and the torn banner shows through.
void swingknife(Room& room, BoulderDoor& b) {
  b.knife->alpha = 1;
  room.move(*b.knife, 748, 288, 1000);
  room.tween(*b.knife, {{{Prop::rotation, -50}}, 1000, 0, Ease::linear, [&room, &b] {
                          room.fade(*b.knife, 0, 500);
                        }});
  room.fade(*b.banner, 1, 1000);
}

void tapbanner(Room& room, BoulderDoor& b) {
  if (!room.selected(Item::knife)) return;
  room.play("sounds/clothtear.mp3");
  exchangeitem(room, Item::knife, Item::cloth);
  swingknife(room, b);
}

std::vector<std::string> sinkingframes() {
  std::vector<std::string> out;
  for (int i = 4; i >= 0; --i)
    out.push_back("images/boulderspikeanim" + std::to_string(i) + ".jpg");
  return out;
}

}  // namespace

void spikeboulderdoor(Room& room) {
  BoulderDoor& b = room.local<BoulderDoor>();
  for (const char* s : {"sounds/metalplaced.mp3", "sounds/woodplaced.mp3", "sounds/clothtear.mp3",
                        "sounds/ladder.mp3"})
    room.sound(s);

  room.image("images/spikeboulderdoor.jpg", {568, 320, 1136, 640});
  b.boulder = &transparent(room.image("images/boulderlodged.jpg", {399, 290, 260, 300}));
  b.ladder = &transparent(room.image("images/ladderplaced.jpg", {866, 310, 200, 400}));
  b.spikesup = &room.reel(Room::frames("boulderspikeanim", 4), {399, 500, 300, 150});
  b.spikesdown = &room.reel(sinkingframes(), {399, 500, 300, 150});
  b.largestone = &transparent(room.image("images/largestonepickup.jpg", {400, 470, 150, 100}));
  b.rubble = &transparent(room.image("images/boulderrubble.jpg", {399, 490, 320, 170}));

  room.area({866, 310, 233, 396}, [&room, &b] { tapladder(room, b); });
  room.area({676, 334, 147, 298}, [&room, &b] { tapbanner(room, b); });
  room.area({399, 327, 235, 397}, [&room, &b] { tapdoor(room, b); });

  Reel& clip = room.reel(Room::frames("boulderdooranim", 5), {399, 300, 236, 400});
  b.door.emplace(room, SceneId::stairsroom, [&room, &clip] {
    room.play(room.game().sounds.doorsound, {6});
    clip.visible = true;
    clip.run(8, 1, 5);
  });
  b.banner = &transparent(room.image("images/bannertorn.jpg", {676, 334, 140, 290}));
  b.knife = &transparent(room.image("images/knifeuse.png", {637, 272, 120, 120}));

  showbannerstate(room, b);
  showladderstate(room, b);
  showboulderstate(room, b);
}

}  // namespace tv::rooms

// The disc spinner on the drain-door wall: a lock of three stacked discs, each turned a quarter
// clockwise by a tap. With all three at their first position the lock opens by itself and shows
// the horn inside, which a tap on its middle takes. The tombstone's numerals tell the way.

#include "core/flipreel.hpp"
#include "inventory/inventory.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct SpinDisc {
  Key position;
  const char* path;
  float y;      // the disc's centre
  float areay;  // its touch area's centre
};
constexpr SpinDisc kDiscs[3] = {
    {spintoppos, "images/spintop.png", 123, 124},
    {spinmidpos, "images/spinmid.png", 253, 252},
    {spinbotpos, "images/spinbot.png", 383, 379},
};
constexpr int kMiddle = 1;

struct Spinner {
  Image* disc[3];
  bool ready[3] = {true, true, true};  // false while that disc is turning
  Reel* opening;                       // frame 6 the horn inside, frame 7 the empty lock
};

// The lock opens whenever it finds all three discs home, also when the player comes back to a
// combination left standing before its last turn had ended.
void checkspinner(Room& room, Spinner& s) {
  if (room[spinnerunlocked] == 1 ||
      !spike::spinneropens(room[spintoppos], room[spinmidpos], room[spinbotpos]))
    return;
  s.opening->visible = true;
  s.opening->run(8, 1, 6);
  s.disc[kMiddle]->visible = false;
  room.play("sounds/metalplaced.mp3");
  room.set(spinnerunlocked, 1);
}

// The new position is stored at the tap; the quarter turn takes a second.
void turndisc(Room& room, Spinner& s, int i) {
  const int from = room[kDiscs[i].position];
  room.play("sounds/birdboxunlock.mp3");
  room.set(kDiscs[i].position, spike::nextspin(from));
  s.ready[i] = false;
  if (from == 1) s.disc[i]->rotation = 0;
  room.tween(*s.disc[i], {{{Prop::rotation, spike::spinturnend(from)}}, 1000});
  room.after(1000, [&room, &s, i] {
    s.ready[i] = true;
    checkspinner(room, s);
  });
}

void takehorn(Room& room, Spinner& s) {
  takeitem(room, Item::horn);
  s.opening->still(7);
}

void tapdisc(Room& room, Spinner& s, int i) {
  if (!s.ready[i]) return;
  if (room[spinnerunlocked] == 0) {
    turndisc(room, s, i);
  } else if (i == kMiddle && !room.taken(Item::horn)) {
    takehorn(room, s);
  }
}

void showspinnerstate(Room& room, Spinner& s) {
  for (int i = 0; i < 3; ++i) s.disc[i]->rotation = spike::spinangle(room[kDiscs[i].position]);
  if (room[spinnerunlocked] == 1) {
    s.opening->visible = true;
    s.opening->still(room.taken(Item::horn) ? 7 : 6);
    s.disc[kMiddle]->visible = false;
  }
}

}  // namespace

void spikespinner(Room& room) {
  Spinner& s = room.local<Spinner>();
  room.sound("sounds/birdboxunlock.mp3");
  room.sound("sounds/metalplaced.mp3");

  room.image("images/spikespinner.jpg", {568, 320, 1136, 640});
  for (int i = 0; i < 3; ++i) s.disc[i] = &room.image(kDiscs[i].path, {568, kDiscs[i].y, 156, 156});
  for (int i = 0; i < 3; ++i)
    room.area({568, kDiscs[i].areay, 115, 118}, [&room, &s, i] { tapdisc(room, s, i); });
  s.opening = &room.reel(Room::frames("spinanim", 7, ".png"), {571, 248, 156, 156});

  showspinnerstate(room, s);
  checkspinner(room, s);
}

}  // namespace tv::rooms

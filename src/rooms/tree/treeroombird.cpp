// The left wall of the tree room: the left shield slot, which takes either shield, and a bird box
// locked by a pin hole. The quill picks the lock (in, out, in again), the box opens, and the bucket
// inside can be taken.

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "rooms/tree/tree.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// Box clip frames: 1 to 11 the box opening, 11 open with the bucket, 12 open and empty.
constexpr int kOpenWithBucket = 11, kOpenEmpty = 12;

struct BirdBox {
  Image* shield;
  Reel* quillin;
  Reel* quillout;
  Reel* box;
  bool boxready = true;  // no box taps while the lock is being picked
};

void showleftshield(Room& room, BirdBox& b) {
  if (room[treeshieldleftplaced] == 1) b.shield->alpha = 1;
}

void showbirdbox(Room& room, BirdBox& b) {
  if (room[birdboxopen] != 1) return;
  b.box->visible = true;
  b.box->still(room.taken(Item::bucket) ? kOpenEmpty : kOpenWithBucket);
}

void tapslot(Room& room, BirdBox& b) {
  if (placeshield(room, treeshieldleftplaced)) showleftshield(room, b);
}

void pickbirdbox(Room& room, BirdBox& b) {
  b.boxready = false;
  b.quillin->visible = true;
  b.quillin->run(8, 1, 3);
  useupitem(room, Item::feather);
  room.play("sounds/picklock.mp3");
  // The box counts as open from here: leaving now still finds it open.
  room.set(birdboxopen, 1);
  room.after(400, [&b] {
    b.quillout->visible = true;
    b.quillout->run(8, 1, 3);
  });
  room.after(800, [&b] {
    b.quillout->visible = false;
    b.quillin->run(8, 1, 3);
  });
  room.after(1200, [&room, &b] {
    b.quillin->visible = false;
    b.quillout->visible = false;
    b.box->visible = true;
    b.box->run(8, 1, kOpenWithBucket);
    room.play("sounds/birdboxunlock.mp3");
  });
  room.after(2500, [&b] { b.boxready = true; });
}

void tapbox(Room& room, BirdBox& b) {
  if (!b.boxready) return;
  const bool quill = room.selected(Item::feather);
  if (quill && room[birdboxopen] == 0) {
    pickbirdbox(room, b);
  } else if (!quill && room[birdboxopen] == 1 && !room.taken(Item::bucket)) {
    takeitem(room, Item::bucket, [&] { b.box->still(kOpenEmpty); });
  } else if (!quill && room[birdboxopen] == 0) {
    popupmessage(room.game(),
                 "An elaborately decorated box. You can see a pin hole in the center.");
  }
}

}  // namespace

void treeroombird(Room& room) {
  BirdBox& b = room.local<BirdBox>();
  for (const char* s :
       {"sounds/shieldplaced.mp3", "sounds/picklock.mp3", "sounds/birdboxunlock.mp3"})
    room.sound(s);

  room.image("images/treeroombird.jpg", {568, 320, 1136, 640});
  b.shield = &transparent(room.image("images/treeshieldleftplaced.jpg", {326, 194, 380, 364}));
  room.image("images/birdboxcornercover.jpg", {486, 354, 64, 64});
  room.area({558, 406, 225, 180}, [&room, &b] { tapbox(room, b); });
  room.area({328, 196, 169, 241}, [&room, &b] { tapslot(room, b); });
  const std::vector<std::string> quill = Room::frames("featheranim", 3);
  b.quillin = &room.reel(quill, {522, 450, 248, 188});
  b.quillout = &room.reel({quill.rbegin(), quill.rend()}, {522, 450, 248, 188});
  b.box = &room.reel(Room::frames("birdboxanim", 12), {558, 402, 228, 200});

  showleftshield(room, b);
  showbirdbox(room, b);
}

}  // namespace tv::rooms

// The ledge above the boulder door, reached by the ladder. The boulder resting on it goes over
// the edge at the first tap and wedges itself in the doorway below; from then on the ledge leads
// on to the cask hanging over the drain door, seen burst once the throwing star has hit it.

#include "core/flipreel.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Ledge {
  Reel* push;
  Image* brokencask;
};

void showledgestate(Room& room, Ledge& l) {
  if (room[boulderpushed] == 0) return;
  l.push->visible = true;
  l.push->still(10);
  if (room[caskbroken] == 1) l.brokencask->alpha = 1;
}

// Pushed, the boulder is stored as wedged at once, so the next tap already leads to the cask.
void pushboulder(Room& room, Ledge& l) {
  l.push->visible = true;
  l.push->run(8, 1, 10);
  room.play("sounds/boulderpush.mp3");
  room.set(boulderpushed, 1);
  if (room[caskbroken] == 1) room.after(400, [&room, &l] { room.fade(*l.brokencask, 1, 1000); });
}

void tapboulder(Room& room, Ledge& l) {
  if (room[boulderpushed] == 0) {
    pushboulder(room, l);
  } else {
    room.go(SceneId::spikecask);
  }
}

}  // namespace

void spikeboulder(Room& room) {
  Ledge& l = room.local<Ledge>();
  room.sound("sounds/boulderpush.mp3");
  room.image("images/spikeboulder.jpg", {568, 320, 1136, 640});
  room.area({559, 286, 361, 398}, [&room, &l] { tapboulder(room, l); });
  l.push = &room.reel(Room::frames("rockpushanim", 10), {559, 286, 400, 420});
  l.brokencask = &transparent(room.image("images/caskbrokenboulderafar.jpg", {559, 240, 200, 180}));
  showledgestate(room, l);
}

}  // namespace tv::rooms

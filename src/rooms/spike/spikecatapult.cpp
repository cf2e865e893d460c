// The old catapult in the spike room, with a shovel lying beside it. The wheel fits on its crank
// and the rope on its arm, in either order; seven turns of the crank then draw the arm fully down,
// and a tap on the drawn catapult looks into its bucket, where the large stone is loaded. Loaded,
// the next tap lets the arm fly: the stone sails off towards the boulder in the doorway and the
// room leaves by itself for the hall, which shows the hit.

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Catapult {
  Image* shovel;
  Reel* arm;     // frame n: the arm drawn to crank position n
  Reel* launch;  // the arm springing back from full draw
  Reel* wheel;
  Image* stone;
  bool wheelready = true;  // false for a moment after an idle turn of the wheel
};

void showcatapultstate(Room& room, Catapult& c) {
  if (room[catapultwheelplaced] == 1) {
    c.wheel->visible = true;
    c.wheel->still(1);
  }
  const int crank = room[catapultropepos];
  if (crank >= 1) {
    c.arm->visible = true;
    c.arm->still(room[catapultfired] == 1 ? 1 : crank);
  }
  if (room.taken(Item::shovel)) c.shovel->visible = false;
}

void turnwheel(Catapult& c) {
  c.wheel->visible = true;
  c.wheel->run(8, 2, 6);
}

void fitwheel(Room& room, Catapult& c) {
  room.play("sounds/wheelattach.mp3");
  useupitem(room, Item::turnwheel);
  c.wheel->visible = true;
  c.wheel->still(1);
  room.set(catapultwheelplaced, 1);
}

// With nothing on the arm the wheel spins free, and the catapult waits until it has stopped.
void idleturn(Room& room, Catapult& c) {
  popupmessage(room.game(), "The wheel turns but nothing happens.");
  c.wheelready = false;
  room.after(650, [&c] { c.wheelready = true; });
  turnwheel(c);
}

void fitrope(Room& room, Catapult& c) {
  useupitem(room, Item::catapultrope);
  room.play("sounds/rope.mp3");
  room.set(catapultropepos, 1);
  room.set(catapultropeplaced, 1);
  c.arm->visible = true;
  c.arm->still(1);
}

// Each tap is one turn more, however fast they come.
void crank(Room& room, Catapult& c) {
  const int p = room[catapultropepos];
  room.play("sounds/cannonturn.mp3");
  room.set(catapultropepos, p + 1);
  turnwheel(c);
  c.arm->still(p + 1);
}

// The shot is stored at the tap, so the hall shows the hit however the player gets there.
void fire(Room& room, Catapult& c) {
  room.play("sounds/catapultlaunch.mp3");
  room.set(catapultfired, 1);
  c.launch->visible = true;
  c.launch->run(20, 1, 8);
  room.after(400, [&room, &c] {
    room.fade(*c.stone, 1, 400);
    room.move(*c.stone, 1162, -20, 1000);
    room.tween(*c.stone, {{{Prop::rotation, 50}}, 1000});
    room.after(200, [&room] { room.go(SceneId::spikeroom); });
  });
}

void tapcatapult(Room& room, Catapult& c) {
  if (!c.wheelready) return;
  switch (spike::catapulttap(spike::savedcatapult(room), spike::selecteditem(room))) {
    case spike::CatapultTap::fitwheel: fitwheel(room, c); break;
    case spike::CatapultTap::idleturn: idleturn(room, c); break;
    case spike::CatapultTap::fitrope: fitrope(room, c); break;
    case spike::CatapultTap::crank: crank(room, c); break;
    case spike::CatapultTap::openbucket: room.go(SceneId::spikecatapultbucket); break;
    case spike::CatapultTap::missingparts:
      popupmessage(room.game(), "An ancient catapult. It's missing some parts.");
      break;
    case spike::CatapultTap::fire: fire(room, c); break;
    case spike::CatapultTap::nothing: break;
  }
}

std::vector<std::string> wheelframes() {
  std::vector<std::string> out = Room::frames("turnwheelanim", 5, ".png");
  out.push_back("images/turnwheelanim1.png");
  return out;
}

std::vector<std::string> launchframes() {
  std::vector<std::string> out = Room::frames("catapultanim", 8);
  return {out.rbegin(), out.rend()};
}

}  // namespace

void spikecatapult(Room& room) {
  Catapult& c = room.local<Catapult>();
  for (const char* s : {"sounds/wheelattach.mp3", "sounds/rope.mp3", "sounds/cannonturn.mp3",
                        "sounds/catapultlaunch.mp3"})
    room.sound(s);

  room.image("images/spikecatapult.jpg", {568, 320, 1136, 640});
  c.shovel = &room.image("images/shovelpickup.jpg", {236, 374, 108, 244});
  room.onTap(*c.shovel,
             [&room, &c] { takeitem(room, Item::shovel, [&c] { c.shovel->visible = false; }); });
  c.arm = &room.reel(Room::frames("catapultanim", 8), {488, 240, 416, 480});
  c.launch = &room.reel(launchframes(), {488, 240, 416, 480});
  c.wheel = &room.reel(wheelframes(), {408, 450, 124, 124});
  c.stone = &transparent(room.image("images/catapultstone.png", {620, 74, 76, 56}));
  room.area({586, 352, 517, 319}, [&room, &c] { tapcatapult(room, c); });

  showcatapultstate(room, c);
}

}  // namespace tv::rooms

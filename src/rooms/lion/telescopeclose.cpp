// The telescope close up: three wheels on its side, of four, five and three positions, and the
// eyepiece above them. Each tap turns a wheel one position on; the eyepiece shows the stars only
// once the lever in the room has opened the hatch. The wheels' shapes go into the journal at the
// first look.

#include "core/journal.hpp"
#include "core/popup.hpp"
#include "rooms/lion/lion.hpp"
#include "rooms/lion/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kWheelSound = "sounds/wheelturn.mp3";

struct WheelLook {
  Key key;
  const char* picture;
  Vec2 centre;
  Box area;
};
constexpr WheelLook kWheelLooks[lion::kWheels] = {
    {tscopewheel1pos, "images/telescopewheel1.png", {420, 293}, {420, 288, 214, 242}},
    {tscopewheel2pos, "images/telescopewheel2.png", {673, 388}, {673, 383, 214, 242}},
    {tscopewheel3pos, "images/telescopewheel3.png", {619, 139}, {619, 134, 214, 242}},
};

struct Wheels {
  Image* wheel[lion::kWheels];
  bool ready[lion::kWheels] = {true, true, true};  // each off while it turns
};

void showtelescopewheels(Room& room, Wheels& w) {
  for (int k = 1; k <= lion::kWheels; ++k)
    w.wheel[k - 1]->rotation = lion::wheelangle(k, room[kWheelLooks[k - 1].key]);
}

// The position is stored at the tap; the wheel always turns on the same way, from the last
// position on to the full turn.
void turnwheel(Room& room, Wheels& w, int k) {
  if (!w.ready[k - 1]) return;
  room.play(kWheelSound);
  w.ready[k - 1] = false;
  room.after(800, [&w, k] { w.ready[k - 1] = true; });
  const Key key = kWheelLooks[k - 1].key;
  const int from = room[key];
  Image& wheel = *w.wheel[k - 1];
  if (from == 1) wheel.rotation = 0;
  room.set(key, lion::nextposition(k, from));
  room.tween(wheel, {{{Prop::rotation, lion::wheelturnend(k, from)}}, 800, 0, Ease::inOutQuad});
}

void tapeyepiece(Room& room) {
  if (room[telescopeleverpulled] == 1) {
    room.go(SceneId::telescopeview);
  } else {
    popupmessage(room.game(), "You see nothing through the optic.");
  }
}

}  // namespace

void telescopeclose(Room& room) {
  Wheels& w = room.local<Wheels>();
  room.sound(kWheelSound);

  room.image("images/telescopewheels.jpg", {568, 320, 1136, 640});
  room.area({859, 164, 210, 182}, [&room] { tapeyepiece(room); });
  for (int k = 0; k < lion::kWheels; ++k) {
    const WheelLook& look = kWheelLooks[k];
    w.wheel[k] = &room.image(look.picture, {look.centre.x, look.centre.y, 252, 252});
  }
  // Wheel 3's area overlaps wheel 1's a little and takes the touches there.
  for (int k : {2, 1, 3})
    room.area(kWheelLooks[k - 1].area, [&room, &w, k] { turnwheel(room, w, k); });
  checkjournal(room, journalbook(room), journaltelescopewheels);

  showtelescopewheels(room, w);
}

}  // namespace tv::rooms

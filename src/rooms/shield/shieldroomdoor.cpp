// The centre shield on the shield room's door, seen close: the clue to both marker boards. Each
// tap turns it a quarter clockwise over a second; the hall shows it from afar at the same angle.

#include "rooms/shield/shield.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kTurn = "sounds/shieldturn.mp3";

struct Shield {
  Image* shield = nullptr;
  bool turnready = true;  // off for the second a turn lasts
};

// Angles 1 to 4 stand for 0, 90, 180 and 270 degrees.
float rotationof(int angle) {
  return 90.0f * static_cast<float>(angle - 1);
}

// From the last quarter the shield turns on to a full turn; the next tap starts again from 0,
// which looks the same, so it never turns back the long way.
void tapshield(Room& room, Shield& s) {
  if (!s.turnready) return;
  s.turnready = false;
  room.after(1000, [&s] { s.turnready = true; });
  const int angle = room[shielddoorpos];
  if (angle == 1) s.shield->rotation = 0;
  room.play(kTurn);
  room.set(shielddoorpos, angle % 4 + 1);
  room.tween(*s.shield,
             {{{Prop::rotation, 90.0f * static_cast<float>(angle)}}, 1000, 0, Ease::inOutQuad});
}

}  // namespace

void shieldroomdoor(Room& room) {
  Shield& s = room.local<Shield>();
  room.sound(kTurn);
  room.image("images/shieldroomdoor.jpg", {568, 320, 1136, 640});
  // The shield turns about a point on its centre line, 0.41 of its height from the top; its
  // mask lies over the whole picture.
  constexpr float kWidth = 312, kHeight = 516, kPivot = 0.41f;
  s.shield = &room.image("images/shieldroomshield.jpg", {568, 250, kWidth, kHeight});
  s.shield->anchorY = kPivot;
  const float natural = s.shield->height() / s.shield->yScale;
  room.mask(*s.shield, "images/shieldroomshieldmask.jpg", 0, (0.5f - kPivot) * natural);
  room.onTap(*s.shield, [&room, &s] { tapshield(room, s); });
  s.shield->rotation = rotationof(room[shielddoorpos]);
}

}  // namespace tv::rooms

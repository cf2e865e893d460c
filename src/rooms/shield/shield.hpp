#pragma once
// The shield room: the hub with the door that bears the centre shield, the shield's close-up, and
// the two side walls with their marker boards. Once both boards show the hub's pattern the door
// opens to the basement.

#include "core/room.hpp"
#include "rooms/shield/board.hpp"

namespace tv::rooms {

void shieldroom(Room& room);
void shieldroomdoor(Room& room);
void shieldroomleft(Room& room);
void shieldroomright(Room& room);

namespace shield {

// A board's saved keys: the first of the eight marker positions, the first of the sixteen hole
// flags, and the mode (0 ring, 1 radial).
struct WallKeys {
  Key at, taken, mode;
};
constexpr WallKeys kLeftKeys = {Key::marker1pos, Key::markpos1occupy, Key::leftshieldoutactive};
constexpr WallKeys kRightKeys = {Key::markerright1pos, Key::markrightpos1occupy,
                                 Key::rightshieldoutactive};

inline Board savedboard(const Room& room, const WallKeys& w) {
  Board b;
  for (int k = 1; k <= kMarkers; ++k) b.at[k] = room[family(w.at, k)];
  for (int h = 1; h <= kHoles; ++h) b.taken[h] = room[family(w.taken, h)] == 1;
  b.radial = room[w.mode] == 1;
  return b;
}

// What tells one wall's scene from the other: its keys, its picture and its mode switch.
struct Wall {
  WallKeys keys;
  const char* background;
  const char* lever;  // the stem of the switch's six pictures
  float leverx;
};

// A side wall's scene: the board of the wall's keys and its mode switch.
void markerwall(Room& room, const Wall& wall);

}  // namespace shield

}  // namespace tv::rooms

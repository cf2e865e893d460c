// The shield room's right wall, seen close: its marker board, with the lever at the board's right.

#include "rooms/shield/shield.hpp"

namespace tv::rooms {

namespace {

constexpr shield::Wall kRightWall = {shield::kRightKeys, "images/shieldroomrightshield.jpg",
                                     "rightswitch", 898};

}  // namespace

void shieldroomright(Room& room) {
  shield::markerwall(room, kRightWall);
}

}  // namespace tv::rooms

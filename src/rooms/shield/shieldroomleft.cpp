// The shield room's left wall, seen close: its marker board, with the lever at the board's left.

#include "rooms/shield/shield.hpp"

namespace tv::rooms {

namespace {

constexpr shield::Wall kLeftWall = {shield::kLeftKeys, "images/shieldroomleftshield.jpg",
                                    "leftswitch", 238};

}  // namespace

void shieldroomleft(Room& room) {
  shield::markerwall(room, kLeftWall);
}

}  // namespace tv::rooms

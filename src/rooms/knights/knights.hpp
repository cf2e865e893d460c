#pragma once
// The knight hall: the hall with its four statues, each statue's close-up and the rune door.

#include <array>

#include "core/room.hpp"
#include "rooms/knights/rules.hpp"

namespace tv::rooms {

void knightroom(Room& room);
void flknight(Room& room);
void blknight(Room& room);
void frknight(Room& room);
void brknight(Room& room);
void knightdoor(Room& room);

// Each statue's two saved keys, in the order of Statue.
struct StatueKeys {
  Key shield, sword;
};
constexpr std::array<StatueKeys, 4> kStatueKeys = {{{Key::flknightshield, Key::flknightsword},
                                                    {Key::blknightshield, Key::blknightsword},
                                                    {Key::brknightshield, Key::brknightsword},
                                                    {Key::frknightshield, Key::frknightsword}}};

inline Arms savedarms(const Room& room, Statue s) {
  const StatueKeys& k = kStatueKeys[static_cast<int>(s)];
  return {room[k.shield] == 1, room[k.sword] == 1};
}

inline Hall savedhall(const Room& room) {
  Hall hall;
  for (int i = 0; i < 4; ++i) hall[i] = savedarms(room, static_cast<Statue>(i));
  return hall;
}

}  // namespace tv::rooms

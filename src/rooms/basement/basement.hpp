#pragma once
// The basement under the shield room: the hub and its close-ups of the gears (whole and wrecked),
// the pedestal, the forge alcove with its anvil and coals, the bricked-up door and the cannon.

#include "core/room.hpp"
#include "rooms/basement/pedestal.hpp"

namespace tv::rooms {

void basement(Room& room);
void basementgears(Room& room);
void basementgearsdestroyed(Room& room);
void basementpedestal(Room& room);
void basementforge(Room& room);
void basementanvil(Room& room);
void basementcoals(Room& room);
void basementdoor(Room& room);
void basementcannon(Room& room);

// The pedestal as the game has stored it; the door reads it as well as the pedestal itself.
inline pedestal::State storedpedestal(const Room& room) {
  pedestal::State s;
  s.formation = room[Key::pedestalpos];
  for (int n = 1; n <= pedestal::kLines; ++n)
    s.lines[n - 1] = room[family(Key::pedestalround1pos, n)];
  return s;
}

}  // namespace tv::rooms

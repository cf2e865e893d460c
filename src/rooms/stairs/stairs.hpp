#pragma once
// The stairs hall and the statue room: the hall with its torches, the pit under the golden mask and
// the table with the chest; the statue room with the statue and its crystal ball, the bird cage in
// the net, and the spell-sealed door with its lamp and sundial.

#include "core/room.hpp"
#include "rooms/stairs/rules.hpp"

namespace tv::rooms {

void stairsroom(Room& room);
void stairsroompit(Room& room);
void stairsroompitmask(Room& room);
void stairsroompitclose(Room& room);
void stairsroomtable(Room& room);
void stairsroomtablesymbols(Room& room);
void stairsstatueroom(Room& room);
void stairsstatuetable(Room& room);
void stairsstatueclose(Room& room);
void stairsstatuecrystalball(Room& room);
void stairsstatuebirdcage(Room& room);
void stairsstatuebirdcagelock(Room& room);
void stairsstatuedoor(Room& room);
void stairsstatuelamp(Room& room);
void stairsstatuesundial(Room& room);
void stairsstatuesundiallit(Room& room);
void stairsstatuesundiallitclose(Room& room);

namespace stairs {

// The item the player has selected in the bar, or Item::none.
inline Item selecteditem(const Room& room) {
  for (int i = 1; i <= kItemCount; ++i)
    if (room.selected(itemAt(i))) return itemAt(i);
  return Item::none;
}

// The two views of the sundial beside the statue-room door: dark, and lit by the lamp.
struct SundialLook {
  bool lit;
  const char* background;
  const char* clip;    // the arrowhead being set on the dial, seven frames
  const char* placed;  // the arrowhead standing on the dial
};
void sundialview(Room& room, const SundialLook& look);

}  // namespace stairs

}  // namespace tv::rooms

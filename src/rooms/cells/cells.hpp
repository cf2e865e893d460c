#pragma once
// The dungeon cells: the prison cell and its close-ups, the corridor, the hall door and the
// second cell.

#include "core/room.hpp"

namespace tv::rooms {

void cell(Room& room);
void cellcracks(Room& room);
void cellhallcelldoor(Room& room);

}  // namespace tv::rooms

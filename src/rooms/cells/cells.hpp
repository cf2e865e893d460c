#pragma once
// The dungeon cells: the prison cell and its close-ups, the corridor, the hall door and the
// second cell.

#include "core/room.hpp"

namespace tv::rooms {

// The prison cell and its close-ups.
void cell(Room& room);
void cellbones(Room& room);
void cellcracks(Room& room);
void cellgate(Room& room);
void cellcrates(Room& room);
void cellcrateinside(Room& room);
void cellwindow(Room& room);

// The corridor and its two doors.
void cellhall(Room& room);
void cellhalldoor(Room& room);
void cellhallcelldoor(Room& room);

// The second cell and its close-ups.
void celltwo(Room& room);
void celltwowindow(Room& room);
void celltwochains(Room& room);

}  // namespace tv::rooms

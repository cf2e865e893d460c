#pragma once
// The story scenes: the prisoner's three opening scenes before the cell, the six scenes of the
// ending after the portal, and the credits that send a finished game back to the title.

#include "core/room.hpp"

namespace tv::story {

void intro(Room& room);
void introtwo(Room& room);
void introthree(Room& room);
void endone(Room& room);
void endtwo(Room& room);
void endthree(Room& room);
void endfour(Room& room);
void endfive(Room& room);
void endsix(Room& room);
void endcredits(Room& room);

}  // namespace tv::story

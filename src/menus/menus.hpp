#pragma once
// The screens before play: touch to start, the title, and the title's three menu screens. Each is
// the builder of its scene; the Room has already run the shared opening when it is called.

#include "core/room.hpp"

namespace tv::menus {

void titlestart(Room& room);
void title(Room& room);
void options(Room& room);
void howtoplay(Room& room);
void moregames(Room& room);

}  // namespace tv::menus

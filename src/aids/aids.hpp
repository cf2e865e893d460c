#pragma once
// The player's aids: the castle map, the journal of clues, the hints with their four puzzle skips,
// and the page of more help. Each is the builder of its scene; the Room has already run the shared
// opening in its screen form (no scene number, the bar and buttons hidden) when it is called.

#include "core/room.hpp"

namespace tv::aids {

void map(Room& room);
void journal(Room& room);
void hints(Room& room);
void morehelp(Room& room);

}  // namespace tv::aids

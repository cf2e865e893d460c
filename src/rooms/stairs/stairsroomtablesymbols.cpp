// The symbols carved into the hall table's wood, close up: a clue for the forge, kept in the
// journal from the first look.

#include "core/journal.hpp"
#include "core/popup.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

void stairsroomtablesymbols(Room& room) {
  room.image("images/stairsroomtablesymbols.jpg", {568, 320, 1136, 640});
  room.area({566, 278, 639, 399},
            [&room] { popupmessage(room.game(), "Symbols are carved into the wood."); });
  Reel& book = journalbook(room);
  checkjournal(room, book, Key::journalstairstablesymbol);
}

}  // namespace tv::rooms

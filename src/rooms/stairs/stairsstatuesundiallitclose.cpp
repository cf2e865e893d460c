// The lit sundial close up: the symbol the lamp's light brings out on its face, a clue for the
// forge's furnace top, kept in the journal from the first look.

#include "core/journal.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

void stairsstatuesundiallitclose(Room& room) {
  room.image("images/stairsstatuesundiallitclose.jpg", {568, 320, 1136, 640});
  Reel& book = journalbook(room);
  checkjournal(room, book, Key::journalsundial);
}

}  // namespace tv::rooms

// The star room's right wall close up: gold discs and red gems. Read with the symbols of the star
// wheel it gives the telescope's setting, so the wall goes into the journal at the first look.

#include "core/journal.hpp"
#include "core/popup.hpp"
#include "rooms/star/star.hpp"

namespace tv::rooms {

void starroomsymbols(Room& room) {
  room.image("images/starroomsymbols.jpg", {568, 320, 1136, 640});
  room.area({562, 276, 427, 436},
            [&room] { popupmessage(room.game(), "Gold disks and red gems adorn the wall."); });
  Reel& book = journalbook(room);
  checkjournal(room, book, Key::journalstarrightwall);
}

}  // namespace tv::rooms

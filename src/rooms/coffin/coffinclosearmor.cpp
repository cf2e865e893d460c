// The symbols on the armour in the open coffin, close up. Their first showing adds the journal's
// first page: the book turns its pages in the corner and flies to the journal button.

#include "core/journal.hpp"
#include "rooms/coffin/coffin.hpp"

namespace tv::rooms {

void coffinclosearmor(Room& room) {
  room.image("images/coffinclosearmor.jpg", {568, 320, 1136, 640});
  Reel& book = journalbook(room);
  checkjournal(room, book, Key::journalcoffinsymbols);
}

}  // namespace tv::rooms

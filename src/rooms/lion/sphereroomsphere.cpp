// The sphere close up: the symbols carved round it tell how the disc mechanism is worked. Its
// first showing adds them to the journal.

#include "core/journal.hpp"
#include "rooms/lion/lion.hpp"

namespace tv::rooms {

void sphereroomsphere(Room& room) {
  room.image("images/sphereroomsphere.jpg", {568, 320, 1136, 640});
  checkjournal(room, journalbook(room), Key::journalspheresymbols);
}

}  // namespace tv::rooms

// The sundial beside the statue-room door in the light of the lamp, which brings out a symbol on
// its face once the arrowhead stands on it.

#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

void stairsstatuesundiallit(Room& room) {
  stairs::sundialview(room, {true, "images/stairsstatuesundiallit.jpg", "sundiallitanim",
                             "images/arrowheadplacedlit.jpg"});
}

}  // namespace tv::rooms

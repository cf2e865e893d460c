// The sundial beside the statue-room door while the lamp is dark.

#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

void stairsstatuesundial(Room& room) {
  stairs::sundialview(room, {false, "images/stairsstatuesundial.jpg", "sundialunlitanim",
                             "images/arrowheadplacedunlit.jpg"});
}

}  // namespace tv::rooms

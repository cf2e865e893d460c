// The view through the telescope's eyepiece: the stars that the three wheels' setting points it
// at. One setting shows the pattern the star room's discs ask for, and its first showing adds it
// to the journal.

#include <string>

#include "core/journal.hpp"
#include "rooms/lion/lion.hpp"
#include "rooms/lion/rules.hpp"

namespace tv::rooms {

using enum Key;

void telescopeview(Room& room) {
  room.image("images/telescopeview.jpg", {568, 320, 1136, 640});
  Image* stars[6];
  for (int k = 0; k < 6; ++k) {
    const std::string path = "images/telescopestars" + std::to_string(k + 1) + ".jpg";
    stars[k] = &transparent(room.image(path, {568, 322, 300, 300}));
  }
  Reel& book = journalbook(room);

  const int seen =
      lion::starpicture({room[tscopewheel1pos], room[tscopewheel2pos], room[tscopewheel3pos]});
  stars[seen - 1]->alpha = 1;
  if (seen == 1) checkjournal(room, book, journaltelescopestars);
}

}  // namespace tv::rooms

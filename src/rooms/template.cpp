// The room every scene starts from: the shared opening and closing, and one full-screen picture.
// No scene leads here; copy it to begin a new room.

#include "rooms/template.hpp"

namespace tv::rooms {

void scenetemplate(Room& room) {
  room.image("images/scene1bg.jpg", {568, 320, 1136, 640});
}

}  // namespace tv::rooms

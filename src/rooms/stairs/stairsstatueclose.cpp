// The statue close up, holding its crystal ball, with a bracelet beside the ball. It shows what
// has been taken from the ball's close-up.

#include "core/popup.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

void stairsstatueclose(Room& room) {
  room.image("images/stairsstatueclose.jpg", {568, 320, 1136, 640});
  Image& bracelet = transparent(room.image("images/bracelettakenafar.jpg", {468, 378, 36, 64}));
  Image& orb = transparent(room.image("images/statueorbtakenafar.jpg", {354, 384, 108, 112}));
  room.area({363, 388, 174, 167}, [&room] { room.go(SceneId::stairsstatuecrystalball); });
  room.area({669, 269, 253, 475}, [&room] {
    popupmessage(room.game(), "The marble statue is lifelike in its appearance.");
  });

  if (room.taken(Item::bracelet)) bracelet.alpha = 1;
  if (room.taken(Item::stafforb)) orb.alpha = 1;
}

}  // namespace tv::rooms

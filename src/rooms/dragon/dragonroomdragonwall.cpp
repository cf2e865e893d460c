// The dragon wall: the dragon holds four orbs, each of which leads to its close-up. Two of them
// are balls that stand out from the wall.

#include "rooms/dragon/dragon.hpp"

namespace tv::rooms {

void dragonroomdragonwall(Room& room) {
  room.image("images/dragonroomdragonwall.jpg", {568, 320, 1136, 640});
  room.image("images/dragonballleft.png", {308, 324, 92, 84});
  room.image("images/dragonballright.png", {871, 219, 92, 84});
  room.area({306, 322, 161, 160}, [&room] { room.go(SceneId::dragonroomorbone); });
  room.area({515, 139, 161, 160}, [&room] { room.go(SceneId::dragonroomorbtwo); });
  room.area({676, 292, 161, 160}, [&room] { room.go(SceneId::dragonroomorbthree); });
  room.area({869, 221, 161, 160}, [&room] { room.go(SceneId::dragonroomorbfour); });
}

}  // namespace tv::rooms

// The three landings of the spiral stairs. Each has a window, the eye beside it and the way on
// up; while the window stands open the two runes behind it can be seen as they are turned, small
// and far off. Nothing here changes anything: the landings only show the window and lead on. The
// three differ only in their pictures and where they lead.

#include <string>

#include "rooms/spiral/spiral.hpp"

namespace tv::rooms {

namespace {

struct LandingLook {
  int window;
  const char* closedwindow;  // the first landing's background shows its own closed window
  const char* rightrune;
  float rightwidth, rightheight;
  SceneId windowscene, eyescene, upstairs;
};

const LandingLook kLandings[] = {
    {1, nullptr, "images/runebwindowafar.png", 24, 40, SceneId::spiralwindowone,
     SceneId::spiraleyeone, SceneId::spiralstairstwo},
    {2, "images/spiralwindow2afar.jpg", "images/runedwindowafar.png", 32, 52,
     SceneId::spiralwindowtwo, SceneId::spiraleyetwo, SceneId::spiralstairsthree},
    {3, "images/spiralwindow3afar.jpg", "images/runefwindowafar.png", 24, 40,
     SceneId::spiralwindowthree, SceneId::spiraleyethree, SceneId::spiraldoor},
};

struct Landing {
  Image* closedwindow = nullptr;
  Image* openwindow = nullptr;
  Image* leftrune[4] = {};  // the left rune far off has a picture for each rotation
  Image* rightrune = nullptr;
};

void showlandingwindow(Room& room, const LandingLook& look, Landing& l) {
  if (room[windowkey(look.window)] != 1) return;
  const runes::Pair pair = runes::windowrunes(look.window);
  if (l.closedwindow) l.closedwindow->visible = false;
  l.openwindow->alpha = 1;
  l.leftrune[room[runerotationkey(pair.left)] - 1]->alpha = 1;
  l.rightrune->rotation = runes::degrees(room[runerotationkey(pair.right)]);
  l.rightrune->alpha = 1;
}

void spirallanding(Room& room, const LandingLook& look) {
  Landing& l = room.local<Landing>();
  room.image("images/spiralstairs.jpg", {568, 320, 1136, 640});
  if (look.closedwindow) l.closedwindow = &room.image(look.closedwindow, {304, 230, 192, 324});
  l.openwindow = &transparent(room.image("images/spiralwindowopen.jpg", {556, 246, 892, 492}));
  const std::string left =
      std::string("images/rune") + runeletter(runes::windowrunes(look.window).left) + "pos";
  for (int k = 1; k <= 4; ++k)
    l.leftrune[k - 1] =
        &transparent(room.image(left + std::to_string(k) + "afar.jpg", {210, 182, 80, 80}));
  l.rightrune =
      &transparent(room.image(look.rightrune, {398, 258, look.rightwidth, look.rightheight}));

  room.area({359, 221, 311, 329}, [&room, &look] { room.go(look.windowscene); });
  room.area({661, 389, 292, 292}, [&room, &look] { room.go(look.upstairs); });
  room.area({882, 282, 149, 329}, [&room, &look] { room.go(look.eyescene); });
  showlandingwindow(room, look, l);
}

}  // namespace

void spiralstairsone(Room& room) {
  spirallanding(room, kLandings[0]);
}
void spiralstairstwo(Room& room) {
  spirallanding(room, kLandings[1]);
}
void spiralstairsthree(Room& room) {
  spirallanding(room, kLandings[2]);
}

}  // namespace tv::rooms

// A window of the spiral stairs, close up. While it stands open its two runes show large, as they
// are turned, and the lever beside it is up: pulling it swings the shutters to, and the runes are
// gone at once. A closed window's lever won't budge; only an eye opens the window again. The three
// windows differ only in their shutters' last frames and their runes.

#include <string>
#include <vector>

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "rooms/spiral/spiral.hpp"

namespace tv::rooms {

namespace {

constexpr const char* kShutters = "sounds/door2.mp3";

struct Window {
  int number = 1;
  Reel* shutters = nullptr;  // frame 1 open, frame 7 closed
  Reel* lever = nullptr;     // frame 1 up, frame 6 pulled; hidden, the background's lever shows
  Image* rune[2] = {};
};

void showwindowrunes(Room& room, Window& w) {
  const runes::Pair pair = runes::windowrunes(w.number);
  w.rune[0]->rotation = runes::degrees(room[runerotationkey(pair.left)]);
  w.rune[1]->rotation = runes::degrees(room[runerotationkey(pair.right)]);
  if (room[windowkey(w.number)] != 1) return;
  w.shutters->still(1);
  w.lever->visible = true;
  w.lever->still(1);
  w.rune[0]->alpha = w.rune[1]->alpha = 1;
}

void spirallever(Room& room, Window& w) {
  const runes::Spiral s = savedspiral(room);
  if (!runes::canclose(s, w.number)) {
    popupmessage(room.game(), "The lever won't budge.");
    return;
  }
  w.lever->visible = true;
  w.lever->run(8, 1, 6);
  room.play(kShutters);
  w.shutters->visible = true;
  w.shutters->run(8, 1, 7);
  storespiral(room, runes::closewindow(s, w.number));
  w.rune[0]->alpha = w.rune[1]->alpha = 0;
}

void spiralwindow(Room& room, int number) {
  Window& w = room.local<Window>();
  w.number = number;
  room.sound(kShutters);
  room.image("images/spiralwindow.jpg", {568, 320, 1136, 640});
  std::vector<std::string> frames = Room::frames("spiralwindowanim", 4);
  for (int f = 5; f <= 7; ++f)
    frames.push_back("images/spiralwindow" + std::to_string(number) + "anim" + std::to_string(f) +
                     ".jpg");
  w.shutters = &room.reel(frames, {560, 296, 544, 484});
  w.lever = &room.reel(Room::frames("spirallevelanim", 6), {920, 326, 132, 204});
  room.onTap(*w.lever, [&room, &w] { spirallever(room, w); });
  w.shutters->visible = true;
  w.shutters->still(7);

  const runes::Pair pair = runes::windowrunes(number);
  const float runex[2] = {384, 754};
  const int rune[2] = {pair.left, pair.right};
  for (int side = 0; side < 2; ++side) {
    const RunePicture& pic = kWindowRunes[rune[side] - 1];
    w.rune[side] = &transparent(room.image(pic.path, {runex[side], 296, pic.width, pic.height}));
  }
  showwindowrunes(room, w);
}

}  // namespace

void spiralwindowone(Room& room) {
  spiralwindow(room, 1);
}
void spiralwindowtwo(Room& room) {
  spiralwindow(room, 2);
}
void spiralwindowthree(Room& room) {
  spiralwindow(room, 3);
}

}  // namespace tv::rooms

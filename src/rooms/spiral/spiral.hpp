#pragma once
// The spiral stairs above the basement: three landings, each with a window and an eye seen close,
// and the rune door at the top.

#include "core/room.hpp"
#include "rooms/spiral/runes.hpp"

namespace tv::rooms {

void spiralstairsone(Room& room);
void spiralstairstwo(Room& room);
void spiralstairsthree(Room& room);
void spiralwindowone(Room& room);
void spiralwindowtwo(Room& room);
void spiralwindowthree(Room& room);
void spiraleyeone(Room& room);
void spiraleyetwo(Room& room);
void spiraleyethree(Room& room);
void spiraldoor(Room& room);

inline Key runerotationkey(int rune) {
  return family(Key::spiralsymbol1rotatepos, rune);
}
inline Key runelockkey(int rune) {
  return family(Key::spiralsymbol1rotatelock, rune);
}
inline Key windowkey(int window) {
  return family(Key::spiralwindow1open, window);
}
inline Key gemkey(int eye) {
  return family(Key::eye1gempos, eye);
}

// The six runes as the window close-ups show them, in rune order; the door's glows use them too.
struct RunePicture {
  const char* path;
  float width, height;
};
constexpr RunePicture kWindowRunes[runes::kRunes] = {
    {"images/windowrunea.png", 44, 84}, {"images/windowruneb.png", 56, 84},
    {"images/windowrunec.png", 28, 84}, {"images/windowruned.png", 52, 84},
    {"images/windowrunee.png", 36, 84}, {"images/windowrunef.png", 36, 84},
};
// The runes carry the letters a to f in their pictures' names.
constexpr char runeletter(int rune) {
  return static_cast<char>('a' + rune - 1);
}

// The puzzle as the game has stored it.
inline runes::Spiral savedspiral(const Room& room) {
  runes::Spiral s{};
  for (int k = 1; k <= runes::kRunes; ++k) {
    s.rotation[k - 1] = room[runerotationkey(k)];
    s.locked[k - 1] = room[runelockkey(k)] == 1;
  }
  for (int w = 1; w <= runes::kWindows; ++w) s.open[w - 1] = room[windowkey(w)] == 1;
  for (int e = 1; e <= runes::kEyes; ++e) s.gem[e - 1] = room[gemkey(e)];
  return s;
}

// Stores whatever a move changed.
inline void storespiral(Room& room, const runes::Spiral& s) {
  auto put = [&room](Key k, int value) {
    if (room[k] != value) room.set(k, value);
  };
  for (int k = 1; k <= runes::kRunes; ++k) {
    put(runerotationkey(k), s.rotation[k - 1]);
    put(runelockkey(k), s.locked[k - 1] ? 1 : 0);
  }
  for (int w = 1; w <= runes::kWindows; ++w) put(windowkey(w), s.open[w - 1] ? 1 : 0);
  for (int e = 1; e <= runes::kEyes; ++e) put(gemkey(e), s.gem[e - 1]);
}

}  // namespace tv::rooms

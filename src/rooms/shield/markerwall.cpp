// A side wall of the shield room, seen close: the marker board with its sixteen holes and eight
// markers, and the lever beside it that sets the board to ring or radial mode. A tap on a hole
// slides its marker one step when the way is free, or rattles and rocks it when it is not. Both
// walls are built here; each gives its own keys, wall picture and lever.

#include "core/flipreel.hpp"
#include "rooms/shield/shield.hpp"

namespace tv::rooms::shield {

namespace {

struct Point {
  float x, y;
};

// Where a marker in each hole is drawn and where its slide ends.
constexpr std::array<Point, kHoles + 1> kMarkerPoint = {{{0, 0},
                                                         {398, 110},
                                                         {569, 108},
                                                         {743, 108},
                                                         {477, 191},
                                                         {569, 191},
                                                         {662, 191},
                                                         {395, 288},
                                                         {477, 288},
                                                         {662, 288},
                                                         {744, 288},
                                                         {477, 378},
                                                         {570, 378},
                                                         {662, 378},
                                                         {395, 457},
                                                         {570, 463},
                                                         {742, 463}}};

// The centre of each hole's touch area, a few units off the marker at some holes.
constexpr std::array<Point, kHoles + 1> kHoleArea = {{{0, 0},
                                                      {395, 108},
                                                      {570, 108},
                                                      {745, 108},
                                                      {478, 191},
                                                      {570, 191},
                                                      {663, 191},
                                                      {395, 288},
                                                      {478, 288},
                                                      {662, 288},
                                                      {745, 288},
                                                      {478, 378},
                                                      {570, 378},
                                                      {662, 378},
                                                      {395, 461},
                                                      {570, 461},
                                                      {745, 461}}};

// The picture of each shape; the second diagonal is drawn two units wider.
struct Look {
  const char* picture;
  float width;
};
constexpr std::array<Look, kShapes> kLook = {{{"images/shieldmarkerhorz.png", 88},
                                              {"images/shieldmarkerdiag2.png", 90},
                                              {"images/shieldmarkerdiag1.png", 88},
                                              {"images/shieldmarkervert.png", 88}}};

constexpr const char* kSlide = "sounds/shieldslide.mp3";
constexpr const char* kLeverSound = "sounds/mechend.mp3";
constexpr const char* kRattle = "sounds/mechrattle.mp3";

struct WallView {
  const Wall* wall = nullptr;
  std::array<Image*, kMarkers + 1> marker{};
  Reel* lever = nullptr;
  bool switchready = true;  // the lever rests 600 ms after each throw
};

// The lever's clip: thrown into radial mode over frames 1 to 3, back over 4 to 6; its last frame
// is the ring-mode picture.
std::vector<std::string> leverframes(const std::string& stem) {
  std::vector<std::string> out;
  for (int i : {2, 3, 4, 5, 6, 1}) out.push_back("images/" + stem + std::to_string(i) + ".jpg");
  return out;
}

void placemarkers(Room& room, WallView& v) {
  const Board b = savedboard(room, v.wall->keys);
  for (int k = 1; k <= kMarkers; ++k)
    if (b.at[k] >= 1 && b.at[k] <= kHoles)
      v.marker[k]->moveTo(kMarkerPoint[b.at[k]].x, kMarkerPoint[b.at[k]].y);
}

// Ring mode is the wall picture's own drawing of the lever.
void showswitch(Room& room, WallView& v) {
  if (room[v.wall->keys.mode] != 1) return;
  v.lever->visible = true;
  v.lever->still(3);
}

// A blocked marker rocks left and right for half a second and comes to rest upright. Nothing
// stops a second shake over the first; the last step started wins.
void shakemarker(Room& room, Image& m) {
  constexpr float kTilt[] = {-10, 10, -10, 10, -10, 0};
  room.tween(m, {{{Prop::rotation, kTilt[0]}}, 100});
  for (int i = 1; i < 6; ++i)
    room.after(100.0 * i, [&room, &m, to = kTilt[i]] {
      room.tween(m, {{{Prop::rotation, to}}, 100});
    });
}

// The keys change at the tap; the picture arrives 500 ms later. A tap during a slide acts on the
// saved hole at once.
void taphole(Room& room, WallView& v, int hole) {
  const WallKeys& keys = v.wall->keys;
  const HoleTap tap = holetap(savedboard(room, keys), hole);
  if (tap.kind == HoleTap::nothing) return;
  Image& m = *v.marker[tap.marker];
  if (tap.kind == HoleTap::blocked) {
    room.play(kRattle);
    shakemarker(room, m);
    return;
  }
  room.play(kSlide);
  room.set(family(keys.at, tap.marker), tap.to);
  room.set(family(keys.taken, tap.to), 1);
  room.set(family(keys.taken, tap.from), 0);
  room.move(m, kMarkerPoint[tap.to].x, kMarkerPoint[tap.to].y, 500, Ease::inOutQuad);
}

// The new mode holds from the next tap on a hole; no marker moves with the lever.
void tapswitch(Room& room, WallView& v) {
  if (!v.switchready) return;
  const bool radial = room[v.wall->keys.mode] != 1;
  room.play(kLeverSound);
  v.switchready = false;
  room.after(600, [&v] { v.switchready = true; });
  room.set(v.wall->keys.mode, radial ? 1 : 0);
  v.lever->visible = true;
  if (radial) {
    v.lever->run(3, 1, 3);
  } else {
    v.lever->run(3, 4, 6);
  }
}

}  // namespace

void markerwall(Room& room, const Wall& wall) {
  WallView& v = room.local<WallView>();
  v.wall = &wall;
  for (const char* s : {kSlide, kLeverSound, kRattle}) room.sound(s);

  room.image(wall.background, {568, 320, 1136, 640});
  for (int k = 1; k <= kMarkers; ++k) {
    const Look& look = kLook[static_cast<int>(kMarkerShape[k])];
    const Point p = kMarkerPoint[kStartHole[k]];
    v.marker[k] = &room.image(look.picture, {p.x, p.y, look.width, 92});
  }
  v.lever = &room.reel(leverframes(wall.lever), {wall.leverx, 294, 92, 144});
  room.area({wall.leverx, 294, 92, 144}, [&room, &v] { tapswitch(room, v); });
  for (int h = 1; h <= kHoles; ++h)
    room.area({kHoleArea[h].x, kHoleArea[h].y, 80, 81}, [&room, &v, h] { taphole(room, v, h); });

  placemarkers(room, v);
  showswitch(room, v);
}

}  // namespace tv::rooms::shield

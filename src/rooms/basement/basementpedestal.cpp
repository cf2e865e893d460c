// The pedestal close-up. While it is locked it carries the line puzzle: a tap on the centre slides
// the six studs into the next formation and hides the lines until their buttons are pressed again;
// each of the six buttons around the lower half turns its own line an eighth of a turn. Once both
// door symbols have lit and the basement has seen the reveal, the puzzle is gone and the opened
// pedestal holds the arrow, which joins the bow if the bow is held already.

#include "inventory/inventory.hpp"
#include "rooms/basement/basement.hpp"

namespace tv::rooms {

using enum Key;

namespace {

using pedestal::kLines;

struct Pedestal {
  Image* button[kLines];
  Image* line[kLines];
  Image* node[kLines];
  Image* reveal;
  Image* taken;
  bool canpress[kLines] = {true, true, true, true, true, true};
};

// The six buttons on an arc along the pedestal's lower half, left to right.
constexpr Vec2 kButtons[kLines] = {{352, 332}, {410, 432}, {512, 490},
                                   {628, 492}, {728, 432}, {786, 332}};
// Where the lines hang before the stored state places them.
constexpr Vec2 kLineStart[kLines] = {{502, 188}, {629, 190}, {502, 268},
                                     {630, 268}, {502, 346}, {629, 346}};

Key linekey(int n) {
  return family(pedestalround1pos, n);
}

bool locked(const Room& room) {
  return room[bmentpedestalunlocked] == 0;
}
bool arrowgone(const Room& room) {
  return room.taken(Item::arrow) || room.taken(Item::bowandarrow);
}

void placeline(Room& room, Pedestal& p, int n) {
  const pedestal::LineCell cell = pedestal::linecell(room[pedestalpos], n, room[linekey(n)]);
  Image& line = *p.line[n - 1];
  line.rotation = cell.rotation;
  line.moveTo(cell.x, cell.y);
  line.setHeight(cell.height);
}

// Draws the stored state. It only ever hides the puzzle and swaps the arrow pictures: lines and
// nodes are shown by the building of the scene.
void showpedestal(Room& room, Pedestal& p) {
  if (!locked(room)) {
    for (int n = 0; n < kLines; ++n) p.line[n]->alpha = p.node[n]->alpha = 0;
    p.reveal->alpha = 1;
    if (arrowgone(room)) {
      p.taken->alpha = 1;
      p.reveal->alpha = 0;
    }
  }
  for (int n = 1; n <= kLines; ++n) placeline(room, p, n);
  for (int n = 1; n <= kLines; ++n) {
    const Vec2 at = pedestal::node(room[pedestalpos], n);
    p.node[n - 1]->moveTo(at.x, at.y);
  }
}

void tapcentre(Room& room, Pedestal& p) {
  if (locked(room)) {
    for (Image* line : p.line) line->alpha = 0;
    room.play("sounds/dragonmove.mp3");
    room.set(pedestalpos, pedestal::nextformation(room[pedestalpos]));
    for (int n = 1; n <= kLines; ++n) {
      const Vec2 to = pedestal::node(room[pedestalpos], n);
      room.move(*p.node[n - 1], to.x, to.y, 400);
    }
  } else if (room.taken(Item::arrow)) {
    // the arrow is gone: nothing more here
  } else if (!room.taken(Item::bow)) {
    takeitem(room, Item::arrow);
    showpedestal(room, p);
  } else {
    // The bow is held: the arrow goes straight onto it.
    exchangeitem(room, Item::bow, Item::bowandarrow, {}, {}, Item::arrow);
    showpedestal(room, p);
  }
}

void pressbutton(Room& room, Pedestal& p, int n) {
  if (!p.canpress[n - 1] || !locked(room)) return;
  p.button[n - 1]->alpha = 1;
  room.after(200, [&p, n] {
    p.button[n - 1]->alpha = 0;
    p.canpress[n - 1] = true;
  });
  p.canpress[n - 1] = false;
  p.line[n - 1]->alpha = 1;
  room.play("sounds/mechbutton.mp3");
  room.set(linekey(n), pedestal::nextposition(room[linekey(n)]));
  placeline(room, p, n);
}

}  // namespace

void basementpedestal(Room& room) {
  Pedestal& p = room.local<Pedestal>();
  room.sound("sounds/dragonmove.mp3");
  room.sound("sounds/mechbutton.mp3");

  room.image("images/basementpedestal.jpg", {568, 320, 1136, 640});
  room.area({569, 267, 276, 257}, [&room, &p] { tapcentre(room, p); });
  for (int n = 1; n <= kLines; ++n) {
    const std::string path = "images/pedestalbtn" + std::to_string(n) + ".jpg";
    // A button's pressed picture is its touch area.
    Image& button = transparent(room.image(path, {kButtons[n - 1].x, kButtons[n - 1].y, 72, 72}));
    button.hitTestable = true;
    room.onTap(button, [&room, &p, n] { pressbutton(room, p, n); });
    p.button[n - 1] = &button;
  }
  for (int n = 1; n <= kLines; ++n) {
    // A line turns about a point a tenth of its height from its top end.
    Image& line =
        room.image("images/pedestalline.png", {kLineStart[n - 1].x, kLineStart[n - 1].y, 16, 88});
    line.anchorY = 0.1f;
    p.line[n - 1] = &line;
  }
  for (int n = 1; n <= kLines; ++n) {
    const Vec2 at = pedestal::node(1, n);
    p.node[n - 1] = &room.image("images/pedestalround.png", {at.x, at.y, 32, 32});
  }
  p.reveal = &transparent(room.image("images/pedestalarrowreveal.jpg", {570, 272, 300, 80}));
  p.taken = &transparent(room.image("images/pedestalarrowtaken.jpg", {570, 272, 300, 80}));

  showpedestal(room, p);
}

}  // namespace tv::rooms

// The top of the furnace close up: a lock of three rings, each turned a sixth clockwise by a
// button of its own, with light dots set in them, and a fourth button that lights another
// pattern of dots. With every ring at its first position and the first pattern lit it opens, but
// only once the arrowhead stands in the statue room's sundial: the lock face slides up and
// uncovers a cavity. A candle set in it melts at the next flare of the furnace, and the wax
// imprint it leaves can be taken here.

#include <string>

#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/forge/forge.hpp"
#include "rooms/forge/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr float kOpenY = 60;

// A ring's picture and its dots turn and slide together. The dots lie in a layer of their own,
// above all three rings, so that no ring covers the dots of another.
struct Ring {
  Group* picture;
  Group* dots;
};

struct Top {
  bool lockready = true;  // off while a ring turns or the dots change, and for good once open
  Image* candle;
  Image* wax;
  Image* disc;
  Ring ring[forge::kRings];
  Image* button[4];  // in the order of forge::FurnaceButton
};

std::string dotname(int dot) {
  return "Fsymbol" + std::to_string(dot);
}
Key ringkey(int n) {
  return family(furnacering1pos, n);
}

forge::Furnace storedfurnace(const Room& room) {
  return {{room[ringkey(1)], room[ringkey(2)], room[ringkey(3)]}, room[furnacedotspos]};
}

void lightdots(Room& room, int pattern) {
  for (int d = 1; d <= forge::kFurnaceDots; ++d) {
    if (forge::lit(pattern, d)) {
      room.particles().start(dotname(d));
    } else {
      room.particles().stop(dotname(d));
    }
  }
}

void showfurnacelock(Room& room, Top& t) {
  lightdots(room, room[furnacedotspos]);
  for (int n = 1; n <= forge::kRings; ++n) {
    t.ring[n - 1].picture->rotation = forge::ringangle(room[ringkey(n)]);
    t.ring[n - 1].dots->rotation = forge::ringangle(room[ringkey(n)]);
  }
}

void showfurnacecavity(Room& room, Top& t) {
  if (room[candleplaced] != 1) return;
  if (room[candlemelted] == 0) {
    t.candle->alpha = 1;
  } else {
    t.wax->alpha = room.taken(Item::waximprint) ? 0 : 1;
  }
}

// The face of the lock: the disc and the three rings, moved side by side.
std::vector<Node*> lockface(Top& t) {
  std::vector<Node*> face = {t.disc};
  for (Ring& r : t.ring) {
    face.push_back(r.picture);
    face.push_back(r.dots);
  }
  return face;
}

void checkfurnacetop(Room& room, Top& t) {
  if (room[furnacetopunlocked] == 1) {
    for (Node* n : lockface(t)) n->y = kOpenY;
    t.lockready = false;
  }
  if (room[furnacetopunlocked] == 0 &&
      forge::furnaceopens(storedfurnace(room), room[arrowheadplaced] == 1)) {
    for (Node* n : lockface(t)) room.tween(*n, {{{Prop::y, kOpenY}}, 400});
    for (int d = 1; d <= forge::kFurnaceDots; ++d)
      if (forge::lit(1, d)) room.particles().setScale(dotname(d), 0.5f);
    room.set(furnacetopunlocked, 1);
    t.lockready = false;
    room.play("sounds/treelever.mp3");
  }
}

// Every button dips while it is pressed and clicks.
void pushbutton(Room& room, Top& t, forge::FurnaceButton b) {
  t.button[static_cast<int>(b)]->alpha = 0;
  room.after(400, [&t] {
    for (Image* button : t.button) button->alpha = 1;
  });
  room.play("sounds/mechanical.mp3");
}

void pressring(Room& room, Top& t, int n) {
  if (!t.lockready || room[furnacetopunlocked] == 1) return;
  t.lockready = false;
  room.after(1000, [&t] { t.lockready = true; });
  pushbutton(room, t, static_cast<forge::FurnaceButton>(n - 1));
  const int position = room[ringkey(n)];
  room.set(ringkey(n), forge::nextring(position));
  const forge::Turn turn = forge::ringturn(position);
  for (Group* g : {t.ring[n - 1].picture, t.ring[n - 1].dots}) {
    g->rotation = turn.from;
    room.tween(*g, {{{Prop::rotation, turn.to}}, 1000});
  }
  room.after(1000, [&room, &t] { checkfurnacetop(room, t); });
}

void pressdots(Room& room, Top& t) {
  if (!t.lockready || room[furnacetopunlocked] == 1) return;
  t.lockready = false;
  room.after(400, [&t] { t.lockready = true; });
  pushbutton(room, t, forge::FurnaceButton::dots);
  const int pattern = forge::nextpattern(room[furnacedotspos]);
  lightdots(room, pattern);
  room.set(furnacedotspos, pattern);
  checkfurnacetop(room, t);
}

void tapcavity(Room& room, Top& t) {
  if (room[furnacetopunlocked] != 1) return;
  if (room.selected(Item::candle) && room[candleplaced] == 0) {
    useupitem(room, Item::candle);
    room.set(candleplaced, 1);
    showfurnacecavity(room, t);
  } else if (room[candlemelted] == 1 && room[candleplaced] == 1 && !room.taken(Item::waximprint)) {
    takeitem(room, Item::waximprint, [&room, &t] { showfurnacecavity(room, t); });
  }
}

}  // namespace

void stairsforgefurnacetop(Room& room) {
  Top& t = room.local<Top>();
  room.sound("sounds/mechanical.mp3");
  room.sound("sounds/treelever.mp3");

  room.image("images/stairsforgefurnacetop.jpg", {568, 320, 1136, 640});
  t.candle = &transparent(room.image("images/candleplaced.jpg", {566, 320, 252, 252}));
  t.wax = &transparent(room.image("images/waxpickup.jpg", {566, 320, 252, 252}));
  t.disc = &room.image("images/furnacebg.jpg", {568, 320, 336, 336});
  room.mask(*t.disc, "images/furnacebgmask.jpg");
  // The rings, inner to outer, over the disc; then their dots over all three.
  const float size[forge::kRings] = {156, 224, 292};
  for (int n = 0; n < forge::kRings; ++n) {
    t.ring[n].picture = &room.group(569, 320);
    room.image("images/furnacering" + std::to_string(n + 1) + ".png", {0, 0, size[n], size[n]},
               t.ring[n].picture);
  }
  for (Ring& r : t.ring) r.dots = &room.group(569, 320);
  for (int d = 1; d <= forge::kFurnaceDots; ++d) {
    const forge::Dot& dot = forge::kDots[d - 1];
    addSymbolGlow(room.particles(), *t.ring[dot.ring - 1].dots, dotname(d), dot.offset.x,
                  dot.offset.y, 0.3f, preset("flash"), "redflash");
  }

  using enum forge::FurnaceButton;
  t.button[static_cast<int>(dots)] = &room.image("images/furnacebtn1.jpg", {244, 248, 136, 100});
  t.button[static_cast<int>(ring1)] = &room.image("images/furnacebtn2.jpg", {876, 246, 136, 100});
  t.button[static_cast<int>(ring3)] = &room.image("images/furnacebtn3.jpg", {244, 374, 136, 100});
  t.button[static_cast<int>(ring2)] = &room.image("images/furnacebtn4.jpg", {876, 374, 136, 100});
  room.area({568, 313, 251, 271}, [&room, &t] { tapcavity(room, t); });
  room.area({874, 245, 81, 60}, [&room, &t] { pressring(room, t, 1); });
  room.area({874, 375, 81, 60}, [&room, &t] { pressring(room, t, 2); });
  room.area({257, 375, 81, 60}, [&room, &t] { pressring(room, t, 3); });
  room.area({257, 245, 81, 60}, [&room, &t] { pressdots(room, t); });

  showfurnacelock(room, t);
  showfurnacecavity(room, t);
  checkfurnacetop(room, t);
}

}  // namespace tv::rooms

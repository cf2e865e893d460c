// The statue table: the statue, the scroll on the table, symbols glowing on the wall, and a net
// hanging from the ceiling with something in it. The pottery shard saws the net through, it falls
// with the bird cage it held, and from then on the net leads to the cage.

#include "core/journal.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::NetTap;

namespace {

constexpr float kShardRest = 503, kShardStroke = 525;
constexpr double kStrokeMs = 400;

struct StatueTable {
  Image* net;
  Image* scroll;
  Image* shard;
  Image* cagewithnet;
  Image* cagewithoutnet;
  Image* orbtaken;
};

// Shows and hides only: a cut seen half-way keeps running under what this draws.
void showstatuetablestate(Room& room, StatueTable& s) {
  if (room.taken(Item::stafforb)) s.orbtaken->alpha = 1;
  if (room.taken(Item::scroll)) s.scroll->visible = false;
  if (room[netcut] == 1) {
    s.net->visible = false;
    (room.taken(Item::pitnet) ? s.cagewithoutnet : s.cagewithnet)->alpha = 1;
  }
}

void landcage(Room& room, StatueTable& s) {
  room.fade(*s.net, 0, 400);
  room.fade(*s.cagewithnet, 1, 400);
  room.play("sounds/cagemetaldrop.mp3");
}

void dropnet(Room& room, StatueTable& s) {
  room.fade(*s.shard, 0, 400);
  room.tween(*s.net, {{{Prop::y, 395}}, 500, 0, Ease::linear, [&room, &s] { landcage(room, s); }});
}

// The shard saws across the net and back, `strokes` more times, then the net gives way.
void saw(Room& room, StatueTable& s, int strokes) {
  const float to = strokes % 2 == 0 ? kShardStroke : kShardRest;
  room.tween(*s.shard, {{{Prop::x, to}}, kStrokeMs, 0, Ease::linear, [&room, &s, strokes] {
                          if (strokes > 1) {
                            saw(room, s, strokes - 1);
                          } else {
                            dropnet(room, s);
                          }
                        }});
}

void cutnet(Room& room, StatueTable& s) {
  useupitem(room, Item::potteryshard);
  room.play("sounds/ropecut.mp3");
  s.shard->alpha = 1;
  saw(room, s, 4);
  // The cage lies on the floor from here, whether or not its fall is seen.
  room.set(netcut, 1);
}

void tapnet(Room& room, StatueTable& s) {
  switch (stairs::nettap(room[netcut] == 1, stairs::selecteditem(room))) {
    case NetTap::cut: cutnet(room, s); break;
    case NetTap::look:
      popupmessage(room.game(), "A net hanging from the ceiling is holding something.");
      break;
    case NetTap::tocage: room.go(SceneId::stairsstatuebirdcage); break;
  }
}

void tapscroll(Room& room, StatueTable& s) {
  takeitem(room, Item::scroll, [&] { showstatuetablestate(room, s); });
}

}  // namespace

void stairsstatuetable(Room& room) {
  StatueTable& s = room.local<StatueTable>();
  for (const char* p : {"sounds/ropecut.mp3", "sounds/cagemetaldrop.mp3"}) room.sound(p);

  room.image("images/stairsstatuetable.jpg", {568, 320, 1136, 640});
  room.area({321, 313, 218, 362}, [&room] { room.go(SceneId::stairsstatueclose); });
  room.area({523, 306, 167, 457}, [&room, &s] { tapnet(room, s); });
  room.area({761, 200, 308, 173}, [&room] {
    popupmessage(room.game(), "Symbols engraved on the wall glow brilliantly.");
  });
  s.net = &room.image("images/netdrop.png", {531, 212, 72, 200});
  // The scroll picture is its own touch area, and goes with the scroll.
  s.scroll = &room.image("images/scrollpickup.jpg", {752, 372, 116, 80});
  room.onTap(*s.scroll, [&room, &s] { tapscroll(room, s); });
  s.shard = &transparent(room.image("images/potterysharduse.png", {kShardRest, 120, 60, 60}));
  s.shard->rotation = 90;
  s.cagewithnet =
      &transparent(room.image("images/birdcagenetdroppedafar.jpg", {532, 440, 284, 160}));
  s.cagewithoutnet =
      &transparent(room.image("images/birdcagenetdroppedtakenafar.jpg", {532, 440, 284, 160}));
  s.orbtaken = &transparent(room.image("images/statueorbviewtaken.jpg", {240, 268, 40, 40}));
  Reel& book = journalbook(room);

  checkjournal(room, book, journalstairsstatuesymbol);
  showstatuetablestate(room, s);
}

}  // namespace tv::rooms

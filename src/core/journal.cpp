/*
 * Plays the book animation that marks a newly unlocked journal page. A scene makes the reel with
 * `journalbook` and passes it to `checkjournal`, which uses the flag to run once and later hands
 * the reel to `shrinkjournal`.
 */
#include "core/journal.hpp"

#include "core/audio.hpp"
#include "core/flipreel.hpp"
#include "core/hud.hpp"
#include "core/room.hpp"

namespace tv {

Reel& journalbook(Room& room) {
  Reel& book = room.reel(Room::frames("journalanim", 15, ".png"), {850, 130, 160, 104});
  return book;
}

namespace {

void shrinkjournal(Room& room, Reel& book) {
  const Vec2 target = journalButton(room.game());
  room.tween(book, {{{Prop::alpha, 0}}, 2000}, "transitionfadz");
  // Sizing takes 10 s but the fade 2 s, so the book vanishes while still shrinking.
  room.tween(book, {{{Prop::width, 100}, {Prop::height, 65}}, 10000}, "transitionfadf");
  room.tween(book, {{{Prop::x, target.x}, {Prop::y, target.y}}, 2000}, "journalshrink");
}

}  // namespace

void checkjournal(Room& room, Reel& book, Key flag) {
  if (room[flag] != 0) return;
  room.set(flag, 1);
  playsound(room.game(), room.game().sounds.booksound);
  // Restores what an earlier flight changed, as one reel can serve several flags.
  book.moveTo(850, 130);
  book.setSize(160, 104);
  book.alpha = 1;
  book.visible = true;
  book.run(8, 1, 15, 1);
  room.after(
      2000, [&room, &book] { shrinkjournal(room, book); }, "checkjournala");
}

}  // namespace tv

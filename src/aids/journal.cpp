// The journal: the clue pictures found so far, one page at a time on a sheet of paper. The arrows
// beside it turn to the next or the previous page found, passing over those not yet found, and the
// journal opens on the page it showed last. Before any clue is found it says it has no entries.

#include <string>

#include "aids/aids.hpp"
#include "aids/backarrow.hpp"
#include "aids/journalpages.hpp"

namespace tv::aids {

namespace {

using enum Key;

struct Journal {
  Image* page[kPageCount] = {};
  Image* next = nullptr;
  Image* previous = nullptr;
  Image* noentries = nullptr;
};

Unlocked unlockedpages(const Room& room) {
  Unlocked u{};
  for (int p = 0; p < kPageCount; ++p)
    u[static_cast<std::size_t>(p)] = room[kJournalPages[p].flag] == 1;
  return u;
}

// A plain turn to a neighbouring page is not stored: after a restart the journal opens on the page
// of the last turn that wrapped round or passed over a page not yet found.
void turnwithoutstoring(GameState& g, int page) {
  g.setUnstored(datalist, page);
}

// The page found fades in over 400 ms while every other fades out, from wherever each stands, so
// quick turns overlap and the last one decides.
void crossfade(Room& room, Journal& j, int shown) {
  for (int p = 1; p <= kPageCount; ++p) room.fade(*j.page[p - 1], p == shown ? 1.0f : 0.0f, 400);
}

void showentry(Room& room, Journal& j, int direction) {
  const auto found = searchpage(unlockedpages(room), room[datalist], direction);
  if (!found) return;
  for (int p : found->passed) room.set(datalist, p);
  crossfade(room, j, found->page);
}

void turnpage(Room& room, Journal& j, int direction) {
  GameState& g = room.game();
  room.play(g.sounds.menusound);
  const int page = room[datalist] + direction;
  turnwithoutstoring(g, page);
  if (wrapjournalpage(page) != page) room.set(datalist, wrapjournalpage(page));
  showentry(room, j, direction);
  g.log.console("data list is");
  g.log.console(std::to_string(room[datalist]));
}

// Only a journal without a single entry says so. Any entry found opens the journal on the page it
// showed last, or the next one found after it, and two or more give it its arrows.
void openjournal(Room& room, Journal& j) {
  const Unlocked unlocked = unlockedpages(room);
  if (unlockedcount(unlocked) == 0) {
    j.noentries->alpha = 1;
  } else {
    showentry(room, j, +1);
  }
  if (unlockedcount(unlocked) < 2) {
    j.next->visible = false;
    j.previous->visible = false;
  }
}

}  // namespace

void journal(Room& room) {
  Journal& j = room.local<Journal>();

  // Drawn in this order, the first lowest.
  room.image("images/optionsbg.jpg", {568, 320, 1136, 640});
  room.image("images/journalpaper.jpg", {570, 324, 680, 492});
  for (int p = 0; p < kPageCount; ++p)
    j.page[p] =
        &transparent(room.image(std::string(kJournalPages[p].picture), {580, 306, 460, 360}));
  Image& back = backarrow(room, "images/backarrowmap.png");
  room.image("images/journaltext.png", {568, 50, 424, 104});
  j.next = &room.image("images/journalrightarrow.png", {860, 320, 84, 100});
  j.previous = &room.image("images/journalrightarrow.png", {276, 320, 84, 100});
  j.previous->rotation = 180;
  j.noentries = &transparent(room.image("images/journalnoentries.jpg", {572, 320, 536, 92}));

  room.onTap(*j.next, [&room, &j] { turnpage(room, j, +1); });
  room.onTap(*j.previous, [&room, &j] { turnpage(room, j, -1); });
  room.onTap(back, [&room] { backtoroom(room); });

  openjournal(room, j);
}

}  // namespace tv::aids

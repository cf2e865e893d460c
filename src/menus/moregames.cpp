// More games: one picture of the maker's other games and pages, with an invisible touch area over
// each of its eight links. A link opens in the browser and the screen stays; a pulsing back arrow
// returns to the title.

#include "core/links.hpp"
#include "menus/common.hpp"
#include "menus/menus.hpp"

namespace tv::menus {

namespace {

struct LinkArea {
  Box box;
  Link link;
};
// Over the games picture: two columns of two games with one in the middle, and the three pages in
// a row beneath them (microblog, social network, video from left to right).
constexpr LinkArea kAreas[] = {
    {{337, 188, 164, 124}, Link::lanternfall}, {{337, 372, 170, 128}, Link::drownedorchard},
    {{791, 189, 163, 122}, Link::clockmoor},   {{791, 372, 163, 123}, Link::saltmarsh},
    {{568, 321, 163, 143}, Link::emberwick},   {{839, 521, 107, 112}, Link::video},
    {{617, 521, 107, 112}, Link::microblog},   {{728, 521, 107, 112}, Link::social},
};

}  // namespace

void moregames(Room& room) {
  // Drawn in this order, the first lowest.
  room.image("images/optionsbg.jpg", {568, 320, 1136, 640});
  room.image("images/moregamesselect.jpg", {567, 326, 700, 500});
  Image& back = room.image("images/backarrow.png", {100, 540, 144, 110});
  for (const LinkArea& a : kAreas)
    room.area(a.box, [&room, link = a.link] { openlink(room.game(), link); });

  room.onTap(back, [&room] { backtotitle(room); });
  pulsebackarrow(room, back);
  // The device class moves the back arrow only.
  back.x = backarrowx(room.game());
}

}  // namespace tv::menus

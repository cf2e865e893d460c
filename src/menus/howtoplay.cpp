// How to play: three pages, each a picture with a caption under it. The forward arrow turns to the
// next page and is gone on the last; the back arrow returns to the title from any page. Every visit
// begins on page 1.

#include <array>

#include "menus/common.hpp"
#include "menus/menus.hpp"

namespace tv::menus {

namespace {

struct Page {
  const char* picture;
  const char* caption;
  float wrap;
};
constexpr std::array<Page, 3> kPages = {{
    {"images/howtoplay1.jpg", "Explore your environment to find items.", 590},
    {"images/howtoplay2.jpg", "Pick up an item by tapping on it.", 500},
    {"images/howtoplay3.jpg",
     "Use an item by tapping it in your inventory and then tapping the object you want to use "
     "it with.",
     550},
}};

struct Howtoplay {
  std::array<Image*, 3> picture;
  Image* forward;
  Text* caption;
  int howtoplaypage = 1;
};

// Pages switch at once, by alpha, and the caption is set anew with its page's wrap width.
void turnpage(Room& room, Howtoplay& h) {
  room.play(room.game().sounds.menusound);
  if (h.howtoplaypage >= 3) return;
  const int next = ++h.howtoplaypage;
  const Page& page = kPages[next - 1];
  h.caption->setText(page.caption, page.wrap);
  h.picture[next - 2]->alpha = 0;
  h.picture[next - 1]->alpha = 1;
  if (next == 3) h.forward->alpha = 0;
}

}  // namespace

void howtoplay(Room& room) {
  Howtoplay& h = room.local<Howtoplay>();
  h.howtoplaypage = 1;

  // Drawn in this order, the first lowest.
  room.image("images/optionsbg.jpg", {568, 320, 1136, 640});
  for (int i = 0; i < 3; ++i) h.picture[i] = &room.image(kPages[i].picture, {578, 298, 472, 332});
  h.picture[1]->alpha = 0;
  h.picture[2]->alpha = 0;
  room.image("images/howtoplaycontrast.jpg", {566, 498, 692, 164});
  h.forward = &room.image("images/forwardarrow.png", {952, 540, 144, 110});
  Image& back = room.image("images/backarrow.png", {180, 540, 144, 110});
  h.caption = &room.text(kPages[0].caption, 568, 500, kPages[0].wrap, true);

  room.onTap(*h.forward, [&room, &h] { turnpage(room, h); });
  room.onTap(back, [&room] { backtotitle(room); });

  // On the tablet both arrows stand 20 units nearer the middle.
  if (room.game().ipad) {
    h.forward->x = 932;
    back.x = 200;
  }
}

}  // namespace tv::menus

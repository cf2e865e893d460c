// More help: one panel that opens the walkthrough video in the browser, as often as it is touched,
// and a back arrow to the hints.

#include "aids/aids.hpp"
#include "aids/backarrow.hpp"
#include "core/audio.hpp"
#include "core/links.hpp"

namespace tv::aids {

namespace {

void backtohints(Room& room) {
  GameState& g = room.game();
  room.go(SceneId::hints);
  g.mixer.stop(kBackChannel);
  playsound(g, g.sounds.backsound, kBackChannel);
}

}  // namespace

void morehelp(Room& room) {
  // Drawn in this order, the first lowest.
  room.image("images/optionsbg.jpg", {568, 320, 1136, 640});
  room.image("images/walkthroughtext.jpg", {572, 60, 772, 80});
  Image& video = room.image("images/walkthroughtouch.jpg", {578, 298, 472, 332});
  Image& back = backarrow(room, "images/backarrow.png");

  room.onTap(video, [&room] { openlink(room.game(), Link::walkthrough); });
  room.onTap(back, [&room] { backtohints(room); });
}

}  // namespace tv::aids

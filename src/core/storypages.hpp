#pragma once
// Story pages: a short text shown a page at a time in a box at the foot of the picture, the
// speaker's portrait to the left of the box and a pulsing arrow to its right. Each page types
// itself in, a character every 50 ms; a tap on the arrow turns to the next page, and the tap on
// the last page ends the run. The arrow slides in 5400 ms after each page begins, so a reader who
// taps on before the text is complete loses only the letters not yet typed.
//
// Two forms share every piece and every timing:
// - a story scene builds its pages with the scene; page 1 types at once, and the tap on the last
//   page closes the curtain on the way to the next scene;
// - a room's dialogue builds them unseen; the room begins it when the right item is used, the
//   page reached is stored under the dialogue's key (0 not begun, 1 to 5 the page on show, 6 over),
//   a dialogue left unfinished begins again at page 1 on the next visit, and the tap on the last
//   page hides everything and hands over to the room.
//
// Keep the component in the room's own struct (`std::optional<StoryPages>`, then `emplace`): it
// lives as long as the visit, and its timers and tweens end with the scene like the room's own.

#include <functional>
#include <string>
#include <vector>

#include "core/room.hpp"
#include "core/storytexts.hpp"

namespace tv {

// The box the pages are typed in, on the wide screens and on the tablet.
inline constexpr Vec2 kStoryBox{682, 161};
inline constexpr Vec2 kStoryBoxIpad{568, 134};

// The arrow's pulse: it shrinks to `small` in 1000 ms and grows to `large` in 1000 ms, for as long
// as the scene shows. The arrow is made at 88 x 98, a size the narrower pulse never comes back to.
struct ArrowPulse {
  Vec2 small, large;
};
inline constexpr ArrowPulse kArrowPulse{{79, 88}, {88, 98}};
inline constexpr ArrowPulse kArrowPulseNarrow{{77, 85}, {85, 94}};

// A story scene's pages, at the foot of the screen over the scene's own pictures.
struct StoryScene {
  Story story;
  SceneId next;
  bool portrait = true;  // the prisoner's face beside the text; the ending's narrator has none
  ArrowPulse pulse = kArrowPulse;
  std::function<void(int page)> turning = {};  // at the tap that turns to `page`
  std::function<void()> leaving = {};          // at the tap on the last page, as the curtain closes
};

// A room's dialogue, higher up the screen, unseen until the room begins it.
struct StoryDialogue {
  Story story;
  Key position;                       // the stored page: 0 not begun, 1 to 5 on show, 6 over
  std::string portrait;               // the speaker's face
  std::function<void()> ending = {};  // after the last page, once the pieces are gone
};

class StoryPages {
 public:
  // Both build the box, the portrait and the arrow, then the pages, above what the room has drawn
  // so far; start the arrow's pulse and its first arrival; and lay out for the tablet.
  StoryPages(Room& room, StoryScene scene);
  StoryPages(Room& room, StoryDialogue dialogue);
  StoryPages(const StoryPages&) = delete;
  StoryPages& operator=(const StoryPages&) = delete;

  // Pictures that lie above the box and the arrow but under the pages are drawn in here.
  Group& between() { return *between_; }

  // Dialogue: the speaker wakes. Page 1 types, the key becomes 1, the box, portrait and arrow show.
  // The arrow keeps to its own timetable: it is in place already if the room has been open 5400 ms.
  void begin();
  // Dialogue, at the room's creation: one left on pages 1 to 5 begins again at page 1. Says
  // whether it did, so that the room can bring back what goes with the speaker.
  bool resume();

  // The page on show: the scene's own count, or the dialogue's stored one.
  int page() const;
  int pages() const { return static_cast<int>(texts_.size()); }
  // From an accepted turn until 2500 ms after the next page has begun: taps only click.
  bool busy() const { return continuepressed_; }

 private:
  void build(Story story, const std::string& portrait, float alpha, float y);
  void pulse(bool shrink);
  void armarrival();
  void taparrow();
  void turn(int from);
  void show(int k);
  void finish();

  Room& room_;
  bool dialogue_;
  StoryScene scene_{};
  StoryDialogue talk_{};
  ArrowPulse pulse_ = kArrowPulse;
  Image* box_ = nullptr;
  Image* portrait_ = nullptr;
  Image* arrow_ = nullptr;
  Group* between_ = nullptr;
  std::vector<Text*> texts_;
  float arrival_ = 970;  // where the arrow comes to rest; 1300 is off the screen
  int page_ = 1;         // the scene form's page
  bool continuepressed_ = false;
};

}  // namespace tv

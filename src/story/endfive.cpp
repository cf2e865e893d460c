// The fifth scene of the ending: the spire broken on the stones. Turning the first page brings a
// white flash and a shattering; as it clears, the broken spire stands over the scene with three
// cracks of light turning on it.

#include <array>

#include "core/storypages.hpp"
#include "story/story.hpp"

namespace tv::story {

namespace {

struct Endfive {
  Image* staff;
  std::array<Image*, 3> crack;
  Rect* flash;
  std::optional<StoryPages> pages;
};

// The cracks turn from the start, unseen until the flash: one full turn in 5000 ms, the first
// against the other two.
void spincracks(Room& room, Endfive& s) {
  for (Image* c : s.crack) c->rotation = 0;
  room.tween(*s.crack[0], {{{Prop::rotation, 360}}, 5000, 0, Ease::linear, [&room, &s] {
                             spincracks(room, s);
                           }});
  room.tween(*s.crack[1], {{{Prop::rotation, -360}}, 5000});
  room.tween(*s.crack[2], {{{Prop::rotation, -360}}, 5000});
}

// Under the full white the broken spire and its cracks appear at once.
void shatter(Room& room, Endfive& s) {
  room.play("sounds/shatter.mp3");
  room.fade(*s.flash, 1, 200, [&room, &s] {
    for (Image* c : s.crack) c->alpha = 1;
    room.fade(*s.flash, 0, 400);
    s.staff->alpha = 1;
  });
}

}  // namespace

void endfive(Room& room) {
  Endfive& s = room.local<Endfive>();
  room.sound("sounds/shatter.mp3");

  room.image("images/end5.jpg", {568, 320, 1136, 640});
  s.staff = &transparent(room.image("images/staffdestroy.jpg", {580, 156, 432, 312}));
  s.crack[0] = &transparent(room.image("images/staffcrack1.png", {418, 193, 56, 76}));
  s.crack[1] = &transparent(room.image("images/staffcrack2.png", {729, 202, 52, 64}));
  s.crack[2] = &transparent(room.image("images/staffcrack3.png", {677, 60, 52, 36}));
  // The flash whitens the picture, never the text.
  s.flash = &transparent(room.rect({568, 320, 1136, 640}, {1, 1, 1, 1}));
  auto turning = [&room, &s](int page) {
    if (page == 2) room.after(1000, [&room, &s] { shatter(room, s); });
  };
  s.pages.emplace(
      room,
      StoryScene{
          .story = Story::endfive, .next = SceneId::endsix, .portrait = false, .turning = turning});

  spincracks(room, s);
}

}  // namespace tv::story

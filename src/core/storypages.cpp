#include "core/storypages.hpp"

#include <utility>

namespace tv {

namespace {

constexpr float kRestX = 1300;  // beyond the right edge, out of reach
constexpr double kTurnMs = 400;
constexpr double kArrivalMs = 400;
constexpr double kArrivalDelayMs = 5000;  // after the 400 ms that follow a page's start
constexpr double kBusyMs = 2500;          // after the next page has begun

}  // namespace

StoryPages::StoryPages(Room& room, StoryScene scene)
    : room_(room), dialogue_(false), scene_(std::move(scene)), pulse_(scene_.pulse) {
  build(scene_.story, "images/eveport.jpg", scene_.portrait ? 1.0f : 0.0f, 540);
  // Page 1 is read the moment the curtain opens.
  texts_[0]->alpha = 1;
  texts_[0]->startTyping(room_.now());
  box_->alpha = arrow_->alpha = 1;
}

StoryPages::StoryPages(Room& room, StoryDialogue dialogue)
    : room_(room), dialogue_(true), talk_(std::move(dialogue)) {
  build(talk_.story, talk_.portrait, 0, 420);
}

void StoryPages::build(Story story, const std::string& portrait, float alpha, float y) {
  Room& r = room_;
  // The scene's narrator stands left of the box; in a room the box comes first. They never meet.
  if (!dialogue_) portrait_ = &r.image(portrait, {160, y, 100, 150});
  box_ = &r.image("images/introtextbg.jpg", {568, y, kStoryBox.x, kStoryBox.y});
  if (dialogue_) portrait_ = &r.image(portrait, {160, y, 100, 150});
  arrow_ = &r.image("images/introarrow.jpg", {kRestX, y, 88, 98});
  box_->alpha = arrow_->alpha = 0;
  portrait_->alpha = alpha;
  between_ = &r.group();
  const float textY = dialogue_ ? y : y - 2;
  for (const StoryPage& p : storytext(story)) {
    Text& t = r.text(std::string(p.text), 568, textY, p.wrap);
    t.alpha = 0;
    texts_.push_back(&t);
  }

  if (r.game().ipad) {
    box_->setSize(kStoryBoxIpad.x, kStoryBoxIpad.y);
    portrait_->x = 220;
    for (std::size_t i = 0; i < texts_.size(); ++i)
      texts_[i]->setWrap(storytext(story)[i].ipadWrap);
    arrival_ = 910;
  }
  pulse(true);
  r.after(400, [this] { armarrival(); });
  r.onTap(*arrow_, [this] { taparrow(); });
}

void StoryPages::pulse(bool shrink) {
  const Vec2 to = shrink ? pulse_.small : pulse_.large;
  room_.tween(*arrow_,
              {{{Prop::width, to.x}, {Prop::height, to.y}}, 1000, 0, Ease::linear, [this, shrink] {
                 pulse(!shrink);
               }});
}

void StoryPages::armarrival() {
  room_.after(kArrivalDelayMs, [this] {
    room_.tween(*arrow_, {{{Prop::x, arrival_}}, kArrivalMs, 0, Ease::outExpo});
  });
}

int StoryPages::page() const {
  return dialogue_ ? room_[talk_.position] : page_;
}

void StoryPages::taparrow() {
  // Every tap clicks, even one that comes while the page is turning.
  room_.play(room_.game().sounds.menusound);
  if (continuepressed_) return;
  const int p = page();
  if (p < 1 || p > pages()) return;  // a dialogue not begun, or over
  if (p < pages()) {
    turn(p);
  } else if (dialogue_) {
    finish();
  } else {
    // The curtain's scene change silences every later tap.
    room_.go(scene_.next);
    if (scene_.leaving) scene_.leaving();
  }
}

// The arrow slides away and the page fades; the next page follows as they are gone.
void StoryPages::turn(int from) {
  continuepressed_ = true;
  room_.tween(*arrow_, {{{Prop::x, kRestX}}, kTurnMs, 0, Ease::inExpo});
  room_.fade(*texts_[from - 1], 0, kTurnMs);
  room_.after(kTurnMs, [this, from] { show(from + 1); });
  if (!dialogue_ && scene_.turning) scene_.turning(from + 1);
}

void StoryPages::show(int k) {
  room_.after(kBusyMs, [this] { continuepressed_ = false; });
  room_.after(400, [this] { armarrival(); });
  texts_[k - 1]->alpha = 1;
  texts_[k - 1]->startTyping(room_.now());
  if (dialogue_) {
    room_.set(talk_.position, k);
  } else {
    page_ = k;
  }
}

void StoryPages::begin() {
  texts_[0]->alpha = 1;
  texts_[0]->startTyping(room_.now());
  room_.set(talk_.position, 1);
  box_->alpha = portrait_->alpha = arrow_->alpha = 1;
}

bool StoryPages::resume() {
  const int p = room_[talk_.position];
  if (p < 1 || p > pages()) return false;
  begin();
  return true;
}

// The last page's tap: everything goes at once, where it stands, and the room takes over.
void StoryPages::finish() {
  room_.set(talk_.position, pages() + 1);
  box_->alpha = portrait_->alpha = arrow_->alpha = 0;
  texts_.back()->alpha = 0;
  if (talk_.ending) talk_.ending();
}

}  // namespace tv

/*
 * Animates a stack of pictures by showing one at a time, and lets the reel be dragged by touch.
 * play and reverse settle the range in begin, which shows the start frame and starts listening;
 * each display frame then reaches onFrame, which counts up to the threshold and steps, and
 * passOver decides at the range's end whether to start again or finish. They share current_, the
 * number of the visible frame, so the old picture must be hidden before current_ changes and the
 * new one shown after.
 */
#include "core/flipreel.hpp"

#include <cstdio>
#include <limits>
#include <stdexcept>

namespace tv {

Reel::Reel(DisplayContext& ctx, FrameListeners& frames, const std::vector<std::string>& paths)
    : listeners_(frames) {
  if (paths.empty()) throw std::invalid_argument("a frame animation needs at least one picture");
  frames_.reserve(paths.size());
  for (const std::string& path : paths) {
    Image& image = insert(std::make_unique<Image>(ctx, path));
    // frames_ is still empty for the first picture alone, so that one starts visible and the
    // others hidden.
    image.visible = frames_.empty();
    frames_.push_back(&image);
  }
  labels_.resize(frames_.size());
  // Lets a playAtFrame made before any play run through the whole list.
  end_ = totalFrames();
}

Reel::~Reel() {
  unlisten();
}

void Reel::show(int frame) {
  frames_[frame - 1]->visible = true;
}
void Reel::hide(int frame) {
  frames_[frame - 1]->visible = false;
}

void Reel::switchTo(int frame) {
  hide(current_);
  current_ = frame;
  show(current_);
}

void Reel::play(std::optional<float> rate, std::optional<ReelOptions> options) {
  timed_ = true;
  counter_ = 0;
  // At rate 8 the threshold is 3.75; the counter goes up by whole frames and first reaches it at
  // 4, so the reel steps every fourth display frame. Rate 0 becomes infinity, which listen
  // refuses.
  if (!rate)
    threshold_ = 2;
  else if (*rate == 0)
    threshold_ = std::numeric_limits<double>::infinity();
  else
    threshold_ = 30.0 / static_cast<double>(*rate);
  begin(options, Direction::forward);
}

void Reel::reverse(std::optional<ReelOptions> options) {
  begin(options, Direction::backward);
}

void Reel::run(float rate, int startFrame, int endFrame, int loop) {
  play(rate, ReelOptions{startFrame, endFrame, loop, false});
}

// The range of one frame ends at its first step, after which the reel stops listening with the
// picture still up. The frame must lie in 1..count: outside it, begin widens the range to the
// whole list. A later play without options reuses this range.
void Reel::still(int frame) {
  run(8, frame, frame, 1);
}

void Reel::begin(std::optional<ReelOptions> options, Direction dir) {
  // Without this a play at rate 0 would keep the listener of the play before it.
  unlisten();
  hide(current_);
  const int count = totalFrames();
  const bool fwd = dir == Direction::forward;
  // Given options start from the defaults, so a field left empty does not inherit the last play's
  // value.
  if (options || !reuse_) {
    start_ = fwd ? 1 : count;
    end_ = fwd ? count : 1;
    loop_ = 0;
    remove_ = false;
  }
  if (options) {
    reuse_ = true;
    if (options->startFrame) {
      start_ = *options->startFrame;
      if (start_ < 1 || start_ > count) start_ = fwd ? 1 : count;
    }
    if (options->endFrame) {
      end_ = *options->endFrame;
      if (end_ < 1 || end_ > count) end_ = fwd ? count : 1;
    }
    if (options->loop) loop_ = *options->loop < 0 ? 0 : *options->loop;
    remove_ = options->remove;
  }
  passes_ = 0;
  current_ = start_;
  show(current_);
  direction_ = dir;
  resume();
}

void Reel::resume() {
  // A reverse or playAtFrame before any play goes at the pace of a play without a rate.
  if (!timed_) {
    timed_ = true;
    counter_ = 0;
    threshold_ = 2;
  }
  listen();
}

void Reel::listen() {
  // A second listener would count each frame twice, and its id would overwrite the first, which
  // could then no longer be removed.
  if (listener_ != 0 || offDisplay()) return;
  if (!(threshold_ < std::numeric_limits<double>::infinity())) return;  // would never step
  listener_ = listeners_.add([this] { onFrame(); });
}

void Reel::unlisten() {
  if (listener_ == 0) return;
  listeners_.remove(listener_);
  listener_ = 0;
}

bool Reel::offDisplay() const {
  for (const Node* n = this; n; n = n->parent())
    if (n->removed()) return true;
  return false;
}

void Reel::onFrame() {
  if (offDisplay()) {
    unlisten();
    return;
  }
  counter_ += 1;
  if (counter_ >= threshold_) {
    if (direction_ == Direction::forward)
      stepForward();
    else
      stepBackward();
    counter_ = 0;
  }
}

// A range may run over the end of the list: from 5 to 2 in a reel of 6 it shows 5, 6, 1, 2, and
// the step to 3 closes the pass.
void Reel::stepForward() {
  hide(current_);
  ++current_;
  // The end of the range comes before the wrap, so a range ending on the last frame ends there.
  if (current_ == end_ + 1) return passOver();
  if (current_ > totalFrames()) current_ = 1;
  show(current_);
}

void Reel::stepBackward() {
  hide(current_);
  --current_;
  // Tested before the wrap, as in stepForward: a range ending on frame 1 closes at 0 instead of
  // jumping to the last frame.
  if (current_ == end_ - 1) return passOver();
  if (current_ < 1) current_ = totalFrames();
  show(current_);
}

void Reel::passOver() {
  // Loop 0 skips the counting. The test is >= because playAtFrame can restart a finished run,
  // taking passes_ beyond loop_.
  if (loop_ > 0 && ++passes_ >= loop_) {
    // The step has already gone one beyond the end, perhaps to a number with no picture.
    current_ = end_;
    show(current_);
    unlisten();
    if (remove_) remove();
    return;
  }
  current_ = start_;
  show(current_);
}

void Reel::nextFrame() {
  unlisten();
  reuse_ = false;
  switchTo(current_ == totalFrames() ? 1 : current_ + 1);
}

void Reel::previousFrame() {
  unlisten();
  reuse_ = false;
  switchTo(current_ == 1 ? totalFrames() : current_ - 1);
}

void Reel::stop() {
  unlisten();
}

std::optional<int> Reel::findLabel(const std::string& label) const {
  for (std::size_t i = 0; i < labels_.size(); ++i)
    if (labels_[i] && *labels_[i] == label) return static_cast<int>(i) + 1;
  return std::nullopt;
}

void Reel::stopAtFrame(int frame) {
  if (frame < 1 || frame > totalFrames()) return;
  unlisten();
  switchTo(frame);
}

void Reel::stopAtFrame(const std::string& label) {
  if (auto frame = findLabel(label)) stopAtFrame(*frame);
}

void Reel::playAtFrame(int frame) {
  if (frame >= 1 && frame <= totalFrames()) switchTo(frame);
  direction_ = Direction::forward;
  resume();
}

void Reel::playAtFrame(const std::string& label) {
  // An unknown label becomes 0, which playAtFrame does not switch to, so the reel steps on from
  // the frame it is showing.
  playAtFrame(findLabel(label).value_or(0));
}

void Reel::setLabels(const std::map<std::string, int>& labels) {
  // The map is walked in name order, so of two names for one frame the later in that order stays.
  for (const auto& [name, frame] : labels)
    if (frame >= 1 && frame <= totalFrames()) labels_[frame - 1] = name;
}

void Reel::setDrag(std::optional<ReelDrag> options) {
  if (!options) return;
  drag_.bounds.reset();
  if (options->onPress) drag_.onPress = std::move(options->onPress);
  if (options->onDrag) drag_.onDrag = std::move(options->onDrag);
  if (options->onRelease) drag_.onRelease = std::move(options->onRelease);
  // The callbacks are taken before this test, so a call that turns dragging off can still replace
  // them.
  if (!options->drag) {
    setTouch({});
    // With the handler gone no end event would clear these, and wantsFocus would stay true.
    dragging_ = focus_ = false;
    return;
  }
  drag_.limitX = options->limitX;
  drag_.limitY = options->limitY;
  drag_.transpose = options->transpose;
  drag_.bounds = options->bounds;
  setTouch([this](Node&, const Touch& t) { return onTouch(t); });
}

namespace {

float within(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

bool Reel::onTouch(const Touch& t) {
  switch (t.phase) {
    case Touch::began:
      dragging_ = focus_ = true;
      // Keeps the reel from jumping to the finger: at x 100 and touched at 130 the offset is 30,
      // so a finger at 150 puts it at 120.
      offsetX_ = t.x - x;
      offsetY_ = t.y - y;
      startX_ = x;
      startY_ = y;
      if (drag_.onPress) drag_.onPress(t);
      break;
    case Touch::moved:
      if (!dragging_) break;  // a finger that slid onto the reel: there is no offset to keep
      if (drag_.transpose) {
        // Finger down moves right, finger right moves up, from where the reel stood.
        if (!drag_.limitX) x = startX_ + (t.y - t.yStart);
        if (!drag_.limitY) y = startY_ - (t.x - t.xStart);
      } else {
        const auto& b = drag_.bounds;
        if (!drag_.limitX) {
          x = t.x - offsetX_;
          if (b) x = within(x, b->left, b->left + b->width);
        }
        if (!drag_.limitY) {
          y = t.y - offsetY_;
          if (b) y = within(y, b->top, b->top + b->height);
        }
        if (console) {
          char line[160];
          std::snprintf(line, sizeof line, "g\t%.14g\t%.14g\t%.14g\t%.14g", x, y, t.x, t.y);
          console(line);
        }
      }
      if (drag_.onDrag) drag_.onDrag(t);
      break;
    case Touch::ended:
    case Touch::cancelled:
      dragging_ = focus_ = false;
      // Also runs for a cancelled touch, and for one that began elsewhere and ended here.
      if (drag_.onRelease) drag_.onRelease(t);
      break;
  }
  return true;
}

}  // namespace tv

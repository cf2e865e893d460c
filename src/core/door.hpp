#pragma once
// The door rule: a door is drawn closed on every visit, however long it has stood open. Once it
// is open, the first tap of a visit replays its opening (clip and sound) and the next goes through.

#include <functional>

#include "core/room.hpp"

namespace tv {

class Door {
 public:
  // `opening` shows the door opening: its clip and its sound.
  Door(Room& room, SceneId target, std::function<void()> opening)
      : room_(room), target_(target), opening_(std::move(opening)) {}

  // Plays the opening now: the first opening, or a replay.
  void open() {
    shown_ = true;
    opening_();
  }
  // A tap on a door that stands open: replay it, or go through once it has played in this visit.
  void tap() {
    if (shown_) {
      room_.go(target_);
    } else {
      open();
    }
  }
  bool shown() const { return shown_; }

 private:
  Room& room_;
  SceneId target_;
  std::function<void()> opening_;
  bool shown_ = false;  // the opening has played in this visit
};

}  // namespace tv

#pragma once
// Drawn frame animations: a group holding one picture per frame, exactly one of them visible,
// that steps through a range of its frames on the per-frame event.
//
// Rates count against the display's 30 frames a second: a play at rate r steps once every
// ceil(30 / r) display frames (every 2 without a rate, never at rate 0). A reel listens to the
// per-frame event only while it steps; a held or stopped reel costs nothing per frame. A reel that
// is taken off the display (it or a group above it removed) stops listening at its next frame, and
// a destroyed one at once, so the FrameListeners must outlive every reel made on them.
//
// Frames are the reel's own children: leave them alone (do not clear or move them).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/timeline.hpp"

namespace tv {

// Every field is optional. A start outside 1..count becomes 1 (for `reverse`: count), an end
// outside becomes count (for `reverse`: 1), a negative loop 0.
struct ReelOptions {
  std::optional<int> startFrame, endFrame;
  std::optional<int> loop;  // passes over the range; 0 plays for ever
  bool remove = false;      // leave the display when the last pass ends
};

struct ReelBounds {
  float left = 0, top = 0, width = 0, height = 0;
};

struct ReelDrag {
  bool drag = false;  // false takes dragging off (and forgets the bounds)
  // These three are set anew by every call that turns dragging on.
  bool limitX = false;     // x never moves
  bool limitY = false;     // y never moves
  bool transpose = false;  // the finger's vertical travel moves x, its horizontal travel y
  std::optional<ReelBounds> bounds;  // where the position is held; forgotten at every call
  // Each callback given replaces the one before; one not given stays.
  std::function<void(const Touch&)> onPress, onDrag, onRelease;
};

class Reel : public Group {
 public:
  // One picture per path at its natural size, all at the group's origin; frame 1 shows.
  // Throws std::invalid_argument for an empty list.
  Reel(DisplayContext& ctx, FrameListeners& frames, const std::vector<std::string>& paths);
  ~Reel() override;

  // Steps forward from the range's start. Without options a play reuses the range, loop and
  // removal of the last play or reverse that had options, unless nextFrame or previousFrame came
  // since; then it runs the whole list for ever.
  void play(std::optional<float> rate = std::nullopt,
            std::optional<ReelOptions> options = std::nullopt);
  // Steps backward (default range count down to 1) at the pace of the last play.
  void reverse(std::optional<ReelOptions> options = std::nullopt);
  // The rooms' call: play(rate, {startFrame, endFrame, loop, no removal}).
  void run(float rate, int startFrame, int endFrame, int loop = 1);
  // Shows one frame as a still: run(8, frame, frame, 1).
  void still(int frame);

  // Each stops stepping and moves one frame on or back, wrapping at the ends.
  void nextFrame();
  void previousFrame();
  int currentFrame() const { return current_; }
  int totalFrames() const { return static_cast<int>(frames_.size()); }

  void stop();
  // Stops and shows the frame. A number outside 1..count, or a label no frame bears, changes
  // nothing.
  void stopAtFrame(int frame);
  void stopAtFrame(const std::string& label);
  // Shows the frame as stopAtFrame does, then steps forward again with the range, loop, passes
  // and pace as they were. A run whose passes were all done ends at the next end of its range.
  void playAtFrame(int frame);
  void playAtFrame(const std::string& label);
  // Names frames; a frame carries one name, the last given. Frames outside 1..count are ignored.
  void setLabels(const std::map<std::string, int>& labels);

  // Nothing without options. With `drag` the reel takes its own touches (through setTouch,
  // replacing any other handler) and reports each as handled; without it the handler goes.
  void setDrag(std::optional<ReelDrag> options);
  // True from the beginning of a drag touch to its end: while it is, the touch dispatcher sends
  // that touch's later events to this reel's handler alone, wherever the finger is.
  bool wantsFocus() const override { return focus_; }

  // Whether the reel listens to the per-frame event (a play at rate 0 never does).
  bool stepping() const { return listener_ != 0; }

  // Where a drag prints its trace lines; nothing is printed without it.
  std::function<void(const std::string&)> console;

 protected:
  // Frames whose pictures are missing take the size the clip is given, so the clip still covers
  // its place (several clips are their own touch area).
  void assumeWidth(float w) override {
    for (const auto& frame : children()) frame->setWidth(w);
  }
  void assumeHeight(float h) override {
    for (const auto& frame : children()) frame->setHeight(h);
  }

 private:
  enum class Direction { forward, backward };

  void show(int frame);
  void hide(int frame);
  void switchTo(int frame);  // hides the current frame and shows this one
  void begin(std::optional<ReelOptions> options, Direction dir);
  void resume();
  void listen();
  void unlisten();
  bool offDisplay() const;
  void onFrame();
  void stepForward();
  void stepBackward();
  void passOver();
  std::optional<int> findLabel(const std::string& label) const;
  bool onTouch(const Touch& t);

  FrameListeners& listeners_;
  FrameListeners::Id listener_ = 0;
  std::vector<Image*> frames_;
  std::vector<std::optional<std::string>> labels_;

  int current_ = 1;
  int start_ = 1, end_ = 1;
  int loop_ = 0, passes_ = 0;
  bool remove_ = false;
  bool reuse_ = false;
  Direction direction_ = Direction::forward;
  // The pace: display frames since the last step, and display frames per step.
  bool timed_ = false;
  double counter_ = 0, threshold_ = 2;

  bool dragging_ = false, focus_ = false;
  ReelDrag drag_;
  float offsetX_ = 0, offsetY_ = 0;  // the touch's offset from the position when it began
  float startX_ = 0, startY_ = 0;    // the position when it began
};

}  // namespace tv

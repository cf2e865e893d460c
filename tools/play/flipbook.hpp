#pragma once
// The flipbook: a shot after every touch, at every new frame of a clip while it plays and at the
// end of every wait, then one contact sheet a scene and an index page. See docs/play-scripts.md.

#include <functional>
#include <string>
#include <vector>

#include "platform/gl/texture_source.hpp"

namespace tv::play {

class Flipbook {
 public:
  struct Shot {
    std::string file;   // the name within the folder
    std::string scene;  // the scene shown
    std::string where;  // "walkthrough.play:12"
    std::string line;   // the script's command, "tap 399 455"
    std::string why;    // what the moment is: "after the touch", "clip frame 3", "wait over"
  };

  // Clears what an earlier flipbook left in the folder (its shots, sheets and index), nothing else.
  explicit Flipbook(std::string folder);

  const std::string& folder() const { return folder_; }
  // Records a shot and gives the path to write it to. Names sort in playing order and carry the
  // scene: "000042-cellcracks.png".
  std::string add(const std::string& scene, const std::string& where, const std::string& line,
                  const std::string& why);
  const std::vector<Shot>& shots() const { return shots_; }
  // The scenes shot, in the order they were first met.
  std::vector<std::string> scenes() const;

  // One sheet a scene, `<scene>.jpg`, its shots in order at a third of their size, each under its
  // script line in the game's font; then `index.html`. Pictures come from `assets` (the font).
  // Failures go to `report`; false if any.
  bool writeSheets(const std::string& assets,
                   const std::function<void(const std::string&)>& report) const;

 private:
  std::string folder_;
  std::vector<Shot> shots_;
};

// The name of the index-th shot (from 1).
std::string shotName(int index, const std::string& scene);

// A sheet of that many shots: four a row, more where four would make it taller than a JPEG can be.
inline constexpr int kJpegLimit = 65500;  // pixels, either way
struct SheetSize {
  int columns, rows, width, height;
};
SheetSize sheetSize(int shots);

// Area-averaged scaling of `from`'s rectangle (sx, sy, sw, sh) to `scale` times its size, laid over
// `onto` at (dx, dy) by its alpha, times `tint`; what falls outside `onto` is cut off.
void blendScaled(const Pixels& from, int sx, int sy, int sw, int sh, Pixels& onto, int dx, int dy,
                 float scale, const float tint[3]);

}  // namespace tv::play

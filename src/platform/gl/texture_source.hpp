#pragma once
// Where the renderer gets picture pixels. The desktop decodes files with SDL2_image; the browser
// hands over pictures of its own.

#include <optional>
#include <string>
#include <vector>

namespace tv {

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // row by row from the top, four bytes a pixel
  bool premultiplied = false;       // colour already multiplied by alpha
};

class TextureSource {
 public:
  virtual ~TextureSource() = default;
  // The picture at `path` ("images/cell.jpg"), or nothing if it is missing or does not decode.
  virtual std::optional<Pixels> load(const std::string& path) = 0;
};

}  // namespace tv

#pragma once
// Asset facts read from files under one folder: picture sizes from PNG and JPEG headers, sound
// lengths from MP3 frame headers. Mask pixels need a decoder, which the platform supplies.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.hpp"

namespace tv {

struct GreyImage {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;  // row by row, one byte a pixel
};

// Size of a PNG or JPEG held in `bytes`, in pixels.
std::optional<std::pair<int, int>> pictureSize(const std::string& bytes);
// Length in ms of an MP3 held in `bytes`: the frames after any ID3 tag, with a Xing or Info
// header's frame count where there is one. Nothing if no frame is found.
std::optional<double> mp3Length(const std::string& bytes);

class FileAssets : public AssetInfo {
 public:
  using MaskDecoder = std::function<std::optional<GreyImage>(const std::string& file)>;
  // `renderScale` is how many pixels a picture has for each content unit.
  FileAssets(std::string root, float renderScale = 1, MaskDecoder decoder = {});

  std::optional<std::pair<float, float>> imageSize(const std::string& path) override;
  std::optional<double> soundLength(const std::string& path) override;
  std::optional<float> maskValue(const std::string& path, float u, float v) override;

  const std::string& root() const { return root_; }
  std::string file(const std::string& path) const { return root_ + "/" + path; }

 private:
  std::string root_;
  float renderScale_;
  MaskDecoder decoder_;
  std::map<std::string, std::optional<std::pair<float, float>>> sizes_;
  std::map<std::string, std::optional<double>> lengths_;
  std::map<std::string, std::optional<GreyImage>> masks_;
};

}  // namespace tv

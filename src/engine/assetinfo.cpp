/*
 * Finds picture sizes, sound lengths and mask values for asset files. The free functions parse
 * bytes already in memory; FileAssets reads the files and remembers each answer by path. Failures
 * are remembered too, so a missing file is not tried again and a file changed later goes
 * unnoticed.
 */
#include "engine/assetinfo.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tv {

namespace {

// An empty file gives an empty string; only one that cannot be opened gives nullopt.
std::optional<std::string> readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Reading past the end gives 0, so the parsers can look ahead in a cut-off file.
unsigned byteAt(const std::string& s, std::size_t i) {
  return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u;
}

unsigned be16(const std::string& s, std::size_t i) {
  return byteAt(s, i) << 8 | byteAt(s, i + 1);
}
unsigned be32(const std::string& s, std::size_t i) {
  return be16(s, i) << 16 | be16(s, i + 2);
}

}  // namespace

std::optional<std::pair<int, int>> pictureSize(const std::string& b) {
  // 24 bytes reach just past the height: width is at 16, height at 20.
  if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && b.compare(12, 4, "IHDR") == 0)
    return std::pair<int, int>(be32(b, 16), be32(b, 20));
  if (b.size() >= 4 && byteAt(b, 0) == 0xFF && byteAt(b, 1) == 0xD8) {
    std::size_t i = 2;
    while (i + 9 < b.size()) {
      if (byteAt(b, i) != 0xFF) return std::nullopt;
      const unsigned marker = byteAt(b, i + 1);
      if (marker == 0xFF) {
        ++i;
        continue;
      }
      // The length counts its own two bytes but not the marker's two, so a length of 16 moves on
      // by 18. In a frame header the height comes before the width.
      const unsigned len = be16(b, i + 2);
      // Start-of-frame markers, all but the huffman-table, arithmetic-coding and restart ones.
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
        return std::pair<int, int>(be16(b, i + 7), be16(b, i + 5));
      i += 2 + len;
    }
  }
  return std::nullopt;
}

std::optional<double> mp3Length(const std::string& b) {
  std::size_t i = 0;
  if (b.size() >= 10 && b.compare(0, 3, "ID3") == 0) {
    // The tag size holds seven bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so the audio
    // search starts at 267.
    const std::size_t size = (byteAt(b, 6) & 0x7F) << 21 | (byteAt(b, 7) & 0x7F) << 14 |
                             (byteAt(b, 8) & 0x7F) << 7 | (byteAt(b, 9) & 0x7F);
    i = 10 + size;
  }
  static const int kBitrates[2][16] = {
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},  // MPEG-1 layer III
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};     // MPEG-2/2.5
  static const int kRates[4][3] = {
      {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
  double ms = 0;
  bool first = true;
  while (i + 4 <= b.size()) {
    const unsigned h = be32(b, i);
    // Eleven set bits open a frame. Before the first frame the search creeps on byte by byte;
    // after it, a mismatch ends the count.
    if ((h >> 21) != 0x7FF) {
      if (!first) break;  // past the audio: a tag or padding
      ++i;
      continue;
    }
    const unsigned version = (h >> 19) & 3, layer = (h >> 17) & 3, bitIndex = (h >> 12) & 15,
                   rateIndex = (h >> 10) & 3, padding = (h >> 9) & 1;
    // Reserved versions and rates, other layers, and free or invalid bitrates have no usable table
    // entry.
    if (version == 1 || layer != 1 || bitIndex == 0 || bitIndex == 15 || rateIndex == 3) {
      ++i;
      continue;
    }
    const bool mpeg1 = version == 3;
    const int rate = kRates[version][rateIndex];
    const int bitrate = kBitrates[mpeg1 ? 0 : 1][bitIndex] * 1000;
    const int samples = mpeg1 ? 1152 : 576;
    // MPEG-1 at 128 kbit/s and 44100 Hz: 144 * 128000 / 44100 gives 417 whole bytes, or 418 with
    // padding.
    const std::size_t frameLen = static_cast<std::size_t>(samples / 8 * bitrate / rate) + padding;
    if (first) {
      first = false;
      // A Xing or Info header in the first frame gives the frame count of the whole file.
      const unsigned mode = (h >> 6) & 3;
      // The header sits behind the side information, whose size depends on version and on mono
      // (mode 3).
      const std::size_t side = mpeg1 ? (mode == 3 ? 17 : 32) : (mode == 3 ? 9 : 17);
      const std::size_t x = i + 4 + side;
      if (b.compare(x, 4, "Xing") == 0 || b.compare(x, 4, "Info") == 0) {
        // Bit 0 says that a frame count is present. 1000 frames of 1152 samples at 44100 Hz last
        // about 26122 ms, with no need to walk the file.
        if (be32(b, x + 4) & 1) return 1000.0 * be32(b, x + 8) * samples / rate;
      }
    }
    ms += 1000.0 * samples / rate;
    i += std::max<std::size_t>(frameLen, 4);
  }
  if (first) return std::nullopt;
  return ms;
}

FileAssets::FileAssets(std::string root, float renderScale, MaskDecoder decoder)
    : root_(std::move(root)), renderScale_(renderScale), decoder_(std::move(decoder)) {}

std::optional<std::pair<float, float>> FileAssets::imageSize(const std::string& path) {
  auto it = sizes_.find(path);
  if (it != sizes_.end()) return it->second;
  // Pixels are divided by the render scale: 200 pixels at scale 2 make 100 units.
  std::optional<std::pair<float, float>> size;
  if (auto bytes = readFile(file(path)))
    if (auto px = pictureSize(*bytes))
      size = std::pair<float, float>(px->first / renderScale_, px->second / renderScale_);
  sizes_[path] = size;
  return size;
}

std::optional<double> FileAssets::soundLength(const std::string& path) {
  auto it = lengths_.find(path);
  if (it != lengths_.end()) return it->second;
  std::optional<double> len;
  if (auto bytes = readFile(file(path))) len = mp3Length(*bytes);
  lengths_[path] = len;
  return len;
}

// u and v are fractions of the width and height. Without a decoder the answer is nullopt.
std::optional<float> FileAssets::maskValue(const std::string& path, float u, float v) {
  auto it = masks_.find(path);
  if (it == masks_.end())
    it = masks_.emplace(path, decoder_ ? decoder_(file(path)) : std::nullopt).first;
  const auto& img = it->second;
  if (!img || img->width <= 0 || img->height <= 0) return std::nullopt;
  // At u = 1 a 100-pixel row would give index 100; the clamp brings it back to 99.
  const int px = std::clamp(static_cast<int>(u * img->width), 0, img->width - 1);
  const int py = std::clamp(static_cast<int>(v * img->height), 0, img->height - 1);
  return img->pixels[static_cast<std::size_t>(py) * img->width + px] / 255.0f;
}

}  // namespace tv

/*
 * Keeps a list of the shots taken while scripts play, then reads the pictures back and lays them
 * out as one labelled contact sheet a scene, with an index page linking the sheets. add() only
 * records a shot and hands out its path, so the caller has to write the picture there before
 * writeSheets() runs. sheetSize() and the drawing loop share one set of cell constants, which
 * keeps the page as large as what is drawn on it. Thumbnails and letters alike go through
 * blendScaled() onto an opaque page held in memory.
 */
#include "tools/play/flipbook.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/font.hpp"
#include "core/tables.hpp"
#include "platform/common/sdl_images.hpp"

namespace tv::play {

namespace fs = std::filesystem;

namespace {

// A shot of an earlier flipbook: six digits, a dash, a scene, ".png".
bool isShotName(const std::string& name) {
  // The length test comes first because the reads after it rely on it: six digits, a dash, a scene
  // of one letter and the ending make 12.
  if (name.size() < 12 || name[6] != '-' || name.substr(name.size() - 4) != ".png") return false;
  return std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= '0' && c <= '9'; });
}

// Integer division drops the fraction, giving thumbnails of 378 by 213 and, with label strip and
// gap, cells of 384 by 253.
constexpr int kThumbW = 1136 / 3, kThumbH = 640 / 3;
constexpr int kGap = 6, kLabelH = 34;
constexpr int kCellW = kThumbW + kGap, kCellH = kThumbH + kLabelH + kGap;
constexpr float kLabelScale = 0.36f;  // font sheet pixels to sheet pixels

void fill(Pixels& p, unsigned char r, unsigned char g, unsigned char b) {
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    p.rgba[i] = r, p.rgba[i + 1] = g, p.rgba[i + 2] = b, p.rgba[i + 3] = 255;
  }
}

// Characters the font lacks stand in as the nearest it has.
std::string printable(std::string s) {
  for (char& c : s) {
    if (c == '_') c = '-';
    if (c == '"') c = '\'';
  }
  return s;
}

class Lettering {
 public:
  explicit Lettering(const std::string& assets)
      : font_(makeCustomFont()), sheet_(decodePicture(assets + "/" + std::string(kFontSheet))) {}
  bool ok() const { return sheet_.has_value(); }

  // One line of lettering with its top left at (x, y), cut at `maxWidth` sheet pixels.
  void write(Pixels& onto, const std::string& text, int x, int y, int maxWidth,
             const float tint[3]) const {
    if (!sheet_) return;
    // The huge width keeps the layout from wrapping, since write() makes its own cut below.
    const BitmapFont::Layout layout =
        font_->layout(printable(text), 1e9f, false, kTextCharSpacing, kTextLineSpacing);
    for (const BitmapFont::Placed& g : layout.glyphs) {
      const GlyphFrame& f = *g.frame;
      // With 378 sheet pixels to fill, the line ends before the first glyph whose right edge
      // passes 1050 font pixels, so no letter is cut in half.
      if ((g.x + f.width) * kLabelScale > static_cast<float>(maxWidth)) break;
      // Positions are rounded from the start of the line, not from the glyph before, so rounding
      // errors do not add up.
      blendScaled(*sheet_, static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.width),
                  static_cast<int>(f.height), onto,
                  x + static_cast<int>(std::lround(g.x * kLabelScale)),
                  y + static_cast<int>(std::lround(g.y * kLabelScale)), kLabelScale, tint);
    }
  }

 private:
  std::unique_ptr<BitmapFont> font_;
  std::optional<Pixels> sheet_;
};

// Works in one pass over the input, so the ampersand of an inserted entity is not escaped again.
std::string htmlText(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

}  // namespace

SheetSize sheetSize(int shots) {
  // 65494 / 253 gives 258 rows. Up to 1032 shots fit in four columns; 1033 need a fifth, and then
  // 207 rows. No shots still gives one row.
  const int most = (kJpegLimit - kGap) / kCellH;  // rows a sheet can hold
  const int columns = std::max(4, (shots + most - 1) / most);
  const int rows = std::max(1, (shots + columns - 1) / columns);
  return {columns, rows, columns * kCellW + kGap, rows * kCellH + kGap};
}

std::string shotName(int index, const std::string& scene) {
  char number[16];
  std::snprintf(number, sizeof number, "%06d", index);
  return std::string(number) + "-" + (scene.empty() ? "none" : scene) + ".png";
}

Flipbook::Flipbook(std::string folder) : folder_(std::move(folder)) {
  std::error_code ec;
  // A folder that already exists is no error here, and one that cannot be opened makes the loop
  // below run zero times.
  fs::create_directories(folder_, ec);
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    // A JPEG goes only if its stem is a scene's name or "none", so other pictures kept in the
    // folder stay.
    const bool sheet = entry.path().extension() == ".jpg" &&
                       (sceneNamed(entry.path().stem().string()) || entry.path().stem() == "none");
    if (isShotName(name) || sheet || name == "index.html") fs::remove(entry.path(), ec);
  }
}

std::string Flipbook::add(const std::string& scene, const std::string& where,
                          const std::string& line, const std::string& why) {
  // Numbers start at 1 and follow the length of the list, so shots must never be removed from it.
  // An empty scene becomes "none" in both the file name and the record, which groups such shots on
  // a sheet of their own.
  const std::string file = shotName(static_cast<int>(shots_.size()) + 1, scene);
  shots_.push_back({file, scene.empty() ? "none" : scene, where, line, why});
  return (fs::path(folder_) / file).string();
}

std::vector<std::string> Flipbook::scenes() const {
  std::vector<std::string> order;
  for (const Shot& s : shots_)
    if (std::find(order.begin(), order.end(), s.scene) == order.end()) order.push_back(s.scene);
  return order;
}

void blendScaled(const Pixels& from, int sx, int sy, int sw, int sh, Pixels& onto, int dx, int dy,
                 float scale, const float tint[3]) {
  // Also guards the division by `scale` below.
  if (scale <= 0 || sw <= 0 || sh <= 0) return;
  const int w = std::max(1, static_cast<int>(std::lround(sw * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(sh * scale)));
  const float step = 1 / scale;
  for (int y = 0; y < h; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= onto.height) continue;
    const int y0 = sy + static_cast<int>(y * step);
    // At least one source row is taken, so enlarging repeats pixels instead of finding none; the
    // inner limit keeps a glyph from picking up its neighbours on the font sheet. At scale 0.36 a
    // step is 2.78, so the first three target rows take source rows 0-1, 2-4 and 5-7.
    const int y1 = std::max(y0 + 1, std::min(sy + sh, sy + static_cast<int>((y + 1) * step)));
    for (int x = 0; x < w; ++x) {
      const int tx = dx + x;
      if (tx < 0 || tx >= onto.width) continue;
      const int x0 = sx + static_cast<int>(x * step);
      const int x1 = std::max(x0 + 1, std::min(sx + sw, sx + static_cast<int>((x + 1) * step)));
      // The average of the source pixels under this one, colour weighted by alpha.
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int yy = y0; yy < y1 && yy < from.height; ++yy)
        for (int xx = x0; xx < x1 && xx < from.width; ++xx) {
          const unsigned char* p = &from.rgba[(static_cast<std::size_t>(yy) * from.width + xx) * 4];
          const float pa = p[3] / 255.0f;
          // Premultiplied colours already carry their alpha, so weighting them again would darken
          // soft edges.
          const float k = from.premultiplied ? 1 : pa;
          r += p[0] * k, g += p[1] * k, b += p[2] * k, a += pa;
          ++n;
        }
      // Nothing to lay down, and the divisions by `n` and `a` below need both above zero.
      if (n == 0 || a <= 0) continue;
      unsigned char* q = &onto.rgba[(static_cast<std::size_t>(ty) * onto.width + tx) * 4];
      const float alpha = a / n;
      // Dividing by the summed alpha gives back the plain colour. One opaque red pixel beside a
      // clear one gives red 255 at alpha 0.5, not a dark red. The target's own alpha is left as it
      // was.
      const float c[3] = {r / a * tint[0], g / a * tint[1], b / a * tint[2]};
      for (int k = 0; k < 3; ++k)
        q[k] =
            static_cast<unsigned char>(std::clamp(c[k] * alpha + q[k] * (1 - alpha), 0.0f, 255.0f));
    }
  }
}

bool Flipbook::writeSheets(const std::string& assets,
                           const std::function<void(const std::string&)>& report) const {
  bool ok = true;
  const Lettering letters(assets);
  if (!letters.ok()) report("no font sheet in " + assets + ": the sheets go unlabelled");
  const float white[3] = {1, 1, 1}, grey[3] = {0.72f, 0.72f, 0.76f};
  // Points into shots_, which must not grow while these pointers are in use.
  std::map<std::string, std::vector<const Shot*>> byScene;
  for (const Shot& s : shots_) byScene[s.scene].push_back(&s);
  // The map sorts by name, so this list supplies the order in which scenes were met.
  const std::vector<std::string> order = scenes();
  for (const std::string& scene : order) {
    const auto& list = byScene[scene];
    const SheetSize size = sheetSize(static_cast<int>(list.size()));
    Pixels page;
    page.width = size.width;
    page.height = size.height;
    page.rgba.resize(static_cast<std::size_t>(page.width) * page.height * 4);
    fill(page, 36, 36, 42);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Shot& s = *list[i];
      const int x = kGap + static_cast<int>(i % size.columns) * kCellW;
      const int y = kGap + static_cast<int>(i / size.columns) * kCellH;
      // An unreadable picture leaves its cell blank but labelled, and the rest of the sheet is
      // still made.
      const auto shot = decodePicture((fs::path(folder_) / s.file).string());
      if (shot) {
        // The width sets the scale and the height follows: a shot of 1136 by 640 becomes 378 by
        // 213 and just fills its place above the labels.
        blendScaled(*shot, 0, 0, shot->width, shot->height, page, x, y,
                    static_cast<float>(kThumbW) / static_cast<float>(shot->width), white);
      } else {
        report("cannot read " + s.file + " for the sheet");
        ok = false;
      }
      letters.write(page, s.where + "  " + s.line, x, y + kThumbH + 2, kThumbW, white);
      // The first six characters of the file name are the shot's number, which leads from the
      // sheet back to the full picture.
      letters.write(page, s.file.substr(0, 6) + "  " + s.why, x, y + kThumbH + 18, kThumbW, grey);
    }
    const std::string file = (fs::path(folder_) / (scene + ".jpg")).string();
    if (!writeJpeg(file, page, 88)) {
      report("cannot write " + file);
      ok = false;
    }
  }
  std::ofstream html(fs::path(folder_) / "index.html");
  html << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>Flipbook</title>\n"
       << "<style>body{background:#24242a;color:#ddd;font-family:sans-serif}"
       << "img{max-width:100%}a{color:#9cf}</style>\n<h1>" << shots_.size() << " shots in "
       << order.size() << " scenes</h1>\n<ol>\n";
  for (const std::string& scene : order)
    html << "<li><a href=\"" << htmlText(scene) << ".jpg\">" << htmlText(scene) << "</a> ("
         << byScene[scene].size() << " shots, first " << byScene[scene].front()->file << ")\n";
  html << "</ol>\n";
  // A failed open leaves the stream failed through every insertion above, so one test here catches
  // it.
  if (!html) {
    report("cannot write index.html");
    ok = false;
  }
  return ok;
}

}  // namespace tv::play

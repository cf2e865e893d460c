/*
 * Builds the game's bitmap font from the tables of its picture sheet, and looks up item names and
 * messages by language. makeCustomFont turns the sheet's rectangles into glyph frames, creates the
 * font from them, then sets its scale, offsets and bearings. translate stands apart from the font
 * and reads a table that is built once and then shared.
 */
#include "core/font.hpp"

namespace tv {

namespace {

// These three types must stand before the include, whose tables are made of them. The tables hold
// whole numbers, which become floats when handed on.
struct SheetFrame {
  const char* name;
  int x, y, width, height;
};
// Goes into the sheet record alone; the font's own offsets come from kGlyphOffsets.
struct SheetOffset {
  char glyph;
  int offset;
};
struct SheetBearing {
  char glyph;
  int before, after;
};

#include "core/font_frames.inc"

}  // namespace

// clang-format off
const std::array<GlyphOffset, 25> kGlyphOffsets = {{
    {'b', 1},
    {'t', 3}, {'Q', 3},
    {'a', 4}, {'c', 4}, {'e', 4}, {'m', 4}, {'n', 4}, {'o', 4}, {'r', 4}, {'v', 4}, {'w', 4},
    {'z', 4}, {'M', 4}, {'N', 4},
    {'s', 5}, {'u', 5}, {'x', 5},
    {'g', 9}, {'p', 9}, {'q', 9}, {'y', 9},
    {'.', 13},
    {',', 15},
    {'\'', -9},
}};
// clang-format on

std::vector<GlyphFrame> customFontFrames() {
  std::vector<GlyphFrame> frames;
  frames.reserve(std::size(kSheetFrames));
  for (const SheetFrame& f : kSheetFrames)
    frames.push_back({f.name, static_cast<float>(f.x), static_cast<float>(f.y),
                      static_cast<float>(f.width), static_cast<float>(f.height)});
  return frames;
}

std::unique_ptr<BitmapFont> makeCustomFont() {
  auto font = std::make_unique<BitmapFont>(std::string(kFontName), std::string(kFontSheet),
                                           customFontFrames(), std::string(kGlyphOrder),
                                           kFontSpaceWidth, kFontCharSpacing, kFontLineSpacing);
  font->setScale(kFontScale);
  // Glyphs missing from the list get no call here, so they keep the offset a new font gives them.
  for (const GlyphOffset& o : kGlyphOffsets) font->setOffset(o.glyph, o.offset);
  for (const SheetBearing& b : kSheetBearings)
    font->setBearing(b.glyph, static_cast<float>(b.before), static_cast<float>(b.after));
  return font;
}

SheetRecord customFontSheetRecord() {
  SheetRecord r{kSheetWidth, kSheetHeight, {}};
  // The font takes kGlyphOffsets instead, so changing kSheetOffsets alters this record and leaves
  // the drawn text as it is.
  for (const SheetOffset& o : kSheetOffsets)
    r.offsets.push_back({o.glyph, static_cast<float>(o.offset)});
  return r;
}

// The static table is filled at the first call and lives until the program ends, so the returned
// reference stays good. std::less<> lets translate search with a string_view without building a
// string.
const std::map<std::string, Translation, std::less<>>& translations() {
  static const auto table = [] {
    std::map<std::string, Translation, std::less<>> t;
    // Each key doubles as its English text, so rewording an entry here also changes what callers
    // must pass to find it.
    for (const char* key : {"Hook",
                            "Dynamite",
                            "Magnifying Glass",
                            "Sword",
                            "Ornate Key",
                            "Shield",
                            "Bucket of Water",
                            "Cell Key",
                            "Chain",
                            "Metal Rod",
                            "Chalice",
                            "Filled Chalice",
                            "Radiant Key",
                            "Large Stone",
                            "Arrowhead",
                            "Wax Imprint",
                            "Gold Key",
                            "Pottery Shard",
                            "Candle",
                            "Gold Nugget",
                            "Bellows",
                            "Bracelet",
                            "Scroll",
                            "Net",
                            "Ring",
                            "Talons",
                            "Crystal",
                            "You pull the lever, but nothing happens.",
                            "There is a crack in the pipe.",
                            "A chain is attached to a large stone.",
                            "Loading..."})
      t.emplace(key, Translation{key, "", "", "", ""});
    return t;
  }();
  return table;
}

// The key must match exactly, capitals included. An unknown key comes back unchanged, and so does
// a known one in a language not tested below: "Sword" with "fr" gives "Sword".
std::string translate(std::string_view key, std::string_view language) {
  const auto& table = translations();
  const auto row = table.find(key);
  if (row == table.end()) return std::string(key);
  const Translation& t = row->second;
  if (language == "en") return t.en;
  if (language == "ko") return t.ko;
  if (language == "de") return t.de;
  if (language == "es") return t.es;
  if (language == "ja") return t.ja;
  return std::string(key);
}

}  // namespace tv

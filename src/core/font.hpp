#pragma once
// The game's one font, "customfont": its sheet and glyph table, spacings, scale and vertical
// offsets; the parameters every text of the game is made with; and the translation table.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.hpp"

namespace tv {

inline constexpr std::string_view kFontName = "customfont";
inline constexpr std::string_view kFontSheet = "images/customfont.png";
// The characters of the sheet's frames, in frame order.
inline constexpr std::string_view kGlyphOrder =
    "0123456789a&'bcABCDEFGHIJKLMNOPQRSTUVWXYZ:,d.e!fghijklm-nop()+q?rs;/tuvwxyz";
// Sheet pixels, drawn at the font's scale: the width of a space and the font's own spacings.
inline constexpr float kFontSpaceWidth = 16;
inline constexpr float kFontCharSpacing = -5;
inline constexpr float kFontLineSpacing = -4;
inline constexpr float kFontScale = 0.7f;
inline constexpr float kFontScaleIpad = 0.6f;  // set by the ipad layout before any scene shows

// How far a glyph is drawn below the others, in sheet pixels (negative: above). 25 glyphs have one.
struct GlyphOffset {
  char glyph;
  float offset;
};
extern const std::array<GlyphOffset, 25> kGlyphOffsets;

// The parameters every text is made with, besides its place, content, alignment and wrap width.
// A text is centred on its position both ways.
inline constexpr float kTextCharSpacing = -3;
inline constexpr float kTextLineSpacing = 0;
inline constexpr float kTextWrap = 590;  // at creation; set-text gives the narrower widths

// The 75 frames of the sheet, in glyph order.
std::vector<GlyphFrame> customFontFrames();
// The font as registered at start-up: frames, order, spacings, scale 0.7 and the offsets.
std::unique_ptr<BitmapFont> makeCustomFont();

// What the sheet was drawn for, as its generator recorded it: its size in pixels and the offsets
// its frames were cut with (which must be those of kGlyphOffsets for an even baseline).
struct SheetRecord {
  int width, height;
  std::vector<GlyphOffset> offsets;
};
SheetRecord customFontSheetRecord();

// One row of the translation table: the text under each language code.
struct Translation {
  std::string en, ko, de, es, ja;
};
// Keyed by the English text.
const std::map<std::string, Translation, std::less<>>& translations();
// The text of `key` in `language` ("en", "ko", "de", "es" or "ja"). A key without a row, or a
// language code the table does not know, gives the key itself.
std::string translate(std::string_view key, std::string_view language);

}  // namespace tv

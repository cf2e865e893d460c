// Bitmap text with the game's own font: wrapping, alignment, the baseline offsets, the typed-in
// effect, what a text draws and where it takes touches, and the sheet the glyphs come from.

#include "engine/text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <fstream>
#include <map>
#include <sstream>

#include "core/font.hpp"
#include "engine/assetinfo.hpp"
#include "engine/display.hpp"
#include "engine/platform.hpp"

namespace tv {
namespace {

// Lays out and draws texts with the real font tables but without a window, taking the sheet's size
// from its record instead of from the picture. Layouts are in sheet pixels, while wrap widths,
// text sizes and quads are in display units, with the font's scale between them. The tests regroup
// a layout's glyphs into lines and measure those, or draw a text into a list and compare its quads
// with the frames. The last tests need no fixture and compare the font with the game's wording,
// its picture and the translations.
class SheetAssets : public AssetInfo {
 public:
  std::optional<std::pair<float, float>> imageSize(const std::string& path) override {
    if (path != kFontSheet) return std::nullopt;
    const SheetRecord r = customFontSheetRecord();
    return std::pair<float, float>(static_cast<float>(r.width), static_cast<float>(r.height));
  }
  std::optional<double> soundLength(const std::string&) override { return std::nullopt; }
  std::optional<float> maskValue(const std::string&, float, float) override { return std::nullopt; }
};

struct FontTest : ::testing::Test {
  SheetAssets assets;
  // Members are built in the order they are declared, and this one takes the address of `assets`,
  // so it has to come after it.
  DisplayContext ctx{&assets, {}, {}};
  std::unique_ptr<BitmapFont> font = makeCustomFont();

  std::unique_ptr<Text> text(const std::string& s, float wrap, bool centred = false) {
    return std::make_unique<Text>(ctx, *font, s, wrap, centred, kTextCharSpacing, kTextLineSpacing);
  }
  // The default wrap is wide enough that the short strings here break only at a newline. Positions
  // and widths come back in sheet pixels, before scaling.
  BitmapFont::Layout lay(const std::string& s, float wrap = 10000, bool centred = false) const {
    return font->layout(s, wrap, centred, kTextCharSpacing, kTextLineSpacing);
  }
  // `time` is in the same milliseconds as startTyping, so a test can look at any moment of the
  // effect without waiting.
  DrawList draw(const Node& n, double time = 0) const {
    DrawList out;
    DrawState s;
    s.out = &out;
    s.time = time;
    n.draw(s);
    return out;
  }
};

char glyphOf(const BitmapFont::Placed& p) {
  // Frames are named after their glyph, as in "H.png", so the first character is the glyph.
  return p.frame->name[0];
}

float offsetOf(char c) {
  for (const GlyphOffset& o : kGlyphOffsets)
    if (o.glyph == c) return o.offset;
  // A glyph without an entry sits at offset 0.
  return 0;
}

// The glyphs of a layout, line by line: a line is the glyphs that share a baseline.
std::vector<std::vector<BitmapFont::Placed>> linesOf(const BitmapFont::Layout& l) {
  // The map is sorted by row, so lines come out from top to bottom. A line without glyphs leaves
  // no entry.
  std::map<long, std::vector<BitmapFont::Placed>> byRow;
  // Taking off the glyph's own offset brings it back to its line: a 'g' placed at 9 and an 'H'
  // placed at 0 both give row 0. Rounding keeps small float errors from splitting a line.
  for (const auto& p : l.glyphs) byRow[std::lround(p.y - offsetOf(glyphOf(p)))].push_back(p);
  std::vector<std::vector<BitmapFont::Placed>> out;
  out.reserve(byRow.size());
  for (auto& [row, glyphs] : byRow) out.push_back(std::move(glyphs));
  return out;
}

// Within a word a glyph follows the one before by its width less 8; a space adds 8 more.
bool sameWord(const BitmapFont::Placed& a, const BitmapFont::Placed& b) {
  // The limit is halfway between the two steps: for a frame 28 wide, 20 within a word, 28 across a
  // space, so 24 divides them.
  return b.x - a.x < a.frame->width - 4;
}

float lineWidth(const std::vector<BitmapFont::Placed>& line) {
  // The last glyph counts with its whole frame. The line must not be empty, which linesOf ensures.
  return line.back().x + line.back().frame->width - line.front().x;
}

TEST_F(FontTest, PopupMessagesWrapAt500ButFitOneLineAt520) {
  // The two messages that the rooms give 520: at 500 their last word would stand alone.
  for (const char* msg :
       {"It's too hot to pick up with bare hands.", "You can see an object behind the gears."}) {
    auto t = text("The door is locked.", kTextWrap, true);
    // The text starts with another message, so setText has to lay out both the new words and the
    // new width.
    t->setText(msg, 500);
    EXPECT_EQ(t->layout().lines, 2) << msg;
    t->setText(msg, 520);
    EXPECT_EQ(t->layout().lines, 1) << msg;
    EXPECT_LE(t->width(), 520) << msg;
  }
  EXPECT_EQ(text("The door is locked.", 500, true)->layout().lines, 1);
}

TEST_F(FontTest, LinesBreakGreedilyAtWordsWithinTheWrapWidth) {
  const std::string story =
      "The castle gate closed behind you with a heavy sound. Somewhere above, a bell rang "
      "twice; then nothing. Find a way out (if there is one) before nightfall!";
  for (int width = 60; width <= 900; width += 37) {
    const auto wrap = static_cast<float>(width);
    const auto l = lay(story, wrap);
    const auto lines = linesOf(l);
    // Fatal, because the checks below only mean something if the regrouped lines are the layout's
    // own.
    ASSERT_EQ(static_cast<int>(lines.size()), l.lines) << wrap;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      // Widths are in sheet pixels and the wrap is in display units, so the scale comes in before
      // they are compared.
      const float w = lineWidth(lines[n]) * font->scale();
      // Starts at the second glyph so that the one before it in the vector can be reached through
      // the pointer. A line of one word is excused below, as a word is not broken even when it is
      // too wide.
      const bool oneWord = std::none_of(lines[n].begin() + 1, lines[n].end(),
                                        [&](const auto& p) { return !sameWord((&p)[-1], p); });
      if (!oneWord) {
        EXPECT_LE(w, wrap) << "line " << n << " at " << wrap;
      }
      // The next line's first word would not have fitted on this one.
      if (n + 1 < lines.size()) {
        const auto& next = lines[n + 1];
        // Counts the glyphs of the next line's first word, which has at least one.
        std::size_t k = 1;
        while (k < next.size() && sameWord(next[k - 1], next[k])) ++k;
        const float firstWord = next[k - 1].x + next[k - 1].frame->width - next[0].x;
        const float space = kFontSpaceWidth + kFontCharSpacing + kTextCharSpacing;
        const float advance = lines[n].back().frame->width + kFontCharSpacing + kTextCharSpacing;
        // The width this line would have had with that word added. If the last glyph starts at 100
        // and is 28 wide, and the word is 40 wide, that is 100 + 20 + 8 + 40 = 168.
        const float joined = lines[n].back().x - lines[n].front().x + advance + space + firstWord;
        EXPECT_GT(joined * font->scale(), wrap) << "line " << n << " at " << wrap;
      }
    }
  }
}

TEST_F(FontTest, AWordWiderThanTheWrapStandsAlone) {
  // Zero and negative widths must act like very small ones: a break at every space, none inside a
  // word, and no endless loop.
  for (float wrap : {100.0f, 1.0f, 0.0f, -5.0f}) {
    const auto l = lay("ab Battlements cd", wrap);
    const auto lines = linesOf(l);
    ASSERT_EQ(l.lines, 3) << wrap;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[1].size(), 11u);
    EXPECT_EQ(lines[2].size(), 2u);
  }
}

TEST_F(FontTest, CentredLinesShareACentreAndLeftLinesAStart) {
  const std::string s = "You pull the lever, but nothing happens. The wheel turns slowly.";
  const auto centred = lay(s, 300, true);
  const auto left = lay(s, 300, false);
  // Several lines of different lengths are needed, as a single line would be centred in its own
  // block anyway.
  ASSERT_GE(centred.lines, 3);
  for (const auto& line : linesOf(centred))
    EXPECT_NEAR(line.front().x + lineWidth(line) / 2, centred.width / 2, 0.01f);
  for (const auto& line : linesOf(left)) EXPECT_FLOAT_EQ(line.front().x, 0);
  // Centring shifts lines within the block but must not change its width.
  EXPECT_FLOAT_EQ(centred.width, left.width);
}

TEST_F(FontTest, SpacingsAreSheetPixelsAddedToEachAdvance) {
  // The frame may be used after the temporary layout is gone, because layouts point at the font's
  // shared frames.
  const auto frameOf = [&](char c) { return lay(std::string(1, c)).glyphs[0].frame; };
  const float h = frameOf('H')->width;
  const auto two = lay("HH");
  EXPECT_FLOAT_EQ(two.glyphs[1].x - two.glyphs[0].x, h - 5 - 3);
  // The negative spacing applies between glyphs, not after the last one: two frames 28 wide make
  // 48.
  EXPECT_FLOAT_EQ(two.width, 2 * h - 8);
  const auto spaced = lay("H H");
  // A space advances 16 less the same 8, so the second H starts exactly one frame width after the
  // first.
  EXPECT_FLOAT_EQ(spaced.glyphs[1].x - spaced.glyphs[0].x, h - 8 + 16 - 8);
  const auto twice = lay("H  H");
  // Spaces are not merged: the second one adds another 8.
  EXPECT_FLOAT_EQ(twice.glyphs[1].x - twice.glyphs[0].x, h - 8 + 2 * (16 - 8));
  // Lines lie the tallest frame, less 4, plus the text's own line spacing apart.
  float tallest = 0;
  for (const GlyphFrame& f : customFontFrames()) tallest = std::max(tallest, f.height);
  const auto rows = lay("H\nH");
  // Both rows hold the same glyph, so its vertical offset cancels out and the line distance
  // remains.
  EXPECT_FLOAT_EQ(rows.glyphs[1].y - rows.glyphs[0].y, tallest - 4);
  const auto loose = font->layout("H\nH", 10000, false, kTextCharSpacing, 10);
  EXPECT_FLOAT_EQ(loose.glyphs[1].y - loose.glyphs[0].y, tallest - 4 + 10);
}

// The 1's frame is narrower than its drawing needs: the font gives it room on both sides, so that
// "11" reads as two glyphs and a 1 keeps as clear of its neighbours as any two letters do (their
// outlines may just meet). The drawn part of a frame lies 3 pixels in from its left side and 4 from
// its right; the 1's, 1 from each.
TEST_F(FontTest, TheOneKeepsClearOfItsNeighbours) {
  const auto pads = [](char c) { return c == '1' ? std::pair(1.f, 1.f) : std::pair(3.f, 4.f); };
  for (const char* pair : {"HH", "11", "1h", "h1", "21", "13", "l1", "1l"}) {
    const auto two = lay(pair);
    ASSERT_EQ(two.glyphs.size(), 2u) << pair;
    // The const reference keeps the temporary pair alive for as long as `a` and `b` are used.
    const auto& [a, b] = std::pair(two.glyphs[0], two.glyphs[1]);
    const float firstEnds = a.x + a.frame->width - pads(pair[0]).second;
    const float secondStarts = b.x + pads(pair[1]).first;
    // One pixel is what ordinary letters reach: with a frame 28 wide, the first drawing ends at 28
    // - 4 = 24 and the next begins at 20 + 3 = 23.
    EXPECT_LE(firstEnds - secondStarts, 1.f) << pair;
  }
  // The room is between glyphs only: a lone 1's block is its frame, and "11" ends at its last frame.
  const auto one = lay("1");
  EXPECT_FLOAT_EQ(one.glyphs[0].x, 0);
  EXPECT_FLOAT_EQ(one.width, one.glyphs[0].frame->width);
  const auto eleven = lay("11");
  EXPECT_FLOAT_EQ(eleven.width, eleven.glyphs[1].x + eleven.glyphs[1].frame->width);
}

TEST_F(FontTest, GlyphsAreDrawnAtTheirVerticalOffsets) {
  const std::pair<char, float> cases[] = {{'g', 9},  {'p', 9},   {'q', 9}, {'y', 9}, {'.', 13},
                                          {',', 15}, {'\'', -9}, {'b', 1}, {'M', 4}, {'d', 0}};
  for (auto [c, offset] : cases) {
    // The H has no offset, so the difference in y is the second glyph's offset alone.
    const auto l = lay(std::string("H") + c);
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(l.glyphs[1].y - l.glyphs[0].y, offset) << c;
  }
  // The sheet was cut for exactly these offsets, so every glyph sits on one baseline.
  const SheetRecord sheet = customFontSheetRecord();
  ASSERT_EQ(sheet.offsets.size(), kGlyphOffsets.size());
  for (const GlyphOffset& cut : sheet.offsets) EXPECT_FLOAT_EQ(offsetOf(cut.glyph), cut.offset);
  // offsetOf gives 0 for an unlisted glyph, so the loop above could miss one. This direction asks
  // for exactly one record per listed glyph.
  for (const GlyphOffset& o : kGlyphOffsets)
    EXPECT_EQ(std::count_if(sheet.offsets.begin(), sheet.offsets.end(),
                            [&](const GlyphOffset& cut) { return cut.glyph == o.glyph; }),
              1)
        << o.glyph;
}

TEST_F(FontTest, TextsFollowTheFontsScale) {
  auto t = text("It's too hot to pick up with bare hands.", 500);
  EXPECT_EQ(t->layout().lines, 2);
  const float tall = t->height();
  // The text was laid out before the scale changed and is not told of it, so it has to notice by
  // itself. The smaller glyphs now fit on one line.
  font->setScale(kFontScaleIpad);
  EXPECT_EQ(t->layout().lines, 1);
  EXPECT_FLOAT_EQ(t->width(), t->layout().width * kFontScaleIpad);
  EXPECT_LT(t->height(), tall);
  const DrawList out = draw(*t);
  ASSERT_FALSE(out.quads.empty());
  // Taken after the scale change, so that it belongs to the layout that was drawn.
  const GlyphFrame& first = *t->layout().glyphs[0].frame;
  EXPECT_NEAR(out.quads[0].corner[1].x - out.quads[0].corner[0].x, first.width * 0.6f, 1e-3f);
}

TEST_F(FontTest, TypedInCharactersFadeInOneAfterAnother) {
  auto t = text("Hi", 590);
  t->startTyping(1000);
  const float sheetW = static_cast<float>(customFontSheetRecord().width);
  // H is recognised in the draw list by the left edge of its frame on the sheet.
  const float uOfH = t->layout().glyphs[0].frame->x / sheetW;
  struct Case {
    double ms;
    float first, second;
  };
  // Each character starts 50 ms after the one before and takes 100 ms to appear. At 100 ms the
  // first is at 100/100 = 1 and the second at (100 - 50)/100 = 0.5.
  for (Case c : {Case{0, 0, 0}, Case{25, 0.25f, 0}, Case{50, 0.5f, 0}, Case{100, 1, 0.5f},
                 Case{150, 1, 1}, Case{5000, 1, 1}}) {
    float first = 0, second = 0;
    // Both values start at 0, so a glyph that is left out of the list counts as fully transparent.
    for (const Quad& q : draw(*t, 1000 + c.ms).quads) (q.u0 == uOfH ? first : second) = q.color.a;
    EXPECT_FLOAT_EQ(first, c.first) << c.ms;
    EXPECT_FLOAT_EQ(second, c.second) << c.ms;
  }
  // Two characters end at 1000 + 50 + 100 = 1150, and that moment itself no longer counts as
  // typing.
  EXPECT_TRUE(t->typing(1149));
  EXPECT_FALSE(t->typing(1150));
  // A space takes its turn like a letter.
  auto spaced = text("H i", 590);
  spaced->startTyping(0);
  // The i has the third turn and starts at 100 ms. With alpha still 0 it is not drawn; one
  // millisecond later it is.
  EXPECT_EQ(draw(*spaced, 100).quads.size(), 1u);
  EXPECT_EQ(draw(*spaced, 101).quads.size(), 2u);
  EXPECT_FALSE(text("Hi", 590)->typing(0));
}

TEST_F(FontTest, CharactersOutsideTheFontAreSkipped) {
  const auto plain = lay("Ab cd");
  // The literal is split because a hex escape takes in every hex digit that follows, and the 'b'
  // would become part of it.
  const auto odd = lay(std::string("A\x01\xc3\xa9") + "b c~d\t");
  ASSERT_EQ(odd.glyphs.size(), plain.glyphs.size());
  for (std::size_t i = 0; i < plain.glyphs.size(); ++i) {
    EXPECT_EQ(odd.glyphs[i].frame, plain.glyphs[i].frame);
    EXPECT_FLOAT_EQ(odd.glyphs[i].x, plain.glyphs[i].x);
    EXPECT_EQ(odd.glyphs[i].index, plain.glyphs[i].index);  // nor do they take a typing turn
  }
  auto none = text("\xe2\x80\x94~", 590);
  EXPECT_TRUE(draw(*none).quads.empty());
  EXPECT_EQ(none->width(), 0);
  // Empty text has no lines at all, rather than one empty line.
  EXPECT_EQ(lay("").lines, 0);
}

TEST_F(FontTest, DrawsEachGlyphFromTheSheetAndTakesTouchesOnItsDrawnExtent) {
  Group root;
  root.x = 40;
  root.y = 10;
  // The group owns the text from here on, and `t` refers to it inside the group.
  auto& t = root.insert(text("It's a high wall,\nbut the gate is open.", 590, true));
  // Group and text positions add up: 40 + 568 = 608 and 10 + 50 = 60, the centre used in the
  // checks below.
  t.moveTo(568, 50);
  t.tint = {0.5f, 1, 0.5f};
  t.alpha = 0.5f;
  // A handler makes the text a touch target, which the touchTargets checks below rely on.
  t.setTouch([](Node&, const Touch&) { return true; });
  const DrawList out = draw(root);
  const auto& glyphs = t.layout().glyphs;
  ASSERT_EQ(out.quads.size(), glyphs.size());
  const SheetRecord sheet = customFontSheetRecord();
  // The bounds start inside out, so the first quad sets all four.
  float l = FLT_MAX, r = -FLT_MAX, top = FLT_MAX, b = -FLT_MAX;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Quad& q = out.quads[i];
    const GlyphFrame& f = *glyphs[i].frame;
    EXPECT_EQ(*q.texture, kFontSheet);
    // Texture coordinates are fractions of the sheet, so the frame's pixels are divided by its
    // size.
    EXPECT_FLOAT_EQ(q.u0, f.x / sheet.width);
    EXPECT_FLOAT_EQ(q.v0, f.y / sheet.height);
    EXPECT_FLOAT_EQ(q.u1, (f.x + f.width) / sheet.width);
    EXPECT_FLOAT_EQ(q.v1, (f.y + f.height) / sheet.height);
    // Red stays at the tint's 0.5 although alpha is 0.5 as well: the colour is not multiplied by
    // alpha.
    EXPECT_FLOAT_EQ(q.color.r, 0.5f);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
    // Corner 0 is the top left of a quad and corner 2 the bottom right.
    l = std::min(l, q.corner[0].x), r = std::max(r, q.corner[2].x);
    top = std::min(top, q.corner[0].y), b = std::max(b, q.corner[2].y);
  }
  // The block is what is drawn, centred on the text's position.
  EXPECT_NEAR(l, 608 - t.width() / 2, 1e-3f);
  EXPECT_NEAR(r, 608 + t.width() / 2, 1e-3f);
  EXPECT_NEAR(top, 60 - t.height() / 2, 1e-3f);
  EXPECT_NEAR(b, 60 + t.height() / 2, 1e-3f);
  // Half a unit inside the block's corners must hit and half a unit outside its edges must miss,
  // which pins the touch area to the drawn extent.
  EXPECT_EQ(touchTargets(root, l + 0.5f, top + 0.5f, nullptr).size(), 1u);
  EXPECT_EQ(touchTargets(root, r - 0.5f, b - 0.5f, nullptr).size(), 1u);
  EXPECT_TRUE(touchTargets(root, l - 0.5f, 60, nullptr).empty());
  EXPECT_TRUE(touchTargets(root, 608, b + 0.5f, nullptr).empty());

  // Without its sheet a text says so and draws nothing, but keeps its size.
  struct NoFiles : SheetAssets {
    std::optional<std::pair<float, float>> imageSize(const std::string&) override { return {}; }
  } none;
  std::vector<std::string> missing;
  DisplayContext bare{&none, {}, [&](const std::string& p) { missing.push_back(p); }};
  Text lost(bare, *font, "The door is locked.", 590, true);
  // Reported once and already on construction, since nothing has been drawn yet.
  EXPECT_EQ(missing, std::vector<std::string>{std::string(kFontSheet)});
  EXPECT_TRUE(draw(lost).quads.empty());
  // The size comes from the font's frames, not from the picture, so a layout around the text
  // holds.
  EXPECT_GT(lost.width(), 0);
}

TEST(Font, GameTextsUseOnlyTheFontsCharacters) {
  std::vector<std::string> texts = {
      "The door is locked.",
      "The door won't open.",
      "Are you sure?",
      "Yes",
      "No",
      "It's too hot to pick up with bare hands.",
      "You can see an object behind the gears.",
      "You pull the lever, but nothing happens.",
      "The rubble blocked the spikes, but the door is locked.",
      "An ancient catapult. It's missing some parts.",
      "A sundial. Perhaps it used for more than just time.",
      "It won't budge!",
      "An elaborately decorated box. You can see a pin hole in the center.",
      "A gem is embedded in the lion's eye.",
      "You can barely see an object at the bottom of the drain.",
  };
  for (const auto& [key, row] : translations()) texts.push_back(row.en);
  // A space is allowed separately because it has no glyph, only an advance.
  for (const auto& s : texts)
    for (char c : s)
      EXPECT_TRUE(c == ' ' || kGlyphOrder.find(c) != std::string_view::npos)
          << "'" << c << "' in " << s;
}

TEST(Font, SheetMatchesItsFrameTable) {
  // The path is worked out from this source file's own, cut at the last "/tests/", so the test
  // does not depend on the working directory.
  const std::string file = std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/")) +
                           "/assets/images/customfont.png";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const auto size = pictureSize(bytes.str());
  ASSERT_TRUE(size) << file;
  const SheetRecord sheet = customFontSheetRecord();
  EXPECT_EQ(size->first, sheet.width);
  EXPECT_EQ(size->second, sheet.height);

  const auto frames = customFontFrames();
  ASSERT_EQ(frames.size(), kGlyphOrder.size());
  // Left edge, width and height of the first eight frames. Each left edge follows from the one
  // before: 3 + 25 + 3 = 31, then 31 + 15 + 3 = 49.
  const float fixed[8][4] = {{3, 25, 35},   {31, 15, 34},  {49, 28, 34},  {80, 28, 35},
                             {111, 28, 33}, {142, 28, 35}, {173, 27, 36}, {203, 28, 35}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(frames[i].x, fixed[i][0]);
    EXPECT_EQ(frames[i].y, 3);
    EXPECT_EQ(frames[i].width, fixed[i][1]);
    EXPECT_EQ(frames[i].height, fixed[i][2]);
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const GlyphFrame& f = frames[i];
    // The glyph order and the frames must run in step, and glyphOf depends on this form of name.
    EXPECT_EQ(f.name, std::string(1, kGlyphOrder[i]) + ".png");
    EXPECT_GE(f.x, 3);
    EXPECT_LE(f.x + f.width, sheet.width - 3) << f.name;
    EXPECT_LE(f.y + f.height, sheet.height) << f.name;
    // Packed left to right, 3 pixels apart, row after row.
    if (i == 0) continue;
    const GlyphFrame& before = frames[i - 1];
    // The same y means the same row, so the frame follows its neighbour. A different y means a new
    // row, which starts again at 3.
    EXPECT_EQ(f.x, f.y == before.y ? before.x + before.width + 3 : 3) << f.name;
  }
}

TEST(Font, TranslationsGiveTheTextOfTheLanguage) {
  EXPECT_EQ(translate("Loading...", "en"), "Loading...");
  EXPECT_EQ(translate("Hook", "en"), "Hook");
  EXPECT_EQ(translate("A chain is attached to a large stone.", "en"),
            "A chain is attached to a large stone.");
  // A row that exists but has no text in the language gives an empty string, while an unknown row
  // gives back the text it was asked for.
  EXPECT_EQ(translate("Hook", "de"), "");
  EXPECT_EQ(translate("No such row", "en"), "No such row");
  EXPECT_GE(translations().size(), 31u);
}

}  // namespace
}  // namespace tv

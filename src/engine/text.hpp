#pragma once
// Bitmap fonts and the text objects drawn with them.

#include <string>
#include <vector>

#include "engine/display.hpp"

namespace tv {

// One glyph of a sheet, in sheet pixels.
struct GlyphFrame {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0;
};

class BitmapFont {
 public:
  // `order` lists the characters of `frames`, one each, in the same order.
  BitmapFont(std::string name, std::string sheet, std::vector<GlyphFrame> frames, std::string order,
             float spaceWidth, float charSpacing, float lineSpacing);

  const std::string& name() const { return name_; }
  const std::string& sheet() const { return sheet_; }
  float scale() const { return scale_; }
  void setScale(float s) { scale_ = s; }
  void setOffset(char glyph, float offset);
  // Extra room before and after a glyph, in sheet pixels, for a glyph whose frame is narrower
  // than its drawing needs to keep clear of its neighbours.
  void setBearing(char glyph, float before, float after);

  struct Placed {
    const GlyphFrame* frame;
    float x, y;  // top left, in unscaled font pixels from the block's top left
    int index;   // place in the typing order: glyphs and spaces count, newlines and skipped
                 // characters do not
  };
  struct Layout {
    std::vector<Placed> glyphs;
    float width = 0, height = 0;  // unscaled font pixels: the union of the placed frames
    int lines = 0;
  };
  // Breaks the text into lines no wider than `wrap` content units at the current scale (a word
  // longer than that stands alone on its line), aligned left or centred within the block.
  //
  // Every size is in sheet pixels, scaled with the glyphs when drawn. A glyph advances by its frame
  // width plus the font's and the text's character spacing, and so does a space, whose width
  // stands in for the frame's; a glyph with a bearing has that much more room before and after
  // it. Lines lie the tallest frame plus both line spacings apart. A
  // glyph is drawn its vertical offset lower (negative: higher). Characters outside the glyph
  // order, other than space and newline, are skipped. The block is the drawn extent: it starts at
  // the first glyph of the widest line and at the highest glyph top, and ends at the last frame's
  // edges.
  Layout layout(const std::string& text, float wrap, bool centred, float charSpacing,
                float lineSpacing) const;

 private:
  std::string name_, sheet_;
  std::vector<GlyphFrame> frames_;
  int index_[256];
  float offset_[256] = {};
  float before_[256] = {}, after_[256] = {};
  float space_, charSpacing_, lineSpacing_;
  float lineHeight_ = 0;
  float scale_ = 1;
};

// A text block centred on its position.
class Text : public Node {
 public:
  Text(DisplayContext& ctx, const BitmapFont& font, std::string text, float wrap, bool centred,
       float charSpacing = -3, float lineSpacing = 0);

  const std::string& text() const { return text_; }
  void setText(std::string text, float wrap);
  void setWrap(float wrap);
  // The characters appear one by one, 50 ms apart, each fading in over 100 ms, from `now` on.
  void startTyping(double now);
  bool typing(double now) const;

  void draw(const DrawState& parentState) const override;

  // The block as laid out at the font's present scale (unscaled font pixels).
  const BitmapFont::Layout& layout() const;

 protected:
  float contentWidth() const override;
  float contentHeight() const override;
  void drawSelf(const DrawState& s) const override;

 private:
  // The font's scale may change after the text is made: the layout follows it when next asked.
  void relayout() const;
  const BitmapFont& font_;
  const std::string* sheet_;
  std::string text_;
  float wrap_;
  bool centred_;
  float charSpacing_, lineSpacing_;
  mutable float laidOutScale_ = 0;
  mutable BitmapFont::Layout layout_;
  double typeStart_ = -1;
  float sheetW_ = 0, sheetH_ = 0;
};

}  // namespace tv

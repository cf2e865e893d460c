/*
 * Breaks strings into lines of glyph frames and draws them as quads cut from one sheet. Layout
 * works in the font's unscaled units; the font's scale enters only in the wrap test, the reported
 * size and the drawing. A text keeps its last layout and makes a new one when its string or wrap
 * is set, or when a read finds that the font's scale has changed. Typing in leaves the layout
 * alone and only fades glyphs by their index.
 */
#include "engine/text.hpp"

#include <algorithm>
#include <cfloat>

#include "engine/platform.hpp"

namespace tv {

namespace {

constexpr double kTypeStepMs = 50;   // between two characters of a typed-in text
constexpr double kTypeFadeMs = 100;  // each character's fade from clear to solid

// A plain char may be signed, and a negative one would index before the start of the tables.
unsigned char byte(char c) {
  return static_cast<unsigned char>(c);
}

}  // namespace

BitmapFont::BitmapFont(std::string name, std::string sheet, std::vector<GlyphFrame> frames,
                       std::string order, float spaceWidth, float charSpacing, float lineSpacing)
    : name_(std::move(name)),
      sheet_(std::move(sheet)),
      frames_(std::move(frames)),
      space_(spaceWidth),
      charSpacing_(charSpacing),
      lineSpacing_(lineSpacing) {
  // -1 marks a character the font cannot draw.
  std::fill(std::begin(index_), std::end(index_), -1);
  const std::size_t n = std::min(order.size(), frames_.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The skipped character still uses up its frame number, so the characters after it keep
    // theirs.
    if (order[i] == ' ' || order[i] == '\n') continue;
    index_[byte(order[i])] = static_cast<int>(i);
  }
  for (const GlyphFrame& f : frames_) lineHeight_ = std::max(lineHeight_, f.height);
}

// Read during layout, so a text already laid out shows a new offset only after its next layout.
void BitmapFont::setOffset(char glyph, float offset) {
  offset_[byte(glyph)] = offset;
}

void BitmapFont::setBearing(char glyph, float before, float after) {
  before_[byte(glyph)] = before;
  after_[byte(glyph)] = after;
}

// Breaks the lines first, then places them, since centring needs the widest line. The result
// points into the font's own frames and must not outlive them.
BitmapFont::Layout BitmapFont::layout(const std::string& text, float wrap, bool centred,
                                      float charSpacing, float lineSpacing) const {
  const float step = charSpacing_ + charSpacing;  // added to every advance
  const float spaceAdvance = space_ + step;
  const float lineStep = lineHeight_ + lineSpacing_ + lineSpacing;
  // A line fits while its drawn width, scaled, stays within the wrap width.
  auto fits = [&](float width) { return width * scale_ <= wrap + 1e-3f; };

  struct Line {
    std::vector<Placed> glyphs;
    float width = 0;  // from the line's start to its last frame's right edge
  };
  std::vector<Line> lines;
  std::vector<Placed> word;
  // Counts spaces and drawn glyphs, but not newlines or characters the font lacks, so a space
  // takes a typing step too.
  int typed = 0;

  std::size_t i = 0;
  // The <= gives a text that ends in a newline its last, empty line: "A\n" makes two lines.
  while (i <= text.size()) {
    // One paragraph: up to the next newline.
    const std::size_t end = std::min(text.find('\n', i), text.size());
    lines.emplace_back();
    float pen = 0;  // where the next glyph of the line would go
    int spaces = 0;
    std::size_t j = i;
    while (j < end) {
      if (text[j] == ' ') {
        ++spaces;
        ++typed;
        ++j;
        continue;
      }
      // One word: glyphs placed from 0, skipping what the font cannot draw.
      word.clear();
      float wordPen = 0, wordWidth = 0;
      for (; j < end && text[j] != ' '; ++j) {
        const int k = index_[byte(text[j])];
        if (k < 0) continue;
        const GlyphFrame& f = frames_[static_cast<std::size_t>(k)];
        const float x = wordPen + before_[byte(text[j])];
        word.push_back({&f, x, offset_[byte(text[j])], typed++});
        wordWidth = x + f.width;
        // With width 10, bearings 1 and 2 and a step of 1, a first glyph ends at 11 and the next
        // starts from 14.
        wordPen = x + f.width + after_[byte(text[j])] + step;
      }
      // The spaces counted so far carry over to the next word that can be drawn.
      if (word.empty()) continue;
      Line* line = &lines.back();
      // Spaces that start a paragraph indent it; spaces at a break are dropped.
      float start = pen + spaces * spaceAdvance;
      // A word is never split: one wider than the wrap gets a line to itself and overruns it.
      if (!line->glyphs.empty() && !fits(start + wordWidth)) {
        lines.emplace_back();
        line = &lines.back();
        start = 0;
      }
      for (Placed p : word) {
        p.x += start;
        line->glyphs.push_back(p);
      }
      line->width = start + wordWidth;
      pen = start + wordPen;
      spaces = 0;
    }
    i = end + 1;
  }
  if (text.empty()) lines.clear();

  Layout out;
  out.lines = static_cast<int>(lines.size());
  float blockWidth = 0;
  for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width);
  float left = FLT_MAX, top = FLT_MAX, right = -FLT_MAX, bottom = -FLT_MAX;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Centred on the widest line, not on the wrap width: beside a line of 100, one of 60 moves
    // right by 20.
    const float dx = centred ? (blockWidth - lines[n].width) / 2 : 0;
    const float lineTop = static_cast<float>(n) * lineStep;
    for (Placed p : lines[n].glyphs) {
      p.x += dx;
      p.y += lineTop;  // p.y held the glyph's offset
      left = std::min(left, p.x);
      right = std::max(right, p.x + p.frame->width);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y + p.frame->height);
      out.glyphs.push_back(p);
    }
  }
  // Without glyphs the bounds still hold their FLT_MAX starting values, so leave before using
  // them; the line count stands.
  if (out.glyphs.empty()) return out;
  // Moves the block's top left to 0, 0, which also takes out any indent that all lines share.
  for (Placed& p : out.glyphs) {
    p.x -= left;
    p.y -= top;
  }
  out.width = right - left;
  out.height = bottom - top;
  return out;
}

Text::Text(DisplayContext& ctx, const BitmapFont& font, std::string text, float wrap, bool centred,
           float charSpacing, float lineSpacing)
    : font_(font),
      sheet_(ctx.paths.intern(font.sheet())),
      text_(std::move(text)),
      wrap_(wrap),
      centred_(centred),
      charSpacing_(charSpacing),
      lineSpacing_(lineSpacing) {
  if (ctx.assets) {
    if (auto size = ctx.assets->imageSize(font.sheet())) {
      sheetW_ = size->first;
      sheetH_ = size->second;
    } else if (ctx.missing) {
      ctx.missing(font.sheet());
    }
  }
  relayout();
}

void Text::relayout() const {
  layout_ = font_.layout(text_, wrap_, centred_, charSpacing_, lineSpacing_);
  laidOutScale_ = font_.scale();
}

// Scale decides where lines break, so a change of it calls for a new layout.
const BitmapFont::Layout& Text::layout() const {
  if (laidOutScale_ != font_.scale()) relayout();
  return layout_;
}

void Text::setText(std::string text, float wrap) {
  text_ = std::move(text);
  wrap_ = wrap;
  relayout();
}

void Text::setWrap(float wrap) {
  wrap_ = wrap;
  relayout();
}

void Text::startTyping(double now) {
  typeStart_ = now;
}

bool Text::typing(double now) const {
  if (typeStart_ < 0) return false;
  const auto& glyphs = layout().glyphs;
  if (glyphs.empty()) return false;
  int last = 0;
  for (const auto& p : glyphs) last = std::max(last, p.index);
  // With a last index of 9, typing ends 50 * 9 + 100 = 550 ms after its start.
  return now < typeStart_ + kTypeStepMs * last + kTypeFadeMs;
}

float Text::contentWidth() const {
  return layout().width * font_.scale();
}
float Text::contentHeight() const {
  return layout().height * font_.scale();
}

void Text::draw(const DrawState& parentState) const {
  layout();
  Node::draw(parentState);
}

void Text::drawSelf(const DrawState& s) const {
  if (sheetW_ <= 0 || sheetH_ <= 0) return;  // no sheet to cut the glyphs from
  const auto& lay = layout();
  const float k = font_.scale();
  // Glyphs are placed from the block's top left, while boxes are given by their centre.
  const Box block = localBounds();
  const float left = block.cx - block.w / 2, top = block.cy - block.h / 2;
  for (const auto& p : lay.glyphs) {
    float a = 1;
    if (typeStart_ >= 0) {
      // Index 3 starts its fade at 150 ms and is half solid at 200, just as index 4 starts.
      const double t = s.time - typeStart_ - kTypeStepMs * p.index;
      a = static_cast<float>(std::clamp(t / kTypeFadeMs, 0.0, 1.0));
      if (a <= 0) continue;
    }
    const GlyphFrame& f = *p.frame;
    const Box quad{left + (p.x + f.width / 2) * k, top + (p.y + f.height / 2) * k, f.width * k,
                   f.height * k};
    emitQuad(s, quad, sheet_, {1, 1, 1, a}, f.x / sheetW_, f.y / sheetH_, (f.x + f.width) / sheetW_,
             (f.y + f.height) / sheetH_);
  }
}

}  // namespace tv

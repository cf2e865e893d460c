/*
 * Turns the display tree into quads and finds the nodes under a touch. Drawing runs downwards:
 * stateFor folds a node's transform, alpha and mask into the state inherited from its parent, and
 * emitQuad appends the result to one shared list, so list order is stacking order. Touches run
 * from the top of the stack instead, taking the content point back through inverse world
 * transforms to test boxes and masks. That climb follows parent_, which adopt sets whenever a
 * group takes ownership of a child.
 */
#include "engine/display.hpp"

#include <algorithm>
#include <cfloat>

#include "engine/particles.hpp"
#include "engine/platform.hpp"

namespace tv {

// Each distinct path gets one heap string that lives as long as the pool, so equal paths yield the
// same pointer.
const std::string* PathPool::intern(const std::string& path) {
  auto& slot = strings_[path];
  if (!slot) slot = std::make_unique<std::string>(path);
  return slot.get();
}

// The scale is derived from the unscaled width: 50 on a picture 200 wide gives xScale 0.25. An
// image with no width yet adopts w as its natural width, and later calls scale from that.
void Node::setWidth(float w) {
  const float cw = contentWidth();
  if (cw > 0) {
    xScale = w / cw;
  } else {
    assumeWidth(w);
  }
}

void Node::setHeight(float h) {
  const float ch = contentHeight();
  if (ch > 0) {
    yScale = h / ch;
  } else {
    assumeHeight(h);
  }
}

float Node::get(Prop p) const {
  switch (p) {
    case Prop::x: return x;
    case Prop::y: return y;
    case Prop::width: return width();
    case Prop::height: return height();
    case Prop::rotation: return rotation;
    case Prop::alpha: return alpha;
    case Prop::xScale: return xScale;
    case Prop::yScale: return yScale;
    case Prop::count: break;
  }
  return 0;
}

void Node::set(Prop p, float v) {
  switch (p) {
    case Prop::x: x = v; break;
    case Prop::y: y = v; break;
    case Prop::width: setWidth(v); break;
    case Prop::height: setHeight(v); break;
    case Prop::rotation: rotation = v; break;
    // Clamped here, so a value that overshoots cannot leave 0 to 1; writing the field directly
    // bypasses this.
    case Prop::alpha: alpha = std::clamp(v, 0.0f, 1.0f); break;
    case Prop::xScale: xScale = v; break;
    case Prop::yScale: yScale = v; break;
    case Prop::count: break;
  }
}

Affine Node::localTransform() const {
  // The rightmost factor acts first, which keeps scaling on the node's own axes. With xScale 2,
  // rotation 90 and position (100, 50), the point (10, 0) becomes (20, 0), then (0, 20), then
  // (100, 70).
  return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
}

Affine Node::worldTransform() const {
  Affine t = localTransform();
  // Ancestors multiply from the left because their transforms apply after those beneath them.
  for (const Group* g = parent_; g; g = g->parent_) t = g->localTransform() * t;
  return t;
}

Box Node::localBounds() const {
  const float w = contentWidth(), h = contentHeight();
  // The anchor becomes the origin: for width 100, anchorX 0 puts the box centre at 50, so the box
  // runs from 0 to 100.
  return {(0.5f - anchorX) * w, (0.5f - anchorY) * h, w, h};
}

bool Node::hits(float px, float py, AssetInfo* assets) const {
  const Affine toLocal = worldTransform().inverse();
  const Vec2 p = toLocal.apply({px, py});
  if (!localBounds().contains(p.x, p.y)) return false;
  // A mask on this node or on any ancestor group cuts the shape down to its light parts.
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->mask || !assets) continue;
    // Each mask is placed in its holder's coordinates, so the content point is converted afresh
    // for every masked ancestor.
    const Vec2 q = n->worldTransform().inverse().apply({px, py});
    const Mask& m = *n->mask;
    const float mw = m.width * m.xScale, mh = m.height * m.yScale;
    if (mw <= 0 || mh <= 0) continue;
    const float u = (q.x - m.x) / mw + 0.5f, v = (q.y - m.y) / mh + 0.5f;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    // Nearly black counts as dark too. When no mask value can be had, the mask does not block the
    // touch.
    if (auto value = assets->maskValue(*m.path, u, v); value && *value <= 0.02f) return false;
  }
  return true;
}

// A quad carries a single mask, so a node's own mask replaces the inherited one in drawing. An
// inherited mask needs no adjustment, as its matrix starts from content units.
DrawState Node::stateFor(const DrawState& parentState) const {
  DrawState s = parentState;
  s.transform = parentState.transform * localTransform();
  s.alpha = parentState.alpha * alpha;
  if (mask && mask->path) {
    s.mask = &*mask;
    // Mask coordinates: centred on this node plus the offset, spanning the mask's scaled size.
    const float mw = mask->width * mask->xScale, mh = mask->height * mask->yScale;
    if (mw > 0 && mh > 0) {
      // Read from right to left: remove the offset, divide by the size, move the centre to 0.5.
      // With mw 200 and offset 20, x = 70 gives 50, 0.25, then 0.75, matching u in hits.
      const Affine local = Affine::translate(0.5f, 0.5f) * Affine::scale(1 / mw, 1 / mh) *
                           Affine::translate(-mask->x, -mask->y);
      s.maskFromContent = local * s.transform.inverse();
    }
  }
  return s;
}

void Node::emitQuad(const DrawState& s, Box b, TextureKey tex, Rgba color, float u0, float v0,
                    float u1, float v1) const {
  Quad q;
  q.texture = tex;
  const float l = b.cx - b.w / 2, r = b.cx + b.w / 2, t = b.cy - b.h / 2, bo = b.cy + b.h / 2;
  q.corner[0] = s.transform.apply({l, t});
  q.corner[1] = s.transform.apply({r, t});
  q.corner[2] = s.transform.apply({r, bo});
  q.corner[3] = s.transform.apply({l, bo});
  q.u0 = u0, q.v0 = v0, q.u1 = u1, q.v1 = v1;
  // Opacity comes from the accumulated alpha; the tint contributes only its colour factors.
  q.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * s.alpha};
  q.blend = blend;
  if (s.mask) {
    q.mask = s.mask->path;
    q.maskFromContent = s.maskFromContent;
  }
  s.out->quads.push_back(q);
}

void Node::draw(const DrawState& parentState) const {
  if (!visible || removed_ || alpha <= 0) return;
  const DrawState s = stateFor(parentState);
  if (s.alpha <= 0) return;
  drawSelf(s);
}

void Group::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void Group::insert(Node& child) {
  Group* from = child.parent_;
  if (!from) return;
  auto it = std::find_if(from->children_.begin(), from->children_.end(),
                         [&](const auto& p) { return p.get() == &child; });
  if (it == from->children_.end()) return;
  // Ownership must leave the slot before the erase, which would otherwise free the child. Within
  // the same group this moves it to the end, hence to the top.
  std::unique_ptr<Node> owned = std::move(*it);
  from->children_.erase(it);
  adopt(std::move(owned));
}

// Unlike remove, this frees the node at once, so pointers to it or its descendants become invalid.
// A node that is not a direct child is left alone.
void Group::erase(Node& child) {
  std::erase_if(children_, [&](const auto& p) { return p.get() == &child; });
}

// Unites the children's boxes after their own transforms, so a 100 by 50 child turned by 90
// degrees contributes 50 by 100. Hidden children still count, removed ones do not.
Box Group::localBounds() const {
  float l = FLT_MAX, t = FLT_MAX, r = -FLT_MAX, b = -FLT_MAX;
  for (const auto& c : children_) {
    if (c->removed()) continue;
    const Box cb = c->localBounds();
    if (cb.w <= 0 && cb.h <= 0) continue;
    const Affine ct = c->localTransform();
    const Vec2 pts[4] = {ct.apply({cb.cx - cb.w / 2, cb.cy - cb.h / 2}),
                         ct.apply({cb.cx + cb.w / 2, cb.cy - cb.h / 2}),
                         ct.apply({cb.cx + cb.w / 2, cb.cy + cb.h / 2}),
                         ct.apply({cb.cx - cb.w / 2, cb.cy + cb.h / 2})};
    for (const Vec2& p : pts) {
      l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    }
  }
  // The limits start inverted and stay so only if no child contributed.
  if (l > r) return {0, 0, 0, 0};
  return {(l + r) / 2, (t + b) / 2, r - l, b - t};
}

// Measured anew on each call, so it follows the children as they move; setWidth on a group scales
// against the extent at that moment.
float Group::contentWidth() const {
  return localBounds().w;
}
float Group::contentHeight() const {
  return localBounds().h;
}

void Group::draw(const DrawState& parentState) const {
  if (!visible || removed() || alpha <= 0) return;
  const DrawState s = stateFor(parentState);
  if (s.alpha <= 0) return;
  // Particles lie above every picture of the group that holds their emitter.
  for (const auto& c : children_)
    if (!c->isEmitter()) c->draw(s);
  // Those of one picture and blend go out together across the group's emitters, so that a row of
  // torches costs a draw call for each picture, not for each torch.
  constexpr std::size_t kRoom = 16;
  ParticleKind kinds[kRoom];
  std::size_t count = 0;
  bool fits = true;
  for (const auto& c : children_)
    if (c->isEmitter() && fits)
      fits = static_cast<const Emitter&>(*c).addKinds(kinds, count, kRoom);
  if (!fits) {  // more kinds than any room has: emitter by emitter
    for (const auto& c : children_)
      if (c->isEmitter()) c->draw(s);
    return;
  }
  // Kinds form the outer loop: two emitters that both hold kinds A and B come out as A, A, B, B,
  // leaving equal quads adjacent for batching.
  for (std::size_t k = 0; k < count; ++k)
    for (const auto& c : children_)
      if (c->isEmitter()) static_cast<const Emitter&>(*c).drawKind(s, kinds[k]);
}

// A picture without a known size stays at 0 by 0 until setWidth and setHeight supply one.
Image::Image(DisplayContext& ctx, const std::string& path) : path_(ctx.paths.intern(path)) {
  if (ctx.assets) {
    if (auto size = ctx.assets->imageSize(path)) {
      naturalW_ = size->first;
      naturalH_ = size->second;
    } else if (ctx.missing) {
      ctx.missing(path);
    }
  }
}

void Image::drawSelf(const DrawState& s) const {
  emitQuad(s, localBounds(), path_, {1, 1, 1, 1});
}

void Rect::drawSelf(const DrawState& s) const {
  emitQuad(s, localBounds(), nullptr, fill);
}

void setMask(DisplayContext& ctx, Node& node, const std::string& path, float x, float y,
             float xScale, float yScale) {
  const auto size = ctx.assets ? ctx.assets->imageSize(path) : std::nullopt;
  if (!size) {
    if (ctx.missing) ctx.missing(path);
    // A failed lookup also drops any mask set earlier.
    node.mask.reset();
    return;
  }
  node.mask = Mask{ctx.paths.intern(path), x, y, xScale, yScale, size->first, size->second};
}

namespace {

bool canTakeTouches(const Node& n) {
  // Removal outranks hitTestable.
  if (n.removed()) return false;
  return n.hitTestable || (n.visible && n.alpha > 0);
}

// Children are visited last to first and before their group, giving uppermost first. A group that
// cannot take touches shuts out its whole subtree, hit-testable children included.
void collect(const Node& n, float x, float y, AssetInfo* assets, std::vector<Node*>& out) {
  if (!canTakeTouches(n)) return;
  if (const auto* g = dynamic_cast<const Group*>(&n)) {
    const auto& kids = g->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(**it, x, y, assets, out);
  }
  if (n.touchHandler() && n.hits(x, y, assets)) out.push_back(const_cast<Node*>(&n));
}

}  // namespace

std::vector<Node*> touchTargets(const Group& root, float x, float y, AssetInfo* assets) {
  std::vector<Node*> out;
  collect(root, x, y, assets, out);
  return out;
}

bool isShown(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (!n->visible || n->removed() || n->alpha <= 0) return false;
  }
  return true;
}

}  // namespace tv

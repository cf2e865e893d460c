#pragma once
// The display tree: groups, pictures, rectangles, texts and particle emitters, drawn in insertion
// order (later on top). Positions are centres in the parent's coordinates unless an anchor is set.
//
// A group owns its children. Nothing is freed while a scene runs: taking a node off the display
// (`remove`) only stops drawing and touching it, so pointers that a room keeps stay valid until its
// scene is destroyed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/drawlist.hpp"
#include "engine/geometry.hpp"

namespace tv {

class AssetInfo;
class Group;
class Node;

struct Touch {
  enum Phase { began, moved, ended, cancelled };
  Phase phase = began;
  float x = 0, y = 0;            // content units
  float xStart = 0, yStart = 0;  // where the touch began
};

// Returns true when the touch is handled: it then reaches nothing beneath.
using TouchHandler = std::function<bool(Node&, const Touch&)>;

// The properties that tweens animate.
enum class Prop { x, y, width, height, rotation, alpha, xScale, yScale, count };

// A greyscale picture that hides what it covers where it is dark. Centred on the masked object
// (plus the offset), at the mask's natural size times its scale, turning with the object.
struct Mask {
  const std::string* path = nullptr;
  float x = 0, y = 0, xScale = 1, yScale = 1;
  float width = 0, height = 0;  // the mask picture's natural size
};

// Interns picture paths so that draw lists and caches compare them by pointer.
class PathPool {
 public:
  const std::string* intern(const std::string& path);

 private:
  std::unordered_map<std::string, std::unique_ptr<std::string>> strings_;
};

// Shared by every node of one game: where sizes come from and where paths are interned.
struct DisplayContext {
  AssetInfo* assets = nullptr;
  PathPool paths;
  std::function<void(const std::string&)> missing;  // told each missing picture once
};

struct DrawState {
  Affine transform;
  float alpha = 1;
  const Mask* mask = nullptr;
  Affine maskFromContent;
  DrawList* out = nullptr;
  double time = 0;  // the game clock, for effects that run by themselves (typed-in text)
};

class Node {
 public:
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  float x = 0, y = 0;
  float rotation = 0;  // degrees, clockwise
  float xScale = 1, yScale = 1;
  float alpha = 1;
  bool visible = true;
  // Takes touches even while hidden or fully transparent.
  bool hitTestable = false;
  // 0.5, 0.5 is the centre; 0, 0 the top left.
  float anchorX = 0.5f, anchorY = 0.5f;
  Rgba tint;  // r, g, b factors 0..1; alpha is the `alpha` field
  Blend blend = Blend::alpha;
  std::optional<Mask> mask;

  Group* parent() const { return parent_; }
  bool removed() const { return removed_; }
  // Takes the node off the display for good; it stays allocated until its owner goes.
  void remove() { removed_ = true; }

  void setTouch(TouchHandler handler) { touch_ = std::move(handler); }
  const TouchHandler& touchHandler() const { return touch_; }

  // Width and height as drawn (natural size times scale); setting them changes the scale.
  virtual float width() const { return contentWidth() * xScale; }
  virtual float height() const { return contentHeight() * yScale; }
  void setWidth(float w);
  void setHeight(float h);
  void setSize(float w, float h) {
    setWidth(w);
    setHeight(h);
  }
  void moveTo(float nx, float ny) {
    x = nx;
    y = ny;
  }

  float get(Prop p) const;
  void set(Prop p, float v);

  // This node's transform within its parent.
  Affine localTransform() const;
  // From this node's own coordinates (centre at the origin) to content units.
  Affine worldTransform() const;
  // Whether a touch at content point (px, py) lands on this node's shape (box and mask).
  bool hits(float px, float py, AssetInfo* assets) const;

  // Appends this node's quads (and its children's) to the draw list.
  virtual void draw(const DrawState& parentState) const;

  virtual bool isEmitter() const { return false; }
  // Whether the rest of the touch that began on this node should reach it alone (a drag).
  virtual bool wantsFocus() const { return false; }

 protected:
  Node() = default;
  // The node's own extent before scaling, centred according to the anchor.
  virtual float contentWidth() const { return 0; }
  virtual float contentHeight() const { return 0; }
  // Local bounds before scale, in the node's coordinates with the anchor at the origin.
  virtual Box localBounds() const;
  virtual void drawSelf(const DrawState&) const {}
  // A node whose natural size is unknown (a missing picture) takes the size it is given.
  virtual void assumeWidth(float) {}
  virtual void assumeHeight(float) {}
  DrawState stateFor(const DrawState& parentState) const;
  void emitQuad(const DrawState& s, Box local, TextureKey tex, Rgba color, float u0 = 0,
                float v0 = 0, float u1 = 1, float v1 = 1) const;

 private:
  friend class Group;
  Group* parent_ = nullptr;
  bool removed_ = false;
  TouchHandler touch_;
};

class Group : public Node {
 public:
  Group() = default;

  template <class T>
  T& insert(std::unique_ptr<T> child) {
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }
  // Moves a child of another group (or this one) to the top of this group.
  void insert(Node& child);

  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // Frees every child at once; used when a scene's view is destroyed.
  void clear() { children_.clear(); }
  // Frees one child (and everything in it).
  void erase(Node& child);

  void draw(const DrawState& parentState) const override;

 protected:
  float contentWidth() const override;
  float contentHeight() const override;
  Box localBounds() const override;

 private:
  void adopt(std::unique_ptr<Node> child);
  std::vector<std::unique_ptr<Node>> children_;
};

// A picture by path. Its natural size comes from the file; most rooms give the size.
class Image : public Node {
 public:
  Image(DisplayContext& ctx, const std::string& path);
  const std::string& path() const { return *path_; }

 protected:
  float contentWidth() const override { return naturalW_; }
  float contentHeight() const override { return naturalH_; }
  void drawSelf(const DrawState& s) const override;
  void assumeWidth(float w) override { naturalW_ = w; }
  void assumeHeight(float h) override { naturalH_ = h; }

 private:
  const std::string* path_;
  float naturalW_ = 0, naturalH_ = 0;
};

// A solid rectangle (black curtains, bands, invisible touch areas).
class Rect : public Node {
 public:
  Rect(float w, float h) : w_(w), h_(h) {}
  Rgba fill{0, 0, 0, 1};

 protected:
  float contentWidth() const override { return w_; }
  float contentHeight() const override { return h_; }
  void drawSelf(const DrawState& s) const override;

 private:
  float w_, h_;
};

// Puts a mask on a picture or a group: the mask picture centred on the node plus (x, y), at its
// natural size times the scales. A missing mask leaves the node unmasked.
void setMask(DisplayContext& ctx, Node& node, const std::string& path, float x = 0, float y = 0,
             float xScale = 1, float yScale = 1);

// Finds the handlers for a touch at (x, y): uppermost first, skipping nodes that cannot take
// touches (hidden or fully transparent and not hit-testable, removed, or without a handler).
std::vector<Node*> touchTargets(const Group& root, float x, float y, AssetInfo* assets);

// Whether the node is shown: itself and every ancestor visible, not removed, alpha above 0.
bool isShown(const Node& node);

}  // namespace tv

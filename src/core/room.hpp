#pragma once
// The vocabulary a scene is written in. A scene file builds its pictures, touch areas, sounds and
// effects through its Room and says what a tap does; the Room owns all of it and ends all of it
// with the scene: display objects, timers, tweens, clips, emitters and sounds. The touch rule (act
// on a touch's beginning, never during a scene change) is applied here once, for every handler.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "engine/particles.hpp"

namespace tv {

class Reel;

// What a sound play may name: a channel (0: the first free one from 5 up), a loop count, a call
// when it ends, and a fade-in.
struct Play {
  int channel = 0;
  int loops = 0;
  std::function<void(const SoundEnd&)> onComplete = {};
  double fadeInMs = 0;  // rises from silence over this time
};

// For building pictures that start out unseen: `c.lid = &hidden(room.image(...))`.
template <class T>
T& hidden(T& node) {
  node.visible = false;
  return node;
}
template <class T>
T& transparent(T& node) {
  node.alpha = 0;
  return node;
}

class Room : public SceneBase {
 public:
  using Builder = void (*)(Room&);
  Room(GameState& g, SceneId id, Builder build);
  ~Room() override;

  SceneId id() const { return id_; }
  const SceneInfo& sceneInfo() const { return info(id_); }
  GameState& game() { return g_; }
  double now() const { return g_.now; }

  // --- The saved game
  int operator[](Key k) const { return g_[k]; }
  void set(Key k, int value) { g_.set(k, value); }
  bool held(Item item) const { return g_.flags(item).pickup == 1; }
  bool taken(Item item) const { return g_.flags(item).remove == 1; }
  bool selected(Item item) const { return g_.flags(item).selected == 1; }

  // --- Pictures, drawn in the order they are made; `parent` defaults to the scene's view.
  Group& view() { return *view_; }
  Image& image(const std::string& path, Box box, Group* parent = nullptr);
  // A picture at its natural size, centred on (x, y).
  Image& image(const std::string& path, float x, float y, Group* parent = nullptr);
  Rect& rect(Box box, Rgba fill = {0, 0, 0, 1}, Group* parent = nullptr);
  Group& group(float x = 0, float y = 0, Group* parent = nullptr);
  // A frame animation, created hidden and taking touches while hidden.
  Reel& reel(const std::vector<std::string>& paths, Box box, Group* parent = nullptr);
  // "images/<stem>1.jpg" .. "images/<stem><count>.jpg" (or .png).
  static std::vector<std::string> frames(const std::string& stem, int count,
                                         const std::string& ext = ".jpg");
  // A greyscale mask on a picture or group, centred on it plus (x, y); it counts for touches too.
  void mask(Node& node, const std::string& path, float x = 0, float y = 0, float xScale = 1,
            float yScale = 1) {
    setMask(g_.display, node, path, x, y, xScale, yScale);
  }
  Text& text(const std::string& content, float x, float y, float wrap, bool centred = false,
             Group* parent = nullptr);

  // --- Touch. The handler runs on a touch's beginning while no scene change is under way.
  void onTap(Node& node, std::function<void()> handler);
  // Every phase, for dragging; the handler says whether it handled the touch.
  void onTouch(Node& node, std::function<bool(const Touch&)> handler);
  // An invisible touch area.
  Rect& area(Box box, std::function<void()> handler, Group* parent = nullptr);

  // --- Time. Every timer and tween is filed in the registries and ends with the scene.
  void after(double ms, std::function<void()> fn, std::string key = {});
  void cancel(const std::string& key);
  void tween(Node& node, TweenSpec spec, std::string key = {});
  void fade(Node& node, float alpha, double ms, std::function<void()> done = {});
  void move(Node& node, float x, float y, double ms, Ease easing = Ease::linear,
            std::function<void()> done = {});

  // --- Sound. Sounds are loaded with the scene and let go when it is destroyed.
  Sound sound(const std::string& path);
  int play(const std::string& path, Play options = {});
  int play(const Sound& sound, Play options = {});
  // Hands a loaded sound over to something that disposes of it (the long one-shots).
  Sound release(const std::string& path);
  std::vector<std::string> loadedSounds() const;

  // --- Particles.
  ParticleSystem& particles();
  ParticleSystem* particlesIfAny() { return particles_.get(); }
  // Whether a typed-in text is still appearing.
  bool typing() const;

  // --- Leaving: the curtain closes now and `target` follows 400 ms later.
  void go(SceneId target);

  // --- The room's own per-visit data: created on first use, gone with the scene.
  template <class T>
  T& local() {
    if (!local_.has_value()) local_ = std::make_shared<T>();
    return *std::any_cast<std::shared_ptr<T>&>(local_);
  }

  // SceneBase
  void create() override;
  void enter() override;
  void exit() override;
  void destroy() override;

 private:
  GameState& g_;
  SceneId id_;
  Builder build_;
  Group* view_ = nullptr;
  std::unique_ptr<ParticleSystem> particles_;
  std::vector<std::pair<std::string, Sound>> sounds_;
  std::vector<Text*> typedTexts_;
  bool listening_ = false;
  std::any local_;
};

}  // namespace tv

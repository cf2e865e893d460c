#pragma once
// One-shot timers and property tweens on a clock that the platform advances 30 times a second.
//
// Every timer and every tween has an entry of its own: `cancelAll` ends each of them, also one that
// falls due in the very frame in which it is cancelled. A key names an entry only so that one can
// be cancelled early; starting another under the same key leaves the first one running.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace tv {

constexpr double kFrameMs = 1000.0 / 30.0;

class Timers {
 public:
  using Id = std::uint64_t;
  Id after(double now, double ms, std::function<void()> fn, std::string key = {});
  void cancel(Id id);
  void cancel(const std::string& key);  // every pending timer filed under the key
  void cancelAll();
  // Fires every timer due by `now`, earliest first. `between` runs after each callback: the game
  // performs a requested scene change there, before the next timer is looked at.
  void update(double now, const std::function<void()>& between = {});
  bool pending(const std::string& key) const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Id id;
    double due;
    std::function<void()> fn;
    std::string key;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  Id next_ = 1;
};

enum class Ease { linear, inQuad, outQuad, inOutQuad, inExpo, outExpo };
float ease(Ease e, float t);

struct TweenTarget {
  Prop prop;
  float to;
};

struct TweenSpec {
  std::vector<TweenTarget> targets;
  double ms = 0;
  double delay = 0;
  Ease easing = Ease::linear;
  std::function<void()> onComplete;
};

// Tweens read their start values at their first frame. Of two tweens on one property of one node
// the later one decides from its first frame on; different properties are independent. A property
// set at once while a tween moves it (a room putting a picture back, showing it whole) keeps that
// value: the tween lets go of that property and goes on with its others. Angles are absolute: a
// tween to 270 from 0 turns three quarters, never the short way.
class Tweens {
 public:
  using Id = std::uint64_t;
  Id start(double now, Node& node, TweenSpec spec, std::string key = {});
  void cancel(Id id);
  void cancel(const std::string& key);
  void cancelAll();
  void update(double now, const std::function<void()>& between = {});
  std::size_t size() const { return entries_.size(); }

 private:
  struct Channel {
    Prop prop;
    float from = 0, to = 0;
    bool active = true;
    bool wrote = false;  // `left` holds what this channel last gave the node
    float left = 0;
  };
  struct Entry {
    Id id;
    Node* node;
    double begin;  // after the delay
    double ms;
    Ease easing;
    std::vector<Channel> channels;
    std::function<void()> onComplete;
    std::string key;
    bool started = false;
    bool cancelled = false;
  };
  void takeOver(Entry& fresh);
  std::vector<Entry> entries_;
  Id next_ = 1;
};

// Listeners of the per-frame event (frame animations step on it).
class FrameListeners {
 public:
  using Id = std::uint64_t;
  Id add(std::function<void()> fn);
  void remove(Id id);
  void update();
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<Id, std::function<void()>>> entries_;
  Id next_ = 1;
};

}  // namespace tv

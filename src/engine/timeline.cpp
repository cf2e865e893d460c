#include "engine/timeline.hpp"

#include <algorithm>
#include <cmath>

namespace tv {

Timers::Id Timers::after(double now, double ms, std::function<void()> fn, std::string key) {
  const Id id = next_++;
  entries_.push_back({id, now + ms, std::move(fn), std::move(key)});
  return id;
}

void Timers::cancel(Id id) {
  for (auto& e : entries_)
    if (e.id == id) e.cancelled = true;
}

void Timers::cancel(const std::string& key) {
  for (auto& e : entries_)
    if (e.key == key) e.cancelled = true;
}

void Timers::cancelAll() {
  for (auto& e : entries_) e.cancelled = true;
}

bool Timers::pending(const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.cancelled && e.key == key; });
}

void Timers::update(double now, const std::function<void()>& between) {
  // Fire due timers one at a time, earliest first (ties in order of starting), re-reading the list
  // after each: a callback may cancel or start timers.
  for (;;) {
    auto best = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->cancelled || it->due > now + 1e-6) continue;
      if (best == entries_.end() || it->due < best->due) best = it;
    }
    if (best == entries_.end()) break;
    std::function<void()> fn = std::move(best->fn);
    entries_.erase(best);
    fn();
    if (between) between();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

float ease(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::linear: return t;
    case Ease::inQuad: return t * t;
    case Ease::outQuad: return t * (2 - t);
    case Ease::inOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::inExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::outExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
  }
  return t;
}

Tweens::Id Tweens::start(double now, Node& node, TweenSpec spec, std::string key) {
  Entry e{next_++,     &node, now + spec.delay,           spec.ms,
          spec.easing, {},    std::move(spec.onComplete), std::move(key)};
  for (const auto& t : spec.targets) e.channels.push_back({t.prop, 0, t.to});
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void Tweens::cancel(Id id) {
  for (auto& e : entries_)
    if (e.id == id) e.cancelled = true;
}

void Tweens::cancel(const std::string& key) {
  for (auto& e : entries_)
    if (e.key == key) e.cancelled = true;
}

void Tweens::cancelAll() {
  for (auto& e : entries_) e.cancelled = true;
}

namespace {

// What a property's setting leaves in the node: a size is held as a scale, so that a group whose
// content changes shape (a frame of a clip moving) does not count as resized.
float held(const Node& node, Prop p) {
  switch (p) {
    case Prop::width: return node.get(Prop::xScale);
    case Prop::height: return node.get(Prop::yScale);
    default: return node.get(p);
  }
}

}  // namespace

void Tweens::takeOver(Entry& fresh) {
  for (auto& e : entries_) {
    if (&e == &fresh || e.cancelled || e.node != fresh.node || !e.started) continue;
    for (auto& c : e.channels)
      for (const auto& f : fresh.channels)
        if (c.prop == f.prop) c.active = false;
  }
}

void Tweens::update(double now, const std::function<void()>& between) {
  // First every tween whose first frame this is reads its start values (as the previous frame
  // left them) and takes its properties over from older tweens; then all of them apply.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.cancelled || e.started || now + 1e-6 < e.begin) continue;
    e.started = true;
    for (auto& c : e.channels) c.from = e.node->get(c.prop);
    takeOver(e);
  }
  // Index loop: a completion call may start tweens, which appends to the list.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (entries_[i].cancelled || !entries_[i].started) continue;
    Entry& e = entries_[i];
    const float t = e.ms <= 0 ? 1.0f : static_cast<float>((now - e.begin) / e.ms);
    const float k = ease(e.easing, t);
    for (auto& c : e.channels) {
      if (!c.active) continue;
      // Anything else having changed the property since this tween's last frame has set it at
      // once, and that value stands.
      if (c.wrote && held(*e.node, c.prop) != c.left) {
        c.active = false;
        continue;
      }
      e.node->set(c.prop, c.from + (c.to - c.from) * k);
      c.left = held(*e.node, c.prop);
      c.wrote = true;
    }
    if (t >= 1.0f - 1e-6f) {
      e.cancelled = true;  // finished; removed below
      if (auto done = std::move(e.onComplete)) {
        done();
        if (between) between();
      }
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

FrameListeners::Id FrameListeners::add(std::function<void()> fn) {
  entries_.emplace_back(next_, std::move(fn));
  return next_++;
}

void FrameListeners::remove(Id id) {
  for (auto& e : entries_)
    if (e.first == id) e.second = nullptr;
}

void FrameListeners::update() {
  // Index loop: a listener may add or remove listeners.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].second) continue;
    auto fn = entries_[i].second;  // a copy: the listener may remove itself
    fn();
  }
  std::erase_if(entries_, [](const auto& e) { return !e.second; });
}

}  // namespace tv

/*
 * Decodes pictures on worker threads before they are asked for, and chooses which come first.
 * want() sets the list, workers take paths from the front of the queue, and load() hands the
 * pixels over, decoding on the caller's thread when no worker has begun. mutex_ guards the queue
 * and the entries; an entry goes from queued to decoding, then ready unless load() decoded it
 * itself, then handedOver. PictureRound builds the list from a scene's first frame and node tree,
 * renews it when the renderer's texture count changes, and moves the pictures of running clips
 * forward.
 */
#include "platform/common/decode_ahead.hpp"

#include <algorithm>
#include <set>

namespace tv {

DecodeAhead::DecodeAhead(Decode decode, unsigned threads) : decode_(std::move(decode)) {
  for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { work(); });
}

// The flag is set under the lock so that a worker about to wait cannot miss it. Workers test it
// before the queue, so waiting paths are dropped, but a decode under way finishes before join()
// returns.
DecodeAhead::~DecodeAhead() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  jobs_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// Called without the lock by workers and by load(), so decode_ may run on several threads at once.
// Both routes give premultiplied pixels.
std::optional<Pixels> DecodeAhead::decodeHere(const std::string& path) {
  std::optional<Pixels> px = decode_(path);
  if (px) premultiply(*px);
  return px;
}

void DecodeAhead::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    jobs_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::string path = std::move(queue_.front());
    queue_.pop_front();
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second.state != State::queued) {
      done_.notify_all();  // for waitIdle
      continue;
    }
    it->second.state = State::decoding;
    ++busy_;
    lock.unlock();
    std::optional<Pixels> px = decodeHere(path);
    lock.lock();
    --busy_;
    it = entries_.find(path);  // the map may have changed meanwhile, never this entry
    if (!it->second.wanted) {
      entries_.erase(it);
    } else {
      // A failed decode also becomes ready, with no pixels, so a waiting load() wakes and returns
      // empty.
      it->second.pixels = std::move(px);
      it->second.state = State::ready;
    }
    done_.notify_all();
  }
}

void DecodeAhead::want(const std::vector<std::string>& paths) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::set<std::string> named(paths.begin(), paths.end());
    for (auto it = entries_.begin(); it != entries_.end();) {
      Entry& e = it->second;
      if (named.count(it->first)) {
        e.wanted = true;
        ++it;
      } else if (e.state == State::decoding) {
        // The worker looks this entry up again after decoding, so it must not be erased here. The
        // cleared flag makes the worker erase it instead.
        e.wanted = false;
        ++it;
      } else {
        it = entries_.erase(it);
      }
    }
    // The new list replaces the old order: with a and b queued, want({b, c}) leaves b, c. Ready
    // pictures keep their pixels and are not queued again.
    queue_.clear();
    std::set<std::string> queued;
    for (const std::string& path : paths) {
      Entry& e = entries_[path];
      // A picture handed over before and named again was let go by the renderer since.
      if (e.state == State::handedOver) e.state = State::queued;
      if (e.state == State::queued && queued.insert(path).second) queue_.push_back(path);
    }
  }
  jobs_.notify_all();
}

std::optional<Pixels> DecodeAhead::load(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = entries_.find(path);
  lastAhead_ = false;
  if (it == entries_.end() || it->second.state == State::handedOver) {
    lock.unlock();
    return decodeHere(path);
  }
  if (it->second.state == State::queued) {
    // Its turn has not come: this thread takes it.
    it->second.state = State::decoding;
    lock.unlock();
    std::optional<Pixels> px = decodeHere(path);
    lock.lock();
    it = entries_.find(path);
    it->second.state = State::handedOver;
    it->second.wanted = true;
    done_.notify_all();
    return px;
  }
  lastAhead_ = it->second.state == State::ready;
  // An earlier want() may have dropped this picture during its decode; setting the flag makes the
  // worker store the pixels rather than erase the entry.
  it->second.wanted = true;
  done_.wait(lock, [&] { return it->second.state == State::ready; });
  it->second.state = State::handedOver;
  std::optional<Pixels> px = std::move(it->second.pixels);
  it->second.pixels.reset();
  return px;
}

// Moves the named paths that are still queued to the front, in the order given. Walking backwards
// keeps that order: with a, b, c, d queued, hurry({d, b}) pushes b, then d, and leaves d, b, a, c.
void DecodeAhead::hurry(const std::vector<std::string>& paths) {
  const std::lock_guard<std::mutex> lock(mutex_);
  auto waiting = [this](const std::string& path) {
    auto it = entries_.find(path);
    return it != entries_.end() && it->second.state == State::queued;
  };
  if (std::none_of(paths.begin(), paths.end(), waiting)) return;
  auto named = [&paths](const std::string& q) {
    return std::find(paths.begin(), paths.end(), q) != paths.end();
  };
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), named), queue_.end());
  for (auto p = paths.rbegin(); p != paths.rend(); ++p)
    if (waiting(*p) && std::find(queue_.begin(), queue_.end(), *p) == queue_.end())
      queue_.push_front(*p);
}

void DecodeAhead::waitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  // busy_ counts the workers' decodes only, not one that load() runs on its caller's thread.
  done_.wait(lock, [this] { return busy_ == 0 && queue_.empty(); });
}

std::size_t DecodeAhead::heldBytes() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::size_t n = 0;
  for (const auto& [path, e] : entries_)
    if (e.pixels) n += e.pixels->rgba.size();
  return n;
}

namespace {

void namePictures(const Node& n, const std::function<void(const std::string&)>& name) {
  if (const auto* img = dynamic_cast<const Image*>(&n)) name(img->path());
  if (n.mask && n.mask->path) name(*n.mask->path);
  if (const auto* grp = dynamic_cast<const Group*>(&n))
    for (const auto& c : grp->children()) namePictures(*c, name);
}

}  // namespace

// Pictures the frame draws with some opacity come first, in draw order, then the rest of the tree,
// hidden nodes included. Each path appears once, and those already held are left out.
std::vector<std::string> picturesAhead(const DrawList& frame, const Node& root,
                                       const std::function<bool(const std::string&)>& held) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  auto add = [&](const std::string& path) {
    if (seen.insert(path).second && !(held && held(path))) out.push_back(path);
  };
  for (const Quad& q : frame.quads) {
    if (q.color.a <= 0) continue;
    if (q.texture) add(*q.texture);
    if (q.mask) add(*q.mask);
  }
  namePictures(root, add);
  return out;
}

void PictureRound::sceneEntered(const DrawList& firstFrame, const Node& stage) {
  ahead_.want(picturesAhead(firstFrame, stage,
                            [this](const std::string& p) { return renderer_.holds(p); }));
}

namespace {

void playingPictures(const Node& n, const std::function<bool(const Group&)>& playing,
                     const Renderer& renderer, std::vector<std::string>& out) {
  const auto* grp = dynamic_cast<const Group*>(&n);
  if (!grp) return;
  const bool running = playing(*grp);
  for (const auto& c : grp->children()) {
    // Only images directly under a running group count; the search still descends through groups
    // that are not running.
    if (running)
      if (const auto* img = dynamic_cast<const Image*>(c.get()))
        if (!renderer.holds(img->path())) out.push_back(img->path());
    playingPictures(*c, playing, renderer, out);
  }
}

}  // namespace

void PictureRound::frameDrawn(const Node& stage, const std::function<bool(const Group&)>& playing) {
  const std::size_t before = renderer_.textureCount();
  renderer_.dropUnused(renderer_.textureBytes() > kTextureBudget ? 1 : kKeepFrames);
  if (renderer_.textureCount() != before)
    ahead_.want(
        picturesAhead({}, stage, [this](const std::string& p) { return renderer_.holds(p); }));
  // A clip that has just begun shows its next frames before the decoders would reach them in
  // the scene's order.
  if (!playing) return;
  // This must follow want(), which rebuilds the queue and would undo the hurried order.
  hurried_.clear();
  playingPictures(stage, playing, renderer_, hurried_);
  if (!hurried_.empty()) ahead_.hurry(hurried_);
}

}  // namespace tv

#pragma once
// Pictures decoded ahead of the frame that first draws them, on threads of their own. When a scene
// is entered the platform names its pictures, those of its first frame first: they decode side by
// side while the renderer takes them one by one, and the clip frames and hidden pictures that the
// scene shows later are ready before they are shown, so no step waits for a decoder.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/display.hpp"
#include "platform/gl/renderer.hpp"
#include "platform/gl/texture_source.hpp"

namespace tv {

class DecodeAhead : public TextureSource {
 public:
  using Decode = std::function<std::optional<Pixels>(const std::string& path)>;
  // `decode` is called on the worker threads, several at once.
  DecodeAhead(Decode decode, unsigned threads);
  ~DecodeAhead() override;
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  // The pictures to decode from now on, in this order. Decoded pictures that are not named again
  // are let go, and so are those not yet begun.
  void want(const std::vector<std::string>& paths);
  // A picture decoded ahead is handed over (premultiplied); one being decoded is waited for; any
  // other is decoded here and now.
  std::optional<Pixels> load(const std::string& path) override;

  // Those of these pictures still waiting their turn go to the front of the queue, in this order.
  void hurry(const std::vector<std::string>& paths);

  // Whether the last load found its picture decoded already.
  bool lastLoadWasAhead() const { return lastAhead_; }
  // Waits until nothing is being decoded or waits to be.
  void waitIdle();
  // Bytes of decoded pixels waiting to be handed over.
  std::size_t heldBytes() const;

 private:
  enum class State { queued, decoding, ready, handedOver };
  struct Entry {
    State state = State::queued;
    bool wanted = true;  // false: let go once its decoding ends
    std::optional<Pixels> pixels;
  };
  void work();
  std::optional<Pixels> decodeHere(const std::string& path);

  Decode decode_;
  mutable std::mutex mutex_;
  std::condition_variable jobs_, done_;
  std::map<std::string, Entry> entries_;
  std::deque<std::string> queue_;
  int busy_ = 0;  // workers decoding
  bool stopping_ = false;
  bool lastAhead_ = false;
  std::vector<std::thread> threads_;
};

// What to decode: the pictures a frame draws, in drawing order, then every other picture and mask
// under `root`, hidden ones included; those that `held` says the renderer holds are left out.
std::vector<std::string> picturesAhead(const DrawList& frame, const Node& root,
                                       const std::function<bool(const std::string&)>& held);

// The desktop's round of pictures: when a scene is entered its first frame's draw list names its
// pictures before it is drawn, and after each frame the renderer lets go of those unused for a
// while; any of the scene's pictures among them are named again, so they are decoded once more
// ahead of the frame that shows them again.
class PictureRound {
 public:
  PictureRound(DecodeAhead& ahead, Renderer& renderer) : ahead_(ahead), renderer_(renderer) {}
  // Before the first frame of a newly entered scene is drawn.
  void sceneEntered(const DrawList& firstFrame, const Node& stage);
  // After each frame. The pictures of each group that `playing` says is running (a clip) and that
  // the renderer does not hold yet are decoded before any other.
  void frameDrawn(const Node& stage, const std::function<bool(const Group&)>& playing = {});

 private:
  DecodeAhead& ahead_;
  Renderer& renderer_;
  std::vector<std::string> hurried_;
};

}  // namespace tv

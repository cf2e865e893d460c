#include "engine/scenes.hpp"

namespace tv {

bool SceneManager::settle() {
  if (pending_.empty()) return false;
  // A scene's creation may itself ask for another change; carry them out in turn.
  bool changed = false;
  for (int guard = 0; guard < 8 && !pending_.empty(); ++guard) {
    if (gate_ && !gate_(pending_)) break;  // asked again at the next settle
    std::string name = std::move(pending_);
    pending_.clear();
    std::unique_ptr<SceneBase> next = factory_(name);
    if (!next) continue;
    drop();
    current_ = std::move(next);
    currentName_ = name;
    current_->create();
    current_->enter();
    ++entered_;
    changed = true;
  }
  return changed;
}

void SceneManager::drop() {
  if (!current_) return;
  current_->exit();
  current_->destroy();
  current_.reset();
  currentName_.clear();
}

}  // namespace tv

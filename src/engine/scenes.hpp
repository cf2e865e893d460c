#pragma once
// The scene manager: named scenes, one shown at a time. A change asked for from inside a handler
// is carried out at the next safe point (`settle`), in the order exit (old), destroy (old),
// create (new), enter (new), so no handler ever runs on a scene that has been freed. A gate may
// hold a change until the new scene's files are at hand; the old scene stays meanwhile.

#include <functional>
#include <memory>
#include <string>

namespace tv {

class SceneBase {
 public:
  virtual ~SceneBase() = default;
  virtual void create() = 0;
  virtual void enter() = 0;
  virtual void exit() = 0;
  virtual void destroy() = 0;
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<SceneBase>(const std::string& name)>;
  // Says whether the scene of this name may be created now.
  using Gate = std::function<bool(const std::string& name)>;
  explicit SceneManager(Factory factory) : factory_(std::move(factory)) {}
  ~SceneManager() { drop(); }

  void gotoScene(std::string name) { pending_ = std::move(name); }
  bool changePending() const { return !pending_.empty(); }
  const std::string& pendingName() const { return pending_; }
  void setGate(Gate gate) { gate_ = std::move(gate); }
  // Carries out a requested change unless the gate holds it; returns whether one happened.
  bool settle();
  // Ends the current scene without a successor (the program's end).
  void drop();
  SceneBase* current() const { return current_.get(); }
  const std::string& currentName() const { return currentName_; }
  // How many scenes have been entered so far: a platform tells a new scene by its change.
  unsigned long entered() const { return entered_; }

 private:
  Factory factory_;
  Gate gate_;
  std::unique_ptr<SceneBase> current_;
  std::string currentName_, pending_;
  unsigned long entered_ = 0;
};

}  // namespace tv

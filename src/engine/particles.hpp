#pragma once
// Particle effects: named particle types, named emitters that are display nodes, and one system
// per scene that updates them and ends them all when the scene goes.
//
// An emitter's particles live in the coordinates of the group that holds the emitter, so they
// follow that group as it moves and turns, and they are drawn above every picture of that group.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace tv {

// The roles a particle type can set. A role left at its default takes the value given here.
struct ParticleType {
  std::vector<std::string> images;  // one is chosen for each particle
  float width = 32, height = 32;
  bool hasPivot = false;
  float pivotX = 0, pivotY = 0;  // picture pixels from its top left
  float weight = 0;              // gravity; negative rises
  float startSpeed = 0, speedSpread = 0, speedChange = 0;
  float directionSpread = 0;  // degrees either side of the emitter's angle
  bool turnsAlongPath = false, facesEmitter = false, takesEmitterAngle = false;
  float startOpacity = 1, opacitySpread = 0;
  float fadeInSpeed = 0, fadeOutSpeed = 0, fadeOutDelay = 0;
  float startScale = 1, scaleSpread = 0;
  float scaleInSpeed = 0, scaleOutSpeed = 0, scaleOutDelay = 0;
  float scaleChange = 0;
  float largestScale = 0;  // 0: no limit
  float rotationSpread = 0, spin = 0;
  Rgba startTint{1, 1, 1, 1};  // 0..1 or 0..255: any factor above 1 means the 255 scale
  float tintChange[3] = {0, 0, 0};
  int emissionShape = 0;  // 0 point, 1 line, 2 ring, 3 filled disc
  float emissionRadius = 0;
  bool removedOffScreen = false;
  Blend blend = Blend::alpha;
  float lifetime = 1000;
  int effect = 0;
};

class ParticleSystem;

// What particles share a draw call by: their picture and blend.
struct ParticleKind {
  const std::string* image = nullptr;
  Blend blend = Blend::alpha;
};

class Emitter : public Node {
 public:
  // Leaves its system, so neither side keeps a pointer to the other.
  ~Emitter() override;
  bool isEmitter() const override { return true; }
  const std::string& name() const { return name_; }
  float angle = 0;  // degrees; the direction particles leave in
  bool loop = false;
  float scale = 1;
  bool running() const { return running_; }
  std::size_t liveParticles() const { return particles_.size(); }
  // The names of the types attached, in the order they were attached, each once.
  std::vector<std::string> typeNames() const;

  void draw(const DrawState& parentState) const override;
  // The kinds of the particles shown now, in the order the first of each was born, added to
  // `kinds` (those there already are not added again) while there is room for them; false if
  // some found no room.
  bool addKinds(ParticleKind* kinds, std::size_t& count, std::size_t room) const;
  // Draws the particles of one kind, in the order they were born.
  void drawKind(const DrawState& parentState, ParticleKind kind) const;

 private:
  friend class ParticleSystem;
  struct Attachment {
    std::string type;
    float perSecond, duration, delay;
    double emitted = 0;
    const ParticleType* resolved = nullptr;
  };
  struct Particle {
    const ParticleType* type;
    const std::string* image;
    float x, y, vx, vy, speed;
    float age = 0, alpha, scale, rotation, spinRate;
    float r, g, b;
    float fall = 0;     // speed gained from weight, units/s downward
    float gravity = 0;  // units/s^2, emitter scale included
    float k = 1;        // the emitter's scale at birth
  };
  std::string name_;
  std::vector<Attachment> attachments_;
  std::vector<Particle> particles_;
  bool running_ = false;
  double runTime_ = 0;
  ParticleSystem* system_ = nullptr;
};

class ParticleSystem {
 public:
  ParticleSystem(DisplayContext& ctx, std::uint32_t seed);
  ~ParticleSystem();

  // Defining a type name again replaces its set.
  void defineType(const std::string& name, ParticleType type);
  const ParticleType* type(const std::string& name) const;
  // Every type defined, in the order they were first defined.
  std::vector<const ParticleType*> types() const;

  // The emitter is a display node; put it into a group with Group::insert.
  std::unique_ptr<Emitter> createEmitter(const std::string& name, float x, float y, float angle,
                                         bool loop);
  // Attaching a type the scene never defined adds nothing.
  void attach(const std::string& emitter, const std::string& type, float perSecond,
              float durationMs, float delayMs);
  void setScale(const std::string& emitter, float scale);
  void start(const std::string& emitter);
  // Stops emitting; live particles finish their lives.
  void stop(const std::string& emitter);
  Emitter* find(const std::string& emitter) const;

  void update(double dtMs);
  // Ends every emitter and type (a scene's exit).
  void clear();
  std::size_t liveParticles() const;

 private:
  friend class Emitter;
  void emit(Emitter& e, const Emitter::Attachment& a);
  // Emits what each attachment owes up to `until` (ms of the emitter's run); `frameEnd` is where
  // this update ends on the same clock, so particles born earlier in the frame are aged to it.
  void emitDue(Emitter& e, double until, double frameEnd);
  void advance(Emitter& e, double dtMs);
  static void step(const Emitter& e, Emitter::Particle& p, float dtMs);
  void detach(Emitter& e);
  float uniform();  // [0, 1)
  DisplayContext& ctx_;
  std::mt19937 rng_;
  std::vector<std::pair<std::string, std::unique_ptr<ParticleType>>> types_;
  std::vector<Emitter*> emitters_;
};

}  // namespace tv

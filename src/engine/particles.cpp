#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform.hpp"

// How a particle moves and changes, per second of its life (dt in seconds):
//
// - Direction. Angles are degrees, clockwise, 0 pointing up the screen: a torch at 0 sends its
//   particles upward, 90 is to the right. A particle leaves at the emitter's angle plus the
//   emitter's own rotation plus a random deviation of up to `directionSpread` either side.
// - Speed. `startSpeed` plus a random part of `speedSpread`, in units/s. `speedChange` is an
//   exponential rate: every second the speed is multiplied by e^speedChange (1 speeds a flame up
//   2.7 times a second, -2 slows a fireball to an eighth). 0 keeps the speed.
// - Weight. An acceleration of `weight` x kGravity units/s^2 downward (negative: upward), kept
//   apart from the speed above, so slowing down never cancels a fall.
// - Opacity. `startOpacity` plus a random part of `opacitySpread`. Until `fadeOutDelay` ms the
//   particle gains `fadeInSpeed` per second; from then on it changes by `fadeOutSpeed` per second.
//   Opacity stays within 0..1; a particle that has faded out to 0 is gone.
// - Scale. `startScale` plus a random part of `scaleSpread`; `scaleInSpeed` per second until
//   `scaleOutDelay` ms, `scaleOutSpeed` per second after. A type that gives neither a scale-out
//   speed nor a delay has no scale-out: it keeps growing by `scaleInSpeed` all its life (a drop
//   that swells from nothing to its `largestScale`). `scaleChange` is an exponential rate like
//   `speedChange`. Never below 0, never above `largestScale` when that is set.
// - Rotation. A random angle within `rotationSpread` (centred on 0) plus `spin` degrees per
//   second; plus the emission angle when the type takes the emitter's angle. A type that turns
//   along its path points its picture's top along its motion; one that faces the emitter points
//   it at the emitter.
// - Tint. `startTint` then `tintChange` per second on each factor, each within 0..1. Either
//   triple may be given on the 0..255 scale: any factor above 1 means that scale.
// - Shapes. 0 the emitter's point; 1 a line along the emitter's x axis, `emissionRadius` either
//   side; 2 a ring of that radius; 3 a disc of that radius, filled evenly.
// - The emitter's scale at a particle's birth multiplies its size, the emission radius, its speed
//   and its weight, so a scaled effect looks like the same effect seen closer; a new scale shows
//   in the particles that follow.
// - Pivot points are given in the type's width x height units from the picture's top left.
//
// Emission: an attachment's first particle leaves as its delay ends, then one every 1/perSecond s
// until its duration has run out. Particles born during a frame are aged to the frame's end.

namespace tv {

namespace {

constexpr float kGravity = 160;  // units/s^2 for a weight of 1
constexpr float kContentW = 1136, kContentH = 640;
constexpr float kPi = 3.14159265358979f;
constexpr float kRad = kPi / 180;

float degreesOf(float dx, float dy) {
  return std::atan2(dx, -dy) / kRad;
}

// A tint triple on the 0..255 scale when any of its factors exceeds 1.
float tintFactor(float a, float b, float c) {
  return (std::fabs(a) > 1 || std::fabs(b) > 1 || std::fabs(c) > 1) ? 1.0f / 255 : 1.0f;
}

// Splits `dt` ms of a life at `delay`: the part before and the part after.
void splitAt(float age, float dt, float delay, float& before, float& after) {
  before = std::clamp(delay - age, 0.0f, dt);
  after = dt - before;
}

}  // namespace

Emitter::~Emitter() {
  if (system_) {
    auto& list = system_->emitters_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

std::vector<std::string> Emitter::typeNames() const {
  std::vector<std::string> names;
  for (const Attachment& a : attachments_)
    if (std::find(names.begin(), names.end(), a.type) == names.end()) names.push_back(a.type);
  return names;
}

namespace {

bool particleShows(const std::string* image, float alpha, float scale) {
  return image && alpha > 0 && scale > 0;
}

}  // namespace

bool Emitter::addKinds(ParticleKind* kinds, std::size_t& count, std::size_t room) const {
  if (!visible || removed() || alpha <= 0) return true;
  for (const Particle& p : particles_) {
    if (!particleShows(p.image, p.alpha, p.scale)) continue;
    bool known = false;
    for (std::size_t k = 0; k < count && !known; ++k)
      known = kinds[k].image == p.image && kinds[k].blend == p.type->blend;
    if (known) continue;
    if (count == room) return false;
    kinds[count++] = {p.image, p.type->blend};
  }
  return true;
}

void Emitter::drawKind(const DrawState& parentState, ParticleKind kind) const {
  if (!visible || removed() || alpha <= 0 || particles_.empty() || !parentState.out) return;
  const DrawState s = stateFor(parentState);
  if (s.alpha <= 0) return;
  auto& quads = s.out->quads;
  const Affine& base = parentState.transform;
  for (const Particle& p : particles_) {
    if (p.image != kind.image || p.type->blend != kind.blend) continue;
    if (!particleShows(p.image, p.alpha, p.scale)) continue;
    const ParticleType& t = *p.type;
    const float sc = p.scale * p.k;
    const float cs = std::cos(p.rotation * kRad) * sc, sn = std::sin(p.rotation * kRad) * sc;
    const Affine m = base * Affine{cs, sn, -sn, cs, p.x, p.y};
    const float px = t.hasPivot ? t.pivotX : t.width / 2, py = t.hasPivot ? t.pivotY : t.height / 2;
    const float l = -px, r = t.width - px, top = -py, bot = t.height - py;
    Quad q;
    q.texture = p.image;
    q.corner[0] = m.apply({l, top});
    q.corner[1] = m.apply({r, top});
    q.corner[2] = m.apply({r, bot});
    q.corner[3] = m.apply({l, bot});
    q.color = {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.alpha * s.alpha};
    q.blend = t.blend;
    if (s.mask) {
      q.mask = s.mask->path;
      q.maskFromContent = s.maskFromContent;
    }
    quads.push_back(q);
  }
}

void Emitter::draw(const DrawState& parentState) const {
  // Particles of one picture and blend go out together, so that a torch of smoke and flames
  // costs a draw call for each picture rather than one a particle.
  constexpr std::size_t kRoom = 16;
  ParticleKind kinds[kRoom];
  std::size_t count = 0;
  if (!addKinds(kinds, count, kRoom)) {
    // More kinds than any effect has: the rest as they come, each in a call of its own.
    for (std::size_t k = 0; k < count; ++k) drawKind(parentState, kinds[k]);
    auto sameKind = [](const Particle& a, const Particle& b) {
      return a.image == b.image && a.type->blend == b.type->blend;
    };
    for (std::size_t i = 0; i < particles_.size(); ++i) {
      const Particle& p = particles_[i];
      bool drawn = false;
      for (std::size_t k = 0; k < count && !drawn; ++k)
        drawn = kinds[k].image == p.image && kinds[k].blend == p.type->blend;
      for (std::size_t j = 0; j < i && !drawn; ++j) drawn = sameKind(particles_[j], p);
      if (!drawn) drawKind(parentState, {p.image, p.type->blend});
    }
    return;
  }
  for (std::size_t k = 0; k < count; ++k) drawKind(parentState, kinds[k]);
}

ParticleSystem::ParticleSystem(DisplayContext& ctx, std::uint32_t seed) : ctx_(ctx), rng_(seed) {
  emitters_.reserve(32);
}

ParticleSystem::~ParticleSystem() {
  clear();
}

float ParticleSystem::uniform() {
  // From the generator's raw output, so a seed gives the same particles with any standard library.
  return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::defineType(const std::string& name, ParticleType type) {
  if (ctx_.assets && ctx_.missing) {
    for (const std::string& image : type.images)
      if (!ctx_.assets->imageSize(image)) ctx_.missing(image);
  }
  for (const std::string& image : type.images) ctx_.paths.intern(image);
  for (auto& [n, t] : types_) {
    if (n == name) {
      *t = std::move(type);  // in place: live particles and attachments keep their pointer
      return;
    }
  }
  types_.emplace_back(name, std::make_unique<ParticleType>(std::move(type)));
}

std::vector<const ParticleType*> ParticleSystem::types() const {
  std::vector<const ParticleType*> out;
  out.reserve(types_.size());
  for (const auto& entry : types_) out.push_back(entry.second.get());
  return out;
}

const ParticleType* ParticleSystem::type(const std::string& name) const {
  for (const auto& [n, t] : types_)
    if (n == name) return t.get();
  return nullptr;
}

std::unique_ptr<Emitter> ParticleSystem::createEmitter(const std::string& name, float x, float y,
                                                       float angle, bool loop) {
  auto e = std::make_unique<Emitter>();
  e->name_ = name;
  e->x = x;
  e->y = y;
  e->angle = angle;
  e->loop = loop;
  e->system_ = this;
  e->particles_.reserve(64);
  emitters_.push_back(e.get());
  return e;
}

Emitter* ParticleSystem::find(const std::string& emitter) const {
  // The newest of a name: a scene that builds an emitter again means the new one.
  for (auto it = emitters_.rbegin(); it != emitters_.rend(); ++it)
    if ((*it)->name_ == emitter) return *it;
  return nullptr;
}

void ParticleSystem::attach(const std::string& emitter, const std::string& typeName,
                            float perSecond, float durationMs, float delayMs) {
  Emitter* e = find(emitter);
  const ParticleType* t = type(typeName);
  if (!e || !t) return;
  Emitter::Attachment a{typeName, perSecond, durationMs, delayMs};
  a.resolved = t;
  e->attachments_.push_back(std::move(a));
}

void ParticleSystem::setScale(const std::string& emitter, float scale) {
  if (Emitter* e = find(emitter)) e->scale = scale;
}

void ParticleSystem::start(const std::string& emitter) {
  Emitter* e = find(emitter);
  if (!e) return;
  e->running_ = true;
  e->runTime_ = 0;
  for (auto& a : e->attachments_) a.emitted = 0;
}

void ParticleSystem::stop(const std::string& emitter) {
  if (Emitter* e = find(emitter)) e->running_ = false;
}

void ParticleSystem::detach(Emitter& e) {
  e.system_ = nullptr;
  e.running_ = false;
  e.particles_.clear();
  e.attachments_.clear();
}

void ParticleSystem::clear() {
  for (Emitter* e : emitters_) detach(*e);
  emitters_.clear();
  types_.clear();
}

std::size_t ParticleSystem::liveParticles() const {
  std::size_t n = 0;
  for (const Emitter* e : emitters_) n += e->particles_.size();
  return n;
}

void ParticleSystem::emit(Emitter& e, const Emitter::Attachment& a) {
  const ParticleType& t = *a.resolved;
  const float k = e.scale;
  // A fixed number of draws per particle, whatever the type sets.
  const float uImage = uniform(), uPlace = uniform(), uRadius = uniform(), uDir = uniform(),
              uSpeed = uniform(), uAlpha = uniform(), uScale = uniform(), uRot = uniform();

  Emitter::Particle p;
  p.type = &t;
  p.image = nullptr;
  if (!t.images.empty()) {
    const std::size_t i =
        std::min(t.images.size() - 1, static_cast<std::size_t>(uImage * t.images.size()));
    p.image = ctx_.paths.intern(t.images[i]);
  }

  float ox = 0, oy = 0;
  const float radius = t.emissionRadius * k;
  switch (t.emissionShape) {
    case 1: {
      const float along = (2 * uPlace - 1) * radius;
      const float c = std::cos(e.rotation * kRad), s = std::sin(e.rotation * kRad);
      ox = along * c;
      oy = along * s;
      break;
    }
    case 2:
    case 3: {
      const float a = uPlace * 2 * kPi;
      const float r = t.emissionShape == 2 ? radius : radius * std::sqrt(uRadius);
      ox = r * std::cos(a);
      oy = r * std::sin(a);
      break;
    }
    default: break;
  }
  p.x = e.x + ox;
  p.y = e.y + oy;

  const float emitAngle = e.angle + e.rotation;
  const float dir = emitAngle + (2 * uDir - 1) * t.directionSpread;
  p.vx = std::sin(dir * kRad);
  p.vy = -std::cos(dir * kRad);
  p.speed = (t.startSpeed + uSpeed * t.speedSpread) * k;
  p.fall = 0;
  p.gravity = t.weight * kGravity * k;
  p.k = k;
  p.age = 0;
  p.alpha = std::clamp(t.startOpacity + uAlpha * t.opacitySpread, 0.0f, 1.0f);
  p.scale = std::max(0.0f, t.startScale + uScale * t.scaleSpread);
  if (t.largestScale > 0) p.scale = std::min(p.scale, t.largestScale);
  p.rotation = (uRot - 0.5f) * t.rotationSpread + (t.takesEmitterAngle ? emitAngle : 0);
  if (t.turnsAlongPath) p.rotation = dir;
  if (t.facesEmitter && (ox != 0 || oy != 0)) p.rotation = degreesOf(-ox, -oy);
  p.spinRate = t.spin;
  const float f = tintFactor(t.startTint.r, t.startTint.g, t.startTint.b);
  p.r = std::clamp(t.startTint.r * f, 0.0f, 1.0f);
  p.g = std::clamp(t.startTint.g * f, 0.0f, 1.0f);
  p.b = std::clamp(t.startTint.b * f, 0.0f, 1.0f);
  e.particles_.push_back(p);
}

void ParticleSystem::step(const Emitter& e, Emitter::Particle& p, float dtMs) {
  const ParticleType& t = *p.type;
  const float dt = dtMs / 1000;
  float before, after;

  if (t.speedChange != 0) p.speed *= std::exp(t.speedChange * dt);
  const float fall0 = p.fall;
  p.fall += p.gravity * dt;
  p.x += p.vx * p.speed * dt;
  p.y += p.vy * p.speed * dt + (fall0 + p.fall) * 0.5f * dt;

  splitAt(p.age, dtMs, t.fadeOutDelay, before, after);
  p.alpha =
      std::clamp(p.alpha + (t.fadeInSpeed * before + t.fadeOutSpeed * after) / 1000, 0.0f, 1.0f);

  const bool scalesOut = t.scaleOutSpeed != 0 || t.scaleOutDelay != 0;
  splitAt(p.age, dtMs, scalesOut ? t.scaleOutDelay : p.age + dtMs, before, after);
  p.scale += (t.scaleInSpeed * before + t.scaleOutSpeed * after) / 1000;
  if (t.scaleChange != 0) p.scale *= std::exp(t.scaleChange * dt);
  p.scale = std::max(0.0f, p.scale);
  if (t.largestScale > 0) p.scale = std::min(p.scale, t.largestScale);

  if (t.turnsAlongPath) {
    const float dx = p.vx * p.speed, dy = p.vy * p.speed + p.fall;
    if (dx != 0 || dy != 0) p.rotation = degreesOf(dx, dy);
  } else if (t.facesEmitter) {
    const float dx = e.x - p.x, dy = e.y - p.y;
    if (dx != 0 || dy != 0) p.rotation = degreesOf(dx, dy);
  } else {
    p.rotation += p.spinRate * dt;
  }

  if (t.tintChange[0] != 0 || t.tintChange[1] != 0 || t.tintChange[2] != 0) {
    const float f = tintFactor(t.tintChange[0], t.tintChange[1], t.tintChange[2]) * dt;
    p.r = std::clamp(p.r + t.tintChange[0] * f, 0.0f, 1.0f);
    p.g = std::clamp(p.g + t.tintChange[1] * f, 0.0f, 1.0f);
    p.b = std::clamp(p.b + t.tintChange[2] * f, 0.0f, 1.0f);
  }
  p.age += dtMs;
}

void ParticleSystem::emitDue(Emitter& e, double until, double frameEnd) {
  for (auto& a : e.attachments_) {
    if (a.perSecond <= 0 || a.duration <= 0) continue;
    const double active = std::clamp(until - a.delay, 0.0, static_cast<double>(a.duration));
    if (active <= 0) continue;
    // The first particle leaves as the delay ends; the small margin absorbs the clock's rounding.
    const double due = std::ceil(a.perSecond * active / 1000 - 1e-6);
    const double gap = 1000.0 / a.perSecond;
    const float lifetime = a.resolved->lifetime;
    while (a.emitted < due) {
      const double born = a.delay + a.emitted * gap;
      a.emitted += 1;
      const float age = static_cast<float>(std::max(0.0, frameEnd - born));
      if (age >= lifetime) continue;  // born and gone within this frame
      emit(e, a);
      if (age > 0) step(e, e.particles_.back(), age);
    }
  }
}

void ParticleSystem::advance(Emitter& e, double dtMs) {
  // Existing particles first, then the ones this frame brings.
  const Group* parent = e.parent();
  const Affine world = parent ? parent->worldTransform() : Affine{};
  const float worldScale = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
  const float dt = static_cast<float>(dtMs);
  for (auto& p : e.particles_) step(e, p, dt);
  auto gone = [&](const Emitter::Particle& p) {
    const ParticleType& t = *p.type;
    if (p.age >= t.lifetime) return true;
    if (p.alpha <= 0 && t.fadeOutSpeed < 0 && p.age >= t.fadeOutDelay) return true;
    if (t.removedOffScreen) {
      const Vec2 w = world.apply({p.x, p.y});
      const float m = std::max(t.width, t.height) * p.scale * p.k * worldScale;
      if (w.x < -m || w.x > kContentW + m || w.y < -m || w.y > kContentH + m) return true;
    }
    return false;
  };
  e.particles_.erase(std::remove_if(e.particles_.begin(), e.particles_.end(), gone),
                     e.particles_.end());

  if (!e.running_) return;
  double cycle = 0;
  for (const auto& a : e.attachments_)
    cycle = std::max(cycle, static_cast<double>(a.delay) + a.duration);
  if (cycle <= 0) {
    e.runTime_ += dtMs;
    return;
  }
  double frameEnd = e.runTime_ + dtMs;
  for (;;) {
    emitDue(e, std::min(frameEnd, cycle), frameEnd);
    if (frameEnd < cycle) {
      e.runTime_ = frameEnd;
      return;
    }
    if (!e.loop) {
      e.running_ = false;
      e.runTime_ = cycle;
      return;
    }
    // Every duration has run out: start again, carrying the rest of the frame over.
    frameEnd -= cycle;
    for (auto& a : e.attachments_) a.emitted = 0;
    if (frameEnd <= 0) {
      e.runTime_ = 0;
      return;
    }
  }
}

void ParticleSystem::update(double dtMs) {
  if (!(dtMs > 0)) return;
  for (Emitter* e : emitters_) {
    // A node taken off the display is never shown again: leave it alone.
    bool shown = !e->removed();
    for (const Node* n = e->parent(); shown && n; n = n->parent()) shown = !n->removed();
    if (shown) advance(*e, dtMs);
  }
}

}  // namespace tv

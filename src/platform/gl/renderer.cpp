/*
 * Draws a DrawList with OpenGL ES 2 and keeps its pictures cached as textures between frames. A
 * draw runs in two steps: collect looks up or uploads the pictures and turns quads into vertices
 * and batches, then submit sends the vertices and makes one draw call per batch. Impl holds the GL
 * objects, the cache and the lists of the current frame. Its GL context must be current when a
 * Renderer is built, draws, drops textures or is destroyed. Textures stay until dropUnused,
 * dropAll, a change of source or the end of the Renderer.
 */
#include "platform/gl/renderer.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tv {

namespace {

// Positions are content units; the viewport is the content area, so the shader only scales.
const char* const kVertexShader = R"(#version 100
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec2 aMaskUv;
attribute vec4 aColor;
uniform vec2 uScale;
uniform vec2 uOffset;
varying vec2 vUv;
varying vec2 vMaskUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vMaskUv = aMaskUv;
  vColor = aColor;
  gl_Position = vec4(aPos * uScale + uOffset, 0.0, 1.0);
}
)";

// Texture and colour are premultiplied; the mask's red channel scales all four components and
// counts as black outside its square.
const char* const kFragmentShader = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform sampler2D uMask;
varying vec2 vUv;
varying vec2 vMaskUv;
varying vec4 vColor;
void main() {
  vec2 inside = step(vec2(0.0), vMaskUv) * step(vMaskUv, vec2(1.0));
  float m = texture2D(uMask, vMaskUv).r * inside.x * inside.y;
  gl_FragColor = texture2D(uTexture, vUv) * vColor * m;
}
)";

// Fixed attribute slots: the constructor binds the shader's names to them and submit uses them as
// indices.
enum Attrib : GLuint { kPos = 0, kUv = 1, kMaskUv = 2, kColor = 3 };

// Ten floats in a row. submit addresses them by position (0, 2, 4 and 6), so a change of order or
// type here needs the same change there.
struct Vertex {
  float x, y, u, v, mu, mv, r, g, b, a;
};

// 16-bit indices reach 65536 vertices: a draw call takes at most this many quads.
constexpr int kMaxBatchQuads = 16383;

// Returns a shader that the caller must delete. On failure the shader is deleted here and the
// compiler's log is thrown.
GLuint compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

// A power of two has a single bit set: 8 & 7 is 0, while 12 & 11 leaves 8.
bool powerOfTwo(int n) {
  return n > 0 && (n & (n - 1)) == 0;
}

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

struct Renderer::Impl {
  // An entry with id 0 records a picture that could not be loaded, so that it is not tried again
  // each frame.
  struct Texture {
    GLuint id = 0;  // 0: missing
    int width = 0, height = 0;
    bool mipmapped = false;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };
  // A run of neighbouring quads with the same texture, mask and blend. Its numbers count quads:
  // times 4 for vertices, times 6 for indices.
  struct Batch {
    int first = 0, count = 0;  // quads
    GLuint texture = 0, mask = 0;
    Blend blend = Blend::alpha;
  };

  // Not owned: the source must live as long as pictures may be loaded from it.
  TextureSource* source;
  std::function<void(const std::string&)> report;
  GLuint program = 0, vbo = 0, ibo = 0, white = 0;
  GLint uTexture = -1, uMask = -1, uScale = -1, uOffset = -1;
  bool npotMipmaps = false;

  std::unordered_map<std::string, Texture> textures;
  // Paths already told as missing, so that each is reported once per source.
  std::unordered_set<std::string> reported;
  // The pictures of this frame by interned path: few, so a list searched from the last found.
  std::vector<std::pair<const std::string*, Texture*>> thisFrame;
  std::size_t lastFound = 0;
  std::uint64_t frame = 0;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  int uploads = 0;

  explicit Impl(TextureSource& s) : source(&s) {
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = 0;
    try {
      fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    } catch (...) {
      // A constructor that throws does not run ~Impl, so what exists so far is deleted by hand.
      glDeleteShader(vs);
      throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Bound locations take effect at linking, so these calls must come before it.
    glBindAttribLocation(program, kPos, "aPos");
    glBindAttribLocation(program, kUv, "aUv");
    glBindAttribLocation(program, kMaskUv, "aMaskUv");
    glBindAttribLocation(program, kColor, "aColor");
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(program, sizeof log, nullptr, log);
      glDeleteProgram(program);
      throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
    uTexture = glGetUniformLocation(program, "uTexture");
    uMask = glGetUniformLocation(program, "uMask");
    uScale = glGetUniformLocation(program, "uScale");
    uOffset = glGetUniformLocation(program, "uOffset");
    glUseProgram(program);
    // Texture units: submit binds pictures to unit 0 and masks to unit 1. Uniforms stay with the
    // program, so setting them once is enough.
    glUniform1i(uTexture, 0);
    glUniform1i(uMask, 1);
    // Maps content units to GL's -1..1 and turns y over: x = 0 gives -1 and x = kContentWidth
    // gives 1, while y = 0 gives 1, the top.
    glUniform2f(uScale, 2.0f / kContentWidth, -2.0f / kContentHeight);
    glUniform2f(uOffset, -1.0f, 1.0f);

    std::vector<GLushort> indices(static_cast<std::size_t>(kMaxBatchQuads) * 6);
    // Each quad is two triangles over its four vertices: quad 1 gets 4, 5, 6 and 4, 6, 7. The last
    // quad, 16382, ends at vertex 65531, which still fits 16 bits.
    for (int q = 0; q < kMaxBatchQuads; ++q) {
      const auto v = static_cast<GLushort>(q * 4);
      const GLushort quad[6] = {v, static_cast<GLushort>(v + 1), static_cast<GLushort>(v + 2),
                                v, static_cast<GLushort>(v + 2), static_cast<GLushort>(v + 3)};
      std::memcpy(&indices[static_cast<std::size_t>(q) * 6], quad, sizeof quad);
    }
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vbo);

    // One white texel stands in for an absent picture or mask. Multiplying by it changes nothing,
    // so one shader serves every quad.
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // GL ES 2 and WebGL 1 mipmap only power-of-two pictures unless told otherwise.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The compared prefix "OpenGL ES 3" has 11 characters; both strings are checked because
    // glGetString may return null.
    npotMipmaps = (version && std::strncmp(version, "OpenGL ES 3", 11) == 0) ||
                  (ext && std::strstr(ext, "GL_OES_texture_npot"));
  }

  ~Impl() {
    for (auto& [path, t] : textures)
      if (t.id) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteProgram(program);
  }

  void tell(const std::string& path) {
    if (reported.insert(path).second && report) report(path);
  }

  // Loads one picture and makes its texture. Whatever goes wrong, the path is told and the result
  // has id 0, which resolve caches like any other.
  Texture upload(const std::string& path) {
    Texture t;
    std::optional<Pixels> px = source->load(path);
    const std::size_t size =
        px ? static_cast<std::size_t>(px->width) * static_cast<std::size_t>(px->height) * 4 : 0;
    // A buffer shorter than width x height x 4 is refused, since glTexImage2D would read past its
    // end.
    if (!px || px->width <= 0 || px->height <= 0 || px->rgba.size() < size) {
      tell(path);
      return t;
    }
    // The blend functions in submit expect premultiplied colour, and linear filtering then does
    // not draw in the colour of transparent texels.
    premultiply(*px);
    // Clears errors left by earlier calls, so that the check after glTexImage2D sees this upload's
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, px->width, px->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 px->rgba.data());
    if (glGetError() != GL_NO_ERROR) {  // too large, or out of memory
      glDeleteTextures(1, &t.id);
      t.id = 0;
      tell(path);
      return t;
    }
    // GL ES 2 samples pictures with sides that are no power of two only when they are clamped;
    // with the default repeat they would come out black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default minifying filter needs mipmaps, and a texture without them would not be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    t.width = px->width;
    t.height = px->height;
    t.bytes = size;
    ++uploads;
    return t;
  }

  // Mipmaps are made the first time a picture is drawn much smaller than it is, not at upload:
  // most pictures are only ever drawn at their size or larger, and making them costs as much as
  // decoding where the GL is software.
  void mipmap(Texture& t) {
    if (t.mipmapped || !t.id) return;
    // Such a picture keeps plain linear filtering.
    if (!npotMipmaps && !(powerOfTwo(t.width) && powerOfTwo(t.height))) return;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    t.mipmapped = true;
    // The smaller levels add about a third: a 256 x 256 picture goes from 262144 to 349525 bytes.
    t.bytes = t.bytes * 4 / 3;
  }

  // Looks in three places, cheapest first: the entry found last, this frame's list, then the cache
  // by text, which may upload. The first two compare pointers, which works because paths are
  // interned.
  Texture* resolve(const std::string* path) {
    if (lastFound < thisFrame.size() && thisFrame[lastFound].first == path)
      return thisFrame[lastFound].second;
    for (std::size_t i = 0; i < thisFrame.size(); ++i)
      if (thisFrame[i].first == path) {
        lastFound = i;
        return thisFrame[i].second;
      }
    auto it = textures.find(*path);
    if (it == textures.end()) it = textures.emplace(*path, upload(*path)).first;
    // Reached on the first use in a frame, which is enough to mark the picture as used in it.
    it->second.lastUsed = frame;
    lastFound = thisFrame.size();
    // The pointer stays valid when the map grows, because unordered_map does not move its
    // elements. Erasing would break it, so dropUnused and dropAll clear this list first.
    thisFrame.emplace_back(path, &it->second);
    return &it->second;
  }

  // Texels of the picture for each pixel the quad covers, along its wider way.
  static float minification(const Quad& q, const Texture& t, float pixelsPerUnit) {
    // Corner 1 lies along the picture's u direction from corner 0, and corner 3 along v. A picture
    // 400 texels wide on 100 units at 2 pixels a unit gives 400 / 200 = 2.
    const float dx = q.corner[1].x - q.corner[0].x, dy = q.corner[1].y - q.corner[0].y;
    const float ex = q.corner[3].x - q.corner[0].x, ey = q.corner[3].y - q.corner[0].y;
    const float across = std::sqrt(dx * dx + dy * dy) * pixelsPerUnit;
    const float down = std::sqrt(ex * ex + ey * ey) * pixelsPerUnit;
    const float texelsAcross = std::fabs(q.u1 - q.u0) * static_cast<float>(t.width);
    const float texelsDown = std::fabs(q.v1 - q.v0) * static_cast<float>(t.height);
    // A side of no length counts as 0 rather than dividing by zero.
    return std::max(across > 0 ? texelsAcross / across : 0.0f, down > 0 ? texelsDown / down : 0.0f);
  }

  // Walks the cache and deletes the textures that keep refuses. Callers clear thisFrame
  // beforehand, as it points into the cache.
  void drop(bool (*keep)(const Texture&, std::uint64_t, unsigned), unsigned frames) {
    for (auto it = textures.begin(); it != textures.end();) {
      if (keep(it->second, frame, frames)) {
        ++it;
        continue;
      }
      if (it->second.id) glDeleteTextures(1, &it->second.id);
      it = textures.erase(it);
    }
  }

  // Fills vertices and batches for submit. Uploads and mipmaps happen here, so textures are bound
  // before any drawing of the frame starts.
  void collect(const DrawList& list, float pixelsPerUnit) {
    vertices.clear();
    batches.clear();
    thisFrame.clear();
    lastFound = 0;
    for (const Quad& q : list.quads) {
      if (q.color.a <= 0) continue;  // adds nothing in any blend
      GLuint tex = white, mask = white;
      if (q.texture) {
        Texture* t = resolve(q.texture);
        // A quad whose picture is missing is left out whole, not drawn white.
        if (!t->id) continue;
        // Beyond about one and a half texels a pixel, samples of a picture without mipmaps
        // skip over its detail and shimmer as it moves.
        if (!t->mipmapped && minification(q, *t, pixelsPerUnit) > 1.5f) mipmap(*t);
        tex = t->id;
      }
      // A missing mask leaves its square shown, as touches see it.
      if (q.mask)
        if (const Texture* m = resolve(q.mask); m->id) mask = m->id;
      // Only a neighbour can be joined, because quads are painted in list order: textures A, B, A
      // make three batches. A full batch also ends here.
      if (batches.empty() || batches.back().texture != tex || batches.back().mask != mask ||
          batches.back().blend != q.blend || batches.back().count == kMaxBatchQuads)
        batches.push_back({static_cast<int>(vertices.size() / 4), 0, tex, mask, q.blend});
      ++batches.back().count;

      const float a = clamp01(q.color.a);
      // The colour is multiplied by its alpha to match the premultiplied textures: red 1 at alpha
      // 0.5 becomes 0.5.
      const float r = clamp01(q.color.r) * a, g = clamp01(q.color.g) * a,
                  b = clamp01(q.color.b) * a;
      // The texture coordinates go round the picture in the same order as the corners: (u0, v0),
      // (u1, v0), (u1, v1), (u0, v1).
      const float us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v0, q.v0, q.v1, q.v1};
      for (int k = 0; k < 4; ++k) {
        const Vec2 p = q.corner[k];
        // Without a mask the point must still lie within 0..1, as the shader blacks out everything
        // outside; the middle of the white texel does.
        const Vec2 m = q.mask ? q.maskFromContent.apply(p) : Vec2{0.5f, 0.5f};
        vertices.push_back({p.x, p.y, us[k], vs[k], m.x, m.y, r, g, b, a});
      }
    }
  }

  // Clears the whole frame to black, then draws the batches into the content area. Returns the
  // number of draw calls.
  int submit(const Viewport& v, int width, int height) {
    // glClear obeys the scissor and the colour mask, so both are reset before it; otherwise parts
    // of the old frame could remain.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Returns after the clear, so an empty list still gives a black frame.
    if (batches.empty() || v.w <= 0 || v.h <= 0) return 0;

    // GL counts y from the bottom: with height 600, v.y = 50 and v.h = 400 the area starts at 150.
    glViewport(v.x, height - v.y - v.h, v.w, v.h);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);  // the frame stays opaque
    glEnable(GL_BLEND);
    glUseProgram(program);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    for (GLuint a : {kPos, kUv, kMaskUv, kColor}) glEnableVertexAttribArray(a);

    int calls = 0;
    // No batch has texture or mask 0, so the first one binds both.
    GLuint boundTex = 0, boundMask = 0;
    int blend = -1;
    for (const Batch& b : batches) {
      if (static_cast<int>(b.blend) != blend) {
        blend = static_cast<int>(b.blend);
        // The source is premultiplied, hence GL_ONE for it in each mode. Screen gives s + d x (1 -
        // s): 0.5 over 0.5 makes 0.75, and the sum does not pass 1.
        switch (b.blend) {
          case Blend::alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
          case Blend::add: glBlendFunc(GL_ONE, GL_ONE); break;
          case Blend::screen: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
        }
      }
      if (b.mask != boundMask) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, b.mask);
        boundMask = b.mask;
      }
      if (b.texture != boundTex) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        boundTex = b.texture;
      }
      // The batch's start goes into the attribute pointers, not the indices, so every batch can
      // use the index buffer from 0 and stay within 16 bits. Quad 100 starts at 100 x 4 x 40 =
      // 16000 bytes.
      const auto base = static_cast<std::size_t>(b.first) * 4 * sizeof(Vertex);
      // GL takes a buffer offset in place of a pointer.
      auto at = [base](std::size_t field) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        return reinterpret_cast<const void*>(base + field * sizeof(float));
      };
      const auto stride = static_cast<GLsizei>(sizeof(Vertex));
      glVertexAttribPointer(kPos, 2, GL_FLOAT, GL_FALSE, stride, at(0));
      glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, at(2));
      glVertexAttribPointer(kMaskUv, 2, GL_FLOAT, GL_FALSE, stride, at(4));
      glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, at(6));
      // A null pointer means offset 0 in the bound index buffer.
      glDrawElements(GL_TRIANGLES, b.count * 6, GL_UNSIGNED_SHORT, nullptr);
      ++calls;
    }
    // Put back so that later GL code can write alpha again, and so that the next upload binds its
    // texture on unit 0.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    return calls;
  }
};

Renderer::Renderer(TextureSource& source) : impl_(std::make_unique<Impl>(source)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Renderer::~Renderer() = default;

void Renderer::setMissingReport(std::function<void(const std::string&)> report) {
  impl_->report = std::move(report);
}

// The same path may be another picture in another source, so the cache and the list of reported
// paths both start empty. The same source again changes nothing.
void Renderer::setSource(TextureSource& source) {
  if (&source == impl_->source) return;
  dropAll();
  impl_->reported.clear();
  impl_->source = &source;
}

void Renderer::draw(const DrawList& list, int width, int height) {
  draw(list, letterbox(width, height), width, height);
}

void Renderer::draw(const DrawList& list, const Viewport& content, int width, int height) {
  Impl& d = *impl_;
  // Raised before collect, which stamps the pictures it uses with this number.
  ++d.frame;
  d.uploads = 0;
  // Pixels per content unit, by which collect judges how much a picture shrinks.
  d.collect(list, static_cast<float>(content.w) / kContentWidth);
  // submit reads what collect has just built, so the order is fixed.
  stats_.drawCalls = d.submit(content, width, height);
  // Counts quads that were really turned into vertices, not those skipped as transparent or
  // missing.
  stats_.quads = static_cast<int>(d.vertices.size() / 4);
  stats_.uploads = d.uploads;
}

std::uint64_t Renderer::frame() const {
  return impl_->frame;
}

// Keeps pictures used within the last `frames` draws: 1 keeps those of the latest draw, 0 keeps
// none. Failed entries age in the same way, so a missing picture is tried again after it was
// dropped.
void Renderer::dropUnused(unsigned frames) {
  impl_->thisFrame.clear();
  impl_->drop(
      [](const Impl::Texture& t, std::uint64_t now, unsigned n) { return now - t.lastUsed < n; },
      frames);
}

void Renderer::dropAll() {
  impl_->thisFrame.clear();
  impl_->drop([](const Impl::Texture&, std::uint64_t, unsigned) { return false; }, 0);
}

std::size_t Renderer::textureCount() const {
  std::size_t n = 0;
  // Failed pictures are left out here, whereas holds also answers true for them.
  for (const auto& [path, t] : impl_->textures) n += t.id != 0;
  return n;
}

bool Renderer::holds(const std::string& path) const {
  return impl_->textures.count(path) != 0;
}

std::size_t Renderer::textureBytes() const {
  std::size_t n = 0;
  // A sum worked out from sizes at four bytes a texel, not asked of the driver; failed pictures
  // add 0.
  for (const auto& [path, t] : impl_->textures) n += t.bytes;
  return n;
}

}  // namespace tv

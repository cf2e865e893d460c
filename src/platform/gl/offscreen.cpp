/*
 * Draws display lists into a texture with EGL and OpenGL ES 2, reads the frame back and can save
 * it as a PNG. renderToPng runs the whole path: it creates the shared Offscreen on first use,
 * renders, reads back and writes the file. Contexts share one EGL display, and render makes its
 * own context current before it touches GL. Failures come back as an empty result or false, in
 * places with a line of text.
 */
#include "platform/gl/offscreen.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace tv {

namespace {

// Matches whole names in a space-separated list. A plain strstr would accept "EGL_KHR_image"
// inside "EGL_KHR_image_base"; here the character after the match must be a space or the end. A
// null list has no extensions.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// Reading the EGL error also resets it, so this must be called once, straight after the failing
// call.
std::string eglError() {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string("EGL error ") + buf;
}

// Renderer needs a source when it is built; render puts the caller's in its place before the first
// draw.
struct NoPictures : TextureSource {
  std::optional<Pixels> load(const std::string&) override { return std::nullopt; }
};
NoPictures noPictures;

// One EGL display for the process. EGL does not count initialisations, so it is never terminated:
// every context of the process shares it.
struct Display {
  EGLDisplay display = EGL_NO_DISPLAY;
  std::string error;
};

Display openDisplay() {
  Display d;
  const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLint major = 0, minor = 0;
  // A display counts as opened once it initialises; otherwise the next candidate gets its turn.
  auto tryDisplay = [&](EGLDisplay candidate) {
    if (candidate == EGL_NO_DISPLAY) return false;
    if (eglInitialize(candidate, &major, &minor)) {
      d.display = candidate;
      return true;
    }
    return false;
  };
  // The extension is checked before the call because the surfaceless platform value means
  // something only where it is offered.
  if (getPlatformDisplay && hasExtension(clientExt, "EGL_MESA_platform_surfaceless") &&
      tryDisplay(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)))
    return d;
  if (tryDisplay(eglGetDisplay(EGL_DEFAULT_DISPLAY))) return d;
  d.error = "no EGL display can be opened (" + eglError() + ")";
  return d;
}

// The static is set up once, even with several threads calling. A failed opening is kept as well:
// later calls get the same error and no new attempt.
Display& sharedDisplay() {
  static Display d = openDisplay();
  return d;
}

}  // namespace

// Owns the EGL context and surface but not the display. The framebuffer and texture names are only
// stored here; ~Offscreen deletes them while the context is current.
struct Offscreen::Context {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;  // a 1 x 1 pbuffer, or none where surfaceless works
  GLuint framebuffer = 0, target = 0;
  int width = 0, height = 0;

  ~Context() {
    if (context == EGL_NO_CONTEXT) return;
    // A context that is still current would only be marked for destruction, so it is unbound
    // first.
    if (eglGetCurrentContext() == context)
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
  }
};

std::unique_ptr<Offscreen> Offscreen::create(std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Offscreen> {
    if (error) *error = why;
    return nullptr;
  };
  Display& d = sharedDisplay();
  if (d.display == EGL_NO_DISPLAY) return fail(d.error);
  // The bound API is state of the calling thread and decides which kind of context
  // eglCreateContext makes.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL offers no OpenGL ES");

  auto c = std::make_unique<Context>();
  c->display = d.display;
  const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  const char* ext = eglQueryString(d.display, EGL_EXTENSIONS);
  const bool surfaceless = hasExtension(ext, "EGL_KHR_surfaceless_context");
  const bool configless = hasExtension(ext, "EGL_KHR_no_config_context") ||
                          hasExtension(ext, "EGL_MESA_configless_context");
  // eglChooseConfig can succeed with no match, hence the check of count as well.
  if (eglChooseConfig(d.display, configAttribs, &config, 1, &count) && count > 0) {
    c->context = eglCreateContext(d.display, config, EGL_NO_CONTEXT, contextAttribs);
    // The pbuffer exists just to make the context current; the picture itself goes to a
    // framebuffer object, so 1 x 1 is enough.
    if (c->context != EGL_NO_CONTEXT && !surfaceless) {
      const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      c->surface = eglCreatePbufferSurface(d.display, config, pbufferAttribs);
    }
  } else if (configless && surfaceless) {
    c->context = eglCreateContext(d.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttribs);
  }
  if (c->context == EGL_NO_CONTEXT) return fail("no OpenGL ES 2 context (" + eglError() + ")");
  if (!eglMakeCurrent(d.display, c->surface, c->surface, c->context))
    return fail("the OpenGL ES 2 context cannot be made current");

  // The constructor is private, which rules out make_unique here.
  std::unique_ptr<Offscreen> off(new Offscreen(std::move(c)));
  try {
    // Building the renderer compiles shaders, so the context must already be current. A shader
    // that fails throws, and the exception's text becomes the error.
    off->renderer_ = std::make_unique<Renderer>(noPictures);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  return off;
}

Offscreen::Offscreen(std::unique_ptr<Context> context) : context_(std::move(context)) {}

Offscreen::~Offscreen() {
  // GL deletes names in whichever context is current, so this one has to be current first. If it
  // cannot be, the renderer is let go without running its destructor, whose GL calls would reach
  // another context or none.
  if (makeCurrent()) {
    renderer_.reset();
    if (context_->framebuffer) glDeleteFramebuffers(1, &context_->framebuffer);
    if (context_->target) glDeleteTextures(1, &context_->target);
  } else {
    (void)renderer_.release();  // its GL objects go with the context
  }
}

bool Offscreen::makeCurrent() {
  return eglMakeCurrent(context_->display, context_->surface, context_->surface,
                        context_->context) == EGL_TRUE;
}

std::optional<Pixels> Offscreen::render(const DrawList& list, TextureSource& source, int width,
                                        int height) {
  // Each side must lie in 1..16384; the size is checked first, so a bad one does not change the
  // current context.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || !makeCurrent())
    return std::nullopt;
  Context& c = *context_;
  // The target is kept between calls and rebuilt when the size changes.
  if (c.width != width || c.height != height) {
    if (c.framebuffer) glDeleteFramebuffers(1, &c.framebuffer);
    if (c.target) glDeleteTextures(1, &c.target);
    glGenTextures(1, &c.target);
    glBindTexture(GL_TEXTURE_2D, c.target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &c.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, c.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.target, 0);
    c.width = width;
    c.height = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, c.framebuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Forgetting the size makes the next call build the target anew instead of reusing an
    // incomplete one.
    c.width = c.height = 0;
    return std::nullopt;
  }
  // Passing the same source again keeps the renderer's cached textures; another one empties the
  // cache.
  renderer_->setSource(source);
  renderer_->draw(list, width, height);

  Pixels out;
  out.width = width;
  out.height = height;
  out.premultiplied = true;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<unsigned char> flipped(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  out.rgba.resize(flipped.size());
  // With height 3, output row 0 is copied from GL's row 2 and row 2 from GL's row 0.
  for (int y = 0; y < height; ++y)  // GL reads from the bottom row up
    std::memcpy(&out.rgba[static_cast<std::size_t>(y) * row],
                &flipped[static_cast<std::size_t>(height - 1 - y) * row], row);
  // Starts at 3, the first alpha byte, and goes on in steps of one pixel. At alpha 255
  // premultiplied and plain colours are the same.
  for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

bool writePng(const std::string& file, const Pixels& pixels, std::string* error, bool fast) {
  const std::size_t n = static_cast<std::size_t>(pixels.width) * pixels.height;
  // The signs are tested before n is used, because a negative width would turn into a huge
  // unsigned number.
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < n * 4) {
    if (error) *error = "no picture to write";
    return false;
  }
  std::vector<unsigned char> rgb(n * 3);
  // Copies three of each four bytes, leaving alpha out: 2 pixels shrink from 8 bytes to 6.
  for (std::size_t i = 0; i < n; ++i) std::memcpy(&rgb[i * 3], &pixels.rgba[i * 4], 3);
  png_image image;
  // libpng's simplified interface expects a zeroed structure with just the version and the
  // picture's description filled in.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.width);
  image.height = static_cast<png_uint_32>(pixels.height);
  image.format = PNG_FORMAT_RGB;
  if (fast) image.flags |= PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that the rows are packed without gaps, as they are in rgb.
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr)) {
    if (error) *error = std::string("cannot write ") + file + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool renderToPng(const DrawList& list, TextureSource& source, const std::string& file, int width,
                 int height, const std::function<void(const std::string&)>& report, bool fast) {
  static std::mutex mutex;
  // Kept for the whole process and never destroyed: the driver may already be gone at exit.
  static Offscreen* shared = nullptr;
  static std::string failure;
  // Held for the whole call: the statics, the shared context and its missing report serve one shot
  // at a time.
  const std::lock_guard<std::mutex> lock(mutex);
  auto tell = [&](const std::string& line) {
    if (report) report(line);
  };
  // A failure is remembered, so later calls repeat its reason and do not try again. The fallback
  // text below keeps failure from staying empty.
  if (!shared && failure.empty()) {
    std::string why;
    shared = Offscreen::create(&why).release();
    if (!shared) failure = why.empty() ? "no OpenGL ES 2 context" : why;
  }
  if (!shared) {
    tell("cannot draw " + file + ": " + failure);
    return false;
  }
  // The callback refers to the local tell, so it must be taken out again before this function
  // returns.
  shared->renderer().setMissingReport(
      [&tell](const std::string& path) { tell("missing picture " + path); });
  std::optional<Pixels> frame = shared->render(list, source, width, height);
  shared->renderer().setMissingReport({});
  // Each shot is a frame: pictures that the last few shots did not use are let go.
  shared->renderer().dropUnused(8);
  if (!frame) {
    tell("cannot draw " + file + " at " + std::to_string(width) + " x " + std::to_string(height));
    return false;
  }
  std::string why;
  if (!writePng(file, *frame, &why, fast)) {
    tell(why);
    return false;
  }
  return true;
}

}  // namespace tv

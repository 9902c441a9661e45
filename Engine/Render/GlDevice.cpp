/*
 * Draws textured quads with OpenGL ES 2. DrawQuads picks a program, brings its uniforms up to
 * date, binds texture and blend, and sends the vertices in batches. The device remembers what it
 * last bound or enabled and skips calls that would change nothing, so GL state that it tracks must
 * be changed through it. SetTarget chooses a framebuffer and projection for the draws that follow.
 * For masks, WriteMask turns those draws into stencil writes, one layer at a time, until UseMasks
 * restores the colour output and tests against the layers.
 */
#include "Engine/Render/GlDevice.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Base/Log.h"
#include "Engine/Render/Material.h"

namespace engine {
namespace {

// As many as 16-bit indices reach.
constexpr size_t kQuadsPerCall = 16384;

// These are the attribute slots. Link binds the same ones in each program, so the arrays enabled
// once in the constructor serve them all.
enum EAttribute : GLuint { kPosition, kColor, kTexCoord };

constexpr char kStandardVertexShader[] = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_projection * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
})";

// Nobody sets u_texture: a sampler uniform starts at 0 after linking, and unit 0 is where
// BindTexture puts the quad's texture.
constexpr char kStandardFragmentShader[] = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); })";

// A discarded fragment never reaches the stencil operation, so only texels above the threshold
// mark the mask. The colour written does not matter, since WriteMask turns colour output off.
constexpr char kMaskFragmentShader[] = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
  if (v_fragmentColor.a * texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
  gl_FragColor = vec4(1.0);
})";

// Half-precision coordinates cannot tell the texels of a large atlas apart.
constexpr char kFragmentPreamble[] = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

GLenum ToGl(EBlendFactor factor) {
  // Indexed by the enumerator's value, so the order must match EBlendFactor.
  constexpr GLenum kFactors[] = {GL_ZERO,      GL_ONE,      GL_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                 GL_DST_ALPHA, GL_DST_COLOR};
  return kFactors[static_cast<int>(factor)];
}

void Attach(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only flags the shader for deletion. It lives on while attached, so its compile log can
  // still be read, and goes with the program.
  glDeleteShader(shader);
}

// The first complaint of a shader that did not compile, or else of the linker.
std::string WhyNotLinked(GLuint program) {
  std::array<char, 512> message{};
  std::array<GLuint, 2> shaders{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  for (const GLuint shader : shaders) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  }
  const std::string text = message.data();
  return text.substr(0, text.find('\n'));
}

}  // namespace

GlDevice::GlDevice()
    : default_program_(Link({}, kStandardFragmentShader, "the standard shader")),
      mask_program_(Link({}, kMaskFragmentShader, "the mask shader")) {
  indices_.reserve(kQuadsPerCall * 6);
  for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
    // Two triangles per quad: quad 1 gives 4, 5, 6 and 4, 6, 7. The last quad ends at 16383 * 4 +
    // 3 = 65535, the highest 16-bit index.
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
  }
  // Stands in for the texture of a plain-colour quad: multiplying by white leaves the vertex
  // colour as it is, so no separate shader is needed.
  const Bitmap white(1, 1, Color::kWhite);
  white_texture_ = GlDevice::CreateTexture(1, 1, &white);
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
  for (const GLuint attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);
}

unsigned GlDevice::CreateTexture(int width, int height, const Bitmap* pixels) {
  // GL leaves a texture created from a null pointer undefined, so zeros are uploaded instead. With
  // pixels given, this bitmap stays empty and costs nothing.
  const Bitmap blank = pixels ? Bitmap() : Bitmap(width, height);
  GLuint handle = 0;
  glGenTextures(1, &handle);
  BindTexture(handle);
  // The default minifying filter expects mipmaps, and without them the texture would not sample
  // properly. ES 2 likewise demands clamping when a side is not a power of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels ? pixels->data() : blank.data());
  return handle;
}

void GlDevice::UpdateTexture(unsigned handle, int x, int y, const Bitmap& pixels) {
  BindTexture(handle);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void GlDevice::DeleteTexture(unsigned handle) {
  // A texture that has served as a target owns a framebuffer and stencil buffer, filed under its
  // handle. They must go too, or a new texture given the same name would find them.
  if (const auto framebuffer = framebuffers_.extract(handle)) {
    // Deleting the bound framebuffer makes the context fall back to framebuffer 0.
    if (bound_framebuffer_ == framebuffer.mapped().handle) bound_framebuffer_ = 0;
    glDeleteFramebuffers(1, &framebuffer.mapped().handle);
    glDeleteRenderbuffers(1, &framebuffer.mapped().stencil);
  }
  glDeleteTextures(1, &handle);
  // The context unbinds a deleted texture, and may give its name to the next one.
  if (bound_texture_ == handle) bound_texture_ = 0;
}

unsigned GlDevice::FramebufferFor(Texture& texture) {
  const unsigned color = texture.Upload();
  // A first request adds an entry here, and its zero handle means that nothing is built yet. Later
  // requests return the finished framebuffer.
  Framebuffer& framebuffer = framebuffers_[color];
  if (framebuffer.handle) return framebuffer.handle;
  glGenRenderbuffers(1, &framebuffer.stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.width(), texture.height());
  glGenFramebuffers(1, &framebuffer.handle);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.handle);
  // Recorded at once, so that SetTarget sees that its framebuffer is already bound.
  bound_framebuffer_ = framebuffer.handle;
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, framebuffer.stencil);
  return framebuffer.handle;
}

void GlDevice::SetTarget(const RenderTarget& target) {
  const unsigned framebuffer = target.texture ? FramebufferFor(*target.texture) : 0;
  if (framebuffer != bound_framebuffer_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  bound_framebuffer_ = framebuffer;
  if (target.viewport != viewport_) {
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
  }
  viewport_ = target.viewport;
  const glm::mat4 projection = glm::ortho(0.0f, target.world.width, 0.0f, target.world.height);
  if (std::equal(projection_.begin(), projection_.end(), glm::value_ptr(projection))) return;
  std::copy_n(glm::value_ptr(projection), projection_.size(), projection_.begin());
  // Uniforms belong to a program, not to the context. Raising the version makes each program fetch
  // the new matrix at its own next draw.
  ++projection_version_;
}

void GlDevice::Clear(Color color) {
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  // The clear obeys the scissor box and colour mask in force.
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap GlDevice::ReadPixels(int width, int height) {
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
  return bitmap;
}

void GlDevice::SetScissor(std::optional<PixelRect> box) {
  Enable(GL_SCISSOR_TEST, scissor_test_, box.has_value());
  if (box) glScissor(box->x, box->y, box->width, box->height);
}

void GlDevice::WriteMask(int layer, bool inverted, float alpha_threshold) {
  const GLint bit = 1 << layer;
  Enable(GL_STENCIL_TEST, stencil_test_, true);
  // Must precede the clear: it confines both the clear and the later writes to this layer's bit,
  // so the other layers survive. Layer 2, for example, owns bit 4.
  glStencilMask(bit);
  glClearStencil(inverted ? bit : 0);
  glClear(GL_STENCIL_BUFFER_BIT);
  // Drawn fragments always pass and replace the bit. Normally it goes from 0 to 1 and opens the
  // layer there; inverted, it is cleared to 1 and drawing sets it to 0.
  glStencilFunc(GL_ALWAYS, inverted ? 0 : bit, bit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  SetColorMask(false);
  UseProgram(mask_program_);
  // The uniform goes to the program in use, hence UseProgram first. No alpha exceeds 1, so a
  // threshold of 1 or more would discard everything; -1 keeps every fragment instead, and the
  // whole quad counts.
  glUniform1f(glGetUniformLocation(mask_program_.handle, "u_threshold"), alpha_threshold < 1 ? alpha_threshold : -1);
  writing_mask_ = true;
}

void GlDevice::UseMasks(int count) {
  writing_mask_ = false;
  SetColorMask(true);
  Enable(GL_STENCIL_TEST, stencil_test_, count > 0);
  if (count == 0) return;
  // Two layers give binary 11, and a pixel shows only if both bits are set. The stencil is kept as
  // it is, so drawing does not wear the mask away.
  const GLint bits = (1 << count) - 1;
  glStencilFunc(GL_EQUAL, bits, bits);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

GlDevice::Program GlDevice::Link(const std::string& vertex_source, const std::string& fragment_source,
                                 const std::string& name) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertex_source.empty() ? kStandardVertexShader : vertex_source);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentPreamble + fragment_source);
  // Attribute slots take effect only at linking, so they are bound before it.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kColor, "a_color");
  glBindAttribLocation(program, kTexCoord, "a_texCoord");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return {program, glGetUniformLocation(program, "u_projection"), glGetUniformLocation(program, "u_time")};
  LogError("{}: {}", name, WhyNotLinked(program));
  glDeleteProgram(program);
  // The zero handle tells ProgramFor to fall back on the standard program.
  return {};
}

GlDevice::Program& GlDevice::ProgramFor(const Material* material) {
  // While a mask is being written, the material's own shader is passed over.
  if (writing_mask_) return mask_program_;
  if (!material) return default_program_;
  // A failed link keeps its entry too, so it is logged once and not tried again at each draw.
  const auto [entry, is_new] = programs_.try_emplace(material->program_key());
  if (is_new) entry->second = Link(material->vertex_source(), material->fragment_source(), material->name());
  return entry->second.handle ? entry->second : default_program_;
}

void GlDevice::SetUniforms(const Program& program, const Material& material) {
  using enum Material::EUniformType;
  // Raised before use, so the material's textures start at unit 1 and unit 0 is left to the quad's
  // own.
  GLint unit = 0;
  for (const Material::Uniform& uniform : material.uniforms()) {
    // A name that the program lacks gives -1, which GL ignores. That matters when the mask or
    // standard program stands in for the material's.
    const GLint location = glGetUniformLocation(program.handle, uniform.name.c_str());
    switch (uniform.type) {
      case kInt:
        glUniform1i(location, static_cast<GLint>(uniform.value[0]));
        break;
      case kFloat:
        glUniform1fv(location, 1, uniform.value.data());
        break;
      case kVec2:
        glUniform2fv(location, 1, uniform.value.data());
        break;
      case kVec3:
        glUniform3fv(location, 1, uniform.value.data());
        break;
      case kVec4:
        glUniform4fv(location, 1, uniform.value.data());
        break;
      case kTexture:
        glActiveTexture(GL_TEXTURE0 + ++unit);
        glBindTexture(GL_TEXTURE_2D, uniform.texture ? uniform.texture->Upload() : 0);
        glUniform1i(location, unit);
        break;
    }
  }
  // BindTexture works on the active unit and expects it to be 0.
  glActiveTexture(GL_TEXTURE0);
}

void GlDevice::UseProgram(Program& program) {
  if (program.handle != used_program_) glUseProgram(program.handle);
  used_program_ = program.handle;
}

void GlDevice::BindTexture(unsigned handle) {
  if (handle != bound_texture_) glBindTexture(GL_TEXTURE_2D, handle);
  bound_texture_ = handle;
}

void GlDevice::SetBlend(Blend blend) {
  if (blend_ != blend) glBlendFunc(ToGl(blend.source), ToGl(blend.destination));
  blend_ = blend;
}

// The flag passed in must be the one that tracks this capability, as it decides whether GL is
// called at all.
void GlDevice::Enable(unsigned capability, bool& enabled, bool on) {
  if (on == enabled) return;
  if (on) glEnable(capability);
  if (!on) glDisable(capability);
  enabled = on;
}

void GlDevice::SetColorMask(bool on) {
  if (on != color_mask_) glColorMask(on, on, on, on);
  color_mask_ = on;
}

void GlDevice::DrawQuads(const Brush& brush, std::span<const Vertex> vertices) {
  Program& program = ProgramFor(brush.material);
  // Uniform calls act on the program in use, so this comes before them.
  UseProgram(program);
  if (program.projection_version != projection_version_) {
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, projection_.data());
    program.projection_version = projection_version_;
  }
  if (program.given_time != time_) glUniform1f(program.time, time_);
  program.given_time = time_;
  if (brush.material) SetUniforms(program, *brush.material);
  // Uploading may bind the texture it makes.
  BindTexture(brush.texture ? brush.texture->Upload() : white_texture_);
  SetBlend(brush.blend);

  // 20000 quads go out as 16384 and then 3616. The vertex count must be a multiple of four, since
  // the loop ends only when the span is empty.
  while (!vertices.empty()) {
    const size_t quads = std::min(vertices.size() / 4, kQuadsPerCall);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].x);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].u);
    // Normalised, so that a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
    // Vertices and indices are read straight from main memory during this call. The pointers above
    // move along with each batch, so the indices can start from 0 again.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, indices_.data());
    vertices = vertices.subspan(quads * 4);
  }
}

void GlDevice::Finish() { glFinish(); }

// GL reports no error as 0, which is what callers test for, and reading the code clears it.
unsigned GlDevice::TakeError() { return glGetError(); }

}  // namespace engine

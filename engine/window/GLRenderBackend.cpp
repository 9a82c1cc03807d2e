/*
 * Draws a frame through OpenGL 3.3 into an offscreen target, copies it to the window's framebuffer
 * and then calls the present callback. Render goes through the cameras; for each, DrawCamera
 * clears its rectangle, draws the collected scene items and then the world-space 2D batches, and
 * the screen-space batches come last, over the whole frame. DrawItem and DrawUi share one shader
 * program and one vertex layout, and each sets the uniforms and GL state it relies on, because the
 * other leaves its own values behind. Upload copies meshes and textures to the GPU on first use
 * and again when their version changes, and FreeDeadResources drops the copies whose owners are
 * gone. The GL context must be current on the calling thread for all of this, destruction
 * included.
 */
#include "engine/window/GLRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// The stride, PushVertex, the sizes in SetVertexLayout and the shader's attribute locations must
// all agree with this count and order.
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// v_local passes on the position before u_model is applied, so the clip rectangle is compared in a
// batch's own coordinates and still fits when the batch is moved, turned or scaled.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
void main() {
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_position.xy;
}
)";

// The clip test keeps the lower edges and drops the upper ones: with a rectangle from 0 to 100, 0
// and 99.5 stay and 100 is discarded, so touching rectangles share no fragment. Light falls along
// u_lightDirection, hence the minus sign; a normal of (0, 0, -1) under a direction of (0, 0, 1) is
// fully lit. Emission is added after the lighting, so it shows in the dark too, and it leaves
// alpha alone.
const char* const kFragmentShader = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
out vec4 fragColor;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform vec4 u_mainST;
uniform sampler2D u_emissionMap;
uniform vec4 u_emissionST;
uniform vec3 u_emissionColor;
uniform bool u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform bool u_clip;
uniform vec4 u_clipRect;
void main() {
    if (u_clip && (v_local.x < u_clipRect.x || v_local.y < u_clipRect.y ||
                   v_local.x >= u_clipRect.z || v_local.y >= u_clipRect.w))
        discard;
    vec4 albedo = texture(u_mainTex, v_uv * u_mainST.xy + u_mainST.zw) * u_color * v_color;
    vec3 rgb = albedo.rgb;
    if (u_lit) {
        float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
        rgb = albedo.rgb * (u_ambient + u_lightColor * diffuse);
    }
    rgb += u_emissionColor * texture(u_emissionMap, v_uv * u_emissionST.xy + u_emissionST.zw).rgb;
    fragColor = vec4(rgb, albedo.a);
}
)";

// Returns 0 on failure, a name GL never gives to a shader, and puts the driver's log into error,
// cut to 1023 characters. On success the caller owns the shader.
GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Describes the interleaved floats to the vertex array and array buffer bound at the time of the
// call, so both must be bound first. With 12 floats the stride is 48 bytes, and the attributes
// start at bytes 0, 12, 24 and 32.
void SetVertexLayout() {
    const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
    const int sizes[] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint location = 0; location < 4; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[location]);
    }
}

void PushVertex(std::vector<float>& out, const Vector3& p, const Vector3& n, const Vector2& uv,
                const Color& c) {
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

}  // namespace

// The locations hold no value until Initialise has linked the program. A uniform that GL does not
// find gets -1, which the glUniform calls silently ignore.
struct GLRenderBackend::Program {
    GLuint id = 0;
    GLint model, viewProjection, normalMatrix, color, mainTex, mainST, emissionMap, emissionST, emissionColor,
        lit, lightDirection, lightColor, ambient, clip, clipRect;
};

// GPU copy of one mesh. It owns its GL names and deletes them when destroyed, so it must stay in
// one place behind its unique_ptr; a copy would delete the same names twice.
struct GLRenderBackend::GpuMesh {
    // Weak, so that the cache does not keep a mesh alive; once it expires, FreeDeadResources
    // removes the entry.
    std::weak_ptr<Mesh> owner;
    int version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::size_t indexCount = 0;
    // False for a mesh that was looked at in this version and cannot be drawn. Remembering that
    // spares the check, and its log line, on later frames.
    bool valid = false;
    // GL ignores the name 0 in these calls, so a partly filled entry can be destroyed as well.
    ~GpuMesh() {
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
        glDeleteVertexArrays(1, &vao);
    }
};

// GPU copy of one texture, with the same ownership and version rules as GpuMesh. While valid is
// false, Upload hands out the white texture in its place.
struct GLRenderBackend::GpuTexture {
    std::weak_ptr<Texture> owner;
    int version = 0;
    GLuint id = 0;
    bool valid = false;
    ~GpuTexture() { glDeleteTextures(1, &id); }
};

// The offscreen frame: a framebuffer with a colour and a depth-stencil renderbuffer of the same
// size. It is replaced as a whole when the size changes.
struct GLRenderBackend::Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
};

// Returns null with error filled when the context is too old or the shaders do not build. The
// half-built backend is then destroyed, so the context must still be current at that point.
std::unique_ptr<GLRenderBackend> GLRenderBackend::Create(std::function<void()> present, std::string& error) {
    std::unique_ptr<GLRenderBackend> backend(new GLRenderBackend(std::move(present)));
    if (!backend->Initialise(error))
        return nullptr;
    return backend;
}

GLRenderBackend::GLRenderBackend(std::function<void()> present) : present_(std::move(present)) {}

GLRenderBackend::~GLRenderBackend() {
    // The cached copies release their GL objects in their destructors, here and not at some later
    // time when the context may be gone.
    meshes_.clear();
    textures_.clear();
    target_.reset();
    glDeleteTextures(1, &whiteTexture_);
    glDeleteSamplers(1, &flatSampler_);
    glDeleteBuffers(1, &uiVbo_);
    glDeleteVertexArrays(1, &uiVao_);
    // There is no program when Initialise stopped at the version check or at a shader.
    if (program_)
        glDeleteProgram(program_->id);
}

bool GLRenderBackend::Initialise(std::string& error) {
    // epoxy gives the version as major times ten plus minor: 3.3 is 33, and a context reporting 21
    // is named "2.1" in the message.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the context has " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    // The fragment shader is compiled only when the vertex shader did, so the first error text is
    // kept and one test below covers both failures.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fragment) {
        // Deleting shader 0 does nothing, so this also holds when the vertex shader was the one
        // that failed.
        glDeleteShader(vertex);
        return false;
    }
    // Stored in the member before linking, so that the destructor deletes the program even when
    // the link fails.
    program_ = std::make_unique<Program>();
    Program& p = *program_;
    p.id = glCreateProgram();
    glAttachShader(p.id, vertex);
    glAttachShader(p.id, fragment);
    glLinkProgram(p.id);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "shader program does not link";
        return false;
    }
    const auto at = [&](const char* uniform) { return glGetUniformLocation(p.id, uniform); };
    p.model = at("u_model");
    p.viewProjection = at("u_viewProjection");
    p.normalMatrix = at("u_normalMatrix");
    p.color = at("u_color");
    p.mainTex = at("u_mainTex");
    p.mainST = at("u_mainST");
    p.emissionMap = at("u_emissionMap");
    p.emissionST = at("u_emissionST");
    p.emissionColor = at("u_emissionColor");
    p.lit = at("u_lit");
    p.lightDirection = at("u_lightDirection");
    p.lightColor = at("u_lightColor");
    p.ambient = at("u_ambient");
    p.clip = at("u_clip");
    p.clipRect = at("u_clipRect");
    // glUniform acts on the program in use, so this has to come before the two sampler units are
    // set. Unit 0 then stays the main texture and unit 1 the emission map for the program's whole
    // life.
    glUseProgram(p.id);
    glUniform1i(p.mainTex, 0);
    glUniform1i(p.emissionMap, 1);

    // Stands in wherever no usable texture is given: multiplying by white leaves the colour as it
    // is, so the shader needs no untextured variant.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps. At 1 x 1 this single level is already the
    // full chain, so the texture also works under the flat sampler's mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Flat pictures show their texture once: filtering at their edges must not wrap round to the
    // opposite edge, as the textures' own repeat mode (kept for tiled materials) would.
    glGenSamplers(1, &flatSampler_);
    // A bound sampler object overrides the filter and wrap settings of the texture on its unit.
    // This filter needs the mipmaps that Upload generates.
    glSamplerParameteri(flatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(flatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(flatSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(flatSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The vertex array records uiVbo_ as the source of its attributes, so DrawUi only has to
    // refill that buffer and never describes the layout again.
    SetVertexLayout();
    glBindVertexArray(0);
    return true;
}

// Does nothing while the size is unchanged. Otherwise the old target and its picture are dropped,
// and the new framebuffer is left bound.
void GLRenderBackend::EnsureTarget(int width, int height) {
    if (target_ && target_->width == width && target_->height == height)
        return;
    target_ = std::make_unique<Target>();
    target_->width = width;
    target_->height = height;
    glGenFramebuffers(1, &target_->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
    glGenRenderbuffers(1, &target_->color);
    glBindRenderbuffer(GL_RENDERBUFFER, target_->color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target_->color);
    glGenRenderbuffers(1, &target_->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target_->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target_->depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The offscreen frame target is incomplete");
}

void GLRenderBackend::Render(const Scene& scene, const DrawList2D& ui) {
    // A window reported as 0 pixels wide or high is drawn as 1, since a framebuffer attachment of
    // size zero is incomplete.
    width_ = std::max(Device::ScreenWidth(), 1);
    height_ = std::max(Device::ScreenHeight(), 1);
    EnsureTarget(width_, height_);
    stats_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
    glUseProgram(program_->id);
    // glClear obeys both the scissor rectangle and the depth mask, and the previous frame may have
    // left either one restricting it.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    // Opaque black is what remains where no camera draws.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CW);  // the engine's front faces are clockwise
    glCullFace(GL_BACK);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    for (const Camera* camera : Camera::allCameras())
        DrawCamera(scene, *camera, ui);

    // The last camera leaves its scissor and viewport set. The scissor would cut off the
    // screen-space batches and also the blit below.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    // One unit is one pixel, with the origin at the bottom left: on an 800 x 600 screen the point
    // (400, 300) lands in the centre. Quads lie at z = 0, inside the range from -1 to 1.
    const Matrix4 screen =
        glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1.0f, 1.0f);
    DrawUi(ui.Ordered(DrawBatch2D::Space::Screen), screen);
    stats_.uiQuads = ui.quadCount();

    // The frame is copied and not drawn directly to the window, so the offscreen picture is still
    // there for ReadPixels after the window's buffers have been presented.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hasFrame_ = true;
    // Runs after the blit, so the callback finds the finished frame in framebuffer 0. An empty
    // callback is allowed.
    if (present_)
        present_();
    FreeDeadResources();
}

// Expects the program in use and the target bound, as Render leaves them. The camera is counted
// even when its rectangle is empty and nothing is drawn.
void GLRenderBackend::DrawCamera(const Scene& scene, const Camera& camera, const DrawList2D& ui) {
    ++stats_.cameras;
    const Rect pixels = camera.pixelRect();
    const auto x = static_cast<GLint>(std::lround(pixels.x));
    const auto y = static_cast<GLint>(std::lround(pixels.y));
    const auto w = static_cast<GLsizei>(std::lround(pixels.width));
    const auto h = static_cast<GLsizei>(std::lround(pixels.height));
    // Tested after rounding, so a rectangle 0.4 pixels wide counts as empty, while one of 0.5
    // becomes a full pixel.
    if (w <= 0 || h <= 0)
        return;
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, the scissor does; without it one camera's clear would
    // wipe what the others drew.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // The previous camera's last item may have been a blended one, which turns depth writes off,
    // and then the depth clear would have no effect.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == Camera::ClearFlags::Depth) {
        // Keeps the colours drawn so far and puts this camera's items in front of them. With the
        // remaining flags nothing is cleared, and earlier depth values still hide new items.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // The type is written with its namespace because the method DrawItem hides the name inside the
    // class.
    const std::vector<engine::DrawItem> items = CollectDrawItems(scene, camera);
    for (const engine::DrawItem& item : items)
        DrawItem(item, viewProjection);
    // Counts the collected items, including those DrawItem skips for an undrawable mesh or an
    // empty index range.
    stats_.drawItems += items.size();

    // The last item may have switched the depth test off. World-space batches need it to be hidden
    // by the scene in front of them.
    glEnable(GL_DEPTH_TEST);
    DrawUi(ui.Ordered(DrawBatch2D::Space::World), viewProjection);
}

// Sets the complete state for one draw and takes nothing over from the item before, so items may
// come in any order as far as GL state goes. The mesh and the material must not be null.
void GLRenderBackend::DrawItem(const engine::DrawItem& item, const Matrix4& viewProjection) {
    GpuMesh& gpu = Upload(item.mesh);
    if (!gpu.valid)
        return;
    const Mesh& mesh = *item.mesh;
    std::size_t first = 0;
    std::size_t count = gpu.indexCount;
    // The range is clamped to the uploaded indices. With 36 indices, a sub-mesh starting at 30
    // with 12 indices draws 6, and one starting at 40 is moved to 36 and draws none. A sub-mesh
    // number past the list draws the whole mesh.
    if (item.subMesh < mesh.subMeshes.size()) {
        first = std::min<std::size_t>(mesh.subMeshes[item.subMesh].firstIndex, gpu.indexCount);
        count = std::min<std::size_t>(mesh.subMeshes[item.subMesh].indexCount, gpu.indexCount - first);
    }
    if (count == 0)
        return;

    const Material& material = *item.material;
    const ShaderTraits kind = Shader::Find(material.shader);
    // The transparent queues blend; the overlay queue after them blends only see-through shaders,
    // so solid things placed over a backdrop still hide what stands behind them.
    const bool transparentQueue = item.queue >= kFirstTransparentQueue && item.queue < Material::kOverlayQueue;
    const bool blended = kind.twoSidedBlended || kind.seeThrough || transparentQueue;
    const Program& p = *program_;
    if (kind.twoSidedBlended)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // The upper 3 x 3 part holds rotation and scale without the translation. A scale of (-1, 1, 1)
    // gives a determinant of -1; its triangles appear with the opposite winding, and culling would
    // remove the wrong side unless the front face were switched.
    const glm::mat3 linear(item.model);
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);  // a mirroring pose flips the winding
    if (blended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    // Blended surfaces are tested against the depth buffer but do not write to it, so they do not
    // block what is drawn behind them later.
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (material.depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);

    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale, where
    // the model matrix itself would tilt them. The fragment shader restores their length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Color color = material.GetColor("_Color");
    // The shader's opacity scales the material's alpha: 0.8 with an opacity of 0.5 gives 0.4, so a
    // blended item takes 0.4 of its colour and 0.6 of what lies behind.
    glUniform4f(p.color, color.r, color.g, color.b, color.a * kind.opacity);
    glUniform1i(p.lit, kind.lit);
    // Neither this code nor the shader normalises the direction, so it should have length 1; a
    // longer vector brightens the diffuse light.
    glUniform3f(p.lightDirection, lighting.direction.x, lighting.direction.y, lighting.direction.z);
    glUniform3f(p.lightColor, lighting.color.r, lighting.color.g, lighting.color.b);
    glUniform3f(p.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    // DrawUi may have left clipping on, and its rectangle means nothing for a mesh.
    glUniform1i(p.clip, 0);

    // Binds one material texture and its tiling, which the shader applies as uv * scale + offset:
    // a scale of 2 and an offset of 0.5 turn 0.25 into 1.0. A slot that is unused or absent keeps
    // its default values, and a null texture becomes the white one.
    const auto bindSlot = [&](const char* property, int unit, GLint stLocation, bool use) {
        Material::TextureSlot slot;
        if (const auto it = material.textures.find(property); use && it != material.textures.end())
            slot = it->second;
        // The unit is chosen before Upload runs, because an upload binds its texture to the active
        // unit and would otherwise replace the one on another unit.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, Upload(slot.texture));
        glUniform4f(stLocation, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
    };
    bindSlot("_MainTex", 0, p.mainST, kind.textured);
    // Sampler 0 hands control back to the texture's own settings, with their repeat mode.
    glBindSampler(0, kind.twoSidedBlended ? flatSampler_ : 0);
    bindSlot("_EmissionMap", 1, p.emissionST, true);
    // Black by default, so a material without this colour adds no emission.
    const Color emission = material.GetColor("_EmissionColor", {0, 0, 0, 1});
    glUniform3f(p.emissionColor, emission.r, emission.g, emission.b);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(gpu.vao);
    // With an index buffer bound, the last argument is a byte offset into it: first index 30 is
    // byte 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    glBindVertexArray(0);
}

// Draws the batches in the order given, blended, seen from both sides and without writing depth.
// The depth test is left to the caller: on for world space, off for screen space. An empty list
// leaves the GL state untouched.
void GLRenderBackend::DrawUi(const std::vector<const DrawBatch2D*>& batches, const Matrix4& viewProjection) {
    if (batches.empty())
        return;
    const Program& p = *program_;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::mat3 identity(1.0f);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity));
    // White, unlit and without emission, so the shared shader yields just the texture times the
    // quad's own colour.
    glUniform4f(p.color, 1, 1, 1, 1);
    glUniform1i(p.lit, 0);
    glUniform4f(p.mainST, 1, 1, 0, 0);
    glUniform3f(p.emissionColor, 0, 0, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, flatSampler_);
    glBindVertexArray(uiVao_);
    // Stays bound through all batches: Upload for textures touches no buffers, so each
    // glBufferData below reaches this one.
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    std::vector<float> vertices;
    for (const DrawBatch2D* batch : batches) {
        if (batch->quads.empty())
            continue;
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(batch->model));
        vertices.clear();
        for (const DrawQuad2D& quad : batch->quads) {
            const Rect& r = quad.rect;
            const Rect& uv = quad.uv;
            const Vector3 n{0, 0, -1};
            // Corners run from the lower left by the upper left to the upper right and lower
            // right, and the uvs follow the same order. The indices 0, 1, 2 and 0, 2, 3 split the
            // quad into two triangles, six vertices in all.
            const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0},
                                        {r.xMin(), r.yMax(), 0},
                                        {r.xMax(), r.yMax(), 0},
                                        {r.xMax(), r.yMin(), 0}};
            const Vector2 uvs[4] = {uv.min(), {uv.x, uv.yMax()}, uv.max(), {uv.xMax(), uv.y}};
            for (int index : {0, 1, 2, 0, 2, 3})
                PushVertex(vertices, corners[index], n, uvs[index], quad.color);
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STREAM_DRAW);
        // One draw a run of quads with the same texture and clipping.
        std::size_t start = 0;
        while (start < batch->quads.size()) {
            // Only neighbours are joined, since reordering overlapping blended quads would change
            // the picture. Quads with textures A, A, B, A take three draws.
            const DrawQuad2D& head = batch->quads[start];
            std::size_t end = start + 1;
            while (end < batch->quads.size() && batch->quads[end].texture == head.texture &&
                   batch->quads[end].clipped == head.clipped && batch->quads[end].clipRect == head.clipRect)
                ++end;
            glBindTexture(GL_TEXTURE_2D, Upload(head.texture));
            glUniform1i(p.clip, head.clipped);
            const Rect& clip = head.clipRect;
            glUniform4f(p.clipRect, clip.xMin(), clip.yMin(), clip.xMax(), clip.yMax());
            // Six vertices a quad, in list order: a run from quad 2 up to but not including 5
            // starts at vertex 12 and has 18 vertices.
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6),
                         static_cast<GLsizei>((end - start) * 6));
            start = end;
        }
    }
    glBindVertexArray(0);
    // A sampler left on unit 0 would go on overriding the settings of textures bound there later.
    glBindSampler(0, 0);
    glDepthMask(GL_TRUE);
}

// The mesh must not be null. The key is only an address, which a new mesh can get after an old one
// died; comparing the owner as well keeps the old data from being drawn for it. The returned entry
// must be checked for valid before use.
GLRenderBackend::GpuMesh& GLRenderBackend::Upload(const MeshPtr& mesh) {
    std::unique_ptr<GpuMesh>& slot = meshes_[mesh.get()];
    if (slot && slot->owner.lock() == mesh && slot->version == mesh->version)
        return *slot;
    if (!slot || slot->owner.lock() != mesh) {
        slot = std::make_unique<GpuMesh>();
        slot->owner = mesh;
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ebo);
    }
    // A mesh with a new version keeps its GL names and only has its contents replaced.
    GpuMesh& gpu = *slot;
    gpu.version = mesh->version;
    const std::size_t count = mesh->positions.size();
    // An index past the vertices would make GL read outside the buffer, so a single bad one rules
    // out the whole mesh. With 4 vertices the highest index allowed is 3.
    const bool indicesInRange = std::all_of(mesh->indices.begin(), mesh->indices.end(),
                                            [count](std::uint32_t index) { return index < count; });
    gpu.valid = count > 0 && !mesh->indices.empty() && indicesInRange;
    if (!indicesInRange)
        Log::Error("Mesh " + mesh->name + " has indices past its vertices; it is not drawn");
    if (!gpu.valid)
        return gpu;
    std::vector<float> vertices;
    vertices.reserve(count * kFloatsPerVertex);
    for (std::size_t i = 0; i < count; ++i) {
        // Normals, uvs and colours may be shorter than the positions; the missing ones become a
        // normal along -z, uv (0, 0) and white.
        PushVertex(vertices, mesh->positions[i],
                   i < mesh->normals.size() ? mesh->normals[i] : Vector3{0, 0, -1},
                   i < mesh->uvs.size() ? mesh->uvs[i] : Vector2{0, 0},
                   i < mesh->colors.size() ? mesh->colors[i] : Color{1, 1, 1, 1});
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    SetVertexLayout();
    // The vertex array remembers this binding, so it has to be made while gpu.vao is bound;
    // DrawItem then binds the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)), mesh->indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = mesh->indices.size();
    return gpu;
}

// Returns a name that can be bound in any case: the texture's own, or the white one for a null,
// empty or wrongly sized texture. An upload changes the binding on the active unit, so callers
// bind the result themselves.
unsigned GLRenderBackend::Upload(const TexturePtr& texture) {
    if (!texture)
        return whiteTexture_;
    std::unique_ptr<GpuTexture>& slot = textures_[texture.get()];
    if (slot && slot->owner.lock() == texture && slot->version == texture->version)
        return slot->valid ? slot->id : whiteTexture_;
    if (!slot || slot->owner.lock() != texture) {
        slot = std::make_unique<GpuTexture>();
        slot->owner = texture;
        glGenTextures(1, &slot->id);
    }
    GpuTexture& gpu = *slot;
    gpu.version = texture->version;
    // Four bytes a pixel: 2 x 3 pixels need 24 bytes. A negative size counts as 0, and the first
    // factor is widened before multiplying so that large sizes do not overflow an int.
    const std::size_t expected =
        static_cast<std::size_t>(std::max(texture->width, 0)) * std::max(texture->height, 0) * 4;
    gpu.valid = !texture->empty() && texture->pixels.size() == expected;
    if (!gpu.valid) {
        if (!texture->empty())
            Log::Error("Texture " + texture->name + " has " + std::to_string(texture->pixels.size()) +
                       " bytes for " + std::to_string(texture->width) + " x " +
                       std::to_string(texture->height) + " pixels; drawn white");
        return whiteTexture_;
    }
    // Rows are stored from the top; GL's first row is the bottom one, where v = 0.
    const auto rowBytes = static_cast<std::size_t>(texture->width) * 4;
    // In a picture of 3 rows, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    std::vector<std::uint8_t> flipped(texture->pixels.size());
    for (int row = 0; row < texture->height; ++row)
        std::copy_n(texture->pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    flipped.begin() + static_cast<std::ptrdiff_t>((texture->height - 1 - row) * rowBytes));
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return gpu.id;
}

// Called at the end of Render, when the frame no longer needs the entries. Erasing one deletes its
// GL objects.
void GLRenderBackend::FreeDeadResources() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second->owner.expired(); });
    std::erase_if(textures_, [](const auto& entry) { return entry.second->owner.expired(); });
}

// Copies the last rendered frame into image, top row first as Upload expects it. Without a frame,
// image is left unchanged.
bool GLRenderBackend::ReadPixels(Texture& image, std::string& error) {
    if (!hasFrame_ || !target_) {
        error = "no frame has been drawn yet";
        return false;
    }
    image.width = target_->width;
    image.height = target_->height;
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * image.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->framebuffer);
    // No padding between rows, as the row size computed above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.pixels.resize(bottomUp.size());
    for (int row = 0; row < image.height; ++row)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - row) * rowBytes));
    // Makes Upload send the new pixels if this texture was already on the GPU.
    ++image.version;
    return true;
}

}  // namespace engine

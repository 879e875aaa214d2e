#include "platform/gl_painter.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/texture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
#include <SDL_video.h>

namespace stone {
namespace {

enum Attribute : GLuint { kPosition, kUv, kTint, kFill };
constexpr std::array kAttributeNames{"position", "cornerUv", "cornerTint", "cornerFill"};

constexpr int kRowsAtOnce = 32;
/// The driver's copy of a texture at least this large is a mapping of its own. A smaller one is put in the heap, where
/// it takes over the pages of the last scene's, which a fresh mapping would have to fault in again.
constexpr int kLeastMappedBytes = 8 << 20;

// `tint` must come first: the fast path of Mesa 22's software driver takes the first varying for the colour.
constexpr const char* kPrelude = R"(
    #if defined(GL_ES) && defined(GL_FRAGMENT_PRECISION_HIGH)
    precision highp float;
    #elif defined(GL_ES)
    precision mediump float;
    #endif
    varying vec4 tint;
    varying vec2 uv;
    varying vec4 fill;
)";

constexpr const char* kVertexShader = R"(
    uniform vec4 view;  // The centre, and half the size
    attribute vec2 position;
    attribute vec2 cornerUv;
    attribute vec4 cornerTint;
    attribute vec4 cornerFill;
    void main() {
        uv = cornerUv;
        tint = cornerTint;
        fill = cornerFill;
        gl_Position = vec4((position - view.xy) / view.zw, 0.0, 1.0);
    }
)";

// Most batches need no fill, and a software driver pays for each instruction at each pixel: many are not even tinted.
constexpr const char* kUntintedShader = R"(
    uniform sampler2D page;
    void main() { gl_FragColor = texture2D(page, uv); }
)";

constexpr const char* kColourShader = R"(
    void main() { gl_FragColor = tint; }
)";

constexpr const char* kPlainShader = R"(
    uniform sampler2D page;
    void main() { gl_FragColor = texture2D(page, uv) * tint; }
)";

constexpr const char* kFillingShader = R"(
    uniform sampler2D page;
    void main() {
        vec4 texel = texture2D(page, uv);
        texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), fill.a);
        gl_FragColor = texel * tint + vec4(fill.rgb * texel.a, 0.0);
    }
)";

/// Becomes the driver's function of that name.
struct Entry {
    template <class Function>
    operator Function*() const {
        void* address = SDL_GL_GetProcAddress(name);
        if (!address) throw std::runtime_error(std::string("the graphics driver lacks ") + name);
        return reinterpret_cast<Function*>(address);
    }

    const char* name;
};

/// A driver finishes its shaders at their first use, which would stall the first hit flash. Each way of sampling makes
/// shaders of its own, so each is drawn with: plain colour, and pages that are filtered or not.
DrawFrame WarmUpFrame(std::span<const Texture* const> pages) {
    DrawFrame frame;
    frame.view = {{-1, -1}, {1, 1}};
    for (const Vec2 position : {Vec2{-1, -1}, Vec2{3, -1}, Vec2{-1, 3}})
        frame.corners.push_back({position, {}, {}, {}});
    frame.indices = {0, 1, 2};
    for (const Texture* page : pages) {
        for (const bool opaque : {false, true}) {
            for (const bool filled : {false, true}) {
                for (const bool tinted : {false, true}) frame.batches.push_back({page, 0, 3, opaque, filled, tinted});
            }
        }
    }
    return frame;
}

}  // namespace

struct GlPainter::Api {
    decltype(&glAttachShader) AttachShader = Entry{"glAttachShader"};
    decltype(&glBindAttribLocation) BindAttribLocation = Entry{"glBindAttribLocation"};
    decltype(&glBindTexture) BindTexture = Entry{"glBindTexture"};
    decltype(&glBlendFunc) BlendFunc = Entry{"glBlendFunc"};
    decltype(&glClear) Clear = Entry{"glClear"};
    decltype(&glClearColor) ClearColor = Entry{"glClearColor"};
    decltype(&glCompileShader) CompileShader = Entry{"glCompileShader"};
    decltype(&glCreateProgram) CreateProgram = Entry{"glCreateProgram"};
    decltype(&glCreateShader) CreateShader = Entry{"glCreateShader"};
    decltype(&glDeleteShader) DeleteShader = Entry{"glDeleteShader"};
    decltype(&glDeleteTextures) DeleteTextures = Entry{"glDeleteTextures"};
    decltype(&glDisable) Disable = Entry{"glDisable"};
    decltype(&glDrawElements) DrawElements = Entry{"glDrawElements"};
    decltype(&glEnable) Enable = Entry{"glEnable"};
    decltype(&glFlush) Flush = Entry{"glFlush"};
    decltype(&glEnableVertexAttribArray) EnableVertexAttribArray = Entry{"glEnableVertexAttribArray"};
    decltype(&glGenTextures) GenTextures = Entry{"glGenTextures"};
    decltype(&glGetProgramiv) GetProgramiv = Entry{"glGetProgramiv"};
    decltype(&glGetUniformLocation) GetUniformLocation = Entry{"glGetUniformLocation"};
    decltype(&glLinkProgram) LinkProgram = Entry{"glLinkProgram"};
    decltype(&glReadPixels) ReadPixels = Entry{"glReadPixels"};
    decltype(&glShaderSource) ShaderSource = Entry{"glShaderSource"};
    decltype(&glTexImage2D) TexImage2D = Entry{"glTexImage2D"};
    decltype(&glTexParameteri) TexParameteri = Entry{"glTexParameteri"};
    decltype(&glTexSubImage2D) TexSubImage2D = Entry{"glTexSubImage2D"};
    decltype(&glUniform4f) Uniform4f = Entry{"glUniform4f"};
    decltype(&glUseProgram) UseProgram = Entry{"glUseProgram"};
    decltype(&glVertexAttribPointer) VertexAttribPointer = Entry{"glVertexAttribPointer"};
    decltype(&glViewport) Viewport = Entry{"glViewport"};
};

GlPainter::GlPainter() : m_gl(std::make_unique<Api>()) {
#ifdef __GLIBC__
    // The allocator would raise its threshold for mappings each time an atlas is freed, and put the next ones in the
    // heap, which the atlases of scene after scene then fragment. A fixed threshold keeps every large atlas in a
    // mapping of its own, which goes back whole when the atlas is freed.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
#endif
    m_untintedProgram = Link(kUntintedShader);
    m_plainProgram = Link(kPlainShader);
    m_fillingProgram = Link(kFillingShader);
    m_colourProgram = Link(kColourShader);
    for (const Attribute attribute : {kPosition, kUv, kTint, kFill}) m_gl->EnableVertexAttribArray(attribute);
    m_gl->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_gl->Disable(GL_DITHER);

    Bitmap white(3, 3);  // Like an atlas it is no power of two, so the driver uses the same code for both.
    std::ranges::fill(white.pixels, Bitmap::Pixel{255, 255, 255, 255});
    const std::array<const Texture*, 3> pages{nullptr, &m_filteredWhite, &m_nearestWhite};
    for (const Texture* page : pages) Load(page, RunReader(white.ToRuns()));
    Paint(WarmUpFrame(pages), 1, 1);
}

GlPainter::~GlPainter() = default;

unsigned GlPainter::Link(const char* fragmentShader) const {
    const GLuint program = m_gl->CreateProgram();
    const auto attach = [&](GLenum kind, const char* source) {
        const std::array parts{kPrelude, source};
        const GLuint shader = m_gl->CreateShader(kind);
        m_gl->ShaderSource(shader, parts.size(), parts.data(), nullptr);
        m_gl->CompileShader(shader);
        m_gl->AttachShader(program, shader);
        m_gl->DeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, fragmentShader);
    for (GLuint i = 0; i < kAttributeNames.size(); ++i) m_gl->BindAttribLocation(program, i, kAttributeNames[i]);
    m_gl->LinkProgram(program);

    GLint linked = GL_FALSE;
    m_gl->GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot compile the game's shaders");
    return program;
}

void GlPainter::ReturnFreedMemory() {
    // The driver frees pixels into the heap, where they would stay: after a few scenes the game would hold its atlases
    // twice over. It is done once the new atlases have been loaded, which reuse what they can of it without faulting
    // fresh pages in, or before a page that is mapped on its own and could reuse none of it.
    DeleteFreed();
#ifdef __GLIBC__
    if (std::exchange(m_released, false)) malloc_trim(0);
#endif
}

void GlPainter::DeleteFreed() {
    if (m_freed.empty()) return;
    for (const Stored& freed : m_freed) m_gl->DeleteTextures(1, &freed.name);
    m_freed.clear();
    LetGoOfFreed();
}

void GlPainter::LetGoOfFreed() {
    // The driver lets go of a freed texture's pixels only when a draw binds another in its place. A scene's atlases
    // are loaded before its first frame is drawn, so without this the last scene's atlases and the new ones would be
    // held at once. The triangle has no area, so nothing is drawn; it is flushed at once, since what the driver keeps
    // for a draw that no frame takes along would otherwise pile up with every scene.
    static constexpr DrawFrame::Corner kNothing{};
    static constexpr std::array<GLuint, 3> kIndices{};
    m_gl->VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof kNothing, &kNothing.position);
    m_gl->VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof kNothing, &kNothing.uv);
    m_gl->VertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof kNothing, &kNothing.tint);
    m_gl->VertexAttribPointer(kFill, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof kNothing, &kNothing.fill);
    m_gl->BindTexture(GL_TEXTURE_2D, m_textures[nullptr].name);
    m_gl->UseProgram(m_plainProgram);
    m_gl->DrawElements(GL_TRIANGLES, kIndices.size(), GL_UNSIGNED_INT, kIndices.data());
    m_gl->Flush();
}

bool GlPainter::Load(const Texture* texture, RunReader pixels) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    Stored& stored = m_textures[texture];
    if (stored.name == 0) {
        // The driver keeps the storage of a texture that is filled again at the same size.
        const auto same = std::ranges::find_if(
            m_freed, [&](const Stored& freed) { return freed.width == width && freed.height == height; });
        if (same != m_freed.end()) {
            stored = *same;
            m_freed.erase(same);
        } else {
            if (long{width} * height * 4 >= kLeastMappedBytes) {
                ReturnFreedMemory();
            } else {
                DeleteFreed();
            }
            m_gl->GenTextures(1, &stored.name);
        }
    }
    stored.width = width;
    stored.height = height;
    const GLuint name = stored.name;
    m_gl->BindTexture(GL_TEXTURE_2D, name);
    const GLint filter = texture && texture->IsNearest() ? GL_NEAREST : GL_LINEAR;
    m_gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    m_gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    m_gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // A software driver draws textures that keep blue first much faster. OpenGL ES need not know that order.
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    const GLenum order = profile == SDL_GL_CONTEXT_PROFILE_ES ? GL_RGBA : GL_BGRA;
    m_gl->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, order, GL_UNSIGNED_BYTE, nullptr);

    std::vector<Bitmap::Pixel> strip;
    for (int y = 0; y < height; y += kRowsAtOnce) {
        const int rows = std::min(kRowsAtOnce, height - y);
        strip.resize(static_cast<std::size_t>(width) * rows);
        if (!pixels.Read(strip, order == GL_BGRA)) return false;
        m_gl->TexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, order, GL_UNSIGNED_BYTE, strip.data());
    }
    return height > 0;
}

void GlPainter::Unload(const Texture* texture) {
    if (const auto entry = m_textures.extract(texture)) m_freed.push_back(entry.mapped());
    m_released = true;
}

void GlPainter::Paint(const DrawFrame& frame, int width, int height) {
    m_gl->Viewport(0, 0, width, height);
    m_gl->ClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    m_gl->Clear(GL_COLOR_BUFFER_BIT);
    if (frame.corners.empty()) return;

    const DrawFrame::Corner& first = frame.corners.front();
    m_gl->VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    m_gl->VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    m_gl->VertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
    m_gl->VertexAttribPointer(kFill, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.fill);

    const Vec2 center = frame.view.Center();
    const Vec2 half = frame.view.Size() / 2;
    for (const GLuint program : {m_untintedProgram, m_plainProgram, m_fillingProgram, m_colourProgram}) {
        m_gl->UseProgram(program);
        m_gl->Uniform4f(m_gl->GetUniformLocation(program, "view"), center.x, center.y, half.x, half.y);
    }
    for (const DrawFrame::Batch& batch : frame.batches) {
        const auto texture = m_textures.find(batch.texture);
        if (texture == m_textures.end()) continue;
        m_gl->BindTexture(GL_TEXTURE_2D, texture->second.name);
        m_gl->UseProgram(batch.filled     ? m_fillingProgram
                         : !batch.texture ? m_colourProgram
                         : batch.tinted   ? m_plainProgram
                                          : m_untintedProgram);
        (batch.opaque ? m_gl->Disable : m_gl->Enable)(GL_BLEND);
        m_gl->DrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, frame.indices.data() + batch.firstIndex);
    }
}

void GlPainter::Flush() {
    m_gl->Flush();
}

Bitmap GlPainter::Read(int width, int height) const {
    Bitmap bitmap(width, height);
    m_gl->ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

}  // namespace stone

#include "platform/window.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/render/stage.h"
#include "platform/gl_painter.h"
#include "platform/quiet_stderr.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the OpenGL driver loaded to the end. Once it is unloaded, all that its globals point to looks leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace stone {
namespace {

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

/// The room that the desktop of the first display leaves for windows, where there is a desktop.
std::optional<SDL_Rect> RoomForWindows(const WindowOptions& options) {
    SDL_Rect room{};
    if (options.fullscreen || std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" ||
        SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) {
        return std::nullopt;
    }
    return room;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The engine treats mouse and fingers alike already.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (const QuietStderr quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());

    // Left to choose, SDL falls back on drawing where nobody can see it.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("there is no display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : m_video(options.offscreen), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    // A window larger than the room on the desktop would lie off the screen, and cost as much to draw as it is large.
    const int width = static_cast<int>(options.size.x);
    const int height = static_cast<int>(options.size.y);
    Area place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    if (const std::optional<SDL_Rect> room = RoomForWindows(options); room && (width > room->w || height > room->h)) {
        m_room = Area{room->x, room->y, room->w, room->h};
        place = Within(*m_room, width, height);
        log::Warning(
            "A window of {}x{} does not fit on the screen: it is held to the {}x{} that the desktop leaves for it",
            width, height, m_room->width, m_room->height);
    }
    if (!Open(options, place, false) && !Open(options, place, true)) Fail(SDL_GetError());
    m_painter = std::make_unique<GlPainter>();
    if (!options.offscreen) SDL_SetWindowMinimumSize(m_window.get(), kLeastWidth, kLeastHeight);
    Measure();
}

Window::~Window() = default;

bool Window::Open(const WindowOptions& options, const Area& place, bool embeddedProfile) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, embeddedProfile ? SDL_GL_CONTEXT_PROFILE_ES : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, embeddedProfile ? 0 : 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window.reset(SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags));
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    return m_context != nullptr;
}

void Window::Measure() {
    Application& application = Application::Get();
    SDL_GL_GetDrawableSize(m_window.get(), &m_width, &m_height);
    application.screenSize = {std::max(m_width, 1), std::max(m_height, 1)};

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    if (mode.refresh_rate > 0) application.refreshRate = mode.refresh_rate;
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT) Measure();
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(m_window.get(), &width, &height);
        m_pump.Handle(event, {width, height});
    }

    if (m_room) HoldToRoom();

    const Application& application = Application::Get();
    if (std::exchange(m_verticalSync, application.verticalSync) != application.verticalSync) {
        SDL_GL_SetSwapInterval(application.verticalSync ? 1 : 0);
    }
    (application.keepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

Window::Area Window::Within(const Area& room, int width, int height) {
    width = std::min(width, room.width);
    height = std::min(height, room.height);
    return {room.x + (room.width - width) / 2, room.y + (room.height - height) / 2, width, height};
}

void Window::HoldToRoom() {
    // The window manager tells the size of its frame only once it has framed the window.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(m_window.get(), &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0)
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const Area& room = *m_room;
    const Area inside =
        Within({room.x + left, room.y + top, room.width - left - right, room.height - top - bottom}, width, height);
    SDL_SetWindowSize(m_window.get(), inside.width, inside.height);
    SDL_SetWindowPosition(m_window.get(), inside.x, inside.y);
    m_room.reset();
}

Bitmap Window::Capture() {
    // A swap leaves nothing to read, so the frame is painted once more.
    m_painter->Paint(Stage::Get().Frame(), m_width, m_height);
    return m_painter->Read(m_width, m_height);
}

bool Window::SaveScreenshot(const std::string& pngFile) {
    const Bytes png = Capture().ToPng();
    std::ofstream file(pngFile, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return file.flush().good();
}

bool Window::Load(const Texture* texture, RunReader pixels) {
    return m_painter->Load(texture, pixels);
}

void Window::Unload(const Texture* texture) {
    m_painter->Unload(texture);
}

void Window::ReturnFreedMemory() {
    m_painter->ReturnFreedMemory();
}

void Window::Show(const DrawFrame& frame) {
    ReturnFreedMemory();
    // A software driver draws on other cores while this one waits in the swap. Unless the display sets the pace, the
    // frame is swapped just before the next one is painted, so that the game's update runs while the last is drawn.
    if (std::exchange(m_painted, false)) SDL_GL_SwapWindow(m_window.get());
    m_painter->Paint(frame, m_width, m_height);
    if (Application::Get().verticalSync) return SDL_GL_SwapWindow(m_window.get());
    m_painter->Flush();
    m_painted = true;
}

}  // namespace stone

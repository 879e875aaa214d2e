#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "platform/event_pump.h"

struct SDL_Window;

namespace stone {

class GlPainter;

struct WindowOptions {
    std::string title{};
    Vec2 size{1280, 720};  ///< Points; a high-density display has more pixels than that.
    bool fullscreen = false;
    bool offscreen = false;  ///< Draws without a display, for screenshots.
};

/// The game's window, and the engine's display. Made after `Application`, whose screen facts it keeps true, and before
/// the engine.
class Window : public Display {
public:
    /// Throws a `std::runtime_error` with one clear line when there is no display to be had. A window larger than the
    /// desktop's room for windows is made as large as that room, and says so in the log.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    /// Passes what happened since the last call to `Input` and `Application`, and carries out the latter's wishes.
    void PumpEvents();

    /// The last frame drawn.
    Bitmap Capture();
    bool SaveScreenshot(const std::string& pngFile);

    bool Load(const Texture* texture, RunReader pixels) override;
    void Unload(const Texture* texture) override;
    void Show(const DrawFrame& frame) override;

protected:
    /// What `Show` does first: its textures are all loaded by then.
    void ReturnFreedMemory();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// In points, from the top left corner of the desktop.
    struct Area {
        int x, y, width, height;
    };

    /// At most as large as the room, and centred in it.
    static Area Within(const Area& room, int width, int height);

    bool Open(const WindowOptions& options, const Area& place, bool embeddedProfile);
    void Measure();
    /// Makes the frame that the window manager puts round the window fit in the room too.
    void HoldToRoom();

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    std::unique_ptr<GlPainter> m_painter;
    EventPump m_pump;
    bool m_painted = false;  ///< The back buffer holds a frame not yet swapped.
    int m_width = 0;         ///< Pixels
    int m_height = 0;
    std::optional<bool> m_verticalSync;
    /// The desktop's room for windows, while a window that was made smaller to fit it awaits its frame.
    std::optional<Area> m_room;
};

}  // namespace stone

/*
 * Draws small scenes into an offscreen window of 200 by 200 pixels and compares captured pixels
 * with expected colours; the later tests push SDL events through the same window and read the
 * result from Input. The camera shows two world units across the window over a blue background, so
 * blue shows wherever nothing is drawn.
 */
#include "platform/window.h"

#include <SDL_events.h>

#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace stone {
namespace {

class WindowTest : public EngineTest {
protected:
    WindowTest() { Build(R"(Camera: {size: 1, background: "#0000ff"})"); }

    Bitmap Shot() {
        // Runs a frame first, so that what was just built is in the captured image.
        m_game->Frame(Time::kStep);
        return m_window.Capture();
    }

    static testing::AssertionResult Shows(Bitmap::Pixel pixel, std::uint32_t rgb) {
        const Color wanted = Color::Hex(rgb) * 255;
        // Sums the three channel errors, so rounding passes: 7f0080 against a wanted 80007f
        // differs by 2. Alpha is not compared.
        const float error = std::abs(pixel.r - wanted.r) + std::abs(pixel.g - wanted.g) + std::abs(pixel.b - wanted.b);
        return testing::AssertionResult(error < 6)
               << fmt::format("it is {:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }

    void Deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        m_window.PumpEvents();
        Frame();
    }

    Window m_window{{.size = {200, 200}, .offscreen = true}};
};

TEST_F(WindowTest, PaintsEachLook) {
    // Each colour is the look over the blue background. Alpha 80 is 128/255, so red gives 128 and
    // blue keeps 127: 80007f. Additive red leaves the blue whole, and half of red plus half of
    // green is 808000.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"", 0xffffff},
        {R"(color: "#ff8000")", 0xff8000},
        {R"(color: "#ff000080")", 0x80007f},
        {R"(color: "#ff0000", additive: true)", 0xff00ff},
        {R"(color: "#ff0000", fill: 0.5, fillColor: "#00ff00")", 0x808000},
    };
    for (const auto& [look, rgb] : cases) {
        Object& square = Build(fmt::format("SpriteRenderer: {{sprite: kit/white, size: 1, {}}}", look));
        EXPECT_TRUE(Shows(Shot().At(100, 100), rgb)) << look;
        DestroyNow(square);
    }
}

TEST_F(WindowTest, TilesMeetWithoutSeams) {
    // Scaled to 5.48 units, the tiles reach past the corners of the view at any angle, so a pixel
    // that is not white can only be a seam.
    Build("{rotation: 10, scale: 1.37, SpriteRenderer: {sprite: kit/white, mode: tiled, size: 4}}");
    for (const Bitmap::Pixel pixel : Shot().pixels) ASSERT_TRUE(Shows(pixel, 0xffffff));
}

TEST_F(WindowTest, ShowsADecodedPictureUprightAndWithoutDarkFringes) {
    Bitmap bitmap(2, 2);
    bitmap.At(0, 0) = {255, 255, 255, 255};
    const Picture picture("corner", Bitmap::FromPng(bitmap.ToPng()).value());
    Build("{position: [-1, -1], SpriteRenderer: {size: 2}}").Require<SpriteRenderer>().sprite = picture.GetSprite();

    const Bitmap shot = Shot();
    EXPECT_TRUE(Shows(shot.At(10, 10), 0xffffff));
    // The centre of pixel 100 is 100.5, between texel centres at 50 and 150, so white weighs 0.495
    // and gives 7e. Blue stays ff; mixing in the clear texel's black before blending would darken
    // it to about bf.
    EXPECT_TRUE(Shows(shot.At(100, 10), 0x7e7eff));
    EXPECT_TRUE(Shows(shot.At(10, 190), 0x0000ff));
}

TEST_F(WindowTest, APictureLoadedInPlaceOfAFreedOneOfItsSizeShowsItsOwnPixels) {
    // Each takes over the storage of the one before, which is freed in the frame that loads it.
    for (const std::uint32_t rgb : {0xff0000, 0x00ff00, 0xffff00}) {
        Bitmap bitmap(2, 2);
        const Color color = Color::Hex(rgb) * 255;
        std::ranges::fill(bitmap.pixels,
                          Bitmap::Pixel{static_cast<std::uint8_t>(color.r), static_cast<std::uint8_t>(color.g),
                                        static_cast<std::uint8_t>(color.b), 255});
        const auto picture = std::make_unique<Picture>("square", bitmap);
        Object& square = Build("{position: [-1, -1], SpriteRenderer: {size: 2}}");
        square.Require<SpriteRenderer>().sprite = picture->GetSprite();
        EXPECT_TRUE(Shows(Shot().At(100, 100), rgb));
        // The square goes before its picture, which is freed at the end of the loop body.
        DestroyNow(square);
    }
}

TEST_F(WindowTest, MouseAndFingersAreTouchesUntilFocusIsLost) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 50;
    click.button.y = 20;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = finger.tfinger.y = 0.75f;
    Deliver({key, click, finger});
    EXPECT_TRUE(Input::IsHeld(Key::Space));
    ASSERT_EQ(Input::Touches().size(), 2U);
    // SDL counts y down from the top and touches count it up from the bottom: 200 - 20 = 180. A
    // finger comes in fractions of the window: 0.75 * 200 = 150 across and 200 - 150 = 50 up.
    EXPECT_TRUE(IsNear(Input::Touches()[0].position, {50, 180}));
    EXPECT_TRUE(IsNear(Input::Touches()[1].position, {150, 50}));
    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.x = 70;
    drag.motion.y = 90;
    Deliver({drag});
    EXPECT_TRUE(IsNear(Input::Touches()[0].position, {70, 110})) << "a held button drags";

    SDL_Event blur{};
    blur.type = SDL_WINDOWEVENT;
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Deliver({blur});
    Frame();
    EXPECT_FALSE(Input::IsHeld(Key::Space));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(WindowTest, TheWheelsTurnsInAFrameAddUpWhereTheMouseIs) {
    const auto turn = [](float notches, SDL_MouseWheelDirection direction, Uint32 device) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.which = device;
        wheel.wheel.preciseY = notches;
        wheel.wheel.direction = direction;
        wheel.wheel.mouseX = 60;
        wheel.wheel.mouseY = 40;
        return wheel;
    };
    Deliver({turn(-2, SDL_MOUSEWHEEL_NORMAL, 0), turn(0.5f, SDL_MOUSEWHEEL_FLIPPED, 0),
             turn(3, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)});
    // The -2 counts as it is, 0.5 turns into -0.5 and the 3 is dropped.
    EXPECT_FLOAT_EQ(Input::Wheel().notches, -2.5f)
        << "a flipped wheel counts the other way, and one made up from a touch screen not at all";
    EXPECT_TRUE(IsNear(Input::Wheel().position, {60, 160}));
    Frame();
    EXPECT_EQ(Input::Wheel().notches, 0);
}

}  // namespace
}  // namespace stone

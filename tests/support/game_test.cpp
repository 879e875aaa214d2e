#include "support/game_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/screen_size.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "playtest/script.h"

namespace stone {
namespace {

/// In pixels: 16:9, two densities of 4:3, a long phone and a tablet.
constexpr Vec2 kScreens[] = {{1920, 1080}, {800, 600}, {1024, 768}, {2400, 1080}, {2732, 2048}};

}  // namespace

std::string GameTest::Play(const std::string& script) {
    std::ostringstream output;
    playtest::RunScript(m_session, script, "script", output);
    return output.str();
}

void GameTest::ForEachScreen(const std::function<void()>& check) {
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        m_session.Machine().screenSize = screen;
        Play("wait 0.1");
        check();
    }
}

Rect GameTest::Box(std::string_view path) const {
    const Object* object = m_session.Find(path);
    if (!object) throw playtest::Failure("nothing at " + std::string(path));
    return object->Require<RectTransform>().SceneBounds();
}

float GameTest::DrawnSize(const Label& label) {
    const auto* canvas = label.Owner().GetInParents<Canvas>();
    const float canvasScale = canvas ? canvas->Owner().Scale().y : 1;
    return label.DrawnSize() * label.Owner().Scale().y / canvasScale;
}

Color GameTest::FaceOf(const Image& image) {
    Color face = image.color;
    if (const Sprite* sprite = image.sprite) {
        const std::optional<Bitmap> page = Bitmap::FromRuns(sprite->texture->ReadRuns());
        if (!page) throw playtest::Failure("cannot read the picture of " + image.Owner().Path());
        const Vec2 middle = sprite->uv.Center() * Vec2(page->width, page->height);
        const Bitmap::Pixel texel = page->At(static_cast<int>(middle.x), static_cast<int>(middle.y));
        const float alpha = texel.a > 0 ? texel.a : 1;
        face = face * Color{texel.r / alpha, texel.g / alpha, texel.b / alpha, texel.a / 255.0f};
    }
    if (image.grey) face.r = face.g = face.b = 0.3f * face.r + 0.59f * face.g + 0.11f * face.b;
    return face;
}

float GameTest::Contrast(Color a, Color b) {
    const auto luminance = [](Color colour) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
    };
    const auto [darker, lighter] = std::minmax(luminance(a), luminance(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

playtest::SessionOptions GameTest::OptionsFromEnvironment() {
    playtest::SessionOptions options;
    if (const char* folder = std::getenv("STONE_SHOTS")) options.shotsFolder = folder;
    if (const char* size = std::getenv("STONE_SIZE")) options.size = ParseScreenSize(size).value();
    return options;
}

}  // namespace stone

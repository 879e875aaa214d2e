/*
 * Drives a launched game through its playtest session and measures what a test wants to know about
 * the result. Steps act on the running game, while the stored-value readers open its save database
 * from disk on a connection of their own; the integer and list readers parse what the string
 * reader returns. The layout, size and colour helpers work on live scene objects, and the face
 * colour also decodes the texture page behind a sprite.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

#include <sqlite3.h>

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

// Opening read-only creates no file, so a game that has not saved yet also gives "absent".
std::string GameTest::Saved(std::string_view key) const {
    sqlite3* database = nullptr;
    const std::string file = (m_session.DataFolder() / "save.db").string();
    std::string value = "absent";
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?", -1, &query, nullptr) ==
            SQLITE_OK) {
            // The length is passed because a string_view need not end in a zero.
            sqlite3_bind_text(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
    }
    // SQLite can hand back a connection even when opening fails, so it is closed on both paths.
    sqlite3_close(database);
    return value;
}

int GameTest::StoredInt(std::string_view key) const {
    const std::string value = Saved(key);
    return value == "absent" ? 0 : std::stoi(value);
}

// An empty value gives an empty list. The key has to exist: unlike in `StoredInt`, the word
// "absent" reaches std::stoi, which throws.
std::vector<int> GameTest::StoredList(std::string_view key) const {
    std::vector<int> list;
    std::istringstream text(Saved(key));
    for (std::string piece; std::getline(text, piece, ',');) list.push_back(std::stoi(piece));
    return list;
}

// No earlier size is put back, so the game is left at 2732x2048, the last screen in the list.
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
    // A drawn size of 30 under a label scale of 0.02 and a canvas scale of 0.01 gives 60; without
    // a canvas the divisor is 1.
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
        // Dividing by alpha undoes premultiplied colour: red 64 with alpha 128 gives 0.5. A fully
        // clear texel is divided by 1 instead of 0.
        const float alpha = texel.a > 0 ? texel.a : 1;
        face = face * Color{texel.r / alpha, texel.g / alpha, texel.b / alpha, texel.a / 255.0f};
    }
    // Grey comes after the tint, and the sum is worked out before any channel is overwritten. Pure
    // red becomes 0.3 in all three; alpha stays.
    if (image.grey) face.r = face.g = face.b = 0.3f * face.r + 0.59f * face.g + 0.11f * face.b;
    return face;
}

// Alpha plays no part. Channels are made linear before weighting, so sRGB grey 0.5 has luminance
// of about 0.214 and contrasts with white by 1.05 / 0.264, about 3.98.
float GameTest::Contrast(Color a, Color b) {
    const auto luminance = [](Color colour) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
    };
    // The braces matter: this overload returns values, whereas the one with two arguments would
    // return references to temporaries that are already gone.
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    return (lighter + 0.05f) / (darker + 0.05f);
}

playtest::SessionOptions GameTest::OptionsFromEnvironment() {
    playtest::SessionOptions options;
    if (const char* folder = std::getenv("STONE_SHOTS")) options.shotsFolder = folder;
    if (const char* size = std::getenv("STONE_SIZE")) options.size = ParseScreenSize(size).value();
    return options;
}

}  // namespace stone

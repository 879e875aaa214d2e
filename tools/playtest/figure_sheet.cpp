/*
 * Draws poses of a figure, with captions and ground lines, in an offscreen window and saves the
 * picture. Poses are gathered into strips, and one game step brings each to its moment. LayOut
 * then stops and measures them, and places labels, lines and camera. A second step runs before the
 * screenshot, so a pose left running would go past its moment there.
 */
#include "playtest/figure_sheet.h"

#include <fmt/core.h>

#include "app/game.h"
#include "engine/animation/figure.h"
#include "engine/animation/figure_data.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "platform/window.h"

namespace stone::playtest {
namespace {

constexpr Vec2 kSheetSize{1800, 1600};
constexpr Color kPaper = Color::Hex(0x9cc3de);
constexpr int kPosesInStrip = 8;
/// Both are fractions of the tallest strip.
constexpr float kCaptionHeight = 0.12f;
constexpr float kGap = 0.06f;

// Filled in stages: caption and poses when it is built, the rest by LayOut. The pointers are to
// objects of the World, so a Strip is of use only while the game that it was made in lives.
struct Strip {
    std::string caption;
    std::vector<Figure*> poses;
    Rect cell;  ///< Around the origin; holds every pose.
    TextRenderer* label = nullptr;
    LineRenderer* ground = nullptr;  ///< Through the poses' origins.
};

Figure& AddPose(Strip& strip, const FigureData& data, const std::vector<std::string>& skins) {
    auto& figure = World::Get().Create("pose").Add<Figure>();
    figure.SetData(data);
    if (!skins.empty()) figure.SetSkin(skins.front(), skins.back());
    strip.poses.push_back(&figure);
    return figure;
}

/// Each pose is set to reach its moment in one frame.
Strip AnimationStrip(const FigureData& data, const Animation& animation, const std::vector<std::string>& skins) {
    Strip strip{fmt::format("{}  {:g} s", animation.name, animation.length), {}, {}};
    for (const Cue& cue : animation.cues) {
        strip.caption += fmt::format("  {} at {:.2f}", cue.name, cue.progress * animation.length);
    }
    for (int i = 0; i < kPosesInStrip; ++i) {
        // Dividing by one less than the count puts the last pose at the very end: for a length of
        // 1.4 s, pose 3 stands at 1.4 * 3 / 7 = 0.6 s and pose 7 at 1.4 s.
        const float seconds = animation.length * static_cast<float>(i) / (kPosesInStrip - 1);
        // If a step were 0.02 s, reaching 0.6 s in it would take a speed of 30.
        AddPose(strip, data, skins).Play(animation.name).Speed(seconds / Time::kStep);
    }
    return strip;
}

void AddSkinStrips(std::vector<Strip>& strips, const FigureData& data) {
    int count = 0;
    for (const auto& [name, skin] : data.skins) {
        // Opens a strip for the first skin and after each full one: ten skins make strips of 8 and
        // 2.
        if (count++ % kPosesInStrip == 0) strips.push_back({"skins:", {}, {}});
        strips.back().caption += "  " + name;
        AddPose(strips.back(), data, {name});
    }
}

/// Sets the strips down in columns of at most `columnHeight`, and returns the size that they take.
Vec2 Arrange(const std::vector<Strip>& strips, float columnHeight, float gap) {
    Vec2 size;
    Vec2 pen;
    for (const Strip& strip : strips) {
        const Vec2 cell = strip.cell.Size() + Vec2{gap, gap + strip.label->size};
        // Only a column that already holds something is broken off, so a strip taller than
        // `columnHeight` still goes in at the top of one.
        if (pen.y > 0 && pen.y + cell.y > columnHeight) pen = {size.x + 2 * gap, 0};
        strip.label->Owner().SetPosition({pen.x, -pen.y - strip.label->size / 2});

        // Puts the cell's left edge at the pen and its top right under the label: with a `min.x`
        // of -1, the origin stands 1 to the right of the pen.
        Vec2 origin{pen.x - strip.cell.min.x, -pen.y - strip.label->size - strip.cell.max.y};
        strip.ground->points = {{pen.x, origin.y}, {pen.x + cell.x * kPosesInStrip, origin.y}};
        for (Figure* pose : strip.poses) {
            pose->Owner().SetPosition(origin);
            origin.x += cell.x;
        }
        pen.y += cell.y;
        size = {std::max(size.x, pen.x + cell.x * kPosesInStrip), std::max(size.y, pen.y)};
    }
    return size;
}

/// The camera's half height at which `size` is in view.
float FittingView(Vec2 size) {
    // The sheet's shape turns the width into a height: for 36 by 20, 36 * 1600 / 1800 = 32 exceeds
    // 20, so the half height is 16.
    return std::max(size.y, size.x * kSheetSize.y / kSheetSize.x) / 2;
}

void LayOut(std::vector<Strip>& strips) {
    float tallest = 0.1f;
    for (Strip& strip : strips) {
        for (Figure* pose : strip.poses) {
            pose->timeScale = 0;
            // Measured before Arrange moves the poses, so that the cell is relative to a pose's
            // own origin.
            strip.cell = strip.cell.Including(pose->Bounds().min).Including(pose->Bounds().max);
        }
        tallest = std::max(tallest, strip.cell.Size().y);
    }
    for (Strip& strip : strips) {
        strip.label = &World::Get().Create("label").Add<TextRenderer>();
        strip.label->text = strip.caption;
        strip.label->size = tallest * kCaptionHeight;
        strip.label->align = TextAlign::Left;
        strip.ground = &World::Get().Create("ground").Add<LineRenderer>();
        strip.ground->width = tallest / 100;
        strip.ground->order = -1;
    }

    const auto arrange = [&](float columnHeight) { return Arrange(strips, columnHeight, tallest * kGap); };
    float best = kUnlimited;
    // Tries columns as high as one strip, two, and so on up to all of them, against a single
    // endless column. A tie keeps the earlier choice.
    for (int rows = 1; rows <= std::ssize(strips); ++rows) {
        const float height = tallest * static_cast<float>(rows);
        if (FittingView(arrange(height)) < FittingView(arrange(best))) best = height;
    }
    // The trials have moved everything, so the best arrangement is laid out once more.
    const Vec2 size = arrange(best);

    auto& camera = World::Get().Create("camera").Add<Camera>();
    camera.background = kPaper;
    camera.size = FittingView(size) + tallest * kGap;
    camera.Owner().SetPosition({size.x / 2, -size.y / 2});
}

}  // namespace

void WriteFigureSheet(const std::string& figure, const std::vector<std::string>& skins,
                      const std::vector<std::string>& only, const std::string& file) {
    const Application application;
    Window window({.title = figure, .size = kSheetSize, .offscreen = true});
    Game game(DefaultAssetFolder(), 0);
    Assets::Get().MountLibraryFile();
    const FigureData* data = Assets::Get().Find<FigureData>(figure);
    if (!data) throw std::runtime_error(fmt::format("there is no figure '{}'", figure));

    std::vector<Strip> strips;
    for (const std::string& name : only) {
        if (!data->animations.contains(name)) throw std::runtime_error(fmt::format("there is no animation '{}'", name));
        strips.push_back(AnimationStrip(*data, data->animations.at(name), skins));
    }
    if (only.empty()) {
        for (const auto& [name, animation] : data->animations) {
            if (!animation.isAlias) strips.push_back(AnimationStrip(*data, animation, skins));
        }
        AddSkinStrips(strips, *data);
    }
    // A figure with neither animations nor skins still gets one pose, without a caption.
    if (strips.empty()) AddPose(strips.emplace_back(), *data, skins);

    game.Frame(Time::kStep, false);
    LayOut(strips);
    game.Frame(Time::kStep);
    if (!window.SaveScreenshot(file)) throw std::runtime_error(fmt::format("cannot write {}", file));
}

}  // namespace stone::playtest

/*
 * Writes small SVG sheets into a temporary folder, rasterises them and packs pictures into atlas
 * pages, then checks the pixels, boxes and entries that come out. RasteriseSheet turns a file into
 * named rasters, and WriteAtlas places rasters on pages and returns the data that describes them.
 * Tests of the packing fill rasters by hand and skip the sheets. The sheet's y axis points down
 * and that of the results points up, so vertical values change sign on the way.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "packer/atlas.h"
#include "packer/sheet.h"

namespace stone::packer {
namespace {

class ArtTest : public testing::Test {
protected:
    // Removes sheets, pages and cache after each test, so that none finds the files of an earlier
    // one.
    ~ArtTest() override { fs::remove_all(m_folder); }

    /// The body starts on line 2.
    fs::path WriteSheet(const std::string& name, const std::string& body,
                        const std::string& rootAttributes = "") const {
        const fs::path file = m_folder / "assets/art" / name;
        fs::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10' " << rootAttributes << ">\n"
                            << body << "</svg>";
        return file;
    }

    // The process id keeps test processes that run side by side out of each other's folders. The
    // folder is declared before the build because the build's paths are made from it.
    const fs::path m_folder = fs::path(testing::TempDir()) / ("stone-art-" + std::to_string(getpid()));
    Build m_build{m_folder / "assets", m_folder / "packed", m_folder / "cache"};
};

TEST_F(ArtTest, APictureIsItsInkOrItsBoxAroundItsPivot) {
    const Sheet sheet = RasteriseSheet(m_build, WriteSheet("set/shapes.svg", R"svg(
        <g id="ink" transform="translate(3000 2000)"><rect x="-10" y="-40" width="30" height="40"/></g>
        <g id="boxed" data-box="-20 0 40 20" data-scale="0.5"><circle r="500"/></g>)svg"));
    const std::vector<Raster>& pictures = sheet.pictures;
    EXPECT_EQ(sheet.atlas, "set");
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_EQ(pictures[0].name, "shapes/ink");
    // The ink runs from -10 to 20 across and, with y turned up, from 0 to 40. A margin of 1 on
    // each side gives the box from (-11, -1) to (21, 41).
    EXPECT_EQ(pictures[0].box, (Rect{{-11, -1}, {21, 41}}));
    // The group's translation does not move the box; it is kept apart as the picture's place, with
    // y negated.
    EXPECT_EQ(pictures[0].place, Vec2(3000, -2000));
    // The given box wins over the ink: the circle with radius 500 is cut off by it. Starting at
    // -20 and 40 wide, it ends at 20.
    EXPECT_EQ(pictures[1].box, (Rect{{-20, -20}, {20, 0}}));
    // A width of 40 at a scale of 0.5 makes 20 pixels.
    EXPECT_EQ(pictures[1].bitmap.width, 20);
}

TEST_F(ArtTest, ASheetCanNameAnAtlasOfItsOwnThatLoadsWhenDrawn) {
    // The group draws nothing, but its box gives it a size, which is enough to be a picture.
    const std::string dot = "<g id='dot' data-box='0 0 1 1'/>";
    const Sheet sheet =
        RasteriseSheet(m_build, WriteSheet("set/rare.svg", dot, "data-atlas='rare' data-loads='when-drawn'"));
    // Without the attribute the atlas would take the name of the folder, "set".
    EXPECT_EQ(sheet.atlas, "rare");
    EXPECT_TRUE(sheet.whenDrawn);
    EXPECT_TRUE(
        WriteAtlas(m_build, sheet.atlas, sheet.pictures, true).At("textures").At("rare-1").At("when-drawn").Bool());
    EXPECT_THROW(RasteriseSheet(m_build, WriteSheet("set/odd.svg", dot, "data-loads='later'")), AssetError);
}

TEST_F(ArtTest, APictureFromAnotherSheetKeepsItsStyleAndFollowsItsChanges) {
    // Both sheets have a class named paint with a different fill, so a style that leaked from one
    // to the other would show in the colours.
    const fs::path user = WriteSheet("a/user.svg", R"(<style>.paint{fill:#00f}</style>
        <g id="copy" data-box="0 0 2 1"><use href="../b/source.svg#copy"/><rect class="paint" x="1" width="1" height="1"/></g>)");
    // Only the source sheet is rewritten in the second round. The user's own file stays the same,
    // yet the same build, with its cache, has to give the new colour.
    for (const auto& [fill, pixel] : {std::pair("#f00", Bitmap::Pixel{255, 0, 0, 255}), {"#0f0", {0, 255, 0, 255}}}) {
        WriteSheet("b/source.svg", std::string("<style>.paint{fill:") + fill + R"(}</style>
            <defs><rect id="dot" class="paint" width="1" height="1"/></defs><g id="copy"><use href="#dot"/></g>)");
        // The box is 2 by 1: the left pixel comes from the other sheet, the right one is painted
        // blue by the user's own style.
        EXPECT_THAT(RasteriseSheet(m_build, user).pictures.at(0).bitmap.pixels,
                    testing::ElementsAre(pixel, Bitmap::Pixel{0, 0, 255, 255}));
    }
}

TEST_F(ArtTest, ABrokenSheetIsRefusedWithFileLineAndReason) {
    // Each body has one fault, and the reason is a piece of the message that names it. The slices,
    // for instance, take 6 from the left and 6 from the right, 12 in all, of a box that is only 10
    // wide.
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'></h>", "mismatch"},
        {"<g id='a'/><g id='a'/>", "used twice"},
        {"<g id='a'/>", "draws nothing"},
        {"<g id='a' transform='rotate(3)'/>", "translate"},
        {"<g id='a' data-box='0 0 10'/>", "data-box"},
        {"<g id='a' data-box='0 0 5000 10'/>", "too large"},
        {"<g id='a' data-box='0 0 10 10' data-slice='6 0 6 0'/>", "slices"},
        {"<g id='a'><use href='#b'/></g>", "no '#b'"},
        {"<g id='a'><use href='other.svg#b'/></g>", "no 'other.svg#b'"},
    };
    for (const auto& [body, reason] : cases) {
        const fs::path file = WriteSheet("set/broken.svg", body);
        EXPECT_THAT([&] { RasteriseSheet(m_build, file); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::HasSubstr("broken.svg:2: "), testing::HasSubstr(reason))));
    }
}

TEST_F(ArtTest, WhatDoesNotFitAPageGoesOnTheNextAndADamagedPageIsNoticed) {
    std::vector<Raster> rasters(2);
    rasters[0].name = "set/one";
    rasters[1].name = "set/two";
    // One picture has the greatest width and the other the greatest height, so they cannot share a
    // page.
    rasters[0].bitmap = Bitmap(kLargestPicture, 40);
    rasters[1].bitmap = Bitmap(40, kLargestPicture);
    const Data entries = WriteAtlas(m_build, "set", rasters);
    EXPECT_EQ(entries.At("sprites").Entries().size(), 2U);
    ASSERT_EQ(entries.At("textures").Entries().size(), 2U);

    Bytes page = ReadBytes(m_build.OutputFolder() / entries.At("textures").At("set-2").At("file").Text());
    EXPECT_TRUE(Bitmap::FromRuns(page));
    // One byte less is enough for the page to be refused: reading gives an empty result instead of
    // a partial picture.
    page.pop_back();
    EXPECT_FALSE(Bitmap::FromRuns(page));
}

TEST_F(ArtTest, ALargePageTakesTheSharedShapeWhereItsPicturesFitAndEachPageGivesItsSize) {
    struct Case {
        int width, height;
        bool shared;
    };
    // The small picture keeps a page of its own size. One of 2500 by 1000 fits into 4096 by 1024
    // and takes that shape, whereas 1500 by 1500 is too tall for it.
    for (const Case& test : {Case{100, 50, false}, Case{2500, 1000, true}, Case{1500, 1500, false}}) {
        std::vector<Raster> rasters(1);
        rasters[0].name = "set/one";
        rasters[0].bitmap = Bitmap(test.width, test.height);
        const Data texture = WriteAtlas(m_build, "set", rasters).At("textures").At("set-1");
        const auto page = Bitmap::FromRuns(ReadBytes(m_build.OutputFolder() / texture.At("file").Text()));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->width == 4096 && page->height == 1024, test.shared) << test.width << "x" << test.height;
        // The entry must agree with the page as it was really written, whatever shape was chosen.
        EXPECT_EQ(texture.At("size").Items().at(0).Float(), static_cast<float>(page->width));
        EXPECT_EQ(texture.At("size").Items().at(1).Float(), static_cast<float>(page->height));
    }
}

TEST_F(ArtTest, AWidePictureWithMuchClearInItIsDrawnInStripsRoundItsInkAndAPixelMore) {
    std::vector<Raster> rasters(2);
    rasters[0].name = "set/sparse";
    rasters[0].bitmap = Bitmap(256, 10);
    // A bar over the first 64 of 256 columns, in rows 4 and 5 from the top.
    for (int x = 0; x < 64; ++x) rasters[0].bitmap.At(x, 4) = rasters[0].bitmap.At(x, 5) = {255, 255, 255, 255};
    // A half transparent pixel near the right end counts as ink too.
    rasters[0].bitmap.At(200, 9) = {64, 64, 64, 128};
    rasters[1].name = "set/full";
    rasters[1].bitmap = Bitmap(256, 10);
    // Half transparent all over, this picture has no clear part to leave out and so gets no
    // strips.
    std::ranges::fill(rasters[1].bitmap.pixels, Bitmap::Pixel{0, 0, 0, 128});

    const Data sprites = WriteAtlas(m_build, "set", rasters).At("sprites");
    const auto numbers = [](const Data& list) {
        std::vector<float> values;
        for (const Data& item : list.Items()) values.push_back(item.Float());
        return values;
    };
    const std::vector<Data>& strips = sprites.At("set/sparse").At("ink").Items();
    // The picture is divided into four strips of 64 columns, and the one from 128 to 192 is
    // dropped. Each strip is given as left, bottom, right and top in fractions of the picture.
    ASSERT_EQ(strips.size(), 3U);
    // The second strip reaches a column into the first; the third sees nothing.
    EXPECT_THAT(numbers(strips[0]), testing::Pointwise(testing::FloatEq(), {0.0f, 0.3f, 0.25f, 0.7f}));
    // The bar lies between 0.4 and 0.6 of the height; a pixel more on either side is a tenth each,
    // which gives 0.3 to 0.7.
    EXPECT_THAT(numbers(strips[1]), testing::Pointwise(testing::FloatEq(), {0.25f, 0.3f, 0.5f, 0.7f}));
    // The single pixel is in the bottom row, from 0 to 0.1, and the extra pixel above makes it
    // 0.2. Below there is no room for one.
    EXPECT_THAT(numbers(strips[2]), testing::Pointwise(testing::FloatEq(), {0.75f, 0.0f, 1.0f, 0.2f}));
    EXPECT_FALSE(sprites.At("set/full").Find("ink"));
}

TEST_F(ArtTest, ASlicedPictureTellsHowFarInItIsOpaqueWhereItsMiddleIs) {
    // Twice as many pixels as art pixels; the left column is clear, and so is a square in the top left corner.
    std::vector<Raster> rasters(2);
    for (Raster& raster : rasters) {
        raster.bitmap = Bitmap(20, 20);
        raster.box = {{0, 0}, {10, 10}};
        raster.slice = Sprite::Borders{4, 4, 4, 4};
        std::ranges::fill(raster.bitmap.pixels, Bitmap::Pixel{90, 60, 30, 255});
        for (int y = 0; y < 20; ++y) raster.bitmap.At(0, y).a = 0;
        // The square is 4 by 4 pixels, which is 2 by 2 in the units of the box.
        for (int y = 0; y < 4; ++y) std::fill_n(&raster.bitmap.At(0, y), 4, Bitmap::Pixel{});
    }
    rasters[0].name = "set/panel";
    rasters[1].name = "set/frame";
    // One pixel in the middle that is not fully opaque is enough to deny the whole picture an
    // opaque inside.
    rasters[1].bitmap.At(10, 10).a = 200;

    const Data sprites = WriteAtlas(m_build, "set", rasters).At("sprites");
    // The opaque rectangle starts 1 pixel from the left and 4 from the top. With a pixel more on
    // each side, the distances are 2, 5, 1 and 1 pixels, and halved they are 1, 2.5, 0.5 and 0.5.
    std::vector<float> inside;
    for (const Data& item : sprites.At("set/panel").At("opaque-inside").Items()) inside.push_back(item.Float());
    // Left, top, right, bottom, each a pixel short of where the opaque rectangle ends.
    EXPECT_THAT(inside, testing::Pointwise(testing::FloatEq(), {1.0f, 2.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(sprites.At("set/frame").Find("opaque-inside")) << "its middle lets light through";
}

TEST_F(ArtTest, GradientsGoOnPagesOfTheirOwnThatAreSampledAtTheNearestTexel) {
    std::vector<Raster> rasters(4);
    const std::array<std::string, 4> names{"set/gradient", "set/edge", "set/plain", "set/steep"};
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        rasters[i].name = names[i];
        rasters[i].bitmap = Bitmap(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                // The gradient rises by 6 a column and the steep one by 7, so these two stand on
                // either side of what still counts as smooth. The edge jumps once in the middle,
                // and the plain picture does not change at all.
                const int step = i == 0 ? 6 : i == 1 ? (x < 20 ? 0 : 200) : i == 2 ? 0 : 7;
                // The cap keeps large products from wrapping round in eight bits: the edge gives
                // 20 * 200 = 4000 and becomes 255.
                const auto value = static_cast<std::uint8_t>(std::min(x * step, 255));
                rasters[i].bitmap.At(x, y) = {value, value, value, 255};
            }
        }
    }
    const Data entries = WriteAtlas(m_build, "set", rasters);
    const auto pageOf = [&](const std::string& name) { return entries.At("sprites").At(name).At("texture").Text(); };
    EXPECT_EQ(pageOf("set/gradient"), "set-smooth-1");
    EXPECT_TRUE(entries.At("textures").At("set-smooth-1").At("nearest").Bool());
    // A single jump, a flat colour and a rise that is too steep all stay on the ordinary page.
    for (const std::string name : {"set/edge", "set/plain", "set/steep"}) EXPECT_EQ(pageOf(name), "set-1") << name;
    // On an ordinary page the entry is absent altogether, not present and false.
    EXPECT_FALSE(entries.At("textures").At("set-1").Find("nearest"));
}

}  // namespace
}  // namespace stone::packer

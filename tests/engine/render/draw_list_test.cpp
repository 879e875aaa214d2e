/*
 * Draws sprites and meshes into a DrawList and inspects the finished frame: its corners, indices
 * and batches. Some tests count batches, since each is one draw call, and look at their flags.
 * Others add up the area of the triangles to show how much is really drawn after clipping, tiling
 * and hiding. Because a sprite's picture spans its 10 by 10 box exactly, uv times 10 gives the
 * point each corner should lie on.
 */
#include "engine/render/draw_list.h"

#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace stone {
namespace {

// The list is already begun for every test; those that need a clean one between cases call Begin
// again.
class DrawListTest : public testing::Test {
protected:
    DrawListTest() { m_list.Begin(View(), 200, kBlack); }

    static Rect View() { return {{-100, -100}, {100, 100}}; }

    static Sprite SpriteOn(const Texture& texture) {
        Sprite sprite;
        sprite.texture = &texture;
        sprite.uv = {{0, 0}, {1, 1}};
        sprite.box = {{0, 0}, {10, 10}};
        return sprite;
    }

    void DrawPlainSquare() {
        const std::array<Vertex, 4> square{
            {{{0, 0}, {}, {}}, {{10, 0}, {}, {}}, {{10, 10}, {}, {}}, {{0, 10}, {}, {}}}};
        m_list.DrawMesh(nullptr, square, kQuadIndices, {}, {});
    }

    // Tests call this between draws and then go on drawing, so Finish has to leave the list open
    // and its contents in place.
    const DrawFrame& Frame() { return m_list.Finish(); }

    // Adds up triangles without regard to overlap, so anything drawn twice counts twice, and areas
    // from earlier draws stay in the sum until the next Begin.
    float CoveredArea() {
        const auto at = [this](std::size_t i) { return Frame().corners[Frame().indices[i]].position; };
        float area = 0;
        for (std::size_t i = 0; i < Frame().indices.size(); i += 3) {
            area += std::abs(Cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
        }
        return area;
    }

    // The white spot is at an unusual place, so a plain square that borrows it can be told from
    // one with zero uv.
    const Texture m_atlas{"atlas", {0.25f, 0.75f}, {8, 8}};
    const Texture m_otherAtlas{"other", {}, {8, 8}};
    Sprite m_sprite = SpriteOn(m_atlas);
    DrawList m_list;
};

TEST_F(DrawListTest, OnlyAChangeOfAtlasCostsADrawCall) {
    for (const Paint& paint : {Paint{}, Paint{.color = {}, .fill = 1}, Paint{.color = {}, .grey = true},
                               Paint{.color = {}, .additive = true}}) {
        m_list.Draw(m_sprite, {}, paint);
    }
    // Has no texture of its own, and joins the batch by pointing its corners at the atlas's white
    // spot.
    DrawPlainSquare();
    EXPECT_EQ(Frame().corners.back().uv, m_atlas.WhiteUv());
    m_list.state.clip = Rect{{2, 2}, {4, 4}};
    m_list.Draw(m_sprite, {}, {});
    // The clip is still 2 to 4, so this sprite at x = 50 falls wholly outside, and the next one
    // has no alpha. Neither may open a batch for the other atlas.
    m_list.Draw(SpriteOn(m_otherAtlas), {.origin = {50, 0}}, {});
    m_list.Draw(SpriteOn(m_otherAtlas), {}, {.color = kWhite.WithAlpha(0)});
    EXPECT_EQ(Frame().batches.size(), 1U);

    m_list.Draw(SpriteOn(m_otherAtlas), {}, {});
    EXPECT_EQ(Frame().batches.size(), 2U);
}

TEST_F(DrawListTest, ABatchIsTintedWhenAnyOfItsCornersChangesTheTexels) {
    const std::pair<Paint, bool> cases[] = {
        {Paint{}, false},
        {Paint{.color = kWhite.WithAlpha(0.5f)}, true},
        {Paint{.color = Color::Hex(0xff8000)}, true},
        {Paint{.color = {}, .additive = true}, true},
    };
    for (const auto& [paint, tinted] : cases) {
        m_list.Begin(View(), 200, kBlack);
        // An untinted sprite goes first, so the flag has to come from the second one joining the
        // same batch.
        m_list.Draw(m_sprite, {}, {});
        m_list.Draw(m_sprite, {}, paint);
        EXPECT_EQ(Frame().batches.size(), 1U);
        EXPECT_EQ(Frame().batches[0].tinted, tinted);
    }

    m_list.Begin(View(), 200, kBlack);
    const std::array<Vertex, 3> triangle{{{{0, 0}, {}, {}}, {{10, 0}, {}, {}}, {{0, 10}, {}, kBlack}}};
    m_list.DrawMesh(&m_atlas, triangle, std::array{0, 1, 2}, {}, {});
    EXPECT_TRUE(Frame().batches[0].tinted) << "one coloured vertex";
}

TEST_F(DrawListTest, ClippingCutsShapesWithoutSqueezingTheirPictures) {
    // This 4 by 2 window lies wholly within the turned sprite, which at height 4 already reaches 4
    // units to each side. The area is therefore 8.
    m_list.state.clip = Rect{{-2, 4}, {2, 6}};
    const Affine turned = Affine::From({}, 45, {1, 1});
    m_list.Draw(m_sprite, turned, {});
    EXPECT_NEAR(CoveredArea(), 8, 1e-3);
    for (const DrawFrame::Corner& corner : Frame().corners) {
        // Takes the uv back through the placement. A corner cut by the clip needs its uv cut by
        // the same share, or the picture would be squeezed.
        EXPECT_TRUE(IsNear(turned.Point(corner.uv * 10), corner.position));
    }

    // The upright square begins at x = 0, so only the right half of the window is covered, adding
    // 2 * 2 = 4.
    DrawPlainSquare();
    EXPECT_NEAR(CoveredArea(), 8 + 4, 1e-3);
}

TEST_F(DrawListTest, SlicedBordersKeepTheirSizeUntilTheyHaveNoRoom) {
    // Borders of 1 on the left and 3 on the right are drawn at scale 2, so the three columns meet
    // at x = 2 and x = 50 - 6 = 44. The right one starts at uv (10 - 3) / 10 = 0.7. Without
    // borders above and below there is one row, hence 12 corners.
    m_sprite.slice = {1, 0, 3, 0};
    m_list.DrawStretched(m_sprite, {{0, 0}, {50, 10}}, 2, {}, {});
    ASSERT_EQ(Frame().corners.size(), 12U);
    EXPECT_TRUE(IsNear(Frame().corners[4].position, {2, 0}));
    EXPECT_TRUE(IsNear(Frame().corners[8].position, {44, 0}));
    EXPECT_TRUE(IsNear(Frame().corners[8].uv, {0.7f, 0}));

    // The borders want 2 + 6 = 8 units but have 2. They must shrink to fit, so that exactly 2 * 10
    // is added.
    m_list.DrawStretched(m_sprite, {{0, 0}, {2, 10}}, 2, {}, {});
    EXPECT_NEAR(CoveredArea(), 500 + 20, 1e-3);
}

TEST_F(DrawListTest, TilingDrawsOnlyWhatIsInViewAndCutsTheLastTile) {
    // The view starts at -100, so of the long strip only -100 to 15 is drawn. The last tile runs
    // from 10 to 15, half its width, and so ends at uv 0.5.
    m_list.DrawTiled(m_sprite, {{-10000, 0}, {15, 10}}, 1, {}, {});
    EXPECT_NEAR(CoveredArea(), 115 * 10, 1e-2);
    EXPECT_TRUE(IsNear(Frame().corners.end()[-2].uv, {0.5f, 1}));
}

TEST_F(DrawListTest, LargeOpaqueSpritesAreNotBlendedUnlessTheyFade) {
    m_sprite.opaque = true;
    // Makes the sprite 100 by 100 instead of 10 by 10. Being opaque is not enough for an unblended
    // batch; the size counts too.
    const Affine large = Affine::From({}, 0, {10, 10});
    m_list.Draw(m_sprite, {}, {});
    EXPECT_FALSE(Frame().batches.back().opaque);
    m_list.Draw(m_sprite, large, {});
    EXPECT_TRUE(Frame().batches.back().opaque);
    m_list.state.opacity = 0.5f;
    m_list.Draw(m_sprite, large, {});
    EXPECT_FALSE(Frame().batches.back().opaque);
}

TEST_F(DrawListTest, OnlyTheGroundUnderATiledSkylineGoesUnblended) {
    // The lower 60 percent of the picture is solid. Each tile is 100 high, so it is split at
    // height 60: the part above goes into the blended batch, the part below into the opaque one.
    // The total area shows that the two do not overlap.
    m_sprite.solidShare = 0.6f;
    m_list.DrawTiled(m_sprite, {{-100, 0}, {100, 100}}, 10, {}, {});
    EXPECT_NEAR(CoveredArea(), 200 * 100, 0.1);
    ASSERT_EQ(Frame().batches.size(), 2U);
    EXPECT_FALSE(Frame().batches[0].opaque);
    EXPECT_TRUE(Frame().batches[1].opaque);
    EXPECT_TRUE(IsNear(Frame().corners.back().position, {0, 60}));
    EXPECT_TRUE(IsNear(Frame().corners.back().uv, {0, 0.6f}));
}

TEST_F(DrawListTest, ABlendedPictureIsDrawnOnlyWhereItHasInk) {
    // In the 10 by 10 box the strips measure 5 by 10 and 5 by 4, which makes 50 + 20. The second
    // starts at uv (0.5, 0.2), so at (5, 2).
    m_sprite.ink = {Rect{{0, 0}, {0.5f, 1}}, Rect{{0.5f, 0.2f}, {1, 0.6f}}};
    m_list.Draw(m_sprite, {}, {});
    EXPECT_NEAR(CoveredArea(), 50 + 20, 1e-3);
    EXPECT_EQ(Frame().corners[4].position, Vec2(5, 2));
    EXPECT_EQ(Frame().corners[4].uv, Vec2(0.5f, 0.2f));

    // A tile cut short keeps only what of the strips lies within it.
    m_list.DrawTiled(m_sprite, {{0, 0}, {15, 10}}, 1, {}, {});
    EXPECT_NEAR(CoveredArea(), 70 + 70 + 50, 1e-3);

    // A large opaque sprite goes unblended and is drawn whole, whatever its ink says.
    m_sprite.opaque = true;
    m_list.Draw(m_sprite, Affine::From({}, 0, {10, 10}), {});
    EXPECT_NEAR(CoveredArea(), 190 + 100 * 100, 0.1);
}

TEST_F(DrawListTest, AnUprightSpriteLeavesOutTheEndsThatALaterCoverHides) {
    const Affine mirrored = Affine::From({}, 0, {-1, 1});
    const Affine turned = Affine::From({}, 45, {1, 1});
    // A cover that hides one end leaves the rest: from height 4 up, 4 * 10 = 40 remains. One
    // across the middle, from 4 to 6, cuts nothing, as it reaches neither end, and a turned sprite
    // is left whole. The mirrored sprite spans -10 to 0, so its cover has to be matched after the
    // placement.
    const struct {
        Rect cover;
        Affine placement;
        float area;
    } cases[] = {
        {{{-50, 4}, {50, 50}}, {}, 40}, {{{-50, -50}, {50, 3}}, {}, 70}, {{{-50, -50}, {-5, 50}}, mirrored, 50},
        {{{-50, 4}, {50, 6}}, {}, 100}, {{{-50, -50}, {50, 50}}, {}, 0}, {{{-50, 4}, {50, 50}}, turned, 100},
    };
    for (const auto& [cover, placement, area] : cases) {
        m_list.Begin(View(), 200, kBlack);
        // Covers are announced after Begin and before the draws they hide.
        m_list.CoverLater(std::span(&cover, 1));
        m_list.Draw(m_sprite, placement, {});
        EXPECT_NEAR(CoveredArea(), area, 1e-3) << cover.min.x << " " << cover.min.y;
        for (const DrawFrame::Corner& corner : Frame().corners) {
            EXPECT_TRUE(IsNear(placement.Point(corner.uv * 10), corner.position)) << "the picture is not squeezed";
        }
    }

    m_list.Begin(View(), 200, kBlack);
    m_list.CoverLater({});
    m_list.Draw(m_sprite, {}, {});
    EXPECT_NEAR(CoveredArea(), 100, 1e-3);
}

TEST_F(DrawListTest, ALargeQuadIsCutRoundACoverWithinItAndASmallOneIsNot) {
    const Affine large = Affine::From({}, 0, {10, 10});
    // The sprite spans 0 to 100. The first cover is a hole of 40 * 20 = 800; the second overlaps
    // one corner by 30 * 30; the third would save only 100 and leaves the quad whole.
    const struct {
        Rect cover;
        float spriteArea;
    } cases[] = {
        {{{20, 30}, {60, 50}}, 10000 - 800},
        {{{-10, 70}, {30, 200}}, 10000 - 30 * 30},
        {{{20, 20}, {30, 30}}, 10000},
    };
    for (const auto& [cover, spriteArea] : cases) {
        SCOPED_TRACE(cover.min.x);
        m_list.Begin(View(), 200, kBlack);
        m_list.CoverLater(std::span(&cover, 1));
        m_list.Draw(m_sprite, large, {});
        EXPECT_NEAR(CoveredArea(), spriteArea, 1e-2);
        for (const DrawFrame::Corner& corner : Frame().corners) {
            EXPECT_TRUE(IsNear(large.Point(corner.uv * 10), corner.position)) << "the picture is not squeezed";
        }
        // A plain square goes the same way.
        m_list.Begin(View(), 200, kBlack);
        m_list.CoverLater(std::span(&cover, 1));
        const std::array<Vertex, 4> square{
            {{{0, 0}, {}, kWhite}, {{10, 0}, {}, kWhite}, {{10, 10}, {}, kWhite}, {{0, 10}, {}, kWhite}}};
        m_list.DrawMesh(nullptr, square, kQuadIndices, large, {});
        EXPECT_NEAR(CoveredArea(), spriteArea, 1e-2);
    }
}

TEST_F(DrawListTest, MuchPlainColourIsABatchWithoutATexture) {
    m_list.Draw(m_sprite, {}, {});
    DrawPlainSquare();
    ASSERT_EQ(Frame().batches.size(), 1U) << "a little borrows the atlas's white spot";
    // Half of the view, 200 by 100, is large enough for a batch of its own with a null texture,
    // unlike the 10 by 10 square above.
    const std::array<Vertex, 4> wide{
        {{{-100, -100}, {}, {}}, {{100, -100}, {}, {}}, {{100, 0}, {}, {}}, {{-100, 0}, {}, {}}}};
    m_list.DrawMesh(nullptr, wide, kQuadIndices, {}, {});
    ASSERT_EQ(Frame().batches.size(), 2U);
    EXPECT_EQ(Frame().batches[1].texture, nullptr);
}

TEST_F(DrawListTest, ASpriteJoinsAnEarlierBatchOfItsAtlasWhenNothingSinceTouchesIt) {
    const Sprite other = SpriteOn(m_otherAtlas);
    m_list.Draw(m_sprite, {}, {});
    m_list.Draw(other, {.origin = {20, 0}}, {});
    // The other atlas covers x from 20 to 30 and this square starts at 40. Drawing it before the
    // other changes nothing on screen, so it may join the first batch.
    m_list.Draw(m_sprite, {.origin = {40, 0}}, {});
    ASSERT_EQ(Frame().batches.size(), 2U);
    EXPECT_EQ(Frame().batches[0].indexCount, 12);
    // The first batch is drawn whole before the second: its second square is the last in it.
    EXPECT_EQ(Frame().corners[Frame().indices[6]].position, Vec2(40, 0));

    // Spans 25 to 35 and overlaps the other atlas's square. Joining the first batch would put it
    // underneath, so it needs a third.
    m_list.Draw(m_sprite, {.origin = {25, 5}}, {});
    ASSERT_EQ(Frame().batches.size(), 3U);
    EXPECT_EQ(Frame().batches[2].texture, &m_atlas);
}

}  // namespace
}  // namespace stone

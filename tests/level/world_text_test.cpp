#include <algorithm>
#include <set>

#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "level/hero/player.h"
#include "level/level_config.h"
#include "objects/guidance/hints.h"
#include "playtest/level_setup.h"
#include "support/game_test.h"

namespace stone {
namespace {

/// What a text keeps between itself and the edge of the view, in the scene's units.
constexpr float kMargin = 0.25f;

class WorldTexts : public GameTest {
protected:
    static Object& Hero() { return Player::Find()->Owner(); }
    static Rect HeroBox() { return Hero().GetInChildren<Figure>()->Bounds(); }
    static Rect View() {
        const Rect view = Camera::Main()->View();
        return {view.min + Vec2{kMargin, kMargin}, view.max - Vec2{kMargin, kMargin}};
    }

    /// Where the display draws over the level, each with its path: the read-outs along the top, the pad along the
    /// bottom and whatever else shows.
    std::vector<std::pair<std::string, Rect>> Display() {
        std::vector<std::pair<std::string, Rect>> drawn;
        for (const Image* image : m_session.Find("hud")->GetAllInChildren<Image>()) {
            if (Interface::IsShown(image->Owner())) drawn.emplace_back(image->Owner().Path(), image->Bounds());
        }
        return drawn;
    }

    /// Whole in the view, and clear of what the display draws over it.
    void ExpectReadable(const Rect& words) {
        EXPECT_TRUE(View().Encloses(words));
        for (const auto& [path, drawn] : Display()) EXPECT_FALSE(words.Overlaps(drawn)) << "under " << path;
    }

    /// Drops the hero at `x` from `top`, and lets it land and the camera come to rest, also after a tour.
    void DropHeroAt(float x, float top) {
        Hero().SetPosition({x, top});
        if (RigidBody* body = Hero().Get<RigidBody>()) body->SetVelocity({});
        Vec2 seen = Camera::Main()->View().Center();
        for (int rest = 0; rest < 20; ++rest) {
            Play("wait 0.5");
            const Vec2 now = Camera::Main()->View().Center();
            if (rest > 1 && (now - seen).Length() < 0.01f) break;
            seen = now;
        }
    }

    /// How far the top of the hero rises in a jump from flat ground.
    float JumpRise() {
        const float standing = HeroBox().max.y;
        float top = standing;
        Play("press jump");
        for (int frame = 0; frame < 90; ++frame) {
            m_session.Frame();
            top = std::max(top, HeroBox().max.y);
        }
        Play("release jump\nwait 1");
        return top - standing;
    }

    /// The words of a hint, which show while the hero is in its area: they are met at either end of it, where the hero
    /// stands nearest to the ends, and from under them when something there is to be taken.
    void CheckHint(const ObjectHint& hint, float rise) {
        const TextRenderer& words = *hint.Owner().GetInChildren<TextRenderer>(Search::All);
        const Object& shown = *words.Owner().Parent();
        const Rect area = hint.Owner().Require<Collider>().Bounds();
        // Where the pickups are before the hero takes them.
        std::vector<Vec2> pickups;
        for (const Collider* pickup : World::Get().FindAll<Collider>()) {
            if (pickup->Owner().GetLayer() == Layer("item")) pickups.push_back(pickup->Bounds().Center());
        }
        Rect drawn;  // where the words are laid out once shown
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(words.text + (side < 0 ? ", met from the left" : ", met from the right"));
            bool met = false;
            for (float in = -0.5f; in < area.Size().x / 2 && !met; in += 0.5f) {
                DropHeroAt(area.Center().x + side * (area.Size().x / 2 - in), area.max.y - 0.5f);
                met = shown.IsActive();
            }
            ASSERT_TRUE(met);
            drawn = words.Bounds();
            ExpectReadable(drawn);
            EXPECT_FALSE(HeroBox().Overlaps(drawn));
        }
        // The hero jumps at a pickup under them.
        for (const Vec2 at : pickups) {
            if (at.y > drawn.min.y || at.x < drawn.min.x - 1 || at.x > drawn.max.x + 1) continue;
            DropHeroAt(at.x, at.y);
            EXPECT_LT(HeroBox().max.y + rise, drawn.min.y) << words.text << ", jumped at from under x = " << at.x;
        }
    }
};

// The narrowest screen is 4:3. Besides the hints' words, a level's texts stand on posts and boards: they are met
// standing under them.
TEST_F(WorldTexts, EveryTextOfALevelIsWholeOnTheNarrowestScreenWhereThePlayerMeetsIt) {
    m_session.Machine().screenSize = {800, 600};
    playtest::LaunchIntoLevel(m_session, "0");
    std::vector<std::string> maps;
    for (const std::string& map : LevelConfig::instance->levels) {
        if (std::ranges::find(maps, map) == maps.end()) maps.push_back(map);
    }
    float rise = 0;
    int hints = 0;
    int others = 0;
    for (const std::string& map : maps) {
        SCOPED_TRACE(map);
        playtest::LaunchIntoLevel(m_session, map);
        Play("until control");
        if (rise == 0) rise = JumpRise();
        std::set<const TextRenderer*> hinted;
        for (ObjectHint* hint : World::Get().FindAll<ObjectHint>()) {
            if (const TextRenderer* words = hint->Owner().GetInChildren<TextRenderer>(Search::All)) {
                hinted.insert(words);
                CheckHint(*hint, rise);
                ++hints;
            }
        }
        // What signs and posts say; the labels of pickups come and go with them.
        std::vector<std::pair<std::string, Rect>> texts;
        for (const TextRenderer* text : World::Get().FindAll<TextRenderer>()) {
            bool scenery = !hinted.contains(text) && !text->text.empty();
            for (const Object* up = &text->Owner(); up && scenery; up = up->Parent()) scenery = !up->Get<Collider>();
            if (scenery) texts.emplace_back(text->text, text->Bounds());
        }
        for (const auto& [text, drawn] : texts) {
            DropHeroAt(drawn.Center().x, drawn.min.y);
            SCOPED_TRACE(text);
            ExpectReadable(drawn);
            ++others;
        }
    }
    EXPECT_GT(rise, 3);
    EXPECT_GE(hints, 12);
    EXPECT_GT(others, 25);
}

}  // namespace
}  // namespace stone

/*
 * Puts one gift, pet, chest or keg into a fresh level at a time, lets the hero reach it or break
 * it, and compares what the player owns before and after. Ownership lives in the static members of
 * MainModel, which outlast a single level, so cases in one test can build on each other. The
 * object under test usually bears the name "it", by which the helpers find it, hurt it and notice
 * that it has gone. Contents are checked both as shown and as granted.
 */
#include <algorithm>

#include "core/main_controller.h"
#include "enemies/object_base.h"
#include "engine/animation/figure.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "objects/offers/object_pet.h"
#include "support/level_test.h"

namespace stone {
namespace {

class RewardsTest : public LevelTest {
protected:
    /// Puts a template, with overrides, four and a half steps ahead of the hero, and names it "it".
    void Place(const std::string& body) { Play(kFlatGround, "it: {position: [10, 0], extends: " + body + "}"); }
    // The damage goes straight to the object, without a shot, and is large enough to break a chest
    // in one blow.
    void Break() { Named<ObjectBase>("it").Hurt(1000, false, 0); }
    bool IsGone() const { return !Level().Find("it"); }
    /// Level coins taken, and lying about.
    static int Loot() { return Coins() + static_cast<int>(World::Get().FindAllWithTag("coin-physic").size()); }
};

TEST_F(RewardsTest, EachGiftGrantsOnceWhatItShowsAndNothingElse) {
    // Every reading is taken for each gift, not only the one it should change, so that a gift
    // which also grants something else is caught.
    const std::map<std::string, std::function<int()>> reads{
        {"hearts", [] { return MainModel::totalHeart; }},
        {"coins", Coins},
        {"magnet", [this] { return static_cast<int>(Hero().Owner().Child("magnet").IsActive()); }},
        {"weapon", [] { return MainModel::currentWeapon(); }},
        {"offered weapon", [] { return MainModel::m_objTryWeaponAds; }},
        {"skin on trial", [] { return MainModel::m_trySkin; }}};
    // What is shown: the picture and its amount, or the figure of a weapon or a skin; the power that a weapon shows is
    // the next test's.
    const auto shown = [this] {
        // Joins what the visible parts show into one string, each piece followed by a space, in
        // the order of the children. A heart worth two reads "pickups/heart +2 ".
        std::string seen;
        for (Object* part : Named("it").Children()) {
            // Rays are mere decoration, and power is left to the next test; hidden parts do not
            // count as shown.
            if (!part->IsActive() || part->Name() == "rays" || part->Name() == "power") continue;
            if (const auto* picture = part->Get<SpriteRenderer>(); picture && picture->sprite) {
                seen += picture->sprite->name + " ";
            }
            if (const auto* text = part->Get<TextRenderer>(); text && !text->text.empty()) seen += text->text + " ";
            // The part named "spine" has a figure too, but it is not the weapon or skin on offer.
            if (const auto* figure = part->Get<Figure>(); figure && part->Name() != "spine") {
                seen += figure->Skins().front() + " ";
            }
        }
        return seen;
    };
    // Hearts carry over between the cases: 3 and 2 make 5, and the next offer makes 6, so the
    // order of the rows matters. Three coins are labelled +15, five for each, while Coins() counts
    // 3. For the skin offer m_skin is not the skin's own number: 2 shows and grants 31.
    const struct {
        std::string body;
        std::string shows;
        std::map<std::string, int> grants;  ///< What changes, and to what
    } cases[] = {
        {"item-heart, ObjectItemFree: {m_quantity: 2}", "pickups/heart +2 ", {{"hearts", 5}}},
        {"offer-heart", "pickups/heart +1 ", {{"hearts", 6}}},
        {"item-magnet", "pickups/magnet ", {{"magnet", 1}}},
        {"offer-magnet", "pickups/magnet ", {{"magnet", 1}}},
        {"offer-coins, ObjectAds: {m_quantity: 3}", "pickups/coins +15 ", {{"coins", 3}}},
        {"item-weapon, ObjectItemFree: {m_skin: 4}", "gun_4 ", {{"weapon", 4}}},
        {"offer-weapon, ObjectAdsWeapon: {m_skin: 5}", "gun_5 ", {{"weapon", 5}}},
        {"offer-weapon-popup, ObjectAdsWeaponPopup: {m_skin: 6}", "gun_6 ", {{"offered weapon", 6}}},
        {"offer-skin, ObjectAdsSkin: {m_skin: 2}", "31 ", {{"skin on trial", 31}}},
    };
    for (const auto& [body, shows, grants] : cases) {
        SCOPED_TRACE(body);
        Place(body);
        Frame();
        EXPECT_EQ(shown(), shows);
        std::map<std::string, int> before;
        // Taken after the level is built and just before the run, so that only what the gift
        // itself does can differ.
        for (const auto& [name, read] : reads) before[name] = read();
        // Long enough to run from 5.5 through the gift at 10.
        Hold(Key::Right, 0.8f);
        for (const auto& [name, read] : reads) {
            EXPECT_EQ(read(), grants.contains(name) ? grants.at(name) : before[name]) << name;
        }
        EXPECT_TRUE(IsGone());
    }
}

TEST_F(RewardsTest, GiftsSayWhatTheyAreWorth) {
    Play(kFlatGround, R"(
        coins: {extends: offer-coins, position: [20, 1], ObjectAds: {m_quantity: 3}}
        none: {extends: item-heart, position: [20, 1], ObjectItemFree: {m_quantity: 0}}
        gun: {extends: item-weapon, position: [20, 1], ObjectItemFree: {m_skin: 4}})");
    EXPECT_EQ(Named<TextRenderer>("coins/amount").text, "+15");
    EXPECT_EQ(Named<SpriteRenderer>("coins/picture").sprite->name, "pickups/coins");
    // A quantity of 0 leaves the label empty, but the picture stays.
    EXPECT_EQ(Named<TextRenderer>("none/amount").text, "");
    EXPECT_EQ(Named<SpriteRenderer>("none/picture").sprite->name, "pickups/heart");
    EXPECT_EQ(Named<TextRenderer>("gun/power").text,
              "POWER: " + std::to_string(MainModel::storeConfig.GetWeapon(4)->damage));
}

TEST_F(RewardsTest, AHealthPackHeals) {
    Place("health-pack");
    MainModel::health = 30;
    Hold(Key::Right, 0.8f);
    // From 30 the pack adds 40, which stays below the full 100, so the sum is not cut off.
    EXPECT_EQ(Health(), 70);
    EXPECT_GT(HeroAt().x, 12) << "it is no obstacle";
}

TEST_F(RewardsTest, ADroppedItemCannotBeTakenUntilItHasLanded) {
    // The item falls towards the hero's own spot, so the hero need not move and only the landing
    // decides when it is taken.
    Play(kFlatGround, "drop: {extends: item-drop, position: [5.5, 0]}");
    RunFor(2.9f);
    // By now the item is low enough to be within the hero's reach, which makes the unchanged heart
    // count in the next check meaningful.
    ASSERT_LT(Named("item").Position().y, 2.5f);
    Frame();
    EXPECT_EQ(MainModel::totalHeart, 3);
    RunFor(1);
    EXPECT_EQ(MainModel::totalHeart, 4);
}

TEST_F(RewardsTest, APetGathersCoinsOnlyWithItsMagnet) {
    for (const PetSkill skill : {PetSkill::Heart, PetSkill::Magnet}) {
        Play(kFlatGround, "pet: {extends: pet, position: [30, 3], ClipPlayer: ~}");
        // The skill is set before Init, and the level is played anew for each skill. The hero
        // stays far away at 5.5, so a coin can only be gathered by the pet.
        MainModel::currentPetSkill = skill;
        Named<ObjectPet>("pet").Init();
        Spawn("coin", {30, 2.5f}, &Level());
        Spawn("coin", {32, 2.5f}, &Level());
        RunFor(1);
        // Both coins arrive with the magnet, and none with the other skill.
        EXPECT_EQ(Coins(), skill == PetSkill::Magnet ? 2 : 0);
    }
}

TEST_F(RewardsTest, ContainersAreShotOpenAndPayTheirBursts) {
    // The second row sets m_pieceCoin, and then 7 is paid rather than the quantity of 10.
    for (const auto& [body, coins] : {std::pair{"bonus-block, ObjectBonus: {m_quantity: 30}", 30},
                                      {"bonus-block, ObjectBonus: {m_quantity: 10, m_pieceCoin: 7}", 7},
                                      {"chest", 20},
                                      {"chest-burst", 40}}) {
        SCOPED_TRACE(body);
        Place(body);
        // Coins taken and coins on the ground are counted together, since some may reach the hero
        // before the others settle. The difference is therefore the whole payment, whoever holds
        // it.
        const int before = Loot();
        Press(Key::S);
        ASSERT_TRUE(RunUntil([this] { return IsGone(); }));
        Release(Key::S);
        // The burst goes on after the container has vanished, so the count waits for it.
        RunFor(1.5f);
        EXPECT_EQ(Loot() - before, coins);
    }
}

TEST_F(RewardsTest, APrizeIsGivenOnlyOnceItsChestIsOpenEvenToAHeroWhoIsAlreadyThere) {
    const struct {
        std::string body;
        // These are references, so the same row shows the state before and after the chest opens.
        // Copies would keep the values from before the first level.
        const std::vector<int>& owned;
        const int& selected;
    } cases[] = {{"chest-weapon, ObjectChest: {m_skin: 8}", MainModel::unlockWeapons, MainModel::m_currentWeapon},
                 {"chest-skin, ObjectChest: {m_skin: 8}", MainModel::unlockSkins, MainModel::m_currentSkin}};
    for (const auto& [body, owned, selected] : cases) {
        SCOPED_TRACE(body);
        Place(body);
        // The hero stands in the chest from the start. The prize then has to be given without a
        // new entry, as soon as the chest is open.
        Teleport({10, 0});
        RunFor(1);
        EXPECT_NE(selected, 8);
        Break();
        RunFor(1);
        EXPECT_EQ(selected, 8);
        // Owned exactly once: a prize that was given in several frames would be listed again.
        EXPECT_EQ(std::ranges::count(owned, 8), 1);
        EXPECT_TRUE(IsGone());
    }
}

TEST_F(RewardsTest, AMonsterChestLetsOutItsMonsters) {
    Place("chest-monsters, ObjectChestMonsters: {m_monsters: [$powder-keg], m_quantity: 3}");
    Break();
    // The chest lets its monsters out over time, so all three are counted only after a while.
    RunFor(1.2f);
    EXPECT_EQ(World::Get().FindAllWithTag("monster").size(), 3U);
    EXPECT_TRUE(IsGone());
}

TEST_F(RewardsTest, AKegHurtsOnceWhenTouchedAndSetsOffItsNeighbour) {
    Play(kFlatGround, R"(
        it: {extends: powder-keg, position: [10, 0]}
        next: {extends: powder-keg, position: [12.5, 0]})");
    Teleport({9.2f, 0});
    RunFor(2);
    // One blast costs 30. The neighbour 2.5 steps on goes off as well, but neither it nor a second
    // touch may take more.
    EXPECT_EQ(Health(), 70);
    EXPECT_TRUE(IsGone());
    EXPECT_FALSE(Level().Find("next"));
}

}  // namespace
}  // namespace stone

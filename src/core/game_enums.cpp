/*
 * Gives each enum a table that pairs its members with their spelled names. The argument serves to
 * pick the overload by its type; its value is ignored, so any value of the enum will do.
 * `EnumName` walks such a table and returns the name of the first row whose member matches, or an
 * empty view when there is none. A member added to an enum therefore needs a row here as well, or
 * it has no name. The names view string literals, so they outlive the table that carried them.
 */
#include "core/game_enums.h"

#include "engine/scene/codec.h"

namespace stone {

// Rows follow the members and not the numbers, which skip 3 and 4: `BonusCoin` is the fourth row
// but has the number 5. `EnumName` of a popup numbered 3 is empty.
EnumTable<PopupType> NamesOf(PopupType) {
    using enum PopupType;
    return {{"Store", Store},
            {"DailyReward", DailyReward},
            {"LuckySpin", LuckySpin},
            {"BonusCoin", BonusCoin},
            {"RateUs", RateUs},
            {"UnlockSkin", UnlockSkin},
            {"Treasure", Treasure},
            {"Shop", Shop},
            {"WatchAds", WatchAds},
            {"Chest", Chest},
            {"SelectLevelChallenge", SelectLevelChallenge},
            {"ResultChallenge", ResultChallenge},
            {"TryWeapon", TryWeapon}};
}

EnumTable<ModeType> NamesOf(ModeType) {
    using enum ModeType;
    return {{"Normal", Normal}, {"Challenge", Challenge}};
}

// These are the member names and not the scene names: `Home` gives "Home", while the scene itself
// is called "Main".
EnumTable<SceneState> NamesOf(SceneState) {
    using enum SceneState;
    return {{"Loading", Loading}, {"Home", Home}, {"Game", Game}};
}

EnumTable<QuitGameReason> NamesOf(QuitGameReason) {
    using enum QuitGameReason;
    return {{"Back", Back},       {"Fail", Fail}, {"Win", Win},
            {"Restart", Restart}, {"Skip", Skip}, {"NextLevel", NextLevel}};
}

// `Unknown` is -1 and the others count on from 0, so a row's index is one above its number:
// `Heal20` is at index 4 and has the number 3.
EnumTable<BoosterType> NamesOf(BoosterType) {
    using enum BoosterType;
    return {{"Unknown", Unknown},   {"DamageUp", DamageUp}, {"HealOnKill", HealOnKill},
            {"HealFull", HealFull}, {"Heal20", Heal20},     {"Heal50", Heal50}};
}

EnumTable<ChallengeType> NamesOf(ChallengeType) {
    using enum ChallengeType;
    return {{"Easy", Easy}, {"Medium", Medium}, {"Hard", Hard}};
}

EnumTable<TargetType> NamesOf(TargetType) {
    using enum TargetType;
    return {{"NoStar", NoStar}, {"Star", Star}, {"Ball", Ball}};
}

EnumTable<PetSkill> NamesOf(PetSkill) {
    using enum PetSkill;
    return {{"Default", Default}, {"Magnet", Magnet}, {"Heart", Heart}};
}

EnumTable<EDirection> NamesOf(EDirection) {
    using enum EDirection;
    return {{"None", None}, {"Right", Right}, {"Left", Left}};
}

EnumTable<VerticalDirection> NamesOf(VerticalDirection) {
    using enum VerticalDirection;
    return {{"None", None}, {"Up", Up}, {"Down", Down}};
}

}  // namespace stone

#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace stone {

// Saved games hold some of these numbers: never renumber a member.

enum class PopupType {
    Store = 0,
    DailyReward = 1,
    LuckySpin = 2,
    BonusCoin = 5,
    RateUs = 6,
    UnlockSkin = 7,
    Treasure = 8,
    Shop = 9,
    WatchAds = 10,
    Chest = 11,
    SelectLevelChallenge = 12,
    ResultChallenge = 13,
    TryWeapon = 14,
};

enum class ModeType { Normal, Challenge };
/// `Home` is the scene "Main", and `Game` the scene "Level".
enum class SceneState { Loading, Home, Game };
enum class QuitGameReason { Back, Fail, Win, Restart, Skip, NextLevel };
enum class BoosterType { Unknown = -1, DamageUp, HealOnKill, HealFull, Heal20, Heal50 };
enum class ChallengeType { Easy, Medium, Hard };
enum class TargetType { NoStar, Star, Ball };
enum class PetSkill { Default, Magnet, Heart };
/// The number is the sign of a move.
enum class EDirection { None = 0, Right = 1, Left = -1 };
enum class VerticalDirection { None = 0, Up = 1, Down = -1 };

// Templates and log lines spell the members as the code does.
std::vector<std::pair<std::string_view, PopupType>> NamesOf(PopupType);
std::vector<std::pair<std::string_view, ModeType>> NamesOf(ModeType);
std::vector<std::pair<std::string_view, SceneState>> NamesOf(SceneState);
std::vector<std::pair<std::string_view, QuitGameReason>> NamesOf(QuitGameReason);
std::vector<std::pair<std::string_view, BoosterType>> NamesOf(BoosterType);
std::vector<std::pair<std::string_view, ChallengeType>> NamesOf(ChallengeType);
std::vector<std::pair<std::string_view, TargetType>> NamesOf(TargetType);
std::vector<std::pair<std::string_view, PetSkill>> NamesOf(PetSkill);
std::vector<std::pair<std::string_view, EDirection>> NamesOf(EDirection);
std::vector<std::pair<std::string_view, VerticalDirection>> NamesOf(VerticalDirection);

/// Empty for a number that is no member.
template <class E>
std::string_view EnumName(E value) {
    for (const auto& [name, member] : NamesOf(value)) {
        if (member == value) return name;
    }
    return {};
}

}  // namespace stone

/*
 * Maps growing level numbers onto a finite list of names, and reads a level's kind from its name.
 * GetRealLevelIndex does the mapping, and the boss searches step through the list from the place
 * it gives. The list can be replaced at run time, so lookups take its current length, while the
 * order found at creation is kept for going back.
 */
#include "level/level_config.h"

#include <algorithm>
#include <cctype>

#include "core/main_model.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr int kMostRepeats = 1001;
constexpr std::string_view kBossWord = "boss";

/// The name from the first occurrence of a lower-case word on, whatever its case there; empty without one.
std::string_view FromWord(std::string_view name, std::string_view word) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // A failed search returns the end, which makes the view empty; "Big_Boss_2" yields "Boss_2"
    // for the word "boss".
    return {std::ranges::search(name, word, {}, lower).begin(), name.end()};
}

}  // namespace

void LevelConfig::Describe(Schema<LevelConfig>& schema) {
    schema.Field("levelStart", &LevelConfig::levelStart);
    schema.Field("loadFromCache", &LevelConfig::loadFromCache);
    schema.Field("levels", &LevelConfig::levels).Required();
}

void LevelConfig::OnCreate() {
    if (!instance) instance = this;
    m_shipped = levels;
    World::Get().KeepAcrossScenes(Owner());
}

int LevelConfig::GetRealLevelIndex(int level) const {
    // With ten entries, level 10 lands on 0, and level 20 on 1: 20 - 10 leaves 10, then 10 - 9
    // leaves 1. The bound also ends the loop for a list of one, where later repeats take off
    // nothing.
    for (int repeat = 0; repeat < kMostRepeats && level >= Length(); ++repeat) {
        level -= repeat == 0 ? Length() : Length() - 1;
    }
    return level;
}

int LevelConfig::LastLevel() const {
    // The first repeat takes a whole list off, each later one all but an entry.
    const int lastWrapped = 2 * Length() - 1 + (kMostRepeats - 1) * (Length() - 1);
    // Ten entries give 19 + 1000 * 9 = 9019 as the last number that still wraps into the list, and
    // so 9009 here.
    return std::max(0, lastWrapped - Length());
}

std::string LevelConfig::GetLevelName(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < Length() ? levels[levelIndex] : std::to_string(levelIndex);
}

bool LevelConfig::IsBossLevel(std::string_view levelName) {
    return !FromWord(levelName, kBossWord).empty();
}

bool LevelConfig::IsBonusLevel(std::string_view levelName) {
    return !FromWord(levelName, "bonus").empty();
}

bool LevelConfig::IsSkinLevel(std::string_view levelName) {
    return !FromWord(levelName, "skin").empty();
}

int LevelConfig::GetNextBossLevel() const {
    const int level = MainModel::GetMapLevel();
    const int place = GetRealLevelIndex(level);
    int ahead = 0;
    while (ahead < Length() && !IsBossLevel(GetLevelName((place + ahead) % Length()))) ++ahead;
    // In a list without a boss the search runs out, and the result lies a whole list ahead.
    return level + ahead;
}

int LevelConfig::GetLastBossLevel() const {
    const int level = MainModel::GetMapLevel();
    const int place = GetRealLevelIndex(level);
    int behind = 0;
    while (behind < Length() - 1 && !IsBossLevel(GetLevelName((place + Length() - 1 - behind) % Length()))) ++behind;
    // At level 7 with the nearest boss on entry 4, the search stops at 2 and the result is 5. When
    // it has wrapped back past level 0, the difference is negative and becomes 0.
    return std::max(0, level - behind);
}

std::string LevelConfig::GetNextBossName() const {
    const std::string name = GetLevelName(GetRealLevelIndex(GetNextBossLevel()));
    const std::size_t word = name.find(kBossWord);
    return word == std::string::npos ? "" : name.substr(word);
}

void LevelConfig::UpdateSortDefault(std::vector<std::string> data) {
    if (!data.empty()) levels = std::move(data);
}

bool LevelConfig::RestoreShippedOrder() {
    if (levels == m_shipped) return false;
    levels = m_shipped;
    return true;
}

}  // namespace stone

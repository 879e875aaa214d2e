#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

/// The campaign's levels in play order. Levels are numbered from 0, and the list repeats past its end.
class LevelConfig : public Component {
public:
    static void Describe(Schema<LevelConfig>& schema);

    /// The first one created.
    static inline Ref<LevelConfig> instance;

    /// A level's place in the list. The first repeat covers the whole list; later ones skip its first entry.
    int GetRealLevelIndex(int level) const;
    /// The highest level that a save may name: the list names every number up to a whole list beyond it, so that the
    /// boss ahead of it has a name too.
    int LastLevel() const;
    /// The name at a place in the list; past its end, the number as text.
    std::string GetLevelName(int levelIndex) const;

    // A level's kind is a word in its name, in any letter case.
    static bool IsBossLevel(std::string_view levelName);
    static bool IsBonusLevel(std::string_view levelName);
    static bool IsSkinLevel(std::string_view levelName);
    bool IsBossLevel(int level) const { return IsBossLevel(GetLevelName(GetRealLevelIndex(level))); }

    /// The first boss level from the player's next level on, that one included.
    int GetNextBossLevel() const;
    /// The level that follows the most recent boss level; 0 before the first.
    int GetLastBossLevel() const;
    /// The next boss level's name, from the word "boss" on. Only the word in lower case counts here, so boss levels
    /// are named with it; without it the name is empty.
    std::string GetNextBossName() const;

    /// An empty list changes nothing.
    void UpdateSortDefault(std::vector<std::string> data);
    /// Puts back the order that the game came with; false when it is in force already.
    bool RestoreShippedOrder();

    int levelStart = 0;
    /// Off, for development: always plays `levelStart`, and stores no progress.
    bool loadFromCache = true;
    std::vector<std::string> levels;

private:
    void OnCreate() override;

    int Length() const { return static_cast<int>(levels.size()); }

    std::vector<std::string> m_shipped;
};

}  // namespace stone

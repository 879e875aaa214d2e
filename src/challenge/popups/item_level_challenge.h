#pragma once

#include <vector>

#include "core/game_enums.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

class Button;
struct ChallengeLevelInfo;
class Image;
class Label;
struct Sprite;

/// The card of one challenge level: its boss, the difficulty to play, and a chest for each difficulty.
class ItemLevelChallenge : public Component {
public:
    static void Describe(Schema<ItemLevelChallenge>& schema);

    /// `tutorialShown` is false at the very first showing of the list, when only level 0 can be played.
    void OnInitialized(int number, bool tutorialShown);

    void PlayOnclick();
    /// Only the highest difficulty claimed is stored, so a chest brings the unclaimed ones below it along.
    void PassedLevelOnclick(ChallengeType type);

    int level = 0;
    bool isTutorial = false;

private:
    void OnAuthor() override;
    void OnDisplay();
    void BuildChests();
    void ShowChests() const;
    void ShowProgress();
    void LockChallenge();
    Routine UnlockLevel(float duration);
    void ShowLocked(bool locked) const;
    void UpdateObjectGrayScale(bool grey) const;
    int DifficultiesWon() const;
    bool IsClaimable(ChallengeType type) const;

    Ref<Image> m_border;
    Ref<Image> m_avatarBoss;
    Ref<Button> m_buttonPlay;
    Ref<Label> m_textChallenge;
    Ref<Label> m_textPassed;
    Ref<Label> m_textUnlockLevel;
    Ref<Image> m_slider;
    Ref<Object> m_contentProgress;
    Ref<Object> m_contentStars;
    Ref<Button> m_objectPassed;
    Ref<Image> m_objectStar;
    Ref<Object> m_objectLock;
    Ref<Object> m_progressPassed;
    std::vector<Ref<Object>> m_objectGrayScale;
    std::vector<const Sprite*> m_spriteRewards;  ///< Not earned, earned
    std::vector<const Sprite*> m_spriteStars;    ///< Off, on
    std::vector<Color> m_colors;                 ///< Of texts: locked, open

    const ChallengeLevelInfo* m_config = nullptr;
};

}  // namespace stone

#pragma once

#include <optional>

#include "level/ui/level_display.h"

namespace stone {

class KeyBadge;
class LevelPath;
class ProgressCounter;
class RectTransform;

/// The display of a campaign level: targets, keys, the trial weapon's countdown and the level path at the finish.
class GamePlayScene : public LevelDisplay {
public:
    static void Describe(Schema<GamePlayScene>& schema);

    /// The icons that taken targets and picked door keys fly to.
    static inline Ref<Object> pointTarget;
    static inline Ref<Object> keyTarget;

private:
    void ListenToLevel() override;
    void OnLevelStarted() override;

    void InitUI(int maxPoint);
    void OnTargetUpdate(TargetType type);
    void OnUpdatePoint(int remaining, std::optional<Vec2> itemPos, int direction);
    Routine ICollectPoint(int remaining, Vec2 itemPos, int direction);
    void UpdatePointProgres(int remaining);
    void OnUpdateTreasureKey(int total, std::optional<Vec2> itemPos, int direction);
    void DisabletutorialAutoFire();
    void OnActiveBoss(const Sprite* avatar, bool activeItem);
    void OnShowRevive(int seconds);
    void OnFinish();
    void OnShowHome(QuitGameReason reason);

    void OnChangeWeapon(int oldSkin, int skin, bool isTry);
    Routine IGunCountdown();
    void BtnKeepTryWeaponOnClick();
    void KeepTryWeapon();

    Ref<ProgressCounter> m_point;
    Ref<KeyBadge> m_keyBadge;
    Ref<Object> m_handTutorialAutoFire;
    Ref<Object> m_btnKeepTryWeapon;
    Ref<RectTransform> m_levelProgressPanel;
    Ref<LevelPath> m_levelProgress;

    int m_maxPoint = 0;
    Vec2 m_startLevelProgressPos;
    RoutineHandle m_gunTimer;
};

}  // namespace stone

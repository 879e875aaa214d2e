#pragma once

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace stone {

class HealthBar;
class NetworkCheck;
class NoticeBanner;
class PanelBoostItems;
class PlayerBar;
class TreasureKeyStrip;
class TrialBadge;
struct Sprite;

/// What the campaign's and the challenge's displays have in common: it starts the level, keeps the circular transition
/// on the hero, and runs the two health bars, the hearts, the notices and the pause button.
class LevelDisplay : public Component {
public:
    static void Describe(Schema<LevelDisplay>& schema);

protected:
    /// Where the circle lies when the hero stands, from its feet.
    static constexpr Vec2 kChestOffset{0, 1};

    /// Subscribes to what the mode shows on top of the shared things. The level starts loading right afterwards.
    virtual void ListenToLevel() = 0;
    /// The level's state has been reset, and its loading has begun.
    virtual void OnLevelStarted() = 0;

    void OnPauseClick();
    /// Shows the boss's bar, and starts its music.
    void ShowBoss(const Sprite* avatar);
    /// Gives the player control, unless a boss has taken the stage: its intro will do that.
    void ReadyPlayUnlessBoss() const;
    /// Closes the level, with the circle at that offset from the hero.
    void SceneOut(QuitGameReason reason, Vec2 bonusMaskPos);

    Ref<PlayerBar> m_playerBar;
    Ref<HealthBar> m_bossBar;
    Ref<Object> m_panelRevive;
    Ref<PanelBoostItems> m_panelBoostItems;
    Ref<TreasureKeyStrip> m_objectTreasureKeys;
    Ref<TrialBadge> m_gun;
    Ref<NetworkCheck> m_networkCheck;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnLevelLoaded();
    void OnOpened();

    Ref<Object> m_panelPause;
    Ref<NoticeBanner> m_noVideoAds;
    Ref<Object> m_player;
    Vec2 m_bonusMaskPos;
    bool m_ready = false;  ///< Between the opening and the closing of the circle.
    bool m_closing = false;
};

}  // namespace stone

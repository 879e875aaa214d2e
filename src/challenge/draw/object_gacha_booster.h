#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace stone {

/// Opens the booster draw, once, when the hero touches it.
class ObjectGachaBooster : public Component {
public:
    static void Describe(Schema<ObjectGachaBooster>& schema);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { Open(other); }

    void OnActiveObjectGacha(const std::string& key, bool value);
    void OnGachaReady(bool active);
    void Open(const Collider& other);
    Routine IOpenUnderClearScreen();
    void ShowDraw();

    std::string m_keyActive;  ///< The signal that arms it; empty for one that is armed from the start.
    std::vector<int> m_idWeapons;
    BoosterType m_boosterType1 = BoosterType::Unknown;  ///< Where the reel stops; `Unknown` is anywhere.
    BoosterType m_boosterType2 = BoosterType::Unknown;

    bool m_stateObject = false;  ///< Armed
    bool m_isReady = false;
    bool m_opened = false;  ///< Touched, and shows the draw as soon as it may.
};

}  // namespace stone

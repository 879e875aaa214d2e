#pragma once

#include <string>
#include <vector>

#include "challenge/wave_area.h"

namespace stone {

class ObjectBase;

/// One wave of a challenge level: the parent of everything that must die before the way on opens.
class WaveChallenge : public WaveArea {
public:
    static void Describe(Schema<WaveChallenge>& schema);

    int CurrentWave() const { return m_wave; }

private:
    void OnCreate() override;
    void OnStart() override { OnInit(); }
    /// A member that leaves the level dies without a word, and may be the last one.
    void OnUpdate() override { OnUpdateMonsterInWave(); }

    void OnInit();
    /// Deaths count whichever wave is current: the hero can shoot before a passage has ended.
    void OnUpdateMonsterInWave();
    void OnAddMonsterToCurrentWave(Object& member, const std::vector<Object*>& extras);
    void OnCleared();
    void ShowExit();
    void OnUpdateTargetCamera(Vec2 position);
    Routine IRewindTarget(float seconds);

    int m_wave = 1;
    bool m_isEndWave = false;
    std::string m_keyDoorHome;
    std::string m_keyExit;  ///< Raised as the camera turns to the exit: it opens the gate before the port.
    Ref<Object> m_outDoorNextWave;
    Ref<Object> m_virtualCamera;

    std::vector<Ref<ObjectBase>> m_maxObjectBase;  ///< The members still counted
};

}  // namespace stone

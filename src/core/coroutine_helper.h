#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Hosts routines that must outlive the object that starts them. They end with the scene.
class CoroutineHelper : public Component {
public:
    /// The routine must not be a member of something that it outlives. Nothing starts while the scene is closing.
    static RoutineHandle NewCoroutine(Routine routine);

    RoutineHandle StartTimer(Routine routine) { return Start(std::move(routine)); }

private:
    static inline Ref<Object> m_go;
};

}  // namespace stone

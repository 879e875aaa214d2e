#pragma once

#include "engine/scene/component.h"

namespace stone {

/// While it runs, the view blends over to this object, and back when it stops. The rig enabled last holds the view.
/// The camera's own object is never moved.
class CameraRig : public Component {
public:
    static void Describe(Schema<CameraRig>& schema);

    float size = 0;       ///< Half the height of the view; 0 keeps the camera's.
    float blendTime = 1;  ///< Seconds of scaled time, in and out

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stone

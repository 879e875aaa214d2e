/*
 * Lists the enabled rigs on the stage in the order of enabling; the camera follows the one at the
 * end.
 */
#include "engine/render/camera_rig.h"

#include "engine/render/stage.h"
#include "engine/scene/schema.h"

namespace stone {

void CameraRig::Describe(Schema<CameraRig>& schema) {
    schema.Field("size", &CameraRig::size);
    schema.Field("blendTime", &CameraRig::blendTime);
}

void CameraRig::OnEnable() {
    Stage::Get().m_rigs.push_back(this);
}

void CameraRig::OnDisable() {
    std::erase(Stage::Get().m_rigs, this);
}

}  // namespace stone

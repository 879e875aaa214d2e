/*
 * Runs four static resets one after another; the last clears the flag that an update is ready.
 */
#include "core/reset_core.h"

#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/scene_transition.h"
#include "core/system_controller.h"

namespace stone {

void ResetCore() {
    MainModel::Reset();
    RemoteConfig::Reset();
    SceneTransition::Reset();
    SystemController::CancelUpdate();
}

}  // namespace stone

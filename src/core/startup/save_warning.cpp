/*
 * Sets the notice in each update to the opposite of the saving state, so it disappears by itself
 * once saving works again.
 */
#include "core/startup/save_warning.h"

#include "engine/base/settings.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void SaveWarning::Describe(Schema<SaveWarning>& schema) {
    schema.Field("m_notice", &SaveWarning::m_notice).Required();
}

void SaveWarning::OnCreate() {
    World::Get().KeepAcrossScenes(Owner());
}

void SaveWarning::OnUpdate() {
    m_notice->SetActive(!Settings::Get().IsSaving());
}

}  // namespace stone

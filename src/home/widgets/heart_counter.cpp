/*
 * Rewrites the label from MainModel::totalHeart on each enable and on both heart events, which
 * serve only as signals: the handlers take no count from them.
 */
#include "home/widgets/heart_counter.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace stone {

void HeartCounter::Describe(Schema<HeartCounter>& schema) {
    schema.Field("m_text", &HeartCounter::m_text).Required();
}

void HeartCounter::OnCreate() {
    Listen(MainController::updateHeartEvent, [this] { Show(); });
    Listen(MainController::bonusHeartEvent, [this] { Show(); });
}

void HeartCounter::Show() const {
    m_text->text = std::to_string(MainModel::totalHeart);
}

}  // namespace stone

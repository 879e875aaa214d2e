/*
 * Shows a path as a line and moves a blade along it without end; the blade's own trigger deals the
 * damage. Line and blade both take m_path, so the line shows the way that is really run.
 */
#include "objects/traps/object_saw.h"

#include "core/game_constant.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {

void ObjectSaw::Describe(Schema<ObjectSaw>& schema) {
    schema.Extends<Trap>();
    schema.Field("m_path", &ObjectSaw::m_path);
    schema.Field("m_isLoop", &ObjectSaw::m_isLoop);
    schema.Field("m_moveTime", &ObjectSaw::m_moveTime).Positive();
    schema.Field("m_saw", &ObjectSaw::m_saw).Required();
    schema.Field("m_line", &ObjectSaw::m_line).Required();
}

void ObjectSaw::OnAuthor() {
    m_line->points = m_path;
    m_line->loop = m_isLoop;
}

void ObjectSaw::OnStart() {
    // Without points there is no front to start from, and the blade stays where it was placed.
    if (m_path.empty()) return;
    m_saw->SetPosition(m_path.front());
    // A closed path ends at its start, so it can restart without a jump; an open one has to run
    // back.
    tween::Path(m_saw, m_path, m_moveTime, PathShape::Straight, m_isLoop ? PathEnd::Closed : PathEnd::Open)
        .Linear()
        .Loops(Tween::kForever, m_isLoop ? Loop::Restart : Loop::Yoyo);
}

void ObjectSawChild::OnTriggerEnter(Collider& other) {
    const Object* holder = other.Owner().Parent();
    // Returning here keeps one entry from hurting twice when the collider itself has the tag as
    // well.
    if (holder && holder->HasTag(GameConstant::TAG_PLAYER)) return GameController::UpdateHealth(-Damage());
    TrapPart::OnTriggerEnter(other);
}

}  // namespace stone

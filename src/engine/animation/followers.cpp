/*
 * Ties scene objects to the bones of a figure. OnAuthor checks the setup, OnBuilt looks the bone
 * up once and registers the follower with Animations, and Follow copies the bone's placement to
 * the object. BoxFollower builds on this to shape a collider from the bone's hit area.
 */
#include "engine/animation/followers.h"

#include <fmt/core.h>

#include "engine/animation/animations.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"

namespace stone {

void BoneFollower::Describe(Schema<BoneFollower>& schema) {
    schema.Field("figure", &BoneFollower::m_figure);
    schema.Field("bone", &BoneFollower::m_boneName).Required();
    schema.Field("rotation", &BoneFollower::m_followsRotation);
}

void BoneFollower::OnAuthor() {
    // The search starts at the parent, so a Figure on the follower's own object is not considered.
    if (!m_figure && Owner().Parent()) m_figure = Owner().Parent()->GetInParents<Figure>();
    if (!m_figure || !m_figure->GetData()) Refuse("there is no figure to follow");
    if (m_figure->GetData()->FindBone(m_boneName) < 0) {
        Refuse(fmt::format("figure '{}' has no bone '{}'", m_figure->GetData()->name, m_boneName));
    }
}

void BoneFollower::OnBuilt() {
    if (m_figure) m_bone = m_figure->FindBone(m_boneName);
    Animations::Get().followers.Add(*this);
}

void BoneFollower::Follow() {
    if (!m_bone) return;
    const Affine bone = m_bone.Placement();
    Owner().SetPosition(bone.origin);
    // A negative x scale mirrors the object's x axis, so the bone's axis is flipped back before
    // its angle is taken.
    if (m_followsRotation) Owner().SetRotation((bone.xAxis * Sign(Owner().Scale().x)).Angle());
}

void BoxFollower::OnAuthor() {
    // Must come first: it finds the figure and checks the bone's name, and both are used below.
    BoneFollower::OnAuthor();
    auto* collider = Get<PolygonCollider>();
    if (!collider) Refuse("a BoxFollower needs a PolygonCollider beside it");
    const FigureData& figure = *m_figure->GetData();
    if (figure.bones[figure.FindBone(m_boneName)].hitArea.empty()) {
        Refuse(fmt::format("bone '{}' has no box or polygon", m_boneName));
    }
    // It has no shape before it has followed once.
    collider->SetEnabled(false);
}

void BoxFollower::OnBuilt() {
    BoneFollower::OnBuilt();
    m_collider = Get<PolygonCollider>();
}

// Follow is what switches the collider, so without this it would stay as the last call left it.
void BoxFollower::OnDisable() {
    if (m_collider) m_collider->SetEnabled(false);
}

void BoxFollower::Follow() {
    const bool hits = m_bone && m_figure->Posed().Parts()[m_bone.m_index].hits;
    if (hits) {
        // Moves the object first, because `toLocal` is worked out from its new placement.
        BoneFollower::Follow();
        const Affine toLocal = Owner().Placement().Inverse() * m_bone.Placement();
        std::vector<Vec2> points = m_figure->GetData()->bones[m_bone.m_index].hitArea;
        for (Vec2& point : points) point = toLocal.Point(point);
        m_collider->SetPoints(std::move(points));
    }
    // Comes after SetPoints, so the collider never goes on with the shape of an earlier pose.
    m_collider->SetEnabled(hits);
}

}  // namespace stone

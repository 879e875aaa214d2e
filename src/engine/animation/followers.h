#pragma once

#include <string>

#include "engine/animation/figure.h"

namespace stone {

class PolygonCollider;

/// Keeps its object on a bone of a figure, which is the nearest one upwards unless `figure` names it.
class BoneFollower : public Component {
public:
    static void Describe(Schema<BoneFollower>& schema);

protected:
    void OnAuthor() override;
    void OnBuilt() override;
    virtual void Follow();

    Ref<Figure> m_figure;
    std::string m_boneName;
    Bone m_bone;

private:
    friend class Animations;

    bool m_followsRotation = false;
};

/// Gives the `PolygonCollider` of its object the shape of a bone's hit area. The collider is on exactly while the
/// follower is enabled and the bone's `hit` channel is on.
class BoxFollower : public BoneFollower {
private:
    void OnAuthor() override;
    void OnBuilt() override;
    void OnDisable() override;
    void Follow() override;

    Ref<PolygonCollider> m_collider;
};

}  // namespace stone

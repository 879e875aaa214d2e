#pragma once

namespace stone {

template <class T>
class Schema;

/// A surface. Two that touch use the geometric mean of their frictions and the greater of their bounces.
struct PhysicsMaterial {
    static void Describe(Schema<PhysicsMaterial>& schema);

    bool operator==(const PhysicsMaterial&) const = default;

    float friction = 0.4f;
    float bounce = 0;
};

}  // namespace stone

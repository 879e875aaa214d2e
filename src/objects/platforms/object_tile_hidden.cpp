/*
 * Fades the covering tiles out when the hero enters and back in on exit, and keeps `active` in
 * step.
 */
#include "objects/platforms/object_tile_hidden.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/tile_map.h"
#include "engine/scene/schema.h"
#include "objects/carrying.h"

namespace stone {
namespace {

constexpr float kFadeTime = 1;

}  // namespace

void ObjectTileHidden::Describe(Schema<ObjectTileHidden>& schema) {
    schema.Field("m_tile", &ObjectTileHidden::m_tile).Required();
}

void ObjectTileHidden::Reveal(const Collider& other, bool inside) {
    if (!RiderOf(other)) return;
    active = inside;
    // A quick exit would otherwise leave two fades driving the same tiles in opposite directions.
    m_tweener.Kill();
    m_tweener = tween::Fade(*m_tile, inside ? 0 : 1, kFadeTime);
}

}  // namespace stone

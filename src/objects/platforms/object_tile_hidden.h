#pragma once

#include "engine/animation/tween.h"
#include "level/hero/obstacles.h"

namespace stone {

class TileMap;

/// Tiles that cover a passage, and fade away while the hero is among them.
class ObjectTileHidden : public HiddenArea {
public:
    static void Describe(Schema<ObjectTileHidden>& schema);

private:
    void OnTriggerEnter(Collider& other) override { Reveal(other, true); }
    void OnTriggerExit(Collider& other) override { Reveal(other, false); }
    void Reveal(const Collider& other, bool inside);

    Ref<TileMap> m_tile;
    Tween m_tweener;
};

}  // namespace stone

#pragma once

#include <string>
#include <vector>

#include "packer/terrain.h"

namespace stone::packer {

/// Decorates a map with the props of its world.
class PropScatter {
public:
    /// `catalogue` is the world's entry in "levels/worlds.yaml".
    PropScatter(const Terrain& terrain, const Data& world, const Data& catalogue);

    /// Keeps scattered props away from something that the player has to see.
    void Avoid(const MapObject& object);
    /// Puts down the prop that the object's property `picture` names.
    void Place(const MapObject& object);
    /// Fills the free surfaces, and gives the object that holds all props. `density` 1 is the usual amount.
    Data Scatter(float density);

private:
    enum class Mount { Standing, Hanging, Buried, Mounted };

    struct Prop {
        Rect RoomAt(Vec2 position) const;

        std::string name;
        Mount mount;
        Vec2 size;
        int weight;
    };

    void TryAt(Cell cell, Mount mount, float chance);
    const Prop* Pick(Mount mount, std::uint32_t roll) const;
    bool Fits(const Prop& prop, Vec2 position) const;
    Data& Add(const Prop& prop, Vec2 position, Vec2 scale);

    const Terrain& m_terrain;
    const Data& m_world;
    std::vector<Prop> m_props;
    std::vector<Rect> m_taken;
    const Prop* m_latest = nullptr;  ///< Is not picked twice running.
    Data m_placed;
};

}  // namespace stone::packer

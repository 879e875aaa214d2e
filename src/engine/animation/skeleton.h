#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/figure_data.h"
#include "engine/base/color.h"

namespace stone {

class Tracks;

/// One figure's bones, dressed and posed, in the figure's art pixels. It is solved only when somebody looks.
class Skeleton {
public:
    struct Part {
        bool IsSeen() const { return sprite && color.a > 0; }

        Affine placement;
        Color color;
        const Sprite* sprite = nullptr;
        bool hits = false;
    };

    explicit Skeleton(const FigureData& data);

    /// Later skins win over earlier ones.
    void Wear(const std::vector<const Skin*>& skins);
    /// Holds a bone at a point, whatever its parent and the animations do; nothing lets it go.
    void Pin(int bone, std::optional<Vec2> point);

    /// Does nothing when neither the skeleton nor the tracks have changed since the last time.
    void Solve(const Tracks& tracks);
    /// One for each bone, back to front.
    const std::vector<Part>& Parts() const { return m_parts; }
    const Rect& Bounds() const { return m_bounds; }

private:
    void SolveBone(int index);

    const FigureData& m_data;
    Pose m_rest;
    Pose m_pose;
    std::vector<const Sprite*> m_pictures;
    std::vector<std::optional<Vec2>> m_pins;
    std::vector<Part> m_parts;
    Rect m_bounds;
    std::optional<unsigned> m_solvedRevision;
};

}  // namespace stone

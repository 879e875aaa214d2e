#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace stone {

/// Text within its object's `RectTransform`; without one, around the object's origin.
class Label : public Renderer {
public:
    static void Describe(Schema<Label>& schema);

    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    std::string text;
    float size = 48;
    int visibleCharacters = -1;  ///< The rest keep their room but are not drawn. Negative for all.
};

}  // namespace stone

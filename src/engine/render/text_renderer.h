#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace stone {

/// Draws a text in the level, aligned to its object.
class TextRenderer : public Renderer {
public:
    static void Describe(Schema<TextRenderer>& schema);

    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    std::string text;
    float size = 0.6f;  ///< Local units
    float width = 0;    ///< Wraps at this width, centred on the object; 0 never wraps.
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    Color outlineColor = kOutlinePlum;
    bool outlined = true;
    int visibleCharacters = -1;  ///< All when negative.

private:
    const TextLayout& Layout() const;

    mutable TextLayout m_layout;
};

}  // namespace stone

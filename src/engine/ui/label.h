#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace stone {

/// Text within its object's `RectTransform`; without one, aligned to the object's origin.
class Label : public Renderer {
public:
    static void Describe(Schema<Label>& schema);

    /// Gives the rectangle the text's width, or its height where the text wraps.
    void FitRectangle() const;
    /// `size`, or less where it shrank to fit, in the object's own units.
    float DrawnSize() const { return Typeset().ShrunkSize(); }

    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    std::string text;
    float size = 48;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    bool wrap = false;
    bool shrink = true;  ///< Set smaller where it would not fit.
    bool fit = false;    ///< `FitRectangle` every frame, for a place in a layout.
    bool outlined = true;
    int visibleCharacters = -1;  ///< The rest keep their room but are not drawn. Negative for all.

private:
    const TextLayout& Typeset() const;

    mutable TextLayout m_layout;
};

}  // namespace stone

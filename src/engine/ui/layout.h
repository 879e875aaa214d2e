#pragma once

#include "engine/scene/component.h"

namespace stone {

class RectTransform;

/// Lines up the rectangles of its active children, in tree order, at the end of every frame. Their scale is ignored, so
/// that one can pop without pushing its neighbours.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };
    /// A point of a rectangle in fractions of it, authored like an anchor: "top-left", "center".
    struct Alignment {
        Vec2 point{0.5f, 0.5f};
    };

    static void Describe(Schema<Layout>& schema);

    /// Lays out a whole tree now, for code that needs to know where a new child will stand.
    static void ArrangeTree(Object& root);

    Flow flow = Flow::Row;
    Vec2 spacing;
    Vec2 padding;
    Alignment align;
    int columns = 0;   ///< Of a grid; 0 for as many as fit.
    bool fit = false;  ///< The rectangle takes the size of its content, along the way that the content grows.

private:
    struct Table;

    static void MeasureTree(Object& object);

    void OnAuthor() override;
    Table Tabulate() const;
    void FitToContent() const;
    void PlaceChildren() const;
};

}  // namespace stone

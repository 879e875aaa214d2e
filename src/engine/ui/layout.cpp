/*
 * Lays out interface trees in two passes. The first works from the deepest objects up to the root,
 * fitting labels and then layouts, because a parent's fit needs its children's final sizes. The
 * second settles rectangles and puts children into their cells. Fitting and placing both build the
 * same table, whose y points down; only placing turns it over.
 */
#include "engine/ui/layout.h"

#include "engine/scene/schema.h"
#include "engine/ui/anchor_names.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace stone {

static EnumTable<Layout::Flow> NamesOf(Layout::Flow /*flow*/) {
    return {{"row", Layout::Flow::Row}, {"column", Layout::Flow::Column}, {"grid", Layout::Flow::Grid}};
}

template <>
struct Codec<Layout::Alignment> {
    // A name that spans a stretch is reduced to its middle: anchors from 0 to 1 give 0.5.
    static void Read(Layout::Alignment& alignment, const Data& data, Object* /*scope*/) {
        alignment.point = ReadAnchors(data).Middle();
    }
};

/// The children in cells, measured from the content's top left corner with y pointing down.
struct Layout::Table {
    struct Cell {
        RectTransform* child;
        Vec2 corner;
        Vec2 size;
    };

    std::vector<Cell> cells;
    Vec2 size;
};

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("flow", &Layout::flow);
    schema.Field("spacing", &Layout::spacing);
    schema.Field("padding", &Layout::padding);
    schema.Field("align", &Layout::align);
    schema.Field("columns", &Layout::columns);
    schema.Field("fit", &Layout::fit);
}

void Layout::OnAuthor() {
    if (!Get<RectTransform>()) Refuse("a Layout needs a RectTransform beside it");
}

void Layout::ArrangeTree(Object& root) {
    MeasureTree(root);
    root.ForEachInTree([](Object& object) {
        // Settling comes first because measuring may have resized the parent, and TakeSlot does
        // not move a child whose slot is unchanged.
        if (auto* rect = object.Get<RectTransform>()) rect->Settle();
        if (const auto* layout = object.Get<Layout>(); layout && layout->IsEnabled()) layout->PlaceChildren();
    });
}

void Layout::MeasureTree(Object& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.ChildAt(i).IsActiveSelf()) MeasureTree(object.ChildAt(i));
    }
    if (auto* label = object.Get<Label>(); label && label->fit) label->FitRectangle();
    if (const auto* layout = object.Get<Layout>(); layout && layout->IsEnabled() && layout->fit) layout->FitToContent();
}

Layout::Table Layout::Tabulate() const {
    Table table;
    Vec2 largest;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const Object& child = Owner().ChildAt(i);
        // Inactive, doomed and loose children take no cell and leave no gap.
        auto* rect = child.IsActiveSelf() && !child.IsDoomed() ? child.Get<RectTransform>() : nullptr;
        if (!rect || rect->loose) continue;
        const Vec2 size = rect->Size();
        table.cells.push_back({rect, {}, size});
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }

    int perLine = flow == Flow::Row ? std::numeric_limits<int>::max() : flow == Flow::Column ? 1 : columns;
    if (perLine <= 0) {
        // The last cell needs no spacing after it, so one spacing is added back. With width 320,
        // padding 10, spacing 10 and a largest child of 90, room is 310, and 310 / 100 gives 3
        // columns.
        const float room = Owner().Require<RectTransform>().Size().x - 2 * padding.x + spacing.x;
        perLine = std::max(1, static_cast<int>(room / std::max(1.0f, largest.x + spacing.x)));
    }

    Vec2 corner;
    int placed = 0;
    for (Table::Cell& cell : table.cells) {
        // Cells in a row share a height, cells in a column share a width, and grid cells share
        // both.
        if (flow != Flow::Row) cell.size.x = largest.x;
        if (flow != Flow::Column) cell.size.y = largest.y;
        cell.corner = corner;
        table.size = {std::max(table.size.x, corner.x + cell.size.x), corner.y + cell.size.y};
        corner = ++placed % perLine == 0 ? Vec2{0, table.size.y + spacing.y}
                                         : Vec2{corner.x + cell.size.x + spacing.x, corner.y};
    }
    return table;
}

void Layout::FitToContent() const {
    auto& rect = Owner().Require<RectTransform>();
    const Vec2 content = Tabulate().size + padding * 2;
    rect.SetSize(flow == Flow::Row ? Vec2{content.x, rect.Size().y} : Vec2{rect.Size().x, content.y});
}

void Layout::PlaceChildren() const {
    const Table table = Tabulate();
    const Rect area = Owner().Require<RectTransform>().Area();
    const Vec2 bottomLeft = area.min + padding + (area.Size() - padding * 2 - table.size) * align.point;
    for (const auto& [child, corner, size] : table.cells) {
        const Rect own = child->Area();
        const Vec2 cell = bottomLeft + Vec2{corner.x, table.size.y - corner.y - size.y};
        // Area is relative to the pivot, so subtracting own.min puts the child's corner, not its
        // origin, at the spot. In a cell 100 wide, a centred child of 60 starts 20 in; with a
        // middle pivot its origin lands at 50.
        child->TakeSlot(cell + (size - own.Size()) * align.point - own.min);
    }
}

}  // namespace stone

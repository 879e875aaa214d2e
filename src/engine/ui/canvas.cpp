#include "engine/ui/canvas.h"

#include <limits>

#include "engine/base/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace stone {
namespace {

constexpr float kSinkDrop = 6;
constexpr Vec2 kSinkShrink{0.04f, 0.07f};

Vec2 ScreenSize() {
    const Vec2 size = Application::Get().screenSize;
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

/// Walks a canvas's tree as it is drawn: each renderer in tree order, within its groups' opacity and its clips. A
/// first walk finds what each renderer covers, so that the one that draws leaves out what lies under an opaque panel.
class TreeWalk {
public:
    TreeWalk(Object& root, const DrawList::State& state, const Rect& view)
        : m_root(root), m_state(state), m_view(view) {}

    /// What the renderers cover with opaque pixels, in the order in which they are drawn.
    std::span<const Rect> FindCovers() {
        m_covers.Clear();
        m_sequence = 0;
        Visit(m_root);
        return m_covers.All();
    }

    /// Each renderer leaves out what is covered by those after it in the canvas, and by what the list was to cover.
    void Draw(DrawList& list) {
        const std::span<const Rect> outer = list.LaterCovers();
        FindCovers();
        for (const Rect& cover : outer) m_covers.Add(std::numeric_limits<int>::max(), cover);
        m_list = &list;
        m_sequence = 0;
        Visit(m_root);
        m_list = nullptr;
        list.CoverLater(outer);
        list.state = m_state;
    }

private:
    void Visit(Object& object) {
        if (!object.IsActiveSelf()) return;
        const DrawList::State outer = m_state;
        const bool outerSunk = m_sunk;
        if (const auto* group = object.Get<CanvasGroup>()) m_state.opacity *= Clamp01(group->alpha);
        if (m_state.opacity > 0) {
            const auto* button = object.Get<Button>();
            if (button && button->greys && !button->interactable) m_state.grey = true;
            if (button && button->Depth() > 0) {
                m_sunk = true;
                if (m_list) {
                    DrawSunk(object, button->Depth());
                } else {
                    VisitContents(object);
                }
            } else {
                VisitContents(object);
            }
        }
        m_state = outer;
        m_sunk = outerSunk;
    }

    void VisitContents(Object& object) {
        for (const auto& component : object.Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (!renderer || !renderer->IsEnabled() || renderer->DrawsDescendants()) continue;
            ++m_sequence;
            const Rect window = m_state.clip.value_or(m_view);
            if (!m_list) {
                Find(*renderer, window);
            } else if (renderer->Bounds().Overlaps(window)) {
                m_list->CoverLater(m_covers.After(m_sequence));
                m_list->state = m_state;
                renderer->Draw(*m_list);
            }
        }
        if (const auto* rect = object.Get<RectTransform>(); rect && rect->clips) {
            m_state.clip = rect->SceneBounds().Intersection(m_state.clip.value_or(m_view));
            if (m_state.clip->Size().x <= 0 || m_state.clip->Size().y <= 0) return;
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.ChildAt(i));
    }

    /// A sunk button is drawn smaller than it stands, so it covers nothing.
    void Find(const Renderer& renderer, const Rect& window) {
        if (m_sunk || m_state.opacity < 1) return;
        m_covers.Add(m_sequence, renderer.Cover(window).Intersection(window));
    }

    /// The placement is only borrowed, since the game moves and scales buttons too.
    void DrawSunk(Object& object, float depth) {
        const Vec2 position = object.LocalPosition();
        const Vec2 scale = object.LocalScale();
        const Vec2 shrink = kSinkShrink * depth;
        const Vec2 middle = object.Require<Button>().TouchArea().Center();
        object.SetLocalPosition(position + middle * shrink * scale - Vec2{0, kSinkDrop * depth});
        object.SetLocalScale(scale - scale * shrink);
        VisitContents(object);
        object.SetLocalPosition(position);
        object.SetLocalScale(scale);
    }

    Object& m_root;
    DrawList::State m_state;
    Rect m_view;
    DrawList* m_list = nullptr;  ///< While it draws
    bool m_sunk = false;
    int m_sequence = 0;  ///< Of the renderer being visited, counting from 1
    CoverOrder m_covers;
};

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Extends<Renderer>();
}

float Canvas::UnitsPerPixel() {
    const Vec2 screen = ScreenSize();
    return std::max(kReferenceSize.x / screen.x, kReferenceSize.y / screen.y);
}

Vec2 Canvas::Size() {
    return ScreenSize() * UnitsPerPixel();
}

Vec2 Canvas::ScreenToScene(Vec2 pixels) const {
    return Owner().ToScene((pixels - ScreenSize() / 2) * UnitsPerPixel());
}

Vec2 Canvas::SceneToScreen(Vec2 point) const {
    return Owner().ToLocal(point) / UnitsPerPixel() + ScreenSize() / 2;
}

void Canvas::Arrange() {
    Object& root = Owner();
    if (const Camera* camera = Camera::Main()) {
        const Affine view = camera->ViewPlacement();
        const Vec2 outer = root.Parent() ? root.Parent()->Scale() : Vec2{1, 1};
        const float scale = view.yAxis.Length() * 2 / Size().y;
        root.SetPosition(view.origin);
        root.SetRotation(view.xAxis.Angle());
        root.SetLocalScale({scale / outer.x, scale / outer.y});
    }
    root.Require<RectTransform>().SetSize(Size());
    Layout::ArrangeTree(root);
}

void Canvas::Draw(DrawList& list) {
    TreeWalk(Owner(), list.state, list.View()).Draw(list);
}

Rect Canvas::Cover(const Rect& view) const {
    // Only the largest is told, since what lies under the canvas is left out where it is one rectangle.
    TreeWalk walk(Owner(), {}, view);
    const std::span<const Rect> covers = walk.FindCovers();
    return covers.empty() ? Rect{view.min, view.min} : std::ranges::max(covers, {}, &Rect::Area);
}

Rect Canvas::Bounds() const {
    return Owner().Require<RectTransform>().SceneBounds();
}

void Canvas::OnAuthor() {
    const auto* rect = Get<RectTransform>();
    if (!rect || rect->Pivot() != Vec2{0.5f, 0.5f}) Refuse("a Canvas needs a plain RectTransform beside it");
    if (Owner().Parent() && Owner().Parent()->GetInParents<Canvas>()) Refuse("a Canvas cannot lie within another");
}

void Canvas::OnEnable() {
    Interface::Get().m_canvases.emplace_back(this);
    Arrange();
}

void Canvas::OnDisable() {
    std::erase(Interface::Get().m_canvases, this);
}

}  // namespace stone

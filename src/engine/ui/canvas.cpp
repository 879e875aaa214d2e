#include "engine/ui/canvas.h"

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

void DrawTree(Object& object, DrawList& list);

void DrawContents(Object& object, DrawList& list) {
    for (const auto& component : object.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (!renderer || !renderer->IsEnabled() || renderer->DrawsDescendants()) continue;
        if (renderer->Bounds().Overlaps(list.state.clip.value_or(list.View()))) renderer->Draw(list);
    }
    if (const auto* rect = object.Get<RectTransform>(); rect && rect->clips) {
        list.state.clip = rect->SceneBounds().Intersection(list.state.clip.value_or(list.View()));
        if (list.state.clip->Size().x <= 0 || list.state.clip->Size().y <= 0) return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) DrawTree(object.ChildAt(i), list);
}

/// The placement is only borrowed, since the game moves and scales buttons too.
void DrawSunk(Object& object, float depth, DrawList& list) {
    const Vec2 position = object.LocalPosition();
    const Vec2 scale = object.LocalScale();
    const Vec2 shrink = kSinkShrink * depth;
    const Vec2 middle = object.Require<Button>().TouchArea().Center();
    object.SetLocalPosition(position + middle * shrink * scale - Vec2{0, kSinkDrop * depth});
    object.SetLocalScale(scale - scale * shrink);
    DrawContents(object, list);
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
}

void DrawTree(Object& object, DrawList& list) {
    if (!object.IsActiveSelf()) return;
    const DrawList::State outer = list.state;
    if (const auto* group = object.Get<CanvasGroup>()) list.state.opacity *= Clamp01(group->alpha);
    if (list.state.opacity > 0) {
        const auto* button = object.Get<Button>();
        if (button && button->greys && !button->interactable) list.state.grey = true;
        if (button && button->Depth() > 0) {
            DrawSunk(object, button->Depth(), list);
        } else {
            DrawContents(object, list);
        }
    }
    list.state = outer;
}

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
    DrawTree(Owner(), list);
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

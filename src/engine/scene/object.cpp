/*
 * Keeps the object tree: parents own their children and components, and placements are worked out
 * from the parent chain. Local changes mark the object and everything below it stale, and
 * RefreshPlacement computes the matrix again later. Adopt and Attach only link things up;
 * SetParent, SetActive and Add also tell the World, which runs what follows from the change.
 * Messages reach components by handler name through Deliver.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

// A parent mirrored on one axis turns its children the other way; mirrored on both, the signs
// cancel out.
float MirrorSign(const Object& object) {
    const Vec2 scale = object.Scale();
    return Sign(scale.x) * Sign(scale.y);
}

}  // namespace

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Object::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    if (m_inScene) World::Get().RefreshActivity(*this);
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == m_parent || m_dying) return;
    // Refusing a parent from within this object's own tree keeps the tree free of cycles.
    if (!m_inScene || (parent && (!parent->m_inScene || parent->IsWithin(*this)))) {
        return log::Error("'{}' cannot be moved under '{}'", Path(), parent ? parent->Path() : "the scene");
    }
    // These derive from the old parent, so they must be read before the object is detached.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();

    World& world = World::Get();
    world.Insert(world.Detach(*this), parent);
    if (keep == Keep::ScenePlacement) {
        const Vec2 outer = parent ? parent->Scale() : Vec2{1, 1};
        // A scene scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent's
        // scale is zero nothing can be divided, and the local value stays.
        m_scale = {outer.x != 0 ? scale.x / outer.x : m_scale.x, outer.y != 0 ? scale.y / outer.y : m_scale.y};
        SetPosition(position);
        SetRotation(rotation);
    }
    world.RefreshActivity(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = World::Get().SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = World::Get().SiblingsOf(*this);
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating moves one entry and keeps the order of the rest: in a, b, c, d, moving a to index 2
    // gives b, c, a, d. The range depends on the direction, and an index out of range goes to the
    // nearest end.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Object* next = nullptr;
    if (name == "..") {
        next = m_parent;
    } else if (const auto child = std::ranges::find(m_children, name, &Object::m_name); child != m_children.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Object& Object::Child(std::string_view path) const {
    Object* child = Find(path);
    if (!child) log::Fatal(fmt::format("'{}' has no child '{}'", Path(), path));
    return *child;
}

void Object::SetLocalPosition(Vec2 position) {
    // Setting the same value again leaves the placement and the stamp alone.
    if (std::exchange(m_position, position) != position) Invalidate();
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(m_rotation, degrees) != degrees) Invalidate();
}

void Object::SetLocalScale(Vec2 scale) {
    if (std::exchange(m_scale, scale) != scale) Invalidate();
}

float Object::Rotation() const {
    if (!m_parent) return m_rotation;
    // Under a mirrored parent at 10 degrees, a local 30 gives 10 - 30 = -20; SetRotation goes back
    // with (-20 - 10) * -1 = 30. A zero rotation saves the walk up for the sign.
    return m_parent->Rotation() + (m_rotation == 0 ? 0 : m_rotation * MirrorSign(*m_parent));
}

Vec2 Object::Scale() const {
    return m_parent ? m_parent->Scale() * m_scale : m_scale;
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(m_parent ? (degrees - m_parent->Rotation()) * MirrorSign(*m_parent) : degrees);
}

void Object::Invalidate() {
    // Everything below a stale object is stale already.
    if (m_placementStale) return;
    m_placementStale = true;
    // Goes up when a fresh placement turns stale, so several moves in a row without a refresh
    // between them count once.
    ++m_stamp;
    for (const auto& child : m_children) child->Invalidate();
}

void Object::RefreshPlacement() const {
    const Affine local = Affine::From(m_position, m_rotation, m_scale);
    // Asking the parent for its placement first keeps a fresh object from sitting under a stale
    // one, which the early return in Invalidate relies on.
    m_placement = m_parent ? m_parent->Placement() * local : local;
    m_placementStale = false;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->m_parent = this;
    // The new parent chain gives another placement even though no local value has changed.
    child->Invalidate();
    return *m_children.emplace_back(std::move(child));
}

Component& Object::Attach(const TypeInfo& type) {
    Component& component = *m_components.emplace_back(type.create());
    component.m_owner = this;
    component.m_type = &type;
    return component;
}

Component& Object::Add(const TypeInfo& type) {
    Component& component = Attach(type);
    if (m_inScene) {
        // Owner and type are set by now, so the hook can use them.
        component.OnBuilt();
        World::Get().RefreshRunning(component);
    }
    return component;
}

bool Object::Answers(std::string_view handler) const {
    // Compares names alone; Deliver may still pass over the handler if its argument type differs.
    return std::ranges::any_of(m_components, [handler](const auto& each) { return each->Type().FindHandler(handler); });
}

void Object::Deliver(std::string_view handler, const void* argument, const std::type_info& pointerType) {
    bool answered = false;
    // A handler may add components or destroy this object, so the loop goes by index and looks at
    // the size and the handle again each time.
    for (std::size_t i = 0; i < m_components.size() && GetHandle().IsAlive(); ++i) {
        Component* component = m_components[i].get();
        const HandlerInfo* info = component->Type().FindHandler(handler);
        // A handler without a parameter accepts any argument. One of another type is skipped and
        // does not count as an answer, so the error below can appear although the name exists.
        if (!info || (info->argument && *info->argument != pointerType)) continue;
        answered = true;
        info->call(dynamic_cast<void*>(component), const_cast<void*>(argument));
    }
    if (!answered && GetHandle().IsAlive()) {
        log::Error("nothing on '{}' answers {}({})", Path(), handler, ReadableName(pointerType.name()));
    }
}

void Object::ReportMissing(const std::type_info& type) const {
    log::Fatal(fmt::format("'{}' has no {}", Path(), ReadableName(type.name())));
}

}  // namespace stone

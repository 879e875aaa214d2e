/*
 * Reads authored text into engine values and resolves the names in it to objects. References go
 * through ResolveObject, which takes a template from the assets or searches outwards from the
 * scope; Binding adds a handler name to that. The ReadPlain overloads need no scope. Bad input
 * ends in Data::Fail, and the code after such a call counts on it not returning.
 */
#include "engine/scene/codec.h"

#include <charconv>

#include <fmt/core.h>

namespace stone {
namespace {

/// The shallowest descendant of that name from which the whole path can be followed.
Object* FindBelow(Object& top, std::string_view path) {
    // The queue grows while it is walked, so it is read by index; a push may move its storage. For
    // "arm/hand", an "arm" without a "hand" is passed over and the search goes deeper.
    std::vector<Object*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object& object = *queue[i];
        if (Object* found = object.Find(path)) return found;
        for (int child = 0; child < object.ChildCount(); ++child) queue.push_back(&object.ChildAt(child));
    }
    return nullptr;
}

Object* FindNear(Object* scope, std::string_view path) {
    if (!scope || path == ".") return scope;
    if (path.starts_with("..")) return scope->Find(path);
    for (Object* top = scope; top; top = top->Parent()) {
        if (Object* found = FindBelow(*top, path)) return found;
        // FindBelow looks at descendants, so the root's own name has to be compared here.
        if (!top->Parent() && top->Name() == path) return top;
    }
    return nullptr;
}

}  // namespace

Object& ResolveObject(const Data& data, Object* scope) {
    const std::string_view text = data.Text();
    const bool isTemplate = text.starts_with('$');
    Object* object = isTemplate ? Assets::Get().FindTemplate(text.substr(1)) : FindNear(scope, text);
    if (!object) data.Fail(fmt::format("there is no {} '{}'", isTemplate ? "template" : "object", text));
    // A clone would remap the reference to itself, which is not what "$" promises.
    if (isTemplate && scope && scope->IsWithin(*object))
        data.Fail("a template cannot name itself; a path gives the clone");
    return *object;
}

void Codec<Binding>::Read(Binding& value, const Data& data, Object* scope) {
    const std::string& text = data.Text();
    // Splits at the last dot, since paths may hold dots themselves: "../door.Open" gives the path
    // "../door" and the handler "Open".
    const std::size_t dot = text.rfind('.');
    Object* target = scope;
    if (dot == std::string::npos) {
        value.handler = text;
        while (target && !target->Answers(value.handler)) target = target->Parent();
    } else {
        value.handler = text.substr(dot + 1);
        target = &ResolveObject(Data::Scalar(text.substr(0, dot), data.Where()), scope);
    }
    if (!target || !target->Answers(value.handler)) data.Fail(fmt::format("nothing answers the handler '{}'", text));
    value.target = target;
}

void ReadPlain(bool& value, const Data& data) {
    value = data.Bool();
}

void ReadPlain(int& value, const Data& data) {
    value = data.Int();
}

void ReadPlain(float& value, const Data& data) {
    value = data.Float();
}

void ReadPlain(std::string& value, const Data& data) {
    value = data.Text();
}

void ReadPlain(Vec2& value, const Data& data) {
    if (data.IsScalar()) {
        value = {data.Float(), data.Float()};
        return;
    }
    if (data.Items().size() != 2) data.Fail("expected [x, y]");
    value = {data.Items()[0].Float(), data.Items()[1].Float()};
}

void ReadPlain(Color& value, const Data& data) {
    if (data.IsList() && data.Items().size() == 4) {
        const auto& channels = data.Items();
        value = {channels[0].Float(), channels[1].Float(), channels[2].Float(), channels[3].Float()};
        return;
    }
    const std::string_view text = data.IsScalar() ? std::string_view(data.Text()) : "";
    std::uint32_t bits = 0;
    // The parse must reach the end of the text, or "#12345g" would pass as a shorter number.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        data.Fail(R"(expected a colour: "#rrggbb" or "#rrggbbaa" in quotes, or [r, g, b, a])");
    }
    // With nine characters the low byte is alpha: "#ff000080" gives the colour 0xff0000 and an
    // alpha of 128 / 255, about 0.5.
    value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

void ReadPlain(Layer& value, const Data& data) {
    const Data* layers = Assets::Get().FindData("config", "layers");
    // Must come before the constructor, which registers an unknown name as a new layer, so that a
    // misspelt one would take up a place. Without a "layers" record any name is accepted.
    if (layers && !layers->Find(data.Text())) data.Fail(fmt::format("there is no layer '{}'", data.Text()));
    value = Layer(data.Text());
}

void ReadPlain(LayerMask& value, const Data& data) {
    value = {};
    // Reading as a list lets a lone layer name stand for a mask of one.
    for (const Layer layer : ReadAs<std::vector<Layer>>(data)) value.Add(layer);
}

}  // namespace stone

/*
 * Makes a raster of each `g` element with an id directly under the root of an SVG sheet. The
 * attributes of all groups are read first; then librsvg renders the groups from the flattened
 * text, unless the cache has them. Names, places and slices are not cached, so they are put on
 * afterwards by index, which needs groups and rasters in the same order.
 */
#include "packer/sheet.h"

#include <memory>
#include <sstream>

#include <librsvg/rsvg.h>

#include "packer/atlas.h"
#include "packer/svg_document.h"

namespace stone::packer {
namespace {

// Part of the cache key. It has to change whenever the rasterising changes its output, since the
// sheet's text would not show that.
constexpr std::string_view kVersion = "sheet 2";
// Measuring and painting must use the same viewport, or the measured ink would not lie where it is
// painted.
constexpr RsvgRectangle kViewport{0, 0, 1000, 1000};
/// Blurs and mitres reach beyond the box that the library measures.
constexpr float kInkReach = 48;

/// What a sheet says of one of its pictures.
struct Group {
    std::string id;
    Origin origin;
    // Where the group sits in the sheet; this point becomes (0, 0) of its raster.
    Vec2 pivot;
    float density = 1;
    std::optional<Rect> box;
    std::optional<Sprite::Borders> slice;
};

// Commas count as spaces. Anything that is not a number stops the stream before its end, so "4 x"
// is refused by the test for `eof`, and "4 5 6" by its count when four are wanted.
std::vector<float> ReadNumbers(std::string text, std::size_t count, const Origin& origin, std::string_view complaint) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    if (!stream.eof() || numbers.size() != count) origin.Fail(complaint);
    return numbers;
}

Vec2 ReadPivot(const std::string& transform, const Origin& origin) {
    constexpr std::string_view kOpening = "translate(";
    constexpr std::string_view kComplaint = "a picture's transform must be translate(x y)";
    if (transform.empty()) return {};
    if (!transform.starts_with(kOpening) || !transform.ends_with(')')) origin.Fail(kComplaint);
    std::string inside = transform.substr(kOpening.size(), transform.size() - kOpening.size() - 1);
    // SVG allows x alone and then takes y as 0, so "translate(12)" is read as "12 0".
    if (inside.find_first_of(" ,") == std::string::npos) inside += " 0";
    const std::vector<float> numbers = ReadNumbers(inside, 2, origin, kComplaint);
    return {numbers[0], numbers[1]};
}

Group ReadGroup(const SvgDocument& document, pugi::xml_node node) {
    Group group;
    group.id = node.attribute("id").value();
    group.origin = document.OriginOf(node);
    group.pivot = ReadPivot(node.attribute("transform").value(), group.origin);
    // The group's own scale goes before the root's, and without either it is 1.
    group.density = node.attribute("data-scale").as_float(document.Root().attribute("data-scale").as_float(1));
    // Written as a negation so that NaN is refused too, which `<= 0` would let through.
    if (!(group.density > 0)) group.origin.Fail("data-scale must be a number above zero");
    if (const pugi::xml_attribute box = node.attribute("data-box")) {
        const auto numbers = ReadNumbers(box.value(), 4, group.origin, "data-box must be \"x y width height\"");
        if (numbers[2] <= 0 || numbers[3] <= 0) group.origin.Fail("data-box is empty");
        // The sheet gives a size, the `Rect` wants corners: "10 20 30 40" becomes (10, 20) to (40,
        // 60).
        group.box = Rect{{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
    }
    if (const pugi::xml_attribute slice = node.attribute("data-slice")) {
        const auto numbers =
            ReadNumbers(slice.value(), 4, group.origin, "data-slice must be \"left top right bottom\"");
        group.slice = Sprite::Borders{numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    return group;
}

class Svg {
public:
    Svg(const std::string& text, const Origin& origin) {
        GError* error = nullptr;
        m_handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        // When parsing fails the handle is null and `error` is set, so this has to come before any
        // use of the handle.
        Check(error, origin);
    }

    Raster Rasterise(const Group& group) const {
        const std::string selector = "#" + group.id;
        const Painter paint = [&](cairo_t* canvas) {
            GError* error = nullptr;
            // The layer is drawn with the group's own translation, so moving back by the pivot
            // puts the pivot at the painter's origin.
            cairo_translate(canvas, -group.pivot.x, -group.pivot.y);
            rsvg_handle_render_layer(m_handle.get(), canvas, selector.c_str(), &kViewport, &error);
            Check(error, group.origin);
        };
        const Rect area = group.box ? *group.box : RoughInk(group, selector);
        // Compares the longer side in pixels, before a bitmap of that size is made. Without a
        // `data-box` the area includes `kInkReach` on both sides, so 96 units more than the
        // measured ink count towards the limit.
        if (std::max(area.Size().x, area.Size().y) * group.density > kLargestPicture) {
            group.origin.Fail("'" + group.id + "' is too large for an atlas; give it a smaller data-scale");
        }
        if (group.box) return RasteriseBox(area, group.density, paint);

        // A clear margin keeps the edges of a turned sprite smooth; slices count from the ink itself.
        Raster raster = RasteriseInk(area, group.density, group.slice ? 0 : 1, paint);
        if (raster.bitmap.pixels.empty()) group.origin.Fail("'" + group.id + "' draws nothing and has no data-box");
        return raster;
    }

private:
    static void Check(GError* error, const Origin& origin) {
        // Takes the error over before anything else, so that it is freed even if `Fail` leaves by
        // an exception.
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        if (owned) origin.Fail(owned->message);
    }

    Rect RoughInk(const Group& group, const std::string& selector) const {
        GError* error = nullptr;
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(m_handle.get(), selector.c_str(), &kViewport, &ink, nullptr, &error);
        Check(error, group.origin);
        // The measured ink is in the sheet's coordinates, while painters count from the pivot.
        const Vec2 corner = Vec2{ink.x, ink.y} - group.pivot;
        const Vec2 reach{kInkReach, kInkReach};
        return {corner - reach, corner + Vec2{ink.width, ink.height} + reach};
    }

    std::unique_ptr<RsvgHandle, void (*)(gpointer)> m_handle{nullptr, g_object_unref};
};

}  // namespace

Sheet RasteriseSheet(const Build& build, const fs::path& file) {
    SvgDocument document(build, file);
    std::vector<Group> groups;
    for (const pugi::xml_node node : document.Root().children("g")) {
        if (node.attribute("id")) groups.push_back(ReadGroup(document, node));
    }

    const std::string text = document.Flatten();
    // The parser is built inside the function that makes the rasters, so it is needed only when
    // they are not in the cache.
    std::vector<Raster> rasters = CachedRasters(build, {kVersion, text}, [&] {
        const Svg svg(text, document.OriginOf(document.Root()));
        std::vector<Raster> made;
        made.reserve(groups.size());
        for (const Group& group : groups) made.push_back(svg.Rasterise(group));
        return made;
    });

    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        Raster& raster = rasters.at(i);
        raster.name = file.stem().string() + "/" + group.id;
        // The sheet's y points down, so it is negated here, as in the raster's box.
        raster.place = {group.pivot.x, -group.pivot.y};
        raster.slice = group.slice;
        // Slices and box are both in sheet units: borders of 6 left and 6 right do not fit a
        // picture 10 wide. The test stands outside the cached work, so it also covers rasters from
        // the cache.
        if (const auto& slice = group.slice; slice && (slice->left + slice->right > raster.box.Size().x ||
                                                       slice->top + slice->bottom > raster.box.Size().y)) {
            group.origin.Fail("the slices of '" + group.id + "' are larger than the picture");
        }
    }
    const pugi::xml_node root = document.Root();
    std::string atlas = root.attribute("data-atlas").value();
    if (atlas.empty()) atlas = file.parent_path().filename().string();
    const std::string_view loads = root.attribute("data-loads").value();
    // A missing or empty attribute means that the atlas does not wait for its first use; any other
    // word than "when-drawn" is refused.
    if (!loads.empty() && loads != "when-drawn") document.OriginOf(root).Fail("data-loads can only be \"when-drawn\"");
    return {std::move(atlas), loads == "when-drawn", std::move(rasters)};
}

}  // namespace stone::packer

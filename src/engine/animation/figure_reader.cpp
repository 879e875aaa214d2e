/*
 * Builds a FigureData from authored Data. Load flattens the chain of `extends` into one map, and a
 * FigureReader fills the figure from it: bones, then animations, then skins. Bones and animations
 * register the pictures that they name, and the index in that register is the value which the
 * Picture channel holds. Skins swap pictures by that index, so they have to come last.
 */
#include <fmt/core.h>

#include "engine/animation/figure_data.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace stone {
namespace {

constexpr float kDefaultMix = 0.08f;
/// A chain of `extends` longer than this is taken for a circle.
constexpr int kMaxDepth = 16;

struct ChannelName {
    std::string_view name;
    Channel first;
    int count = 1;
};

constexpr ChannelName kChannelNames[] = {
    {"x", Channel::X},         {"y", Channel::Y},       {"turn", Channel::Turn},     {"scale", Channel::Scale},
    {"sx", Channel::ScaleX},   {"sy", Channel::ScaleY}, {"squash", Channel::Squash}, {"alpha", Channel::Alpha},
    {"tint", Channel::Red, 3}, {"aim", Channel::Aim},   {"hit", Channel::Hit},       {"picture", Channel::Picture},
};

// Counts up from `first`, so Red, Green and Blue must stay adjacent and in that order in the
// Channel enum.
std::vector<Channel> ChannelsNamed(std::string_view name) {
    const auto found = std::ranges::find(kChannelNames, name, &ChannelName::name);
    if (found == std::end(kChannelNames)) throw NotationError(fmt::format("'{}' is not a channel or option", name));
    std::vector<Channel> channels;
    for (int i = 0; i < found->count; ++i) channels.push_back(Channel{static_cast<int>(found->first) + i});
    return channels;
}

/// Splits "name=value"; the value is empty when there is no '='.
std::pair<std::string_view, std::string_view> SplitOption(std::string_view word) {
    const size_t equals = word.find('=');
    return {word.substr(0, equals), equals == word.npos ? "" : word.substr(equals + 1)};
}

/// Pairs written as on a sheet, with y down.
std::vector<Vec2> ParsePoints(std::string_view text, size_t fewest, size_t most) {
    // `fewest` and `most` count points, not numbers: a polygon, with 3 and 32, takes an even count
    // from 6 to 64.
    const auto numbers = SplitWords(text, ',');
    if (numbers.size() % 2 != 0 || numbers.size() < 2 * fewest || numbers.size() > 2 * most) {
        const auto count = fewest == most ? std::to_string(2 * most) : fmt::format("{} to {}", 2 * fewest, 2 * most);
        throw NotationError(fmt::format("'{}' should be {} numbers, in pairs, joined by commas", text, count));
    }
    std::vector<Vec2> points;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        // Negating y turns the sheet's downward axis into an upward one: "10,20" becomes (10,
        // -20).
        points.emplace_back(RequireNumber(numbers[i]), -RequireNumber(numbers[i + 1]));
    }
    return points;
}

// A missing section reads as an empty one, so callers can loop without a check. kNothing is static
// because a reference to it is returned.
const Data& Section(const Data& data, std::string_view key) {
    static const Data kNothing;
    const Data* section = data.Find(key);
    return section ? *section : kNothing;
}

/// The figure with everything that it inherits, and with its sheet named.
Data Flatten(const std::string& name, const Data& data, int depth = 0) {
    Data flat(Data::Kind::Map, data.Where());
    // This is a default. With `extends` all of `flat` is replaced below, the sheet included, so a
    // figure keeps its base's sheet unless it has a `sheet` entry itself.
    flat.Set("sheet", Data::Scalar(name, data.Where()));
    if (const Data* extends = data.Find("extends")) {
        const Data* base = Assets::Get().FindData(FigureData::kKind, extends->Text());
        if (!base) extends->Fail(fmt::format("there is no figure '{}'", extends->Text()));
        if (depth > kMaxDepth) extends->Fail("figures extend each other in a circle");
        flat = Flatten(extends->Text(), *base, depth + 1);
    }
    for (const auto& [key, value] : data.Entries()) {
        // These sections merge by entry: one of the same name replaces the inherited one whole,
        // and a null one removes it. With inherited bones `hat` and `arm`, a null `hat` leaves
        // `arm`.
        if (key == "bones" || key == "skins" || key == "animations") {
            Data& section = flat.Find(key) ? *flat.Find(key) : flat.Set(key, Data(Data::Kind::Map, value.Where()));
            for (const auto& [entry, content] : value.Entries()) {
                if (content.IsNull()) {
                    section.Erase(entry);
                } else {
                    section.Set(entry, content);
                }
            }
        } else if (key == "sheet" || key == "origin" || key == "mix") {
            flat.Set(key, value);
        } else if (key != "extends") {
            value.Fail(fmt::format("a figure has no '{}'", key));
        }
    }
    return flat;
}

class FigureReader {
public:
    // m_sheet reads from m_data, since the parameter has been moved from by then, so m_data must
    // stay declared before it. Flatten sees to it that `sheet` exists.
    FigureReader(FigureData& figure, Data data)
        : m_figure(figure), m_data(std::move(data)), m_sheet(m_data.At("sheet").Text()) {}

    void Read() {
        // Takes index 0, so a Picture value of 0 shows no sprite. The skin methods rely on this to
        // leave 0 alone.
        AddPicture("none", nullptr);
        ReadBones();
        for (const auto& [name, animation] : Section(m_data, "animations").Entries()) {
            m_figure.animations[name] = ReadAnimation(animation);
            m_figure.animations[name].name = name;
        }
        // Last, since they replace the pictures that the bones and the animations have named.
        for (const auto& [name, line] : Section(m_data, "skins").Entries()) {
            Skin& skin = m_figure.skins[name];
            ReadLine(line, [&] {
                for (const std::string_view word : SplitWords(line.Text())) ReadSkinWord(skin, word);
            });
        }
    }

private:
    // Adds all the bones before reading a line, so that a line may name a parent or target that
    // comes later. Offsets and solving order wait until all places and links are known. Bone 0 is
    // the root, so `lines[i]` describes bone i + 1.
    void ReadBones() {
        const auto& lines = m_data.At("bones").Entries();
        AddBone("root");
        for (const auto& [name, line] : lines) {
            if (name == "root") line.Fail("the root is given: it needs no line");
            AddBone(name);
        }

        std::vector<Vec2> places(1);
        if (const Data* origin = m_data.Find("origin")) {
            ReadLine(*origin, [&] { places[0] = ParsePoints(origin->Text(), 1, 1)[0]; });
        }
        for (const auto& [name, line] : lines) {
            ReadLine(line, [&] { places.push_back(ReadBone(BoneNamed(name), line.Text())); });
        }

        m_figure.solveOrder.push_back(0);
        for (int bone = 1; bone < std::ssize(places); ++bone) {
            // Places are absolute on the sheet, but X and Y are relative to the parent: at=10,20
            // under a parent with at=4,5 gives (10, -20) - (4, -5) = (6, -15). Adding it lets x=
            // and y= in the line shift the bone further.
            const Vec2 offset = places[bone] - places[m_figure.bones[bone].parent];
            m_figure.rest[{bone, Channel::X}] += offset.x;
            m_figure.rest[{bone, Channel::Y}] += offset.y;
            ReadLine(lines[bone - 1].second, [&] { Order(bone, 0); });
        }
    }

    void AddBone(const std::string& name) {
        m_figure.bones.emplace_back().name = name;
        m_figure.rest.AddBone();
    }

    /// Returns where the bone lies on the sheet.
    Vec2 ReadBone(int index, std::string_view line) {
        BoneData& bone = m_figure.bones[index];
        const auto words = SplitWords(line);
        bone.parent = BoneNamed(words.empty() ? "" : words[0]);
        // A bone that has no picture keeps a place for one, which a skin may fill.
        float& picture = m_figure.rest[{index, Channel::Picture}];
        // With picture= in the line the bone's own name is not registered. The option loop then
        // writes to the slot that `picture` refers to, so the sprite lookup at the end sees the
        // chosen picture.
        if (line.find("picture=") == line.npos) picture = AddPicture(bone.name, FindPicture(bone.name));

        std::optional<Vec2> place;
        for (const std::string_view word : std::span(words).subspan(1)) {
            const auto [option, value] = SplitOption(word);
            if (option == "at") {
                place = ParsePoints(value, 1, 1)[0];
            } else if (option == "aim") {
                bone.target = BoneNamed(value);
            } else if (option == "facing") {
                bone.facing = RequireNumber(value);
            } else if (option == "polygon") {
                bone.hitArea = ParsePoints(value, 3, 32);
            } else if (option == "box") {
                const auto box = ParsePoints(value, 2, 2);
                // Both points have y negated already, so box=2,3,10,4 gives the corners (2, -3),
                // (2, -7), (12, -7) and (12, -3). They are relative to the bone, not to the sheet:
                // BoxFollower maps them through the bone's placement.
                bone.hitArea = {box[0], box[0] + Vec2{0, box[1].y}, box[0] + box[1], box[0] + Vec2{box[1].x, 0}};
            } else {
                for (const Channel channel : ChannelsNamed(option)) {
                    m_figure.rest[{index, channel}] = ParseValue(channel, value);
                }
            }
        }
        if (place) return *place;
        if (const Sprite* sprite = m_figure.pictures[static_cast<int>(picture)]) return sprite->place;
        throw NotationError(fmt::format("there is no picture '{}/{}', so the bone needs at=X,Y", m_sheet, bone.name));
    }

    // Lists a bone after its parent and its aim target, because SolveBone reads the placements of
    // both. A negative index means that there is none, and a bone already listed is skipped. A
    // path without a circle can't be longer than the number of bones, so a greater depth proves a
    // circle.
    void Order(int bone, size_t depth) {
        if (bone < 0 || std::ranges::count(m_figure.solveOrder, bone) > 0) return;
        if (depth > m_figure.bones.size()) throw NotationError("bones hang on or aim at each other in a circle");
        Order(m_figure.bones[bone].parent, depth + 1);
        Order(m_figure.bones[bone].target, depth + 1);
        m_figure.solveOrder.push_back(bone);
    }

    // A scalar names another animation, of which this one becomes an alias. A map with `extends`
    // starts as a copy of its base, timelines included, and adds its own lines.
    Animation ReadAnimation(const Data& data, int depth = 0) {
        Animation animation;
        animation.mix = m_data.Find("mix") ? m_data.At("mix").Float() : kDefaultMix;
        if (const Data* extends = data.IsScalar() ? &data : data.Find("extends")) {
            // The lookup is in the flattened data, so the base may be inherited from another
            // figure. An animation that replaces an inherited one of the same name can't extend
            // that one: it finds itself and ends in the circle error.
            const Data* base = m_data.At("animations").Find(extends->Text());
            if (!base) extends->Fail(fmt::format("there is no animation '{}'", extends->Text()));
            if (depth > kMaxDepth) extends->Fail("animations extend each other in a circle");
            animation = ReadAnimation(*base, depth + 1);
        }
        // Set after the copy, which brings the base's flag along: a map that extends an alias is
        // no alias itself.
        animation.isAlias = data.IsScalar();
        if (animation.isAlias) return animation;

        // Has to come before the loop, since cues and curves are parsed against the length,
        // wherever `length` stands in the map.
        animation.length = ReadLength(data, animation.length);
        for (const auto& [key, line] : data.Entries()) {
            ReadLine(line, [&] {
                if (key == "mix") {
                    animation.mix = line.Float();
                } else if (key == "events") {
                    animation.cues = ParseCues(line.Text(), animation.length);
                } else if (key != "length" && key != "extends") {
                    for (const Slot slot : SlotsNamed(key)) AddTimeline(animation, slot, line.Text());
                }
            });
        }
        return animation;
    }

    void AddTimeline(Animation& animation, Slot slot, std::string_view text) {
        const Curve::Notation notation{animation.length, Pose::Neutral(slot.channel), slot.channel >= Channel::Hit,
                                       [&](std::string_view word) { return ParseValue(slot.channel, word); }};
        animation.timelines.push_back({slot, Curve::Parse(text, notation)});
    }

    // Without a value the word is a sheet or pattern, with a dot in its key it changes channels,
    // and otherwise it swaps one picture. Wear applies the swaps in order, so `winter hat=none`
    // takes the pictures of `winter` and then drops the hat.
    void ReadSkinWord(Skin& skin, std::string_view word) {
        const auto [key, value] = SplitOption(word);
        if (value.empty()) return ReadSkinSheet(skin, key);
        if (key.find('.') != key.npos) {
            for (const Slot slot : SlotsNamed(key)) skin.changes.emplace_back(slot, ParseValue(slot.channel, value));
            return;
        }
        // A key is tried as a picture first, then as a bone, which stands for the picture it has
        // at rest. If bone `hand` has picture=fist and no picture is called `hand`, `hand=claw`
        // replaces `fist` wherever the figure shows it.
        const auto named = std::ranges::find(m_pictureNames, key);
        const int replaced = named != m_pictureNames.end()
                                 ? static_cast<int>(named - m_pictureNames.begin())
                                 : static_cast<int>(m_figure.rest[{BoneNamed(key), Channel::Picture}]);
        if (replaced == 0) throw NotationError(fmt::format("'{}' has no picture to replace", key));
        skin.pictures.emplace_back(replaced, RequirePicture(value));
    }

    /// `source` is another sheet, or a pattern in which '*' stands for the picture's id.
    void ReadSkinSheet(Skin& skin, std::string_view source) {
        // For a picture `hat`, the source `winter` tries `winter/hat`, while `*_red` tries
        // `hat_red` on the figure's own sheet.
        const std::string pattern = fmt::format("{}{}", source, source.find('*') == source.npos ? "/*" : "");
        const size_t before = skin.pictures.size();
        // Starts at 1 to leave `none` alone. Pictures without a counterpart are passed over, but a
        // source that matches none at all is an error.
        for (int picture = 1; picture < std::ssize(m_pictureNames); ++picture) {
            const std::string name = std::string(pattern).replace(pattern.find('*'), 1, m_pictureNames[picture]);
            if (const Sprite* sprite = FindPicture(name)) skin.pictures.emplace_back(picture, sprite);
        }
        if (skin.pictures.size() == before) {
            throw NotationError(fmt::format("'{}' has none of the figure's pictures", source));
        }
    }

    // Pairs each bone with each channel: `leg,arm.tint` gives six slots, the three of `leg` first.
    std::vector<Slot> SlotsNamed(std::string_view key) const {
        const auto [bones, channelName] = SplitTimelineKey(key);
        if (bones.empty()) throw NotationError(fmt::format("'{}' should be BONE.CHANNEL", key));
        std::vector<Slot> slots;
        for (const std::string_view bone : bones) {
            for (const Channel channel : ChannelsNamed(channelName)) slots.push_back({BoneNamed(bone), channel});
        }
        return slots;
    }

    int BoneNamed(std::string_view name) const {
        const int bone = m_figure.FindBone(name);
        if (bone < 0) throw NotationError(fmt::format("there is no bone '{}'", name));
        return bone;
    }

    // Turns a word into the float that the channel stores. The word of a tint arrives once for
    // each colour channel: ff8040 gives 1 for Red, 128/255 for Green and 64/255 for Blue. For
    // Picture this also registers the name, so it can't be const.
    float ParseValue(Channel channel, std::string_view word) {
        if (channel == Channel::Picture) return AddPicture(word, RequirePicture(word));
        if (channel < Channel::Red || channel > Channel::Blue) return RequireNumber(word);
        return RequireColorPart(word, static_cast<int>(channel) - static_cast<int>(Channel::Red));
    }

    /// Returns the picture's value in `Channel::Picture`.
    float AddPicture(std::string_view name, const Sprite* sprite) {
        // A known name keeps its index and its first sprite. A new one goes into both lists, which
        // must stay equally long because one index serves both.
        const auto index = std::ranges::find(m_pictureNames, name) - m_pictureNames.begin();
        if (index == std::ssize(m_pictureNames)) {
            m_pictureNames.emplace_back(name);
            m_figure.pictures.push_back(sprite);
        }
        return static_cast<float>(index);
    }

    std::string FullName(std::string_view picture) const {
        return picture.find('/') == picture.npos ? fmt::format("{}/{}", m_sheet, picture) : std::string(picture);
    }

    const Sprite* FindPicture(std::string_view name) const { return Assets::Get().Find<Sprite>(FullName(name)); }

    const Sprite* RequirePicture(std::string_view name) const {
        const Sprite* sprite = FindPicture(name);
        // `none` may lack a sprite, and the null is then the wanted result.
        if (!sprite && name != "none") throw NotationError(fmt::format("there is no picture '{}'", FullName(name)));
        return sprite;
    }

    FigureData& m_figure;
    const Data m_data;
    const std::string m_sheet;
    std::vector<std::string> m_pictureNames;  ///< As written, beside `FigureData::pictures`.
};

}  // namespace

std::unique_ptr<FigureData> FigureData::Load(const std::string& name, const Data& data) {
    auto figure = std::make_unique<FigureData>();
    figure->name = name;
    FigureReader(*figure, Flatten(name, data)).Read();
    return figure;
}

}  // namespace stone

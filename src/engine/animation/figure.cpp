/*
 * Connects a figure's data with its own playback and pose. Play and Queue look an animation up and
 * hand a playback to the tracks, Advance moves those on, and Posed solves the skeleton from them
 * whenever Draw, Bounds or a Bone asks. ArtPlacement then carries the result from art pixels to
 * the scene. OnBuilt creates the tracks and the skeleton, so playing, clearing and posing need it
 * to have run.
 */
#include "engine/animation/figure.h"

#include "engine/animation/animations.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tracks.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace stone {
namespace {

/// What a figure is before it has been given data.
const FigureData& NoFigure() {
    static const FigureData kNone;
    return kNone;
}

}  // namespace

Bone::Bone(Figure& figure, int index) : m_figure(figure), m_data(figure.m_data), m_index(index) {}

Bone::operator bool() const {
    // An index means nothing in other data, so a bone turns empty once SetData has given the
    // figure different data.
    return m_figure && m_figure->m_data == m_data;
}

Affine Bone::Placement() const {
    return *this ? m_figure->ArtPlacement() * m_figure->Posed().Parts()[m_index].placement : Affine{};
}

void Bone::SetPosition(Vec2 position) const {
    // The pin is handed over in the figure's own art space, which is why it follows the figure
    // when that moves or flips.
    if (*this) m_figure->m_skeleton->Pin(m_index, m_figure->ArtPlacement().Inverse().Point(position));
}

void Bone::Release() const {
    if (*this) m_figure->m_skeleton->Pin(m_index, std::nullopt);
}

void Figure::Describe(Schema<Figure>& schema) {
    schema.Extends<Renderer>();
    schema.Field("figure", &Figure::m_data).Required();
    schema.Field("skin", &Figure::m_skins);
    schema.Field("animation", &Figure::m_firstAnimation);
    schema.Field("loop", &Figure::m_firstLoops);
    schema.Field("timeScale", &Figure::timeScale);
    schema.Field("realTime", &Figure::realTime);
    schema.Field("scaleX", &Figure::scaleX);
    schema.Field("additive", &Figure::additive);
}

Figure::Figure() = default;

Figure::~Figure() = default;

void Figure::OnAuthor() {
    if (!m_data) return;
    // Dress fetches skins with at(), which throws on an unknown name, so wrong names are reported
    // here first.
    for (const std::string& skin : m_skins) {
        if (!HasSkin(skin)) Refuse(fmt::format("figure '{}' has no skin '{}'", m_data->name, skin));
    }
    if (!m_firstAnimation.empty() && !Has(m_firstAnimation)) {
        Refuse(fmt::format("figure '{}' has no animation '{}'", m_data->name, m_firstAnimation));
    }
}

void Figure::OnBuilt() {
    // From here on `m_data` is never null, and lookups such as Has and FindBone use it untested.
    if (!m_data) m_data = &NoFigure();
    m_tracks = std::make_unique<Tracks>(*this);
    m_skeleton = std::make_unique<Skeleton>(*m_data);
    Dress();
    PlayFirstAnimation();
    Animations::Get().figures.Add(*this);
}

void Figure::OnEnable() {
    m_artScale = 0;
    // An expired playback and a clear track would both be null and compare equal, hence the first
    // test.
    const bool untouched = m_firstPlayback.lock() && m_firstPlayback.lock() == m_tracks->Current(0);
    // A first animation that plays once and has begun starts over; a loop, or anything played in
    // its place, carries on.
    if (untouched && !m_firstLoops && Playing().Time() > 0) {
        ClearAll();
        PlayFirstAnimation();
    }
}

void Figure::PlayFirstAnimation() {
    if (m_firstAnimation.empty()) return;
    Play(m_firstAnimation, m_firstLoops ? kLoop : kOnce);
    m_firstPlayback = m_tracks->Current(0);
}

void Figure::SetData(const FigureData& data) {
    // Only the address is kept, so the data must outlive its use here. Skin and animation names
    // belong to the old data and are dropped with it, as are the skeleton and the playbacks.
    m_data = &data;
    m_skins.clear();
    m_firstAnimation.clear();
    m_skeleton = std::make_unique<Skeleton>(data);
    ClearAll();
}

TrackEntry Figure::Play(std::string_view animation, Repeat repeat, int track) {
    const Animation* found = FindAnimation(animation);
    // An unknown name leaves the track as it was.
    if (!found) return {};
    const auto playback = Tracks::Make(found, repeat, track, found->mix);
    m_tracks->Play(playback);
    return TrackEntry(playback);
}

TrackEntry Figure::Queue(std::string_view animation, Repeat repeat, int track) {
    const Animation* found = FindAnimation(animation);
    if (!found) return {};
    const auto playback = Tracks::Make(found, repeat, track, found->mix);
    m_tracks->Queue(playback);
    return TrackEntry(playback);
}

void Figure::Clear(int track, float mixSeconds) {
    // A playback without an animation takes the track over, so that the old one blends out over
    // `mixSeconds`.
    m_tracks->Play(Tracks::Make(nullptr, kOnce, track, mixSeconds));
}

void Figure::QueueClear(int track, float mixSeconds) {
    m_tracks->Queue(Tracks::Make(nullptr, kOnce, track, mixSeconds));
}

void Figure::ClearAll() {
    m_tracks->Reset();
}

TrackEntry Figure::Playing(int track) const {
    return TrackEntry(m_tracks->Current(track));
}

bool Figure::Has(std::string_view animation) const {
    return m_data->animations.contains(animation);
}

float Figure::Length(std::string_view animation) const {
    const Animation* found = FindAnimation(animation);
    return found ? found->length : 0;
}

const Animation* Figure::FindAnimation(std::string_view name) const {
    if (const auto found = m_data->animations.find(name); found != m_data->animations.end()) return &found->second;
    log::Error("{}: figure '{}' has no animation '{}'", Owner().Path(), m_data->name, name);
    return nullptr;
}

void Figure::SetSkin(std::string_view skin, std::string_view over) {
    // The arguments may be views of `m_skins` itself, through Skins(), so the new list is built
    // apart and moved in after the last read. An unknown name is left out, and the other is still
    // worn.
    std::vector<std::string> skins;
    for (const std::string_view name : {skin, over}) {
        if (HasSkin(name)) {
            skins.emplace_back(name);
        } else if (!name.empty()) {
            log::Error("{}: figure '{}' has no skin '{}'", Owner().Path(), m_data->name, name);
        }
    }
    m_skins = std::move(skins);
    Dress();
}

bool Figure::HasSkin(std::string_view skin) const {
    return m_data->skins.contains(skin);
}

void Figure::Dress() {
    if (!m_skeleton) return;  // A template has none: its clones dress when they are built.
    std::vector<const Skin*> skins;
    for (const std::string& name : m_skins) skins.push_back(&m_data->skins.at(name));
    m_skeleton->Wear(skins);
}

Bone Figure::FindBone(std::string_view name) {
    if (const int index = m_data->FindBone(name); index >= 0) return {*this, index};
    log::Error("{}: figure '{}' has no bone '{}'", Owner().Path(), m_data->name, name);
    return {};
}

void Figure::Advance() {
    m_tracks->Advance((realTime ? Time::RealDelta() : Time::Delta()) * timeScale);
}

const Skeleton& Figure::Posed() const {
    // This can run in a const method because constness stops at the unique_ptr.
    m_skeleton->Solve(*m_tracks);
    return *m_skeleton;
}

Affine Figure::ArtPlacement() const {
    // A scale of 0 means not found yet. OnEnable resets it to that, and a new parent also makes
    // the search for a Canvas run again.
    if (m_artScale == 0 || m_scaledUnder != Owner().Parent()) {
        m_scaledUnder = Owner().Parent();
        m_artScale = Owner().GetInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit;
    }
    // The art scale and `scaleX` apply first, around the figure's own origin, then the object's
    // placement.
    return Owner().Placement() * Affine{{m_artScale * scaleX, 0}, {0, m_artScale}, {}};
}

void Figure::Draw(DrawList& list) {
    // Found once, as it holds for every part; each part's own placement is applied before it.
    const Affine placement = ArtPlacement();
    for (const Skeleton::Part& part : Posed().Parts()) {
        if (!part.IsSeen()) continue;
        list.Draw(*part.sprite, placement * part.placement, {color * part.color, fill, fillColor, grey, additive});
    }
}

Rect Figure::Bounds() const {
    return ArtPlacement().Bounds(Posed().Bounds());
}

}  // namespace stone

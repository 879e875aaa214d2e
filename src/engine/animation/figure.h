#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track_entry.h"
#include "engine/render/renderer.h"

namespace stone {

class Figure;
class Skeleton;
class Tracks;
struct FigureData;

/// Names a bone of a figure. Everything is in scene coordinates, flips included, as the figure is posed now.
/// An empty bone lies at the scene's origin and ignores changes.
class Bone {
public:
    Bone() = default;

    explicit operator bool() const;
    Vec2 Position() const { return Placement().origin; }
    /// Where the bone's own x axis points, of length 1.
    Vec2 Direction() const { return Placement().xAxis.Normalized(); }
    /// From art pixels around the bone's pivot to the scene.
    Affine Placement() const;

    /// Takes the bone out of the animations' hands, as the target that an arm aims at. It stays where it was put,
    /// moving and flipping with the figure, until it is released.
    void SetPosition(Vec2 position) const;
    void Release() const;

private:
    friend class BoxFollower;
    friend class Figure;

    Bone(Figure& figure, int index);

    Ref<Figure> m_figure;
    const FigureData* m_data = nullptr;  ///< What the figure was when the bone was found.
    int m_index = 0;
};

/// A cut-out figure (docs/formats/figures.md), in a level or under a canvas. It can be told what to play at any time,
/// and moves on while it is enabled on an active object. An unknown animation, bone or skin logs an error.
class Figure : public Renderer {
public:
    static void Describe(Schema<Figure>& schema);

    Figure();
    ~Figure() override;

    // For the entries of every track, after the entry's own listeners. Listeners may play and clear.
    Event<const TrackEntry&> startEvent;
    Event<const TrackEntry&> completeEvent;
    /// The animations' named events.
    Event<const TrackEntry&, const std::string&> animationEvent;

    /// Replaces what the track plays and has queued. A higher track overrides only what its animation keys, and holds
    /// the last frame until it is cleared.
    TrackEntry Play(std::string_view animation, Repeat repeat = kOnce, int track = 0);
    /// Plays after what the track has; a loop gives way at the end of its lap.
    TrackEntry Queue(std::string_view animation, Repeat repeat = kOnce, int track = 0);
    /// Blends the track out, at once or after what it has.
    void Clear(int track, float mixSeconds = 0.1f);
    void QueueClear(int track, float mixSeconds = 0.1f);
    /// Back to the rest pose at once.
    void ClearAll();

    /// Empty for a track that is clear, or being cleared.
    TrackEntry Playing(int track = 0) const;
    bool Has(std::string_view animation) const;
    float Length(std::string_view animation) const;

    /// Replaces all that the figure wears; where the two skins differ, the second wins.
    void SetSkin(std::string_view skin, std::string_view over = {});
    bool HasSkin(std::string_view skin) const;
    const std::vector<std::string>& Skins() const { return m_skins; }

    Bone FindBone(std::string_view name);

    const FigureData* GetData() const { return m_data; }
    /// Becomes another figure, in its rest pose and without a skin. Bones have to be found again.
    void SetData(const FigureData& data);

    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    float timeScale = 1;
    /// Runs while the game is paused.
    bool realTime = false;
    /// Scales the figure without its object; negative faces left.
    float scaleX = 1;
    /// How far `fillColor` covers the figure, 0 to 1.
    float fill = 0;
    Color fillColor;
    bool grey = false;
    bool additive = false;

private:
    friend class Animations;
    friend class Bone;
    friend class BoxFollower;

    void OnAuthor() override;
    void OnBuilt() override;
    void OnEnable() override;

    void Advance();
    void Dress();
    void PlayFirstAnimation();
    const Animation* FindAnimation(std::string_view name) const;
    const Skeleton& Posed() const;
    /// From the figure's art pixels to the scene.
    Affine ArtPlacement() const;

    const FigureData* m_data = nullptr;
    std::vector<std::string> m_skins;
    std::string m_firstAnimation;
    bool m_firstLoops = true;
    std::weak_ptr<Playback> m_firstPlayback;

    std::unique_ptr<Tracks> m_tracks;
    std::unique_ptr<Skeleton> m_skeleton;
    mutable const Object* m_scaledUnder = nullptr;  ///< The parent for which `m_artScale` was found.
    mutable float m_artScale = 0;
};

}  // namespace stone

#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace stone {

class Image;
class Label;

/// A portrait beside a health bar, whose white trail shows for a moment what a hit has taken.
class HealthBar : public Component {
public:
    static void Describe(Schema<HealthBar>& schema);

    void SetHealth(float fraction);
    Image& Avatar() const { return *m_avatar; }

private:
    Ref<Image> m_avatar;
    Ref<Image> m_fill;
    Ref<Image> m_trail;
};

/// The hero's health bar, with the spare hearts and their flights.
class PlayerBar : public HealthBar {
public:
    static void Describe(Schema<PlayerBar>& schema);

    void ShowSkin(int skin);
    /// A heart picked up at `itemPos` is counted when it has flown in.
    void ShowHearts(int hearts, std::optional<Vec2> itemPos);
    /// Flies a heart between two places of the scene, and revives the hero when it arrives.
    void BuffHeart(Vec2 target, Vec2 start);

private:
    /// Each flight has a heart of its own, so that a pickup cannot cut a revival short.
    Image& NewHeart(Vec2 position);
    Routine ICollectHeart(Vec2 itemPos);
    Routine IBuffHeart(Vec2 target, Vec2 start);

    Ref<Image> m_itemHeart;
    Ref<Label> m_textHeart;
    int m_hearts = 0;
};

/// "2/5" over a bar that fills.
class ProgressCounter : public Component {
public:
    static void Describe(Schema<ProgressCounter>& schema);

    void Show(int remaining, int total);
    Image& Fill() const { return *m_fill; }

private:
    Ref<Label> m_text;
    Ref<Image> m_fill;
};

}  // namespace stone

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Figure;
struct Sprite;
class SpriteRenderer;
class TextRenderer;

/// A gift in a floating frame, which is taken by the hero's touch: the base of free items and offers.
class FramedPickup : public Component {
public:
    static void Describe(Schema<FramedPickup>& schema);

protected:
    /// "+3", and nothing for 0 or less.
    static std::string AmountText(int amount);
    /// A weapon that the store does not list has power 0.
    static std::string PowerText(int weapon);

    /// Sets the frame moving.
    void UpdateForm();
    /// The same, three frames from now.
    Routine IUpdateForm();

    Ref<Figure> m_background;

private:
    virtual void Grant() = 0;

    void OnTriggerEnter(Collider& other) override;
};

/// A framed gift of so many of one kind of thing, shown by the kind's picture and the amount.
class CountedPickup : public FramedPickup {
public:
    static void Describe(Schema<CountedPickup>& schema);

protected:
    /// Refuses a kind that `m_sprites` has no picture for.
    void ShowPicture(std::size_t kind);
    void ShowAmount(int amount);

    int m_quantity = 1;
    Ref<SpriteRenderer> m_sprite;
    Ref<TextRenderer> m_text;
    std::vector<const Sprite*> m_sprites;  ///< By kind
};

}  // namespace stone

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

class Figure;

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

}  // namespace stone

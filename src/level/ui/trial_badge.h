#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

class Image;
class Label;

/// The picture of a weapon on loan, with the time that is left.
class TrialBadge : public Component {
public:
    static void Describe(Schema<TrialBadge>& schema);

    void Show(int weapon);
    void Hide();
    /// As minutes and seconds.
    void ShowTime(int seconds, Color color = kWhite);
    /// A copy of the time swells and fades.
    void TryWeaponTextTimeEffect();

private:
    Ref<Image> m_picture;
    Ref<Label> m_textTime;
};

}  // namespace stone

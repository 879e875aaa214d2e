#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Image;

/// Asks for one to five stars, and invites those who give four or five to say so in the store.
class PopupRateUs : public Component {
public:
    static void Describe(Schema<PopupRateUs>& schema);

    void Star1Onclick() { ActiveStar(0); }
    void Star2Onclick() { ActiveStar(1); }
    void Star3Onclick() { ActiveStar(2); }
    void Star4Onclick() { ActiveStar(3); }
    void Star5Onclick() { ActiveStar(4); }
    void OkOnclick();
    void CloseOnclick();

private:
    void OnEnable() override;
    void ActiveStar(int index);
    void LightStars(int count) const;
    void ShowInvitation(bool shown) const;

    Ref<Object> m_content1;  ///< The stars
    Ref<Object> m_content2;  ///< The invitation
    std::vector<Ref<Image>> m_stars;
};

}  // namespace stone

#pragma once

#include "objects/pickups/framed_pickup.h"

namespace stone {

class TextRenderer;

/// Puts a skin on trial: always the hero's own, whichever the level names.
class ObjectAdsSkin : public FramedPickup {
public:
    static void Describe(Schema<ObjectAdsSkin>& schema);

private:
    void OnStart() override;
    void Grant() override;

    void UpdateSkin();

    int m_skin = 0;
    Ref<Figure> m_spine;
};

/// Lends a weapon for the trial time.
class ObjectAdsWeapon : public FramedPickup {
public:
    static void Describe(Schema<ObjectAdsWeapon>& schema);

protected:
    int m_skin = 1;  ///< The weapon's id

private:
    void OnAuthor() override;
    void OnStart() override;
    void Grant() override;

    void UpdateSkin();

    Ref<Figure> m_spine;
    Ref<TextRenderer> m_text;
};

/// Stops the hero and shows its weapon in the try-weapon popup, which gives control back.
class ObjectAdsWeaponPopup : public ObjectAdsWeapon {
private:
    void Grant() override;
};

}  // namespace stone

#pragma once

#include "engine/scene/codec.h"
#include "objects/pickups/framed_pickup.h"

namespace stone {

/// Grants hearts or the coin magnet, or lends a weapon.
class ObjectItemFree : public CountedPickup {
public:
    enum class Type { Heart, Magnet, Weapon };

    static void Describe(Schema<ObjectItemFree>& schema);

private:
    void OnAuthor() override;
    void OnStart() override;
    void Grant() override;

    void UpdateSkin();

    Type m_spriteType = Type::Heart;
    int m_skin = 1;  ///< The weapon's id
    Ref<Figure> m_spineWeapon;
    Ref<TextRenderer> m_textWeapon;
};

inline EnumTable<ObjectItemFree::Type> NamesOf(ObjectItemFree::Type /*unused*/) {
    using enum ObjectItemFree::Type;
    return {{"Heart", Heart}, {"Magnet", Magnet}, {"Weapon", Weapon}};
}

/// Lets an item float down when the hero enters. The item cannot be taken until it has arrived.
class ObjectItemFreeTrigger : public Component {
public:
    static void Describe(Schema<ObjectItemFreeTrigger>& schema);

    void DropObject();

    float fallTime = 3.7f;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Collider> m_objectItemFree;
};

}  // namespace stone

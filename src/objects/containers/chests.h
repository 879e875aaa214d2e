#pragma once

#include <string>
#include <vector>

#include "engine/scene/codec.h"
#include "objects/containers/container.h"

namespace stone {

/// Opens into coins, or into a skin or a weapon that waits for the hero's touch. Opening it never counts as a kill.
class ObjectChest : public CoinContainer {
public:
    enum class TypeChest { Coin, Skin, Weapon };

    static void Describe(Schema<ObjectChest>& schema);

    void Dead() override;

private:
    void OnAuthor() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    /// The hero may have been standing at the chest since before it opened.
    void OnTriggerStay(Collider& other) override;

    std::string PrizeSkin() const;
    Routine IDelaySkins();

    TypeChest m_typeChest = TypeChest::Coin;
    int m_skin = 1;  ///< The id of the skin or the weapon
    Ref<Figure> m_objectSkin;
};

inline EnumTable<ObjectChest::TypeChest> NamesOf(ObjectChest::TypeChest /*unused*/) {
    using enum ObjectChest::TypeChest;
    return {{"Coin", Coin}, {"Skin", Skin}, {"Weapon", Weapon}};
}

/// Bursts open, and throws the coins of each burst all at once.
class ObjectChestCoin : public CoinContainer {
public:
    void Dead() override;

private:
    void OnAuthor() override;
};

/// Bursts open, and lets out monsters drawn at random.
class ObjectChestMonsters : public Container {
public:
    static void Describe(Schema<ObjectChestMonsters>& schema);

    void Dead() override;

private:
    void OnAuthor() override;

    Routine IMonsters();

    std::vector<Ref<Object>> m_monsters;
    int m_quantity = 2;
};

}  // namespace stone

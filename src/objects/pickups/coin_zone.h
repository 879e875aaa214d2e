#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

/// A trigger of the hero that pulls in the coins that have once entered it. The hero's body collects them.
class CoinZone : public Component {
public:
    static void Describe(Schema<CoinZone>& schema);

private:
    virtual std::string_view CoinTag() const = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;

    Ref<Object> m_target;
    std::vector<Ref<Object>> m_coins;
};

/// Pulls the coins placed in the level.
class PlayerMagnet : public CoinZone {
private:
    std::string_view CoinTag() const override;
};

/// Pulls the pieces thrown by a burst.
class PlayerCollectCoinZone : public CoinZone {
private:
    std::string_view CoinTag() const override;
};

}  // namespace stone

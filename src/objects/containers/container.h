#pragma once

#include <functional>
#include <string_view>

#include "enemies/object_base.h"

namespace stone {

struct AudioClip;

/// What the things that the hero shoots open have in common.
class Container : public ObjectBase {
public:
    static void Describe(Schema<Container>& schema);

protected:
    /// Plays the opening; at its end the container is open, and `then` runs.
    void Open(std::function<void()> then);
    /// A bang, and `m_effectExplo` at the centre.
    Object& Burst();

    const AudioClip* m_audioOpen = nullptr;
    Ref<Object> m_effectExplo;
    bool m_opened = false;
};

/// A container that pays out in bursts of coins.
class CoinContainer : public Container {
public:
    static void Describe(Schema<CoinContainer>& schema);

    float timeDelay = 0.2f;  ///< Seconds between bursts

protected:
    void OnAuthor() override;
    /// Throws all the bursts, and then destroys the container.
    Routine ICoins(std::string_view sound, bool isExplo);

private:
    int m_quantity = 100;   ///< Level coins
    int m_pieceCoin = 100;  ///< Shown coins to a burst
};

}  // namespace stone

#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Coins for a video, offered over the store to a player who is short of them.
class PopupWatchAds : public Component {
public:
    static void Describe(Schema<PopupWatchAds>& schema);

    void WatchAdsOnclick();
    void CloseOnclick();
};

}  // namespace stone

#pragma once

#include "engine/base/event.h"

namespace stone {

struct SystemVariable {
    static inline bool updateReady = false;
};

/// Lets start-up start the services without knowing them. A step that is raised before its service has subscribed is
/// lost.
class SystemController {
public:
    static inline Event<> initBundleEvent;
    static inline Event<> initFirebaseEvent;
    static inline Event<> initAppsflyerEvent;
    static inline Event<> initAdsEvent;
    static inline Event<> initInappUpdateEvent;
    static inline Event<> configLoadedEvt;
    static inline Event<> doUpdateEvt;
    static inline Event<> initFacebookEvent;

    static void InitBundle() { initBundleEvent.Raise(); }
    static void InitFirebase() { initFirebaseEvent.Raise(); }
    static void InitAppsflyer() { initAppsflyerEvent.Raise(); }
    static void InitAds() { initAdsEvent.Raise(); }
    static void InitInappUpdate() { initInappUpdateEvent.Raise(); }
    static void LoadConfigSuccess() { configLoadedEvt.Raise(); }
    static void DoUpdate() { doUpdateEvt.Raise(); }
    static void InitFacebook() { initFacebookEvent.Raise(); }
    static void CancelUpdate() { SystemVariable::updateReady = false; }
};

}  // namespace stone

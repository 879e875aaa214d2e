/*
 * Lights the stars up to the one tapped and, after a short delay, either swaps m_content1 for
 * m_content2 or asks MainController to close the popup. Enabling it returns to the dark stars, so
 * an earlier answer does not show.
 */
#include "home/popups/popup_rate_us.h"

#include "core/main_controller.h"
#include "engine/base/application.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "home/widgets/click.h"

namespace stone {

namespace {

constexpr int kFewestStarsToInvite = 4;
constexpr float kAnswerSeconds = 0.5f;

}  // namespace

void PopupRateUs::Describe(Schema<PopupRateUs>& schema) {
    schema.Field("m_content1", &PopupRateUs::m_content1).Required();
    schema.Field("m_content2", &PopupRateUs::m_content2).Required();
    schema.Field("m_stars", &PopupRateUs::m_stars).Required();
    schema.Handler("Star1Onclick", &PopupRateUs::Star1Onclick);
    schema.Handler("Star2Onclick", &PopupRateUs::Star2Onclick);
    schema.Handler("Star3Onclick", &PopupRateUs::Star3Onclick);
    schema.Handler("Star4Onclick", &PopupRateUs::Star4Onclick);
    schema.Handler("Star5Onclick", &PopupRateUs::Star5Onclick);
    schema.Handler("OkOnclick", &PopupRateUs::OkOnclick);
    schema.Handler("CloseOnclick", &PopupRateUs::CloseOnclick);
}

void PopupRateUs::OnEnable() {
    ShowInvitation(false);
    LightStars(0);
}

void PopupRateUs::ActiveStar(int index) {
    PlayClick();
    // Drops the answer still pending from an earlier tap: two stars followed quickly by five must
    // lead to the invitation, not close the popup.
    StopAllRoutines();
    LightStars(index + 1);
    After(kAnswerSeconds, [this, index] {
        // The index counts from 0, so the fourth star gives 3 + 1 = 4 and invites, while the third
        // gives 3 and closes.
        if (index + 1 >= kFewestStarsToInvite) return ShowInvitation(true);
        MainController::ClosePopup(PopupType::RateUs);
    });
}

void PopupRateUs::LightStars(int count) const {
    for (int i = 0; i < std::ssize(m_stars); ++i) m_stars[i]->color = Color::Hex(i < count ? 0xffffff : 0x000000);
}

void PopupRateUs::ShowInvitation(bool shown) const {
    m_content1->SetActive(!shown);
    m_content2->SetActive(shown);
}

void PopupRateUs::OkOnclick() {
    Application& application = Application::Get();
    // On other platforms the button just closes the popup.
    if (application.platform == Platform::Android) {
        application.openUrlEvent.Raise("market://details?id=" + application.identifier);
    }
    // This also plays the click, which is why there is no PlayClick above.
    CloseOnclick();
}

void PopupRateUs::CloseOnclick() {
    PlayClick();
    MainController::ClosePopup(PopupType::RateUs);
}

}  // namespace stone

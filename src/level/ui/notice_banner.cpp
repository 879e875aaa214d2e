/*
 * Show sets the text, activates the banner and restarts ISlide, which moves it down, waits, moves
 * it back and deactivates it. The position read in OnCreate is the fixed point for both moves.
 */
#include "level/ui/notice_banner.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace stone {
namespace {

constexpr float kDrop = 400;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 2;

}  // namespace

void NoticeBanner::Describe(Schema<NoticeBanner>& schema) {
    schema.Field("m_text", &NoticeBanner::m_text).Required();
    schema.Field("m_scaledTime", &NoticeBanner::m_scaledTime);
}

void NoticeBanner::OnCreate() {
    m_startPosNoVideo = Owner().Require<RectTransform>().AnchoredPosition();
}

void NoticeBanner::Show(const std::string& message) {
    m_text->text = message;
    SetActive(true);
    Restart(m_slide, ISlide());
}

Routine NoticeBanner::ISlide() {
    auto& rect = Owner().Require<RectTransform>();
    // A restart can come in the middle of a move, so the old tween has to go before the position
    // is reset.
    tween::Kill(Owner());
    rect.SetAnchoredPosition(m_startPosNoVideo);
    co_await tween::AnchoredMoveY(rect, m_startPosNoVideo.y - kDrop, kSlideSeconds).RealTime(!m_scaledTime);
    co_await tween::AnchoredMoveY(rect, m_startPosNoVideo.y, kSlideSeconds).Delay(kStaySeconds).RealTime(!m_scaledTime);
    SetActive(false);
}

}  // namespace stone

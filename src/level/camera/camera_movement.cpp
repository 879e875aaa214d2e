/*
 * Each late update eases the camera towards a framed point, which is the hero or, in the other
 * states, a point set by an event, and then runs the parallax layers from the new position. The
 * handlers for bosses, the finish and wave pans steer it through m_state, m_targetPoint and
 * m_targetY, which Follow reads. Zoom and shake run beside this as tweens on size and rotation. A
 * tour takes the position over by setting m_stop.
 */
#include "level/camera/camera_movement.h"

#include "challenge/challenge_controller.h"
#include "core/effects/background_parallax.h"
#include "core/scene_transition.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr float kLift = 1;          // Of the view's centre above the followed height
constexpr float kFollowedRise = 4;  // A little more than a jump
constexpr float kWavePanTime = 2;
constexpr float kRevivalDelay = 0.5f;
constexpr float kShakeTime = 0.2f;
constexpr float kShakeDegrees = 1;
constexpr int kShakeVibrato = 30;

}  // namespace

void CameraMovement::Describe(Schema<CameraMovement>& schema) {
    schema.Field("m_scale", &CameraMovement::m_scale).Positive();
    schema.Field("smoothTime", &CameraMovement::smoothTime).Positive();
    schema.Field("m_borderLayerMask", &CameraMovement::m_borderLayerMask);
    schema.Field("m_background", &CameraMovement::m_background).Required();
}

void CameraMovement::OnCreate() {
    m_camera = Owner().Require<Camera>();
    // Read before any zoom changes the size, because every later zoom and the smoothing time are
    // measured against it.
    m_baseSize = m_camera->size;

    Listen(GameController::levelLoadedEvent, &CameraMovement::FindHero);
    Listen(GameController::readyPlayEvent, [this] { m_state = State::Player; });
    Listen(GameController::activeBossEvent, [this] { m_state = State::Player; });
    Listen(GameController::beginBossEvent, &CameraMovement::OnBeginBoss);
    Listen(GameController::finishEvent, [this](Vec2 /*start*/, Vec2 point) { Hold(State::Finish, point); });
    Listen(GameController::updateTargetYCameraEvent, &CameraMovement::OnUpdateTargetY);
    Listen(GameController::beginCheckPointEvent, &CameraMovement::OnUpdateTarget);
    Listen(GameController::zoomCameraEvent, &CameraMovement::OnZoom);
    Listen(GameController::shakeCameraEvent, &CameraMovement::OnShake);
    Listen(GameController::cameraPreviewEvent, &CameraMovement::OnPreview);
    Listen(ChallengeController::updateCameraEvent, &CameraMovement::OnUpdateCamera);
}

void CameraMovement::OnStart() {
    InitParallax();
    OnZoom(1, 0);
}

void CameraMovement::OnLateUpdate() {
    // During a tour only the following is skipped, and the parallax still runs. While there is no
    // hero, neither does.
    if (!m_stop) {
        if (!FindHero()) return;
        Follow();
    }
    for (const auto& layer : m_parallax) layer->Execute(Position());
}

void CameraMovement::ShowBackdrop(const Object& backdrop) {
    CloneObject(backdrop, m_background);
    InitParallax();
    // The new layers have not been fitted to the current zoom, so the unchanged size is applied
    // once more.
    SetSize(m_camera->size);
}

void CameraMovement::InitParallax() {
    const auto layers = m_background->GetAllInChildren<BackgroundParallax>();
    m_parallax.assign(layers.begin(), layers.end());
    for (BackgroundParallax* layer : layers) {
        // The first layer gets -1 and the others its height, which is read only after it has been
        // initialised, as the loop visits it first.
        layer->Init(layer == layers.front() ? -1 : layers.front()->GetSizeY(), Position());
    }
}

// Called when the level has loaded and before each Follow. Whichever finds the hero first makes
// the jump, and later calls return at once.
bool CameraMovement::FindHero() {
    if (m_target) return true;
    m_target = Player::Find();
    if (!m_target) return false;

    // The borders are looked for from where the camera is, so it first goes inside them.
    m_targetY = m_target->Position().y;
    Owner().SetPosition(m_target->Position() + Vec2{0, kLift});
    Owner().SetPosition(Framing(m_target->Position()));
    return true;
}

void CameraMovement::Follow() {
    const Vec2 target = m_state == State::Player ? m_target->Position() : m_targetPoint;
    // With m_targetY at 2, a hero at 5 leaves the height alone, one at 6 moves it to 6, and one at
    // 1 moves it down to 1 at once. Smaller rises wait for OnUpdateTargetY.
    if (target.y < m_targetY || target.y - m_targetY >= kFollowedRise) m_targetY = target.y;

    // The time grows with the view: at twice the base size, 0.3 seconds become 0.6.
    const float time = smoothTime * m_camera->size / m_baseSize;
    Owner().SetPosition(SmoothDamp(Position(), Framing({target.x, m_targetY}), m_velocity, time, Time::Delta()));
}

Vec2 CameraMovement::Framing(Vec2 point) const {
    // In a room smaller than the view the bounds cross, and the order of these tests decides.
    const auto [low, high] = CenterBounds();
    const float y = point.y + kLift;
    // With low at 3 and high at 1, a value of 2 becomes 3 for x but 1 for y.
    return {point.x < low.x ? low.x : std::min(point.x, high.x), y > high.y ? high.y : std::max(y, low.y)};
}

Rect CameraMovement::CenterBounds() const {
    const Vec2 half{m_camera->HalfWidth(), m_camera->size};
    const auto limit = [&](Vec2 way) {
        const auto border = Physics::Raycast(Position(), way, kUnlimited, m_borderLayerMask);
        // Pulls the border back by half the view, so that the edge and not the centre stops at it:
        // with a half width of 8, walls at -20 and 20 give -12 and 12. A side without a border
        // stays unlimited.
        return border ? border->point - way * half : way * kUnlimited;
    };
    return {{limit({-1, 0}).x, limit({0, -1}).y}, {limit({1, 0}).x, limit({0, 1}).y}};
}

void CameraMovement::Hold(State state, Vec2 point) {
    m_state = state;
    m_targetPoint = point;
}

void CameraMovement::OnBeginBoss(Vec2 bossPosition) {
    Hold(State::Boss, bossPosition);
    // Follow ignores rises under kFollowedRise, so without this a boss 3 units higher would not
    // lift the view.
    m_targetY = bossPosition.y;
}

void CameraMovement::OnUpdateCamera(Vec2 point) {
    // A pan during a pan must not take the first one for the state to return to.
    if (m_state != State::Wave) m_stateBeforeWave = m_state;
    Hold(State::Wave, point);
    Restart(m_wavePan, IEndWavePan());
}

Routine CameraMovement::IEndWavePan() {
    co_await Seconds(kWavePanTime);
    m_state = m_stateBeforeWave;
}

void CameraMovement::OnUpdateTargetY(float y) {
    if (m_state == State::Player) m_targetY = y;
}

// The link between GameController::Revive and BuffHeart: the revival goes on from here after half
// a second, unless the scene is closing by then.
void CameraMovement::OnUpdateTarget(Vec2 position) {
    m_targetY = position.y;
    After(kRevivalDelay, [] {
        if (!SceneTransition::SceneOut()) GameController::BuffHeart();
    });
}

void CameraMovement::OnZoom(float ratio, float time) {
    m_tweenerZoom.Kill();
    // Ratios apply to the base size and not to the current one, so they do not build up: base 5,
    // scale 1.2 and ratio 1.5 give 9 however often they are asked for.
    const float goal = m_baseSize * m_scale * ratio;
    if (Approximately(time, 0)) return SetSize(goal);
    m_tweenerZoom = tween::Value(*this, m_camera->size, goal, time, [this](float size) { SetSize(size); });
}

void CameraMovement::SetSize(float size) {
    m_camera->size = size;
    if (m_parallax.empty()) return;
    BackgroundParallax& sky = *m_parallax.front();
    // Only the height of the first layer is stretched. Half of its height is then handed to each
    // of the other layers.
    sky.Owner().SetLocalScale({1, size / m_baseSize});
    for (std::size_t i = 1; i < m_parallax.size(); ++i) m_parallax[i]->UpdatePos(sky.GetSizeY() / 2);
}

void CameraMovement::OnShake() {
    // A shake ends where it began, so one that began during another would leave the view tilted.
    m_shake.Kill();
    Owner().SetLocalRotation(0);
    m_shake = tween::ShakeRotation(this, kShakeTime, kShakeDegrees, kShakeVibrato);
}

void CameraMovement::OnPreview(const std::vector<Vec2>& forward, float timeForward, const std::vector<Vec2>& backward,
                               float timeBackward, float delayBackward) {
    if (forward.size() < 2) {
        // The rules stop the player after announcing the tour, so control can only go back after that.
        After(0, GameController::ResumePlayer);
        return;
    }
    Start(ITour(forward, timeForward, backward, timeBackward, delayBackward));
}

// Takes the paths by value: the event passes references, which may be gone when the routine
// resumes after a wait.
Routine CameraMovement::ITour(std::vector<Vec2> forward, float timeForward, std::vector<Vec2> backward,
                              float timeBackward, float delayBackward) {
    m_stop = true;
    const Vec2 start = Position();
    co_await tween::Path(this, forward, timeForward).Linear();
    if (backward.size() >= 2 && !Approximately(timeBackward, 0)) {
        co_await tween::Path(this, backward, timeBackward).Linear().Delay(delayBackward);
    } else {
        // Without a usable way back the camera jumps to where it began. After a backward path it
        // stays at that path's end, and Follow eases it on from there.
        Owner().SetPosition(start);
    }
    m_stop = false;
    GameController::ResumePlayer();
}

}  // namespace stone

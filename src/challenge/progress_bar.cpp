/*
 * Lays out the pips for a run's waves and marks one as finished when the controller announces a
 * wave. OnInitProgressWave has to build the row first, as an announcement without pips has no
 * effect. The pips are kept in wave order, so a wave number leads straight to its pip.
 */
#include "challenge/progress_bar.h"

#include "challenge/challenge_controller.h"
#include "core/config/config_loader.h"
#include "core/main_model.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace stone {
namespace {

enum Pip { kToCome, kFinished, kBoss, kPipKinds };

}  // namespace

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
    schema.Field("m_itemWave", &ProgressBar::m_itemWave).Required();
    schema.Field("m_content", &ProgressBar::m_content).Required();
    schema.Field("m_sprites", &ProgressBar::m_sprites);
}

void ProgressBar::OnAuthor() {
    if (m_sprites.size() != kPipKinds) Refuse("m_sprites needs three pictures: to come, finished, boss");
}

void ProgressBar::OnCreate() {
    Listen(ChallengeController::onUpdateWaveEvent, [this](int wave) { Start(IWaitProgressWave(wave)); });
}

void ProgressBar::OnInitProgressWave(int wave) {
    const auto* level =
        ConfigLoader::instance->challenges->GetLeveLChallenge(std::to_string(MainModel::challengeLevel));
    m_itemWaves.clear();
    for (Object* child : m_content->Children()) DestroyNow(child);
    // Counts from 1, so i == wave is the last pip: of 5, the first four are still to come and the
    // fifth is the boss with its icon.
    for (int i = 1; i <= wave; ++i) {
        Image& pip = *m_itemWaves.emplace_back(Clone(m_itemWave, m_content));
        pip.SetActive(true);
        pip.SetSpriteAtNativeSize(m_sprites[i == wave ? kBoss : kToCome]);
        auto& icon = pip.Owner().Child<Image>("icon");
        icon.SetActive(i == wave);
        if (level && level->avatarBoss) icon.SetSpriteAtNativeSize(level->avatarBoss);
    }
}

Routine ProgressBar::IWaitProgressWave(int wave) {
    co_await RealSeconds(0.5f);
    // Besides having nothing to mark, an empty row would give the clamp below an upper bound of 0
    // under its lower bound of 1, which is undefined.
    if (m_itemWaves.empty()) co_return;
    // Wave 2 marks index 1. Of five pips, a wave of 0 marks the first and a wave of 9 the last.
    m_itemWaves[std::clamp(wave, 1, static_cast<int>(m_itemWaves.size())) - 1]->sprite = m_sprites[kFinished];
}

}  // namespace stone

/*
 * Fills one challenge card from its configuration entry and the saved progress, and handles the
 * clicks on its chests and play button. OnInitialized has to come first, since it sets the level
 * and the m_config that the other methods read. What is won comes from the level's statistics and
 * what is claimed from a separate stored number; a chest can be opened while the first is ahead of
 * the second. The lock is settled last, and a card whose map level has been reached opens itself
 * after a short wait.
 */
#include "challenge/popups/item_level_challenge.h"

#include <algorithm>

#include <fmt/format.h>

#include "challenge/challenge_controller.h"
#include "core/config/config_loader.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/widgets/click.h"

namespace stone {

namespace {

constexpr auto FORMAT_PASSED = "Passed {0}/{1}";
constexpr int kDifficulties = 3;
constexpr int kComingSoonLevel = 70;
constexpr Color kHarderBossFrame{1, 0.3f, 0.3f, 1};

// Levels from 70 up give "COMING SOON" and levels of 0 or less give an empty text, so 12 becomes
// "Level 12 unlock".
std::string UnlockText(int levelUnlock) {
    if (levelUnlock >= kComingSoonLevel) return "COMING SOON";
    return levelUnlock <= 0 ? "" : fmt::format("Level {0} unlock", levelUnlock);
}

}  // namespace

void ItemLevelChallenge::Describe(Schema<ItemLevelChallenge>& schema) {
    schema.Field("m_border", &ItemLevelChallenge::m_border).Required();
    schema.Field("m_avatarBoss", &ItemLevelChallenge::m_avatarBoss).Required();
    schema.Field("m_buttonPlay", &ItemLevelChallenge::m_buttonPlay).Required();
    schema.Field("m_textChallenge", &ItemLevelChallenge::m_textChallenge).Required();
    schema.Field("m_textPassed", &ItemLevelChallenge::m_textPassed).Required();
    schema.Field("m_textUnlockLevel", &ItemLevelChallenge::m_textUnlockLevel).Required();
    schema.Field("m_slider", &ItemLevelChallenge::m_slider).Required();
    schema.Field("m_contentProgress", &ItemLevelChallenge::m_contentProgress).Required();
    schema.Field("m_contentStars", &ItemLevelChallenge::m_contentStars).Required();
    schema.Field("m_objectPassed", &ItemLevelChallenge::m_objectPassed).Required();
    schema.Field("m_objectStar", &ItemLevelChallenge::m_objectStar).Required();
    schema.Field("m_objectLock", &ItemLevelChallenge::m_objectLock).Required();
    schema.Field("m_progressPassed", &ItemLevelChallenge::m_progressPassed).Required();
    schema.Field("m_objectGrayScale", &ItemLevelChallenge::m_objectGrayScale).Required();
    schema.Field("m_spriteRewards", &ItemLevelChallenge::m_spriteRewards).Required();
    schema.Field("m_spriteStars", &ItemLevelChallenge::m_spriteStars).Required();
    schema.Field("m_colors", &ItemLevelChallenge::m_colors).Required();
    schema.Handler("PlayOnclick", &ItemLevelChallenge::PlayOnclick);
}

void ItemLevelChallenge::OnAuthor() {
    // The chest icons, stars and text colours are picked with index 0 or 1, so a shorter list
    // would be read past its end.
    if (m_spriteRewards.size() != 2 || m_spriteStars.size() != 2 || m_colors.size() != 2) {
        Refuse("m_spriteRewards, m_spriteStars and m_colors need two entries each");
    }
}

void ItemLevelChallenge::OnInitialized(int number, bool tutorialShown) {
    level = number;
    isTutorial = tutorialShown;
    m_config = ConfigLoader::instance->challenges->GetLeveLChallenge(std::to_string(level));
    m_textUnlockLevel->text = UnlockText(m_config->levelUnlock);
    OnDisplay();
}

// The highest difficulty counts from 0, so one is added to get a number of wins: a stored 1 means
// 2 won. Without statistics the result is 0, and the clamp keeps it between 0 and 3 whatever is
// stored.
int ItemLevelChallenge::DifficultiesWon() const {
    const auto [found, highest] = MainModel::GetStatsChallengeLevel(level);
    return found ? std::clamp(highest + 1, 0, kDifficulties) : 0;
}

// The difficulty must lie above the last one claimed and below the number won. With 0 claimed and
// 2 won, difficulty 1 passes both tests, while 0 fails the first and 2 fails the second.
bool ItemLevelChallenge::IsClaimable(ChallengeType type) const {
    const int difficulty = static_cast<int>(type);
    return MainModel::GetPassedChallengeLevel(level) < difficulty && difficulty < DifficultiesWon();
}

// Chests and stars are cloned here without clearing earlier ones, so this runs once for a card.
// Later changes to the chests go through ShowChests.
void ItemLevelChallenge::OnDisplay() {
    m_border->color = m_config->isHarderBoss ? kHarderBossFrame : Color{};
    m_avatarBoss->sprite = m_config->avatarBoss;
    BuildChests();
    ShowChests();
    ShowProgress();

    const ChallengeType next = ChallengeController::NextDifficulty(level);
    // A harder boss is labelled Hard whatever comes next, but the stars below still follow the
    // next difficulty: at 1, stars 0 and 1 are on and star 2 is off.
    m_textChallenge->text = EnumName(m_config->isHarderBoss ? ChallengeType::Hard : next);
    for (int star = 0; star < std::ssize(m_config->levelInfo); ++star) {
        Image& image = Clone(m_objectStar, m_contentStars.Get());
        image.SetActive(true);
        image.sprite = m_spriteStars[star <= static_cast<int>(next) ? 1 : 0];
    }
    m_buttonPlay->interactable = isTutorial ? DifficultiesWon() < kDifficulties : level == 0;
    // Has to follow the star loop, because the grey tint is put on the stars that exist at that
    // moment.
    LockChallenge();
}

void ItemLevelChallenge::BuildChests() {
    for (const LevelInfo& info : m_config->levelInfo) {
        Button& chest = Clone(m_objectPassed, m_contentProgress.Get());
        chest.Owner().SetName("chest-" + std::string(EnumName(info.challengeType)));
        chest.SetActive(true);
        chest.clickEvent.Add(this, [this, type = info.challengeType] { PassedLevelOnclick(type); });
    }
}

void ItemLevelChallenge::ShowChests() const {
    for (int i = 0; i < m_contentProgress->ChildCount(); ++i) {
        // Child i is taken for the chest of levelInfo[i]. That holds because BuildChests adds them
        // in this order; a foreign child in the container would shift the match.
        const ChallengeType type = m_config->levelInfo[i].challengeType;
        const bool claimable = IsClaimable(type);
        Object& chest = m_contentProgress->ChildAt(i);
        chest.Require<Button>().interactable = claimable;
        chest.Child("light").SetActive(claimable);
        // The icon goes by what is won, not by what is claimed, so an emptied chest keeps its
        // earned picture while its light goes out.
        chest.Child<Image>("icon").sprite = m_spriteRewards[static_cast<int>(type) < DifficultiesWon() ? 1 : 0];
        chest.Require<ClipPlayer>().Play(claimable ? "claimable" : "still");
    }
}

void ItemLevelChallenge::ShowProgress() {
    const int won = DifficultiesWon();
    const auto total = m_config->levelInfo.size();
    m_textPassed->text = fmt::format(FORMAT_PASSED, won, total);

    // An entry without difficulties would divide by zero, hence the floor of 1.
    const float step = 1 / static_cast<float>(std::max<std::size_t>(total, 1));
    const bool isNew = std::ranges::any_of(m_config->levelInfo,
                                           [this](const LevelInfo& info) { return IsClaimable(info.challengeType); });
    // While a chest waits to be claimed, the bar starts one step short and then grows: with 2 of 3
    // won it goes from 1/3 to 2/3. A claimable chest implies at least one win, so the start is not
    // negative.
    m_slider->fillAmount = step * static_cast<float>(isNew ? won - 1 : won);
    if (isNew) tween::Fill(*m_slider, step * static_cast<float>(won), 0.5f).Delay(0.5f);
}

void ItemLevelChallenge::LockChallenge() {
    // The saved list of unlock levels decides, not the map level itself, so cards with the same
    // levelUnlock share one entry.
    const bool locked = std::ranges::count(MainModel::unlockChallengeLevels, m_config->levelUnlock) == 0;
    ShowLocked(locked);
    if (locked && MainModel::GetMapLevel() >= m_config->levelUnlock) Start(UnlockLevel(1));
}

Routine ItemLevelChallenge::UnlockLevel(float duration) {
    co_await Seconds(duration);
    // Recorded before the text shrinks, so the unlock does not depend on the animation reaching
    // its end.
    MainModel::UnlockLevelChallenge(m_config->levelUnlock);
    co_await tween::Scale(m_textUnlockLevel, 0, 0.4f);
    ShowLocked(false);
}

void ItemLevelChallenge::ShowLocked(bool locked) const {
    m_textUnlockLevel->SetActive(locked);
    m_objectLock->SetActive(locked);
    m_progressPassed->SetActive(!locked);
    m_buttonPlay->SetActive(!locked);
    UpdateObjectGrayScale(locked);
    if (!locked) ShowChests();  // Hiding them has stopped their clips.
}

void ItemLevelChallenge::UpdateObjectGrayScale(bool grey) const {
    for (const Ref<Object>& part : m_objectGrayScale) {
        if (Image* image = part->Get<Image>()) image->grey = grey;
        if (Label* label = part->Get<Label>()) label->color = m_colors[grey ? 0 : 1];
    }
    // The stars are cloned at run time and cannot be in the authored list, so they are reached
    // through their container.
    for (Image* star : m_contentStars->GetAllInChildren<Image>()) star->grey = grey;
}

void ItemLevelChallenge::PassedLevelOnclick(ChallengeType type) {
    PlayClick();
    if (!IsClaimable(type)) return;
    // Added up before the claim is recorded, because IsClaimable reads the stored claim. With 0
    // claimed and all three won, a click on 2 pays for 1 and 2, while a click on 1 leaves 2 for
    // later.
    int coins = 0;
    for (const LevelInfo& info : m_config->levelInfo) {
        if (info.challengeType <= type && IsClaimable(info.challengeType)) coins += info.coin;
    }
    ChallengeController::ClaimRewardChallengeLevels(level, type);
    MainController::BonusCoin(coins);
    ShowChests();
}

void ItemLevelChallenge::PlayOnclick() {
    // The play call takes no argument, so the chosen level has to be in MainModel before it.
    MainModel::challengeLevel = level;
    ChallengeController::PlayLevelChallenge();
}

}  // namespace stone

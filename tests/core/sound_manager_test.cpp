/*
 * Checks the static sound manager through the objects it returns: how long they live, whether they
 * are positioned, which clip they hold and how loud they are. Plays and mutes act on the same
 * shared state, so the order of calls within a test matters. Mute choices and the selected skin
 * are also followed through a restart.
 */
#include "core/sound_manager.h"

#include "core/main_model.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace stone {

namespace {

class Sounds : public EngineTest {
protected:
    Sounds() { StartServices(); }

    static AudioSource& Source(Object* sound) { return ObjectArg(sound)->Require<AudioSource>(); }
};

TEST_F(Sounds, OnlyTheCoinIsThrottledAndOnlyByPlaysWithoutAPosition) {
    // This positioned play succeeds without starting the waiting time, since the plain play right
    // after it is accepted too. Within that time, however, a positioned coin is refused like a
    // plain one.
    EXPECT_TRUE(SoundManager::PlaySound3D("collect_coin", 5, false, {}));
    EXPECT_TRUE(SoundManager::PlaySound("collect_coin"));
    RunFor(0.05f);
    EXPECT_FALSE(SoundManager::PlaySound("collect_coin"));
    EXPECT_FALSE(SoundManager::PlaySound3D("collect_coin", 5, false, {}));
    // Now 0.12 s have passed since the accepted plain play.
    RunFor(0.07f);
    EXPECT_TRUE(SoundManager::PlaySound("collect_coin"));
    // A loop is let through directly after an accepted coin.
    EXPECT_TRUE(SoundManager::PlaySound("collect_coin", true));
    EXPECT_TRUE(SoundManager::PlaySound("ui_click") && SoundManager::PlaySound("ui_click"));
}

TEST_F(Sounds, ASoundGoesWhenItEndsAndALoopStays) {
    const Ref<Object> once = SoundManager::PlaySound3D("ui_click", 5, false, {3, 4});
    const Ref<Object> loop = SoundManager::PlaySound("ui_click", true);
    const Ref<Object> unknown = SoundManager::PlaySound("no-such-clip");
    Frame();
    EXPECT_EQ(once->Position(), Vec2(3, 4));
    EXPECT_TRUE(Source(once).positioned && !Source(loop).positioned);
    RunFor(2);
    EXPECT_TRUE(!once && !unknown && loop);
}

TEST_F(Sounds, MusicStaysUntilItIsStopped) {
    const Ref<Object> menu = SoundManager::PlaySound("music_menu", true, true);
    // While one piece of music plays, a request for another returns the object already playing.
    EXPECT_EQ(SoundManager::PlaySound("music_boss", true, true), menu.Get());
    SoundManager::StopMusic();
    // The new music starts in the same frame as the stop; the old object is gone only after the
    // next frame.
    EXPECT_EQ(Source(SoundManager::PlaySound("music_boss", true, true)).clip->name, "music_boss");
    Frame();
    EXPECT_FALSE(menu);
}

TEST_F(Sounds, ATemporaryMuteEndsInWhatThePlayerChose) {
    const AudioSource& sound = Source(SoundManager::PlaySound("boss_alert", true));
    SoundManager::MuteMusic(true, true);
    const AudioSource& music = Source(SoundManager::PlaySound("music_menu", true, true));
    // The second argument decides whether the choice is stored: here the stored setting stays 1.
    // Lifting both mutes later restores the sound, but the music stays at 0 because its mute was
    // stored.
    SoundManager::MuteSound(true, false);
    EXPECT_EQ(sound.volume + music.volume, 0);
    EXPECT_EQ(m_settings.GetInt("sound-setting"), 1);
    SoundManager::MuteMusic(false, false);
    SoundManager::MuteSound(false, false);
    EXPECT_EQ(sound.volume, 1);
    EXPECT_EQ(music.volume, 0);
}

TEST_F(Sounds, QuittingSavesASelectionAndTheSwitchesComeBack) {
    SoundManager::MuteSound(true, true);
    MainModel::SelectSkin(4);
    // Nothing is saved explicitly after the selection, so quitting has to write it.
    Relaunch();
    StartServices();
    EXPECT_EQ(MainModel::m_currentSkin, 4);
    EXPECT_TRUE(SoundManager::IsMusicOn() && !SoundManager::IsSoundOn());
}

}  // namespace

}  // namespace stone

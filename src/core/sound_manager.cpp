/*
 * Plays each sound on its own clone of one prefab, an AudioHelper that ends itself when a clip
 * that does not loop is over. The static calls go through s_api, the first instance created; the
 * play calls and StopMusic do nothing without it, while the mute calls and the two queries need it
 * to exist. Effects that are still alive are listed in m_sounds so that a switch can reach their
 * volume, and music has a single slot of its own. The switches act on volume alone, so muted
 * sounds keep running.
 */
#include "core/sound_manager.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/model/stored.h"
#include "engine/audio/audio_source.h"
#include "engine/base/application.h"
#include "engine/base/settings.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

namespace {

constexpr float kCoinInterval = 0.1f;

float VolumeOf(bool on) {
    return on ? 1 : 0;
}

}  // namespace

void AudioHelper::Describe(Schema<AudioHelper>& schema) {
    schema.Field("m_source", &AudioHelper::m_source).Required();
}

void AudioHelper::Play(const AudioClip* clip, bool loop) {
    m_source->positioned = false;
    Begin(clip, loop);
}

void AudioHelper::Play3D(const AudioClip* clip, float distance, bool loop, Vec2 position) {
    Owner().SetPosition(position);
    m_source->hearingDistance = distance;
    Begin(clip, loop);
}

AudioSource& AudioHelper::Source() const {
    return *m_source;
}

void AudioHelper::Begin(const AudioClip* clip, bool loop) {
    m_source->clip = clip;
    m_source->loop = loop;
    m_source->Play();
    // A looping sound gets no wait and lasts until its object is destroyed from outside.
    if (!loop) Start(WaitComplete());
}

Routine AudioHelper::WaitComplete() {
    // This relies on Begin having called Play first; a source that has not started would count as
    // finished.
    co_await Until([this] { return !m_source->IsPlaying(); });
    Destroy(this);
}

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Field("m_audioPrefab", &SoundManager::m_audioPrefab).Required();
}

Object* SoundManager::PlaySound(std::string_view clipName, bool loop, bool music) {
    return PlaySound(GetClip(clipName), loop, music);
}

Object* SoundManager::PlaySound(const AudioClip* clip, bool loop, bool music) {
    if (!s_api) return nullptr;
    // Music leaves here, before the throttle, and records no start time.
    if (music) return &s_api->PlayMusic(clip, loop);
    if (s_api->IsThrottled(clip, loop)) return nullptr;
    // Only a sound that really starts is recorded, so skipped ones do not prolong the pause. Coins
    // at 0, 0.06 and 0.12 seconds play, skip and play, as 0.12 is measured from 0.
    if (clip) s_api->m_duration[clip->name] = Time::Now();
    AudioHelper& sound = s_api->NewSound();
    sound.Play(clip, loop);
    return &sound.Owner();
}

Object* SoundManager::PlaySound3D(std::string_view clipName, float distance, bool loop, Vec2 position) {
    return PlaySound3D(GetClip(clipName), distance, loop, position);
}

Object* SoundManager::PlaySound3D(const AudioClip* clip, float distance, bool loop, Vec2 position) {
    if (!s_api || s_api->IsThrottled(clip, loop)) return nullptr;
    AudioHelper& sound = s_api->NewSound();
    sound.Play3D(clip, distance, loop, position);
    return &sound.Owner();
}

void SoundManager::StopMusic() {
    // The slot is emptied in the same step, so a PlaySound for music right after this finds it
    // free and starts the new track.
    if (s_api) Destroy(std::exchange(s_api->m_music, nullptr));
}

void SoundManager::MuteSound(bool mute, bool save) {
    s_api->Switch(s_api->m_soundOn, mute, save);
    for (AudioSource* sound : s_api->m_sounds) {
        if (sound) sound->volume = VolumeOf(s_api->m_soundOn);
    }
}

void SoundManager::MuteMusic(bool mute, bool save) {
    s_api->Switch(s_api->m_musicOn, mute, save);
    if (s_api->m_music) s_api->m_music->volume = VolumeOf(s_api->m_musicOn);
}

bool SoundManager::IsMusicOn() {
    return s_api->m_musicOn;
}

bool SoundManager::IsSoundOn() {
    return s_api->m_soundOn;
}

const AudioClip* SoundManager::GetClip(std::string_view clipName) {
    return Assets::Get().Find<AudioClip>(clipName);
}

void SoundManager::OnCreate() {
    World::Get().KeepAcrossScenes(Owner());
    // The first instance stays in charge; a later one does not replace it.
    if (!s_api) s_api = this;
    LoadCache();
    // The coin clip is the only one with an interval, so no other clip is throttled.
    m_durationConfig = {{GameConstant::AUDIO_COLLECT_COIN, kCoinInterval}};
    Listen(Application::Get().quitEvent, &MainModel::SaveAllInfo);
    // Finding a clip has the device decode it ahead of its first play.
    for (const std::string& name : Assets::Get().Names(AudioClip::kKind)) GetClip(name);
}

Object& SoundManager::PlayMusic(const AudioClip* clip, bool loop) {
    // A request while music plays changes nothing, neither clip nor loop, and gives back the
    // object that is already playing.
    if (!m_music) {
        AudioHelper& music = Clone(m_audioPrefab);
        music.Play(clip, loop);
        m_music = music.Source();
        m_music->volume = VolumeOf(m_musicOn);
    }
    return m_music->Owner();
}

bool SoundManager::IsThrottled(const AudioClip* clip, bool loop) const {
    // The two contains checks also guard the lookups below, since at() throws on a missing key.
    // Loops, clips without an interval and first plays pass.
    if (loop || !clip || !m_durationConfig.contains(clip->name) || !m_duration.contains(clip->name)) return false;
    return Time::Now() - m_duration.at(clip->name) < m_durationConfig.at(clip->name);
}

AudioHelper& SoundManager::NewSound() {
    // References to sounds that have ended are empty by now; dropping them here keeps the list
    // from growing with each effect.
    std::erase_if(m_sounds, [](const Ref<AudioSource>& sound) { return !sound; });
    AudioHelper& sound = Clone(m_audioPrefab);
    // The volume is set before the caller starts the clip, so an effect begun while muted is
    // silent from its first moment.
    m_sounds.emplace_back(sound.Source())->volume = VolumeOf(m_soundOn);
    return sound;
}

// `on` refers to one of the two member switches, so LoadCache can overwrite it. If sound is stored
// as off, an unmute without save sets it to true and then reads back false. The callers therefore
// take the volume from the member afterwards and not from `mute`.
void SoundManager::Switch(bool& on, bool mute, bool save) {
    on = !mute;
    if (save) {
        SaveCache();
    } else if (!mute) {
        LoadCache();
    }
}

void SoundManager::LoadCache() {
    m_musicOn = stored::Read(GameConstant::PLAYER_PREF_MUSIC, true);
    m_soundOn = stored::Read(GameConstant::PLAYER_PREF_SOUND, true);
}

void SoundManager::SaveCache() const {
    stored::Write(GameConstant::PLAYER_PREF_MUSIC, m_musicOn);
    stored::Write(GameConstant::PLAYER_PREF_SOUND, m_soundOn);
    Settings::Get().Flush();
}

}  // namespace stone

/*
 * Reads packed archives and pictures on worker threads, while routines wait for the results frame
 * by frame. The init event starts three archive loads side by side; each archive joins the asset
 * library, and either the game or the home one then starts its scene load. That load waits for its
 * bundle, holds the scene, announces it, and releases it once m_activeScene is set. Pictures are
 * cached by file, and a record of each image's last request decides whether a late result is
 * shown.
 */
#include "core/game_asset_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/game_utils.h"
#include "core/remote_config.h"
#include "core/system_controller.h"
#include "engine/assets/archive.h"
#include "engine/assets/assets.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace stone {

namespace {

Routine IAwait(Job job) {
    // The wait comes before the first check, so even a job that is already done costs one frame.
    do {
        co_await NextFrame();
    } while (!job.IsDone());
}

/// Reads and unscrambles a packed file on worker threads, the last of which runs `use`, unless there is no such file.
Routine IDecode(std::string file, std::function<void(Bytes)> use) {
    std::optional<Bytes> bytes;
    // The job writes into a local of this routine, so `bytes` may be read only after the wait
    // below.
    Job reading([&bytes, &file, &assets = Assets::Get()] { bytes = assets.ReadFile(file); });
    co_await IAwait(std::move(reading));
    if (!bytes) co_return;
    Job decoding = GameUtils::DecryptXOR(std::move(*bytes), Application::Get().identifier, std::move(use));
    co_await IAwait(std::move(decoding));
}

void Show(const Picture& picture, Image& image, bool nativeSize) {
    image.sprite = picture.GetSprite();
    if (nativeSize) image.SetNativeSize();
}

}  // namespace

void GameAssetManager::LoadScene(SceneState state) {
    if (state != SceneState::Loading) Restart(m_sceneLoad, ILoadScene(state));
}

Object* GameAssetManager::GetLevel(std::string_view levelName) const {
    return Assets::Get().FindTemplate(fmt::format("{}{}", kLevelPrefix, levelName));
}

Object* GameAssetManager::GetLevelChallenge(std::string_view levelName) const {
    return GetLevel(fmt::format("challenge-{}", levelName));
}

void GameAssetManager::ReleaseLevel(std::string_view levelName) const {
    Assets::Get().ReleaseTemplate(fmt::format("{}{}", kLevelPrefix, levelName));
}

void GameAssetManager::GetAvatar(int skin, Image* image, bool nativeSize) {
    ShowPicture(fmt::format("avatars/avatar-{}.png", skin), image, nativeSize);
}

void GameAssetManager::GetWeapon(int skin, Image* image, bool nativeSize) {
    ShowPicture(fmt::format("weapons/weapon-{}.png", skin), image, nativeSize);
}

void GameAssetManager::OnCreate() {
    // A second instance stops here, so it neither replaces the first nor loads the archives again.
    if (api) return;
    api = this;
    World::Get().KeepAcrossScenes(Owner());
    Listen(SystemController::initBundleEvent, &GameAssetManager::OnInit);
}

void GameAssetManager::OnInit() {
    // Decided here, so that a remote value that arrives meanwhile cannot start both scenes, or neither.
    const bool play = RemoteConfig::forcePlayBegin;
    // With `play` true the game archive starts its scene and the home archive is only mounted;
    // with `play` false it is the other way round.
    Start(ILoadBundle(kGameArchive, &m_bundleGame, play ? std::optional(SceneState::Game) : std::nullopt));
    Start(ILoadBundle(kLevelsArchive, &m_bundleLevels, std::nullopt));
    Start(ILoadBundle(kHomeArchive, &m_bundleHome, play ? std::nullopt : std::optional(SceneState::Home)));
}

Routine GameAssetManager::ILoadBundle(std::string file, std::optional<Bundle>* bundle,
                                      std::optional<SceneState> sceneToLoad) {
    std::optional<std::vector<archive::Member>> library;
    std::string fault = "it is missing";
    // Runs on a worker thread, so a failure is caught here and kept as text for the code after the
    // wait. If there is no file this never runs, and the text set above stands.
    Routine opening = IDecode(file, [&library, &fault](Bytes bytes) {
        try {
            library = archive::Read(std::move(bytes));
        } catch (const AssetError& error) {
            fault = error.what();
        }
    });
    co_await opening;
    // The packer never writes an archive without members, but a file cut short to nothing opens as one.
    if (library && library->empty()) {
        library.reset();
        fault = "it is empty";
    }
    if (!library) {
        Application::Get().Quit(
            fmt::format("Cannot open {}: {}. Please install the game again.", Assets::Get().PathOf(file), fault));
        co_return;
    }

    // The scene's name is copied out before the mount takes the library's contents, after which
    // this iterator must not be used.
    const auto scene = std::ranges::find(*library, "scenes", &archive::Member::kind);
    *bundle = Bundle{scene != library->end() ? scene->name : ""};
    Assets::Get().Mount(std::move(*library));
    if (sceneToLoad) LoadScene(*sceneToLoad);
}

Routine GameAssetManager::ILoadScene(SceneState state) {
    // Cleared at the start, so that a release given to an earlier load does not let this one
    // through.
    m_activeScene = false;
    co_await EndOfFrame();
    const std::optional<Bundle>& bundle = state == SceneState::Home ? m_bundleHome : m_bundleGame;
    while (!bundle) co_await NextFrame();

    const std::optional<HeldScene> scene = World::Get().HoldScene(bundle->scene);
    if (!scene) co_return;
    completeEvent.Raise(state);
    while (!m_activeScene) co_await NextFrame();
    scene->Release();
}

void GameAssetManager::ShowPicture(const std::string& file, Image* image, bool nativeSize) {
    if (const auto cached = m_pictures.find(file); cached != m_pictures.end()) {
        // The image may still be waiting for an earlier picture; dropping that request keeps the
        // late result from replacing this one.
        m_awaited.erase(image);
        if (image) Show(*cached->second, *image, nativeSize);
    } else {
        m_awaited[image] = file;
        Start(ILoadPicture(file, image, nativeSize));
    }
}

Routine GameAssetManager::ILoadPicture(std::string file, Ref<Image> image, bool nativeSize) {
    // The address is taken before the wait and serves only as a key for the lookup; it is not
    // followed.
    const Image* const asker = image;
    std::optional<Bitmap> bitmap;
    bool read = false;  // a missing file is a picture not drawn yet, and is not reported
    Routine decoding = IDecode(file, [&bitmap, &read](const Bytes& bytes) {
        bitmap = Bitmap::FromPng(bytes);
        read = true;
    });
    co_await decoding;
    if (read && !bitmap) log::Warning("{} is damaged, so it is not shown", Assets::Get().PathOf(file));

    const auto awaited = m_awaited.find(asker);
    // If an image asks for weapon 3 and then for weapon 7, its entry names the file of 7, so the
    // result for 3 is cached but not shown.
    const bool wanted = awaited != m_awaited.end() && awaited->second == file;
    if (wanted) m_awaited.erase(awaited);
    if (!bitmap) co_return;
    // Two requests for one file can be decoded side by side; the first to finish fills the cache,
    // and the bitmap of the other is dropped.
    if (!m_pictures.contains(file)) m_pictures[file] = std::make_shared<Picture>(file, std::move(*bitmap));
    if (wanted && image) Show(*m_pictures[file], *image, nativeSize);
}

}  // namespace stone

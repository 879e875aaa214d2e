#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace stone {

class Image;
class Picture;

/// Opens the scrambled archives and pictures off the main thread, and loads scenes with their activation held.
class GameAssetManager : public Component {
public:
    static constexpr auto kHomeArchive = "bundles/scene-main";
    static constexpr auto kGameArchive = "bundles/scene-level";
    static constexpr auto kLevelsArchive = "bundles/levels";
    static constexpr std::string_view kLevelPrefix = "level-";

    static inline Ref<GameAssetManager> api;
    static inline Event<float> updateEvent;
    /// Raised once for each held load, when it is ready to be released.
    static inline Event<SceneState> completeEvent;

    /// Loads `Home` or `Game` and holds it, in place of any load that is held already.
    void LoadScene(SceneState state);
    /// Releases the load that is under way, now or as soon as it is ready.
    void ActiveScene() { m_activeScene = true; }

    bool levelsReady() const { return m_bundleLevels.has_value(); }
    // Both give null when there is no such level.
    Object* GetLevel(std::string_view levelName) const;
    Object* GetLevelChallenge(std::string_view levelName) const;
    /// Once a level is cloned, its template only takes room until it is played again.
    void ReleaseLevel(std::string_view levelName) const;

    // A picture is set at once when it is cached, and otherwise a few frames later. A missing one changes nothing.
    void GetAvatar(int skin, Image* image, bool nativeSize);
    void GetWeapon(int skin, Image* image, bool nativeSize);

    bool m_activeScene = false;

private:
    /// An archive whose entries have joined the asset library.
    struct Bundle {
        std::string scene;  ///< Its first, if it has any.
    };

    void OnCreate() override;
    void OnInit();
    Routine ILoadBundle(std::string file, std::optional<Bundle>* bundle, std::optional<SceneState> sceneToLoad);
    Routine ILoadScene(SceneState state);
    void ShowPicture(const std::string& file, Image* image, bool nativeSize);
    Routine ILoadPicture(std::string file, Ref<Image> image, bool nativeSize);

    std::optional<Bundle> m_bundleHome;
    std::optional<Bundle> m_bundleGame;
    std::optional<Bundle> m_bundleLevels;
    RoutineHandle m_sceneLoad;
    std::map<std::string, std::shared_ptr<Picture>> m_pictures;  ///< By file
    /// What each waiting image last asked for, so that a slow picture cannot replace a later one.
    std::map<const Image*, std::string> m_awaited;
};

}  // namespace stone

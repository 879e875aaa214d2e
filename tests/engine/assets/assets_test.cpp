/*
 * Mounts an archive holding one template, defines a second one outside it, and releases both. The
 * reference to the archived template goes empty while the other stays valid, and asking for the
 * archived one again builds it afresh.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "engine/assets/archive.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "packer/build.h"
#include "support/engine_test.h"

namespace stone {
namespace {

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AReleasedTemplateFromAnArchiveIsBuiltAgainWithWhatItUses) {
    Data library;
    library.Set("templates",
                packer::ParseYaml("far: {position: [3, 0], SpriteRenderer: {sprite: guns/gun-1}}", "test"));
    Assets& assets = Assets::Get();
    assets.Mount(archive::Read(archive::Write(library)));
    Define("templates", "near: {position: [4, 0]}");

    const Ref<Object> far = assets.FindTemplate("far");
    const Ref<Object> near = assets.FindTemplate("near");
    assets.ReleaseTemplate("far");
    assets.ReleaseTemplate("near");
    EXPECT_FALSE(far);
    EXPECT_TRUE(near);

    EXPECT_EQ(assets.FindTemplate("far")->Position(), Vec2(3, 0));
    // Textures are compared by address: the one the sprite draws from must be the very object
    // found under a name listed for the template, not an equal copy.
    const std::vector<std::string> textures = assets.NamesUsedBy(*assets.FindData("templates", "far"), "textures");
    const Texture* common = FindSprite("guns/gun-1")->texture;
    EXPECT_TRUE(
        std::ranges::any_of(textures, [&](const std::string& name) { return assets.Find<Texture>(name) == common; }));
}

}  // namespace
}  // namespace stone

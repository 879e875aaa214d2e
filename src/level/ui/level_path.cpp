/*
 * Works out the levels from the last boss up to the next and gives each a node that shows how far
 * the player has come. InitBossInfo walks that range from its start and asks NodeImage for one
 * node after another. NodeImage clones a template when the row is too short and otherwise hands
 * back the node made earlier, so later calls redraw the same row.
 */
#include "level/ui/level_path.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "level/level_config.h"

namespace stone {
namespace {

// These values index m_spriteLevels, so their order and that of the pictures must change together.
enum Progress : std::size_t { kDone, kCurrent, kAhead, kProgressCount };

struct NodeKind {
    std::string_view node;
    std::string_view image;
};

NodeKind KindOf(std::string_view levelName) {
    if (LevelConfig::IsBonusLevel(levelName)) return {"node-bonus", "icon-bg/bg"};
    if (LevelConfig::IsSkinLevel(levelName)) return {"node-skin", "icon-bg/bg"};
    return {"node-normal", "bg"};
}

}  // namespace

void LevelPath::Describe(Schema<LevelPath>& schema) {
    schema.Field("m_nodeHolder", &LevelPath::m_nodeHolder).Required();
    schema.Field("m_bossAvatar", &LevelPath::m_bossAvatar).Required();
    schema.Field("m_spriteBoss", &LevelPath::m_spriteBoss).Required();
    schema.Field("m_spriteLevels", &LevelPath::m_spriteLevels);
}

void LevelPath::OnAuthor() {
    if (m_spriteLevels.size() != kProgressCount) Refuse("m_spriteLevels needs three pictures: done, current, ahead");
}

void LevelPath::InitBossInfo(int mapLevel, bool startAnim) {
    const LevelConfig& config = *LevelConfig::instance;
    const int first = config.GetLastBossLevel();
    const int boss = config.GetNextBossLevel();
    m_bossAvatar->SetSpriteAtNativeSize(FindBossAvatar(config.GetNextBossName()));

    // With first 5, boss 10 and mapLevel 7, nodes 0 to 4 stand for levels 5 to 9: 5 and 6 are
    // done, 7 is current, 8 and 9 are ahead. The boss level itself gets no node.
    for (int level = first; level < boss; ++level) {
        const int index = config.GetRealLevelIndex(level);
        Image& image = NodeImage(static_cast<std::size_t>(level - first), config.GetLevelName(index));
        // By level number: places in the list start again where it repeats.
        const Progress progress = level < mapLevel ? kDone : level == mapLevel ? kCurrent : kAhead;
        // A fill from an earlier call may still be running and would go on changing the amount set
        // below.
        tween::Kill(image);
        image.sprite = m_spriteLevels[progress];
        if (progress == kDone) image.fillAmount = 1;
        if (progress == kCurrent && startAnim) {
            image.fillAmount = 0;
            tween::Fill(image, 1, 0.5f);
        }
    }
}

const Sprite* LevelPath::FindBossAvatar(std::string_view name) const {
    const auto found = std::ranges::find_if(m_spriteBoss, [name](const Sprite* sprite) {
        // Compares what follows the first slash: "a/golem" gives "golem". Without a slash, find
        // returns npos, adding 1 wraps to 0, and the whole name is compared.
        return std::string_view(sprite->name).substr(sprite->name.find('/') + 1) == name;
    });
    return found != m_spriteBoss.end() ? *found : m_spriteBoss.front();
}

Image& LevelPath::NodeImage(std::size_t index, std::string_view levelName) {
    // Indices must come without gaps, since only the next free one adds a node.
    if (index == _nodes.size()) {
        const NodeKind kind = KindOf(levelName);
        Object& node = Clone(m_nodeHolder->Child(kind.node), m_nodeHolder);
        node.SetActive(true);
        _nodes.emplace_back(node.Child<Image>(kind.image));
    }
    return *_nodes[index];
}

}  // namespace stone

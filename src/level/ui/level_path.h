#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Image;
struct Sprite;

/// The levels between the last boss and the next one as a row of nodes, which ends in the next boss's portrait.
class LevelPath : public Component {
public:
    static void Describe(Schema<LevelPath>& schema);

    /// Draws the path with `mapLevel` as the current node, which with `startAnim` fills up. May be called again.
    void InitBossInfo(int mapLevel, bool startAnim);

private:
    void OnAuthor() override;
    /// The first portrait, for a boss that has none.
    const Sprite* FindBossAvatar(std::string_view name) const;
    Image& NodeImage(std::size_t index, std::string_view levelName);

    Ref<Object> m_nodeHolder;  ///< Holds the templates "node-normal", "node-bonus" and "node-skin", then the nodes.
    Ref<Image> m_bossAvatar;
    std::vector<const Sprite*> m_spriteBoss;    ///< Each named after the boss part of a level name.
    std::vector<const Sprite*> m_spriteLevels;  ///< Done, current, ahead
    std::vector<Ref<Image>> _nodes;
};

}  // namespace stone

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Image;
struct Sprite;

/// A pip for each wave of the run; the last one shows the boss.
class ProgressBar : public Component {
public:
    static void Describe(Schema<ProgressBar>& schema);

    void OnInitProgressWave(int wave);

private:
    void OnAuthor() override;
    void OnCreate() override;
    Routine IWaitProgressWave(int wave);

    Ref<Image> m_itemWave;
    Ref<Object> m_content;
    std::vector<const Sprite*> m_sprites;  ///< To come, finished, boss
    std::vector<Ref<Image>> m_itemWaves;
};

}  // namespace stone

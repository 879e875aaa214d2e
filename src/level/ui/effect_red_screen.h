#pragma once

#include "engine/scene/component.h"

namespace stone {

class ClipPlayer;
class Image;
struct Sprite;

/// The edges of the screen throb red while the hero's health is low.
class EffectRedScreen : public Component {
public:
    static void Describe(Schema<EffectRedScreen>& schema);

private:
    void OnCreate() override;
    void OnUpdateHealth(float remain, bool isPlus);

    Ref<Image> _img;
    Ref<ClipPlayer> _anim;
    const Sprite* _spriteBloodLight = nullptr;
    const Sprite* _spriteBloodStrong = nullptr;
};

}  // namespace stone

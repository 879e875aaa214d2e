#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/data.h"

namespace stone {

/// A text that is packed as it stands, for the game to parse.
struct TextAsset {
    static constexpr std::string_view kKind = "texts";
    static std::unique_ptr<TextAsset> Load(const std::string& /*name*/, const Data& data) {
        return std::make_unique<TextAsset>(data.Text());
    }

    explicit TextAsset(std::string content) : text(std::move(content)) {}

    std::string text;
};

}  // namespace stone

#pragma once

#include <filesystem>

namespace stone {

/// Where this user's games keep their files. When the system has no such place, a folder that cannot be written.
std::filesystem::path DefaultDataFolder();

}  // namespace stone

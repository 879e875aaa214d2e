/*
 * Asks SDL for the user's folder, and falls back to a path under /dev/null, where nothing can be
 * created.
 */
#include "platform/data_folder.h"

#include <memory>

#include <SDL.h>

namespace stone {

std::filesystem::path DefaultDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "stone-realm"), SDL_free);
    return path ? std::filesystem::path(path.get()) : std::filesystem::path("/dev/null/stone-realm");
}

}  // namespace stone

/*
 * Keeps named entries by kind and turns them into assets and object trees on demand. Mounting only
 * stores entries; a lookup decodes one that is still packed, then builds from its data and caches
 * the result. Trees and recorded uses are keyed by the address of an entry's data, so decoding and
 * releasing change that data in place and never move it. While an entry is being built,
 * `m_loading` points at it, and whatever is looked up meanwhile is recorded as its use.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/scene/tree_builder.h"

namespace stone {

/// While it lives, whatever is found counts as used by its entry.
class Assets::Loading {
public:
    // Loads nest, so the outer entry is remembered and put back at the end, also when a load
    // throws. If A loads B, uses go to A, then B, then A again.
    Loading(Assets& assets, const Data* entry) : m_assets(assets), m_outer(std::exchange(assets.m_loading, entry)) {}
    ~Loading() { m_assets.m_loading = m_outer; }

private:
    Assets& m_assets;
    const Data* m_outer;
};

Assets::Assets(std::string folder) : m_folder(std::move(folder)) {}

Assets::~Assets() = default;

std::string Assets::PathOf(std::string_view file) const {
    return fmt::format("{}/{}", m_folder, file);
}

std::optional<Bytes> Assets::ReadFile(std::string_view file) const {
    const std::string path = PathOf(file);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(size);
    std::ifstream stream(path, std::ios::binary);
    // A short read counts as failure, while an empty file gives empty bytes.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void Assets::Mount(Data library) {
    for (auto& [kind, entries] : library.TakeEntries()) {
        for (auto& [name, data] : entries.TakeEntries())
            m_library[kind].try_emplace(std::move(name), Entry{std::move(data), std::nullopt, true});
    }
}

void Assets::Mount(std::vector<archive::Member> members) {
    for (archive::Member& member : members) {
        auto& entries = m_library[member.kind];
        // Copied first, because the member, its name included, is moved away in the call that also
        // needs the key.
        const std::string name = member.name;
        entries.try_emplace(name, Entry{Data{}, std::move(member), false});
    }
}

void Assets::MountLibraryFile() {
    std::optional<Bytes> bytes = ReadFile(kLibraryFile);
    if (!bytes) throw AssetError(fmt::format("the game's assets are missing: cannot read {}", PathOf(kLibraryFile)));
    try {
        // The members are unzipped here, but their entries stay encoded until `FindData` asks for
        // them.
        Mount(archive::Read(std::move(*bytes), archive::Keep::kUnpacked));
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{}: {}", PathOf(kLibraryFile), error.what()));
    }
}

Assets::Entry* Assets::Find(std::string_view kind, std::string_view name) const {
    const auto entries = m_library.find(kind);
    if (entries == m_library.end()) return nullptr;
    const auto entry = entries->second.find(name);
    return entry == entries->second.end() ? nullptr : &entry->second;
}

const Data* Assets::FindData(std::string_view kind, std::string_view name) const {
    Entry* entry = Find(kind, name);
    if (!entry) return nullptr;
    // An entry that is not decoded always has `packed`, as both `Mount` and the releasing code see
    // to. If decoding throws, the flag stays false and the next call tries again.
    if (!entry->decoded) {
        try {
            entry->data = Data::Decode(entry->packed->Unpack());
        } catch (const AssetError& error) {
            throw AssetError(fmt::format("{}/{}: {}", kind, name, error.what()));
        }
        entry->decoded = true;
    }
    return &entry->data;
}

void Assets::ReleaseTemplate(std::string_view name) {
    // The entry keeps its place, so that what is known of its uses still holds when it comes back.
    Entry* entry = Find("templates", name);
    // An entry mounted as plain data has no packed bytes to come back from, so it is kept.
    if (!entry || !entry->packed || !entry->decoded) return;
    m_trees.erase(&entry->data);
    entry->data = Data{};
    entry->decoded = false;
}

std::vector<std::string> Assets::Names(std::string_view kind) const {
    std::vector<std::string> names;
    if (const auto entries = m_library.find(kind); entries != m_library.end()) {
        for (const auto& entry : entries->second) names.push_back(entry.first);
    }
    return names;
}

// Follows the recorded uses from entry to entry. `used` also marks what was visited, so cycles
// end: if A uses B and B uses A, both are found once. `entry` must be the stored data itself,
// since a copy has another address.
std::vector<std::string> Assets::NamesUsedBy(const Data& entry, std::string_view kind) const {
    std::set<const Data*> used;
    for (std::vector<const Data*> open{&entry}; !open.empty();) {
        const auto uses = m_uses.find(open.back());
        open.pop_back();
        if (uses == m_uses.end()) continue;
        for (const Data* next : uses->second) {
            if (used.insert(next).second) open.push_back(next);
        }
    }
    // What was used has been decoded; the rest need not be.
    std::vector<std::string> names = Names(kind);
    std::erase_if(names, [&](const std::string& name) { return !used.contains(&Find(kind, name)->data); });
    return names;
}

const void* Assets::FindLoaded(std::type_index type, std::string_view kind, std::string_view name, Loader load) {
    Entry* entry = Find(kind, name);
    // Recorded before the cache is checked, so that an entry also gets its use of an asset that
    // another one loaded earlier.
    if (m_loading && entry) m_uses[m_loading].insert(&entry->data);
    auto& loaded = m_loaded[type];
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second.get();
    const Data* data = FindData(kind, name);
    if (!data) return nullptr;
    const std::string key(name);
    const void* asset = nullptr;
    {
        const Loading loading(*this, data);
        asset = loaded.emplace(key, load(key, *data)).first->second.get();
    }
    // The asset keeps what it needs of its entry, which its packed bytes give again if it is ever asked for.
    if (entry->packed) {
        entry->data = Data{};
        entry->decoded = false;
    }
    return asset;
}

Object* Assets::FindTree(std::string_view kind, std::string_view name) {
    const Data* data = FindData(kind, name);
    if (!data) return nullptr;
    // A lookup during a build is a use by the entry being built. Only a template asked for outside
    // any build counts as requested, and it does so even when its tree is already cached.
    if (m_loading) {
        m_uses[m_loading].insert(data);
    } else if (kind == "templates") {
        m_requested.insert(data);
    }
    if (const auto known = m_trees.find(data); known != m_trees.end()) return known->second.get();

    // The tree is known before its fields are read, so that templates may refer to each other.
    const Loading loading(*this, data);
    TreeBuilder builder(*data);
    Object* root = m_trees.emplace(data, builder.BuildObjects(name)).first->second.get();
    try {
        builder.ReadFields();
    } catch (const AssetError&) {
        // Without this, the next call would return the half-read tree from the cache instead of
        // trying again.
        m_trees.erase(data);
        throw;
    }
    return root;
}

}  // namespace stone

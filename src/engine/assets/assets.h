#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/assets/data.h"
#include "engine/base/current.h"

namespace stone {

class Assets;
class Object;

/// An asset class names its kind and loads one entry of that kind, throwing an `AssetError` when it is broken:
///
///     static constexpr std::string_view kKind = "figures";
///     static std::unique_ptr<FigureData> Load(const std::string& name, const Data& data);
///
/// A component's field of type `const FigureData*` is then authored as the entry's name.
template <class T>
concept Asset = requires {
    T::kKind;
};

/// The packed assets: loose files, and a library of named entries by kind. What is loaded stays as long as the store.
class Assets : public Current<Assets> {
public:
    static constexpr std::string_view kLibraryFile = "library.pack";

    /// Starts with an empty library.
    explicit Assets(std::string folder);
    ~Assets();

    /// The full path of a packed file, and its content. Both are safe on any thread.
    std::string PathOf(std::string_view file) const;
    std::optional<Bytes> ReadFile(std::string_view file) const;

    /// Adds the entries of a map of kind to name to data. A name that is already there stays as it is.
    void Mount(Data library);
    /// The same for the members of an archive, which stay packed until they are asked for, and are unpacked again after
    /// they have been released: a player sees few levels of the many at a time.
    void Mount(std::vector<archive::Member> members);
    /// Mounts `kLibraryFile`; throws an `AssetError` when it is missing or damaged.
    void MountLibraryFile();

    /// Throws an `AssetError` when the entry is still encoded, and its bytes are damaged.
    const Data* FindData(std::string_view kind, std::string_view name) const;
    std::vector<std::string> Names(std::string_view kind) const;

    /// Null when there is no such entry.
    template <Asset T>
    const T* Find(std::string_view name) {
        const auto load = [](const std::string& key, const Data& data) -> std::shared_ptr<const void> {
            return T::Load(key, data);
        };
        return static_cast<const T*>(FindLoaded(typeid(T), T::kKind, name, load));
    }

    /// A template is an object tree outside the scene: none of its hooks run, and it is there to be cloned.
    Object* FindTemplate(std::string_view name) { return FindTree("templates", name); }
    Object* FindScene(std::string_view name) { return FindTree("scenes", name); }
    /// Frees a template from an archive, tree and data, until it is asked for again: for one that is cloned seldom and
    /// is large, such as a level. Nothing may point into its tree any longer.
    void ReleaseTemplate(std::string_view name);

    /// The names of that kind that an entry asked for while it loaded, directly or through other entries.
    std::vector<std::string> NamesUsedBy(const Data& entry, std::string_view kind) const;
    /// The entries of the templates that code has asked for since the last call.
    std::set<const Data*> TakeRequestedTemplates() { return std::exchange(m_requested, {}); }

private:
    class Loading;

    using Loader = std::shared_ptr<const void> (*)(const std::string&, const Data&);
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Entry {
        Data data;  ///< Null until it is decoded
        /// Of an entry from an archive, which can be decoded again.
        std::optional<archive::Member> packed;
        bool decoded = true;
    };

    /// Where the entry is, or will be once it is decoded; null when there is none.
    Entry* Find(std::string_view kind, std::string_view name) const;
    const void* FindLoaded(std::type_index type, std::string_view kind, std::string_view name, Loader load);
    Object* FindTree(std::string_view kind, std::string_view name);

    std::string m_folder;
    mutable ByName<ByName<Entry>> m_library;  ///< Decoding an entry on demand changes nothing that can be seen.
    std::unordered_map<std::type_index, ByName<std::shared_ptr<const void>>> m_loaded;
    std::unordered_map<const Data*, std::unique_ptr<Object>> m_trees;

    const Data* m_loading = nullptr;
    std::unordered_map<const Data*, std::set<const Data*>> m_uses;
    std::set<const Data*> m_requested;
};

}  // namespace stone

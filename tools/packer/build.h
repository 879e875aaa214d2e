#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"

namespace stone::packer {

namespace fs = std::filesystem;

/// One run of the packer: what its steps read, share and write. Every operation is safe on any thread.
/// A step is a function `void PackThings(Build&)`, listed in "pack.cpp", that throws an `AssetError` at a fault.
class Build {
public:
    Build(fs::path sourceFolder, fs::path outputFolder, fs::path cacheFolder);

    const fs::path& SourceFolder() const { return m_sourceFolder; }
    const fs::path& OutputFolder() const { return m_outputFolder; }
    /// The files with that extension (".svg") anywhere under a folder of the sources, sorted.
    std::vector<fs::path> Sources(std::string_view folder, std::string_view extension) const;
    /// A place in a source file, for messages.
    Origin OriginIn(const fs::path& source, int line) const;
    Data ReadYaml(const fs::path& source) const;

    /// What `make` gave for these very inputs in any earlier run, or else now. Put a version of the step among them.
    Bytes Cached(std::initializer_list<std::string_view> inputs, const std::function<Bytes()>& make) const;

    /// Writes a packed file unless it is up to date. Files that no step writes are removed at the end.
    void WriteFile(const std::string& name, const Bytes& content);
    /// Adds an entry to the library; a name that is used twice is a fault.
    void AddEntry(std::string_view kind, const std::string& name, Data data);
    /// What the earlier steps have added: kind to name to data.
    const Data& Library() const { return m_library; }

    void RemoveStaleFiles() const;

private:
    fs::path m_sourceFolder;
    fs::path m_outputFolder;
    fs::path m_cacheFolder;
    std::mutex m_mutex;
    Data m_library;
    std::vector<fs::path> m_written;
};

/// Throws an `AssetError` when the file cannot be read.
std::string ReadText(const fs::path& file);
Bytes ReadBytes(const fs::path& file);

/// `firstLine` is the line of `fileName` on which the text begins.
Data ParseYaml(const std::string& text, std::string_view fileName, int firstLine = 1);

/// Runs `job` for 0 to `count` - 1 on all cores, and rethrows the fault of the lowest index.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace stone::packer

/*
 * Gives the steps of a run what they share: sorted sources, a cache of costly results, packed
 * files, the library and work spread over the cores. Cached and WriteFile store through the same
 * atomic write, so a reader meets a whole file or none. A mutex guards each addition to the
 * library and to the list of written files. RemoveStaleFiles goes by that list, so it has to run
 * after the last WriteFile.
 */
#include "packer/build.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <md5.h>
#include <unistd.h>

namespace stone::packer {
namespace {

/// Whole or not at all, also when several packers share a folder.
void WriteAtomically(const fs::path& file, const Bytes& content) {
    static std::atomic<int> serial;
    fs::create_directories(file.parent_path());
    // The partial file lies beside its target, since a rename replaces a file in one go only
    // within a file system. Process id and serial keep packers and threads apart, as in
    // "a.png.812-3.partial".
    const fs::path partial = fmt::format("{}.{}-{}.partial", file.string(), getpid(), serial++);
    std::ofstream stream(partial, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    // Closing flushes what is still buffered, so a full disk may show only now. The check comes
    // before the rename, which leaves the old file in place on a fault.
    stream.close();
    if (!stream) throw AssetError(fmt::format("{}: cannot be written", file.string()));
    fs::rename(partial, file);
}

}  // namespace

Build::Build(fs::path sourceFolder, fs::path outputFolder, fs::path cacheFolder)
    : m_sourceFolder(std::move(sourceFolder)),
      m_outputFolder(std::move(outputFolder)),
      m_cacheFolder(std::move(cacheFolder)) {}

std::vector<fs::path> Build::Sources(std::string_view folder, std::string_view extension) const {
    std::vector<fs::path> files;
    if (!fs::is_directory(m_sourceFolder / folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(m_sourceFolder / folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

Origin Build::OriginIn(const fs::path& source, int line) const {
    return {("assets" / source.lexically_relative(m_sourceFolder)).string(), line};
}

Data Build::ReadYaml(const fs::path& source) const {
    const std::string text = ReadText(source);
    const std::string& name = *OriginIn(source, 1).file;
    // The name is part of the key because the parser gets it too: equal texts in two files have an
    // entry each.
    return Data::Decode(Cached({"yaml 1", name, text}, [&] { return ParseYaml(text, name).Encode(); }));
}

Bytes Build::Cached(std::initializer_list<std::string_view> inputs, const std::function<Bytes()>& make) const {
    std::string key;
    // Each input goes in with its length, so that the borders count: "ab", "c" gives "2:ab1:c" but
    // "a", "bc" gives "1:a2:bc".
    for (const std::string_view input : inputs) key += fmt::format("{}:{}", input.size(), input);
    char digest[MD5_DIGEST_STRING_LENGTH];
    const fs::path file =
        m_cacheFolder / MD5Data(reinterpret_cast<const std::uint8_t*>(key.data()), key.size(), digest);
    if (fs::exists(file)) return ReadBytes(file);
    // No lock is held here. Two threads that miss the same entry both make it, and the later
    // rename wins, so `make` must depend on nothing but the inputs. If it throws, nothing is
    // stored.
    Bytes made = make();
    WriteAtomically(file, made);
    return made;
}

void Build::WriteFile(const std::string& name, const Bytes& content) {
    const fs::path file = m_outputFolder / name;
    if (!fs::exists(file) || ReadBytes(file) != content) WriteAtomically(file, content);
    const std::lock_guard lock(m_mutex);
    // Noted even when the file was up to date, or RemoveStaleFiles would delete it.
    m_written.push_back(file);
}

void Build::AddEntry(std::string_view kind, const std::string& name, Data data) {
    const std::lock_guard lock(m_mutex);
    Data* entries = m_library.Find(kind);
    if (!entries) entries = &m_library.Set(kind, {});
    if (const Data* other = entries->Find(name)) {
        const Origin& first = other->Where();
        data.Fail(
            fmt::format("'{}' is among the {} already ({}:{})", name, kind, first.file ? *first.file : "", first.line));
    }
    entries->Set(name, std::move(data));
}

void Build::RemoveStaleFiles() const {
    // Gathered first and removed afterwards, as deleting during the walk could upset the iterator.
    // Any regular file in the output folder that this run has not noted goes, whoever put it
    // there.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(m_outputFolder)) {
        if (entry.is_regular_file() && std::ranges::count(m_written, entry.path()) == 0) stale.push_back(entry.path());
    }
    for (const fs::path& file : stale) fs::remove(file);
}

std::string ReadText(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

Bytes ReadBytes(const fs::path& file) {
    const std::string text = ReadText(file);
    return {text.begin(), text.end()};
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> faults(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                // Each index has a slot of its own, so no lock is needed, and the other jobs still
                // run. With faults at 7 and 3, the one at 3 is rethrown, whichever came first.
                faults[index] = std::current_exception();
            }
        }
    };
    {
        // The core count may be given as 0 when it is unknown, hence at least 1. The block ends by
        // joining the threads, before the faults are read.
        std::vector<std::jthread> workers(
            std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
        for (std::jthread& worker : workers) worker = std::jthread(work);
    }
    for (const std::exception_ptr& fault : faults) {
        if (fault) std::rethrow_exception(fault);
    }
}

}  // namespace stone::packer

#include "engine/assets/archive.h"

#include <memory>
#include <mutex>

#include <fmt/core.h>
#include <zip.h>

namespace stone::archive {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr zip_uint64_t kLargestMember = 64 << 20;
/// Every member carries this date, so that the same library gives the same bytes.
constexpr time_t kMemberDate = 946'728'000;

void Expect(bool sound, std::string_view reason) {
    if (!sound) throw AssetError(std::string(reason));
}

constexpr std::string_view kDamaged = "the archive is damaged";

/// The caller's `source` stays usable after the zip is closed.
Zip OpenZip(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Zip zip(source ? zip_open_from_source(source.get(), flags, &error) : nullptr, zip_discard);
    // A file whose directory is there but does not match its members is damaged rather than something else.
    const bool inconsistent = zip_error_code_zip(&error) == ZIP_ER_INCONS;
    zip_error_fini(&error);
    Expect(zip != nullptr, inconsistent ? kDamaged : "it is not an archive");
    zip_source_keep(source.get());
    return zip;
}

/// Reads the member whole, which checks it against its checksum, into `content` if it is given; gives its path.
std::string_view UnpackMember(const Zip& zip, zip_int64_t index, Bytes* content) {
    zip_stat_t stat;
    Expect(zip_stat_index(zip.get(), index, 0, &stat) == 0 && stat.size <= kLargestMember, kDamaged);
    const File file(zip_fopen_index(zip.get(), index, 0), zip_fclose);
    // The checksum is only verified by a read that reaches past the end.
    Bytes read(stat.size + 1);
    Expect(file && zip_fread(file.get(), read.data(), read.size()) == static_cast<zip_int64_t>(stat.size) &&
               zip_fread(file.get(), &read.back(), 1) == 0,
           kDamaged);
    read.pop_back();
    if (content) *content = std::move(read);
    return stat.name;
}

}  // namespace

class Archive {
public:
    explicit Archive(Bytes bytes) : m_bytes(std::move(bytes)), m_zip(Open(m_bytes)) {}

    zip_int64_t Count() const { return zip_get_num_entries(m_zip.get(), 0); }

    /// Its path; its bytes too, if `content` is given.
    std::string Unpack(zip_int64_t index, Bytes* content) const {
        // A zip reads one member at a time.
        const std::scoped_lock lock(m_mutex);
        return std::string(UnpackMember(m_zip, index, content));
    }

private:
    static Zip Open(const Bytes& bytes) {
        const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
        return OpenZip(source, ZIP_RDONLY | ZIP_CHECKCONS);
    }

    Bytes m_bytes;
    Zip m_zip;  ///< Reads `m_bytes`, so it comes after them
    mutable std::mutex m_mutex;
};

Bytes Write(const Data& library) {
    constexpr std::string_view kFailure = "the archive could not be written";
    const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Zip zip = OpenZip(source, ZIP_TRUNCATE);

    std::vector<Bytes> members;  // Read only when the zip is closed.
    for (const auto& [kind, entries] : library.Entries()) {
        for (const auto& [name, data] : entries.Entries()) {
            const Bytes& bytes = members.emplace_back(data.Encode());
            zip_source_t* content = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
            const zip_int64_t index = zip_file_add(zip.get(), fmt::format("{}/{}", kind, name).c_str(), content, 0);
            Expect(index >= 0 && zip_file_set_mtime(zip.get(), index, kMemberDate, 0) == 0, kFailure);
        }
    }
    Expect(zip_close(zip.release()) == 0, kFailure);

    // A zip without members is written as nothing at all.
    zip_stat_t stat;
    if (members.empty()) return {};
    Expect(zip_source_stat(source.get(), &stat) == 0 && zip_source_open(source.get()) == 0, kFailure);
    Bytes bytes(stat.size);
    Expect(zip_source_read(source.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()),
           kFailure);
    zip_source_close(source.get());
    return bytes;
}

std::vector<Member> Read(Bytes bytes, Keep keep) {
    auto archive = std::make_shared<const Archive>(std::move(bytes));
    std::vector<Member> members;
    for (zip_int64_t index = 0; index < archive->Count(); ++index) {
        Bytes content;
        const std::string path = archive->Unpack(index, keep == Keep::kUnpacked ? &content : nullptr);
        const std::size_t slash = path.find('/');
        Expect(slash != std::string::npos, kDamaged);
        members.push_back({path.substr(0, slash), path.substr(slash + 1), archive, index, std::move(content)});
    }
    if (keep == Keep::kUnpacked) {
        for (Member& member : members) member.archive.reset();
    }
    return members;
}

Bytes Member::Unpack() const {
    if (!archive) return unpacked;
    Bytes content;
    archive->Unpack(index, &content);
    return content;
}

Data Open(std::span<const std::uint8_t> bytes) {
    Data library(Data::Kind::Map);
    for (const Member& member : Read(Bytes(bytes.begin(), bytes.end()), Keep::kUnpacked)) {
        Data* entries = library.Find(member.kind);
        (entries ? *entries : library.Set(member.kind, {})).Set(member.name, Data::Decode(member.Unpack()));
    }
    return library;
}

}  // namespace stone::archive

#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/data.h"

/// An archive is a library (kind to name to data) as a zip file with one member an entry. Safe on any thread.
namespace stone::archive {

/// An archive's bytes, which its members share.
class Archive;

/// An entry, which stays packed in the archive's bytes until it is unpacked, unless it was unpacked when it was read.
struct Member {
    std::string kind;
    std::string name;
    std::shared_ptr<const Archive> archive;  ///< Null once it has been unpacked
    std::int64_t index = 0;
    Bytes unpacked;

    /// The entry as `Data::Encode` gave it; throws an `AssetError` when its bytes are damaged.
    Bytes Unpack() const;
};

enum class Keep : std::uint8_t {
    kPacked,
    /// For an archive of many small members, which would be slow to unpack one at a time.
    kUnpacked,
};

Bytes Write(const Data& library);
/// The members in their order, each checked against its checksum; throws an `AssetError` when the bytes are no archive
/// or are damaged. `Assets::Mount` takes them as they are, and decodes each entry when it is first asked for.
std::vector<Member> Read(Bytes bytes, Keep keep = Keep::kPacked);
/// The whole library, decoded.
Data Open(std::span<const std::uint8_t> bytes);

}  // namespace stone::archive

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

/// An entry, which stays packed in the archive's bytes until it is unpacked.
struct Member {
    std::string kind;
    std::string name;
    std::shared_ptr<const Archive> archive;
    std::int64_t index = 0;

    /// The entry as `Data::Encode` gave it; throws an `AssetError` when its bytes are damaged.
    Bytes Unpack() const;
};

Bytes Write(const Data& library);
/// The members in their order, each checked against its checksum; throws an `AssetError` when the bytes are no archive
/// or are damaged. `Assets::Mount` takes them as they are, and decodes each entry when it is first asked for.
std::vector<Member> Read(Bytes bytes);
/// The whole library, decoded.
Data Open(std::span<const std::uint8_t> bytes);

}  // namespace stone::archive

#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/data.h"

/// An archive is a library (kind to name to data) as a zip file with one member an entry. Safe on any thread.
namespace stone::archive {

/// An entry as `Data::Encode` gives it.
struct Member {
    std::string kind;
    std::string name;
    Bytes encoded;
};

Bytes Write(const Data& library);
/// The members in their order, each checked against its checksum; throws an `AssetError` when the bytes are no archive
/// or are damaged. `Assets::Mount` takes them as they are, and decodes each entry when it is first asked for.
std::vector<Member> Read(std::span<const std::uint8_t> bytes);
/// The whole library, decoded.
Data Open(std::span<const std::uint8_t> bytes);

}  // namespace stone::archive

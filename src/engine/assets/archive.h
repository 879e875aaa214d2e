#pragma once

#include <span>

#include "engine/assets/data.h"

/// An archive is a library (kind to name to data) as a zip file with one member an entry. Safe on any thread.
namespace stone::archive {

Bytes Write(const Data& library);
/// Gives what `Assets::Mount` takes; throws an `AssetError` when the bytes are no archive or are damaged.
Data Open(std::span<const std::uint8_t> bytes);

}  // namespace stone::archive

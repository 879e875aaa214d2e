#pragma once

#include <algorithm>

namespace stone {

/// The first record whose field equals `value`, or null.
template <class List, class Field, class Value>
auto* FindFirst(List& records, Field field, const Value& value) {
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const auto& record) { return record.*field == value; });
    return found == records.end() ? nullptr : &*found;
}

}  // namespace stone

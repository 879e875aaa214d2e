#pragma once

#include <string>

#include "engine/assets/data.h"

namespace stone::packer {

class Studio;

/// A piece of music in ABC notation; see docs/formats/sounds.md.
class Tune {
public:
    Tune(std::string abc, Origin origin);

    const std::string& Fingerprint() const { return m_abc; }
    /// The Ogg file.
    Bytes Render(const Studio& studio) const;

private:
    [[noreturn]] void Fail(int line, std::string_view reason) const;

    std::string m_abc;
    Origin m_origin;
    bool m_loop = false;
    float m_level = 0;
};

}  // namespace stone::packer

#pragma once

#include <string>
#include <vector>

namespace stone::playtest {

/// Writes a contact sheet of a figure as a PNG: a strip of poses for each animation, and strips of its skins.
/// `skins` are worn in every pose; `only`, unless empty, names the animations to show. Runs a game of its own, and
/// throws `std::runtime_error` with a line for the author when it cannot.
void WriteFigureSheet(const std::string& figure, const std::vector<std::string>& skins,
                      const std::vector<std::string>& only, const std::string& file);

}  // namespace stone::playtest

#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

/// How values are kept in the settings store, whatever the locale. Every later version must read these forms.
namespace stone::stored {

// A key that is absent gives the fallback. So does a value that does not parse, which is logged; of a damaged list or
// table the readable entries are kept.
int Read(std::string_view key, int fallback);
/// True for exactly 1.
bool Read(std::string_view key, bool fallback);
std::int64_t Read(std::string_view key, std::int64_t fallback);
double Read(std::string_view key, double fallback);
std::vector<int> Read(std::string_view key, const std::vector<int>& fallback);
/// A level that occurs twice keeps its first value.
std::map<int, int> Read(std::string_view key, const std::map<int, int>& fallback);

// None of these flushes.
void Write(std::string_view key, int value);
void Write(std::string_view key, bool value);
/// As decimal text.
void Write(std::string_view key, std::int64_t value);
void Write(std::string_view key, double value);
/// As "1,3,4". An empty list leaves the stored text alone.
void Write(std::string_view key, const std::vector<int>& list);
/// As "3:2,5:0".
void Write(std::string_view key, const std::map<int, int>& table);

}  // namespace stone::stored

#pragma once

#include <string>
#include <string_view>

namespace stone {

struct PetConfig;
struct PetInfo;
struct StoreConfig;
struct ThemeInfo;
struct UnlockSkinRemoteConfig;

// A missing key leaves its field as it is, and an unknown key is ignored. A text that does not read as the record
// changes nothing and gives false.
bool ReadJson(std::string_view text, StoreConfig& record);
bool ReadJson(std::string_view text, ThemeInfo& record);
bool ReadJson(std::string_view text, PetConfig& record);
bool ReadJson(std::string_view text, PetInfo& record);
bool ReadJson(std::string_view text, UnlockSkinRemoteConfig& record);

std::string WriteJson(const PetInfo& pet);

}  // namespace stone

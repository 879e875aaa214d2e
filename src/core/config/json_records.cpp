/*
 * Converts between JSON text and the config and save records. One Fields overload per record pairs
 * its keys with its members, and the templates Read and Write both walk it with a callback,
 * recursing through nested records and lists. The ReadJson overloads go through ReadWhole, which
 * fills a copy and hands it over once the whole text has been read.
 */
#include "core/config/json_records.h"

#include <nlohmann/json.hpp>

#include "core/config/pet_config.h"
#include "core/config/store_config.h"
#include "core/config/theme_config.h"

namespace stone {

namespace {

using Json = nlohmann::ordered_json;

// The Fields overloads are the sole link between a key and its member: a member left out is
// neither read nor written. A renamed key counts as missing in older text.
void Fields(PremiumSkinConfig& skin, auto field) {
    field("id", skin.id);
    field("skin", skin.skin);
    field("coin_ads", skin.coin_ads);
}

void Fields(CoinSkinConfig& skin, auto field) {
    field("id", skin.id);
    field("price", skin.price);
    field("skin", skin.skin);
    field("coin_ads", skin.coin_ads);
}

void Fields(RescueSkinConfig& skin, auto field) {
    field("id", skin.id);
    field("skin", skin.skin);
    field("level", skin.level);
    field("coin_ads", skin.coin_ads);
}

void Fields(CoinWeaponConfig& weapon, auto field) {
    field("id", weapon.id);
    field("price", weapon.price);
    field("skin", weapon.skin);
    field("coin_ads", weapon.coin_ads);
    field("damage", weapon.damage);
    field("speed", weapon.speed);
    field("name", weapon.name);
    field("level", weapon.level);
}

void Fields(StoreConfig& store, auto field) {
    field("premium_skins", store.premium_skins);
    field("coin_skins", store.coin_skins);
    field("rescue_skins", store.rescue_skins);
    field("coin_weapons", store.coin_weapons);
    field("premium_weapons_id", store.premium_weapons_id);
}

void Fields(UnlockSkinRemoteConfig& offers, auto field) {
    field("weapons", offers.weapons);
}

void Fields(DecoInfo& deco, auto field) {
    field("sprite_name", deco.sprite_name);
    field("price", deco.price);
}

void Fields(ThemeInfo& theme, auto field) {
    field("wall", theme.wall);
    field("bed", theme.bed);
    field("curtains", theme.curtains);
    field("deco_right", theme.deco_right);
    field("deco_left", theme.deco_left);
    field("deco", theme.deco);
    field("paint", theme.paint);
}

void Fields(PetSkinConfig& skin, auto field) {
    field("id", skin.id);
    field("skin", skin.skin);
    field("coin", skin.coin);
    field("time", skin.time);
}

void Fields(PetSkillConfig& skill, auto field) {
    field("id", skill.id);
    field("title", skill.title);
    field("description", skill.description);
    field("ads", skill.ads);
}

void Fields(PetConfig& pet, auto field) {
    field("skins", pet.skins);
    field("skills", pet.skills);
}

void Fields(PetAdsInfo& progress, auto field) {
    field("id", progress.id);
    field("max_ads", progress.max_ads);
    field("current_ads", progress.current_ads);
}

void Fields(PetInfo& pet, auto field) {
    field("data", pet.data);
    field("total_coin", pet.total_coin);
    field("mining_coin", pet.mining_coin);
    field("step_time", pet.step_time);
    field("start_time", pet.start_time);
}

// Picks a branch by the type of the field. std::string is itself a range, so its test must come
// before the list branch. On false, value may be left half filled, which is why ReadWhole passes a
// copy.
template <class T>
bool Read(const Json& json, T& value) {
    bool read = true;
    if constexpr (std::is_integral_v<T>) {
        // Refuses fractions and numbers that do not fit the field: 2.0 is not an integer here, and
        // 3000000000 fits the 64-bit start_time but not an int price.
        read = json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        if (read) json.get_to(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        read = json.is_string();
        if (read) json.get_to(value);
    } else if constexpr (std::ranges::range<T>) {
        read = json.is_array();
        // A list in the text replaces the old one instead of adding to it, and its items start
        // from their defaults.
        value.clear();
        for (const Json& item : json) read = read && Read(item, value.emplace_back());
    } else {
        read = json.is_object();
        // The key must be tested first, since [] on a const object may not be given an absent one.
        // A key present with null is not missing: it fails the type test and with it the whole
        // read.
        Fields(value,
               [&](const char* key, auto& field) { read = read && (!json.contains(key) || Read(json[key], field)); });
    }
    return read;
}

// Takes its argument by value because Fields binds non-const references, which a const PetInfo
// could not supply. Integers, lists and records are all that PetInfo is made of.
template <class T>
Json Write(T value) {
    if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        // Starts as an array so that an empty list is written as [] and not as null, which Read
        // would refuse.
        Json list = Json::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else {
        // ordered_json keeps insertion order, so keys come out in the order in which Fields names
        // them.
        Json object;
        Fields(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    }
}

template <class T>
bool ReadWhole(std::string_view text, T& record) {
    // Starting from the current record lets missing keys keep their values: with total_coin at 40,
    // {"mining_coin":2} leaves the 40 in place.
    T copy = record;
    // With exceptions off, malformed text parses to a discarded value, which fails the type tests
    // in Read.
    if (!Read(Json::parse(text, nullptr, /*allow_exceptions=*/false), copy)) return false;
    record = std::move(copy);
    return true;
}

}  // namespace

bool ReadJson(std::string_view text, StoreConfig& record) {
    return ReadWhole(text, record);
}

bool ReadJson(std::string_view text, ThemeInfo& record) {
    return ReadWhole(text, record);
}

bool ReadJson(std::string_view text, PetConfig& record) {
    return ReadWhole(text, record);
}

bool ReadJson(std::string_view text, PetInfo& record) {
    return ReadWhole(text, record);
}

bool ReadJson(std::string_view text, UnlockSkinRemoteConfig& record) {
    return ReadWhole(text, record);
}

std::string WriteJson(const PetInfo& pet) {
    return Write(pet).dump();
}

}  // namespace stone

/*
 * Gathers tuning numbers and the strings by which code refers to tags, settings, animations, ad
 * placements and sounds. Nothing here checks a string against the data it names, so a wrong one
 * still compiles. The text is what counts, not the constant's name, and in several places the two
 * differ. The strings are plain character pointers: `==` between two of them compares addresses,
 * so compare them as string views. Some strings differ by a single character, so copy them
 * exactly.
 */
#pragma once

#include <array>

#include "engine/base/callback.h"

namespace stone {

/// What a rewarded video, a transition or a popup runs when it is done: `{this, [this] { ... }}`.
using GameCallback = Callback<>;

/// The numbers and names that code, assets and saved games agree on.
struct GameConstant {
    using GameCallback = stone::GameCallback;

    // This and the next are whole sentences rather than keys to look a text up by.
    static constexpr auto MESSAGE_NO_ADS = "No Video ads are available at the moment";
    static constexpr auto MESSAGE_LEADER_BOARD_LOGIN = "LeaderBoard is not ready";

    // At 5, a level that yields 12 coins pays out 60.
    static constexpr int COIN_RATIO = 5;  ///< Coins paid out for one level coin.
    static constexpr int BONUS_HEART_ADS = 1;
    // The placement ADS_COINS_500 has this number in its name, and its text does not follow when
    // the value changes.
    static constexpr int BONUS_COIN_ADS = 500;
    static constexpr int MAX_PET_MINING = 10000;
    static constexpr int DEFAULT_BEGIN_HEART = 3;
    // Zero is a full stop: a speed multiplied by it is zero, whatever it was before.
    static constexpr float MONSTER_MOVE_RATIO_HIT = 0;
    // Six hours, as 6 * 3600 = 21600. A float holds whole seconds exactly up to 16777216, so
    // nothing is lost here.
    static constexpr float TIME_RESET_CHALLENGE = 21600;  ///< Seconds
    static constexpr int DEFAULT_REVIVE_COIN_CHALLENGE = 200;
    // An integer, so dividing another integer by it drops the fraction: 25 / 10 gives 2, not 2.5.
    // Convert to float first where the rest matters.
    static constexpr int DAMAGE_RATIO_SCALE = 10;

    /// The weapons of the challenge mode's bonus draw.
    static constexpr std::array BONUS_WEAPON_GACHA{20, 3, 7, 24, 23, 12, 10, 8, 6, 26, 18, 28, 15};

    // Object tags
    static constexpr auto TAG_PLAYER = "Player";
    // The tags from here on are in lower case with hyphens, while the hero's begins with a
    // capital, so a tag's text cannot be worked out from its constant by one rule.
    static constexpr auto TAG_COIN = "coin";
    // A tag of its own that merely begins like TAG_COIN; a comparison by prefix would take the one
    // for the other. The same goes for "ground" and "ground-hidden".
    static constexpr auto TAG_COIN_PHYSIC = "coin-physic";
    static constexpr auto TAG_STAR = "star";
    static constexpr auto TAG_GROUND = "ground";
    static constexpr auto TAG_OBJECT_BOX = "object-box";
    static constexpr auto TAG_WALL = "wall";
    // EffectExplosion asks for this tag together with an ObjectBase, so a monster that carries
    // only TAG_MONSTER_MOVE_GROUND takes no damage from a blast.
    static constexpr auto TAG_MONSTER = "monster";
    static constexpr auto TAG_MONSTER_MOVE_GROUND = "monster-move-ground";
    static constexpr auto TAG_MAGNET = "magnet";
    static constexpr auto TAG_CLOUD = "cloud";
    static constexpr auto TAG_ELEVATOR = "elevator";
    static constexpr auto TAG_WEAPON = "weapon";
    static constexpr auto TAG_PET = "pet";
    static constexpr auto TAG_GROUND_HIDDEN = "ground-hidden";
    static constexpr auto TAG_WOOD = "wood";
    static constexpr auto TAG_KEY_SPECIAL = "key-special";
    static constexpr auto TAG_PLAYER_BULLET = "player-bullet";
    static constexpr auto TAG_DOOR_HEALTH = "door-health";

    // Keys of the settings store. Saved games depend on them, misspellings included.
    static constexpr auto PLAYER_PREF_MAP_LEVEL = "map-level";
    static constexpr auto PLAYER_PREF_CURRENT_SKIN = "current-skin";
    static constexpr auto PLAYER_PREF_UNLOCK_SKINS = "unlock-skins";
    static constexpr auto PLAYER_PREF_CURRENT_WEAPON = "current-weapon";
    static constexpr auto PLAYER_PREF_UNLOCK_WEAPONS = "unlock-weapons";
    static constexpr auto PLAYER_PREF_CURRENT_PET_SKIN = "current-pet-skin";
    static constexpr auto PLAYER_PREF_CURRENT_PET_TYPE = "current-pet-type";
    // This key and the next differ only near their ends, "skins" against "skills". Swapping them
    // compiles, and reads or overwrites the other entry.
    static constexpr auto PLAYER_PREF_UNLOCK_PET_SKINS = "unlock-pet-skins";
    static constexpr auto PLAYER_PREF_UNLOCK_PET_SKILLS = "unlock-pet-skills";
    static constexpr auto PLAYER_PREF_PET_DATA = "pet-data";
    static constexpr auto PLAYER_PREF_TRY_WEAPON_SKIN = "try-weapon-skin";
    static constexpr auto PLAYER_PREF_TRY_WEAPON_TIME = "try-weapon-time";
    static constexpr auto PLAYER_PREF_USER_HEART = "user-heart";
    static constexpr auto PLAYER_PREF_USER_COIN = "user-coin";
    static constexpr auto PLAYER_PREF_TUTORIAL_AUTO_FIRE = "tutorial-auto-fire";
    static constexpr auto PLAYER_PREF_FIRST_BONUS_COIN = "first-bonus-coin";
    static constexpr auto PLAYER_PREF_SPIN_QUANTITY = "spin-quantity";
    static constexpr auto PLAYER_PREF_KEY_QUANTITY = "key-quantity";
    // The text has "rewards" where the constant has REWARD, as in the two keys below. Saves are
    // found by the text, so the constant can be renamed freely but the string cannot.
    static constexpr auto PLAYER_PREF_DAILY_REWARD_FIRST7DAY = "daily-rewards-first7day";
    static constexpr auto PLAYER_PREF_DAILY_REWARD_COUNT = "daily-rewards-count";
    static constexpr auto PLAYER_PREF_DAILY_REWARD_TIME = "daily-rewards-time";
    static constexpr auto PLAYER_PREF_LAST_TIME_ACCESS = "last-time-access";
    static constexpr auto PLAYER_PREF_MUSIC = "music-setting";
    static constexpr auto PLAYER_PREF_SOUND = "sound-setting";
    // The start and the countdown are separate entries, so code that sets a timer anew has to
    // consider both. The lucky spin has a pair of its own below.
    static constexpr auto PLAYER_PREF_CHEST_START_TIME = "chest-start-time";
    static constexpr auto PLAYER_PREF_CHEST_COUNTDOWN_TIME = "chest-countdown-time";
    static constexpr auto PLAYER_PREF_LUCKY_SPIN_START_TIME = "lucky-spin-start-time";
    static constexpr auto PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME = "lucky-spin-countdown-time";
    static constexpr auto PLAYER_PREF_UNLOCK_SPECIAL_OFFER = "unlock-special-offer";
    // The last word lacks a letter. With it put right, the lookup would go to a new key, and a
    // count saved under the old one would not be found.
    static constexpr auto PLAYER_PREF_N_CHEST_OPENED = "n-chest-opend";
    static constexpr auto PLAYER_PREF_UNLOCK_CHALLENGE_LEVELS = "unlock-challenge-levels";
    static constexpr auto PLAYER_PREF_CHALLENGE_DATA = "challenge-data";
    static constexpr auto PLAYER_PREF_PASSED_CHALLENGE = "passed-challenge";
    // Not to be confused with the next key: "is-tutorial-challenge-mode" and "tutorial-challenge"
    // are two entries, and a value written to one is not seen through the other.
    static constexpr auto PLAYER_PREF_IS_TUTORIAL_CHALLENGE_MODE = "is-tutorial-challenge-mode";
    static constexpr auto PLAYER_PREF_TUTORIAL_CHALLENGE = "tutorial-challenge";
    // The key of a stored value, whereas TIME_RESET_CHALLENGE without the prefix is the number of
    // seconds.
    static constexpr auto PLAYER_PREF_TIME_RESET_CHALLENGE = "time-reset-challenge";
    // With this key and the next, a weapon trial in the challenge mode is stored apart from the
    // one under "try-weapon-skin" and "try-weapon-time", so neither overwrites the other.
    static constexpr auto PLAYER_PREF_TRY_WEAPON_SKIN_CHALLENGE = "try-weapon-skin-challenge";
    static constexpr auto PLAYER_PREF_TRY_WEAPON_TIME_CHALLENGE = "try-weapon-time-challenge";
    static constexpr auto PLAYER_PREF_HAS_UNLOCK_LEVEL_CHALLENGE = "has-unlock-level-challenge";

    // The hero's animations
    static constexpr auto PLAYER_ANIMATION_IDLE_IN_GAME = "idle";
    // The same animation as in a level at present, under a second name, so that either place can
    // change without the other.
    static constexpr auto PLAYER_ANIMATION_IDLE_IN_HOME = "idle";
    static constexpr auto PLAYER_ANIMATION_HURT = "hit";
    // Lacks the underscore of PLAYER_ANIMATION_WIN_1_INGAME, "win_1". They are two different
    // names, so the constants cannot stand in for each other.
    static constexpr auto PLAYER_ANIMATION_WIN_1 = "win1";
    // The digit belongs to the animation's name and need not match the one in the constant: here 2
    // stands beside 3.
    static constexpr auto PLAYER_ANIMATION_WIN_2 = "win_kiem_3";
    static constexpr auto PLAYER_ANIMATION_DANCE = "dance";
    static constexpr auto PLAYER_ANIMATION_DOOR = "door_1";
    static constexpr auto PLAYER_ANIMATION_AIR_OFF = "air_off";
    static constexpr auto PLAYER_ANIMATION_AIR_ON = "air_on";
    static constexpr auto PLAYER_ANIMATION_JUMP_UP = "jump_up";
    static constexpr auto PLAYER_ANIMATION_MOVE = "run";
    static constexpr auto PLAYER_ANIMATION_MOVE_PUSH = "push_2";
    static constexpr auto PLAYER_ANIMATION_FINISH = "win_chuicong";
    static constexpr auto PLAYER_ANIMATION_OPEN_DOOR = "unlock_key";
    static constexpr auto PLAYER_ANIMATION_WIN_1_INGAME = "win_1";
    // The same text as PLAYER_ANIMATION_WIN_2, unlike the pair for the first win, so a change
    // meant for both places has to be made twice.
    static constexpr auto PLAYER_ANIMATION_WIN_2_INGAME = "win_kiem_3";
    static constexpr auto PLAYER_ANIMATION_FIGHT = "fight_1_mix";
    // The name of the plain fight with "_magnet" added, but written out in full, so renaming the
    // first does not carry over.
    static constexpr auto PLAYER_ANIMATION_FIGHT_MAGNET = "fight_1_mix_magnet";
    static constexpr auto PLAYER_ANIMATION_DIE_AIR = "die_air";
    static constexpr auto PLAYER_ANIMATION_DIE_GROUND = "die_idle";

    // Placements of rewarded videos
    static constexpr auto ADS_HEART = "ads-heart";
    static constexpr auto ADS_COINS_500 = "ads-coins-500";
    static constexpr auto ADS_COINS_DAILY_X2 = "ads-coins-daily-x2";
    static constexpr auto ADS_TRY_SKIN = "ads-try-skin";
    static constexpr auto ADS_TRY_WEAPON = "ads-try-weapon";
    static constexpr auto ADS_GET_SKIN = "ads-get-skin";
    // The spelling is part of the placement's name; putting it right here alone would ask for a
    // different placement.
    static constexpr auto ADS_REVIVE = "ads-rivive";
    static constexpr auto ADS_SKIP_LEVEL = "ads-skip-level";
    static constexpr auto ADS_SKIP_LEVEL_INGAME = "ads-skip-level-ingame";
    static constexpr auto ADS_X2_LEVEL_REWARD = "ads-x2-level-reward";
    // The placements with "game" in them are separate from those without: "ads-game-heart" is not
    // "ads-heart", and the skin and weapon trials are doubled in the same way.
    static constexpr auto ADS_GAME_HEART = "ads-game-heart";
    static constexpr auto ADS_GAME_COIN = "ads-game-coin";
    static constexpr auto ADS_GAME_MAGNET = "ads-game-magnet";
    static constexpr auto ADS_GAME_BOOST_DAMAGE = "ads-game-boost-damage";
    static constexpr auto ADS_GAME_BOOST_HEALTH = "ads-game-boost-health";
    static constexpr auto ADS_GAME_TRY_SKIN = "ads-game-try-skin";
    static constexpr auto ADS_GAME_TRY_WEAPON = "ads-game-try-weapon";
    static constexpr auto ADS_LUCKY_SPIN = "ads-lucky-spin";
    // A third placement about hearts, besides "ads-heart" and "ads-game-heart"; the ending is what
    // tells it apart.
    static constexpr auto ADS_HEART_ONLY = "ads-heart-only";
    static constexpr auto ADS_COIN_ONLY = "ads-coin-only";
    static constexpr auto ADS_COIN_HEART = "ads-coin-heart";
    static constexpr auto ADS_GET_KEY_TREASURE = "ads-get-key-treasure";
    static constexpr auto ADS_SPECIAL_SHOP_BUY_SKIN = "ads-special-shop-buy-skin";
    static constexpr auto ADS_SPECIAL_SHOP_BUY_COIN = "ads-special-shop-buy-coin";
    static constexpr auto ADS_UNLOCK_THEME = "ads-unlock-theme";
    static constexpr auto ADS_UNLOCK_PET_SKILL = "ads-unlock-pet-skill";
    static constexpr auto ADS_UNLOCK_PET_SKIN = "ads-unlock-pet-skin";
    static constexpr auto ADS_KEEP_TRY_WEAPON = "ads-keep-try-weapon";

    // Sound clips
    static constexpr auto AUDIO_MUSIC_HOME = "music-main";
    // Clip names mix hyphens and underscores with no fixed rule. This one, "music-game-2", is a
    // different clip from "music_ingame" below.
    static constexpr auto AUDIO_MUSIC_GAME = "music-game-2";
    static constexpr auto AUDIO_MUSIC_BOSS = "music_boss";
    static constexpr auto AUDIO_MUSIC_INGAME = "music_ingame";
    static constexpr auto AUDIO_MUSIC_LOADING = "music_loading";
    static constexpr auto AUDIO_MUSIC_MENU = "music_menu";
    static constexpr auto AUDIO_MUSIC_WIN = "music_win";
    static constexpr auto AUDIO_WIN_DOOR_HOME = "win_door_home";
    static constexpr auto AUDIO_INTRO = "intro";
    static constexpr auto AUDIO_CLICK = "ui_click";
    static constexpr auto AUDIO_UI_RECEIVE_REWARD = "ui_receive_reward";
    static constexpr auto AUDIO_OBJECT_BULLET = "object-bullet";
    static constexpr auto AUDIO_OBJECT_DOOR_SWITCH = "object-door-switch";
    static constexpr auto AUDIO_OBJECT_SWITCH = "object-switch";
    static constexpr auto AUDIO_OBJECT_CLOUD_IN = "object-cloud-in";
    static constexpr auto AUDIO_OBJECT_CLOUD_OUT = "object-cloud-out";
    // The text shares no word with the constant beyond "object", so searching the sounds for
    // "springs" does not lead to it.
    static constexpr auto AUDIO_OBJECT_SPRINGS = "object-loxo";
    static constexpr auto AUDIO_OBJECT_SAVE_BALL = "object-save-ball";
    static constexpr auto AUDIO_OBJECT_ENEMI_SHOOT = "object-enemi-shoot";
    static constexpr auto AUDIO_OBJECT_ELEVATOR = "object-elevator";
    static constexpr auto AUDIO_OBJECT_BALL_DEAD = "ball-dead";
    static constexpr auto AUDIO_OBJECT_SWITCH_PRESS = "object-switch-press";
    static constexpr auto AUDIO_OBJECT_MACE = "object-mace";
    static constexpr auto AUDIO_OBJECT_FLAX_FALL = "flax_fall";
    static constexpr auto AUDIO_OBJECT_FLAX_DESTROY = "flax_impact";
    static constexpr auto AUDIO_OBJECT_CHECK_POINT = "object-check-point";
    static constexpr auto AUDIO_OBJECT_CART = "cart_moving";
    static constexpr auto AUDIO_OBJECT_WOODEN_DOOR = "door_wooden_break";
    static constexpr auto AUDIO_BALL_HURT = "ball-hurt";
    // Differs from AUDIO_COLLECT_COIN, "collect_coin", only in the hyphen. Bringing the separators
    // into line would merge two clips into one name.
    static constexpr auto AUDIO_EAT_COIN = "collect-coin";
    static constexpr auto AUDIO_COLLECT_ITEM = "collect-item";
    static constexpr auto AUDIO_HOME_OPEN = "home_open";
    static constexpr auto AUDIO_HOME_WHEEL = "home-wheel";
    static constexpr auto AUDIO_BALL_COMPLETE = "ball-complete";
    // A clip apart from AUDIO_PLAYER_JUMP, "player_jump"; likewise "ball-hurt" is not
    // "player_being_hit".
    static constexpr auto AUDIO_BALL_JUMP = "ball-jump";
    static constexpr auto AUDIO_BALL_HURT_ENEMI = "ball-hurt-enemi";
    static constexpr auto AUDIO_BALL_HELP = "ball-help";
    static constexpr auto AUDIO_VICTORY = "victory";
    static constexpr auto AUDIO_RAIN_COIN = "rain-coin";
    static constexpr auto AUDIO_MAGNET = "magnet";
    static constexpr auto AUDIO_GAMEOVER = "gameover";
    static constexpr auto AUDIO_BONUS_HEART = "bonus-heart";
    static constexpr auto AUDIO_SPIN_START = "spin-start";
    static constexpr auto AUDIO_SPIN_WIN = "spin-win";
    static constexpr auto AUDIO_SLASH_ARMOR = "weapon_impact_block";
    static constexpr auto AUDIO_SLASH_BLOOD = "weapon_impact_success";
    static constexpr auto AUDIO_WEAPON_SLASH_UP = "weapon_slash_up";
    static constexpr auto AUDIO_WEAPON_SLASH_DOWN = "weapon_slash_down";
    static constexpr auto AUDIO_AK47 = "ak47_shot";
    static constexpr auto AUDIO_PISTOL = "pistol_shot";
    static constexpr auto AUDIO_STAFF = "staff_swing";
    static constexpr auto AUDIO_CHEER = "sound_ui_cheer";
    static constexpr auto AUDIO_BOSS_HIT = "boss_hit_impact";
    static constexpr auto AUDIO_BOSS_JUMP = "boss_jump";
    static constexpr auto AUDIO_BOSS_LANDING = "boss_landing";
    // This clip and the next do not begin with "boss_" as their neighbours do, nor does
    // AUDIO_BOSS_BULLET_IMPACT, so a search by that prefix misses all three.
    static constexpr auto AUDIO_BOSS_BOOST_DAMAGE = "damage_boost";
    static constexpr auto AUDIO_BOSS_BOOST_HEALTH = "health_boost";
    static constexpr auto AUDIO_BOSS_STUN = "boss_stunned";
    static constexpr auto AUDIO_BOSS_ALERT = "boss_alert";
    static constexpr auto AUDIO_BOSS_ROLL = "boss_roll";
    static constexpr auto AUDIO_BOSS_SPIKE = "boss_spike";
    static constexpr auto AUDIO_BOSS_FALL = "boss_fall_from_web";
    static constexpr auto AUDIO_BOSS_START = "boss_start";
    static constexpr auto AUDIO_BOSS_DEAD = "boss_dead";
    static constexpr auto AUDIO_BOSS_DRAGON_ROAR = "boss_dragon_roar";
    static constexpr auto AUDIO_BOSS_WARDEN_ROAR = "boss_warden_roar";
    static constexpr auto AUDIO_BOSS_BULLET_IMPACT = "hat_impact";
    static constexpr auto AUDIO_PLAYER_JUMP = "player_jump";
    static constexpr auto AUDIO_PLAYER_BEING_HIT = "player_being_hit";
    static constexpr auto AUDIO_TELEPORT = "teleport";
    static constexpr auto AUDIO_COLLECT_CHEST_COIN = "chest_coin";
    static constexpr auto AUDIO_COLLECT_COIN = "collect_coin";
    // The next clip's name begins with this whole text, so look clips up by the full name and not
    // by its beginning.
    static constexpr auto AUDIO_COLLECT_KEY = "collect_key";
    static constexpr auto AUDIO_COLLECT_KEY_DOOR_HOME = "collect_key_door_home";
    static constexpr auto AUDIO_DOOR_UNLOCK = "door_unlock";
    static constexpr auto AUDIO_ENEMY_DIE = "enemy_die";
    static constexpr auto AUDIO_CREEPER_DIE = "creeper_die";
    static constexpr auto AUDIO_PLAYER_REVIVE = "player_revive";
};

/// The parameters of the hero's animation machine.
struct StateParam {
    // The parameter names are written with capitals and no separators, unlike the animation names
    // above, and have to match the animation machine's own spelling.
    static constexpr auto SPEED_X = "SpeedX";
    static constexpr auto SPEED_Y = "SpeedY";
    static constexpr auto IS_GROUNDED = "IsGrounded";
    static constexpr auto IS_PUSH = "IsPush";
    static constexpr auto IS_FINISH = "IsFinish";
    static constexpr auto JUMP = "Jump";
    // A parameter, not an animation: PLAYER_ANIMATION_HURT is "hit" in lower case, and the two
    // must not be swapped.
    static constexpr auto HIT = "Hit";
    static constexpr auto IS_DEAD = "IsDead";
    static constexpr auto REVIVE = "Revive";
    static constexpr auto IS_MAGNET = "IsMagnet";
    static constexpr auto IS_FIRE = "IsFire";
    // The animation for the same act has quite another name, "unlock_key", under
    // PLAYER_ANIMATION_OPEN_DOOR.
    static constexpr auto OPEN_DOOR = "OpenDoor";
};

}  // namespace stone

/*
 * Gives the string keys of the sound packs constant names, for use with SoundHolder's lookups by
 * key.
 */
#pragma once

namespace Imported_Assets::Data_Holder {

// The keys of the sound packs the game plays.
struct SoundNames {
  // Each string has to match a pack's `key` exactly, case included; a mismatch makes
  // PlayFromSoundPack return null without a sound or an error. The constant's name can differ from
  // its key, as RemoveUnitsEffect does from "lose_units".
  static constexpr const char* ButtonClick = "menuButtonClick";
  static constexpr const char* BackgroundMusic = "background_music";
  static constexpr const char* FinishMusic = "finish_music";
  static constexpr const char* HitEffect = "hit_effect";
  static constexpr const char* ScreamEffect = "scream_effect";
  static constexpr const char* AddUnitsEffect = "add_units";
  static constexpr const char* RemoveUnitsEffect = "lose_units";
  static constexpr const char* FinishCheers = "cheers_effect";
  static constexpr const char* FinishSplash = "splash_effect";
  static constexpr const char* LaunchEffect = "launch_effect";
  static constexpr const char* WinEffect = "win_effect";
  static constexpr const char* LoseEffect = "gameover_effect";
};

}  // namespace Imported_Assets::Data_Holder

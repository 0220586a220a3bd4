#pragma once
// The sizes of the texts the game's records hold, in UTF-16 units: guild
// names 10, character names 20 (grade names alike), free texts (notices,
// advertising and messages) the 1024 units of the longest text the windows
// format. The guild's own records read their texts whatever the length.
#include <cstdint>

struct GuildTextLimits {
  static constexpr uint32_t kGuildName = 10;
  static constexpr uint32_t kCharacterName = 20;
  static constexpr uint32_t kGradeName = kCharacterName;
  static constexpr uint32_t kFreeText = 1024;
};

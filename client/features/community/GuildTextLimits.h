#pragma once
// The longest texts a guild record carries, in UTF-16 units: a longer one
// fails the record's read. Guild names travel in at most 10 units, character
// names in at most 20 (a guild member's name is read whole: the member list
// holds no name field of fixed size); grade names are held to a character name's size and
// the free texts (notice, advertising and application messages) to the
// 1024 units of the longest text the windows format.
#include <cstdint>

struct GuildTextLimits {
  static constexpr uint32_t kGuildName = 10;
  static constexpr uint32_t kCharacterName = 20;
  static constexpr uint32_t kGradeName = kCharacterName;
  static constexpr uint32_t kFreeText = 1024;
};

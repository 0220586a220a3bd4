#pragma once
// Gold typed into the guild windows, in copper for the server.
#include <cstdint>
#include <string>

class GuildGoldInput {
 public:
  static constexpr int64_t COPPER_PER_GOLD = 10000;
  // The number the text starts with (none reads as 0), in copper and at
  // most the cap; false, with a log line, for a negative amount or one
  // that 64 bits cannot hold.
  static bool ToCopper(const std::wstring& text, int64_t cap, int64_t& copper);
};

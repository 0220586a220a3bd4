#pragma once
// Gold typed into the guild windows, in copper for the server.
#include <cstdint>
#include <string>

class GuildGoldInput {
 public:
  static constexpr int64_t COPPER_PER_GOLD = 10000;
  // The number the text starts with, as the C library reads one (a sign
  // allowed, none reads as 0), in copper; the server judges the amount.
  // False, with a log line, only for an amount 64 bits cannot hold.
  static bool ToCopper(const std::wstring& text, int64_t& copper);
};

#pragma once
// The guild's lines in the chat log: system lines unless the caller names
// another chat mode.
#include <cstdint>
#include <string>

struct GuildLog {
  static constexpr uint8_t SYSTEM = 11;

  static void Line(const std::wstring& text, uint8_t mode = SYSTEM);
  static void Text(int32_t textNo, uint8_t mode = SYSTEM);
};

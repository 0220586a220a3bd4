#pragma once
// One item link of a chat or megaphone message: two texts and a byte block.
// Its smallest wire size is 12 bytes (three empty counts).
#include <cstdint>
#include <string>
#include <vector>

struct SItemLink {
  static constexpr uint32_t kMinWireSize = 12;

  std::wstring kFirstText;
  std::wstring kSecondText;
  std::vector<uint8_t> kData;
};

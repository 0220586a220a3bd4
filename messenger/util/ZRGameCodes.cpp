#include "messenger/util/ZRGameCodes.h"

#include <algorithm>
#include <iterator>

#include "messenger/game/ZRGameLogin.h"

namespace {

struct SZRRoomCategory {
  uint32_t gameCode;
  uint32_t category;
};

const SZRRoomCategory kRoomCategories[] = {
    {0x00010001, 0x10000002}, {0x00010002, 0x10000003}, {0x00010003, 0x10000004}, {0x00010004, 0x10000005},
    {0x00010005, 0x10000006}, {0x00010006, 0x10000007}, {0x00010007, 0x10000008}, {0x00010008, 0x1000000F},
};

constexpr uint32_t kOtherRoomCategory = 0x100001FF;

struct SZRLocaleGames {
  uint32_t locale;
  // Unused places stay 0: a code already normalised is known.
  uint16_t games[8];
};

// This game's own code belongs to locale 256.
const SZRLocaleGames kLocaleGames[] = {
    {1, {1, 2, 3, 4, 5, 6, 7, 8}},
    {256, {1, 2, 3, static_cast<uint16_t>(kZRGameCode & 0xFFFF)}},
    {257, {1, 2}},
    {258, {1, 2}},
    {259, {1}},
    {512, {1, 2}},
    {768, {1}},
};

}  // namespace

uint32_t GameCodeToRoomCategory(uint32_t gameCode) {
  for (const SZRRoomCategory& row : kRoomCategories) {
    if (row.gameCode == gameCode) return row.category;
  }
  return kOtherRoomCategory;
}

uint32_t* NormalizeGameCode(uint32_t* gameCode) {
  if (gameCode == nullptr) return gameCode;
  const uint32_t locale = *gameCode >> 16;
  const uint16_t game = static_cast<uint16_t>(*gameCode & 0xFFFF);
  for (const SZRLocaleGames& row : kLocaleGames) {
    if (row.locale != locale) continue;
    if (std::find(std::begin(row.games), std::end(row.games), game) == std::end(row.games)) *gameCode = locale << 16;
    break;
  }
  return gameCode;
}

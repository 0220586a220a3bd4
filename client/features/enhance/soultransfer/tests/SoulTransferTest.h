#pragma once
// The soul transfer window's world for tests: its layout and texts, weapons
// of four levels, the soul stone and its box, the insurance and rate-up
// items, the extract row and the level-30 weapons' cost.
#include <string>

#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/features/enhance/soultransfer/SoulTransferSlots.h"
#include "rules/items/SItemPos.h"

namespace soultest {

// Weapons (equip limit 0x40) of levels 20, 30, 31 and 19; the soul item
// 900 of level 20 weapons (its box 910); the insurance 920 and the rate-up
// 930 of the level-30 cost, and the soul items the cost counts.
constexpr int32_t kBlade = 7001;
constexpr int32_t kBlade30 = 7002;
constexpr int32_t kBlade31 = 7003;
constexpr int32_t kBlade19 = 7004;
constexpr int32_t kSoul = 900;
constexpr int32_t kBox = 910;
constexpr int32_t kInsurance = 920;
constexpr int32_t kRateUp = 930;
constexpr int32_t kCostSoul = 79000030;

// The last value given to "PreChangeInvViewGroupTop".
int& InventoryGroup();

class SoulTransferTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override;

  void Hold(int32_t iItemNo, uint8_t bySlot, uint16_t usCount = 1, uint32_t uRarity = 0, uint8_t byBag = 1);
  static QdBase_Item At(uint8_t bySlot, uint8_t byBag = 1);
  static void Insert(uint8_t bySlot);
  static std::wstring TextOf(const wchar_t* pcId);
  static std::wstring RateText(const wchar_t* pcId);
  static bool Shown(const wchar_t* pcId);
  std::wstring Lines() const;
  // A soul stone at (1,5) and the level-30 blade at (1,7), both placed.
  void OpenWithBoth();

  enhancetest::ViewRecorder recorder{"SOUL"};
};

}  // namespace soultest

/*
 * Answers a fall of the pet's mana with requests to use the mana items it carries.
 * AutoUsePetMpItem sorts out the changes that matter and counts the pet's items by number; Request
 * then sends a packet for each number that proves to be a mana item. No state is kept between
 * calls, so a further drop sends requests again.
 */
#include "client/features/quest/PetManaItemUse.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t PT_C_M_REQ_PET_USE_ITEM = 19109;
constexpr uint16_t kManaAbil = 105;
constexpr uint16_t kMaxManaAbil = 7023;
constexpr uint8_t kPetBag = 2;
constexpr int32_t kConsumeType = 0x200;
constexpr int32_t kManaType = 0x4;
constexpr float kRefillRatio = 0.5f;

bool IsManaItem(int32_t iItemNo) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  // Both type flags are required, and a number without a definition is no mana item.
  return pkDef != nullptr && pkDef->IsType(kConsumeType) && pkDef->IsType(kManaType);
}

}  // namespace

PetManaItemUse& PetManaItemUse::Instance() {
  static PetManaItemUse kInstance;
  return kInstance;
}

void PetManaItemUse::AutoUsePetMpItem(CUnit& kPet, uint16_t type, int32_t iChange) {
  if (type != kManaAbil || iChange >= 0) return;
  // A maximum of 0 gives no number, which is not above the ratio either.
  const float fRatio = static_cast<float>(kPet.GetAbil(kManaAbil)) / static_cast<float>(kPet.GetAbil(kMaxManaAbil));
  // The bound is included: 500 of 1000 gives 0.5 and goes on, 501 returns.
  if (fRatio > kRefillRatio) return;
  QdInventory* pkInventory = kPet.GetInven();
  if (pkInventory == nullptr) return;
  std::map<int32_t, int32_t> kItems;
  pkInventory->GetItemCountMap(kPetBag, kItems, false);
  Request(kPet, kItems);
}

void PetManaItemUse::Request(CUnit& kPet, const std::map<int32_t, int32_t>& kItems) {
  for (const auto& [iItemNo, iCount] : kItems) {
    SItemPos kPos;
    // GetFirstItem returns 0 when it found a stack and wrote its position; otherwise the number is
    // skipped.
    if (!IsManaItem(iItemNo) || kPet.GetInven()->GetFirstItem(iItemNo, kPos, true, false) != 0) continue;
    Kt::Stream kPacket(PT_C_M_REQ_PET_USE_ITEM);
    kPacket.Push(kPos);
    kPacket.Push(UIScriptServices().ServerTimeStamp32());
    UIScriptServices().SendPacket(kPacket);
  }
}

/*
 * Works out a small number from the local player's gender and class that is added to an item's
 * resource number. Both callbacks share one look rule: a given type of 1 or 2 wins over the
 * player's own gender, and only the first callback adds the class on top.
 */
#include "client/uiscript/ResourceVariants.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/CItemDef.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint64_t kVariantClassMask = (uint64_t{0x2a80000} << 32) | 0x1818184;

// The type itself when it names a look (1 or 2), else the player's own
// (ability 3); 0 without a local player.
int32_t LookOf(const CUnit* pkPlayer, int32_t iType) {
  if (pkPlayer == nullptr) return 0;
  return iType == 1 || iType == 2 ? iType : pkPlayer->GetAbil(3);
}

bool IsVariantClass(const CUnit& kPlayer) {
  const int32_t iClass = kPlayer.GetAbil(2);
  // The range is tested first because shifting a 64-bit value by a negative count or by 64 and
  // more is undefined. Class 7 passes since bit 7 of the mask is set; class 3 does not.
  return iClass >= 0 && iClass < 64 && ((kVariantClassMask >> iClass) & 1) != 0;
}

}  // namespace

int32_t LookVariant(const CUnit* pkPlayer, int32_t iType) {
  const int32_t iLook = LookOf(pkPlayer, iType);
  // A missing player arrives here as look 0, so this return also guards the dereference below.
  // Look 2 with a class of the mask gives (2 - 1) + 2 = 3.
  if (iLook != 1 && iLook != 2) return 0;
  return (iLook - 1) + (IsVariantClass(*pkPlayer) ? 2 : 0);
}

int32_t FirstResourceVariant(int32_t iType) { return LookVariant(UIScriptServices().PlayerUnit(), iType); }

int32_t SecondResourceVariant(int32_t iType) {
  return LookOf(UIScriptServices().PlayerUnit(), iType) == 2 ? 1 : 0;
}

void InstallResourceVariants() {
  CItemDef::SetResOffsetFunc59000(&FirstResourceVariant);
  CItemDef::SetResOffsetFunc59001(&SecondResourceVariant);
}

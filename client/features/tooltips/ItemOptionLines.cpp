/*
 * Forwards option line requests to the shared ability and option text builders and turns the value
 * builder's result code into a plain true or false.
 */
#include "client/features/tooltips/ItemOptionLines.h"

#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/OptionEntries.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/features/tooltips/OptionTexts.h"

std::wstring GetOptionLineText(const QdBase_Item& kItem, const CItemDef* pkDef, const SOptionSlotAbil& kLine) {
  return MakeOptionText(kItem, pkDef, kLine.type, kLine.value);
}

bool GetOptionNameText(uint16_t usType, std::wstring& kOut) { return AppendAbilName(usType, kOut); }

bool GetOptionValueText(const QdBase_Item& kItem, const CItemDef* pkDef, uint16_t usType, int32_t iValue,
                        std::wstring& kOut) {
  // Every result but E_FAIL counts as a made text, S_FALSE included.
  return MakeOptionValueText(kItem, pkDef, usType, iValue, kOut) != Kt::E_FAIL;
}

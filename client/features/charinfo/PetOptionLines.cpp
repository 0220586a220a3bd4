/*
 * Turns a pet's guid into five rows of name and value. An update walks from the pet's unit to its
 * caller and on to that unit's pet slot, and writes nothing when a link is missing. The group then
 * picks the source: the item's collected options, written through SetPetInfoLine, or a fixed
 * ability list handed to the character page's SetAbilRow. Both paths use a single space as the
 * label of an unused row.
 */
#include "client/features/charinfo/PetOptionLines.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/CharInfoUnits.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/script/InterfaceText.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPet.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace PetOptionLines {
namespace {

constexpr int32_t kLineCount = 5;
// The 0 at the end stands for a row without an ability, which gets the blank label.
constexpr uint16_t kFixedAbils[kLineCount] = {7223, 7333, 7021, 7203, 0};
constexpr wchar_t kValueColour[] = L"{C=0xFF008E21/}";

// Types shown as hundredths with one decimal and a per-cent sign; sorted.
constexpr uint16_t kPercentTypes[] = {
    252,  253,  3073, 3074, 3914, 7002, 7012, 7022, 7032, 7042, 7052, 7062, 7072, 7082, 7092,
    7102, 7112, 7122, 7132, 7141, 7142, 7162, 7172, 7182, 7192, 7202, 7212, 7222, 7232, 7262,
    7272, 7282, 7292, 7302, 7312, 7322, 7332, 7342, 7351, 7352, 7361, 7362, 7372, 7382, 7392,
    7402, 7412, 7422, 7432, 7442, 7452, 7462, 7472, 7481, 7482, 7492, 7502};

// Types whose value counts from zero with the sign of a loss.
bool IsNegated(uint16_t usType) { return usType == 7012 || usType == 7032; }

std::wstring Hundredths(const wchar_t* pkFormat, int32_t iValue) {
  wchar_t acText[32];
  std::swprintf(acText, std::size(acText), pkFormat, static_cast<double>(iValue) / 100.0);
  return acText;
}

std::wstring ValueText(uint16_t usType, int32_t iValue) {
  // The search needs kPercentTypes in ascending order; a type added out of place could be missed
  // and printed as a raw number. For type 7002 a value of 1250 gives 12.5%.
  if (std::binary_search(std::begin(kPercentTypes), std::end(kPercentTypes), usType)) {
    return Hundredths(L"%.1f%%", iValue);
  }
  // These are hundredths as well, but shown whole and without a sign: 1300 gives 13.
  if (usType == 7131 || usType == 7311) return Hundredths(L"%.0f", iValue);
  if (usType == 7152) return std::wstring();
  return std::to_wstring(iValue);
}

std::wstring TypeName(uint16_t usType) {
  switch (usType) {
    case 7041: return TTW(790658);
    case 7051: return TTW(790659);
    case 7061: return TTW(790660);
    case 7071: return TTW(790661);
    default: break;
  }
  const wchar_t* pkName = nullptr;
  return GetAbilName(usType, pkName) && pkName != nullptr ? std::wstring(pkName) : std::wstring();
}

XUI::CXUI_Wnd* Line(XUI::CXUI_Wnd& kWindow, int32_t iLine) {
  return kWindow.GetControl(L"FRM_INFO_L" + std::to_wstring(iLine));
}

// The item in the pet slot of the pet's owner.
bool OwnersPetItem(const Kt::GUID& kPet, QdBase_Item& kItem) {
  const auto* pkPet = dynamic_cast<const QdPet*>(charinfo::FindUnit(kPet));
  CUnit* pkOwner = pkPet != nullptr ? charinfo::FindUnit(pkPet->GetCaller()) : nullptr;
  return pkOwner != nullptr && pkOwner->GetInven()->GetPetSlotItem(kItem) == Kt::S_OK && !kItem.IsEmpty();
}

void FillItemOptionLines(XUI::CXUI_Wnd& kWindow, const QdBase_Item& kItem) {
  CONT_OPTION_SLOT_ABIL kLines;
  CollectEnchantOptionAbils(kItem, kLines, true);
  const std::wstring kBlank = L" ";
  size_t uiNext = 0;
  for (int32_t n = 0; n < kLineCount; ++n) {
    XUI::CXUI_Wnd* pkLine = Line(kWindow, n);
    if (pkLine == nullptr) continue;
    uint16_t usType = 0;
    int32_t iValue = 0;
    // An option is taken only when the line's control exists, so a missing line does not swallow
    // one. An option of value 0 still uses up its line and leaves it blank.
    if (uiNext < kLines.size()) {
      const SOptionSlotAbil& kOption = kLines[uiNext++];
      iValue = kOption.value;
      usType = iValue != 0 ? kOption.type : 0;
      // A stored 500 of type 7012 becomes -500 and is shown as -5.0%.
      if (IsNegated(usType)) iValue = -iValue;
    }
    SetPetInfoLine(*pkLine, usType, iValue, usType == 0 ? &kBlank : nullptr);
  }
}

void FillFixedLines(XUI::CXUI_Wnd& kWindow, const Kt::GUID& kPet) {
  const std::wstring kBlank = L" ";
  for (int32_t n = 0; n < kLineCount; ++n) {
    const uint16_t usType = kFixedAbils[n];
    charinfo::SetAbilRow(Line(kWindow, n), kPet, usType, usType == 0 ? &kBlank : nullptr);
  }
}

}  // namespace

void UpdatePetItemOptionLines(const Kt::GUID& kPet, XUI::CXUI_Wnd* pkWindow, int32_t iGroup) {
  QdBase_Item kItem;
  if (kPet.IsNull() || pkWindow == nullptr || !OwnersPetItem(kPet, kItem)) return;
  pkWindow->SetOwnerGuid(kPet);
  if (iGroup == kItemOptionsGroup) {
    FillItemOptionLines(*pkWindow, kItem);
  } else {
    FillFixedLines(*pkWindow, kPet);
  }
}

void SetPetInfoLine(XUI::CXUI_Wnd& kLine, uint16_t usType, int32_t iValue, const std::wstring* pkName) {
  kLine.VSetText(pkName != nullptr ? *pkName : TypeName(usType));
  XUI::CXUI_Wnd* pkValue = kLine.GetControl(L"FRM_VALUE");
  if (pkValue == nullptr) return;
  std::wstring kText = kValueColour;
  // A label of one character is the blank one, so such a row keeps just the colour code and shows
  // no number.
  if (kLine.Text().size() > 1) kText += ValueText(usType, iValue);
  pkValue->VSetText(kText);
  // Widened first, so that the custom data is a four-byte number and not the two bytes of usType.
  const int32_t iType = usType;
  pkValue->SetCustomData(&iType, sizeof iType);
}

}  // namespace PetOptionLines

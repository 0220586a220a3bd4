/*
 * Works out a pet's two bonuses and their remaining time and writes them to the pet page.
 * FillPetBonusRows drives the rest: for each row it takes the value from the unit and its
 * inventory, then the time text from the pet's end times. Apart from CheckPetBonusKind, which
 * looks at the summoned pet, the lookups go from GUID to pilot to unit, and a gap on that path
 * gives 0 or false.
 */
#include "client/features/quest/PetBonusRows.h"

#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPet.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace PetBonusRows {
namespace {

constexpr uint16_t kFirstBonus = 4102;
constexpr uint16_t kSecondBonus = 4103;
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
constexpr int32_t kLeftText = 120;
constexpr int32_t kDaysText = 174;
constexpr int32_t kHoursText = 90004;
constexpr int32_t kMinutesText = 90003;
constexpr int32_t kBonusSuffixText = 420121;

CUnit* PetUnit(const Kt::GUID& kPet) {
  const IPilotRegistry* pkRegistry = kPet.IsNull() ? nullptr : IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(kPet) : nullptr;
  return pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
}

}  // namespace

float GetPetBonusValue(const Kt::GUID& kPet, uint16_t ability) {
  if (ability != kFirstBonus && ability != kSecondBonus) return 0.0f;
  CUnit* pkUnit = PetUnit(kPet);
  QdInventory* pkInventory = pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
  if (pkInventory == nullptr) return 0.0f;
  // Only the inventory total is in hundredths: a total of 250 with an own value of 3 gives 2.5 + 3
  // = 5.5.
  const int32_t iEquipped = pkInventory->GetAbil(ability == kFirstBonus ? 7202 : 800);
  return static_cast<float>(iEquipped) * 0.01f + static_cast<float>(pkUnit->GetAbil(ability));
}

bool CheckPetBonusKind(int32_t kind, int32_t bonus) {
  const CUnit* pkPet = UIScriptServices().PetUnit();
  if (pkPet == nullptr) return false;
  // Reads the pet's own value alone, without the inventory total that GetPetBonusValue adds.
  const int32_t iHeld = pkPet->GetAbil(kind == 2 ? kFirstBonus : kSecondBonus);
  return iHeld == 0 || iHeld == bonus;
}

// Expects a positive time, which MakePetBonusTimeText ensures. 7500 seconds give 2 hours and 5
// minutes; 90000 give 1 day and 1 hour. Minutes are dropped once there is a full day, and below 60
// seconds only the leading text remains.
std::wstring BonusTimeText(int64_t remaining) {
  std::wstring kText = TTW(kLeftText) + L" ";
  const int64_t days = remaining / kDay;
  const int64_t hours = remaining % kDay / kHour;
  const int64_t minutes = remaining % kHour / kMinute;
  if (days > 0) kText += std::to_wstring(days) + TTW(kDaysText);
  if (hours > 0) kText += (days > 0 ? L" " : L"") + std::to_wstring(hours) + TTW(kHoursText);
  if (days == 0 && minutes > 0) kText += (hours > 0 ? L" " : L"") + std::to_wstring(minutes) + TTW(kMinutesText);
  return kText;
}

bool MakePetBonusTimeText(const Kt::GUID& kPet, uint16_t ability, std::wstring& kOut) {
  const auto* pkPet = dynamic_cast<const QdPet*>(PetUnit(kPet));
  if (pkPet == nullptr || (ability != kFirstBonus && ability != kSecondBonus)) return false;
  const int64_t expiry = ability == kFirstBonus ? pkPet->GetAbil4102EndTime() : pkPet->GetAbil4103EndTime();
  const int64_t remaining = expiry - QdPet::NowSeconds();
  // On failure kOut keeps its old content, so callers must go by the result.
  if (remaining <= 0) return false;
  kOut = BonusTimeText(remaining);
  return true;
}

void FillPetBonusRows(const Kt::GUID& kPet, XUI::CXUI_Wnd* pkPage) {
  XUI::CXUI_Wnd* pkInfo = pkPage != nullptr && !kPet.IsNull() ? pkPage->GetControl(L"FRM_INFO") : nullptr;
  if (pkInfo == nullptr) return;
  for (int32_t n = 0; n < 2; ++n) {
    XUI::CXUI_Wnd* pkRow = pkInfo->GetControl(L"FRM_INFO_R" + std::to_wstring(n));
    if (pkRow == nullptr) continue;
    // Relies on the two ability numbers being adjacent: row 0 is 4102, row 1 is 4103.
    const uint16_t ability = static_cast<uint16_t>(kFirstBonus + n);
    // The cast cuts the fraction, so 5.5 shows as 5%, and 0.5 shows as 0% without the suffix.
    const int32_t iValue = static_cast<int32_t>(GetPetBonusValue(kPet, ability));
    if (XUI::CXUI_Wnd* pkValue = pkRow->GetControl(L"SFRM_VALUE")) {
      pkValue->VSetText(std::to_wstring(iValue) + L"%" + (iValue > 0 ? TTW(kBonusSuffixText) : std::wstring()));
      // Widened so that the custom data holds four bytes, not the two of the ability.
      const int32_t iAbility = ability;
      pkValue->SetCustomData(&iAbility, sizeof iAbility);
    }
    std::wstring kTime;
    pkRow->VSetText(MakePetBonusTimeText(kPet, ability, kTime) ? kTime : std::wstring());
  }
}

}  // namespace PetBonusRows

#pragma once
// The two timed bonuses of a summoned pet (abilities 4102 and 4103) on the
// right-hand rows of the pet page: the bonus in percent and the time left.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

namespace PetBonusRows {

// The pet's equipment total for the bonus (7202 for 4102, 800 for 4103)
// in hundredths, plus the pet's own value; 0 for another ability, a GUID
// without a unit or a unit without inventory.
float GetPetBonusValue(const Kt::GUID& pet, uint16_t ability);
// Whether the summoned pet's bonus of the kind (4102 for kind 2, 4103 for
// any other) is 0 or the wanted one; false without a summoned pet.
bool CheckPetBonusKind(int32_t kind, int32_t bonus);
// Text 120 and a space, then days and hours, or hours and minutes, each
// written only when above 0.
std::wstring BonusTimeText(int64_t remaining);
// False without a summoned pet of the GUID or when the bonus has ended.
bool MakePetBonusTimeText(const Kt::GUID& pet, uint16_t ability, std::wstring& out);
// Rows FRM_INFO_R0 and FRM_INFO_R1 under the page's FRM_INFO.
void FillPetBonusRows(const Kt::GUID& pet, XUI::CXUI_Wnd* page);

}  // namespace PetBonusRows

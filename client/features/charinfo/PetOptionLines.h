#pragma once
// The five left lines of the pet page: the options of the pet's item, or
// five fixed abilities of the pet, by the page's group.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

namespace PetOptionLines {

// The group that lists the options of the pet's item.
constexpr int32_t kItemOptionsGroup = 6;

// Needs the pet's unit, its owner's unit and the item in the owner's pet
// slot; the window then carries the pet as its owner.
void UpdatePetItemOptionLines(const Kt::GUID& kPet, XUI::CXUI_Wnd* pkWindow, int32_t iGroup);
// The line's name (the fixed one when given) and its coloured value; the
// value form keeps the type as its custom data.
void SetPetInfoLine(XUI::CXUI_Wnd& kLine, uint16_t usType, int32_t iValue, const std::wstring* pkName);

}  // namespace PetOptionLines

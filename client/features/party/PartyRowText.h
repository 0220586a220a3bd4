#pragma once
// A list row's child text, shared by the party and expedition lists; a
// missing child is skipped.
#include <string>

namespace XUI {
class CXUI_Wnd;
}

namespace PartyRows {

void SetChildText(XUI::CXUI_Wnd& kRow, const wchar_t* pcChild, const std::wstring& kText);

}  // namespace PartyRows

#pragma once
// What the PvP forms share: the text of an edit box, the name check of
// titles and team names, and the message box of a refusal.
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_Wnd;
}

// The edit's text, empty when the parent has no such edit.
std::wstring PvPEditText(XUI::CXUI_Wnd* parent, const wchar_t* id);
// No bad word and no character the name filter blocks.
bool IsAllowedPvPName(const std::wstring& name);
void ShowPvPMessage(int32_t text);

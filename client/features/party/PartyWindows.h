#pragma once
// The party's windows as the handlers touch them: looked up again by id on
// every call; a missing window changes nothing.
#include <string>

namespace PartyWindows {

void Close(const std::wstring& kId);
void Call(const std::wstring& kId);
bool IsActive(const std::wstring& kId);
// The scripts' part of the common refresh: the party icon and the premium
// windows.
void RunRefreshScripts();

}  // namespace PartyWindows

#pragma once
// Overwrites a secret's characters in place before the text is emptied, so
// that the memory it leaves behind no longer holds it.
#include <string>

namespace Kt {

void WipeText(std::wstring& kText);
void WipeText(std::string& kText);

}  // namespace Kt

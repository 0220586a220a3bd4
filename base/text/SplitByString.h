#pragma once
// Cuts a wide text at every occurrence of a separator text.
#include <list>
#include <string>

// Appends the pieces in order; empty pieces only when keepEmpty is set. The
// separator is matched exactly; an empty separator gives the whole text as
// one piece.
void SplitByString(const std::wstring& text, const std::wstring& separator, std::list<std::wstring>& out,
                   bool keepEmpty = false);

#pragma once
// Texts with every occurrence of a search text taken out.
#include <string>

// Out becomes the source without any occurrence of the search text; an
// empty search text leaves the source whole.
void RemoveAll(const std::wstring& kSource, const std::wstring& kSearch, std::wstring& kOut);
// The same as a new text.
std::wstring RemoveAll(std::wstring kSource, std::wstring kSearch);

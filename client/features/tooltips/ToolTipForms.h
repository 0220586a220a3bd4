#pragma once
// The three operations every text tooltip passes through: open a text
// tooltip (cut in two when taller than the screen), open a self-sizing
// tooltip beside a picture, and close tooltips by id and owner value.
// A null form id picks the default form; a null sub-box text hides the box.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"

// Where a tooltip text may be cut: the part after it is the extended part.
inline constexpr wchar_t kCutToolTipMark[] = L"#CUTTOOLTIP#";
// A second cut inside the extended part.
inline constexpr wchar_t kCutToolTipMark2[] = L"#CUTTOOLTIP2#";

void CallToolTipText(int32_t itemNo, const std::wstring& text, POINT2 point, const char* formId, int32_t owner,
                     const char* subBoxText);
void CallMutableToolTipText(const std::wstring& text, POINT2 point, int32_t cellIndex, const char* formId,
                            bool centred);
// Owner 0 closes whatever the owner; a null id closes every listed form.
void CloseToolTip(const char* formId, int32_t owner);

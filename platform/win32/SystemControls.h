#pragma once
// The controls every process has without registering them: buttons (with
// their check state), static texts, drop-down combo boxes, list boxes
// (owner-drawn ones ask their parent for each item's height) and edits.
#include <vector>

#include "platform/win32/WindowTypes.h"

namespace win32 {

std::vector<WNDCLASSEXW> SystemControlClasses();

}  // namespace win32

#pragma once
// Small tests the item icons' actions share.
#include <cstdint>

class CAbilObject;

namespace UIItemUseRules {

bool IsWindowActive(const wchar_t* id);
bool HasWorld();
// The level lies within the definition's limits (abilities 2025 and 563, 0
// for none); else said (text 22027) and false.
bool LevelFits(const CAbilObject& def, int32_t level);

}  // namespace UIItemUseRules

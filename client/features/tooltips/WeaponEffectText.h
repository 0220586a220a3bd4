#pragma once
// The effects a weapon may cast on a hit: per group, each effect's name and
// duration, its chance and whom it strikes.
#include <cstdint>
#include <string>

class CItemDef;

// One effect of a group: the effect at effectBase + index, its chance at
// rateBase + index (ten-thousandths) and its target at targetBase + index.
// Nothing without an effect number, an effect definition or its name.
void AppendEffectProcLine(const CItemDef& def, int32_t index, uint16_t effectBase, uint16_t rateBase,
                          uint16_t targetBase, std::wstring& out);
// The four effect groups, each under its heading; groups without an effect
// add nothing.
void AppendWeaponEffectText(const CItemDef& def, std::wstring& out);

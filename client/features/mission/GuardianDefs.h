#pragma once
// What the mission windows read of the guardian definitions: rows, ability
// values, names, costs and the learning cost of defence skills. Nothing is
// kept; every call reads the definition tables afresh.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/features/mission/SGuardianDefRow.h"

class CEffect;

// An all-zero row when the table has nothing. byNumber searches the rows by
// class number in key order instead of taking the value as the key.
SGuardianDefRow GetGuardianDef(int32_t iValue, bool bByNumber = false);
int32_t GetAbilSetValue(int32_t iSet, uint16_t usType);
// The first nonzero of the guardian's ability sets, its monster definition
// and its class-level definition.
int32_t FindGuardianAbil(int32_t iClassNo, uint16_t usType);
// As FindGuardianAbil, with 7182 read as 3003 and the rates 7222 and 7332
// applied to 7231 and 7341.
int32_t GetGuardianAbil(int32_t iClassNo, uint16_t usType);
float GetGuardianScale(int32_t iClassNo);
int32_t GetGuardianCost(int32_t iGuardianKey);
std::wstring GetGuardianName(int32_t iClassNo);
// "<ability name>: <value>[suffix]\n"; nothing for class 0 or an ability
// without a name.
void AppendGuardianAbilLine(int32_t iClassNo, uint16_t usType, std::wstring& kText);
int32_t GetSkillLearnCost(int32_t iGuardianKey, int32_t iSkillNo);
bool IsGuardianSkill(int32_t iSkillNo);
// The effect the skill keeps on the unit of the GUID, or null.
CEffect* FindSkillEffectOn(int32_t iSkillNo, const Kt::GUID& kGuid);

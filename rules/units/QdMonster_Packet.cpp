#include <string>

#include "rules/units/CMonsterDef.h"
#include "rules/units/QdMonster.h"
#include "rules/units/RuleLog.h"

namespace {

#pragma pack(push, 1)
struct SMonsterRecordBlock {
  int32_t iMonsterNo = 0;
  Kt::GUID kGuid;
  float afPos[3] = {};
  uint32_t iState = 0;
  uint8_t byZero = 0;
  int16_t sLevel = 0;
  int32_t iMaxHP = 0;
  int32_t iHP = 0;
  int32_t iMaxMP = 0;
  int32_t iMP = 0;
  uint8_t byAbil3180 = 255;
  int32_t aiBagKey[3] = {};
  int32_t iGradeNo = 0;
};
#pragma pack(pop)
static_assert(sizeof(SMonsterRecordBlock) == 72);

}  // namespace

void QdMonster::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  CUnit::WriteToPacket(stream, flags);
  SMonsterRecordBlock block;
  block.iMonsterNo = GetAbil(2);
  block.kGuid = GetID();
  block.afPos[0] = GetPos().x;
  block.afPos[1] = GetPos().y;
  block.afPos[2] = GetPos().z;
  block.iState = GetState();
  block.sLevel = m_kBasic1.sLevel;
  block.iMaxHP = GetAbil(7003);
  block.iHP = GetAbil(101);
  block.iMaxMP = GetAbil(7023);
  block.iMP = GetAbil(105);
  block.byAbil3180 = static_cast<uint8_t>(GetAbil(3180));
  block.aiBagKey[0] = GetAbil(65001);
  block.aiBagKey[1] = GetAbil(65002);
  block.aiBagKey[2] = GetAbil(65003);
  block.iGradeNo = GetAbil(4011);
  stream.Push(block);
  stream.Push(GetOpeningSkillNo());
  stream.Push(m_kPos2);
  stream.Push(static_cast<uint8_t>(GetAbil(505)));
  stream.Push(GetAbil(3039));
  if (GetAbil(3381) != 0) {
    stream.Push(GetAbil(6330));
    stream.Push(GetAbil(65004));
  }
}

uint16_t QdMonster::ReadFromPacket(Kt::Stream& stream) {
  const uint16_t flags = CUnit::ReadFromPacket(stream);
  RefreshEffectAbils();
  SMonsterRecordBlock block;
  stream.Pop(block);
  uint32_t openingSkillNo = GetOpeningSkillNo();
  if (stream.Pop(openingSkillNo)) SetOpeningSkillNo(openingSkillNo);
  stream.Pop(m_kPos2);
  uint8_t abil505 = 0;
  stream.Pop(abil505);
  int32_t abil3039 = 0;
  stream.Pop(abil3039);

  SetAbil(2, block.iMonsterNo, false, false);
  SetID(block.kGuid);
  SetPos(POINT3(block.afPos[0], block.afPos[1], block.afPos[2]));
  m_kBasic1.sLevel = block.sLevel;
  SetAbil(7003, block.iMaxHP, false, false);
  SetAbil(101, block.iHP, false, false);
  SetAbil(7023, block.iMaxMP, false, false);
  SetAbil(105, block.iMP, false, false);
  SetAbil(3180, block.byAbil3180, false, false);
  // After the hit points: giving a unit without them hit points revives it
  // into state 4.
  SetState(block.iState);
  CalcBaseAbil(0, 1, 0, 0, 0);
  SetCommonAbil();
  SetAbil(65001, block.aiBagKey[0], false, false);
  SetAbil(65002, block.aiBagKey[1], false, false);
  SetAbil(65003, block.aiBagKey[2], false, false);
  ApplyBagAbil(block.aiBagKey[0], block.aiBagKey[1], block.aiBagKey[2]);
  // The writer sends the two trailing values when it has a groggy gauge;
  // the reader derives that gauge from the record (definition, bag and
  // grade), not from what it held before, or a list of units falls out of
  // step after this one. The writer's type scale comes between the bag and
  // the grade, and its type index is the second trailing value, so the
  // reader takes the gauge at scale 1: where the scale makes the gauge 0 and
  // scale 1 does not (a gauge of 1 at index 0 or 1, or an added grade row
  // that cancels the scaled gauge), or the other way round, the two readings
  // differ.
  int32_t abil6330 = 0;
  int32_t typeIndex = 0;
  if (GaugeAfterGrade(block.iGradeNo) != 0) {
    stream.Pop(abil6330);
    stream.Pop(typeIndex);
  }
  ApplyTypeScale(typeIndex);
  ApplyGradeAbil(block.iGradeNo);
  SetAbil(505, abil505, false, false);
  SetAbil(3039, abil3039, false, false);
  SetAbil(6330, abil6330, false, false);
  TakeDefinitionName();
  if (GetName().empty()) {
    rulelog::VerifyInfo(5, "QdMonster::ReadFromPacket", 0,
                        L" Monster Name is NULL MonsterID[" + std::to_wstring(GetAbil(2)) + L"]");
  }
  return flags;
}

void QdMonster::TakeDefinitionName() {
  std::wstring name;
  if (MonsterDefName(Definition(), name)) SetName(name);
}

#pragma once
// The skills a controllable unit has learned, in five groups by skill type,
// with the level bonuses items and effects give, the raised level caps of
// skill lines and the player's skill sets. Skill lines are the numbers with
// the same number / 100; level n of a line is its key (level 1) + n - 1.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/util/HResult.h"
#include "rules/skills/SLearnedSkill.h"
#include "rules/skills/SSkillSet.h"

namespace Kt {
class Stream;
}

class QdMySkill {
 public:
  using CONT_LEARNED = std::vector<SLearnedSkill>;
  using CONT_OVER_LEVEL = std::map<int32_t, int32_t>;

  static constexpr int kGroupCount = 5;
  static constexpr uint8_t kGroup5LineDivideType = 254;
  // Learning-check results.
  static constexpr int32_t kLearnOk = 1;
  static constexpr int32_t kLearnNoDef = 101;
  static constexpr int32_t kLearnLevel = 104;
  static constexpr int32_t kLearnClass = 105;
  static constexpr int32_t kLearnNeedSkill = 106;
  static constexpr int32_t kLearnNeedLine = 107;
  static constexpr int32_t kLearnOverCap = 109;
  static constexpr int32_t kLearnAlready = 200;
  // The cost of a line with a level that has no definition.
  static constexpr int32_t kNoSkillPointCost = 99999999;

  static int32_t LineKey(int32_t skillNo) { return skillNo / 100 * 100 + 1; }

  // Learning and forgetting.
  void AddSkill(int32_t skillNo, uint8_t source);
  void AddSkillList(int32_t length, const void* buffer);
  Kt::HRESULT LearnSkill(int32_t skillNo);
  bool RemoveSkill(int32_t skillNo);
  bool EraseSkill(int32_t divideType, int32_t* skillPoints = nullptr);
  void Clear();

  // Queries.
  bool IsExist(int32_t skillNo, bool orHigher) const;
  int32_t GetLearnedSkillInFamily(int32_t skillNo, bool withBonus) const;
  int32_t GetSkillAt(int group, int index) const;
  bool GetSkillFlag(int32_t skillNo, uint8_t& source) const;
  void GetSkillsOfDivideType(uint8_t divideType, std::vector<int32_t>& out) const;
  bool SetGroup5Line(bool add, int32_t skillNo);
  const CONT_LEARNED* GetGroup(int group) const;

  // Level bonuses: kind 0 the line map, 1 the all-skills value, 2 the class
  // map, 3 (clear only) all three.
  void ClearOverSkillLevel(int kind);
  void AddOverSkillLevel(int kind, int32_t key, int32_t value);
  void SetOverSkillLevel(int kind, const CONT_OVER_LEVEL& levels);
  void GetOverSkillLevelMap(CONT_OVER_LEVEL& out, int kind) const;
  int32_t GetOverSkillNo(int32_t skillNo) const;
  int32_t GetOverSkillLevel(int32_t skillNo) const;

  // Level caps above the usual 5.
  bool SetExtendLevel(int32_t skillNo, uint8_t level);
  uint8_t GetExtendLevel(int32_t skillNo) const;

  // Learning rules.
  int32_t LearnSkillCheck(int32_t skillNo, int32_t level, int32_t classNo) const;
  int32_t GetNeedSP(int32_t skillNo, bool fromLearned) const;

  // Formats: the packet record, the saved skill list (int32 numbers, zero
  // after the last) and the saved level caps (5-byte records).
  void WriteToPacket(uint16_t flags, Kt::Stream& stream) const;
  // False only without the flags; a list the stream cannot hold stays empty.
  bool ReadFromPacket(Kt::Stream& stream);
  int32_t Save(int32_t size, void* buffer, const std::set<uint8_t>& divideTypes) const;
  int32_t SaveExtendLevel(int32_t size, void* buffer) const;
  void LoadExtendLevel(int32_t length, const void* buffer);

  CONT_USER_SKILLSET& GetSkillSet() { return m_kSkillSet; }
  const CONT_USER_SKILLSET& GetSkillSet() const { return m_kSkillSet; }
  void SetSkillSetMap(const CONT_USER_SKILLSET& sets) { m_kSkillSet = sets; }
  // uint32 count, then per set in ascending number a mark: 1 and the set
  // number for an empty set, 2 and the 101-byte record otherwise.
  static void WriteSkillSetMap(const CONT_USER_SKILLSET& sets, Kt::Stream& stream);
  void Swap(QdMySkill& other);

 private:
  CONT_LEARNED* Group(int group);
  bool AddToGroup(int group, const SLearnedSkill& record);
  bool RemoveFromGroup(int group, int32_t skillNo);
  int32_t OverBonus(int32_t skillNo) const;
  bool NeedSkillLearned(int32_t needNo) const;
  bool LineLearned(int32_t requiredNo) const;
  void WriteGroup(int group, Kt::Stream& stream) const;
  void ReadGroup(int group, Kt::Stream& stream);

  CONT_OVER_LEVEL m_kClassOverLevel;
  CONT_OVER_LEVEL m_kLineOverLevel;
  int32_t m_iAllOverLevel = 0;
  CONT_USER_SKILLSET m_kSkillSet;
  CONT_LEARNED m_kGroup[kGroupCount];
  std::map<int32_t, uint8_t> m_kExtendLevel;
};

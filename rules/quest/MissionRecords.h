#pragma once
// The records of a mission definition: its base values, two pair tables,
// the completion options of its chapters and of the whole mission, and the
// conditions that open its levels.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

struct tagMissionInfoBase {
  tagMissionInfoBase() = default;
  tagMissionInfoBase(int32_t id, int32_t groundNo, int32_t time1, int32_t time2, int32_t timeAttackEnd,
                     int32_t failValue, bool eventMission)
      : iMissionID(id), iGroundNo(groundNo), iTime1(time1), iTime2(time2), iTimeAttackEndScript(timeAttackEnd),
        iFailValue(failValue), iEventMission(eventMission ? 1 : 0) {}

  int32_t iMissionID = 0;
  int32_t iGroundNo = 0;
  int32_t iTime1 = 0;
  int32_t iTime2 = 0;
  int32_t iTimeAttackEndScript = 0;
  int32_t iFailValue = 0;
  int32_t iCoinCount = 0;
  int32_t aiItemTime1[4] = {};
  int32_t aiItemTime2[4] = {};
  int32_t iEventMission = 0;
};

// Five slots of (first, second) values.
class tagMissionPairTable {
 public:
  static constexpr int kSlots = 5;

  void Clear() { *this = tagMissionPairTable(); }
  // 0 outside the slots.
  int32_t GetFirst(int slot) const { return InRange(slot) ? m_aiFirst[slot] : 0; }
  int32_t GetSecond(int slot) const { return InRange(slot) ? m_aiSecond[slot] : 0; }
  // False, with nothing stored, outside the slots.
  bool Set(int slot, int32_t second, int32_t first);

 private:
  static bool InRange(int slot) { return slot >= 0 && slot < kSlots; }
  int32_t m_aiFirst[kSlots] = {};
  int32_t m_aiSecond[kSlots] = {};
};

// The kinds of a chapter's completion option, by its TYPE text; 0 when the
// text names none.
enum EMissionOptionChapterType : int32_t {
  MC_NONE = 1,
  MC_MON_ALL_KILL = 2,
  MC_MON_TARGET_KILL = 3,
  MC_ITEM_GET = 4,
  MC_OBJECT_KICK = 5,
  MC_TIME_ATTACK = 6,
  MC_EFFECT = 7,
  MC_OBJECT_TARGET_KILL = 8,
};
// The kinds of the whole mission's completion option.
enum EMissionOptionMissionType : int32_t {
  MM_NONE = 1,
  MM_MON_TARGET_KILL = 2,
  MM_OBJECT_KICK = 3,
  MM_TIME_ATTACK = 4,
  MM_MON_BOSS_KILL = 5,
};

namespace missionxml {
// A "/"-separated list taken from the front up to its first 0 piece.
std::vector<int32_t> LeadingNumbers(const std::wstring& text);
}  // namespace missionxml

struct tagMissionOptionChapter {
  explicit tagMissionOptionChapter(int32_t textNo = 0) : iTextNo(textNo) {}
  // An unknown TYPE is logged and leaves kind 0; always true.
  bool Build(const std::wstring& type, int32_t count, const std::wstring& level, const std::wstring& effect,
             const std::wstring& value);
  void GetEffectList(std::vector<int32_t>& out) const { out.insert(out.end(), kEffect.begin(), kEffect.end()); }
  void GetValueList(std::vector<int32_t>& out) const { out.insert(out.end(), kValue.begin(), kValue.end()); }

  int32_t iType = 0;
  int32_t iTextNo;
  int32_t iCount = 0;
  std::vector<int32_t> kLevel;
  std::vector<int32_t> kEffect;
  std::vector<int32_t> kValue;
};
using ContMissionOptionChapter = std::list<tagMissionOptionChapter>;

struct tagMissionOptionMission {
  explicit tagMissionOptionMission(int32_t textNo = 0) : iTextNo(textNo) {}
  bool Build(const std::wstring& type, int32_t count, const std::wstring& level, const std::wstring& value);
  void GetValueList(std::vector<int32_t>& out) const { out.insert(out.end(), kValue.begin(), kValue.end()); }

  int32_t iType = 0;
  int32_t iTextNo;
  int32_t iCount = 0;
  std::vector<int32_t> kLevel;
  std::vector<int32_t> kValue;
};
using ContMissionOptionMission = std::list<tagMissionOptionMission>;

struct tagMissionOpenCondition {
  // The previous-mission levels include level + 1.
  bool IsPreMissionLevel(int32_t level) const;
  // Every previous-mission level L has a non-zero flags[L - 1]; a level
  // outside the array fails.
  bool IsClearPreMission(const uint8_t* flags, size_t size) const;
  void GetIngQuestList(std::vector<int32_t>& out) const { Append(out, kIngQuest); }
  void GetClearQuestList(std::vector<int32_t>& out) const { Append(out, kClearQuest); }
  void GetEffectList(std::vector<int32_t>& out) const { Append(out, kEffect); }
  void GetNeedItemList(std::vector<int32_t>& out) const { Append(out, kNeedItems); }

  int32_t iLevel = 0;
  int32_t iNeedItem = 0;
  std::vector<int32_t> kNeedItems;
  std::vector<int32_t> kIngQuest;
  std::vector<int32_t> kClearQuest;
  std::vector<int32_t> kPreMissionLevel;
  std::vector<int32_t> kEffect;

 private:
  static void Append(std::vector<int32_t>& out, const std::vector<int32_t>& list) {
    out.insert(out.end(), list.begin(), list.end());
  }
};

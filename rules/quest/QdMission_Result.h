#pragma once
// The result of a mission stage or a whole mission as the server sends it:
// the shared entry list, and (QdMission_ResultC) the client's fields and the
// party members' results.
#include <cstdint>
#include <list>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "rules/items/QdBase_Item.h"

#include "base/text/Stream.h"

struct tagMissionResultEntry {
  static constexpr uint32_t kMinWireSize = 16 + 4 + 4 + 4 + 4 + 4 + 1 + 16;

  void WriteToPacket(Kt::Stream& stream) const;
  // Fields that run short keep their defaults.
  void ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kGuid;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  std::wstring kText1;
  std::wstring kText2;
  int32_t iValue3 = 0;
  uint8_t byFlag = 0;
  Kt::TimeStamp kTime;
};

struct tagMissionMemberResult {
  static constexpr uint32_t kMinWireSize = 16 + 4 + 1 + 4 + 8 + 1 + 4 + 4 + 4;

  void ReadFromPacket(Kt::Stream& stream);
  // The item-bag group the member's reward roulettes show candidates of.
  int32_t RewardGroup() const { return iValue1; }

  Kt::GUID kCharGuid;
  int32_t iMemberNo = 0;
  uint8_t byMember = 0;
  std::wstring kName;
  int64_t i64Value = 0;
  uint8_t byRankGrade = 0;
  std::list<QdBase_Item> kItems;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
};

class QdMission_Result {
 public:
  virtual ~QdMission_Result() = default;
  virtual void Clear() { m_kEntries.clear(); }
  virtual void WriteToPacket(Kt::Stream& stream) const;
  // Empties the entries first; false when the list is refused.
  virtual bool ReadFromPacket(Kt::Stream& stream);

  const std::list<tagMissionResultEntry>& GetEntries() const { return m_kEntries; }

 protected:
  // A list of the result: refused, as it was, when its count is unreadable,
  // above the limit or more than the bytes left can hold.
  template <class T>
  static bool PopList(Kt::Stream& stream, std::list<T>& list, uint32_t minSize) {
    uint32_t count = 0;
    if (!stream.PopCount(count, minSize)) return false;
    list.clear();
    for (uint32_t i = 0; i < count; ++i) {
      T element;
      element.ReadFromPacket(stream);
      list.push_back(element);
    }
    return true;
  }

 private:
  std::list<tagMissionResultEntry> m_kEntries;
};

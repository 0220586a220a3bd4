#pragma once
// A player's achievements: two flags for each achievement number 0 to 999
// (completed, and a second flag completion also sets: the reward still to be
// taken), the time limits of timed achievements and the points per category
// (1 to 6, with their total in category 0).
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "rules/items/SItemModifyOrder.h"

class IDBResult;

class QdAchievements {
 public:
  static constexpr int32_t kMaxNo = 1000;
  static constexpr size_t kFlagBytes = 250;
  static constexpr int32_t kTotalCategory = 0;
  static constexpr int32_t kLastCategory = 6;

  using CONT_TIME_LIMIT = std::map<int32_t, Kt::PackedTime>;
  using CONT_POINT = std::map<int32_t, int32_t>;

  QdAchievements() { Reset(); }
  QdAchievements(const QdAchievements&) = default;
  // Copies the flags and the time limits; the points stay this record's.
  QdAchievements& operator=(const QdAchievements& other);

  // Clears the flags and the time limits; the points stay (a read replaces them).
  void Reset();

  // Byte and bit of flag 0 (completed) or 1 of a number; false outside 0 to 999.
  static bool GetFlagPos(int32_t number, bool flag, size_t& byteIndex, uint8_t& mask);
  bool IsComplete(int32_t number) const { return GetFlag(number, false); }
  bool IsRewardPending(int32_t number) const { return GetFlag(number, true); }
  // Completion sets both flags; resetting clears both.
  bool SetComplete(int32_t number);
  bool ResetComplete(int32_t number);
  // Taking the reward clears flag 1; not taking sets it.
  bool SetRewardTaken(int32_t number, bool taken);
  bool IsFlag1(int32_t number) const { return IsRewardPending(number); }
  bool SetFlag1(int32_t number, bool clear) { return SetRewardTaken(number, clear); }

  void SetTimeLimit(int32_t number, const Kt::PackedTime& time) { m_kTimeLimits[number] = time; }
  // The packed time's 32 bits; false without a limit.
  bool GetTimeLimit(int32_t number, int32_t& out) const;
  bool EraseTimeLimit(int32_t number);
  // For each limit earlier than the game clock's local time now: one order
  // (kind 0, 0x460000, the owner, the number and a 0 byte) and the number.
  // The limits stay until their removal arrives.
  void CheckTimeLimit(const Kt::GUID& owner, CONT_ITEM_MODIFY_ORDER& orders, std::list<int32_t>& expired) const;

  // Categories 0 to 6, stored as given; the total is left alone.
  void SetPoint(int32_t category, int32_t points);
  // Categories 1 to 6 only; then the total.
  void AddPoint(int32_t category, int32_t points);
  int32_t GetPoint(int32_t category) const;
  void RecalcTotalPoint();

  // The 250 flag bytes, the time limits, the points.
  void WriteToPacket(Kt::Stream& stream) const;
  // Replaces all three; false when a part is short or broken.
  bool ReadFromPacket(Kt::Stream& stream);

  // Database rows of the servers: the flag bytes from one value, count
  // (number, packed time) pairs (a number again replaces), count (category,
  // points) pairs followed by the total.
  bool ReadFlagsFromDB(IDBResult& row);
  void ReadExpiryFromDB(IDBResult& row, int32_t count);
  void ReadPointsFromDB(IDBResult& row, int32_t count);

  const uint8_t* GetFlags() const { return m_byFlags; }
  const CONT_TIME_LIMIT& GetTimeLimits() const { return m_kTimeLimits; }
  const CONT_POINT& GetPoints() const { return m_kPoints; }

 private:
  bool GetFlag(int32_t number, bool flag) const;
  bool SetFlag(int32_t number, bool flag, bool on);

  uint8_t m_byFlags[kFlagBytes] = {};
  CONT_TIME_LIMIT m_kTimeLimits;
  CONT_POINT m_kPoints;
};

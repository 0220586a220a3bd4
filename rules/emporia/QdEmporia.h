#pragma once
// An emporium: a guild-owned area with its grade, owner, gate, the time the
// owner last changed and the functions the owner bought. One packet form
// carries it to the emporia status board.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "base/text/SIndexGuid.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"

// A guild named in emporia records; empty when its GUID is null.
struct SEmporiaGuild {
  static constexpr uint32_t kMaxNameLength = 10;

  SEmporiaGuild() = default;
  SEmporiaGuild(const Kt::GUID& guid, const std::wstring& name, uint8_t emblem)
      : kGuid(guid), kName(name), byEmblem(emblem) {}

  bool IsEmpty() const { return kGuid.IsNull(); }
  // The GUID, then the name and emblem only when the GUID is not null.
  void WriteToPacket(Kt::Stream& stream) const;
  // A name over ten characters fails the read.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kGuid;
  std::wstring kName;
  uint8_t byEmblem = 0;
};

// A bought function: times in 100 ns ticks of the game clock; 24 bytes raw.
struct SEmporiaFunctionInfo {
  static constexpr uint32_t kWireSize = 24;

  int64_t i64Start = 0;
  int64_t i64Expiry = 0;
  int64_t i64Value = 0;
};

class QdEmporiaFunction {
 public:
  using CONT_FUNCTION = std::map<uint16_t, SEmporiaFunctionInfo>;
  // The text of function n is text n above this number.
  static constexpr int32_t kFunctionTextBase = 509364;
  // One week in ticks.
  static constexpr int64_t kWeekTicks = 6048000000000LL;

  QdEmporiaFunction() = default;
  QdEmporiaFunction(const QdEmporiaFunction&) = default;
  QdEmporiaFunction& operator=(const QdEmporiaFunction&) = default;
  virtual ~QdEmporiaFunction() = default;

  // Inserts, or overwrites the function's info.
  bool AddFunction(uint16_t number, const SEmporiaFunctionInfo& info);
  bool IsHaveFunction(uint16_t number) const { return m_kFunctions.count(number) != 0; }
  bool GetFunction(uint16_t number, SEmporiaFunctionInfo& out) const;
  // Moves the functions that expired before now into the output; its size.
  size_t PopExpired(int64_t now, CONT_FUNCTION& out);
  void Clear() { m_kFunctions.clear(); }
  void Swap(QdEmporiaFunction& other) { m_kFunctions.swap(other.m_kFunctions); }
  const CONT_FUNCTION& GetFunctions() const { return m_kFunctions; }

  void WriteToPacket(Kt::Stream& stream) const;
  // Empties the set first; false for a count the bytes left cannot hold.
  bool ReadFromPacket(Kt::Stream& stream);

 private:
  CONT_FUNCTION m_kFunctions;
};

class QdEmporia {
 public:
  enum EGate : uint8_t { GATE_CLOSED = 0, GATE_OWNER = 1, GATE_ALL = 2 };
  static constexpr int32_t kAchievementType = 64358;

  QdEmporia() = default;
  QdEmporia(const Kt::GUID& id, uint8_t grade) : m_kId(id), m_byGrade(grade) {}
  QdEmporia(const QdEmporia& idAndGrade, const SEmporiaGuild& owner, uint8_t gate, const Kt::TimeStamp& ownerTime);
  // The copy leaves out the second ground key.
  QdEmporia(const QdEmporia& other);
  // Leaves the target's second ground key as it was.
  QdEmporia& operator=(const QdEmporia& other);

  bool IsAccess(const Kt::GUID& guildGuid) const;
  // False when the guild owns it already; a new owner opens a closed gate.
  bool SetOwner(const SEmporiaGuild& owner);
  bool GetOwner(SEmporiaGuild& out) const;
  // False for the present gate or a gate of 3 or more.
  bool SetGate(uint8_t gate);
  // Opens to the owner guild (1) or closes; the owner is dropped either way.
  bool SetOpen(uint8_t open);
  bool IsOpen() const { return m_byGate != GATE_CLOSED; }

  void WriteToPacket(Kt::Stream& stream, bool omitFunctions) const;
  // Stops at the owner when it cannot be read, and before the functions
  // when they are omitted or the omit byte is neither 0 nor 1.
  bool ReadFromPacket(Kt::Stream& stream);

  // The achievement the status board shows for a grade: key grade + 100, or
  // with the alternate form 1 for grade 3 and 0 for the others.
  static int32_t GetAchievementNo(int32_t grade, bool alternate);

  const Kt::GUID& GetId() const { return m_kId; }
  uint8_t GetGrade() const { return m_byGrade; }
  uint8_t GetGate() const { return m_byGate; }
  const Kt::TimeStamp& GetOwnerTime() const { return m_kOwnerTime; }
  const SIndexGuid& GetGroundKey() const { return m_kGroundKey; }
  void SetGroundKey(const SIndexGuid& key) { m_kGroundKey = key; }
  const SIndexGuid& GetGroundKey2() const { return m_kGroundKey2; }
  void SetGroundKey2(const SIndexGuid& key) { m_kGroundKey2 = key; }
  QdEmporiaFunction& GetFunctions() { return m_kFunctions; }
  const QdEmporiaFunction& GetFunctions() const { return m_kFunctions; }

 private:
  Kt::GUID m_kId;
  uint8_t m_byGrade = 0;
  SEmporiaGuild m_kOwner;
  uint8_t m_byGate = GATE_CLOSED;
  Kt::TimeStamp m_kOwnerTime;
  SIndexGuid m_kGroundKey;
  SIndexGuid m_kGroundKey2;
  QdEmporiaFunction m_kFunctions;
};

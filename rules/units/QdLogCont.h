#pragma once
// One game-log event: who and where, with its order records. Committed as
// one packet to the log servers of the process; the game rules derive
// containers built from a player or another source object.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/units/QdLog.h"

class IDBQuery;
namespace Kt {
class Stream;
}

class QdLogCont {
 public:
  static constexpr uint16_t kPacketType = 63005;
  // Smallest record in a packet: both types and three empty counts.
  static constexpr uint32_t kMinRecordBytes = 16;

  // The realm and channel are the own ones of the server process.
  explicit QdLogCont(int16_t logType = 0, int16_t logSubType = 0, const Kt::GUID& firstGuid = Kt::GUID(),
                     const Kt::GUID& secondGuid = Kt::GUID(), const std::wstring& firstText = std::wstring(),
                     const std::wstring& secondText = std::wstring(), int16_t numberB = 0, int16_t numberC = 0,
                     int32_t numberD = 0, int32_t numberE = 0);

  int16_t LogType() const { return m_nLogType; }
  int16_t LogSubType() const { return m_nLogSubType; }
  const Kt::GUID& LogGuid() const { return m_kLogGuid; }
  const Kt::GUID& FirstGuid() const { return m_kFirstGuid; }
  // The key of the container in a QdLogContMap; a player's unit GUID.
  const Kt::GUID& SecondGuid() const { return m_kSecondGuid; }
  const std::wstring& FirstText() const { return m_kFirstText; }
  int32_t NumberA() const { return m_iNumberA; }
  const std::wstring& SecondText() const { return m_kSecondText; }
  int16_t Realm() const { return m_nRealm; }
  int16_t Channel() const { return m_nChannel; }
  int16_t NumberB() const { return m_nNumberB; }
  int16_t NumberC() const { return m_nNumberC; }
  int32_t NumberD() const { return m_iNumberD; }
  int32_t NumberE() const { return m_iNumberE; }

  void SetLogType(int16_t type) { m_nLogType = type; }
  void SetLogSubType(int16_t type) { m_nLogSubType = type; }
  void SetLogGuid(const Kt::GUID& guid) { m_kLogGuid = guid; }
  void SetFirstGuid(const Kt::GUID& guid) { m_kFirstGuid = guid; }
  void SetSecondGuid(const Kt::GUID& guid) { m_kSecondGuid = guid; }
  void SetNumberA(int32_t value) { m_iNumberA = value; }
  void SetRealm(int16_t realm) { m_nRealm = realm; }
  void SetChannel(int16_t channel) { m_nChannel = channel; }
  void SetNumberB(int16_t value) { m_nNumberB = value; }
  void SetNumberC(int16_t value) { m_nNumberC = value; }
  void SetNumberD(int32_t value) { m_iNumberD = value; }

  void Add(const QdLog& record) { m_kRecords.push_back(record); }
  size_t GetLogCount() const { return m_kRecords.size(); }
  // Null out of range.
  const QdLog* GetLog(int32_t index) const;
  // The first record of both types, or null.
  const QdLog* FindLog(int16_t mainType, int16_t subType) const;
  // Overwrites the first record of the same two types; none, nothing.
  void ReplaceLog(const QdLog& record);

  // Sends the container to every log server of the process; false when
  // it holds no record, has type 0, or no log server got it.
  bool Commit() const;

  // Number E stays out of the packet.
  void WriteToPacket(Kt::Stream& stream) const;
  // A container of no records changes nothing. Refused (false), leaving the
  // container as it was: its own fields cut short, a record count the bytes
  // left cannot hold at kMinRecordBytes each, or a record cut before its two
  // types. A record cut after its types is taken with what could be read
  // (QdLog::ReadFromPacket), and so is the container.
  bool ReadFromPacket(Kt::Stream& stream);
  // The container's own fields as query parameters (no realm, number A or
  // number E).
  bool WriteToQuery(IDBQuery& query) const;
  // The log GUID, then the record at the index; false out of range.
  bool WriteLogToQuery(int32_t index, IDBQuery& query) const;

 private:
  int16_t m_nLogType;
  int16_t m_nLogSubType;
  Kt::GUID m_kLogGuid;
  Kt::GUID m_kFirstGuid;
  Kt::GUID m_kSecondGuid;
  std::wstring m_kFirstText;
  int32_t m_iNumberA = 0;
  std::wstring m_kSecondText;
  int16_t m_nRealm;
  int16_t m_nChannel;
  int16_t m_nNumberB;
  int16_t m_nNumberC;
  int32_t m_iNumberD;
  int32_t m_iNumberE;  // kept in memory only
  std::vector<QdLog> m_kRecords;
};

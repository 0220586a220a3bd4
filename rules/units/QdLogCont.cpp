/*
 * Fills one game-log event, finds and replaces records in it, and turns it into a packet or query
 * parameters. Commit builds the packet through WriteToPacket and sends it to the log servers.
 * ReadFromPacket takes the fields back in exactly the order WriteToPacket pushes them, so the two
 * must change together. The query methods push their parameters by position, the container's own
 * fields apart from its records.
 */
#include "rules/units/QdLogCont.h"

#include "base/net/IServerProcess.h"
#include "base/text/SqlText.h"
#include "base/text/Stream.h"
#include "rules/realm/IDBResult.h"

namespace {

constexpr int16_t kLogServerType = 10;

}  // namespace

// Every construction draws a new log GUID, while a copy of the container keeps the GUID of its
// source.
QdLogCont::QdLogCont(int16_t logType, int16_t logSubType, const Kt::GUID& firstGuid, const Kt::GUID& secondGuid,
                     const std::wstring& firstText, const std::wstring& secondText, int16_t numberB, int16_t numberC,
                     int32_t numberD, int32_t numberE)
    : m_nLogType(logType),
      m_nLogSubType(logSubType),
      m_kLogGuid(Kt::GUID::Create()),
      m_kFirstGuid(firstGuid),
      m_kSecondGuid(secondGuid),
      m_kFirstText(firstText),
      m_kSecondText(secondText),
      m_nRealm(OwnServerIdentity().nRealm),
      m_nChannel(OwnServerIdentity().nChannel),
      m_nNumberB(numberB),
      m_nNumberC(numberC),
      m_iNumberD(numberD),
      m_iNumberE(numberE) {}

// The pointer goes into the record vector, so a later Add may invalidate it.
const QdLog* QdLogCont::GetLog(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < m_kRecords.size() ? &m_kRecords[static_cast<size_t>(index)]
                                                                        : nullptr;
}

const QdLog* QdLogCont::FindLog(int16_t mainType, int16_t subType) const {
  for (const QdLog& record : m_kRecords) {
    if (record.MainType() == mainType && record.SubType() == subType) return &record;
  }
  return nullptr;
}

void QdLogCont::ReplaceLog(const QdLog& record) {
  for (QdLog& held : m_kRecords) {
    if (held.MainType() == record.MainType() && held.SubType() == record.SubType()) {
      // Assigning in place keeps the record's position and the record count.
      held = record;
      return;
    }
  }
}

// The records stay in the container after sending, so a second call sends them again under the
// same log GUID.
bool QdLogCont::Commit() const {
  if (m_kRecords.empty() || m_nLogType == 0) return false;
  Kt::Stream packet(kPacketType);
  WriteToPacket(packet);
  return SendToServerType(kLogServerType, packet);
}

void QdLogCont::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kRecords.size()));
  // An empty container is the count 0 and nothing more, which is where ReadFromPacket stops too.
  if (m_kRecords.empty()) return;
  stream.Push(m_kLogGuid);
  stream.Push(m_nLogType);
  stream.Push(m_nLogSubType);
  stream.Push(m_kFirstGuid);
  stream.Push(m_kSecondGuid);
  stream.Push(m_kFirstText);
  stream.Push(m_iNumberA);
  stream.Push(m_kSecondText);
  stream.Push(m_nRealm);
  stream.Push(m_nChannel);
  stream.Push(m_iNumberD);
  stream.Push(m_nNumberB);
  stream.Push(m_nNumberC);
  for (const QdLog& record : m_kRecords) record.WriteToPacket(stream);
}

bool QdLogCont::ReadFromPacket(Kt::Stream& stream) {
  uint32_t count = 0;
  if (!stream.Pop(count)) return false;
  if (count == 0) return true;
  // Reading into a copy keeps this container intact on failure, and number E, which the packet
  // lacks, carries over from it.
  QdLogCont read(*this);
  const bool fields = stream.Pop(read.m_kLogGuid) && stream.Pop(read.m_nLogType) &&
                      stream.Pop(read.m_nLogSubType) && stream.Pop(read.m_kFirstGuid) &&
                      stream.Pop(read.m_kSecondGuid) && stream.Pop(read.m_kFirstText) &&
                      stream.Pop(read.m_iNumberA) && stream.Pop(read.m_kSecondText) && stream.Pop(read.m_nRealm) &&
                      stream.Pop(read.m_nChannel) && stream.Pop(read.m_iNumberD) && stream.Pop(read.m_nNumberB) &&
                      stream.Pop(read.m_nNumberC);
  // This bounds the allocation below: with 100 bytes left, 6 records (96) pass and 7 (112) are
  // refused. The product is 64-bit because a count of 0x10000000 times 16 would wrap to 0 in 32
  // bits.
  if (!fields || static_cast<uint64_t>(count) * kMinRecordBytes > stream.RemainSize()) return false;
  read.m_kRecords.assign(count, QdLog());
  for (QdLog& record : read.m_kRecords) {
    if (!record.ReadFromPacket(stream)) return false;
  }
  *this = std::move(read);
  return true;
}

bool QdLogCont::WriteToQuery(IDBQuery& query) const {
  query.PushParam(Kt::SqlGuid(m_kLogGuid));
  query.PushParam(Kt::SqlNumber(m_nLogType));
  query.PushParam(Kt::SqlNumber(m_nLogSubType));
  query.PushParam(Kt::SqlGuid(m_kFirstGuid));
  query.PushParam(Kt::SqlGuid(m_kSecondGuid));
  query.PushParam(Kt::SqlWideText(m_kFirstText));
  query.PushParam(Kt::SqlWideText(m_kSecondText));
  query.PushParam(Kt::SqlNumber(m_nChannel));
  query.PushParam(Kt::SqlNumber(m_iNumberD));
  query.PushParam(Kt::SqlNumber(m_nNumberB));
  query.PushParam(Kt::SqlNumber(m_nNumberC));
  return true;
}

bool QdLogCont::WriteLogToQuery(int32_t index, IDBQuery& query) const {
  const QdLog* record = GetLog(index);
  // Checked before the first push, so a false answer leaves the query without parameters from
  // here.
  if (record == nullptr) return false;
  query.PushParam(Kt::SqlGuid(m_kLogGuid));
  return record->WriteToQuery(query);
}

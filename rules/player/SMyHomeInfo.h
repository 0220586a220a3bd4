#pragma once
// One house of a housing town as listed to players and kept by the servers,
// the upkeep fee it owes now, its database parameters and its game log.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"

class IDBQuery;
class QdLogContMap;
namespace Kt {
class Stream;
}

#pragma pack(push, 1)
struct SMyHomeEntry {
  uint8_t abyData[20] = {};
};
#pragma pack(pop)
static_assert(sizeof(SMyHomeEntry) == 20);

struct SMyHomeInfo {
  int16_t sHouseNo = 0;  // key of the house table
  uint32_t adwValues[9] = {};
  int64_t i64Price = 0;  // base of the upkeep fee
  Kt::PackedTime kFirstDate;
  uint8_t byValue5 = 0;
  int32_t iValue6 = 0;
  Kt::GUID kGuid1;
  Kt::GUID kGuid2;
  Kt::GUID kGuid3;
  std::wstring kText1;
  uint8_t byValue11 = 0;
  Kt::GUID kGuid4;
  int64_t i64Value1 = 0;
  int64_t i64Value2 = 0;
  Kt::PackedTime kPaymentDate;  // when the upkeep falls due
  Kt::PackedTime kThirdDate;
  std::wstring kText2;
  int32_t iValue18 = 0;
  std::map<uint32_t, SMyHomeEntry> kEntries;
  int32_t iValue19 = 0;
  int32_t iValue20 = 0;
  int32_t iValue21 = 0;

  // The fields in wire order; the entry map between the values goes last.
  void WriteToPacket(Kt::Stream& stream) const;
};

// The fee due now, in money: 0 when the payment lies more than 7 days ahead;
// else 5% of the price for each started week overdue (at most four). At 28
// days it needs the house table (0 without it), and half the price comes on
// top when the house's row marks it so. Products and the sum are held at the
// 64-bit limits rather than overflow.
int64_t CalcMyHomeUpkeep(const SMyHomeInfo& info);
// The parameters of the house's row as query text, then the data record.
void MakeMyHomeDBParams(const SMyHomeInfo& params, const SMyHomeInfo& data, IDBQuery& query);

// What a house's game log records.
struct SMyHomeLogSource {
  std::wstring kText1;
  std::wstring kText2;
  std::wstring kText3;
  uint8_t byValue = 0;
  int64_t i64Value = 0;
};
// Appends the log record (1500, 11) to the container of the GUID.
void WriteMyHomeLog(const Kt::GUID& guid, const SMyHomeLogSource& source, const Kt::GUID& actor, QdLogContMap& logs);

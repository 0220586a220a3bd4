/*
 * Serialises a house record, works out its upkeep fee and prepares its database parameters and log
 * entry. The packet writer also produces the binary record stored with the database row, so a
 * change to its field order affects stored data as well as the wire.
 */
#include "rules/player/SMyHomeInfo.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/SqlText.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/util/Saturate.h"
#include "base/util/TimeUnits.h"
#include "rules/realm/IDBResult.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/QdLogContMap.h"

namespace {

constexpr int64_t kUpkeepWeek = 604800;
constexpr int64_t kUpkeepLimit = 4 * kUpkeepWeek;
// Both times are converted with this unit, and the results are compared with kUpkeepWeek, so they
// must come out in seconds.
constexpr uint64_t kUpkeepSecond = 10000000;

std::wstring HomeDateParam(const Kt::PackedTime& date) {
  // A null date becomes the bare word NULL; quoted, it would be a text and not a null.
  return date.IsNull() ? std::wstring(L"NULL") : L"'" + Kt::TimeStamp(date).str() + L"'";
}

}  // namespace

void SMyHomeInfo::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(sHouseNo);
  stream.Push(adwValues);
  stream.Push(i64Price);
  stream.Push(kFirstDate);
  stream.Push(byValue5);
  stream.Push(iValue6);
  stream.Push(kGuid1);
  stream.Push(kGuid2);
  stream.Push(kGuid3);
  stream.Push(kText1);
  stream.Push(byValue11);
  stream.Push(kGuid4);
  stream.Push(i64Value1);
  stream.Push(i64Value2);
  stream.Push(kPaymentDate);
  stream.Push(kThirdDate);
  stream.Push(kText2);
  stream.Push(iValue18);
  stream.Push(iValue19);
  stream.Push(iValue20);
  stream.Push(iValue21);
  stream.Push(kEntries);
}

// With a price of 1000000 a week costs 50000. Ten days overdue gives 864000 / 604800 = 1 and a
// factor of 2, so 100000. At 28 days the factor is 5, so 250000, and 500000 more if the row's m8
// is 0.
int64_t CalcMyHomeUpkeep(const SMyHomeInfo& info) {
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kUpkeepSecond);
  uint64_t dueUnits = 0;
  DBTimeToTimeUnits(Kt::TimeStamp(info.kPaymentDate), dueUnits, kUpkeepSecond);
  const int64_t due = static_cast<int64_t>(dueUnits);
  if (now < due && due - now > kUpkeepWeek) return 0;
  // A payment due within the next 7 days clamps to 0 overdue and is charged one week.
  const int64_t overdue = std::clamp<int64_t>(now - due, 0, kUpkeepLimit);
  // Multiplying first keeps precision: 1999 gives 9995 / 100 = 99, where dividing first would give
  // 95.
  const int64_t weekly = Kt::SaturatingMul(info.i64Price, 5) / 100;
  const int64_t fee = Kt::SaturatingMul(overdue / kUpkeepWeek + 1, weekly);
  if (overdue < kUpkeepLimit) return fee;
  CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  if (!tables.IsLoaded()) return 0;
  const auto& houses = tables.Table<172>();
  const auto row = houses.find(info.sHouseNo);
  if (row == houses.end() || row->second.m8 != 0) return fee;
  return Kt::SaturatingAdd(fee, info.i64Price / 2);
}

void MakeMyHomeDBParams(const SMyHomeInfo& params, const SMyHomeInfo& data, IDBQuery& query) {
  query.PushParam(Kt::SqlNumber(params.sHouseNo));
  // The first seven of the nine values are parameters; all nine are in the record at the end.
  for (int i = 0; i < 7; ++i) query.PushParam(Kt::SqlNumber(params.adwValues[i]));
  query.PushParam(Kt::SqlNumber(params.i64Price));
  query.PushParam(HomeDateParam(params.kFirstDate));
  query.PushParam(Kt::SqlNumber(params.byValue5));
  query.PushParam(Kt::SqlNumber(params.iValue6));
  query.PushParam(Kt::SqlGuid(params.kGuid3));
  query.PushParam(Kt::SqlNumber(params.byValue11));
  query.PushParam(Kt::SqlGuid(params.kGuid4));
  query.PushParam(Kt::SqlNumber(params.i64Value1));
  query.PushParam(Kt::SqlNumber(params.i64Value2));
  query.PushParam(HomeDateParam(params.kPaymentDate));
  query.PushParam(HomeDateParam(params.kThirdDate));
  query.PushParam(Kt::SqlNumber(params.iValue19));
  Kt::Stream record;
  data.WriteToPacket(record);
  query.PushParam(record.Data().data(), record.WrPos());
}

void WriteMyHomeLog(const Kt::GUID& guid, const SMyHomeLogSource& source, const Kt::GUID& actor, QdLogContMap& logs) {
  QdLog record(1500, 11);
  record.Set(0, source.kText1);
  record.Set(1, source.kText2 + L"\r" + source.kText3);
  // The cast picks the 32-bit overload explicitly for the one-byte value.
  record.Set(0, static_cast<int32_t>(source.byValue));
  record.Set(0, source.i64Value);
  record.Set(2, actor.str());
  logs.AddLog(guid, record);
}

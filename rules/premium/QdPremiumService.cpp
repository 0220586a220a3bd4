/*
 * Holds one player's grant and carries it through copies and packets. Set takes dates and kinds
 * from the definitions, then feeds the custom stream to the player's own kinds, which must exist
 * before their data can be read. A packet therefore carries the custom block first, but
 * ReadFromPacket holds it back until the service number is known. Remaining time is worked out
 * from the end date and the game clock on each call.
 */
#include "rules/premium/QdPremiumService.h"

#include <algorithm>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/util/TimeUnits.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/time/GameTimeFunctions.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint64_t kPremiumSecondUnit = 10000000;
// Sixty times kPremiumSecondUnit.
constexpr int64_t kMinuteTicks = 600000000;
constexpr uint32_t kMaxCustomBlock = 0x7FFFFFFF;

}  // namespace

QdPremiumService& QdPremiumService::operator=(const QdPremiumService& other) {
  // CopyTo empties the target's custom kinds before cloning, so copying a record onto itself would
  // lose them.
  if (this != &other) other.CopyTo(*this);
  return *this;
}

void QdPremiumService::Clear() {
  m_iServiceNo = 0;
  m_kStartDate.Clear();
  m_kEndDate.Clear();
  m_kShared.clear();
  m_kCustom.clear();
}

bool QdPremiumService::IsPremium(bool checkTime) const {
  if (m_iServiceNo <= 0) return false;
  return !checkTime || GetRemainSec() > 0;
}

int64_t QdPremiumService::GetRemainSec() const {
  uint64_t end = 0;
  if (!DBTimeToTimeUnits(m_kEndDate, end, kPremiumSecondUnit)) return 0;
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kPremiumSecondUnit);
  // Both sides are in the same unit, and the subtraction is signed: an end 30 seconds in the past
  // gives -30, raised to 0.
  return std::max<int64_t>(static_cast<int64_t>(end) - now, 0);
}

int32_t QdPremiumService::Set(int32_t serviceNo, Kt::Stream& custom) {
  // Kinds are added to the ones held; a caller replacing a service clears first.
  const QdDefPremiumServiceMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetPremiumServiceMgr();
  if (!defs.GetPremiumService(serviceNo, m_kStartDate, m_kEndDate, m_kShared, m_kCustom)) return -1;
  m_iServiceNo = serviceNo;
  // Runs after the kinds are in place, since data of a kind not held is skipped.
  ReadCustomData(custom);
  return 0;
}

int32_t QdPremiumService::Set(int32_t serviceNo, CUnit* owner, Kt::Stream& custom) {
  if (owner == nullptr) return -1;
  const int32_t result = Set(serviceNo, custom);
  if (result != 0) return result;
  // The owner check comes last so that it sees the player data just read.
  for (auto& [typeId, kind] : m_kCustom) kind->CheckOwner(owner);
  return 0;
}

void QdPremiumService::ExtendEndDate(int32_t minutes) {
  Kt::TimeStamp now;
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(now);
  // With 60 minutes, an end at 12:00 and now at 10:00 give 13:00; an end already past at 09:00
  // gives 11:00.
  Kt::PackedTime end(now < m_kEndDate ? m_kEndDate : now);
  // Widened first: from 4 minutes on the product exceeds 32 signed bits.
  AddToPackedTime(end, int64_t{minutes} * kMinuteTicks);
  m_kEndDate = Kt::TimeStamp(end);
}

void QdPremiumService::CopyTo(QdPremiumService& target) const {
  // Shared kinds are copied as pointers; the custom ones are cloned below so that each record owns
  // its player data.
  target.m_kShared = m_kShared;
  target.m_kCustom.clear();
  target.m_iServiceNo = m_iServiceNo;
  target.m_kStartDate = m_kStartDate;
  target.m_kEndDate = m_kEndDate;
  for (const auto& [typeId, kind] : m_kCustom) {
    SPremiumServiceTypePtr clone = kind->Clone();
    if (clone != nullptr) target.m_kCustom.emplace(typeId, std::move(clone));
  }
}

void QdPremiumService::WriteToPacket(Kt::Stream& stream) const {
  Kt::Stream custom;
  WriteCustomData(custom);
  stream.Push(static_cast<uint32_t>(custom.WrPos()));
  stream.Push(custom.Data().data(), custom.WrPos());
  stream.Push(m_iServiceNo);
  stream.Push(m_kStartDate);
  stream.Push(m_kEndDate);
}

bool QdPremiumService::ReadFromPacket(Kt::Stream& stream) {
  Clear();
  std::vector<uint8_t> block;
  if (!stream.Pop(block, kMaxCustomBlock)) return false;
  Kt::Stream custom;
  custom.Data().swap(block);
  custom.PosAdjust();
  if (!stream.Pop(m_iServiceNo)) return false;
  // The result is ignored on purpose of the format: an unknown number stays in the record. The
  // dates must be read afterwards, because Set writes a grant starting now, which the packet's
  // dates replace.
  Set(m_iServiceNo, custom);
  return stream.Pop(m_kStartDate) && stream.Pop(m_kEndDate);
}

void QdPremiumService::WriteCustomData(Kt::Stream& stream) const {
  for (const auto& [typeId, kind] : m_kCustom) {
    stream.Push(typeId);
    const uint32_t lengthAt = stream.WrPos();
    // Placeholder, overwritten once the data is written and its size known. For a block starting
    // at 0 with 12 data bytes, lengthAt is 4 and the end 20, so 20 - 4 - 4 = 12.
    stream.Push(uint32_t{0});
    kind->WriteToPacket(stream);
    const uint32_t length = stream.WrPos() - lengthAt - static_cast<uint32_t>(sizeof(uint32_t));
    stream.ModifyData(lengthAt, &length, sizeof(length));
  }
}

void QdPremiumService::ReadCustomData(Kt::Stream& stream) {
  while (stream.RemainSize() > 0) {
    int32_t typeId = 0;
    uint32_t length = 0;
    if (!stream.Pop(typeId) || !stream.Pop(length)) return;
    // Limits a stated length to what is left, so the skip below stays inside the stream.
    length = std::min(length, stream.RemainSize());
    const auto found = m_kCustom.find(typeId);
    if (found != m_kCustom.end()) {
      // The kind reads what it reads from this stream; the length only
      // skips the data of kinds not held.
      found->second->ReadFromPacket(stream, length);
    } else {
      stream.RdPos(stream.RdPos() + length);
    }
  }
}

// The rate is left untouched when it returns false.
bool QdPremiumService::GetStoreSellPremiumRate(int32_t& rate) const {
  const S_PST_StoreSellPremium* kind = GetStoreSellPremium();
  if (kind == nullptr) return false;
  rate = kind->Rate;
  return true;
}

bool IsPremiumShareRentalSafe(int32_t container, const CUnit* unit) {
  if (unit == nullptr || container < 16 || container > 19) return false;
  const QdPremiumService* record = unit->GetPremiumService();
  const auto* safes = record != nullptr ? record->GetService<S_PST_ShareRentalSafeExpand>() : nullptr;
  return safes != nullptr && safes->IsOpened(container);
}

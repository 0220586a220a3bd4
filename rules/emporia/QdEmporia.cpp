// Emporia: owner, gate, functions and the packet form.
#include "rules/emporia/QdEmporia.h"

#include "base/log/InfoLogGroups.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

namespace {

// Each function entry is 26 bytes on the wire: two for the number and 24 for its info.
// ReadFromPacket hands this size to PopCount to bound the count it accepts.
constexpr uint64_t kFunctionEntryBytes = sizeof(uint16_t) + SEmporiaFunctionInfo::kWireSize;

}  // namespace

void SEmporiaGuild::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(kGuid);
  // A null GUID ends the record here, so ReadFromPacket has to take the same branch or every field
  // after it would be read out of place.
  if (kGuid.IsNull()) return;
  stream.Push(kName);
  stream.Push(byEmblem);
}

bool SEmporiaGuild::ReadFromPacket(Kt::Stream& stream) {
  // The fields go into a local first, so a failed read leaves this guild as it was. A null GUID
  // also resets the old name and emblem to their defaults.
  SEmporiaGuild read;
  if (!stream.Pop(read.kGuid)) return false;
  if (!read.kGuid.IsNull() && (!stream.Pop(read.kName, kMaxNameLength) || !stream.Pop(read.byEmblem))) return false;
  *this = read;
  return true;
}

bool QdEmporiaFunction::AddFunction(uint16_t number, const SEmporiaFunctionInfo& info) {
  m_kFunctions[number] = info;
  return true;
}

bool QdEmporiaFunction::GetFunction(uint16_t number, SEmporiaFunctionInfo& out) const {
  const auto found = m_kFunctions.find(number);
  if (found == m_kFunctions.end()) return false;
  out = found->second;
  return true;
}

size_t QdEmporiaFunction::PopExpired(int64_t now, CONT_FUNCTION& out) {
  out.clear();
  for (auto function = m_kFunctions.begin(); function != m_kFunctions.end();) {
    // The comparison is strict: with now at 1000, an expiry of 999 is moved out and an expiry of
    // 1000 stays.
    if (function->second.i64Expiry < now) {
      out.insert(*function);
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
      // advances by itself only when nothing was removed.
      function = m_kFunctions.erase(function);
    } else {
      ++function;
    }
  }
  return out.size();
}

void QdEmporiaFunction::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kFunctions.size()));
  for (const auto& [number, info] : m_kFunctions) {
    stream.Push(number);
    stream.Push(info);
  }
}

bool QdEmporiaFunction::ReadFromPacket(Kt::Stream& stream) {
  // Entries read before a failure stay in the set, so after false it may be partly filled.
  m_kFunctions.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, kFunctionEntryBytes)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t number = 0;
    SEmporiaFunctionInfo info;
    if (!stream.Pop(number) || !stream.Pop(info)) return false;
    // When a number comes twice the first entry is kept, whereas AddFunction would overwrite it.
    m_kFunctions.emplace(number, info);
  }
  return true;
}

// Only the id and grade come from the first argument; its ground keys and functions are not taken
// over.
QdEmporia::QdEmporia(const QdEmporia& idAndGrade, const SEmporiaGuild& owner, uint8_t gate,
                     const Kt::TimeStamp& ownerTime)
    : m_kId(idAndGrade.m_kId),
      m_byGrade(idAndGrade.m_byGrade),
      m_kOwner(owner),
      m_byGate(gate),
      m_kOwnerTime(ownerTime) {}

// Members are listed by hand here and in the assignment operator, so a new member has to be added
// to both or copies will lack it.
QdEmporia::QdEmporia(const QdEmporia& other)
    : m_kId(other.m_kId),
      m_byGrade(other.m_byGrade),
      m_kOwner(other.m_kOwner),
      m_byGate(other.m_byGate),
      m_kOwnerTime(other.m_kOwnerTime),
      m_kGroundKey(other.m_kGroundKey),
      m_kFunctions(other.m_kFunctions) {}

QdEmporia& QdEmporia::operator=(const QdEmporia& other) {
  m_kId = other.m_kId;
  m_byGrade = other.m_byGrade;
  m_kOwner = other.m_kOwner;
  m_byGate = other.m_byGate;
  m_kOwnerTime = other.m_kOwnerTime;
  m_kGroundKey = other.m_kGroundKey;
  m_kFunctions = other.m_kFunctions;
  return *this;
}

bool QdEmporia::IsAccess(const Kt::GUID& guildGuid) const {
  switch (m_byGate) {
    case GATE_OWNER: return m_kOwner.kGuid == guildGuid;
    case GATE_ALL:
      // The open gate does not look at the caller's guild, but it admits only while there is an
      // owner; without one the call is logged and refused.
      if (!m_kOwner.IsEmpty()) return true;
      rulelog::PostText(Kt::kCautionLogId, 5,
                        Kt::FunctionLine("QdEmporia::IsAccess", __LINE__,
                                         L"Owner Is Empty EmporiaID<" + m_kId.str() + L">, Grade<" +
                                             std::to_wstring(m_byGrade) + L">, Gate<" + std::to_wstring(m_byGate) +
                                             L">"));
      return false;
    // This covers the closed gate and also any gate byte outside the enum, since ReadFromPacket
    // stores the byte without a range check.
    default: return false;
  }
}

bool QdEmporia::SetOwner(const SEmporiaGuild& owner) {
  // Only GUIDs are compared, so a changed name or emblem of the present owner is not taken over
  // and the owner time stays.
  if (owner.kGuid == m_kOwner.kGuid) return false;
  m_kOwner = owner;
  // A gate already at GATE_ALL keeps its setting, and removing the owner with an empty guild
  // leaves the gate alone.
  if (!owner.IsEmpty() && m_byGate == GATE_CLOSED) m_byGate = GATE_OWNER;
  m_kOwnerTime.SetLocalTime();
  return true;
}

bool QdEmporia::GetOwner(SEmporiaGuild& out) const {
  if (m_kOwner.IsEmpty()) return false;
  out = m_kOwner;
  return true;
}

bool QdEmporia::SetGate(uint8_t gate) {
  if (gate == m_byGate || gate > GATE_ALL) return false;
  m_byGate = gate;
  return true;
}

bool QdEmporia::SetOpen(uint8_t open) {
  // GATE_ALL counts as open, so asking to open such a gate returns false and keeps both gate and
  // owner.
  if (open == (IsOpen() ? 1 : 0)) return false;
  m_byGate = open == 1 ? GATE_OWNER : GATE_CLOSED;
  m_kOwner = SEmporiaGuild();
  return true;
}

// The order here must match ReadFromPacket. The two ground keys are not part of the packet.
void QdEmporia::WriteToPacket(Kt::Stream& stream, bool omitFunctions) const {
  stream.Push(m_kId);
  stream.Push(m_byGrade);
  stream.Push(m_byGate);
  m_kOwner.WriteToPacket(stream);
  stream.Push(m_kOwnerTime);
  stream.Push(static_cast<uint8_t>(omitFunctions ? 1 : 0));
  if (!omitFunctions) m_kFunctions.WriteToPacket(stream);
}

bool QdEmporia::ReadFromPacket(Kt::Stream& stream) {
  // These fields are overwritten as they are read, so a later failure leaves the object with a mix
  // of new and old values.
  if (!stream.Pop(m_kId) || !stream.Pop(m_byGrade) || !stream.Pop(m_byGate)) return false;
  SEmporiaGuild owner;
  if (!owner.ReadFromPacket(stream)) return false;
  m_kOwner = owner;
  if (!stream.Pop(m_kOwnerTime)) return false;
  uint8_t omit = 1;
  if (!stream.Pop(omit)) return false;
  // With an omit byte of 1 the read succeeds and the functions held before stay unchanged.
  if (omit != 0) return omit == 1;
  return m_kFunctions.ReadFromPacket(stream);
}

int32_t QdEmporia::GetAchievementNo(int32_t grade, bool alternate) {
  // Grade 2 gives key 102 in the normal form and 0 in the alternate one, while grade 3 gives 103
  // and 1.
  const int32_t key = alternate ? (grade == 3 ? 1 : 0) : grade + 100;
  const auto& types = Kt::TSingleton<CTableDataManager>::Instance().Table<102>();
  const auto type = types.find(tagTBL_KEY<int>(kAchievementType));
  // A missing type and a missing row both give 0, so a caller cannot tell them apart.
  if (type == types.end()) return 0;
  const auto row = type->second.elems.find(tagTBL_KEY<int>(key));
  if (row == type->second.elems.end()) return 0;
  const int32_t number = row->second.m0[7];  // 28 bytes into the packed row
  return number;
}

/*
 * Holds the base behaviour of a unit: its reset, messages, targets, summoned units, directions,
 * damage and element sums. Outgoing data does not leave directly: Send wraps it in unit messages
 * for the observers, while recipients on other servers are reached through one sender shared by
 * all units. Targets are deleted in two steps, first marked with a null GUID and later removed by
 * GetTargetList. Element attack and rate both rest on SumOwnAndShared, which adds up a type and
 * its relatives.
 */
#include "rules/units/CUnit.h"

#include <algorithm>
#include <cmath>

#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "base/util/Random.h"
#include "rules/skills/CEffect.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace {

// The local static is built on first use, so a sender can be installed at any point of start-up;
// the reference lets SetServerSender replace it.
CUnit::ServerSender& InstalledServerSender() {
  static CUnit::ServerSender sender;
  return sender;
}

// One static object, because the getters of the base return a reference that must outlive the
// call.
const Kt::GUID& NullGuid() {
  static const Kt::GUID guid;
  return guid;
}

// The shared type of an element family; 0 outside the families.
uint16_t SharedAttackType(uint16_t type) {
  if (type >= 30011 && type <= 30015) return 30181;
  if (type >= 30051 && type <= 30055) return 30221;
  return 0;
}

// The families from 30021 and 30061 lie ten above the two attack families. CalcElementAttack
// applies them itself, and CalcElementRate answers 0 for them.
uint16_t SharedRateType(uint16_t type) {
  if (type >= 30021 && type <= 30025) return 30191;
  if (type >= 30031 && type <= 30035) return 30201;
  if (type >= 30041 && type <= 30045) return 30211;
  if (type >= 30061 && type <= 30065) return 30231;
  if (type >= 30071 && type <= 30075) return 30241;
  if (type >= 30081 && type <= 30085) return 30251;
  return 0;
}

// The element types that add no companion of their shared type; the own
// rates 30025 and 30065 do.
bool HasNoCompanion(uint16_t type) {
  switch (type) {
    case 30015: case 30035: case 30045: case 30055: case 30075: case 30085:
      return true;
    default:
      return false;
  }
}

bool SamePos(const POINT3& a, const POINT3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

void SUnitStateRecord::Clear() {
  iMode = 0;
  kGuid = Kt::GUID();
  iKind = 0;
  iValue = 0;
  byFlag = 0;
  wEntryCount = 0;
  wCurrentEntry = 0;
  // The keys stay in the map with value 0, so the map's size is no measure of the entries in use.
  for (auto& entry : kEntries) entry.second = 0;
}

void CUnit::SetServerSender(ServerSender sender) { InstalledServerSender() = std::move(sender); }

CUnit::CUnit() {
  DetachAll();
  // Virtual dispatch does not reach derived classes during construction, so the Init of a derived
  // kind does not run here.
  CUnit::Init();
}

// The meter is dropped without a delete, here and in Init; the unit does not free it.
CUnit::~CUnit() { m_pkAggroMeter = nullptr; }

void CUnit::Init() {
  ClearAbil();
  IDObject::Clear();
  m_kName.clear();
  m_kSkill.Clear();
  m_iState = 0;
  m_kTargetList.clear();
  m_iMPRegenTime = 0;
  m_iHPRegenTime = 0;
  m_iGaugeRegenTime = 0;
  m_kBasic1 = SUnitBasic1();
  m_kBasic2 = SUnitBasic2();
  m_iSequence = 1;
  m_iSpareValue1 = 0;
  m_iSpareValue2 = 0;
  m_kEffect.Clear();
  m_kInven.Clear();
  m_kAttackInfo.Clear();
  m_iDeadTime = 0;
  m_sSpareValue1 = 0;
  m_sSpareValue2 = 0;
  m_iDelay = 0;
  m_iReserved2 = 0;
  m_kSummonUnits.clear();
  m_kDeletedSummons.clear();
  m_byFlags = 3;
  m_kMoveDir = SPackedDir{-1, 0, 0};
  m_kFrontDir = SPackedDir{0, 1, 0};
  m_kCallerGuid = Kt::GUID();
  m_kGuid2 = Kt::GUID();
  m_pkAggroMeter = nullptr;
  m_iLimitTime = 0;
  m_iRandomCount = 0;
  m_iSpareValue3 = 0;
  m_kReserveTarget = Kt::GUID();
  m_bUseOwnRandom = true;
  // The seed is stored as well as used, so the same sequence can be started again from
  // GetRandomSeed.
  SetRandomSeed(Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime());
  m_kHomePos = POINT3();
  m_bHitFlag = false;
  m_iOpeningSkillNo = 0;
  m_bInDamageAction = false;
  m_kAttackerGuid = Kt::GUID();
  m_kGuardianGuid = Kt::GUID();
  m_kAttackers.clear();
  m_kLastAttacker = Kt::GUID();
}

void CUnit::SetPos(const POINT3& pos) {
  // Must come before the base call overwrites the position. Setting the same position again keeps
  // the last different one.
  if (!SamePos(pos, GetPos())) m_kLastPos = GetPos();
  IDObject::SetPos(pos);
}

bool CUnit::SetState(uint32_t state) {
  m_iState = state;
  return true;
}

// Either sign is enough for death: the dead state, or ability 101 at 0 or below while the state is
// still another.
bool CUnit::IsAlive() const { return m_iState != kUnitStateDead && GetAbil(101) > 0; }

const Kt::GUID& CUnit::GetGuildGuid() const { return NullGuid(); }
const Kt::GUID& CUnit::GetCoupleGuid() const { return NullGuid(); }
const Kt::GUID& CUnit::GetPartyGuid() const { return NullGuid(); }
const Kt::GUID& CUnit::GetExpeditionGuid() const { return NullGuid(); }
const Kt::GUID& CUnit::GetExtraGuid() const { return NullGuid(); }

const Kt::GUID& CUnit::GetCaller() const { return m_kCallerGuid.IsNull() ? m_kGuid : m_kCallerGuid; }

// A caller equal to the unit's own GUID counts as none, so Send produces no UM_TO_CALLER message
// for it.
bool CUnit::HasCaller() const { return m_kCallerGuid.IsNotNull() && m_kCallerGuid != m_kGuid; }

void CUnit::NotifyStream(Kt::Stream& stream) { Notify(&stream); }

void CUnit::Send(const Kt::Stream& stream, uint32_t flags) {
  // Only bits 0x8 and 0x20 travel with the message; the lower bits choose the route here.
  const uint32_t carried = flags & 0x28;
  // Flag 0x4 excludes the other routes. Without it 0x2 and 0x1 are independent: flags 0x3 give the
  // broadcast, then the caller's message and the remote packets.
  if (flags & 0x4) {
    Kt::Stream message(UM_SELF_ONLY);
    message.Push(carried);
    message.Push(stream);
    NotifyStream(message);
    return;
  }
  if (flags & 0x2) {
    Kt::Stream message(UM_BROADCAST);
    message.Push(carried);
    message.Push(GetCaller());
    message.Push(stream);
    NotifyStream(message);
  }
  if (!(flags & 0x1)) return;
  if (HasCaller()) {
    Kt::Stream message(UM_TO_CALLER);
    message.Push(m_kCallerGuid);
    message.Push(carried);
    message.Push(stream);
    NotifyStream(message);
  }
  SendToRemoteRecipients(stream);
}

// One packet per server: the recipients of each run of equal identities.
void CUnit::SendToRemoteRecipients(const Kt::Stream& stream) const {
  const ServerSender& sender = InstalledServerSender();
  auto it = m_kRecipients.begin();
  while (it != m_kRecipients.end()) {
    const SERVER_IDENTITY server = it->first;
    Kt::Stream packet(kPacketToRemoteRecipients);
    // The count is written as 0 and patched here once the run is known. The multimap keeps equal
    // servers adjacent, so recipients on servers A, A and B give one packet with count 2 and one
    // with count 1. The inner loop advances the iterator for both loops.
    const size_t countAt = packet.Size();
    uint32_t count = 0;
    packet.Push(count);
    for (; it != m_kRecipients.end() && it->first == server; ++it, ++count) packet.Push(it->second);
    packet.ModifyData(countAt, &count, sizeof(count));
    packet.Push(stream);
    if (sender) sender(server, packet);
  }
}

void CUnit::OnDie() {
  SetState(kUnitStateDead);
  const uint32_t now = Kt::TimeGetTime();
  // 0 is the value Init gives a unit with no recorded death, so a clock reading of 0 is stored as
  // 1.
  m_iDeadTime = now != 0 ? now : 1;
  Kt::Stream message(UM_DIED);
  NotifyStream(message);
}

void CUnit::NotifyChange1() {
  if (UnitType() != UT_PLAYER && UnitType() != UT_PET) return;
  Kt::Stream message(UM_CHANGE, uint16_t{1});
  NotifyStream(message);
}

void CUnit::NotifyChange2() {
  if (UnitType() != UT_PLAYER && UnitType() != UT_PET) return;
  Kt::Stream message(UM_CHANGE, uint16_t{2});
  NotifyStream(message);
}

void CUnit::NotifyChange3() {
  if (!IsUnitType(UT_PLAYER)) return;
  Kt::Stream message(UM_CHANGE, uint16_t{568});
  NotifyStream(message);
}

bool CUnit::CheckTargetState(uint32_t targetMask) const {
  if (!(targetMask & 0x20) && IsDead()) return false;
  // Only for the 0x2 mask: any nonzero 4204 refuses the target, but 4201 does so only when
  // positive.
  if ((targetMask & 0x2) && (GetAbil(4204) != 0 || GetAbil(4201) > 0)) return false;
  return true;
}

void CUnit::AddCurseEffect(CEffect* effect) {
  if (effect && effect->GetAbil(3130) != 0) m_kCurseEffects.insert(effect->GetEffectNo());
}

uint32_t CUnit::NextSequence() {
  const uint32_t sequence = m_iSequence;
  // The old value is handed out: after 1000000 comes 1000001, and that call stores 1 for the next.
  m_iSequence = sequence > 1000000 ? 1 : sequence + 1;
  return sequence;
}

void CUnit::SetActionTarget(const Kt::GUID& guid) {
  // A null GUID or a record of kind 6 leaves the attack record alone; the action target below is
  // stored in every case.
  if (guid.IsNotNull() && m_kAttackInfo.iKind != 6) {
    m_kAttackInfo.kGuid = guid;
    m_kAttackInfo.iKind = 3;
    m_kAttackInfo.iValue = 0;
  }
  m_kActionTargetGuid = guid;
}

const CUnit::CONT_TARGET& CUnit::GetTargetList() {
  // Removes the entries DeleteTarget has marked. The answer refers to the live list, so later
  // target calls change what the caller sees.
  m_kTargetList.erase(std::remove_if(m_kTargetList.begin(), m_kTargetList.end(),
                                     [](const SUnitTarget& t) { return t.kGuid.IsNull(); }),
                      m_kTargetList.end());
  return m_kTargetList;
}

void CUnit::SetTargetList(const UNIT_PTR_ARRAY& units) {
  m_kTargetList.clear();
  for (const tagUNIT_PTR_HELPER& element : units) {
    if (element.m_pkUnit != nullptr) m_kTargetList.push_back(SUnitTarget{1, 0, element.m_pkUnit->GetID()});
  }
}

Kt::GUID CUnit::GetTarget() {
  const CONT_TARGET& targets = GetTargetList();
  return targets.empty() ? Kt::GUID() : targets.front().kGuid;
}

void CUnit::SetTarget(const Kt::GUID& guid) {
  // A null GUID empties the whole list, not just the front. Otherwise the other targets stay: with
  // A, B, C held, setting C gives C, A, B.
  if (guid.IsNull()) {
    m_kTargetList.clear();
    return;
  }
  AddTarget(guid, true);
}

void CUnit::AddTarget(const Kt::GUID& guid, bool front) {
  if (guid.IsNull()) return;
  auto held = std::find_if(m_kTargetList.begin(), m_kTargetList.end(),
                           [&guid](const SUnitTarget& t) { return t.kGuid == guid; });
  SUnitTarget entry;
  entry.kGuid = guid;
  if (front) {
    // The held entry is replaced by a fresh one, so the state and time TouchTarget gave it are
    // lost. Adding at the back leaves a held entry as it is.
    if (held != m_kTargetList.end()) m_kTargetList.erase(held);
    m_kTargetList.push_front(entry);
  } else if (held == m_kTargetList.end()) {
    m_kTargetList.push_back(entry);
  }
}

void CUnit::DeleteTarget(const Kt::GUID& guid) {
  for (SUnitTarget& target : m_kTargetList) {
    if (target.kGuid == guid) {
      // Marked, not erased, so iterators and positions in the list stay valid until the next
      // GetTargetList.
      target.kGuid = Kt::GUID();
      return;
    }
  }
}

POINT3 CUnit::PopWaypoint() {
  if (m_kWaypoints.empty()) return POINT3();
  const POINT3 front = m_kWaypoints.front();
  m_kWaypoints.pop_front();
  return front;
}

uint32_t CUnit::GetRandom() {
  // The shared generator is asked for a number below 100000, while the unit's own sequence gives
  // the raw value of Next. Only draws from the own sequence are counted.
  if (!m_bUseOwnRandom) return static_cast<uint32_t>(Kt::RandomBelow(100000));
  ++m_iRandomCount;
  return m_kRandom.Next();
}

void CUnit::SetRandomSeed(uint32_t seed) {
  m_iRandomSeed = seed;
  m_kRandom.Reseed(seed);
}

void CUnit::TouchTarget(const Kt::GUID& guid) {
  const uint32_t now = Kt::TimeGetTime();
  for (SUnitTarget& target : m_kTargetList) {
    if (target.kGuid == guid) {
      target.byState = 2;
      target.iTime = now;
      return;
    }
  }
  m_kTargetList.push_back(SUnitTarget{2, now, guid});
}

void CUnit::UseReserveTarget(bool clear) {
  // AddTarget ignores a null GUID, so without a reserve target the current targets stay.
  AddTarget(m_kReserveTarget, true);
  if (clear) m_kReserveTarget = Kt::GUID();
}

bool CUnit::AddSummonUnit(const Kt::GUID& guid, int32_t classNo, uint32_t flags, size_t maxCount) {
  // Flag 0x2 lifts the maximum: with maxCount 8 and eight units held, only an add with that flag
  // goes on.
  if (!(flags & 0x2) && m_kSummonUnits.size() >= maxCount) return false;
  // Asks for released units too, so a unit just deleted cannot be added again until its release
  // has lapsed.
  if (IsSummonUnit(guid, true)) return false;
  if ((flags & 0x1) && HasSummonClass(classNo)) return false;
  m_kSummonUnits.emplace_back(guid, classNo);
  return true;
}

bool CUnit::DeleteSummonUnit(const Kt::GUID& guid) {
  auto it = std::find_if(m_kSummonUnits.begin(), m_kSummonUnits.end(),
                         [&guid](const auto& entry) { return entry.first == guid; });
  if (it == m_kSummonUnits.end()) return false;
  m_kSummonUnits.erase(it);
  m_kDeletedSummons.emplace_back(guid, Kt::TimeGetTime());
  return true;
}

Kt::GUID CUnit::GetSummonUnit(size_t index) const {
  return index < m_kSummonUnits.size() ? m_kSummonUnits[index].first : Kt::GUID();
}

bool CUnit::IsSummonUnit(const Kt::GUID& guid, bool checkReleased) {
  for (const auto& entry : m_kSummonUnits) {
    if (entry.first == guid) return true;
  }
  if (!checkReleased) return false;
  auto it = std::find_if(m_kDeletedSummons.begin(), m_kDeletedSummons.end(),
                         [&guid](const auto& entry) { return entry.first == guid; });
  if (it == m_kDeletedSummons.end()) return false;
  // The unsigned difference holds across a wrap of the millisecond clock: released at 4294967290
  // and asked at 10 gives 16 ms. A lapsed entry is erased on this question, which is why the
  // method is not const.
  if (ReleasedRecently(it->second, Kt::TimeGetTime())) return true;
  m_kDeletedSummons.erase(it);
  return false;
}

bool CUnit::HasSummonClass(int32_t classNo) const {
  return std::any_of(m_kSummonUnits.begin(), m_kSummonUnits.end(),
                     [classNo](const auto& entry) { return entry.second == classNo; });
}

int32_t CUnit::GetFrontDirection() const {
  // Each byte passes through uint8_t to stop sign extension: x = -1 fills only the low byte, so
  // (-1, 0, 0) reads 255.
  return static_cast<int32_t>(uint32_t{static_cast<uint8_t>(m_kFrontDir.x)} |
                              uint32_t{static_cast<uint8_t>(m_kFrontDir.y)} << 8 |
                              uint32_t{static_cast<uint8_t>(m_kFrontDir.z)} << 16);
}

void CUnit::SetFrontDirection(int32_t direction) {
  const auto bits = static_cast<uint32_t>(direction);
  m_kFrontDir.x = static_cast<int8_t>(bits & 0xFF);
  m_kFrontDir.y = static_cast<int8_t>((bits >> 8) & 0xFF);
  m_kFrontDir.z = static_cast<int8_t>((bits >> 16) & 0xFF);
}

POINT3 CUnit::GetDirection(uint32_t flags) const {
  const float fx = m_kFrontDir.x, fy = m_kFrontDir.y;
  float x = 0.0f, y = 0.0f;
  // Left wins over right and forward over backward when both bits are set. Facing (0, 1), flags
  // 0x5 sum to (-1, 1), which is scaled below to about (-0.71, 0.71).
  if (flags & 0x1) {  // F x (-U)
    x += -fy;
    y += fx;
  } else if (flags & 0x2) {  // F x U
    x += fy;
    y += -fx;
  }
  if (flags & 0x4) {
    x += fx;
    y += fy;
  } else if (flags & 0x8) {
    x -= fx;
    y -= fy;
  }
  const float length = std::sqrt(x * x + y * y);
  // No direction flag, or a facing without x and y, gives the zero vector and avoids a division by
  // zero.
  if (length == 0.0f) return POINT3();
  return POINT3(x / length, y / length, 0.0f);
}

void CUnit::SetFlags(uint8_t flags, bool silent) {
  const uint8_t old = m_byFlags;
  m_byFlags = flags;
  if (silent || old == flags) return;
  Kt::Stream message(UM_FLAGS);
  // First the bits switched on, then those switched off: going from 3 to 6 sends 4 and 1.
  message.Push(static_cast<uint8_t>(flags & ~old));
  message.Push(static_cast<uint8_t>(old & ~flags));
  NotifyStream(message);
}

int32_t CUnit::UpdateLimitTime(int32_t elapsed) {
  if (!IsAlive()) return 0;
  if (m_iLimitTime > 0) {
    m_iLimitTime -= elapsed;
    // Clamped at 0: with 100 left and 150 elapsed the time ends at 0 and ability 3072 is cleared
    // in the same call.
    if (m_iLimitTime <= 0) {
      m_iLimitTime = 0;
      SetAbil(3072, 0, false, false);
    }
  } else if (GetAbil(3072) != 0) {
    // Ability 3072 does not last without a running time, so SetLimitTime has to be called before
    // the next update.
    SetAbil(3072, 0, false, false);
  }
  return 1;
}

bool CUnit::TakeDamage(int32_t& damage, int32_t& remaining) {
  remaining = GetAbil(101);
  if (remaining < 1) return false;
  if (damage > 0) {
    // The caller's damage is cut to what the unit has: 150 against 100 hit points becomes 100 and
    // leaves 0. Damage of 0 or less takes nothing, yet the unit is still marked as damaged.
    damage = std::min(damage, remaining);
    remaining -= damage;
  }
  m_kEffect.SetDamaged(true);
  return true;
}

int32_t CUnit::GetGroggyPhaseRate() const {
  switch (GetAbil(6330)) {
    case 2: return GetAbil(3383);
    case 3: return GetAbil(3384);
    default: return 0;
  }
}

float CUnit::GetGroggyFactor(const CUnit* unit) const {
  if (!unit) return 1.0f;
  const int32_t factor = unit->GetAbil(7703);
  // The factor counts in ten-thousandths, so 15000 gives 1.5. A factor of 0 means unset and leaves
  // 1.0, as does a 6330 other than 2.
  if (factor != 0 && unit->GetAbil(6330) == 2) return static_cast<float>(factor) / 10000.0f;
  return 1.0f;
}

int32_t CUnit::SumOwnAndShared(uint16_t type, uint16_t shared, bool own, bool inven) {
  // The companion lies one below the shared type: 30011 sums 30011, 30180 and 30181, whereas 30015
  // leaves out 30180.
  const uint16_t companion = HasNoCompanion(type) ? 0 : static_cast<uint16_t>(shared - 1);
  int32_t sum = 0;
  for (const uint16_t t : {type, companion, shared}) {
    if (t == 0) continue;
    if (own) sum += GetAbil(t);
    if (inven) sum += m_kInven.GetAbil(t);
  }
  return sum;
}

int32_t CUnit::CalcElementAttack(uint16_t type, int32_t base, uint32_t mode) {
  const uint16_t shared = SharedAttackType(type);
  if (shared == 0) return 0;
  const int32_t sum = SumOwnAndShared(type, shared, mode & 0x1, mode & 0x4);
  // The rate type is ten above the attack type, 30011 to 30021. Its sum takes in the unit and the
  // inventory whatever the mode says.
  const uint16_t rateType = static_cast<uint16_t>(type + 10);
  const int32_t rate = SumOwnAndShared(rateType, SharedRateType(rateType), true, true);
  // The rate raises sum and base together: sum 50, base 100 and rate 5000 give 150 * 1.5 = 225,
  // with any fraction cut off.
  return static_cast<int32_t>(static_cast<float>(sum + base) * (static_cast<float>(rate) / 10000.0f + 1.0f));
}

int32_t CUnit::CalcElementRate(uint16_t type, int32_t base, uint32_t mode) {
  const uint16_t shared = SharedRateType(type);
  if (shared == 0 || SharedAttackType(static_cast<uint16_t>(type - 10)) != 0) return 0;
  const int32_t sum = SumOwnAndShared(type, shared, mode & 0x1, mode & 0x4);
  // Answers the share alone, without the base: base 200 and sum 2500 give 50.
  return static_cast<int32_t>(static_cast<float>(base) * static_cast<float>(sum) / 10000.0f);
}

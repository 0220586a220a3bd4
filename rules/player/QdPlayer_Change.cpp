// What follows a change of the player's abilities: the derived combat
// values of the four base stats, class and level changes that rebuild the
// class abilities and refill the pools, the look and plus-level abilities
// of the equipment, the growth grade, damage, death and revival.
#include <array>
#include <cmath>
#include <optional>

#include "base/memory/TSingleton.h"
#include "base/net/IServerProcess.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/player/GrowthTable.h"
#include "rules/player/QdPlayer.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/skills/DerivedAbilFormulas.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint16_t kDeathPacket = 4135;
constexpr uint16_t kRevivePacket = 65;
constexpr int16_t kServerTypeWatchingQuests = 2;
// The item whose definition gives the look abilities 3201 to 3204.
constexpr uint8_t kWornType = 7;
constexpr uint8_t kLookItemSlot = 6;
// RefreshInvenAbil averages over this list and divides by its size, so adding a slot also changes
// the divisor.
constexpr std::array<uint8_t, 8> kPlusLevelSlots = {3, 4, 11, 20, 21, 22, 23, 24};

const QdClassDefMgr& PlayerClassDefs() {
  return static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance()).GetClassDefMgr();
}

}  // namespace

// Packs the class record into wValues: 0 and 1 hold single values, 2 to 6 wBase, 7 to 13 wMapped
// and 14 the last single one. GetClassAbilRecord unpacks by the same positions, so the two must
// change together.
void QdPlayer::SetClassAbilRecord(const tagClassBaseAbil& record) {
  m_kBasic2.iMaxHP = record.iMaxHP;
  m_kBasic2.iMaxMP = record.iMaxMP;
  m_kBasic2.iHPRegen = record.iHPRecovery;
  m_kBasic2.iMPRegen = record.iMPRecovery;
  m_kBasic2.wValues[0] = record.wAbil7191;
  m_kBasic2.wValues[1] = record.wAbil7201;
  std::copy(std::begin(record.wBase), std::end(record.wBase), m_kBasic2.wValues + 2);
  std::copy(std::begin(record.wMapped), std::end(record.wMapped), m_kBasic2.wValues + 7);
  m_kBasic2.wValues[14] = record.wAbil7311;
  m_kBasic2.iAbil507 = record.iAbil507;
}

tagClassBaseAbil QdPlayer::GetClassAbilRecord() const {
  tagClassBaseAbil record;
  record.iMaxHP = m_kBasic2.iMaxHP;
  record.iMaxMP = m_kBasic2.iMaxMP;
  record.iHPRecovery = m_kBasic2.iHPRegen;
  record.iMPRecovery = m_kBasic2.iMPRegen;
  record.wAbil7191 = m_kBasic2.wValues[0];
  record.wAbil7201 = m_kBasic2.wValues[1];
  std::copy(m_kBasic2.wValues + 2, m_kBasic2.wValues + 7, record.wBase);
  std::copy(m_kBasic2.wValues + 7, m_kBasic2.wValues + 14, record.wMapped);
  record.wAbil7311 = m_kBasic2.wValues[14];
  record.iAbil507 = m_kBasic2.iAbil507;
  return record;
}

// A negative result from the lookup means failure and leaves the held record untouched, so callers
// can try a key before they commit to it. Totals are not recalculated here; callers follow up with
// RefillPools.
bool QdPlayer::RebuildClassAbil(const tagTypeValue& key) {
  tagClassBaseAbil record;
  if (PlayerClassDefs().GetAbil(key, record) < 0) return false;
  SetClassAbilRecord(record);
  return true;
}

// Stores without sending, then brings the dependent total up to date.
void QdPlayer::StoreDerived(uint16_t type, int32_t value) {
  SetAbil(type, value, false, false);
  // Only a base or rate value has a total that depends on it.
  const uint16_t total = GetCalculateAbilType(type);
  // 0 means the type feeds no total, and a type that maps to itself is the total, so neither needs
  // another calculation.
  if (total != 0 && total != type) RecalcAbil(type, 0);
}

// The formulas read the stats back through GetAbil, bonus included, so the new stat must already
// be stored when this runs; value serves only the sign check. Results go to types this switch does
// not handle, so they derive nothing further.
void QdPlayer::DeriveStatAbils(uint16_t type, int32_t value) {
  const int32_t level = GetEffectiveLevel();
  int32_t first = 0;
  int32_t second = 0;
  switch (type) {
    case 7043:
      CalcDerivedAbil7221(GetAbil(7043), GetAbil(7063), first, second);
      StoreDerived(7221, first);
      StoreDerived(7231, second);
      CalcDerivedAbil7491(level, GetAbil(7043), first);
      StoreDerived(7491, first);
      // 7091 rests on three stats, which is why the cases for 7043, 7063 and 7073 all compute it
      // again.
      CalcDerivedAbil7091(GetAbil(7043), GetAbil(7063), GetAbil(7073), first);
      StoreDerived(7091, first);
      break;
    case 7053:
      // A negative value is logged and the values derived earlier stay as they are.
      if (value < 0) {
        rulelog::VerifyInfo(4, "QdPlayer::OnSetAbil", __LINE__,
                            L" INT cannot be NEGATIVE [" + std::to_wstring(value) + L"]");
        break;
      }
      CalcDerivedAbil7331(GetAbil(7053), first, second);
      StoreDerived(7331, first);
      StoreDerived(7341, second);
      CalcDerivedAbil7101(level, GetAbil(7053), first);
      StoreDerived(7101, first);
      CalcDerivedAbil7021(level, GetAbil(7053), first);
      StoreDerived(7021, first);
      break;
    case 7063:
      CalcDerivedAbil7221(GetAbil(7043), GetAbil(7063), first, second);
      StoreDerived(7221, first);
      StoreDerived(7231, second);
      CalcDerivedAbil7091(GetAbil(7043), GetAbil(7063), GetAbil(7073), first);
      StoreDerived(7091, first);
      CalcDerivedAbil7001(level, GetAbil(7063), first);
      StoreDerived(7001, first);
      break;
    case 7073:
      CalcDerivedAbil7091(GetAbil(7043), GetAbil(7063), GetAbil(7073), first);
      StoreDerived(7091, first);
      CalcDerivedAbil7141(this, GetAbil(7073), first);
      StoreDerived(7141, first);
      CalcDerivedAbil7311(this, GetAbil(7073), first);
      StoreDerived(7311, first);
      CalcDerivedAbil7131(this, GetAbil(7073), first);
      StoreDerived(7131, first);
      break;
    default: break;
  }
}

// Zero skips both the derivation and the quest notice but still reaches the unit's handling, whose
// result is the one returned.
bool QdPlayer::OnSetAbil(uint16_t type, int32_t value) {
  if (value != 0) DeriveStatAbils(type, value);
  const bool result = QdControlUnit::OnSetAbil(type, value);
  if (value != 0 && OwnServerIdentity().nServerType == kServerTypeWatchingQuests &&
      QdQuestInfoUtil::IsQuestAbilType(type)) {
    // The notice names the ability type and leaves out the value.
    Kt::Stream notice(UM_CHANGE, type);
    NotifyStream(notice);
  }
  return result;
}

void QdPlayer::CopyAbilFromClassDef() {
  tagTypeValue key;
  GetClassLevel(key);
  for (const uint16_t type : {3034, 523, 524, 7131, 7311, 7111, 7141, 7151, 7721}) {
    StoreDerived(type, PlayerClassDefs().GetAbil(key, type));
  }
  // Checked once the loop has updated the totals. The check only logs; it does not change the
  // speed.
  const int32_t speed = GetAbil(7113);
  if (speed <= 0) {
    rulelog::VerifyInfo(5, "QdPlayer::CopyAbilFromClassDef", __LINE__,
                        L" Player AttackSpeed must be more than ZERO Value[" + std::to_wstring(speed) + L"]");
  }
}

// The recalculation must come first, since 101 and 105 are filled from the maxima 7003 and 7023;
// filling earlier would use the old maxima. The single stores are silent because SendBasicAbil
// follows.
void QdPlayer::RefillPools() {
  RecalcAbil(107, 0);
  RecalcAllAbil();
  SetAbil(101, GetAbil(7003), false, false);
  SetAbil(105, GetAbil(7023), false, false);
  SendBasicAbil();
}

// Returns false when nothing differs or the key has no definition, and in both cases class and
// level stay as they were.
bool QdPlayer::ChangeClassLevel(const tagTypeValue& key) {
  const tagTypeValue current{m_kBasicInfo.iClass, static_cast<int16_t>(m_kBasicInfo.wLevel)};
  if (key.iType == current.iType && key.sValue == current.sValue) return false;
  // A positive ability 8 is a level limit set by SetLevelLimit. Class and level then change in
  // number only: going from 50 to 51 under a limit of 30 keeps the record built for 30, without a
  // refill.
  if (CAbilObject::GetAbil(8) > 0) {
    if (!PlayerClassDefs().HasDef(key)) return false;
    m_kBasicInfo.iClass = key.iType;
    m_kBasicInfo.wLevel = static_cast<uint16_t>(key.sValue);
  } else {
    if (!RebuildClassAbil(key)) return false;
    m_kBasicInfo.iClass = key.iType;
    m_kBasicInfo.wLevel = static_cast<uint16_t>(key.sValue);
    RefillPools();
  }
  // Sent last, when the new class and level can already be read; one call may send both.
  if (key.sValue != current.sValue) NotifyChange1();
  if (key.iType != current.iType) NotifyChange2();
  return true;
}

// A positive level with a definition sets the limit. Anything else, including a level without a
// definition, lifts the limit that is held, if there is one.
bool QdPlayer::SetLevelLimit(int16_t level) {
  const int32_t classNo = m_kBasicInfo.iClass;
  bool changed = false;
  if (level > 0 && RebuildClassAbil(tagTypeValue{classNo, level})) {
    CAbilObject::SetAbil(8, level);
    changed = true;
  } else if (const int32_t held = CAbilObject::GetAbil(8); held != 0) {
    CAbilObject::AddAbil(8, -held, true);
    // ChangeClassLevel keeps wLevel current while a limit holds, so this returns to the level the
    // player has by now.
    changed = RebuildClassAbil(tagTypeValue{classNo, static_cast<int16_t>(m_kBasicInfo.wLevel)});
  }
  if (changed) RefillPools();
  return changed;
}

void QdPlayer::RecalcAllAbil() {
  QdControlUnit::RecalcAllAbil();
  QdBase_Item item;
  static constexpr uint16_t kLookAbils[4] = {3201, 3202, 3203, 3204};
  static constexpr uint16_t kDefAbils[4] = {7231, 7221, 7341, 7331};
  // A non-zero result means there is no item to take a look from, so all four abilities go back to
  // 0.
  if (GetInven()->GetItem(kWornType, kLookItemSlot, item) != 0) {
    for (const uint16_t type : kLookAbils) StoreDerived(type, 0);
    return;
  }
  const CItemDef* def = static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance())
                            .GetItemDefMgr()
                            .GetDef(item.ItemNo());
  if (def == nullptr) return;
  // The arrays pair up by index: 3201 takes the item's 7231, 3202 its 7221, 3203 its 7341 and 3204
  // its 7331.
  for (int i = 0; i < 4; ++i) StoreDerived(kLookAbils[i], def->GetAbil(kDefAbils[i]));
}

void QdPlayer::RefreshInvenAbil() {
  QdControlUnit::RefreshInvenAbil();
  int32_t plusSum = 0;
  for (const uint8_t slot : kPlusLevelSlots) plusSum += GetInven()->GetPlusLevelAt(SItemPos(kWornType, slot));
  // The division is by all eight slots and drops the remainder, so a sum of 31 gives 3. The look
  // item's slot is not among them and is stored by itself as 124.
  StoreDerived(125, plusSum / static_cast<int32_t>(kPlusLevelSlots.size()));
  StoreDerived(124, GetInven()->GetPlusLevelAt(SItemPos(kWornType, kLookItemSlot)));
}

bool QdPlayer::TakeDamage(int32_t& damage, int32_t& remaining) {
  // A non-zero 4204 blocks damage, and StartHyperMove raises it for the length of a move. The
  // caller still gets the current 101 as what remains.
  if (IsQuietState() || GetAbil(4204) != 0) {
    remaining = GetAbil(101);
    return false;
  }
  return QdControlUnit::TakeDamage(damage, remaining);
}

void QdPlayer::OnDie() {
  ClearEffect(false, false, false);
  GetSkill().Clear();
  Kt::Stream packet(kDeathPacket, GetID());
  SendOwn(packet);
  SetAbil(3502, 0, true, false);
  QdControlUnit::OnDie();
}

void QdPlayer::Revive(int32_t kind, uint32_t sendFlags, int32_t hp, int32_t mp) {
  // Only -1 asks for the maximum; 0 is stored as 0. Both pools are set silently, before either of
  // the packets below reads them.
  SetAbil(101, hp == -1 ? GetAbil(7003) : hp, false, false);
  SetAbil(105, mp == -1 ? GetAbil(7023) : mp, false, false);
  RemoveCountAbil(4206, -1, 0);
  RemoveCountAbil(4204, -1, 0);
  if (kind == 0) {
    static constexpr uint16_t kPools[2] = {101, 105};
    SendAbiles(kPools, 2, sendFlags);
    return;
  }
  GetSkill().Clear();
  ClearEffect(false, false, false);
  Kt::Stream packet(kRevivePacket, GetID());
  packet.Push(GetAbil(101));
  packet.Push(GetAbil(105));
  // Kind 0 has returned above, so kinds 1 to 3 send 1 and higher kinds send 0.
  packet.Push(static_cast<uint8_t>(kind <= 3 ? 1 : 0));
  Send(packet, sendFlags);
}

// Raises the grade by at most one per call, however large the total. If the next grade needs 1000
// points and the total is 1200, the grade rises and the points stay at 1200. Without a next row
// the total is not stored at all.
Kt::HRESULT QdPlayer::SetGrowthPoint(int64_t total) {
  const std::optional<SGrowthRow> row =
      FindGrowthRow(Kt::TSingleton<CTableDataManager>::Instance(), static_cast<uint16_t>(GetAbil(568) + 1));
  if (!row) return 0;
  SetAbil64(569, total, true, false);
  if (GetAbil64(569) < row->i64Points) return 0;
  SetAbil(568, row->wGrade, true, false);
  NotifyChange3();
  return 0;
}

Kt::HRESULT QdPlayer::AddGrowthPoint(int64_t amount) {
  if (amount == 0) return 0;
  int64_t bonus = GetAbil(20512);
  if (const S_PST_AddExperience* service = m_kPremium.GetService<S_PST_AddExperience>()) bonus += service->Rate;
  // The bonus counts per 10000: 1000 points with a bonus of 2500 become 1250.
  if (bonus != 0) amount += amount * bonus / 10000;
  if (amount < 0) amount = 0;
  ApplyPlayTimeRate(amount);
  if (amount <= 0) return 0;
  return SetGrowthPoint(GetAbil64(569) + amount);
}

void QdPlayer::ApplyPlayTimeRate(int64_t& amount) const {
  if (!IsUse()) return;
  const float rated = static_cast<float>(amount) * static_cast<float>(GetRate1()) / 100.0f;
  // A fraction between 0 and 1 is raised to 1 so that a small gain is not lost: 1 point at 50
  // percent gives 1, not 0. A rate of 0 still gives 0, which AddGrowthPoint drops.
  amount = rated > 0.0f && rated < 1.0f ? 1 : static_cast<int64_t>(rated);
}

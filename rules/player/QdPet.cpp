/*
 * Runs a called-out pet from creation to saving: Create fills it from the pet item and the saved
 * state, CheckTime moves its clocks on, and WriteSaveData writes out the state a server keeps.
 * Class and level (abilities 2 and 1) pick a class definition, which ChangeClassLevel and
 * ReadFromPacket apply again after changing them. Reads of abilities pass through GetAbil, which
 * may answer from the owner or the inventory instead of the pet's own values. The packet writer
 * and reader mirror each other field by field, so a change to one needs the same change in the
 * other.
 */
#include "rules/player/QdPet.h"

#include <algorithm>
#include <iterator>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SPetTimedValue.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/TimedPetSkills.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr uint8_t kPetAttribute = 4;
constexpr uint8_t kPetPartnerType = 2;
constexpr uint8_t kPetWornContainer = 7;
constexpr uint8_t kPublicFormOfPet = 2;

const QdClassPetDefMgr& PetClassDefs() {
  return static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance()).GetSubDefMgr();
}

bool FindPetDef(int32_t classNo, int16_t level, QdClassPetDef& def) {
  return PetClassDefs().GetDef(tagTypeValue{classNo, level}, &def);
}

int32_t ClampPetPercent(int32_t value) { return std::clamp(value, 0, 100); }

}  // namespace

int64_t QdPet::NowSeconds() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(10000000); }

// Run by the constructor as well as by Init. For CheckTime an end time of 0 means that no timed
// value is running.
void QdPet::InitPet() {
  m_i64ExpireTime = kNever;
  m_i64Abil4102EndTime = 0;
  m_i64Abil4103EndTime = 0;
  m_i64NextMinuteTime = 0;
  m_byPetType = 0;
  m_bUsable = false;
  m_pkOwner = nullptr;
}

void QdPet::Init() {
  QdControlUnit::Init();
  InitPet();
}

// A null unit or one that is not a player leaves the owner null, and GetAbil then borrows nothing.
void QdPet::SetOwner(CUnit* unit) { m_pkOwner = dynamic_cast<QdPlayer*>(unit); }

// Abilities 4102 and 4103 are held within 0 to 100 and stored without any sending, whatever the
// two flags say.
bool QdPet::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  switch (type) {
    case 1: case 2: case 8: case 49: return QdControlUnit::SetAbil(type, value, send, broadcast);
    case 4102:
      CAbilObject::SetAbil(type, ClampPetPercent(value));
      return true;
    case 4103: {
      const int32_t clamped = ClampPetPercent(value);
      const int32_t old = CAbilObject::GetAbil(type);
      if (clamped != old) {
        // Ability 800 moves by 100 for each point of 4103, so only the difference is added: going
        // from 30 to 50 adds 2000, and falling back to 30 takes the 2000 away. The old value has
        // to be read before the new one is stored.
        CAbilObject::AddAbil(800, (clamped - old) * 100);
        CAbilObject::SetAbil(type, clamped);
      }
      return true;
    }
    default: return CUnit::SetAbil(type, value, send, broadcast);
  }
}

bool QdPet::AddAbil(uint16_t type, int32_t delta, bool eraseAtZero) {
  if (delta == 0) return false;
  // Going through SetAbil keeps the clamp and the link to ability 800: 90 plus 20 ends at 100, not
  // 110.
  if (type == 4102 || type == 4103) return SetAbil(type, GetAbil(type) + delta, false, false);
  return CAbilObject::AddAbil(type, delta, eraseAtZero);
}

// Needs a non-null owner, which GetAbil checks before the call. The paired types are read from the
// owner, and the pet gets 0.6 of the larger one, raised by the pet's own effects and inventory in
// parts of 10000. With 1000 and 1500 on the owner and a bonus of 500, 1500 becomes 900 and then
// 945.
int32_t QdPet::OwnerBorrowed(uint16_t type) const {
  auto partnerRate = [this](uint16_t own, uint16_t partner, uint16_t bonus) {
    const uint16_t larger =
        static_cast<uint16_t>(std::max(m_pkOwner->GetAbil(own), m_pkOwner->GetAbil(partner)));
    int32_t value = static_cast<int32_t>(static_cast<float>(larger) * 0.6f);
    const int32_t rate =
        const_cast<QdPet*>(this)->GetEffectMgr().GetAbil(bonus) + const_cast<QdPet*>(this)->GetInven()->GetAbil(bonus);
    // The product is formed in 64 bits because value times rate can pass the 32-bit range before
    // the division.
    if (rate > 0) value += static_cast<int32_t>(static_cast<int64_t>(value) * rate / 10000);
    return value;
  };
  if (type >= 7221 && type <= 7233) return partnerRate(type, static_cast<uint16_t>(type + 110), 7292);
  if (type >= 7331 && type <= 7343) return partnerRate(type, static_cast<uint16_t>(type - 110), 7292);
  if (type >= 7281 && type <= 7283) return partnerRate(type, static_cast<uint16_t>(type + 10), 7282);
  if (type >= 7284 && type <= 7293) return partnerRate(type, static_cast<uint16_t>(type - 10), 7282);
  if (type >= 7311 && type <= 7313) return m_pkOwner->GetAbil(type);
  return QdControlUnit::GetAbil(type);
}

int32_t QdPet::GetAbil(uint16_t type) const {
  switch (type) {
    case 49: return GetControlFlag() ? 1 : 0;
    case 4009: {
      const int32_t classNo = QdControlUnit::GetAbil(2);
      // For pet types 1 and 2 the last digit of the class number is dropped, so class 1234 answers
      // 1230.
      return m_byPetType == 1 || m_byPetType == 2 ? classNo / 10 * 10 : classNo;
    }
    case 4060: case 4061: return const_cast<QdPet*>(this)->GetInven()->GetAbil(type);
    case 4202: return 2;
    case 11001: return QdControlUnit::GetAbil(type) + const_cast<QdPet*>(this)->GetInven()->GetAbil(type);
    default: break;
  }
  // With an owner, type 2 pets leave here, so the rule for 1103 and 505 below serves the other pet
  // types only.
  if (m_pkOwner != nullptr && m_byPetType == kPetPartnerType) return OwnerBorrowed(type);
  if (m_pkOwner != nullptr && m_pkOwner->IsAddedToWorld() && (type == 1103 || type == 505)) {
    return m_pkOwner->GetAbil(type);
  }
  return QdControlUnit::GetAbil(type);
}

// Ability 4102 is a percentage added to the rate: a value of 50 raises it by 0.5.
int32_t QdPet::AutoHeal(uint32_t elapsed, float rate) {
  return QdControlUnit::AutoHeal(elapsed, rate + static_cast<float>(GetAbil(4102)) / 100.0f);
}

void QdPet::SendBasicAbil() {
  static constexpr uint16_t kPetBasicAbils[3] = {1, 2, 8};
  SendAbiles(kPetBasicAbils, 3, 3);
}

void QdPet::ApplyClassDef(const QdClassPetDef& def) {
  // The floor of 1 keeps a definition without ability 7001 from giving the pet a base of 0.
  SetBaseValue(7001, std::max(def.GetAbil(7001), 1));
  for (const uint16_t type : {7011, 7191, 7021, 7031, 7201}) SetBaseValue(type, def.GetAbil(type));
  for (uint16_t type = 7041; type <= 7151; type = static_cast<uint16_t>(type + 10)) {
    SetBaseValue(type, def.GetAbil(type));
  }
  SetBaseValue(7311, def.GetAbil(7311));
  SetBaseValue(507, def.GetAbil(507));
  for (const uint16_t type : {7221, 7231, 7331, 7341}) SetAbil(type, def.GetAbil(type), false, false);
  CUnit::SetAbil(3, kPetAttribute, false, false);
  m_byPetType = def.GetPetType();
  SetAbil(101, GetAbil(7003), false, false);
}

// Class and level must be set before the call, as they are the lookup key. Without a matching
// definition the pet keeps the values it had.
bool QdPet::RefreshClassDef() {
  QdClassPetDef def;
  if (!FindPetDef(GetAbil(2), static_cast<int16_t>(GetAbil(1)), def)) return false;
  ApplyClassDef(def);
  return true;
}

void QdPet::LearnLevelSkills(const QdClassPetDef& def, const QdItem_PetInfo* info) {
  // Clearing comes first, so a level without a skill row leaves the pet with no skills of its own
  // rather than those of the former level.
  GetMySkill().Clear();
  const tagTblDefTable005Elem* row = petskill::FindRow(def.GetSkillSetNo(), static_cast<int16_t>(GetAbil(1)));
  if (row != nullptr) RefreshPetSkills(*row, *this, info);
}

// Class and level are written first and put back if the pair has no definition, so a failed change
// leaves both as they were. A key equal to the current pair also returns false.
bool QdPet::ChangeClassLevel(const tagTypeValue& key) {
  const tagTypeValue current{GetAbil(2), static_cast<int16_t>(GetAbil(1))};
  if (!(key != current)) return false;
  CUnit::SetAbil(2, key.iType, false, false);
  CUnit::SetAbil(1, key.sValue, false, false);
  QdClassPetDef def;
  if (!FindPetDef(key.iType, key.sValue, def)) {
    CUnit::SetAbil(2, current.iType, false, false);
    CUnit::SetAbil(1, current.sValue, false, false);
    return false;
  }
  ApplyClassDef(def);
  RecalcAllAbil();
  // ApplyClassDef has already set ability 101, but from 7003 as it stood before the recalculation,
  // so it is set again here together with 105.
  SetAbil(101, GetAbil(7003), false, false);
  SetAbil(105, GetAbil(7023), false, false);
  LearnLevelSkills(def, nullptr);
  // The notices come after the new definition, abilities and skills are in place, so whoever
  // reacts to them reads the finished state.
  if (key.sValue != current.sValue) NotifyChange1();
  if (key.iType != current.iType) NotifyChange2();
  SendBasicAbil();
  return true;
}

Kt::HRESULT QdPet::Create(const void* /*info*/) { return Kt::E_FAIL; }

// Level and class go in before the definition lookup, and the name before the inventory takes it
// as its owner's name. A null caller, an item without pet data or an unknown class and level gives
// E_FAIL.
Kt::HRESULT QdPet::Create(const QdBase_Item& item, CUnit* caller, const SPetUnitInfo& info) {
  QdItem_PetInfo* pet = nullptr;
  if (caller == nullptr || !item.GetExtInfo(pet) || pet == nullptr) return Kt::E_FAIL;
  SetOwner(caller);
  CUnit::SetAbil(1, pet->GetClassKey().nLv, false, false);
  CUnit::SetAbil(2, pet->GetClassKey().iClass, false, false);
  CUnit::SetAbil(503, static_cast<int32_t>(caller->UnitType()), false, false);
  QdClassPetDef def;
  if (!FindPetDef(pet->GetClassKey().iClass, pet->GetClassKey().nLv, def)) return Kt::E_FAIL;
  SetAbil(820, def.GetAbil(820), false, false);
  SetName(pet->GetName());
  GetInven()->SetOwnerGuid(GetID());
  GetInven()->SetOwnerName(GetName());
  ApplyClassDef(def);
  SetAbil64(512, pet->GetExp(), false, false);
  m_i64ExpireTime = item.EnchantInfo().IsTimeLimit() ? item.GetUseExpireTime() : kNever;
  // Zero is a real saved value and is kept; only a negative iMP falls back to the item's ability
  // 105.
  SetAbil(105, info.iMP >= 0 ? info.iMP : pet->GetAbil(105), false, false);
  SetAbil(4100, pet->GetAbil(4100), false, false);
  SetTimedAbil4102(pet->GetAbil4102Time());
  SetTimedAbil4103(pet->GetAbil4103Time());
  LearnLevelSkills(def, pet);
  // The ends are game-clock times: the skill state drops those already past.
  GetSkill().SetCoolTimeMap(info.kCoolTimes);
  QdInventory image(info.kInventory);
  GetInven()->Swap(image, false);
  RefreshInvenAbil();
  if (info.kSaveBlob.Size() > 0) {
    // The blob is read from a copy because info is const. The order, time first and then effects,
    // is the one WriteSaveData uses.
    Kt::Stream blob = info.kSaveBlob;
    blob.Pop(m_i64NextMinuteTime);
    GetEffectMgr().ReadFromPacket(blob, false);
  } else if (m_byPetType == 0) {
    // With kNever as the next minute, CheckTime does not report minutes for a type 0 pet.
    m_i64NextMinuteTime = kNever;
  } else if (m_byPetType == 1 || m_byPetType == 2) {
    m_i64NextMinuteTime = NowSeconds() + 60;
  }
  SetState(4);
  SetPos(caller->GetPos());
  SetFrontDirection(caller->GetFrontDirection());
  SetCaller(caller->GetID());
  SetAbil(813, caller->GetAbil(813), false, false);
  return 0;
}

// The end is turned from hours into seconds: hour 500 becomes 1800000. A time already reached
// stores 0 for both value and end, which also covers a packed 0. The value has seven bits and
// could be up to 127, but SetAbil limits it to 100.
void QdPet::SetTimedAbil(uint16_t type, uint32_t packed, int64_t& endTime) {
  const SPetTimedValue value{packed};
  const int64_t end = static_cast<int64_t>(value.GetHour()) * 3600;
  endTime = end;
  if (NowSeconds() >= end) {
    SetAbil(type, 0, false, false);
    endTime = 0;
  } else {
    SetAbil(type, value.GetValue(), false, false);
  }
}

bool QdPet::CheckTime(int64_t now) {
  bool passed = false;
  if (m_i64NextMinuteTime <= now) {
    // Jumps past all missed minutes at once while staying on the same 60-second grid. With the
    // next minute at 100 and now at 230, 130 / 60 + 1 is 3, so the next one is 280 and the caller
    // hears of a single passed boundary.
    m_i64NextMinuteTime += ((now - m_i64NextMinuteTime) / 60 + 1) * 60;
    passed = true;
  }
  if (m_i64Abil4102EndTime != 0 && m_i64Abil4102EndTime <= now) {
    SetAbil(4102, 0, false, false);
    m_i64Abil4102EndTime = 0;
  }
  if (m_i64Abil4103EndTime != 0 && m_i64Abil4103EndTime <= now) {
    SetAbil(4103, 0, false, false);
    m_i64Abil4103EndTime = 0;
  }
  return passed;
}

void QdPet::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  QdControlUnit::WriteToPacket(stream, flags);
  stream.Push(static_cast<int16_t>(GetAbil(1)));
  stream.Push(GetCallerGuid());
  stream.Push(m_i64ExpireTime);
  stream.Push(GetName());
  stream.Push(GetAbil64(512));
  stream.Push(GetPos());
  stream.Push(GetAbil(105));
  // Each of these travels as one signed byte, so only values from -128 to 127 arrive unchanged.
  for (const uint16_t type : {4102, 4103, 4100, 815, 820}) stream.Push(static_cast<int8_t>(GetAbil(type)));
  // The expiry stands in the packet twice; the reader takes it twice as well, and dropping one
  // copy on one side would shift all the fields after it.
  stream.Push(m_i64ExpireTime);
  stream.Push(m_i64Abil4102EndTime);
  stream.Push(m_i64Abil4103EndTime);
  GetMySkill().WriteToPacket(1, stream);
  GetSkill().WriteToPacket(stream, flags);
  // The public form carries only the worn container, while the other forms carry the inventory as
  // the flags ask.
  if ((flags & 0xFF) == kPublicFormOfPet) {
    GetInven()->WriteContainerToPacket(kPetWornContainer, stream);
  } else {
    GetInven()->WriteToPacket(stream, flags);
  }
}

uint16_t QdPet::ReadFromPacket(Kt::Stream& stream) {
  // A field that does not read leaves its target as it was, and the reading
  // goes on from where the stream stands.
  const uint16_t flags = QdControlUnit::ReadFromPacket(stream);
  int16_t level = 0;
  if (stream.Pop(level)) CUnit::SetAbil(1, level, false, false);
  // The level has just been read and is half of the definition's key, so the definition can only
  // be looked up from here on.
  RefreshClassDef();
  Kt::GUID caller;
  if (stream.Pop(caller)) SetCaller(caller);
  stream.Pop(m_i64ExpireTime);
  std::wstring name;
  if (stream.Pop(name)) SetName(name);
  int64_t exp = 0;
  if (stream.Pop(exp)) SetAbil64(512, exp, false, false);
  POINT3 pos;
  if (stream.Pop(pos)) SetPos(pos);
  int32_t mp = 0;
  if (stream.Pop(mp)) SetAbil(105, mp, false, false);
  for (const uint16_t type : {4102, 4103, 4100, 815, 820}) {
    int8_t value = 0;
    if (stream.Pop(value)) SetAbil(type, value, false, false);
  }
  stream.Pop(m_i64ExpireTime);
  stream.Pop(m_i64Abil4102EndTime);
  stream.Pop(m_i64Abil4103EndTime);
  GetMySkill().ReadFromPacket(stream);
  GetSkill().ReadFromPacket(stream, flags);
  GetInven()->SetOwnerGuid(GetID());
  GetInven()->SetOwnerName(GetName());
  if ((flags & 0xFF) == kPublicFormOfPet) {
    GetInven()->ReadContainerFromPacket(kPetWornContainer, stream);
  } else {
    GetInven()->ReadFromPacket(stream, flags);
  }
  // The abilities that come from items are refreshed only once the inventory has been read.
  RefreshInvenAbil();
  return flags;
}

void QdPet::WriteSaveData(Kt::Stream& stream) {
  stream.Push(GetID());
  GetInven()->WriteToPacket(stream, 1);
  GetSkill().WriteCoolTime(stream);
  stream.Push(GetAbil(105));
  const size_t lengthAt = stream.WrPos();
  // Holds the place of a byte count that is known only after the effects are written. The count
  // covers the time and the effects but not itself: 8 bytes of time and 20 of effects give 28.
  stream.Push(uint32_t{0});
  stream.Push(m_i64NextMinuteTime);
  GetEffectMgr().WriteToPacket(stream, false);
  const uint32_t length = static_cast<uint32_t>(stream.WrPos() - lengthAt - sizeof(uint32_t));
  stream.ModifyData(lengthAt, &length, sizeof(length));
}

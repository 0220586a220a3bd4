/*
 * Routes the abilities of a controlled unit between its own container and an owning player. Reads
 * and writes go to the owner except for a few types handled on the unit; Create and the packet
 * reader name CUnit::SetAbil where a value must land on the unit itself. The link is a plain
 * pointer that Init clears and SetOwner sets. Without it, reads fall back to the unit and
 * forwarded writes return false.
 */
#include "rules/player/QdSubPlayer.h"

#include "base/text/Stream.h"
#include "rules/player/QdPlayer.h"

void QdSubPlayer::Init() {
  QdControlUnit::Init();
  m_pkOwner = nullptr;
}

// A null unit, or one that is no QdPlayer, gives null here and so removes the present owner.
void QdSubPlayer::SetOwner(CUnit* unit) { m_pkOwner = dynamic_cast<QdPlayer*>(unit); }

CUnit* QdSubPlayer::GetCallerUnit() const { return m_pkOwner; }

QdMySkill& QdSubPlayer::GetMySkill() {
  return m_pkOwner != nullptr ? m_pkOwner->GetMySkill() : QdControlUnit::GetMySkill();
}

bool QdSubPlayer::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  switch (type) {
    case 1: case 2: case 8: case 3705: return QdControlUnit::SetAbil(type, value, send, broadcast);
    // Ability 101 reads from the owner but cannot be written through this unit.
    case 101: return false;
    default:
      if (m_pkOwner == nullptr) return false;
      // The owner's own result is dropped: true means that the value was handed on.
      m_pkOwner->SetAbil(type, value, send, broadcast);
      return true;
  }
}

bool QdSubPlayer::AddAbil(uint16_t type, int32_t delta, bool eraseAtZero) {
  if (delta == 0) return false;
  return CAbilObject::AddAbil(type, delta, eraseAtZero);
}

int32_t QdSubPlayer::GetAbil(uint16_t type) const {
  switch (type) {
    // Type 501 is a second name for the level, so both cases ask for ability 1.
    case 1: case 501: return m_pkOwner != nullptr ? m_pkOwner->GetAbil(1) : QdControlUnit::GetAbil(1);
    case 2: case 3: case 3705: return QdControlUnit::GetAbil(type);
    case 503: return CAbilObject::GetAbil(type);
    default: return m_pkOwner != nullptr ? m_pkOwner->GetAbil(type) : QdControlUnit::GetAbil(type);
  }
}

Kt::HRESULT QdSubPlayer::Create(const void* owner) {
  // A void pointer is cast without adjustment or check, so the caller must pass the address of a
  // QdPlayer object.
  return Create(static_cast<QdPlayer*>(const_cast<void*>(owner)));
}

Kt::HRESULT QdSubPlayer::Create(QdPlayer* owner) {
  if (owner == nullptr) return Kt::E_FAIL;
  SetOwner(owner);
  SetFlags(owner->GetFlags(), false);
  // The plain SetAbil would send types such as 3 and 503 on to the owner, which is already linked
  // here.
  CUnit::SetAbil(1, owner->GetAbil(1), false, false);
  CUnit::SetAbil(2, kClass, false, false);
  CUnit::SetAbil(3, owner->GetAbil(3), false, false);
  CUnit::SetAbil(503, static_cast<int32_t>(owner->UnitType()), false, false);
  CUnit::SetAbil(7113, owner->GetAbil(7113), false, false);
  SetState(4);
  SetPos(owner->GetPos());
  SetFrontDirection(owner->GetFrontDirection());
  SetCaller(owner->GetID());
  SetAbil(813, owner->GetAbil(813), false, false);
  return 0;
}

void QdSubPlayer::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  QdControlUnit::WriteToPacket(stream, flags);
  // The base call sends the level stored on this unit; GetAbil(1) would give the owner's.
  stream.Push(static_cast<int16_t>(QdControlUnit::GetAbil(1)));
  stream.Push(static_cast<uint8_t>(GetAbil(3)));
  stream.Push(GetAbil(2));
  stream.Push(GetCallerGuid());
  stream.Push(static_cast<uint8_t>(GetAbil(505)));
  stream.Push(GetPos());
}

uint16_t QdSubPlayer::ReadFromPacket(Kt::Stream& stream) {
  // Each field is applied as it reads; one that does not read keeps its
  // value and the next is read from where the stream stands.
  const uint16_t flags = QdControlUnit::ReadFromPacket(stream);
  int16_t level = 0;
  uint8_t abil3 = 0;
  int32_t classNo = 0;
  Kt::GUID caller;
  uint8_t team = 0;
  POINT3 pos;
  if (stream.Pop(level)) CUnit::SetAbil(1, level, false, false);
  if (stream.Pop(abil3)) CUnit::SetAbil(3, abil3, false, false);
  if (stream.Pop(classNo)) CUnit::SetAbil(2, classNo, false, false);
  RefreshClassDef();
  if (stream.Pop(caller)) SetCaller(caller);
  // The team is the owner's: with an owner linked it lands there.
  if (stream.Pop(team)) SetAbil(505, team, false, false);
  if (stream.Pop(pos)) SetPos(pos);
  return flags;
}

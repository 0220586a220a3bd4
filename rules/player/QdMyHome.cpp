/*
 * Writes and reads the packet record of a home unit and keeps the items on its exterior parts.
 * Both directions run through the base record, the head, one form picked by the low byte of the
 * flags, and the home tail; reading then ends with FinishRead, which gets the state collected on
 * the way. A low byte of 2 picks the full form and 1 or 33 the short form; for other values the
 * tail follows the head directly. Nothing in the record names its fields, so each writer and its
 * reader must agree on order, types and flag tests.
 */
#include "rules/player/QdMyHome.h"

#include <iterator>

#include "base/text/Stream.h"

namespace {

constexpr uint8_t kHomeFullForm = 2;
constexpr uint8_t kHomeShortForm = 1;
constexpr uint8_t kHomeShortFormWithIndex = 33;
constexpr uint8_t kHomeContainer = 8;
// The order is the wire order. The two helpers below take arrays of exactly three, so adding a
// type means changing their signatures too.
constexpr uint16_t kHomeFormAbils[] = {6101, 6102, 6109};
constexpr uint16_t kHomeTailAbils[] = {6105, 6106, 603};
// A part's place in this list is its slot in m_kPartItems: part 21 uses slot 3. Reordering the
// list would attach stored items to other parts.
constexpr uint32_t kExteriorParts[] = {0, 1, 2, 21, 22, 23, 24};

// The index of an exterior position in the part list; -1 for another.
int PartIndex(uint32_t part) {
  for (int i = 0; i < static_cast<int>(std::size(kExteriorParts)); ++i) {
    if (kExteriorParts[i] == part) return i;
  }
  return -1;
}

// The upper byte is ignored: flags 0x0121 have the low byte 0x21, which is 33, and count as a
// short form.
bool IsHomeShortForm(uint16_t flags) {
  const uint8_t form = static_cast<uint8_t>(flags & 0xFF);
  return form == kHomeShortForm || form == kHomeShortFormWithIndex;
}

void WriteHomeAbils(Kt::Stream& stream, const CUnit& unit, const uint16_t (&types)[3]) {
  for (const uint16_t type : types) stream.Push(unit.GetAbil(type));
}

// Reads int32_t values, the width GetAbil has to push on the writing side. An ability whose value
// does not read is left alone, and the loop still tries the next.
void ReadHomeAbils(Kt::Stream& stream, CUnit& unit, const uint16_t (&types)[3]) {
  for (const uint16_t type : types) {
    int32_t value = 0;
    if (stream.Pop(value)) unit.SetAbil(type, value, false, false);
  }
}

}  // namespace

void QdMyHome::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  QdControlUnit::WriteToPacket(stream, flags);
  WriteHead(stream);
  if ((flags & 0xFF) == kHomeFullForm) {
    WriteFullForm(stream);
  } else if (IsHomeShortForm(flags)) {
    WriteShortForm(stream, flags);
  }
  WriteHomeTail(stream, flags);
}

void QdMyHome::WriteFullForm(Kt::Stream& stream) {
  stream.Push(GetMemberGuid());
  stream.Push(GetID());
  stream.Push(GetPartyGuid());
  stream.Push(GetGuildGuid());
  stream.Push(GetCoupleGuid());
  stream.Push(GetName());
  stream.Push(m_kBasicInfo.byAbil3);
  stream.Push(m_kBasicInfo.iAbil4);
  stream.Push(m_kBasicInfo.iClass);
  stream.Push(m_kBasicInfo.wLevel);
  stream.Push(m_kBasicInfo.wAbil568);
  stream.Push(GetPos());
  stream.Push(m_kBasicInfo.aiLook);
  stream.Push(m_kBasicInfo.byAbil5);
  stream.Push(m_kBasicInfo.iPublicValue);
  // Sent from ability 114, but ReadFullForm stores it as the map number of the recent position and
  // not as an ability.
  stream.Push(GetAbil(114));
  stream.Push(m_byFlag2);
  stream.Push(m_byFlag6);
  stream.Push(GetAbil(101));
  stream.Push(GetMoveState());
  // Narrowed to one byte to match the uint8_t the reader pops; a value of 260 would arrive as 4.
  stream.Push(static_cast<uint8_t>(GetAbil(505)));
  GetInven()->WriteContainerToPacket(kHomeContainer, stream);
  stream.Push(GetAbil(50201));
  m_kBonusAbil.WriteToPacket(stream);
  WriteHomeAbils(stream, *this, kHomeFormAbils);
}

// With kFlagShort the member GUID and the basic info are left out, so the receiver goes on with
// those it already has.
void QdMyHome::WriteShortForm(Kt::Stream& stream, uint16_t flags) {
  if (!(flags & kFlagShort)) {
    stream.Push(GetMemberGuid());
    m_kBasicInfo.WriteToPacket(stream);
  }
  stream.Push(GetPos());
  stream.Push(GetClassAbilRecord());
  GetInven()->WriteToPacket(stream, flags);
  stream.Push(m_awCounterPair);
  stream.Push(m_kTitle);
  WriteHomeAbils(stream, *this, kHomeFormAbils);
}

void QdMyHome::WriteHomeTail(Kt::Stream& stream, uint16_t flags) const {
  if (flags & kFlagIndexGuid) stream.Push(m_kIndexGuid);
  // The mission report needs its own flag set and kFlagShort clear. ReadHomeTail repeats this
  // test; if the two differed, every field behind it would be read from the wrong place.
  if ((flags & kFlagMission) && !(flags & kFlagShort)) m_kMissionReport.WriteToPacket(stream);
  if (flags & kFlagByte161) stream.Push(m_kBasicInfo.byFlag161);
  stream.Push(m_iValueE);
  stream.Push(m_kOwnerGuid);
  m_kHomeAddr.WriteToPacket(stream);
  stream.Push(m_byHomeFlag);
  stream.Push(m_kOwnerName);
  WriteHomeAbils(stream, *this, kHomeTailAbils);
}

// The single pops are not checked: a record that ends early leaves the
// fields not read as they were.
uint16_t QdMyHome::ReadFromPacket(Kt::Stream& stream) {
  // The flags come out of the base record, so it has to be read before the form and the tail can
  // be chosen.
  const uint16_t flags = QdControlUnit::ReadFromPacket(stream);
  SReadState state;
  // Starts from the current member GUID, so a record that carries none, such as one with
  // kFlagShort, hands FinishRead the present one instead of a null GUID.
  state.kMemberGuid = GetMemberGuid();
  ReadHead(stream, state);
  if ((flags & 0xFF) == kHomeFullForm) ReadFullForm(stream, state);
  if (IsHomeShortForm(flags)) ReadShortForm(stream, flags, state);
  ReadHomeTail(stream, flags);
  FinishRead(state);
  return flags;
}

void QdMyHome::ReadFullForm(Kt::Stream& stream, SReadState& state) {
  SetState(4);
  Kt::GUID unitGuid;
  std::wstring name;
  stream.Pop(state.kMemberGuid);
  // The GUID is held twice, in the basic info and as the unit's ID; setting both together keeps
  // them equal.
  if (stream.Pop(unitGuid)) {
    m_kBasicInfo.kCharGuid = unitGuid;
    SetID(unitGuid);
  }
  Kt::GUID party;
  if (stream.Pop(party)) SetPartyGuid(party);
  stream.Pop(m_kBasicInfo.kGuildGuid);
  stream.Pop(m_kBasicInfo.kCoupleGuid);
  if (stream.Pop(name)) SetName(name);
  POINT3 pos;
  stream.Pop(m_kBasicInfo.byAbil3);
  stream.Pop(m_kBasicInfo.iAbil4);
  stream.Pop(m_kBasicInfo.iClass);
  stream.Pop(m_kBasicInfo.wLevel);
  stream.Pop(m_kBasicInfo.wAbil568);
  if (stream.Pop(pos)) SetPos(pos);
  int32_t hp = 0;
  int32_t motion = 0;
  stream.Pop(m_kBasicInfo.aiLook);
  stream.Pop(m_kBasicInfo.byAbil5);
  stream.Pop(m_kBasicInfo.iPublicValue);
  stream.Pop(m_kBasicInfo.kRecentPos.iMapNo);
  stream.Pop(m_byFlag2);
  stream.Pop(m_byFlag6);
  if (stream.Pop(hp)) SetAbil(101, hp, false, false);
  if (stream.Pop(motion)) SetMoveState(motion, 0);
  // Runs after SetName above, so the basic info follows the unit's name. The short form goes the
  // other way and takes the unit's name from the basic info.
  m_kBasicInfo.SetName(GetName());
  uint8_t team = 0;
  int32_t abil50201 = 0;
  if (stream.Pop(team)) SetAbil(505, team, false, false);
  // A container's record adds to what it holds: the record replaces it.
  GetInven()->ClearContainer(kHomeContainer);
  GetInven()->ReadContainerFromPacket(kHomeContainer, stream);
  if (stream.Pop(abil50201)) SetAbil(50201, abil50201, false, false);
  // Class and level must already be in m_kBasicInfo, so this cannot move above their pops.
  RebuildClassAbil(tagTypeValue{m_kBasicInfo.iClass, static_cast<int16_t>(m_kBasicInfo.wLevel)});
  m_kBonusAbil.ReadFromPacket(stream);
  ReadHomeAbils(stream, *this, kHomeFormAbils);
  m_kMyQuest.Clear();
  CopyAbilFromClassDef();
  // Comes last, after the class, the container, the bonus abilities and the single abilities of
  // this form have been read.
  RecalcAllAbil();
}

void QdMyHome::ReadShortForm(Kt::Stream& stream, uint16_t flags, SReadState& state) {
  if (!(flags & kFlagShort)) {
    stream.Pop(state.kMemberGuid);
    m_kBasicInfo.ReadFromPacket(stream);
  }
  POINT3 pos;
  tagClassBaseAbil classAbil;
  if (stream.Pop(pos)) SetPos(pos);
  if (stream.Pop(classAbil)) SetClassAbilRecord(classAbil);
  GetInven()->ReadFromPacket(stream, flags);
  stream.Pop(m_awCounterPair);
  PopText(stream, m_kTitle);
  ReadHomeAbils(stream, *this, kHomeFormAbils);
  // With kFlagShort no basic info was read, so this sets the name the basic info already held.
  SetName(m_kBasicInfo.GetName());
  // The inventory's owner is renewed just when fresh basic info arrived, and after the inventory
  // itself has been read.
  if (!(flags & kFlagShort)) {
    GetInven()->SetOwnerGuid(m_kBasicInfo.kCharGuid);
    GetInven()->SetOwnerName(m_kBasicInfo.GetName());
    RefreshInvenAbil();
  }
  QdPlayerPlayTime::Update();
  SetAbil(4202, 3, false, false);
  CopyAbilFromClassDef();
  RecalcAllAbil();
}

void QdMyHome::ReadHomeTail(Kt::Stream& stream, uint16_t flags) {
  if (flags & kFlagIndexGuid) stream.Pop(m_kIndexGuid);
  if ((flags & kFlagMission) && !(flags & kFlagShort)) m_kMissionReport.ReadFromPacket_MissionReport(stream);
  if (flags & kFlagByte161) stream.Pop(m_kBasicInfo.byFlag161);
  stream.Pop(m_iValueE);
  stream.Pop(m_kOwnerGuid);
  m_kHomeAddr.ReadFromPacket(stream);
  stream.Pop(m_byHomeFlag);
  PopText(stream, m_kOwnerName);
  ReadHomeAbils(stream, *this, kHomeTailAbils);
}

// Part 22 reads slot 4. A negative part or one outside the list, such as 3, gives 0, which a
// caller cannot tell from a stored item number of 0.
int32_t QdMyHome::GetPartItem(int32_t part) const {
  const int index = part < 0 ? -1 : PartIndex(static_cast<uint32_t>(part));
  return index < 0 ? 0 : m_kPartItems[static_cast<size_t>(index)];
}

// A part outside the list stores nothing and returns false. The item number is taken as given, and
// storing 0 makes GetPartItem answer as it does for an unknown part.
bool QdMyHome::SetPartItem(uint32_t part, int32_t itemNo) {
  const int index = PartIndex(part);
  if (index < 0) return false;
  m_kPartItems[static_cast<size_t>(index)] = itemNo;
  return true;
}

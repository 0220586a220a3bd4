// The player's wire record: the unit record (which carries the flags word),
// a head, the own or the public form by the flags' low byte, and a tail.
// The reader applies field after field and reads on past a field that does
// not read whole: that field keeps its value (a value read into a local is
// applied as 0) and the next one is read from where the stream stands. Only
// a refused map ends the read: nothing after it could be found.
#include <algorithm>
#include <iterator>
#include <utility>

#include "base/text/Stream.h"
#include "rules/player/QdPlayer.h"

namespace {

// The form is the low byte of the flags compared as a whole, not bit by bit, so 1 and 33 are two
// values that select the same own layout.
constexpr uint8_t kOwnForm = 1;
constexpr uint8_t kOwnFormWithIndex = 33;
constexpr uint8_t kPublicForm = 2;
constexpr uint8_t kWornContainer = 7;
constexpr uint8_t kWornCashContainer = 11;
// The abilities the player records for resending: 61001 to 65000 and 60906.
constexpr uint32_t kMaxResendAbils = 65000 - 61001 + 2;
// The writer and the reader both walk this array at four bytes an entry, so the twelve values take
// 48 bytes in this order. Adding, dropping or moving an entry changes the wire format for both
// ends at once.
constexpr uint16_t kOwnAbilities[] = {999, 50101, 50501, 50150, 50151, 50152, 3501, 3502, 70, 64616, 64617, 998};
constexpr uint16_t kSharedAbilities[] = {50201, 65010, 65008, 65009};
// These go as 16 bits an entry, unlike the two arrays above, so the four take 8 bytes.
constexpr uint16_t kPublicStats[] = {10, 13, 19, 16};
// The fewest bytes of an entry of the GUID records, the text flags and the
// int map.
constexpr uint64_t kGuidRecordMinSize = 16 + 4 + 4 + 12;
// A text without characters still costs its four-byte length, and the value byte follows it.
constexpr uint64_t kTextFlagMinSize = 4 + 1;
constexpr uint64_t kIntMapEntrySize = 8;

// The high byte is masked off first: flags 0x8021 give 0x21, which is 33, and count as the own
// form.
bool IsOwnForm(uint16_t flags) {
  const uint8_t form = static_cast<uint8_t>(flags & 0xFF);
  return form == kOwnForm || form == kOwnFormWithIndex;
}

bool IsPublicForm(uint16_t flags) { return (flags & 0xFF) == kPublicForm; }

// Pops the ability at its width and stores it without sending (0 when the
// stream is short).
template <typename T>
void ReadPlayerAbil(Kt::Stream& stream, QdPlayer& player, uint16_t type) {
  // Starting from zero makes a short read store 0. An unsigned T widens without a sign, so a value
  // the writer cut to 16 bits comes back modulo 65536: 70000 arrives as 4464 and -1 as 65535.
  T raw{};
  stream.Pop(raw);
  player.SetAbil(type, static_cast<int32_t>(raw), false, false);
}

void ReadPlayerAbils(Kt::Stream& stream, QdPlayer& player, const uint16_t* types, size_t count) {
  for (size_t i = 0; i < count; ++i) ReadPlayerAbil<int32_t>(stream, player, types[i]);
}

// GetAbil yields 32 bits, which is the width ReadPlayerAbils pops; a cast added here would need
// the same change there.
void WritePlayerAbils(Kt::Stream& stream, const QdPlayer& player, const uint16_t* types, size_t count) {
  for (size_t i = 0; i < count; ++i) stream.Push(player.GetAbil(types[i]));
}

void PushPlayerPos(Kt::Stream& stream, const POINT3& pos) {
  stream.Push(pos.x);
  stream.Push(pos.y);
  stream.Push(pos.z);
}

void PopPlayerPos(Kt::Stream& stream, POINT3& pos) {
  stream.Pop(pos.x);
  stream.Pop(pos.y);
  stream.Pop(pos.z);
}

// Pops a map's count: false when the count is refused (above its maximum or
// more entries than the bytes left hold). A count the stream no longer
// holds reads as an empty map.
bool PopPlayerMapCount(Kt::Stream& stream, uint32_t& count, uint64_t entryMin, uint32_t maxCount = Kt::Stream::kMaxCount) {
  count = 0;
  // With fewer than four bytes left the count stays 0 and the answer is true, so the caller's loop
  // is skipped and the read goes on. False is kept for a count that was present but refused.
  if (stream.RemainSize() < sizeof(count)) return true;
  return stream.PopCount(count, entryMin, maxCount);
}

bool PopPlayerIntMap(Kt::Stream& stream, std::map<int32_t, int32_t>& out) {
  // Entries gather in a local map that is swapped in at the end, so a refused count leaves the
  // caller's map as it was. An absent count empties it. When a key comes twice, emplace keeps the
  // first value.
  std::map<int32_t, int32_t> read;
  uint32_t count = 0;
  if (!PopPlayerMapCount(stream, count, kIntMapEntrySize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0;
    int32_t value = 0;
    stream.Pop(key);
    stream.Pop(value);
    read.emplace(key, value);
  }
  out.swap(read);
  return true;
}

}  // namespace

void QdPlayer::WriteHead(Kt::Stream& stream) const {
  stream.Push(m_kNetModule.GetIdentity());
  stream.Push(GetGuid2());
  QdPlayerPlayTime::WriteToPacket(stream);
}

// The identity is parked in the state because the member GUID that belongs with it comes later,
// inside the own or public record. FinishRead hands both to the net module together.
void QdPlayer::ReadHead(Kt::Stream& stream, SReadState& state) {
  Kt::GUID guid2;
  stream.Pop(state.kIdentity);
  stream.Pop(guid2);
  SetGuid2(guid2);
  QdPlayerPlayTime::ReadFromPacket(stream);
}

// Abilities 3501 and 3502 are also in kOwnAbilities, so a full own record with the mission flag
// carries them twice. The tail is read last, and its values stand.
void QdPlayer::WriteMissionBlock(Kt::Stream& stream) const {
  m_kMissionReport.WriteToPacket(stream);
  stream.Push(GetAbil(3501));
  stream.Push(GetAbil(3502));
}

void QdPlayer::ReadMissionBlock(Kt::Stream& stream) {
  m_kMissionReport.ReadFromPacket_MissionReport(stream);
  ReadPlayerAbil<int32_t>(stream, *this, 3501);
  ReadPlayerAbil<int32_t>(stream, *this, 3502);
}

void QdPlayer::WriteTail(Kt::Stream& stream, uint16_t flags) const {
  // The full own record already holds this GUID whatever the flag says; here the flag lets the
  // other forms carry it too.
  if (flags & kFlagIndexGuid) stream.Push(m_kIndexGuid);
  if (IsOwnForm(flags) && !(flags & kFlagShort) && (flags & kFlagMission)) WriteMissionBlock(stream);
  if (flags & kFlagByte161) stream.Push(m_kBasicInfo.byFlag161);
  stream.Push(m_iValueE);
  m_kHomeAddr.WriteToPacket(stream);
  stream.Push(m_kBasicInfo.kGuid84);
  stream.Push(GetAbil64(262));
  stream.Push(m_kLinkGuid);
}

// Nothing on the wire marks which optional fields are present, so these three conditions must stay
// the same as in WriteTail. A difference in one would shift the fields after it.
void QdPlayer::ReadTail(Kt::Stream& stream, uint16_t flags) {
  if (flags & kFlagIndexGuid) stream.Pop(m_kIndexGuid);
  if (IsOwnForm(flags) && !(flags & kFlagShort) && (flags & kFlagMission)) ReadMissionBlock(stream);
  if (flags & kFlagByte161) stream.Pop(m_kBasicInfo.byFlag161);
  int64_t abil262 = 0;
  Kt::GUID link;
  stream.Pop(m_iValueE);
  m_kHomeAddr.ReadFromPacket(stream);
  stream.Pop(m_kBasicInfo.kGuid84);
  stream.Pop(abil262);
  SetAbil64(262, abil262, false, false);
  stream.Pop(link);
  SetLinkGuid(link);
}

// This runs after a refused map as well, so the net module still receives the identity. In the
// short own form, or with a low byte of neither form, no member GUID was read and the state's
// initial one is passed on.
void QdPlayer::FinishRead(const SReadState& state) {
  m_iValueB = 0;
  m_kReservedSet.clear();
  m_kNetModule.Set(state.kMemberGuid, state.kIdentity);
}

// The casts cut values to their wire width, and ReadGroupBlock pops the same widths. Ability 1103
// has one byte, so 300 would arrive as 44.
void QdPlayer::WriteGroupBlock(Kt::Stream& stream) const {
  stream.Push(m_iMoveMode2);
  stream.Push(m_kExpeditionGuid);
  stream.Push(m_kExtraGuid);
  stream.Push(static_cast<uint16_t>(GetAbil(65101)));
  stream.Push(m_iValueF);
  stream.Push(m_iValueG);
  stream.Push(static_cast<uint8_t>(GetAbil(1103)));
  stream.Push(static_cast<uint16_t>(GetAbil(1105)));
  stream.Push(static_cast<uint16_t>(GetAbil(59100)));
  m_kPosRecord.WriteToPacket(stream);
}

void QdPlayer::ReadGroupBlock(Kt::Stream& stream) {
  stream.Pop(m_iMoveMode2);
  stream.Pop(m_kExpeditionGuid);
  stream.Pop(m_kExtraGuid);
  ReadPlayerAbil<uint16_t>(stream, *this, 65101);
  stream.Pop(m_iValueF);
  stream.Pop(m_iValueG);
  ReadPlayerAbil<uint8_t>(stream, *this, 1103);
  ReadPlayerAbil<uint16_t>(stream, *this, 1105);
  ReadPlayerAbil<uint16_t>(stream, *this, 59100);
  m_kPosRecord.ReadFromPacket(stream);
}

void QdPlayer::WriteShop(Kt::Stream& stream) const {
  stream.Push(m_byVendorState);
  stream.Push(m_kVendorTitle);
  stream.Push(m_kVendorGuid);
}

void QdPlayer::PopText(Kt::Stream& stream, std::wstring& text) {
  // The local keeps the old text intact when the pop fails, whatever the pop did to its argument
  // by then.
  std::wstring read;
  if (stream.Pop(read)) text = std::move(read);
}

void QdPlayer::ReadShop(Kt::Stream& stream) {
  stream.Pop(m_byVendorState);
  PopText(stream, m_kVendorTitle);
  stream.Pop(m_kVendorGuid);
}

// A low byte that names neither form sends the head and tail alone, and ReadFromPacket skips the
// record for it in the same way.
void QdPlayer::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  QdControlUnit::WriteToPacket(stream, flags);
  WriteHead(stream);
  if (IsOwnForm(flags)) {
    WriteOwnRecord(stream, flags);
  } else if (IsPublicForm(flags)) {
    WritePublicRecord(stream);
  }
  WriteTail(stream, flags);
}

// The order here is the format: ReadOwnRecord, ReadOwnFull and ReadOwnTail take the fields back in
// this sequence. The short flag leaves out two blocks, and the same flags go on to the inventory
// and both skill writers.
void QdPlayer::WriteOwnRecord(Kt::Stream& stream, uint16_t flags) {
  PushPlayerPos(stream, GetPos());
  if (!(flags & kFlagShort)) {
    stream.Push(GetMemberGuid());
    m_kBasicInfo.WriteToPacket(stream);
    stream.Push(m_byFlag0);
    stream.Push(m_byFlag1);
    stream.Push(m_byFlag2);
    stream.Push(m_kPosRecord2);
    // The reader stores this byte as ability 49.
    stream.Push(static_cast<uint8_t>(GetControlFlag() ? 1 : 0));
  } else {
    // The full form carries this byte inside the basic info, so here it stands in for that whole
    // record.
    stream.Push(m_kBasicInfo.byKind);
  }
  GetInven()->WriteToPacket(stream, flags);
  stream.Push(m_kPartyGuid);
  stream.Push(GetClassAbilRecord());
  stream.Push(m_byFlag3);
  stream.Push(static_cast<uint8_t>(GetAbil(505)));
  WritePlayerAbils(stream, *this, kOwnAbilities, std::size(kOwnAbilities));
  m_kQuickSlot.WriteToPacket(stream);
  GetSkill().WriteToPacket(stream, flags);
  m_kPremium.WriteToPacket(stream);
  if (!(flags & kFlagShort)) {
    m_kAchievements.WriteToPacket(stream);
    // The reader needs the count first, then pairs of a 16-bit type and a 32-bit value. Three
    // abilities take 4 + 3 * 6 = 22 bytes. A count above kMaxResendAbils, 4001, makes the reader
    // drop the rest of the packet.
    stream.Push(static_cast<uint32_t>(m_kChangedAbil.size()));
    for (const uint16_t type : m_kChangedAbil) {
      stream.Push(type);
      stream.Push(GetAbil(type));
    }
    stream.Push(m_kIndexGuid);
    m_kMyQuest.WriteToPacket(stream);
    stream.Push(m_kOpenMaps);
    stream.Push(GetAbil64(567));
    // The reader accepts at most kMaxGuidRecords entries, so a larger map would cost it everything
    // from here on.
    stream.Push(static_cast<uint32_t>(m_kGuidRecords.size()));
    for (const auto& [guid, record] : m_kGuidRecords) {
      stream.Push(guid);
      stream.Push(record.kText);
      stream.Push(record.iValue);
      PushPlayerPos(stream, record.kPos);
    }
    stream.Push(m_byFlag6);
    m_kBonusAbil.WriteToPacket(stream);
    m_kFlagBits.WriteToPacket(stream);
  }
  GetMySkill().WriteToPacket(flags, stream);
  stream.Push(m_awCounterPair);
  stream.Push(m_kTitle);
  tagPvPReport::WriteToPacket(stream);
  stream.Push(m_byControlByte2);
  WritePlayerAbils(stream, *this, kSharedAbilities, std::size(kSharedAbilities));
  m_kMacroCheck.WriteToPacket(stream);
  // No count is sent, so the length of the array is part of the format.
  for (const SPlayerSavedSlot& slot : m_akSavedSlots) stream.Push(slot);
  stream.Push(m_kPair6.iValue);
  stream.Push(m_kPair6.wValue);
  stream.Push(m_byFlag5);
  m_kItemTimer.WriteToPacket(stream);
  // The reader takes this value as ability 7001 and not back into m_kBasic2.
  stream.Push(m_kBasic2.iMaxHP);
  WriteShop(stream);
  m_kJobSkill.WriteToPacket(stream);
  WriteGroupBlock(stream);
  stream.Push(m_kTextFlags);
  stream.Push(m_kIntMap);
  // The pools end the own record, so leaving them out moves nothing else within it.
  if (!(flags & kFlagNoPools)) {
    stream.Push(GetAbil(101));
    stream.Push(GetAbil(105));
  }
}

// The short view for other clients: values are picked one by one from the basic info, and two worn
// containers replace the whole inventory. ReadPublicRecord and ReadPublicTail must follow any
// change in order or width.
void QdPlayer::WritePublicRecord(Kt::Stream& stream) {
  stream.Push(GetMemberGuid());
  stream.Push(m_kBasicInfo.kCharGuid);
  stream.Push(m_kPartyGuid);
  stream.Push(m_kBasicInfo.kGuildGuid);
  stream.Push(m_kBasicInfo.kCoupleGuid);
  stream.Push(m_kBasicInfo.byKind);
  stream.Push(GetName());
  stream.Push(static_cast<uint8_t>(GetAbil(3)));
  stream.Push(GetAbil(4));
  stream.Push(m_kBasicInfo.iClass);
  stream.Push(m_kBasicInfo.wLevel);
  stream.Push(static_cast<uint16_t>(GetAbil(568)));
  PushPlayerPos(stream, GetPos());
  stream.Push(m_kBasicInfo.aiLook);
  stream.Push(static_cast<uint8_t>(GetAbil(5)));
  stream.Push(m_kBasicInfo.iPublicValue);
  // This travels as an ability but is read into the map number of the recent position.
  stream.Push(GetAbil(114));
  stream.Push(m_byFlag0);
  stream.Push(m_byFlag1);
  stream.Push(m_byFlag2);
  stream.Push(m_byFlag6);
  stream.Push(GetAbil(101));
  stream.Push(m_kMoveInfo.iMoveState);
  stream.Push(static_cast<uint8_t>(GetAbil(505)));
  GetInven()->WriteContainerToPacket(kWornContainer, stream);
  GetInven()->WriteContainerToPacket(kWornCashContainer, stream);
  WritePlayerAbils(stream, *this, kSharedAbilities, std::size(kSharedAbilities));
  m_kBonusAbil.WriteToPacket(stream);
  for (const uint16_t type : kPublicStats) stream.Push(static_cast<uint16_t>(GetAbil(type)));
  WriteShop(stream);
  stream.Push(static_cast<uint8_t>(GetAbil(283)));
  WriteGroupBlock(stream);
  stream.Push(m_kIntMap);
}

// The flags come out of the unit record, so the caller need not know the form beforehand. They are
// returned after the whole read, also when a map was refused.
uint16_t QdPlayer::ReadFromPacket(Kt::Stream& stream) {
  const uint16_t flags = QdControlUnit::ReadFromPacket(stream);
  SReadState state;
  ReadHead(stream, state);
  bool readOn = true;
  // The low byte can match one form at most, so the second assignment cannot hide a refusal from
  // the first.
  if (IsOwnForm(flags)) readOn = ReadOwnRecord(stream, flags, state);
  if (IsPublicForm(flags)) readOn = ReadPublicRecord(stream, state);
  if (readOn) ReadTail(stream, flags);
  FinishRead(state);
  return flags;
}

bool QdPlayer::ReadOwnRecord(Kt::Stream& stream, uint16_t flags, SReadState& state) {
  POINT3 pos;
  PopPlayerPos(stream, pos);
  SetPos(pos);
  if (!(flags & kFlagShort)) {
    uint8_t control = 0;
    stream.Pop(state.kMemberGuid);
    m_kBasicInfo.ReadFromPacket(stream);
    // The name must be set before the inventory is given its owner's name below. The short form
    // brings no name, and the inventory then gets the one the player already had.
    SetName(m_kBasicInfo.GetName());
    stream.Pop(m_byFlag0);
    stream.Pop(m_byFlag1);
    stream.Pop(m_byFlag2);
    stream.Pop(m_kPosRecord2);
    stream.Pop(control);
    // The call names the base class and so passes by the player's own SetAbil.
    QdControlUnit::SetAbil(49, control, false, false);
  } else {
    stream.Pop(m_kBasicInfo.byKind);
  }
  GetInven()->ReadFromPacket(stream, flags);
  GetInven()->SetOwnerGuid(GetID());
  GetInven()->SetOwnerName(GetName());
  GetInven()->SetAccountGuid(state.kMemberGuid);
  tagClassBaseAbil classAbil;
  stream.Pop(m_kPartyGuid);
  stream.Pop(classAbil);
  SetClassAbilRecord(classAbil);
  stream.Pop(m_byFlag3);
  ReadPlayerAbil<uint8_t>(stream, *this, 505);
  ReadPlayerAbils(stream, *this, kOwnAbilities, std::size(kOwnAbilities));
  m_kQuickSlot.ReadFromPacket(stream);
  GetSkill().ReadFromPacket(stream, flags);
  m_kPremium.ReadFromPacket(stream);
  // The short flag is tested first, so ReadOwnFull does not touch the stream for a record that
  // never had its block.
  if (!(flags & kFlagShort) && !ReadOwnFull(stream, flags)) return false;
  return ReadOwnTail(stream, flags);
}

bool QdPlayer::ReadOwnFull(Kt::Stream& stream, uint16_t /*flags*/) {
  m_kAchievements.ReadFromPacket(stream);
  uint32_t resend = 0;
  // One entry is 2 + 4 = 6 bytes. As the count is checked against the bytes left, the pairs in the
  // loop read whole; a type that comes twice ends with its later value.
  if (!PopPlayerMapCount(stream, resend, sizeof(uint16_t) + sizeof(int32_t), kMaxResendAbils)) return false;
  for (uint32_t i = 0; i < resend; ++i) {
    uint16_t type = 0;
    stream.Pop(type);
    ReadPlayerAbil<int32_t>(stream, *this, type);
  }
  stream.Pop(m_kIndexGuid);
  m_kMyQuest.ReadFromPacket(stream);
  int64_t abil567 = 0;
  stream.Pop(m_kOpenMaps);
  stream.Pop(abil567);
  SetAbil64(567, abil567, false, false);
  RefreshInvenAbil();
  // The records are cleared before their count is checked, so a refused count leaves them empty,
  // while the text flags and the int map keep their old content in that case.
  m_kGuidRecords.clear();
  uint32_t records = 0;
  if (!PopPlayerMapCount(stream, records, kGuidRecordMinSize, kMaxGuidRecords)) return false;
  for (uint32_t i = 0; i < records; ++i) {
    Kt::GUID guid;
    SPlayerGuidRecord record;
    stream.Pop(guid);
    stream.Pop(record.kText);
    stream.Pop(record.iValue);
    PopPlayerPos(stream, record.kPos);
    // For a GUID that comes twice the first record stays. The size check covers the fixed part
    // alone, so long texts can still run the stream short within the loop.
    m_kGuidRecords.emplace(guid, record);
  }
  stream.Pop(m_byFlag6);
  m_kBonusAbil.ReadFromPacket(stream);
  m_kFlagBits.ReadFromPacket(stream);
  return true;
}

bool QdPlayer::ReadOwnTail(Kt::Stream& stream, uint16_t flags) {
  GetMySkill().ReadFromPacket(stream);
  stream.Pop(m_awCounterPair);
  PopText(stream, m_kTitle);
  tagPvPReport::ReadFromPacket(stream);
  stream.Pop(m_byControlByte2);
  ReadPlayerAbils(stream, *this, kSharedAbilities, std::size(kSharedAbilities));
  m_kMacroCheck.ReadFromPacket(stream);
  for (SPlayerSavedSlot& slot : m_akSavedSlots) stream.Pop(slot);
  stream.Pop(m_kPair6.iValue);
  stream.Pop(m_kPair6.wValue);
  stream.Pop(m_byFlag5);
  m_kItemTimer.ReadFromPacket(stream);
  ScheduleMacroDeadline();
  SetAbil(4202, 3, false, false);
  CopyAbilFromClassDef();
  RecalcAllAbil();
  // On the wire this follows the item timer directly. It is read after the recalculation so that
  // the sent value is the last one stored.
  ReadPlayerAbil<int32_t>(stream, *this, 7001);
  ReadShop(stream);
  m_kJobSkill.ReadFromPacket(stream);
  ReadGroupBlock(stream);
  uint32_t textFlags = 0;
  if (!PopPlayerMapCount(stream, textFlags, kTextFlagMinSize)) return false;
  // The map is built aside and swapped in once the loop is done, so the member never holds a
  // half-read set.
  CONT_TEXT_FLAG texts;
  for (uint32_t i = 0; i < textFlags; ++i) {
    std::wstring text;
    uint8_t value = 0;
    stream.Pop(text);
    stream.Pop(value);
    texts.emplace(text, value);
  }
  m_kTextFlags.swap(texts);
  if (!PopPlayerIntMap(stream, m_kIntMap)) return false;
  // Missing pools are no refusal: the answer is true, and ReadTail goes on from here.
  if (flags & kFlagNoPools) return true;
  int32_t hp = 0;
  int32_t mp = 0;
  stream.Pop(hp);
  // Each pool value is stored under two abilities, 101 with 3701 and 105 with 3703. This comes
  // after the recalculation above, and a stream that has run short sets them to 0.
  SetAbil(101, hp, false, false);
  SetAbil(3701, hp, false, false);
  stream.Pop(mp);
  SetAbil(105, mp, false, false);
  SetAbil(3703, mp, false, false);
  return true;
}

bool QdPlayer::ReadPublicRecord(Kt::Stream& stream, SReadState& state) {
  SetState(4);
  Kt::GUID charGuid;
  stream.Pop(state.kMemberGuid);
  stream.Pop(charGuid);
  m_kBasicInfo.kCharGuid = charGuid;
  // The character GUID also becomes the unit's ID, which this record has no separate field for.
  SetID(charGuid);
  std::wstring name;
  stream.Pop(m_kPartyGuid);
  stream.Pop(m_kBasicInfo.kGuildGuid);
  stream.Pop(m_kBasicInfo.kCoupleGuid);
  stream.Pop(m_kBasicInfo.byKind);
  stream.Pop(name);
  // The name goes to the unit and to the basic info so that the two agree. It was read into a
  // local, so a name that does not read empties both.
  SetName(name);
  m_kBasicInfo.SetName(name);
  ReadPlayerAbil<uint8_t>(stream, *this, 3);
  ReadPlayerAbil<int32_t>(stream, *this, 4);
  stream.Pop(m_kBasicInfo.iClass);
  stream.Pop(m_kBasicInfo.wLevel);
  ReadPlayerAbil<uint16_t>(stream, *this, 568);
  POINT3 pos;
  PopPlayerPos(stream, pos);
  SetPos(pos);
  stream.Pop(m_kBasicInfo.aiLook);
  ReadPlayerAbil<uint8_t>(stream, *this, 5);
  stream.Pop(m_kBasicInfo.iPublicValue);
  stream.Pop(m_kBasicInfo.kRecentPos.iMapNo);
  stream.Pop(m_byFlag0);
  stream.Pop(m_byFlag1);
  stream.Pop(m_byFlag2);
  stream.Pop(m_byFlag6);
  ReadPlayerAbil<int32_t>(stream, *this, 101);
  int32_t moveState = 0;
  stream.Pop(moveState);
  SetMoveState(moveState, 0);
  ReadPlayerAbil<uint8_t>(stream, *this, 505);
  GetInven()->ReadContainerFromPacket(kWornContainer, stream);
  GetInven()->ReadContainerFromPacket(kWornCashContainer, stream);
  RefreshInvenAbil();
  ReadPlayerAbils(stream, *this, kSharedAbilities, std::size(kSharedAbilities));
  // Class and level must have been read by now, since they form the key for the class abilities.
  RebuildClassAbil(tagTypeValue{m_kBasicInfo.iClass, static_cast<int16_t>(m_kBasicInfo.wLevel)});
  m_kBonusAbil.ReadFromPacket(stream);
  for (const uint16_t type : kPublicStats) ReadPlayerAbil<uint16_t>(stream, *this, type);
  // The public record carries no quests, so those left from an earlier read are dropped.
  m_kMyQuest.Clear();
  CopyAbilFromClassDef();
  RecalcAllAbil();
  return ReadPublicTail(stream);
}

bool QdPlayer::ReadPublicTail(Kt::Stream& stream) {
  ReadShop(stream);
  ReadPlayerAbil<uint8_t>(stream, *this, 283);
  ReadGroupBlock(stream);
  // The int map is the last field of the public record, and its refusal makes ReadFromPacket skip
  // the tail.
  return PopPlayerIntMap(stream, m_kIntMap);
}

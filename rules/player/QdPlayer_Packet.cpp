// The player's wire record: the unit record (which carries the flags word),
// a head, the own or the public form by the flags' low byte, and a tail.
// The reader applies field after field and stops at the first field that
// does not read whole: a record has no length, so nothing after a short
// field could be read in its place.
#include <algorithm>
#include <iterator>
#include <utility>

#include "base/text/Stream.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr uint8_t kOwnForm = 1;
constexpr uint8_t kOwnFormWithIndex = 33;
constexpr uint8_t kPublicForm = 2;
constexpr uint8_t kWornContainer = 7;
constexpr uint8_t kWornCashContainer = 11;
// The abilities the player records for resending: 61001 to 65000 and 60906.
constexpr uint32_t kMaxResendAbils = 65000 - 61001 + 2;
constexpr uint16_t kOwnAbilities[] = {999, 50101, 50501, 50150, 50151, 50152, 3501, 3502, 70, 64616, 64617, 998};
constexpr uint16_t kSharedAbilities[] = {50201, 65010, 65008, 65009};
constexpr uint16_t kPublicStats[] = {10, 13, 19, 16};
// The fewest bytes of an entry of the GUID records, the text flags and the
// int map.
constexpr uint64_t kGuidRecordMinSize = 16 + 4 + 4 + 12;
constexpr uint64_t kTextFlagMinSize = 4 + 1;
constexpr uint64_t kIntMapEntrySize = 8;

bool IsOwnForm(uint16_t flags) {
  const uint8_t form = static_cast<uint8_t>(flags & 0xFF);
  return form == kOwnForm || form == kOwnFormWithIndex;
}

bool IsPublicForm(uint16_t flags) { return (flags & 0xFF) == kPublicForm; }

// Pops a value of the given width into a 32-bit ability value.
template <typename T>
bool PopPlayerAbilValue(Kt::Stream& stream, int32_t& value) {
  T raw{};
  if (!stream.Pop(raw)) return false;
  value = static_cast<int32_t>(raw);
  return true;
}

// Pops the ability at its width and stores it without sending.
template <typename T>
bool ReadPlayerAbil(Kt::Stream& stream, QdPlayer& player, uint16_t type) {
  int32_t value = 0;
  if (!PopPlayerAbilValue<T>(stream, value)) return false;
  player.SetAbil(type, value, false, false);
  return true;
}

bool ReadPlayerAbils(Kt::Stream& stream, QdPlayer& player, const uint16_t* types, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (!ReadPlayerAbil<int32_t>(stream, player, types[i])) return false;
  }
  return true;
}

void WritePlayerAbils(Kt::Stream& stream, const QdPlayer& player, const uint16_t* types, size_t count) {
  for (size_t i = 0; i < count; ++i) stream.Push(player.GetAbil(types[i]));
}

void PushPlayerPos(Kt::Stream& stream, const POINT3& pos) {
  stream.Push(pos.x);
  stream.Push(pos.y);
  stream.Push(pos.z);
}

bool PopPlayerPos(Kt::Stream& stream, POINT3& pos) { return stream.Pop(pos.x) && stream.Pop(pos.y) && stream.Pop(pos.z); }

bool PopPlayerIntMap(Kt::Stream& stream, std::map<int32_t, int32_t>& out) {
  std::map<int32_t, int32_t> read;
  uint32_t count = 0;
  if (!stream.PopCount(count, kIntMapEntrySize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0;
    int32_t value = 0;
    if (!stream.Pop(key) || !stream.Pop(value)) return false;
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

bool QdPlayer::ReadHead(Kt::Stream& stream, SReadState& state) {
  Kt::GUID guid2;
  if (!stream.Pop(state.kIdentity) || !stream.Pop(guid2)) return false;
  SetGuid2(guid2);
  return QdPlayerPlayTime::ReadFromPacket(stream);
}

void QdPlayer::WriteMissionBlock(Kt::Stream& stream) const {
  m_kMissionReport.WriteToPacket(stream);
  stream.Push(GetAbil(3501));
  stream.Push(GetAbil(3502));
}

bool QdPlayer::ReadMissionBlock(Kt::Stream& stream) {
  m_kMissionReport.ReadFromPacket_MissionReport(stream);
  return !stream.ReadFailed() && ReadPlayerAbil<int32_t>(stream, *this, 3501) &&
         ReadPlayerAbil<int32_t>(stream, *this, 3502);
}

void QdPlayer::WriteTail(Kt::Stream& stream, uint16_t flags) const {
  if (flags & kFlagIndexGuid) stream.Push(m_kIndexGuid);
  if (IsOwnForm(flags) && !(flags & kFlagShort) && (flags & kFlagMission)) WriteMissionBlock(stream);
  if (flags & kFlagByte161) stream.Push(m_kBasicInfo.byFlag161);
  stream.Push(m_iValueE);
  m_kHomeAddr.WriteToPacket(stream);
  stream.Push(m_kBasicInfo.kGuid84);
  stream.Push(GetAbil64(262));
  stream.Push(m_kLinkGuid);
}

bool QdPlayer::ReadTail(Kt::Stream& stream, uint16_t flags) {
  if ((flags & kFlagIndexGuid) && !stream.Pop(m_kIndexGuid)) return false;
  if (IsOwnForm(flags) && !(flags & kFlagShort) && (flags & kFlagMission) && !ReadMissionBlock(stream)) return false;
  if ((flags & kFlagByte161) && !stream.Pop(m_kBasicInfo.byFlag161)) return false;
  int64_t abil262 = 0;
  Kt::GUID link;
  if (!stream.Pop(m_iValueE) || !m_kHomeAddr.ReadFromPacket(stream)) return false;
  if (!stream.Pop(m_kBasicInfo.kGuid84) || !stream.Pop(abil262)) return false;
  SetAbil64(262, abil262, false, false);
  if (!stream.Pop(link)) return false;
  SetLinkGuid(link);
  return true;
}

void QdPlayer::FinishRead(const SReadState& state) {
  m_iValueB = 0;
  m_kReservedSet.clear();
  m_kNetModule.Set(state.kMemberGuid, state.kIdentity);
}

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

bool QdPlayer::ReadGroupBlock(Kt::Stream& stream) {
  return stream.Pop(m_iMoveMode2) && stream.Pop(m_kExpeditionGuid) && stream.Pop(m_kExtraGuid) &&
         ReadPlayerAbil<uint16_t>(stream, *this, 65101) && stream.Pop(m_iValueF) && stream.Pop(m_iValueG) &&
         ReadPlayerAbil<uint8_t>(stream, *this, 1103) && ReadPlayerAbil<uint16_t>(stream, *this, 1105) &&
         ReadPlayerAbil<uint16_t>(stream, *this, 59100) && m_kPosRecord.ReadFromPacket(stream);
}

void QdPlayer::WriteShop(Kt::Stream& stream) const {
  stream.Push(m_byVendorState);
  stream.Push(m_kVendorTitle);
  stream.Push(m_kVendorGuid);
}

bool QdPlayer::PopText(Kt::Stream& stream, std::wstring& text) {
  std::wstring read;
  if (!stream.Pop(read) || stream.ReadFailed()) return false;
  text = std::move(read);
  return true;
}

bool QdPlayer::ReadShop(Kt::Stream& stream) {
  return stream.Pop(m_byVendorState) && PopText(stream, m_kVendorTitle) && stream.Pop(m_kVendorGuid);
}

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

void QdPlayer::WriteOwnRecord(Kt::Stream& stream, uint16_t flags) {
  PushPlayerPos(stream, GetPos());
  if (!(flags & kFlagShort)) {
    stream.Push(GetMemberGuid());
    m_kBasicInfo.WriteToPacket(stream);
    stream.Push(m_byFlag0);
    stream.Push(m_byFlag1);
    stream.Push(m_byFlag2);
    stream.Push(m_kPosRecord2);
    stream.Push(static_cast<uint8_t>(GetControlFlag() ? 1 : 0));
  } else {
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
    stream.Push(static_cast<uint32_t>(m_kChangedAbil.size()));
    for (const uint16_t type : m_kChangedAbil) {
      stream.Push(type);
      stream.Push(GetAbil(type));
    }
    stream.Push(m_kIndexGuid);
    m_kMyQuest.WriteToPacket(stream);
    stream.Push(m_kOpenMaps);
    stream.Push(GetAbil64(567));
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
  for (const SPlayerSavedSlot& slot : m_akSavedSlots) stream.Push(slot);
  stream.Push(m_kPair6.iValue);
  stream.Push(m_kPair6.wValue);
  stream.Push(m_byFlag5);
  m_kItemTimer.WriteToPacket(stream);
  stream.Push(m_kBasic2.iMaxHP);
  WriteShop(stream);
  m_kJobSkill.WriteToPacket(stream);
  WriteGroupBlock(stream);
  stream.Push(m_kTextFlags);
  stream.Push(m_kIntMap);
  if (!(flags & kFlagNoPools)) {
    stream.Push(GetAbil(101));
    stream.Push(GetAbil(105));
  }
}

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

uint16_t QdPlayer::ReadFromPacket(Kt::Stream& stream) {
  const bool failedBefore = stream.ReadFailed();
  stream.ReadFailed(false);
  const uint16_t flags = QdControlUnit::ReadFromPacket(stream);
  SReadState state;
  bool whole = !stream.ReadFailed() && ReadHead(stream, state);
  if (whole && IsOwnForm(flags)) whole = ReadOwnRecord(stream, flags, state);
  if (whole && IsPublicForm(flags)) whole = ReadPublicRecord(stream, state);
  whole = whole && ReadTail(stream, flags) && !stream.ReadFailed();
  if (whole) FinishRead(state);
  stream.ReadFailed(failedBefore || !whole);
  return flags;
}

bool QdPlayer::ReadOwnRecord(Kt::Stream& stream, uint16_t flags, SReadState& state) {
  POINT3 pos;
  if (!PopPlayerPos(stream, pos)) return false;
  SetPos(pos);
  if (!(flags & kFlagShort)) {
    uint8_t control = 0;
    if (!stream.Pop(state.kMemberGuid) || !m_kBasicInfo.ReadFromPacket(stream)) return false;
    SetName(m_kBasicInfo.GetName());
    if (!stream.Pop(m_byFlag0) || !stream.Pop(m_byFlag1) || !stream.Pop(m_byFlag2) || !stream.Pop(m_kPosRecord2) ||
        !stream.Pop(control)) {
      return false;
    }
    QdControlUnit::SetAbil(49, control, false, false);
  } else if (!stream.Pop(m_kBasicInfo.byKind)) {
    return false;
  }
  if (!GetInven()->ReadFromPacket(stream, flags)) return false;
  GetInven()->SetOwnerGuid(GetID());
  GetInven()->SetOwnerName(GetName());
  GetInven()->SetAccountGuid(state.kMemberGuid);
  tagClassBaseAbil classAbil;
  if (!stream.Pop(m_kPartyGuid) || !stream.Pop(classAbil)) return false;
  SetClassAbilRecord(classAbil);
  if (!stream.Pop(m_byFlag3) || !ReadPlayerAbil<uint8_t>(stream, *this, 505) ||
      !ReadPlayerAbils(stream, *this, kOwnAbilities, std::size(kOwnAbilities)) || !m_kQuickSlot.ReadFromPacket(stream)) {
    return false;
  }
  GetSkill().ReadFromPacket(stream, flags);
  if (stream.ReadFailed() || !m_kPremium.ReadFromPacket(stream)) return false;
  if (!(flags & kFlagShort) && !ReadOwnFull(stream, flags)) return false;
  return ReadOwnTail(stream, flags);
}

bool QdPlayer::ReadOwnFull(Kt::Stream& stream, uint16_t /*flags*/) {
  if (!m_kAchievements.ReadFromPacket(stream)) return false;
  uint32_t resend = 0;
  if (!stream.PopCount(resend, sizeof(uint16_t) + sizeof(int32_t), kMaxResendAbils)) return false;
  for (uint32_t i = 0; i < resend; ++i) {
    uint16_t type = 0;
    if (!stream.Pop(type) || !ReadPlayerAbil<int32_t>(stream, *this, type)) return false;
  }
  if (!stream.Pop(m_kIndexGuid)) return false;
  m_kMyQuest.ReadFromPacket(stream);
  int64_t abil567 = 0;
  if (stream.ReadFailed() || !stream.Pop(m_kOpenMaps) || !stream.Pop(abil567)) return false;
  SetAbil64(567, abil567, false, false);
  RefreshInvenAbil();
  m_kGuidRecords.clear();
  uint32_t records = 0;
  if (!stream.PopCount(records, kGuidRecordMinSize, kMaxGuidRecords)) return false;
  for (uint32_t i = 0; i < records; ++i) {
    Kt::GUID guid;
    SPlayerGuidRecord record;
    if (!stream.Pop(guid) || !stream.Pop(record.kText) || !stream.Pop(record.iValue) ||
        !PopPlayerPos(stream, record.kPos)) {
      return false;
    }
    m_kGuidRecords.emplace(guid, record);
  }
  if (!stream.Pop(m_byFlag6) || !m_kBonusAbil.ReadFromPacket(stream)) return false;
  m_kFlagBits.ReadFromPacket(stream);
  return !stream.ReadFailed();
}

bool QdPlayer::ReadOwnTail(Kt::Stream& stream, uint16_t flags) {
  if (!GetMySkill().ReadFromPacket(stream) || !stream.Pop(m_awCounterPair) || !PopText(stream, m_kTitle) ||
      !tagPvPReport::ReadFromPacket(stream) || !stream.Pop(m_byControlByte2) ||
      !ReadPlayerAbils(stream, *this, kSharedAbilities, std::size(kSharedAbilities)) ||
      !m_kMacroCheck.ReadFromPacket(stream)) {
    return false;
  }
  for (SPlayerSavedSlot& slot : m_akSavedSlots) {
    if (!stream.Pop(slot)) return false;
  }
  if (!stream.Pop(m_kPair6.iValue) || !stream.Pop(m_kPair6.wValue) || !stream.Pop(m_byFlag5) ||
      !m_kItemTimer.ReadFromPacket(stream)) {
    return false;
  }
  ScheduleMacroDeadline();
  SetAbil(4202, 3, false, false);
  CopyAbilFromClassDef();
  RecalcAllAbil();
  if (!ReadPlayerAbil<int32_t>(stream, *this, 7001) || !ReadShop(stream) || !m_kJobSkill.ReadFromPacket(stream) ||
      !ReadGroupBlock(stream)) {
    return false;
  }
  uint32_t textFlags = 0;
  if (!stream.PopCount(textFlags, kTextFlagMinSize)) return false;
  CONT_TEXT_FLAG texts;
  for (uint32_t i = 0; i < textFlags; ++i) {
    std::wstring text;
    uint8_t value = 0;
    if (!stream.Pop(text) || !stream.Pop(value)) return false;
    texts.emplace(text, value);
  }
  m_kTextFlags.swap(texts);
  if (!PopPlayerIntMap(stream, m_kIntMap)) return false;
  if (flags & kFlagNoPools) return true;
  int32_t hp = 0;
  int32_t mp = 0;
  if (!stream.Pop(hp)) return false;
  SetAbil(101, hp, false, false);
  SetAbil(3701, hp, false, false);
  if (!stream.Pop(mp)) return false;
  SetAbil(105, mp, false, false);
  SetAbil(3703, mp, false, false);
  return true;
}

bool QdPlayer::ReadPublicRecord(Kt::Stream& stream, SReadState& state) {
  SetState(4);
  Kt::GUID charGuid;
  if (!stream.Pop(state.kMemberGuid) || !stream.Pop(charGuid)) return false;
  m_kBasicInfo.kCharGuid = charGuid;
  SetID(charGuid);
  std::wstring name;
  if (!stream.Pop(m_kPartyGuid) || !stream.Pop(m_kBasicInfo.kGuildGuid) || !stream.Pop(m_kBasicInfo.kCoupleGuid) ||
      !stream.Pop(m_kBasicInfo.byKind) || !stream.Pop(name)) {
    return false;
  }
  SetName(name);
  m_kBasicInfo.SetName(name);
  if (!ReadPlayerAbil<uint8_t>(stream, *this, 3) || !ReadPlayerAbil<int32_t>(stream, *this, 4) ||
      !stream.Pop(m_kBasicInfo.iClass) || !stream.Pop(m_kBasicInfo.wLevel) ||
      !ReadPlayerAbil<uint16_t>(stream, *this, 568)) {
    return false;
  }
  POINT3 pos;
  if (!PopPlayerPos(stream, pos)) return false;
  SetPos(pos);
  if (!stream.Pop(m_kBasicInfo.aiLook) || !ReadPlayerAbil<uint8_t>(stream, *this, 5) ||
      !stream.Pop(m_kBasicInfo.iPublicValue) || !stream.Pop(m_kBasicInfo.kRecentPos.iMapNo) || !stream.Pop(m_byFlag0) ||
      !stream.Pop(m_byFlag1) || !stream.Pop(m_byFlag2) || !stream.Pop(m_byFlag6) ||
      !ReadPlayerAbil<int32_t>(stream, *this, 101)) {
    return false;
  }
  int32_t moveState = 0;
  if (!stream.Pop(moveState)) return false;
  SetMoveState(moveState, 0);
  if (!ReadPlayerAbil<uint8_t>(stream, *this, 505) || !GetInven()->ReadContainerFromPacket(kWornContainer, stream) ||
      !GetInven()->ReadContainerFromPacket(kWornCashContainer, stream)) {
    return false;
  }
  RefreshInvenAbil();
  if (!ReadPlayerAbils(stream, *this, kSharedAbilities, std::size(kSharedAbilities))) return false;
  RebuildClassAbil(tagTypeValue{m_kBasicInfo.iClass, static_cast<int16_t>(m_kBasicInfo.wLevel)});
  if (!m_kBonusAbil.ReadFromPacket(stream)) return false;
  for (const uint16_t type : kPublicStats) {
    if (!ReadPlayerAbil<uint16_t>(stream, *this, type)) return false;
  }
  m_kMyQuest.Clear();
  CopyAbilFromClassDef();
  RecalcAllAbil();
  return ReadPublicTail(stream);
}

bool QdPlayer::ReadPublicTail(Kt::Stream& stream) {
  return ReadShop(stream) && ReadPlayerAbil<uint8_t>(stream, *this, 283) && ReadGroupBlock(stream) &&
         PopPlayerIntMap(stream, m_kIntMap);
}

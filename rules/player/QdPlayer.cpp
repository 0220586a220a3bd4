/*
 * Keeps the state of a player's character and moves it between its forms: the database blob,
 * packets and a summary record. Create starts from Init, unpacks the blob at fixed offsets and
 * then recalculates the abilities. Packets for the player's own client leave through Send and the
 * net module, which can hold them back while direct sending is off. Much of the rest is guarded
 * access to single records, where an index or key out of range leaves the record as it was.
 */
#include "rules/player/QdPlayer.h"

#include <algorithm>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/net/IServerProcess.h"
#include "base/util/Clock.h"
#include "base/util/Random.h"
#include "rules/quest/UpdateQuestResult.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/CEffectDef.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

namespace {

// Packets to the player's own client.
constexpr uint16_t kSystemNoticePacket = 14016;
// The three notices all begin with the text number and end with the level. Between them stands
// nothing, one 32-bit value, or a byte count with that many bytes.
constexpr uint16_t kValueNoticePacket = 14021;
constexpr uint16_t kValue2NoticePacket = 14022;
constexpr uint16_t kDataNoticePacket = 14023;
constexpr uint16_t kIntMapPacket = 13534;
constexpr uint16_t kAbilMapsPacket = 12425;
constexpr uint16_t kBonusAbilPacket = 16978;
// Internal notices to the unit's observers.
constexpr uint16_t kWrappedPacketNotice = 60006;
constexpr uint16_t kBonusAbilNoticeKind = 13;
constexpr int16_t kServerTypeMap = 2;

// The effect value that counts the hits an effect has taken.
constexpr int32_t kHitCountArg = 10000;

// The database blob of a character.
struct SPlayerBlobLayout {
  // Byte offsets, with the parts lying end to end: the last finished-quest column starts at 1151
  // and is 480 bytes long, so the 450 skill bytes begin at 1631 and the effects at 2081. Resizing
  // one part moves all the parts after it.
  static constexpr size_t kQuickSlots = 0;
  static constexpr size_t kIngQuest = 281;
  static constexpr size_t kEndQuest[4] = {631, 761, 891, 1151};
  static constexpr size_t kSkills450 = 1631;
  static constexpr size_t kEffects = 2081;
  static constexpr size_t kSavedSlots = 2281;
  static constexpr size_t kSkills560 = 2341;
  static constexpr size_t kRecentIds = 2901;
};

// Packed map attributes where the recent position is not saved.
constexpr uint32_t kNoSaveMapAttr = 0x1AD81;
// Maps with this bit have a second recent position of their own. The bit is not part of
// kNoSaveMapAttr; on a map that matches both masks, SaveRecentPos saves nothing.
constexpr uint32_t kSecondSaveMapAttr = 0x10;

// The look slot index of a look number; -1 for a number without a slot.
int LookSlotIndex(int32_t index) {
  // The order must match that of aiLook, since the place in this list is the index there: look
  // number 21 is slot 3.
  static const int32_t kSlots[SPlayerBasicInfo::kLookSlots] = {0, 1, 2, 21, 22, 23, 24};
  const auto found = std::find(std::begin(kSlots), std::end(kSlots), index);
  return found == std::end(kSlots) ? -1 : static_cast<int>(found - std::begin(kSlots));
}

// A static inside the function is built on first use, so a GUID can be asked for during the
// start-up of other static objects.
QdPlayer::GuidGenerator& HyperGuidGenerator() {
  static QdPlayer::GuidGenerator generator = [](Kt::GUID& guid) { return guid.Generate(); };
  return generator;
}

}  // namespace

void SPlayerPosRecord::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iValue);
  stream.Push(wValue);
  stream.Push(kPos);
}

// Reads into a local record first, so a stream that ends early leaves this one untouched.
bool SPlayerPosRecord::ReadFromPacket(Kt::Stream& stream) {
  SPlayerPosRecord read;
  if (!stream.Pop(read.iValue) || !stream.Pop(read.wValue) || !stream.Pop(read.kPos)) return false;
  *this = read;
  return true;
}

// Only the kTimed kind has more fields; for other kinds the single kind byte is the whole record,
// and the reader stops at the same place.
void SPlayerItemTimer::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(byKind);
  if (byKind != kTimed) return;
  stream.Push(iValue);
  stream.Push(kTime);
  stream.Push(byContainer);
}

bool SPlayerItemTimer::ReadFromPacket(Kt::Stream& stream) {
  if (!stream.Pop(byKind)) return false;
  if (byKind != kTimed) return true;
  return stream.Pop(iValue) && stream.Pop(kTime) && stream.Pop(byContainer);
}

// Inside a constructor the call to Init runs this class's version, not an override in a derived
// class. The creation tick and the job skills are set here and not in Init, so Reset does not
// touch them.
QdPlayer::QdPlayer() {
  m_kMacroCheck.Reset();
  m_iCreateTick = Kt::TimeGetTime();
  m_kJobSkill.Clear();
  Init();
}

QdPlayer::~QdPlayer() = default;

void QdPlayer::SetGuidGenerator(GuidGenerator generator) {
  // An empty generator puts the default back, so the stored function can always be called.
  HyperGuidGenerator() = generator ? std::move(generator) : [](Kt::GUID& guid) { return guid.Generate(); };
}

bool QdPlayer::GenerateHyperGuid(Kt::GUID& guid) { return HyperGuidGenerator()(guid); }

void QdPlayer::Init() {
  QdControlUnit::Init();
  m_kNetModule.SetIdentity(SERVER_IDENTITY());
  m_kBasicInfo.Clear();
  m_kQuickSlot.Clear();
  m_kMyQuest.Clear();
  m_kPartyGuid.Clear();
  m_kGuid4.Clear();
  m_byFlag0 = m_byFlag1 = m_byFlag2 = m_byFlag3 = 0;
  // The one flag of this group that starts at 1.
  m_byFlag4 = 1;
  m_kMissionReport.Clear();
  ClearReport();
  m_awCounterPair[0] = m_awCounterPair[1] = 0;
  QdPlayerPlayTime::Clear();
  m_iValueA = 0;
  m_iCheckTime = Kt::TimeGetTime();
  std::fill(std::begin(m_kOpenMaps), std::end(m_kOpenMaps), uint8_t{0});
  m_kIndexGuid.Clear();
  ClearMoveRecords();
  m_iValueC = 0;
  m_iValueE = 0;
  m_kHyperMove.Clear();
  m_kMacroCheck.Reset();
  m_byFlag6 = 0;
  m_byCoupleState = 0;
  m_kRecommendTime = Kt::PackedTime();
  m_uiRecommendPoints = 0;
  m_byCharacterCardFlag = 0;
  m_kDatedRecord = Kt::TimeStamp();
  m_kSubPlayerGuid.Clear();
  m_kCustomColor.Clear();
}

void QdPlayer::ClearMoveRecords() {
  m_kMoveInfo = SPlayerMoveInfo();
  m_kMoveInfo2 = SPlayerMoveInfo();
}

void QdPlayer::Reset() {
  // Direct sending goes off before Init replaces the server identity with a default one. From then
  // on packets that may wait are queued until SetDirect(true) sends them on.
  m_kNetModule.SetDirect(false);
  m_kMyQuest.Clear();
  Init();
}

Kt::HRESULT QdPlayer::Create(const void* /*info*/) { return Kt::E_FAIL; }

// Builds the character from its basic record, class abilities and blob. The blob is checked before
// anything changes, so a null or short one gives E_FAIL and leaves the unit as it was.
Kt::HRESULT QdPlayer::Create(const Kt::GUID& memberGuid, const SPlayerBasicInfo& basic,
                             const tagClassBaseAbil& classAbil, const uint8_t* blob, size_t blobSize) {
  if (blob == nullptr || blobSize < kBlobSize) {
    rulelog::VerifyInfo(4, "QdPlayer::Create", __LINE__,
                        L"Short character blob, Bytes[" + std::to_wstring(blob == nullptr ? 0 : blobSize) + L"]");
    return Kt::E_FAIL;
  }
  using Blob = SPlayerBlobLayout;
  // Has to come before all the loading, because it clears the basic record, the quick slots and
  // the quests that are filled below.
  Init();
  SetWaitState();
  m_kNetModule.SetMemberGuid(memberGuid);
  SetID(basic.kCharGuid);
  m_kBasicInfo = basic;
  SetClassAbilRecord(classAbil);
  SetAbil64(512, basic.i64Abil512, false, false);
  SetAbil64(513, basic.i64Money, false, false);
  SetAbil64(567, basic.i64Abil567, false, false);
  SetAbil(101, basic.iHP, false, false);
  SetAbil(105, basic.iMP, false, false);
  SetAbil(103, basic.iAbil103, false, false);

  // The quick slots and quest columns are handed to their loaders as local copies, which leaves
  // the caller's const blob out of their reach.
  uint8_t quickSlots[QdQuickInventory::kDBSize];
  std::memcpy(quickSlots, blob + Blob::kQuickSlots, sizeof(quickSlots));
  m_kQuickSlot.ReadFromDB(quickSlots);
  GetMySkill().Clear();
  GetMySkill().AddSkillList(450, blob + Blob::kSkills450);
  GetMySkill().LoadExtendLevel(560, blob + Blob::kSkills560);
  uint8_t ing[QdMyQuest::kIngColumnSize];
  std::memcpy(ing, blob + Blob::kIngQuest, sizeof(ing));
  // These lengths must agree with QdMyQuest::kEndColumnSizes, because the copy below takes its
  // byte counts from there and not from the arrays.
  uint8_t end0[130], end1[130], end2[260], end3[480];
  uint8_t* ends[4] = {end0, end1, end2, end3};
  SByteColumn endColumns[4];
  for (int i = 0; i < 4; ++i) {
    std::memcpy(ends[i], blob + Blob::kEndQuest[i], QdMyQuest::kEndColumnSizes[i]);
    endColumns[i] = SByteColumn{ends[i], QdMyQuest::kEndColumnSizes[i]};
  }
  m_kMyQuest.LoadFromDB(SByteColumn{ing, sizeof(ing)}, endColumns);

  SetPos(basic.kCreatePos);
  SetName(basic.GetName());
  m_iCheckTime = Kt::TimeGetTime();
  RefreshInvenAbil();
  GetMySkill().AddSkillList(sizeof(basic.abySkills), basic.abySkills);
  SetPlayTime(basic.aiPlayTime[0]);
  SetRestTime(basic.aiPlayTime[1]);
  GetEffectMgr().LoadFromDB(blob + Blob::kEffects, 200);
  for (int i = 0; i < 3; ++i) {
    // Each saved slot starts 20 bytes after the one before, so slot 2 lies at 2281 + 40 = 2321 and
    // the three end where the next part begins.
    std::memcpy(m_akSavedSlots[i].abyData, blob + Blob::kSavedSlots + 20 * i, sizeof(m_akSavedSlots[i].abyData));
  }

  SetAbil(4202, 3, false, false);
  // The class values are copied in before the recalculation, so that the derived abilities are
  // worked out from them.
  CopyAbilFromClassDef();
  RecalcAllAbil();
  m_iValueB = 0;
  GetInven()->SetOwnerGuid(GetID());
  GetInven()->SetOwnerName(GetName());
  GetInven()->SetAccountGuid(memberGuid);
  for (size_t i = 0; i < kMaxRecentIds; ++i) {
    int32_t id = 0;
    // Copied byte by byte because the offset, 2901 and up in steps of 4, is not aligned for a
    // 32-bit read. An id of 0 marks an empty place and is skipped.
    std::memcpy(&id, blob + Blob::kRecentIds + 4 * i, sizeof(id));
    if (id != 0) PushRecentId(id);
  }
  m_fValueH = 0.0f;
  m_byValueI = 0;
  return 0;
}

void QdPlayer::SetPos(const POINT3& pos) {
  const uint32_t now = Kt::TimeGetTime();
  m_kMoveInfo.iFirstTick = now;
  m_kMoveInfo.iLastTick = now;
  m_kMoveInfo.kPos = pos;
  // The old position must be taken before the base class stores the new one; the other way round
  // both would be the same.
  m_kLastPos = GetPos();
  QdControlUnit::SetPos(pos);
}

// Refuses every change while the unit is in kWaitState or kLockedState, so leaving either of them
// takes another way than this method.
bool QdPlayer::SetState(uint32_t state) {
  if (GetState() == kWaitState || GetState() == kLockedState) return false;
  return QdControlUnit::SetState(state);
}

bool QdPlayer::IsQuietState() const {
  const uint32_t state = GetState();
  return state == 0 || state == kWaitState || state == kQuietState2;
}

void QdPlayer::Send(const Kt::Stream& stream, uint32_t flags) {
  // The observers' notices as every unit makes them; the own client is
  // reached through the net module.
  CUnit::Send(stream, flags & ~0x1u);
  // Bit 0x1 asks for the own client and 0x4 forbids it; 0x20 sends at once and 0x8 allows
  // queueing. While direct sending is off, flags 0x9 queue the packet and remote recipients still
  // get it now, whereas 0x1 alone drops it and they get nothing.
  if ((flags & 0x4) || !(flags & 0x1)) return;
  if (m_kNetModule.Send(stream, (flags & 0x20) != 0, (flags & 0x8) != 0)) SendToRemoteRecipients(stream);
}

void QdPlayer::SendWarnMessage(int32_t textNo, uint8_t level) {
  Kt::Stream packet(kValueNoticePacket);
  packet.Push(textNo);
  packet.Push(level);
  SendOwn(packet);
}

void QdPlayer::SendWarnMessage2(int32_t textNo, int32_t value, uint8_t level) {
  Kt::Stream packet(kValue2NoticePacket);
  packet.Push(textNo);
  packet.Push(value);
  packet.Push(level);
  SendOwn(packet);
}

void QdPlayer::SendWarnMessage3(int32_t textNo, const Kt::Stream& args, uint8_t level) {
  Kt::Stream packet(kDataNoticePacket);
  packet.Push(textNo);
  // The count goes in front of the bytes so that the reader can tell where the arguments end and
  // the level begins.
  packet.Push(static_cast<uint32_t>(args.RemainSize()));
  packet.Push(args);
  packet.Push(level);
  SendOwn(packet);
}

void QdPlayer::SendNoticeMessage(int32_t textNo, int32_t value) {
  // The value takes the place of the level, and only its low 8 bits are sent.
  SendWarnMessage(textNo, static_cast<uint8_t>(value));
}

void QdPlayer::SendNoticeMessage2(int32_t textNo, int32_t value, int32_t level) {
  SendWarnMessage2(textNo, value, static_cast<uint8_t>(level));
}

void QdPlayer::SendNoticeMessage3(int32_t textNo, int32_t value, int32_t level) {
  Kt::Stream args;
  args.Push(value);
  SendWarnMessage3(textNo, args, static_cast<uint8_t>(level));
}

void QdPlayer::SendSystemNotice(const std::wstring& text, uint8_t level, bool force) {
  // Bit 0 of the player's notice switch lets these texts through. Force overrides the switch, but
  // an empty text is not sent even then.
  if (text.empty() || (!force && (OwnNoticeSwitch() & 0x1) == 0)) return;
  Kt::Stream packet(kSystemNoticePacket);
  packet.Push(text);
  packet.Push(level);
  SendOwn(packet);
}

// Modes packs two settings into one byte, and a half that is zero keeps its current setting: 0x32
// sets mode 1 to 2 and mode 2 to 3, while 0x30 changes mode 2 only.
void QdPlayer::SetMoveState(int32_t state, uint8_t modes) {
  m_kMoveInfo.iMoveState = state;
  m_kMoveInfo.iSpeed = GetAbil(7083);
  if ((modes & 0x0F) != 0) m_iMoveMode1 = modes & 0x0F;
  if ((modes & 0xF0) != 0) m_iMoveMode2 = modes >> 4;
}

SPlayerLook QdPlayer::GetLook() const {
  SPlayerLook look;
  look.wAbil1001 = m_kBasicInfo.wAbil1001;
  look.wAbil7211 = static_cast<uint16_t>(m_sAbil7211);
  look.wAbil7213 = static_cast<uint16_t>(m_sAbil7213);
  look.wAbil1005 = static_cast<uint16_t>(m_sAbil1005);
  std::copy(std::begin(m_kBasicInfo.aiLook), std::end(m_kBasicInfo.aiLook), look.aiSlots);
  look.byAbil5 = m_kBasicInfo.byAbil5;
  return look;
}

// Takes a look number, not an array index; a number without a slot returns false and changes
// nothing.
bool QdPlayer::SetLookSlot(int32_t index, int32_t item) {
  const int slot = LookSlotIndex(index);
  if (slot < 0) return false;
  m_kBasicInfo.aiLook[slot] = item;
  return true;
}

void QdPlayer::SetPosWithValue(int32_t value, const POINT3& position) {
  SetPos(position);
  m_iValueB = value;
}

bool QdPlayer::SaveRecentPos(int32_t mapNo, uint32_t mapAttr) {
  if (mapNo == 0 || (mapAttr & kNoSaveMapAttr) != 0) return false;
  POINT3 position = GetPos();
  // The saved point lies 3 units above the player: a z of 10 is stored as 13. SetRecentPos stores
  // its position as given.
  position.z += 3.0f;
  if (mapAttr & kSecondSaveMapAttr) m_kBasicInfo.kRecentPos2 = SMapPos{mapNo, position};
  // Each saved position lands here, also on maps with the second-save bit, so this record is the
  // latest one for both kinds of map.
  m_kBasicInfo.kRecentPos = SMapPos{mapNo, position};
  return true;
}

POINT3 QdPlayer::GetRecentPos(uint32_t mapAttr) const {
  return (mapAttr & kSecondSaveMapAttr) ? m_kBasicInfo.kRecentPos2.kPos : m_kBasicInfo.kRecentPos.kPos;
}

void QdPlayer::SetRecentPos(int32_t mapNo, const POINT3& position) {
  m_kBasicInfo.kRecentPos = SMapPos{mapNo, position};
}

int32_t QdPlayer::GetRecentMap(uint32_t mapAttr) const {
  return (mapAttr & kSecondSaveMapAttr) ? m_kBasicInfo.kRecentPos2.iMapNo : m_kBasicInfo.kRecentPos.iMapNo;
}

// Joins the recent map number with the null GUID, so the key names the map by number alone.
SIndexGuid QdPlayer::GetRecentMapKey(uint32_t mapAttr) const {
  SIndexGuid key;
  key.Set(GetRecentMap(mapAttr), Kt::GUID::NullData());
  return key;
}

bool QdPlayer::GetSavedSlot(int32_t index, SPlayerSavedSlot& out) const {
  if (index < 0 || index > 2) return false;
  out = m_akSavedSlots[index];
  return true;
}

bool QdPlayer::SetSavedSlot(int32_t index, const SPlayerSavedSlot& in) {
  if (index < 0 || index > 2) return false;
  m_akSavedSlots[index] = in;
  return true;
}

// Returns true only when the map was closed until now; an unknown map, a bit number outside 1 to
// 256 and a map already open all give false.
bool QdPlayer::OpenMap(int32_t mapNo) {
  const auto& maps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto found = maps.find(tagTBL_KEY<int>(mapNo));
  if (found == maps.end()) return false;
  const int32_t bit = found->second.f15;
  if (bit < 1 || bit > 256) return false;
  // Bit numbers start at 1, hence the subtraction: number 10 is byte 1, mask 0x02. IsOpenMap must
  // use the same arithmetic.
  uint8_t& byte = m_kOpenMaps[(bit - 1) / 8];
  const uint8_t mask = static_cast<uint8_t>(1u << ((bit - 1) % 8));
  if (byte & mask) return false;
  byte |= mask;
  return true;
}

// Success is 0, so the result must not be tested as a bool. E_FAIL means that the table has no
// such map, E_ACCESSDENIED that the player has not opened it.
Kt::HRESULT QdPlayer::IsOpenMap(int32_t mapNo) const {
  if (mapNo == kAlwaysOpenMap) return 0;
  const auto& maps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto found = maps.find(tagTBL_KEY<int>(mapNo));
  if (found == maps.end()) return Kt::E_FAIL;
  const int32_t bit = found->second.f15;
  // A key outside the 256 bits names no map the player could have opened.
  if (bit < 1 || bit > 256) return Kt::E_ACCESSDENIED;
  const bool open = (m_kOpenMaps[(bit - 1) / 8] & (1u << ((bit - 1) % 8))) != 0;
  return open ? 0 : Kt::E_ACCESSDENIED;
}

bool QdPlayer::PushRecentId(int32_t id) {
  if (!m_kRecentIds.empty() && m_kRecentIds.front() == id) return false;
  // Makes room before the push, so the list does not grow past kMaxRecentIds; the entry that goes
  // is the one added longest ago.
  if (m_kRecentIds.size() > kMaxRecentIds - 1) m_kRecentIds.pop_front();
  m_kRecentIds.push_back(id);
  return true;
}

// Changes the value of a text already in the map and does not add new ones.
bool QdPlayer::SetTextFlag(const std::wstring& text, uint8_t value) {
  const auto found = m_kTextFlags.find(text);
  if (found == m_kTextFlags.end()) return false;
  found->second = value;
  return true;
}

bool QdPlayer::SetDatedRecord(uint32_t key, const Kt::TimeStamp& time) {
  if (key != 1) return false;
  m_kDatedRecord = time;
  return true;
}

// A missing key reads as 0 and is not added to the map.
int32_t QdPlayer::GetIntMapValue(int32_t key) const {
  const auto found = m_kIntMap.find(key);
  return found == m_kIntMap.end() ? 0 : found->second;
}

// Values only go up: with 5 stored, 3 is ignored and 8 replaces it. A raise sends the whole map to
// the client, not just the entry; a first value for a key is stored without a packet.
void QdPlayer::RaiseIntMapValue(int32_t key, int32_t value) {
  const auto [entry, inserted] = m_kIntMap.emplace(key, value);
  if (inserted || entry->second >= value) return;
  entry->second = value;
  Kt::Stream packet(kIntMapPacket);
  packet.Push(m_kIntMap);
  SendOwn(packet);
}

bool QdPlayer::FindGuidRecord(const Kt::GUID& guid, SPlayerGuidRecord& out) const {
  const auto found = m_kGuidRecords.find(guid);
  if (found == m_kGuidRecords.end()) return false;
  out = found->second;
  return true;
}

// An existing record for the GUID is kept, and the result is then false.
bool QdPlayer::AddGuidRecord(const Kt::GUID& guid, const SPlayerGuidRecord& record) {
  return m_kGuidRecords.emplace(guid, record).second;
}

void QdPlayer::SetBonusAbil(const std::map<uint16_t, int32_t>& abils) {
  // Cleared first, so the given set replaces the former bonuses instead of adding to them; an
  // empty set removes them all.
  m_kBonusAbil.ClearAbil();
  for (const auto& [type, value] : abils) m_kBonusAbil.AddAbil(type, value);
  // Only servers of the map type tell the observers. The packet goes inside a notice as kind, byte
  // count and bytes, so that the receiver can pass it on whole.
  if (OwnServerIdentity().nServerType != kServerTypeMap) return;
  Kt::Stream packet(kBonusAbilPacket);
  packet.Push(GetID());
  packet.Push(abils);
  Kt::Stream notice(kWrappedPacketNotice);
  notice.Push(kBonusAbilNoticeKind);
  notice.Push(static_cast<uint32_t>(packet.RemainSize()));
  notice.Push(packet);
  NotifyStream(notice);
}

bool QdPlayer::SetClassOrLevelRaw(uint16_t which, int32_t value) {
  switch (which) {
    case 1: m_kBasicInfo.wLevel = static_cast<uint16_t>(value); return true;
    case 2: m_kBasicInfo.iClass = value; return true;
    default: return true;
  }
}

uint8_t QdPlayer::SetFlagBits(uint8_t mask, bool on) {
  m_byFlag3 = on ? static_cast<uint8_t>(m_byFlag3 | mask) : static_cast<uint8_t>(m_byFlag3 ^ mask);
  return m_byFlag3;
}

// Turning off (0) is always allowed, turning on (1) needs bit 0 of byAbil65008, and other values
// are refused.
bool QdPlayer::CanSwitchAbil65008(uint8_t wanted) const {
  if (wanted == 0) return true;
  return wanted == 1 && (m_kBasicInfo.byAbil65008 & 0x1) != 0;
}

// Works out the opposite of the current setting but does not store it; the caller must do that.
// When the switch is refused, out is left alone.
bool QdPlayer::SwitchAbil65009(uint8_t& out) const {
  const uint8_t wanted = m_kBasicInfo.byAbil65009 == 0 ? 1 : 0;
  if (!CanSwitchAbil65008(wanted)) return false;
  out = wanted;
  return true;
}

void QdPlayer::SetBaseQuad(int32_t kind, const int32_t (&record)[4]) {
  if (kind == 1) std::copy(std::begin(record), std::end(record), m_kBasicInfo.aiBaseQuad);
}

bool QdPlayer::GetBaseQuad(int32_t kind, int32_t (&out)[4]) const {
  if (kind != 1) return false;
  std::copy(std::begin(m_kBasicInfo.aiBaseQuad), std::end(m_kBasicInfo.aiBaseQuad), out);
  return true;
}

void QdPlayer::ResetCountAbils(uint32_t flags) {
  SetAbil(60901, 0, false, false);
  SetAbil(60902, 0, false, false);
  // Flag 0x4 spares 60903 to 60907; 60901 and 60902 are reset in either case.
  if (!(flags & 0x4)) {
    for (uint16_t type = 60903; type <= 60907; ++type) SetAbil(type, 0, false, false);
  }
  for (const uint16_t type : {uint16_t{1103}, uint16_t{1105}, uint16_t{59100}}) {
    if (GetAbil(type) != 0) SetAbil(type, 0, false, false);
  }
}

// Counts a hit on the effect and removes it once the count reaches a limit drawn anew at each hit.
// With a low of 2 and a high of 4 the first hit never removes it and the fourth surely does. True
// means that the effect is gone.
bool QdPlayer::CountEffectHit(int32_t effectNo) {
  const CEffectDef* def =
      static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance()).GetEffectDefMgr().GetDef(effectNo);
  CEffect* effect = FindEffect(effectNo);
  if (def == nullptr || effect == nullptr) return false;
  int32_t hits = 0;
  effect->GetActArg(kHitCountArg, hits);
  effect->SetActArg(kHitCountArg, ++hits);
  int32_t high = def->GetAbil(3441);
  // A high of 0 stands for 5, and a low of 0 takes the high value, so a definition with neither
  // removes the effect at the fifth hit.
  if (high == 0) high = 5;
  int32_t low = def->GetAbil(3442);
  if (low == 0) low = high;
  if (hits < Kt::RandomInRange(low, high)) return false;
  DeleteEffect(effectNo, false);
  return true;
}

void QdPlayer::SendAbilMaps() {
  Kt::Stream packet(kAbilMapsPacket);
  CAbilObject::WriteToPacket(packet);
  SendOwn(packet);
}

bool QdPlayer::ReadAbilMaps(Kt::Stream& stream) { return CAbilObject::ReadFromPacket(stream); }

const tagUserQuestState* QdPlayer::AddIngQuestIfType(const tagUserQuestState& state, int32_t kind, int32_t type,
                                                     int32_t& result) {
  // The kind is handed back even when the quest is not added; any kind but 1 gives a null state.
  result = kind;
  if (kind != 1) return nullptr;
  return m_kMyQuest.AddIngQuest(&state, type);
}

void QdPlayer::ApplyQuestReset(bool onlyTakeNumber) {
  m_kMyQuest.ApplyQuestReset(&Kt::TSingleton<CTableDataManager>::Instance().Table<74>(), onlyTakeNumber);
}

// The leading :: picks the free function; without it the name would find this method instead.
void QdPlayer::UpdateQuestResult(int32_t kind, const Kt::Stream& data) {
  ::UpdateQuestResult(m_kMyQuest, &Kt::TSingleton<CTableDataManager>::Instance().Table<74>(), kind, data);
}

// The lookup key is m_iValueE, and out is written only when the table has an entry for it.
bool QdPlayer::FindRegisteredGuid(Kt::GUID& out) const {
  const auto& registered = Kt::TSingleton<CTableDataManager>::Instance().Table<137>();
  const auto found = registered.find(m_iValueE);
  if (found == registered.end()) return false;
  out = found->second;
  return true;
}

SPlayerInfo QdPlayer::GetPlayerInfo() const {
  SPlayerInfo info;
  info.kName = GetName();
  info.kMemberGuid = GetMemberGuid();
  info.iValueE = m_iValueE;
  info.kCharGuid = m_kBasicInfo.kCharGuid;
  info.wLevel = m_kBasicInfo.wLevel;
  info.byAbil3 = m_kBasicInfo.byAbil3;
  info.iClass = m_kBasicInfo.iClass;
  // Ability 4009 is asked for through GetAbil, unlike the class beside it, which comes straight
  // from the basic record.
  info.iAbil4009 = GetAbil(4009);
  info.kGuildGuid = m_kBasicInfo.kGuildGuid;
  info.kCoupleGuid = m_kBasicInfo.kCoupleGuid;
  info.kIndexGuid = m_kIndexGuid;
  info.wIdentityNo = GetIdentityNo();
  info.kTitle = m_kTitle;
  std::copy(std::begin(m_kBasicInfo.aiBaseQuad), std::end(m_kBasicInfo.aiBaseQuad), info.aiBaseQuad);
  info.kHomeAddr = m_kHomeAddr;
  return info;
}

// Copies by writing a packet and reading it back, so the other player receives only what the form
// chosen by flags carries. A member added to the class is copied only once both the writer and the
// reader handle it.
void QdPlayer::CopyTo(QdPlayer& other, uint16_t flags) {
  Kt::Stream scratch;
  WriteToPacket(scratch, flags);
  other.ReadFromPacket(scratch);
}

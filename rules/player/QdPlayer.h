#pragma once
// The game-rules unit of a player character: its base record, group GUIDs,
// saved positions, quest, mission, play-time, premium, achievement, PvP and
// job-skill records, and about forty abilities kept in members of their own
// instead of the ability maps. One per character the process knows; the unit
// factory makes and releases it from its pool. The wire record has an own
// form (the local player), a public form (other players) and a head and
// tail that every form carries, chosen by the unit record's flags word.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "base/net/SERVER_IDENTITY.h"
#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/SIndexGuid.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "rules/content/SPlayerFlagSet.h"
#include "rules/defs/QdClassDefMgr.h"
#include "rules/items/QdAlramMission.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/player/QdJobSkillExpertness.h"
#include "rules/player/QdMacroCheckTiming.h"
#include "rules/player/QdNetModule.h"
#include "rules/player/QdPlayerJobSkill.h"
#include "rules/player/SPlayerBasicInfo.h"
#include "rules/player/tagPvPReport.h"
#include "rules/premium/QdAchievements.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdPlayerPlayTime.h"
#include "rules/quest/QdPlayer_MissionReport.h"
#include "rules/time/IClockPlayer.h"
#include "rules/units/QdControlUnit.h"

// A 32-bit value, a 16-bit value and a position; 18 bytes on the wire.
struct SPlayerPosRecord {
  int32_t iValue = 0;
  uint16_t wValue = 0;
  POINT3 kPos;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};
// A 32-bit value and a 16-bit value; 6 bytes on the wire.
struct SPlayerPair6 {
  int32_t iValue = 0;
  uint16_t wValue = 0;
};

// A movement: the ticks of its start and last report, the move state with
// the speed (ability 7083) it was set with, and the position.
struct SPlayerMoveInfo {
  uint32_t iFirstTick = 0;
  uint32_t iLastTick = 0;
  int32_t iMoveState = 0;
  int32_t iValue1 = 0;
  int32_t iSpeed = 0;
  int32_t iValue2 = 0;
  POINT3 kPos;
  uint8_t byFlag = 0;
};

// A granted special move, its authorisation and the tick it expires at.
struct SHyperMoveState {
  int32_t iType = 0;  // 0: none in progress
  Kt::GUID kAuthGuid;
  uint32_t iLimitTick = 0;  // 0: no limit
  POINT3 kStartPos;

  void Clear() { *this = SHyperMoveState(); }
};

// The player's timed item: a kind; kind 3 carries a value, a time and the
// kind of the item container it concerns.
struct SPlayerItemTimer {
  static constexpr uint8_t kTimed = 3;
  uint8_t byKind = 0;
  int32_t iValue = 0;
  Kt::PackedTime kTime;
  uint8_t byContainer = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

// One 20-byte saved record of the player (an emotion set).
struct SPlayerSavedSlot {
  uint8_t abyData[20] = {};
};

// An entry of the player's GUID-keyed records.
struct SPlayerGuidRecord {
  std::wstring kText;
  int32_t iValue = 0;
  POINT3 kPos;
};

// What the public record of a player shows of it in a summary.
struct SPlayerInfo {
  std::wstring kName;
  Kt::GUID kMemberGuid;
  int32_t iValueE = 0;
  Kt::GUID kCharGuid;
  uint16_t wLevel = 0;
  uint8_t byAbil3 = 0;
  int32_t iClass = 0;
  int32_t iAbil4009 = 0;
  Kt::GUID kGuildGuid;
  Kt::GUID kCoupleGuid;
  SIndexGuid kIndexGuid;
  uint16_t wIdentityNo = 0;
  std::wstring kTitle;
  int32_t aiBaseQuad[4] = {};
  SHomeAddr kHomeAddr;
};

// The look of a player: abilities 1001, 7211, 7213, 1005, the look slots,
// ability 5.
struct SPlayerLook {
  uint16_t wAbil1001 = 0;
  uint16_t wAbil7211 = 0;
  uint16_t wAbil7213 = 0;
  uint16_t wAbil1005 = 0;
  int32_t aiSlots[SPlayerBasicInfo::kLookSlots] = {};
  uint8_t byAbil5 = 0;
};

class QdPlayer : public QdControlUnit, public QdPlayerPlayTime, public tagPvPReport, public IClockPlayer {
 public:
  using CUnit::SetAbil;
  using CUnit::SetAbil64;
  using CONT_GUID_RECORD = std::map<Kt::GUID, SPlayerGuidRecord>;
  using CONT_TEXT_FLAG = std::map<std::wstring, uint8_t>;
  using NET_MODULE = QdNetModule<Kt::GUID, SERVER_IDENTITY, Kt::Stream, 200>;
  // Makes the GUID of a hyper move; false when none can be made.
  using GuidGenerator = std::function<bool(Kt::GUID&)>;

  static constexpr uint32_t kWaitState = 0x70010;
  static constexpr uint32_t kLockedState = 0x36001E;
  static constexpr uint32_t kQuietState2 = 0x12001D;
  static constexpr size_t kBlobSize = 2941;
  static constexpr int32_t kAlwaysOpenMap = 9018200;
  static constexpr size_t kMaxRecentIds = 10;
  static constexpr size_t kMaxGuidRecords = 1;
  // Flags word of the wire record.
  static constexpr uint16_t kFlagIndexGuid = 0x20;
  static constexpr uint16_t kFlagMission = 0x100;
  static constexpr uint16_t kFlagNoPools = 0x200;
  static constexpr uint16_t kFlagShort = 0x1000;
  static constexpr uint16_t kFlagByte161 = 0x8000;
  // Results of EndHyperMove.
  static constexpr Kt::HRESULT kHyperAuthWrong = static_cast<Kt::HRESULT>(0x8000406A);
  static constexpr Kt::HRESULT kHyperOutOfPlace = static_cast<Kt::HRESULT>(0x8000406B);

  QdPlayer();
  ~QdPlayer() override;

  // Unit operations.
  EUnitType UnitType() const override { return UT_PLAYER; }
  void SetPos(const POINT3& pos) override;
  void Send(const Kt::Stream& stream, uint32_t flags) override;
  // The second 16-bit field of the net module's server identity.
  int32_t GetChannel() const override { return m_kNetModule.GetIdentity().nChannel; }
  uint16_t GetIdentityNo() const { return static_cast<uint16_t>(m_kNetModule.GetIdentity().nChannel); }
  bool SetState(uint32_t state) override;
  bool IsProtectedState() const override { return IsQuietState(); }
  bool IsQuietState() const;
  QdPlayer* SetWaitState() {
    SetState(kWaitState);
    return this;
  }
  void Init() override;
  // Queued sending, the quest state reset, then the clear.
  void Reset();
  int32_t GetMaxCount() const override { return 20; }
  const Kt::GUID& GetGuildGuid() const override { return m_kBasicInfo.kGuildGuid; }
  const Kt::GUID& GetCoupleGuid() const override { return m_kBasicInfo.kCoupleGuid; }
  const Kt::GUID& GetPartyGuid() const override { return m_kPartyGuid; }
  const Kt::GUID& GetExpeditionGuid() const override { return m_kExpeditionGuid; }
  const Kt::GUID& GetExtraGuid() const override { return m_kExtraGuid; }
  void SetExtraGuid(const Kt::GUID& guid) { m_kExtraGuid = guid; }
  bool IsIngQuest(int32_t questNo) const override { return m_kMyQuest.IsIngQuest(questNo); }
  const QdMyQuest* GetMyQuest() const override { return &m_kMyQuest; }
  QdMyQuest* GetMyQuest() { return &m_kMyQuest; }
  SHomeAddr GetHomeAddress() const override { return m_kHomeAddr; }
  const IJobSkillRecord* GetJobSkillRecord() const override { return &m_kJobSkillView; }
  const QdPremiumService* GetPremiumService() const override { return &m_kPremium; }
  // Notices to the player's own client: 14021, 14022, 14023.
  void SendWarnMessage(int32_t textNo, uint8_t level) override;
  void SendWarnMessage2(int32_t textNo, int32_t value, uint8_t level) override;
  void SendWarnMessage3(int32_t textNo, const Kt::Stream& args, uint8_t level) override;
  void SendValueNotice(int32_t textNo, uint8_t level) { SendWarnMessage(textNo, level); }
  void SendDataNotice(int32_t textNo, const Kt::Stream& args, uint8_t level) { SendWarnMessage3(textNo, args, level); }
  void SendNoticeMessage(int32_t textNo, int32_t value) override;
  void SendNoticeMessage2(int32_t textNo, int32_t value, int32_t level) override;
  void SendNoticeMessage3(int32_t textNo, int32_t value, int32_t level) override;
  // Packet 14016 when the text is not empty and notices are switched on
  // (or forced).
  void SendSystemNotice(const std::wstring& text, uint8_t level, bool force);
  void SendSystemNoticeForced(const std::wstring& text, uint8_t level) { SendSystemNotice(text, level, true); }

  // Abilities.
  int32_t GetAbil(uint16_t type) const override;
  int64_t GetAbil64(uint16_t type) const override;
  // Ability 114, or 115 when the argument has the bit of 16.
  int32_t GetAbil114(int32_t flags) const { return GetAbil((flags & 16) != 0 ? 115 : 114); }
  bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) override;
  bool SetAbil64(uint16_t type, int64_t value, bool send, bool broadcast) override;
  // The player's add: refused types and every 64-bit add answer false.
  bool AddAbil(uint16_t type, int32_t delta, bool eraseAtZero = false) override;
  bool AddAbil64(uint16_t type, int64_t delta, bool eraseAtZero = false) override;
  bool OnSetAbil(uint16_t type, int32_t value) override;
  bool TakeDamage(int32_t& damage, int32_t& remaining) override;
  void OnDie() override;
  void RecalcAllAbil() override;
  void RefreshInvenAbil() override;
  bool ChangeClassLevel(const tagTypeValue& key) override;
  bool SetLevelLimit(int16_t level) override;
  SPlayerInfo GetPlayerInfo() const;

  // Side effects of ability changes, class and level.
  void CopyAbilFromClassDef();
  void Revive(int32_t kind, uint32_t sendFlags, int32_t hp, int32_t mp);
  Kt::HRESULT SetGrowthPoint(int64_t total);
  Kt::HRESULT AddGrowthPoint(int64_t amount);
  // The play-time limit's rate on an amount (1 when it would round to 0).
  void ApplyPlayTimeRate(int64_t& amount) const;

  // Creation from the database rows: the member GUID, the base record, the
  // class ability record and the 2,941-byte blob. A shorter blob is
  // refused (E_FAIL) before anything changes.
  Kt::HRESULT Create(const void* info) override;
  Kt::HRESULT Create(const Kt::GUID& memberGuid, const SPlayerBasicInfo& basic, const tagClassBaseAbil& classAbil,
                     const uint8_t* blob, size_t blobSize);

  // The wire record.
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  // Reads a record written with any flags; a field that does not read keeps
  // its value and the reading goes on, up to a refused map.
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  void CopyTo(QdPlayer& other, uint16_t flags);

  // Hyper move.
  bool BeginHyperMove(int32_t type, uint32_t now, const POINT3& start);
  void StartHyperMove();
  Kt::HRESULT EndHyperMove(const POINT3& end, const Kt::GUID& auth, uint8_t isHyper, float& distOut);
  void CheckHyperMoveTime(uint32_t now);
  bool IsInHyperPos(const POINT3& pos, float range) const;
  const SHyperMoveState& GetHyperMove() const { return m_kHyperMove; }
  // The authorisation of the hyper move the server granted and scripts read.
  void SetHyperMoveGuid(const Kt::GUID& guid) { m_kHyperMove.kAuthGuid = guid; }
  void ClearHyperMove() { m_kHyperMove.Clear(); }
  // Null puts the system's generator back.
  static void SetGuidGenerator(GuidGenerator generator);

  // The anti-macro check.
  QdMacroCheckTiming& GetMacroCheck() { return m_kMacroCheck; }
  void ResetMacroCheck() { m_kMacroCheck.Reset(); }
  void StartMacroCheck(uint16_t& code, int32_t& answer) { m_kMacroCheck.Start(code, answer); }
  bool IsMacroCheckDue() { return m_kMacroCheck.IsDue(); }
  bool IsMacroAnswerLate() const { return m_kMacroCheck.IsAnswerLate(); }
  bool CheckMacroAnswer(int32_t answer) { return m_kMacroCheck.CheckAnswer(answer); }
  void ScheduleMacroDeadline() { m_kMacroCheck.ScheduleDeadline(); }

  // The net module.
  NET_MODULE& GetNetModule() { return m_kNetModule; }
  const Kt::GUID& GetMemberGuid() const { return m_kNetModule.GetMemberGuid(); }
  void SetNetModule(const Kt::GUID& memberGuid, const SERVER_IDENTITY& identity) {
    m_kNetModule.Set(memberGuid, identity);
  }

  // Accessors.
  const SPlayerBasicInfo& GetBasicInfo() const { return m_kBasicInfo; }
  void SetGuildGuid(const Kt::GUID& guid) { m_kBasicInfo.kGuildGuid = guid; }
  void SetCoupleGuid(const Kt::GUID& guid) { m_kBasicInfo.kCoupleGuid = guid; }
  // The third relation GUID of the base record, beside guild and couple.
  void SetPartnerGuid(const Kt::GUID& guid) { m_kBasicInfo.kGuid84 = guid; }
  const Kt::GUID& GetPartnerGuid() const { return m_kBasicInfo.kGuid84; }
  uint8_t GetCoupleState() const override { return m_byCoupleState; }
  void SetCoupleState(uint8_t state) { m_byCoupleState = state; }
  bool HasPartyGuid() const { return m_kPartyGuid.IsNotNull(); }
  void SetPartyGuid(const Kt::GUID& guid) { m_kPartyGuid = guid; }
  void SetExpeditionGuid(const Kt::GUID& guid) { m_kExpeditionGuid = guid; }
  // The sub-player linked to this player while both are placed; null for none.
  const Kt::GUID& GetSubPlayerGuid() const { return m_kSubPlayerGuid; }
  void SetSubPlayerGuid(const Kt::GUID& guid) { m_kSubPlayerGuid = guid; }
  // Set once the player's actor has arrived in the world; its pet links to
  // it only then.
  bool IsAddedToWorld() const { return m_bAddedToWorld; }
  void SetAddedToWorld(bool added) { m_bAddedToWorld = added; }
  void SetHomeAddress(const SHomeAddr& address) { m_kHomeAddr = address; }
  // Five custom item colours as red, green, blue bytes in the value's byte
  // order; null when the player has none.
  const Kt::GUID& GetCustomColor() const { return m_kCustomColor; }
  void SetCustomColor(const Kt::GUID& colors) { m_kCustomColor = colors; }
  QdQuickInventory& GetQuickSlot() { return m_kQuickSlot; }
  QdPremiumService& GetPremiumServices() { return m_kPremium; }
  QdAchievements& GetAchievements() { return m_kAchievements; }
  QdPlayer_MissionReport& GetMissionReport() { return m_kMissionReport; }
  QdJobSkillExpertness& GetJobSkill() { return m_kJobSkill; }
  const QdJobSkillExpertness& GetJobSkill() const { return m_kJobSkill; }
  // The running alarm mission, as the server starts, advances and ends it.
  QdAlramMission& GetAlramMission() { return m_kAlramMission; }
  SPlayerFlagSet& GetFlagBits() { return m_kFlagBits; }
  const std::wstring& GetTitle() const { return m_kTitle; }
  void SetTitle(const std::wstring& title) { m_kTitle = title; }
  int32_t GetValueE() const { return m_iValueE; }
  uint8_t GetVendorState() const { return m_byVendorState; }
  void SetVendorState(uint8_t state) { m_byVendorState = state; }
  const std::wstring& GetVendorTitle() const { return m_kVendorTitle; }
  void SetVendorTitle(const std::wstring& title) { m_kVendorTitle = title; }
  const Kt::GUID& GetVendorGuid() const { return m_kVendorGuid; }
  void SetVendorGuid(const Kt::GUID& guid) { m_kVendorGuid = guid; }
  const Kt::GUID& GetLinkGuid() const { return m_kLinkGuid; }
  void SetLinkGuid(const Kt::GUID& guid) { m_kLinkGuid = guid; }
  int32_t GetMoveState() const { return m_kMoveInfo.iMoveState; }
  const SPlayerMoveInfo& GetMoveInfo() const { return m_kMoveInfo; }
  const SPlayerMoveInfo& GetMoveInfo2() const { return m_kMoveInfo2; }
  const SHomeAddr& GetMacroPos() const { return m_kHomeAddr; }
  void SetValueA(int32_t value) { m_iValueA = value; }
  void SetValueB(int32_t value) { m_iValueB = value; }
  void SetValueC(int32_t value) { m_iValueC = value; }
  void SetValueD(int32_t value) { m_iValueD = value; }
  int32_t GetValueB() const { return m_iValueB; }
  void SetDefaultPoint(const POINT3& point) { m_kDefaultPoint = point; }
  const POINT3& GetLastPos() const { return m_kLastPos; }
  const std::set<uint16_t>& GetChangedAbil() const { return m_kChangedAbil; }
  bool IsActive() const { return m_byActive != 0; }

  // Movement and look.
  // Stores the move state with the current ability 7083; the low nibble of
  // modes, when not 0, becomes the first move mode, the high nibble the
  // second.
  void SetMoveState(int32_t state, uint8_t modes);
  int32_t GetMoveMode1() const { return m_iMoveMode1; }
  int32_t GetMoveMode2() const { return m_iMoveMode2; }
  SPlayerLook GetLook() const;
  bool SetLookSlot(int32_t index, int32_t item);
  void SetPosWithValue(int32_t value, const POINT3& position);

  // Saved positions.
  bool SaveRecentPos(int32_t mapNo, uint32_t mapAttr);
  POINT3 GetRecentPos(uint32_t mapAttr) const;
  void SetRecentPos(int32_t mapNo, const POINT3& position);
  void SetRecentPosRecord(const SMapPos& record) { m_kBasicInfo.kRecentPos = record; }
  const SMapPos& GetRecentPosRecord() const { return m_kBasicInfo.kRecentPos; }
  int32_t GetRecentMap(uint32_t mapAttr) const;
  SIndexGuid GetRecentMapKey(uint32_t mapAttr) const;
  // The channel of the recent map: the server's record has none, the
  // client keeps the one it was on there.
  void SetRecentChannel(int16_t channel) { m_sRecentChannel = channel; }
  int16_t GetRecentChannel() const { return m_sRecentChannel; }
  bool HasNoSavedMap() const { return m_kBasicInfo.HasNoSavedMap(); }
  bool GetSavedSlot(int32_t index, SPlayerSavedSlot& out) const;
  bool SetSavedSlot(int32_t index, const SPlayerSavedSlot& in);
  // The saved slots are the three emotion sets.
  bool GetEmotionSet(int32_t group, SPlayerSavedSlot& out) const { return GetSavedSlot(group, out); }
  bool SetEmotionSet(int32_t group, const SPlayerSavedSlot& in) { return SetSavedSlot(group, in); }
  const SPlayerPosRecord& GetPosRecord() const { return m_kPosRecord; }
  void SetPosRecord(const SPlayerPosRecord& record) { m_kPosRecord = record; }
  void SetBaseGuid84(const Kt::GUID& guid) { m_kBasicInfo.kGuid84 = guid; }
  void SetKindByte(uint8_t kind) { m_kBasicInfo.byKind = kind; }

  // Opened maps: bit (1 to 256) of the map's row.
  bool OpenMap(int32_t mapNo);
  Kt::HRESULT IsOpenMap(int32_t mapNo) const;

  bool PushRecentId(int32_t id);
  const std::deque<int32_t>& GetRecentIds() const { return m_kRecentIds; }

  const CONT_TEXT_FLAG& GetTextFlags() const { return m_kTextFlags; }
  bool AddTextFlag(const std::wstring& text, uint8_t value) { return m_kTextFlags.emplace(text, value).second; }
  void EraseTextFlag(const std::wstring& text) { m_kTextFlags.erase(text); }
  bool HasTextFlag(const std::wstring& text) const { return m_kTextFlags.count(text) != 0; }
  bool SetTextFlag(const std::wstring& text, uint8_t value);

  int32_t GetIntMapValue(int32_t key) const;
  // A new key takes the value; a held lower value is raised and the whole
  // map goes to the player's own client (13534).
  void RaiseIntMapValue(int32_t key, int32_t value);
  const std::map<int32_t, int32_t>& GetIntMap() const { return m_kIntMap; }
  // The whole map as the server sent it (13534).
  void SetIntMap(const std::map<int32_t, int32_t>& values) { m_kIntMap = values; }

  bool FindGuidRecord(const Kt::GUID& guid, SPlayerGuidRecord& out) const;
  const CONT_GUID_RECORD& GetGuidRecords() const { return m_kGuidRecords; }
  // False for a GUID held already, or when the record list is full.
  bool AddGuidRecord(const Kt::GUID& guid, const SPlayerGuidRecord& record);
  bool EraseGuidRecord(const Kt::GUID& guid) { return m_kGuidRecords.erase(guid) != 0; }

  // Bonus abilities added to every 32-bit read.
  void SetBonusAbil(const std::map<uint16_t, int32_t>& abils);
  void ClearBonusAbil() { m_kBonusAbil.ClearAbil(); }
  bool HasBonusAbil(uint16_t type) const { return m_kBonusAbil.HasAbil(type); }
  // The extra ability set the server sends is the player's extra container.
  const CAbilObject* GetExtraAbilObject() const override { return &m_kBonusAbil; }

  int32_t GetClassGroup() const { return m_kBasicInfo.iClass <= 50 ? 1 : 2; }
  // Which 1 the level, 2 the class, stored with no side effect; false for
  // any other.
  bool SetClassOrLevelRaw(uint16_t which, int32_t value);
  bool HasFlagBits(uint8_t mask) const { return (m_byFlag3 & mask) == mask; }
  uint8_t SetFlagBits(uint8_t mask, bool on);
  bool CanSwitchAbil65008(uint8_t wanted) const;
  bool SwitchAbil65009(uint8_t& out) const;
  void SetBaseQuad(int32_t kind, const int32_t (&record)[4]);
  bool GetBaseQuad(int32_t kind, int32_t (&out)[4]) const;
  void AddValueF(int32_t value) { m_iValueF += value; }
  void AddValueG(int32_t value) { m_iValueG += value; }
  void ClearValueFG() { m_iValueF = m_iValueG = 0; }
  void ResetCountAbils(uint32_t flags);
  bool CountEffectHit(int32_t effectNo);
  // 12425 with both ability maps to the player's own client.
  void SendAbilMaps();
  bool ReadAbilMaps(Kt::Stream& stream);

  // The quest state.
  const tagUserQuestState* AddIngQuestIfType(const tagUserQuestState& state, int32_t kind, int32_t type,
                                             int32_t& result);
  void ApplyQuestReset(bool onlyTakeNumber);
  void SetWantedQuestOpen(bool open) { m_kMyQuest.SetWantedQuestOpen(open); }
  void ClearIngQuest() { m_kMyQuest.ClearIngQuest(); }
  int32_t GetRandomQuestClearCount() const { return m_kMyQuest.GetRandomQuestClearCount(); }
  int32_t GetTacticsRandomQuestClearCount() const { return m_kMyQuest.GetTacticsRandomQuestClearCount(); }
  bool IsRandomQuestBuilt() const { return m_kMyQuest.IsRandomQuestBuilt(); }
  void SetRandomQuestBuilt(bool built) { m_kMyQuest.SetRandomQuestBuilt(built); }
  bool IsTacticsRandomQuestBuilt() const { return m_kMyQuest.IsTacticsRandomQuestBuilt(); }
  void SetTacticsRandomQuestBuilt(bool built) { m_kMyQuest.SetTacticsRandomQuestBuilt(built); }
  void ClearClearCount() { m_kMyQuest.ClearClearCount(); }
  void AddClearCount(int32_t key) { m_kMyQuest.AddClearCount(key); }
  int32_t GetClearCount(int32_t key) const { return m_kMyQuest.GetClearCount(key); }
  // One quest event of the item-change notification.
  void UpdateQuestResult(int32_t kind, const Kt::Stream& data);

  // IClockPlayer.
  int64_t GetPlayTime() const override { return QdPlayerPlayTime::GetPlayTime(); }
  bool FindRegisteredGuid(Kt::GUID& out) const override;

  // Recommendations: when the player may recommend again and the points
  // recommending others uses up.
  const Kt::PackedTime& GetRecommendTime() const { return m_kRecommendTime; }
  void SetRecommendTime(const Kt::PackedTime& time) { m_kRecommendTime = time; }
  uint32_t GetRecommendPoints() const { return m_uiRecommendPoints; }
  void SetRecommendPoints(uint32_t points) { m_uiRecommendPoints = points; }
  // 1 once the player owns a character card.
  uint8_t GetCharacterCardFlag() const { return m_byCharacterCardFlag; }
  void SetCharacterCardFlag(uint8_t flag) { m_byCharacterCardFlag = flag; }
  // Only key 1 is kept; false for another key.
  bool SetDatedRecord(uint32_t key, const Kt::TimeStamp& time);
  const Kt::TimeStamp& GetDatedRecord() const { return m_kDatedRecord; }

  // The player extra record's values.
  uint8_t GetExtraByte1() const { return m_byExtra1; }
  void SetExtraByte1(uint8_t value) { m_byExtra1 = value; }
  uint8_t GetExtraByte2() const { return m_byExtra2; }
  void SetExtraByte2(uint8_t value) { m_byExtra2 = value; }
  uint8_t GetExtraByte3() const { return m_byExtra3; }
  void SetExtraByte3(uint8_t value) { m_byExtra3 = value; }
  // Set while the love mode offers the player its escape button.
  uint8_t GetEmergencyEscape() const { return m_byEmergencyEscape; }
  void SetEmergencyEscape(uint8_t value) { m_byEmergencyEscape = value; }
  int64_t GetExtraInt64A() const { return m_i64ExtraA; }
  void SetExtraInt64A(int64_t value) { m_i64ExtraA = value; }
  int64_t GetExtraInt64B() const { return m_i64ExtraB; }
  void SetExtraInt64B(int64_t value) { m_i64ExtraB = value; }
  int32_t GetExtraInt32() const { return m_iExtra32; }
  void SetExtraInt32(int32_t value) { m_iExtra32 = value; }
  uint16_t GetExtraWordA() const { return m_wExtraA; }
  void SetExtraWordA(uint16_t value) { m_wExtraA = value; }
  uint16_t GetExtraWordB() const { return m_wExtraB; }
  void SetExtraWordB(uint16_t value) { m_wExtraB = value; }
  uint16_t GetExtraWordC() const { return m_wExtraC; }
  void SetExtraWordC(uint16_t value) { m_wExtraC = value; }

 protected:
  // The read state carried from the head to the end of a record.
  struct SReadState {
    SERVER_IDENTITY kIdentity;
    Kt::GUID kMemberGuid;
  };
  // Head, form and tail of the wire record; the house reuses them.
  void WriteHead(Kt::Stream& stream) const;
  void ReadHead(Kt::Stream& stream, SReadState& state);
  void WriteTail(Kt::Stream& stream, uint16_t flags) const;
  void ReadTail(Kt::Stream& stream, uint16_t flags);
  void FinishRead(const SReadState& state);
  void WriteMissionBlock(Kt::Stream& stream) const;
  // A text that does not read whole leaves the held one as it was.
  static void PopText(Kt::Stream& stream, std::wstring& text);
  void ReadMissionBlock(Kt::Stream& stream);
  // Applies the 50-byte class ability record to the unit's base values.
  void SetClassAbilRecord(const tagClassBaseAbil& record);
  tagClassBaseAbil GetClassAbilRecord() const;
  bool RebuildClassAbil(const tagTypeValue& key);

  SPlayerBasicInfo m_kBasicInfo;
  Kt::GUID m_kPartyGuid;
  uint8_t m_byFlag0 = 0;
  uint8_t m_byFlag1 = 0;
  uint8_t m_byFlag2 = 0;
  uint8_t m_byFlag6 = 0;
  std::wstring m_kTitle;
  SIndexGuid m_kIndexGuid;
  int32_t m_iValueB = 0;
  int32_t m_iValueE = 0;
  SHomeAddr m_kHomeAddr;
  Kt::GUID m_kSubPlayerGuid;
  bool m_bAddedToWorld = false;
  Kt::GUID m_kCustomColor;
  uint16_t m_awCounterPair[2] = {};
  CAbilObject m_kBonusAbil;
  QdMyQuest m_kMyQuest;
  QdPlayer_MissionReport m_kMissionReport;

 private:
  bool IsMemberAbil(uint16_t type) const;
  int32_t MemberAbil(uint16_t type) const;
  void StoreMemberAbil(uint16_t type, int32_t value);
  int32_t UpgradeGradeOfClass() const;
  void RecordAbilChange(uint16_t type);
  void DeriveStatAbils(uint16_t type, int32_t value);
  void StoreDerived(uint16_t type, int32_t value);
  void SendOwn(const Kt::Stream& packet) { Send(packet, 1); }
  void RefillPools();
  void EndHyperCount();
  static bool GenerateHyperGuid(Kt::GUID& guid);
  void ClearMoveRecords();

  // The form readers answer false after a refused map: the rest of the
  // record cannot be found.
  bool ReadOwnRecord(Kt::Stream& stream, uint16_t flags, SReadState& state);
  bool ReadOwnFull(Kt::Stream& stream, uint16_t flags);
  bool ReadOwnTail(Kt::Stream& stream, uint16_t flags);
  bool ReadPublicRecord(Kt::Stream& stream, SReadState& state);
  bool ReadPublicTail(Kt::Stream& stream);
  void WriteOwnRecord(Kt::Stream& stream, uint16_t flags);
  void WritePublicRecord(Kt::Stream& stream);
  void WriteShop(Kt::Stream& stream) const;
  void ReadShop(Kt::Stream& stream);
  // Move mode, expedition and extra GUIDs, 65101, F, G, 1103, 1105, 59100
  // and the position record: the same in the own and the public form.
  void WriteGroupBlock(Kt::Stream& stream) const;
  void ReadGroupBlock(Kt::Stream& stream);

  NET_MODULE m_kNetModule;
  uint8_t m_kOpenMaps[32] = {};
  Kt::GUID m_kExpeditionGuid;
  Kt::GUID m_kExtraGuid;
  SPlayerPosRecord m_kPosRecord;
  uint8_t m_byFlag3 = 0;
  uint8_t m_byFlag4 = 0;
  SPlayerMoveInfo m_kMoveInfo;
  SPlayerMoveInfo m_kMoveInfo2;
  int32_t m_iValueA = 0;
  POINT3 m_kLastPos;
  Kt::GUID m_kGuid3;
  int32_t m_iValueC = 0;
  POINT3 m_kDefaultPoint;
  int32_t m_iValueD = 0;
  SPlayerPair6 m_kPair6;
  SPlayerSavedSlot m_akSavedSlots[3];
  SMapPos m_kPosRecord2;
  Kt::GUID m_kGuid4;
  Kt::GUID m_kGuid5;
  uint8_t m_byFlag5 = 0;
  Kt::GUID m_kLinkGuid;
  int32_t m_iValueF = 0;
  int32_t m_iValueG = 0;
  float m_fValueH = 0.0f;
  uint8_t m_byValueI = 0;
  SHyperMoveState m_kHyperMove;
  int16_t m_sAbil7211 = 0;
  int16_t m_sAbil7213 = 0;
  int16_t m_sAbil1005 = 0;
  QdQuickInventory m_kQuickSlot;
  QdAchievements m_kAchievements;
  SPlayerFlagSet m_kFlagBits;
  std::set<uint16_t> m_kChangedAbil;
  std::set<int32_t> m_kReservedSet;
  SPlayerItemTimer m_kItemTimer;
  std::map<int32_t, int32_t> m_kIntMap;
  CONT_GUID_RECORD m_kGuidRecords;
  QdMacroCheckTiming m_kMacroCheck;
  uint32_t m_iCreateTick = 0;
  uint8_t m_byVendorState = 0;
  std::wstring m_kVendorTitle;
  Kt::GUID m_kVendorGuid;
  QdJobSkillExpertness m_kJobSkill;
  QdPlayerJobSkill m_kJobSkillView{m_kJobSkill, *this};
  QdAlramMission m_kAlramMission;
  std::deque<int32_t> m_kRecentIds;
  int16_t m_sRecentChannel = 0;
  QdPremiumService m_kPremium;
  CONT_TEXT_FLAG m_kTextFlags;
  uint8_t m_byActive = 1;
  int32_t m_iMoveMode1 = 0;
  int32_t m_iMoveMode2 = 0;
  uint8_t m_byControlByte2 = 0;
  uint8_t m_byExtra1 = 0;
  uint8_t m_byExtra2 = 0;
  uint8_t m_byExtra3 = 0;
  uint8_t m_byEmergencyEscape = 0;
  int64_t m_i64ExtraA = 0;
  int64_t m_i64ExtraB = 0;
  int32_t m_iExtra32 = 0;
  uint8_t m_byCoupleState = 0;
  uint16_t m_wExtraA = 0;
  uint16_t m_wExtraB = 0;
  uint16_t m_wExtraC = 0;
  Kt::PackedTime m_kRecommendTime;
  uint32_t m_uiRecommendPoints = 0;
  uint8_t m_byCharacterCardFlag = 0;
  Kt::TimeStamp m_kDatedRecord;
};

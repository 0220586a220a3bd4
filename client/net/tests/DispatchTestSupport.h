#pragma once
// The packet cases against recording ports: every port of the dispatcher
// logs what it is asked, in order, into one list; script functions are real
// Lua functions that log their calls; windows come from a small layout on
// the program's window manager; interface texts are set per test.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IChatPort.h"
#include "client/net/ports/IClientStatePort.h"
#include "client/net/ports/ICommunityPort.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/net/ports/IDispatchSession.h"
#include "client/net/ports/IItemWindowPort.h"
#include "client/net/ports/IMissionPort.h"
#include "client/net/ports/IPartyPort.h"
#include "client/net/ports/IPlayerRecordPort.h"
#include "client/net/ports/IPvPPort.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/net/tests/StateTestSupport.h"
#include "client/script/QdTextLookup.h"
#include "rules/items/QdAlramMission.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/QdPlayerPlayTime.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/skills/CEffect.h"
#include "rules/units/QdCustomUnit.h"
#include "testing/Fixture.h"

namespace nettest {

// A content mode that logs the packets it is given and reads one u32.
class RecordingContent : public QdContentsBase {
 public:
  RecordingContent(uint16_t kind, std::vector<std::string>& log) : kind_(kind), log_(log) {}
  uint16_t GetType() const override { return kind_; }
  bool Update(float, float) override { return true; }
  bool ProcessPacket(uint16_t type, Kt::Stream& packet) override;
  void SetRunning(int32_t status) { SetStatus(status); }

 private:
  uint16_t kind_;
  std::vector<std::string>& log_;
};

// Every port at once. Answers are set by the test through the public fields.
class PortRecorder : public IDispatchReport,
                     public IDispatchSession,
                     public IDispatchRegistry,
                     public IPlayerRecordPort,
                     public IPvPPort,
                     public IPartyPort,
                     public IChatPort,
                     public ICommunityPort,
                     public IQuestPort,
                     public IItemWindowPort,
                     public IMissionPort,
                     public IClientStatePort {
 public:
  // Installs every port and every packet receiver.
  void InstallAll();
  // The log as one text, entries separated by " | ".
  std::string Log() const;

  // IDispatchReport
  void AddLogMessage(const SChatLog& log, const std::wstring& text, bool show, int32_t kind, bool flag1, bool flag2,
                     bool flag3) override;
  void AddModeLogMessage(const std::wstring& text, uint8_t mode, bool flag1, bool flag2) override;
  void AddLogMessageTT(int32_t textNo, const SChatLog& log) override;
  void AddNoticeLine(const std::wstring& text, uint8_t mode) override;
  void ShowMsgBoxLogTT(int32_t textNo) override;
  void AddWarnData(const std::wstring& text, int32_t level, bool flag) override;
  void PlayUISound(const std::wstring& id) override;
  void PlayPlayerSound(const std::wstring& id) override;
  // IDispatchSession
  bool SendPacket(const Kt::Stream& packet) override;
  bool UseWebLinkage() const override { return webLinkage; }
  bool IsAutoLogin() const override { return autoLogin; }
  std::wstring ErrorCodeText(int32_t number) const override;
  bool UseLoginFailExit() const override { return loginFailExit; }
  void QueuePacket(const Kt::Stream& packet) override;
  int32_t GetOptionValue(const std::string& section, const std::string& key) override;
  void SetBattleHpBarSwitch(bool on) override;
  void ReportError(const char* function, const std::string& text) override;
  // IDispatchRegistry
  CUnit* GetPlayerUnit() override;
  bool GetPlayerPilotGuid(Kt::GUID& out) override;
  bool FindPilotName(const Kt::GUID& guid, std::wstring& name) override;
  void LockPlayerInput(const SEventParam& event) override;
  void UnlockPlayerInput(const SEventParam& event) override;
  bool GetJobSkillGuideName(int32_t guideNo, std::wstring& name) override;
  IDispatchPilot* FindPilot(const Kt::GUID& guid) override;
  IDispatchActor* FindActor(const Kt::GUID& guid) override;
  IDispatchPilot* GetPlayerPilot() override { return hasPlayer ? playerPilot : nullptr; }
  IDispatchActor* GetPlayerActor() override;
  bool IsMyPlayer(const Kt::GUID& guid) override { return hasPlayer && guid == playerGuid; }
  bool IsReservedPilot(const Kt::GUID& guid) override { return reserved.count(guid) != 0; }
  bool BufferReservedPilotPacket(const Kt::GUID& guid, const Kt::Stream& packet, int32_t code) override;
  bool BufferReservedPilotPacketNotUnitTypeRemove(const Kt::GUID& guid, uint32_t unitType, const Kt::Stream& packet,
                                                  const char* caller, int32_t line) override;
  void RemoveReservePilotUnit(const Kt::GUID& guid, const char* caller, int32_t line) override;
  void SetPremiumInfo(IDispatchPlayer& player) override;
  bool HasWorld() override { return hasWorld; }
  bool IsGroundAttr(uint32_t mask) override { return hasWorld && (groundAttr & mask) != 0; }
  IDispatchWorld* GetWorld() override { return hasWorld ? &world : nullptr; }
  // IPlayerRecordPort
  QdPlayerPlayTime* GetPlayTime() override { return &playTime; }
  QdAlramMission* GetAlramMission() override { return &alramMission; }
  uint8_t* FindKeyedRecord(uint32_t key) override;
  int32_t GetJobSkillExpertness(int32_t jobSkillNo) override;
  int32_t GetJobSkillExpertnessLevel(int32_t jobSkillNo, int32_t expertness) override;
  bool CheckJobSkillLevelUp(int32_t jobSkillNo, int32_t value, SJobSkillLevelInfo& out) override;
  // IPvPPort
  QdContentsBase* CreateContent(EContentKind kind) override;
  void ObserverWatch(const Kt::GUID& player) override;
  void ObserverEnd() override;
  void ObserverTargetLeft(const Kt::GUID& player) override;
  void ObserverRemoveTarget(const Kt::GUID& player) override;
  void BattleSquareEnterObserver() override;
  bool IsBattleSquareOpen() override { return battleSquareOpen; }
  void BattleSquareReadStatus(Kt::Stream& packet) override;
  void BuildLeagueNoticeText(uint32_t value, std::wstring& out) override;
  // IPartyPort
  bool FindMemberName(const Kt::GUID& member, std::wstring& name) override;
  void ClearParty(bool notify) override;
  void HardCoreBossStart(const Kt::GUID& guid, uint64_t value) override;
  bool HardCoreTime(int64_t value) override;
  void RefreshLetterIcon() override;
  void RefreshLetterAlarm() override;
  void SetCoupleStatus(const Kt::GUID& unit, uint8_t state) override;
  void ApplyCoupleStatus(const Kt::GUID& unit) override;
  // IChatPort
  bool IsBlockedName(const std::wstring& name, int32_t chatKind) override;
  void AddBlockUser(const std::wstring& name, uint8_t flags) override;
  void RemoveBlockUser(const std::wstring& name) override;
  void RefreshBlockList(XUI::CXUI_Wnd* control) override;
  void ShowMegaphoneMessage(const SChatSender& sender, const SItemLinkList& links) override;
  // ICommunityPort
  void RefreshGuildInventory(uint8_t inventoryType) override;
  void FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) override;
  void RecvEntranceApplyResult(uint8_t accepted) override;
  void ClearEntranceApplication() override;
  void SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) override;
  bool RecvApplicant(Kt::Stream& packet) override;
  void RecvApplicantRemoved(const Kt::GUID& applicant) override;
  QdInventory* GetGuildInventory() override { return guildInventory.get(); }
  void OnPetitionResult(int32_t value) override;
  void OnPetitionCount(int32_t used) override;
  void OnPetitionError() override;
  // IQuestPort
  const QdQuestInfo* GetQuest(int32_t questNo) override;
  bool GetQuestTitleNo(int32_t questNo, int32_t& titleNo) override;
  void AskSharedQuest(const Kt::GUID& member, int32_t questNo) override;
  void RefreshMedalBook(int32_t achievementNo, bool flag) override;
  int32_t GetAcceptEventNo(int32_t questNo) override;
  bool AddNewQuest(int32_t questNo) override;
  void RemoveNewQuest(int32_t questNo) override;
  void AddTrackedQuest(int32_t questNo) override;
  void RemoveTrackedQuest(int32_t questNo) override;
  void RemoveQuestHistory(int32_t questNo) override;
  void RefreshQuestTimers(bool flag) override;
  void CompareProgress(const tagUserQuestState& before, const tagUserQuestState& after) override;
  void RefreshMyQuestList() override;
  bool IsInDialog() override { return questDialog; }
  void SetPendingEvent(int32_t eventNo) override;
  void SetDelayedMessage(const std::wstring& text) override;
  void ShowCompleteDialog(int32_t questNo) override;
  void ShowCompleteNotice(int32_t questNo) override;
  void ShowQuestComplete(const std::vector<std::wstring>& texts) override;
  void UpdateRealmQuestState(const SRealmQuestInfo& info) override;
  void RecvRealmQuestInfo(const SRealmQuestInfo& info) override;
  void RecvRealmQuestStatus(const SRealmQuestInfo& info) override;
  void RecvRealmQuestTime(const std::wstring& text, uint8_t value, uint32_t time) override;
  // IItemWindowPort
  int32_t GetShopMode() override { return shopMode; }
  void BuildCashShop(const Kt::GUID& shop) override;
  void ReadStore(Kt::Stream& packet) override;
  int32_t GetStoreKind() override { return storeKind; }
  bool HasCoinGoods() override { return coinGoods; }
  bool HasCpGoods() override { return cpGoods; }
  int32_t GetTabGoodsCount(int32_t tab) override;
  void ShowSystemInventory() override;
  // IMissionPort
  void SetMissionResultFlag(uint8_t flag) override;
  void BeginResult() override;
  void AddMemberGuid(const Kt::GUID& member) override;
  void ShowRetry() override;
  void SetResultScreenDelay(int32_t delay) override;
  void ShowResultMsgByCode(uint8_t code) override;
  void SetResultItemNo(int32_t itemNo) override;
  void SetResultItemCount(int32_t count) override;
  void ReadBossResult(Kt::Stream& packet) override;
  void SetBossResultFlag(uint8_t flag) override;
  void RequestMissionResultClose() override;
  // IClientStatePort
  void SetSkillSetSaveEnable(bool enable) override;
  void ShowJobSkillResult(uint32_t code) override;
  void ResetPlayTimeTimer(int32_t value) override;
  void SetEnableExtendSlot(int32_t value) override;

  std::vector<std::string> log;
  std::vector<Kt::Stream> sent;
  std::vector<Kt::Stream> queued;
  std::vector<Kt::Stream> buffered;
  // The world and the state ports, logging into the same log.
  FakeWorld world{log};
  StateRecorder state{log};
  std::map<Kt::GUID, IDispatchPilot*> pilotObjects;
  IDispatchPilot* playerPilot = nullptr;
  std::set<Kt::GUID> reserved;
  bool loginFailExit = false;
  std::map<std::string, int32_t> options;
  int32_t storeKind = 0;
  bool coinGoods = false;
  bool cpGoods = false;
  std::map<int32_t, int32_t> tabGoods;
  std::map<int32_t, int32_t> acceptEvents;
  bool newQuestRefused = false;
  bool questDialog = false;

  bool webLinkage = false;
  bool autoLogin = false;
  bool hasPlayer = true;
  QdCustomUnit playerUnit;
  Kt::GUID playerGuid;
  std::map<Kt::GUID, std::wstring> pilots;
  std::map<Kt::GUID, std::wstring> members;
  std::map<int32_t, std::wstring> guideNames;
  bool hasWorld = true;
  uint32_t groundAttr = 0;
  QdPlayerPlayTime playTime;
  QdAlramMission alramMission;
  std::map<uint32_t, std::vector<uint8_t>> keyedRecords;
  bool jobSkillLevelUp = false;
  bool battleSquareOpen = false;
  std::map<std::wstring, bool> blockedNames;
  std::unique_ptr<QdInventory> guildInventory;
  std::map<int32_t, QdQuestInfo> quests;
  std::map<int32_t, int32_t> questTitles;
  int32_t shopMode = 0;
};

// The recorder that the packet receivers log into.
PortRecorder*& CurrentRecorder();

// How a recording receiver logs a packet: "recv<id>(type)", then "=<u32>"
// when it could read one.
std::string Received(EPacketReceiver receiver, uint16_t type, int64_t value = -1);

// Builds a received packet: the type, then the body; the read position
// stands behind the type, as the remote manager leaves it.
Kt::Stream ReceivedPacket(uint16_t type, const vtest::Bytes& body);
// The bytes of a wide text on the wire: count, then UTF-16 units.
void PutText(vtest::Bytes& out, const std::u16string& text);
void PutGuid(vtest::Bytes& out, const Kt::GUID& guid);
// A GUID whose every byte is the given value.
Kt::GUID FilledGuid(uint8_t value);

// Definition strings every case test can use: 12 "Iron", 13 "Gold", 100
// "Fire", 200 "Sword", 201 "Shield", 300 "Herbs", 400 "Rescue", 401
// "Saved #COUNT#/#TOTAL#".
class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // HandlePacket on a packet built from the body; the packet stays for the
  // test to look at.
  bool Dispatch(uint16_t type, const vtest::Bytes& body = {});
  // Dispatch of a whole-packet fixture of tests/data/: the 16-bit type, then
  // the body (the dispatch fuzz target's seeds).
  bool DispatchFixture(const std::string& name);
  uint32_t ReadPosition() const { return packet_.RdPos(); }
  // Interface texts "T<number>" for the numbers, or a given text.
  void Texts(std::initializer_list<int32_t> numbers);
  void Text(int32_t number, const std::wstring& text) { texts_.SetText(number, text); }
  // Global script functions that log their calls ("name(arg,arg)") and answer
  // the script global scriptAnswer.
  void RecordScripts(std::initializer_list<const char*> names);
  void RunScript(const std::string& text);
  // The logged script calls, separated by " | ".
  std::string ScriptCalls();
  // Item and skill definitions of (number, name number) pairs, in place of
  // those before.
  void ItemDefs(std::initializer_list<std::pair<int32_t, int32_t>> items);
  // Item definitions with their type mask (2022), class mask (2024) and
  // abilities, in place of those before.
  struct ItemDefRow {
    int32_t itemNo = 0;
    int32_t nameNo = 0;
    int16_t typeMask = 0;
    int64_t classMask = 0;
    std::vector<std::pair<int32_t, int32_t>> abils;
  };
  void ItemDefRows(std::initializer_list<ItemDefRow> items);
  void SkillDefs(std::initializer_list<std::pair<int32_t, int32_t>> skills);
  // Skill definitions with their action name and type byte.
  struct SkillDefRow {
    int32_t skillNo = 0;
    int32_t nameNo = 0;
    std::string actionName;
    uint8_t type = 0;
    int32_t divideType = 0;  // ability 2092; 0 for none
  };
  void SkillDefRows(std::initializer_list<SkillDefRow> skills);
  // Defines the effect (type 1, no abilities; gone at the tear-down) and
  // adds it to the unit with the record's arguments; null when refused.
  CEffect* AddDefinedEffect(TestUnit& unit, int32_t effectNo, SEffectCreateInfo info = SEffectCreateInfo());
  // Registers the pilot of a unit, with its actor, under the GUID.
  void AddPilot(TestUnit& unit, FakePilot& pilot, FakeActor& actor, const Kt::GUID& guid);
  // The window manager's open window of the id, or null.
  XUI::CXUI_Wnd* OpenWindow(const std::wstring& id);

  PortRecorder ports;
  Kt::Stream packet_;

 private:
  QdTextLookup texts_;
};

}  // namespace nettest

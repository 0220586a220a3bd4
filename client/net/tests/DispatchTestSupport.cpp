/*
 * Supplies the surroundings in which packet cases run without a client: a PortRecorder stands
 * behind the dispatch ports and turns calls into text, while queries are answered from maps and
 * flags that a test fills. DispatchTest::SetUp installs it together with scripting, null window
 * back ends, a small layout and a few strings; Dispatch then builds a packet, hands it to
 * HandlePacket and keeps it for checks of the read position. Port calls gather in one log and Lua
 * calls in the global scriptCalls, so tests compare whole sequences as strings. Ports, definitions
 * and windows are process-wide, which is why TearDown has to empty them again.
 */
#include "client/net/tests/DispatchTestSupport.h"

#include <lua.hpp>
#include <tinyxml.h>

#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/net/HandlePacket.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/ports/SEventParam.h"
#include "client/net/records/SChatSender.h"
#include "client/net/records/SItemLinkList.h"
#include "client/net/records/SPeopleSearchInfo.h"
#include "client/net/records/SRealmQuestInfo.h"
#include "client/net/state/PetInventory.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/SJobSkillLevelInfo.h"
#include "rules/units/tests/EffectDefRows.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"

namespace nettest {

namespace {

// Log entries are narrow strings, so wide text from the client goes through MB first.
std::string TextOf(const std::wstring& text) { return MB(text); }
std::string FlagOf(bool value) { return value ? "1" : "0"; }

// There is one instance per receiver number, because a plain function has no object to remember
// which receiver it stands for or where to log. The number comes from the template argument and
// the log from CurrentRecorder(). A body shorter than four bytes leaves out the "=value" part; the
// format must stay the same as in Received().
template <size_t I>
void RecordReceive(uint16_t type, Kt::Stream& packet) {
  std::string entry = "recv" + std::to_string(I) + "(" + std::to_string(type) + ")";
  uint32_t value = 0;
  if (packet.Pop(value)) entry += "=" + std::to_string(value);
  CurrentRecorder()->log.push_back(entry);
}

// The fold installs RecordReceive<0>, RecordReceive<1> and so on, one after another. It relies on
// the receivers being numbered from 0 without gaps, with Count as the last enumerator.
template <size_t... I>
void InstallReceivers(std::index_sequence<I...>) {
  (Ports().Install(static_cast<EPacketReceiver>(I), &RecordReceive<I>), ...);
}

// Answers success and the handle 1 to whatever the windows ask for, so a layout can be loaded and
// opened without image files. The handle is not zero, so it differs from an empty one.
class NullResources : public XUI::CXUI_Resource_Manager_Base {
 public:
  bool VPrepareResource(const std::wstring&) override { return true; }
  XUI::ResourceHandle VCreateResource(const std::wstring&) override { return 1; }
  XUI::ResourceHandle VCreateIconResource(const XUI::SIconRect&) override { return 1; }
  bool VReleaseResource(XUI::ResourceHandle&) override { return true; }
  XUI::ResourceHandle VCreateOffscreen(POINT2, int32_t, uint32_t, float) override { return 1; }
  bool VReleaseIconResource(XUI::ResourceHandle&) override { return true; }
};

// Claims that drawing worked and draws nothing.
class NullRenderer : public XUI::CXUI_Renderer_Base {
 public:
  bool VRenderText(const XUI::STextDrawRecord&) override { return true; }
  bool VRenderSprite(XUI::ResourceHandle&, int32_t&, const XUI::SDrawRecord&, bool) override { return true; }
  bool VRenderOffscreen(void*&) override { return true; }
};

class NullMedia : public XUI::CXUI_MediaPlayer_Base {
 public:
  bool VPlayByPath(const std::wstring&) override { return true; }
  bool VPlayByID(const std::wstring&) override { return true; }
};

// Window scripts are accepted and not run, so Lua calls seen by a test come from the packet cases
// and not from opening a window.
bool IgnoreWindowScript(const std::string&, XUI::CXUI_Wnd*) { return true; }

// Holds the windows and controls that packet cases look up by ID; the IDs must match the client's,
// odd spellings included. Sizes are small because nothing is drawn. FRM_TIME and FRM_LEVELLIMIT
// occur under several buttons, so such a control has to be searched from its button and not from
// the form.
const char kDispatchLayout[] = R"(<XUI>
  <FORM ID="SFRM_EVENT_SCRIPT_TEXT" W="10" H="10"/>
  <FORM ID="SFRM_INVITE_LEAGUE" W="10" H="10"/>
  <FORM ID="SFRM_JOIN_LEAGUE_LOBBY" W="10" H="10"/>
  <FORM ID="SFRM_REGIST_TEAM" W="10" H="10"/>
  <FORM ID="FRM_PVP_SELECTOR" W="100" H="100">
    <CHECK_BUTTON ID="BTN_EXERCISE_MODE" W="10" H="10">
      <FORM ID="FRM_LEVELLIMIT" W="5" H="5"/><FORM ID="FRM_TIME" W="5" H="5"/>
    </CHECK_BUTTON>
    <CHECK_BUTTON ID="BTN_RANK_MODE" W="10" H="10">
      <FORM ID="FRM_LEVELLIMIT" W="5" H="5"/><FORM ID="FRM_TIME" W="5" H="5"/>
    </CHECK_BUTTON>
    <CHECK_BUTTON ID="BTN_PVPLEAGUE_MODE" W="10" H="10">
      <FORM ID="FRM_LEVELLIMIT" W="5" H="5"/><FORM ID="FRM_TIME" W="5" H="5"/><FORM ID="FRM_SCEDULE" W="5" H="5"/>
    </CHECK_BUTTON>
    <CHECK_BUTTON ID="BTN_BATTLESQUARE_MODE" W="10" H="10"><FORM ID="FRM_TIME" W="5" H="5"/></CHECK_BUTTON>
  </FORM>
  <FORM ID="SFRM_COMMUNITY" W="10" H="10"><FORM ID="FRM_BLOCK" W="5" H="5"/></FORM>
  <FORM ID="SFRM_GUILD_INVENTORY" W="10" H="10"/>
  <FORM ID="SFRM_GAMBLE" W="10" H="10"/>
  <FORM ID="SFRM_EVENT_BOX" W="10" H="10"/>
  <FORM ID="FRM_GACHA_MSG" W="40" H="10"/>
  <FORM ID="FRM_EVENT_ITEM_MSG" W="40" H="10"/>
  <FORM ID="SFRM_RETRY_MISSION" W="10" H="10"/>
  <FORM ID="SFRM_DEFENCE7_RELAY" W="10" H="10"/>
  <FORM ID="FRM_DEFENCE_NEXT_DELAY" W="10" H="10"/>
  <FORM ID="SFRM_PROPLE_SEARCH" W="10" H="10"/>
  <FORM ID="FRM_ALRAM_MISSION" W="50" H="50">
    <FORM ID="FRM_TIMER" W="5" H="5"/><FORM ID="FRM_TITLE" W="5" H="5"/><FORM ID="FRM_TOTAL" W="5" H="5"/>
    <FORM ID="FRM_POINT" W="5" H="5"/><FORM ID="FRM_EXP" W="5" H="5"/>
  </FORM>
  <FORM ID="FRM_CHAR_LIST" W="50" H="50">
    <FORM ID="IMG_LOW" W="40" H="40"><FORM ID="StartGame" W="30" H="30"><BUTTON ID="btnStartGame" W="5" H="5"/></FORM></FORM>
  </FORM>
  <FORM ID="SFRM_MSG_LOCK" W="10" H="10"/>
  <FORM ID="FRM_LOADING_IMG" W="10" H="10"/>
  <FORM ID="LoginDlg" W="10" H="10"/>
  <FORM ID="FRM_MINIMAP" W="10" H="10"/>
  <FORM ID="QuickInv" W="10" H="10"/>
  <FORM ID="SFRM_HIDDEN_ITEM" W="40" H="40"><FORM ID="FRM_MESSAGE" W="5" H="5"/><BUTTON ID="BTN_OK" W="5" H="5"/></FORM>
  <FORM ID="FRM_GIFT_RECV" W="10" H="10"/>
  <FORM ID="FRM_SHOP" W="50" H="50">
    <CHECK_BUTTON ID="CBTN_TAB1" W="5" H="5"/><CHECK_BUTTON ID="CBTN_TAB2" W="5" H="5"/>
    <CHECK_BUTTON ID="CBTN_TAB3" W="5" H="5"/><CHECK_BUTTON ID="CBTN_TAB4" W="5" H="5"/>
  </FORM>
  <FORM ID="SFRM_EMPORIA_STORE" W="10" H="10"/>
  <FORM ID="CharInfo" W="50" H="50">
    <FORM ID="FRM_PET_INFO" W="10" H="10"><FORM ID="SFRM_NAME_SHADOW" W="5" H="5"/></FORM>
    <FORM ID="FRM_CHAR_INFO" W="10" H="10"/>
    <FORM ID="FRM_CHAR_CARD" W="10" H="10"><BUTTON ID="BTN_ACTION" W="5" H="5"/></FORM>
  </FORM>
  <FORM ID="SFRM_SKILLSET" W="10" H="10"/>
  <FORM ID="FRM_STATUS_UP" W="10" H="10"/>
  <FORM ID="DeadDlg" W="10" H="10"/>
</XUI>)";

// Loads the names that definitions refer to by number. Tests rely on these exact strings, for
// example 400 "Rescue" for a mission title and 401 with its two tokens for progress lines. A
// number not listed here is how tests get a missing name.
void LoadDefStrings() {
  // The table is a singleton, so it is parsed once per process. A failed parse is remembered as
  // false and reported by each test that follows.
  static const bool loaded = [] {
    TiXmlDocument document;
    document.Parse(R"(<?xml version="1.0" encoding="utf-8"?><STRING_TABLE_LOCAL>
      <TEXT ID="12" Text="Iron"/><TEXT ID="13" Text="Gold"/><TEXT ID="100" Text="Fire"/>
      <TEXT ID="200" Text="Sword"/><TEXT ID="201" Text="Shield"/><TEXT ID="300" Text="Herbs"/>
      <TEXT ID="400" Text="Rescue"/><TEXT ID="401" Text="Saved #COUNT#/#TOTAL#"/></STRING_TABLE_LOCAL>)");
    return Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild());
  }();
  ASSERT_TRUE(loaded);
}

// These definition tables are shared by the whole process; what a test builds in them stays until
// TearDown clears it.
QdControlDefMgr& DefHub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

// The back ends are static because the window manager is a singleton that outlives this call and
// is handed their addresses. Init runs for each test, the layout is parsed only for the first one.
void InitWindows() {
  static NullResources resources;
  static NullRenderer renderer;
  static NullMedia media;
  static XUI::CXUI_HotKeyModifier modifiers;
  // Only the address matters: it serves as a non-null window and instance handle.
  static int window;
  XUI::tagXUIInitDesc desc;
  desc.resourceManager = &resources;
  desc.renderer = &renderer;
  desc.mediaPlayer = &media;
  desc.hotKeyModifier = &modifiers;
  desc.scriptHook = &IgnoreWindowScript;
  desc.gameWindow = &window;
  desc.instance = &window;
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(manager.Init(desc, false));
  // A local static is initialized when control first reaches it, so the layout is parsed after
  // Init has received the resource manager and the renderer.
  static const bool loaded = manager.Reader().ParseText(kDispatchLayout);
  ASSERT_TRUE(loaded);
}

}  // namespace

// Returns a reference to the pointer so that SetUp and TearDown can assign through it. It is null
// outside a running test, and a receiver must not be called then.
PortRecorder*& CurrentRecorder() {
  static PortRecorder* recorder = nullptr;
  return recorder;
}

// The kind is part of the entry, so a test can tell which content got the packet. The first four
// bytes are consumed if they are there; otherwise the entry ends after the type.
bool RecordingContent::ProcessPacket(uint16_t type, Kt::Stream& packet) {
  std::string entry = "content" + std::to_string(kind_) + "(" + std::to_string(type) + ")";
  uint32_t value = 0;
  if (packet.Pop(value)) entry += "=" + std::to_string(value);
  log_.push_back(entry);
  return true;
}

// The one recorder implements all the interfaces assigned here. Calls to different ports therefore
// land in the same log, and their order relative to each other can be tested. SetUp resets Ports()
// before this call; a reset afterwards would take the recorder out again.
void PortRecorder::InstallAll() {
  DispatchPorts& p = Ports();
  p.report = this;
  p.session = this;
  p.registry = this;
  p.player = this;
  p.pvp = this;
  p.party = this;
  p.chat = this;
  p.community = this;
  p.quest = this;
  p.itemWindow = this;
  p.mission = this;
  p.clientState = this;
  InstallReceivers(std::make_index_sequence<static_cast<size_t>(EPacketReceiver::Count)>());
  state.Install();
}

// Joins the entries with " | " and gives an empty string for an empty log. The log is not cleared
// by reading, so a test with several steps either clears it or expects the earlier entries too.
std::string PortRecorder::Log() const {
  std::string text;
  for (const std::string& entry : log) text += (text.empty() ? "" : " | ") + entry;
  return text;
}

// The mode is in the entry's name and the arguments follow the bar in call order. Mode 13 with
// text "closed", show false, kind 0 and flags true, false, false becomes chat13(closed|0,0,1,0,0).
void PortRecorder::AddLogMessage(const SChatLog& chat, const std::wstring& text, bool show, int32_t kind, bool flag1,
                                 bool flag2, bool flag3) {
  log.push_back("chat" + std::to_string(chat.ChatMode()) + "(" + TextOf(text) + "|" + FlagOf(show) + "," +
                std::to_string(kind) + "," + FlagOf(flag1) + "," + FlagOf(flag2) + "," + FlagOf(flag3) + ")");
}

void PortRecorder::AddModeLogMessage(const std::wstring& text, uint8_t mode, bool flag1, bool flag2) {
  log.push_back("modeline" + std::to_string(mode) + "(" + TextOf(text) + "|" + FlagOf(flag1) + "," + FlagOf(flag2) + ")");
}

// Logs the text number and not the text, so a test of this call needs no entry in the text table.
void PortRecorder::AddLogMessageTT(int32_t textNo, const SChatLog& chat) {
  log.push_back("chattt" + std::to_string(chat.ChatMode()) + "(" + std::to_string(textNo) + ")");
}

void PortRecorder::AddNoticeLine(const std::wstring& text, uint8_t mode) {
  log.push_back("notice" + std::to_string(mode) + "(" + TextOf(text) + ")");
}

void PortRecorder::ShowMsgBoxLogTT(int32_t textNo) { log.push_back("msgboxlog(" + std::to_string(textNo) + ")"); }

void PortRecorder::AddWarnData(const std::wstring& text, int32_t level, bool flag) {
  log.push_back("warn(" + TextOf(text) + "|" + std::to_string(level) + "," + FlagOf(flag) + ")");
}

void PortRecorder::PlayUISound(const std::wstring& id) { log.push_back("uisound(" + TextOf(id) + ")"); }

void PortRecorder::PlayPlayerSound(const std::wstring& id) { log.push_back("playersound(" + TextOf(id) + ")"); }

// Sent packets are kept as copies in sent and leave no trace in the log. A test that cares about
// them has to look there.
bool PortRecorder::SendPacket(const Kt::Stream& packet) {
  sent.push_back(packet);
  return true;
}

// Makes a text that shows its number, such as E5, so a test sees which code was looked up.
std::wstring PortRecorder::ErrorCodeText(int32_t number) const { return L"E" + std::to_wstring(number); }

// Three states are possible: no player at all gives null, a player without a pilot gives the
// recorder's playerUnit, and with a pilot its unit counts. The last may be null too, if the fake
// pilot was made without a unit.
CUnit* PortRecorder::GetPlayerUnit() {
  if (!hasPlayer) return nullptr;
  return playerPilot != nullptr ? playerPilot->GetUnit() : &playerUnit;
}

// The map only borrows its pilots; the fixture or the test body owns them. A GUID that was not
// registered gives null, which is how tests play a unit that is out of sight.
IDispatchPilot* PortRecorder::FindPilot(const Kt::GUID& guid) {
  const auto found = pilotObjects.find(guid);
  return found != pilotObjects.end() ? found->second : nullptr;
}

// Actors have no map of their own and are reached through their pilot. An actor is therefore found
// only if its pilot is registered and points to it, as AddPilot arranges.
IDispatchActor* PortRecorder::FindActor(const Kt::GUID& guid) {
  IDispatchPilot* pilot = FindPilot(guid);
  return pilot != nullptr ? pilot->GetActor() : nullptr;
}

IDispatchActor* PortRecorder::GetPlayerActor() {
  IDispatchPilot* pilot = GetPlayerPilot();
  return pilot != nullptr ? pilot->GetActor() : nullptr;
}

// Reports success and keeps a copy of the packet, so a test can check both that the case postponed
// the packet and what it stored for later.
bool PortRecorder::BufferReservedPilotPacket(const Kt::GUID& guid, const Kt::Stream& packet, int32_t code) {
  log.push_back("buffer(" + GuidTag(guid) + "," + std::to_string(code) + ")");
  buffered.push_back(packet);
  return true;
}

// The unnamed last argument is left out of the entry, so expected strings contain only the GUID,
// the unit type and the caller's name.
bool PortRecorder::BufferReservedPilotPacketNotUnitTypeRemove(const Kt::GUID& guid, uint32_t unitType,
                                                              const Kt::Stream& packet, const char* caller, int32_t) {
  log.push_back("buffernotunittype(" + GuidTag(guid) + "," + std::to_string(unitType) + "," + caller + ")");
  buffered.push_back(packet);
  return true;
}

void PortRecorder::RemoveReservePilotUnit(const Kt::GUID& guid, const char* caller, int32_t) {
  log.push_back("removereserved(" + GuidTag(guid) + "," + caller + ")");
}

void PortRecorder::SetPremiumInfo(IDispatchPlayer&) { log.push_back("premiuminfo"); }

void PortRecorder::QueuePacket(const Kt::Stream& packet) { queued.push_back(packet); }

// Options are stored under "section/key" in a single map. One that a test has not set reads as 0.
int32_t PortRecorder::GetOptionValue(const std::string& section, const std::string& key) {
  const auto found = options.find(section + "/" + key);
  return found != options.end() ? found->second : 0;
}

void PortRecorder::SetBattleHpBarSwitch(bool on) { log.push_back("hpbarswitch(" + FlagOf(on) + ")"); }

void PortRecorder::ReportError(const char* function, const std::string& text) {
  log.push_back(std::string("error(") + function + "," + text + ")");
}

// Logs how many bytes are left without reading them, which shows where in the packet the case
// handed over.
void PortRecorder::BattleSquareReadStatus(Kt::Stream& packet) {
  log.push_back("battlesquarestatus(" + std::to_string(packet.RemainSize()) + ")");
}

void PortRecorder::SetCoupleStatus(const Kt::GUID& unit, uint8_t state) {
  log.push_back("couplestatus(" + GuidTag(unit) + "," + std::to_string(state) + ")");
}

void PortRecorder::ApplyCoupleStatus(const Kt::GUID& unit) { log.push_back("applycouple(" + GuidTag(unit) + ")"); }

// A quest without an entry gives -1, so that 0 remains usable as an event number.
int32_t PortRecorder::GetAcceptEventNo(int32_t questNo) {
  const auto found = acceptEvents.find(questNo);
  return found != acceptEvents.end() ? found->second : -1;
}

// The call is logged even when newQuestRefused makes it fail. A test of the refusal must expect
// newquest(...) in the log and look at what follows it.
bool PortRecorder::AddNewQuest(int32_t questNo) {
  log.push_back("newquest(" + std::to_string(questNo) + ")");
  return !newQuestRefused;
}

void PortRecorder::RemoveNewQuest(int32_t questNo) { log.push_back("removenewquest(" + std::to_string(questNo) + ")"); }

void PortRecorder::AddTrackedQuest(int32_t questNo) { log.push_back("track(" + std::to_string(questNo) + ")"); }

void PortRecorder::RemoveTrackedQuest(int32_t questNo) { log.push_back("untrack(" + std::to_string(questNo) + ")"); }

void PortRecorder::RemoveQuestHistory(int32_t questNo) { log.push_back("removehistory(" + std::to_string(questNo) + ")"); }

void PortRecorder::RefreshQuestTimers(bool flag) { log.push_back("questtimers(" + FlagOf(flag) + ")"); }

// Only the two quest states are written down, the one before first. Other differences between the
// records do not show in the log.
void PortRecorder::CompareProgress(const tagUserQuestState& before, const tagUserQuestState& after) {
  log.push_back("compareprogress(" + std::to_string(before.byQuestState) + "," + std::to_string(after.byQuestState) +
                ")");
}

void PortRecorder::RefreshMyQuestList() { log.push_back("myquestlist"); }

void PortRecorder::SetPendingEvent(int32_t eventNo) { log.push_back("pendingevent(" + std::to_string(eventNo) + ")"); }

void PortRecorder::SetDelayedMessage(const std::wstring& text) { log.push_back("delayedmessage(" + TextOf(text) + ")"); }

void PortRecorder::ShowCompleteDialog(int32_t questNo) { log.push_back("completedialog(" + std::to_string(questNo) + ")"); }

void PortRecorder::ShowCompleteNotice(int32_t questNo) { log.push_back("completenotice(" + std::to_string(questNo) + ")"); }

// Joins the texts with commas inside one entry, so the whole list counts as a single call.
void PortRecorder::ShowQuestComplete(const std::vector<std::wstring>& texts) {
  std::string entry;
  for (const std::wstring& text : texts) entry += (entry.empty() ? "" : ",") + TextOf(text);
  log.push_back("questcomplete(" + entry + ")");
}

void PortRecorder::UpdateRealmQuestState(const SRealmQuestInfo& info) {
  log.push_back("realmqueststate(" + TextOf(info.kText) + ")");
}

void PortRecorder::RecvRealmQuestInfo(const SRealmQuestInfo& info) {
  log.push_back("realmquestinfo(" + TextOf(info.kText) + ")");
}

void PortRecorder::RecvRealmQuestStatus(const SRealmQuestInfo& info) {
  log.push_back("realmqueststatus(" + TextOf(info.kText) + ")");
}

void PortRecorder::RecvRealmQuestTime(const std::wstring& text, uint8_t value, uint32_t time) {
  log.push_back("realmquesttime(" + TextOf(text) + "," + std::to_string(value) + "," + std::to_string(time) + ")");
}

void PortRecorder::BuildCashShop(const Kt::GUID& shop) { log.push_back("buildcashshop(" + GuidTag(shop) + ")"); }

// Takes one byte, as the store kind, and leaves the remaining bytes unread. If the packet is empty
// the kind becomes 0 and is still stored and logged.
void PortRecorder::ReadStore(Kt::Stream& packet) {
  uint8_t kind = 0;
  packet.Pop(kind);
  storeKind = kind;
  log.push_back("readstore(" + std::to_string(kind) + ")");
}

int32_t PortRecorder::GetTabGoodsCount(int32_t tab) {
  const auto found = tabGoods.find(tab);
  return found != tabGoods.end() ? found->second : 0;
}

void PortRecorder::SetResultItemNo(int32_t itemNo) { log.push_back("resultitem(" + std::to_string(itemNo) + ")"); }

void PortRecorder::SetResultItemCount(int32_t count) { log.push_back("resultcount(" + std::to_string(count) + ")"); }

void PortRecorder::ReadBossResult(Kt::Stream& packet) {
  log.push_back("bossresult(" + std::to_string(packet.RemainSize()) + ")");
}

void PortRecorder::SetBossResultFlag(uint8_t flag) { log.push_back("bossflag(" + std::to_string(flag) + ")"); }

void PortRecorder::RequestMissionResultClose() { log.push_back("missionresultclose"); }

// The output is written only when there is a player; on false the caller's GUID keeps its old
// value. The lookups by map below follow the same rule.
bool PortRecorder::GetPlayerPilotGuid(Kt::GUID& out) {
  if (!hasPlayer) return false;
  out = playerGuid;
  return true;
}

bool PortRecorder::FindPilotName(const Kt::GUID& guid, std::wstring& name) {
  const auto found = pilots.find(guid);
  if (found == pilots.end()) return false;
  name = found->second;
  return true;
}

// Type and value of the event are both logged, so a test can match a lock with its unlock.
void PortRecorder::LockPlayerInput(const SEventParam& event) {
  log.push_back("lockinput(" + std::to_string(event.iType) + "," + std::to_string(event.iValue) + ")");
}

void PortRecorder::UnlockPlayerInput(const SEventParam& event) {
  log.push_back("unlockinput(" + std::to_string(event.iType) + "," + std::to_string(event.iValue) + ")");
}

bool PortRecorder::GetJobSkillGuideName(int32_t guideNo, std::wstring& name) {
  const auto found = guideNames.find(guideNo);
  if (found == guideNames.end()) return false;
  name = found->second;
  return true;
}

// Returns a pointer into the stored bytes, not a copy: what a case writes through it changes the
// record, and the test can read the result from keyedRecords. The pointer holds only while that
// entry is neither resized nor erased.
uint8_t* PortRecorder::FindKeyedRecord(uint32_t key) {
  const auto found = keyedRecords.find(key);
  return found != keyedRecords.end() ? found->second.data() : nullptr;
}

// Invented but traceable numbers: skill 3 gives expertness 30, and the level made from that is
// 30000. The factors 10 and 1000 show whether a case passed the right value on from one call to
// the next.
int32_t PortRecorder::GetJobSkillExpertness(int32_t jobSkillNo) { return jobSkillNo * 10; }

int32_t PortRecorder::GetJobSkillExpertnessLevel(int32_t, int32_t expertness) { return expertness * 1000; }

// The output is filled in either way and only the answer depends on jobSkillLevelUp. With false a
// case must ignore the record although it looks complete.
bool PortRecorder::CheckJobSkillLevelUp(int32_t jobSkillNo, int32_t, SJobSkillLevelInfo& out) {
  out.iJobSkillNo = jobSkillNo;
  out.iLevel = 4;
  return jobSkillLevelUp;
}

// The kind is used as an index into three masks, so it must be one of the first three. Kind 0 logs
// createcontent(255), and the content then marks its packets with content255. The object is made
// with new and not kept here; ownership passes to the caller.
QdContentsBase* PortRecorder::CreateContent(EContentKind kind) {
  static constexpr uint16_t kMasks[] = {0xFF, 0x100, 0x200};
  log.push_back("createcontent(" + std::to_string(kMasks[static_cast<int>(kind)]) + ")");
  return new RecordingContent(kMasks[static_cast<int>(kind)], log);
}

void PortRecorder::ObserverWatch(const Kt::GUID& player) { log.push_back("watch(" + GuidTag(player) + ")"); }

void PortRecorder::ObserverEnd() { log.push_back("observerend"); }

void PortRecorder::ObserverTargetLeft(const Kt::GUID& player) { log.push_back("targetleft(" + GuidTag(player) + ")"); }

void PortRecorder::ObserverRemoveTarget(const Kt::GUID& player) { log.push_back("removetarget(" + GuidTag(player) + ")"); }

void PortRecorder::BattleSquareEnterObserver() { log.push_back("battlesquareobserver"); }

void PortRecorder::BuildLeagueNoticeText(uint32_t value, std::wstring& out) { out = L"league" + std::to_wstring(value); }

bool PortRecorder::FindMemberName(const Kt::GUID& member, std::wstring& name) {
  const auto found = members.find(member);
  if (found == members.end()) return false;
  name = found->second;
  return true;
}

void PortRecorder::ClearParty(bool notify) { log.push_back("clearparty(" + FlagOf(notify) + ")"); }

void PortRecorder::HardCoreBossStart(const Kt::GUID& guid, uint64_t value) {
  log.push_back("hardcoreboss(" + GuidTag(guid) + "," + std::to_string(value) + ")");
}

// Always answers false, so tests see only the path a case takes after that answer.
bool PortRecorder::HardCoreTime(int64_t value) {
  log.push_back("hardcoretime(" + std::to_string(value) + ")");
  return false;
}

void PortRecorder::RefreshLetterIcon() { log.push_back("lettericon"); }

void PortRecorder::RefreshLetterAlarm() { log.push_back("letteralarm"); }

// Looking up with [] adds an unknown name with the value false, so names are not blocked unless a
// test says so. The question itself is logged, which lets tests prove that a case asked, or did
// not ask.
bool PortRecorder::IsBlockedName(const std::wstring& name, int32_t chatKind) {
  log.push_back("isblocked(" + TextOf(name) + "," + std::to_string(chatKind) + ")");
  return blockedNames[name];
}

void PortRecorder::AddBlockUser(const std::wstring& name, uint8_t flags) {
  log.push_back("block(" + TextOf(name) + "," + std::to_string(flags) + ")");
}

void PortRecorder::RemoveBlockUser(const std::wstring& name) { log.push_back("unblock(" + TextOf(name) + ")"); }

// The control's ID shows that the right child window was found; a null control is logged as "null"
// and not followed.
void PortRecorder::RefreshBlockList(XUI::CXUI_Wnd* control) {
  log.push_back("blocklist(" + (control != nullptr ? TextOf(control->ID()) : std::string("null")) + ")");
}

// Only the sender's name and the number of link groups are logged, so a group without links still
// counts as 1.
void PortRecorder::ShowMegaphoneMessage(const SChatSender& sender, const SItemLinkList& links) {
  log.push_back("megaphone(" + TextOf(sender.kName) + "," + std::to_string(links.kGroups.size()) + ")");
}

void PortRecorder::RecvEntranceApplyResult(uint8_t accepted) {
  log.push_back("applyresult(" + std::to_string(accepted) + ")");
}

void PortRecorder::ClearEntranceApplication() { log.push_back("clearapplication"); }

void PortRecorder::SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) {
  log.push_back("application(" + GuidTag(guild) + "," + std::to_string(state) + "," + std::to_string(fee) + ")");
}

// Reads the two GUIDs and the name of the record.
bool PortRecorder::RecvApplicant(Kt::Stream& packet) {
  Kt::GUID first;
  Kt::GUID character;
  std::wstring name;
  // The reads run from left to right and stop at the first that fails, so a record cut short
  // returns false without an entry. The order must be that of the packet.
  if (!packet.Pop(first) || !packet.Pop(character) || !packet.Pop(name)) return false;
  log.push_back("applicant(" + TextOf(name) + ")");
  return true;
}

void PortRecorder::RecvApplicantRemoved(const Kt::GUID& applicant) {
  log.push_back("applicantremoved(" + GuidTag(applicant) + ")");
}


void PortRecorder::RefreshGuildInventory(uint8_t inventoryType) {
  log.push_back("guildinventory(" + std::to_string(inventoryType) + ")");
}

// One entry with the names in the order received, joined by commas; an empty result gives
// people().
void PortRecorder::FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) {
  std::string names;
  for (const SPeopleSearchInfo& person : people) names += (names.empty() ? "" : ",") + TextOf(person.kName);
  log.push_back("people(" + names + ")");
}

void PortRecorder::OnPetitionResult(int32_t value) { log.push_back("petitionresult(" + std::to_string(value) + ")"); }

void PortRecorder::OnPetitionCount(int32_t used) { log.push_back("petitioncount(" + std::to_string(used) + ")"); }

void PortRecorder::OnPetitionError() { log.push_back("petitionerror"); }

// Points into the quests map, so a case sees the test's own record; a quest that was not entered
// gives null.
const QdQuestInfo* PortRecorder::GetQuest(int32_t questNo) {
  const auto found = quests.find(questNo);
  return found != quests.end() ? &found->second : nullptr;
}

bool PortRecorder::GetQuestTitleNo(int32_t questNo, int32_t& titleNo) {
  const auto found = questTitles.find(questNo);
  if (found == questTitles.end()) return false;
  titleNo = found->second;
  return true;
}

void PortRecorder::AskSharedQuest(const Kt::GUID& member, int32_t questNo) {
  log.push_back("sharedquest(" + GuidTag(member) + "," + std::to_string(questNo) + ")");
}

void PortRecorder::RefreshMedalBook(int32_t achievementNo, bool flag) {
  log.push_back("medalbook(" + std::to_string(achievementNo) + "," + FlagOf(flag) + ")");
}

void PortRecorder::ShowSystemInventory() { log.push_back("systeminventory"); }

void PortRecorder::SetMissionResultFlag(uint8_t flag) { log.push_back("resultflag(" + std::to_string(flag) + ")"); }

void PortRecorder::BeginResult() { log.push_back("beginresult"); }

void PortRecorder::AddMemberGuid(const Kt::GUID& member) { log.push_back("member(" + GuidTag(member) + ")"); }

void PortRecorder::ShowRetry() { log.push_back("retry"); }

void PortRecorder::SetResultScreenDelay(int32_t delay) { log.push_back("delay(" + std::to_string(delay) + ")"); }

void PortRecorder::ShowResultMsgByCode(uint8_t code) { log.push_back("resultbycode(" + std::to_string(code) + ")"); }

void PortRecorder::SetSkillSetSaveEnable(bool enable) { log.push_back("skillsetsave(" + FlagOf(enable) + ")"); }

void PortRecorder::ShowJobSkillResult(uint32_t code) { log.push_back("jobskillresult(" + std::to_string(code) + ")"); }

// The value is logged but no timer is kept, so a test sees the reset without having to wait for
// it.
void PortRecorder::ResetPlayTimeTimer(int32_t value) { log.push_back("playtimetimer(" + std::to_string(value) + ")"); }

void PortRecorder::SetEnableExtendSlot(int32_t value) { log.push_back("extendslot(" + std::to_string(value) + ")"); }

// Builds the entry that RecordReceive writes, so tests need not know a receiver's number. A
// negative value stands for a body too short to hold one and drops the "=..." part; the 64-bit
// parameter leaves room for the whole unsigned 32-bit range beside it.
std::string Received(EPacketReceiver receiver, uint16_t type, int64_t value) {
  std::string entry = "recv" + std::to_string(static_cast<int>(receiver)) + "(" + std::to_string(type) + ")";
  return value < 0 ? entry : entry + "=" + std::to_string(value);
}

// Puts a packet into the state a handler gets it in: the stream begins with its type, and popping
// those two bytes leaves the read position at 2. That is why tests expect 2 when nothing was read,
// and 2 plus the body size when all was.
Kt::Stream ReceivedPacket(uint16_t type, const vtest::Bytes& body) {
  Kt::Stream packet(type);
  // An empty vector may have a null data pointer, so there is nothing to push then.
  if (!body.empty()) packet.Push(body.data(), body.size());
  uint16_t popped = 0;
  packet.Pop(popped);
  return packet;
}

// The length counts UTF-16 units and not bytes: "Spam" is written as 4 followed by eight bytes.
void PutText(vtest::Bytes& out, const std::u16string& text) {
  vtest::PutU32(out, static_cast<uint32_t>(text.size()));
  vtest::PutUtf16(out, text);
}

// Copies the GUID as it lies in memory, the same layout that Pop reads back in RecvApplicant.
void PutGuid(vtest::Bytes& out, const Kt::GUID& guid) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&guid);
  out.insert(out.end(), bytes, bytes + sizeof(guid));
}

// Every byte has the same value, so GUIDs made from different numbers differ and are easy to
// recognize in the log, where FilledGuid(5) appears as 05.
Kt::GUID FilledGuid(uint8_t value) {
  Kt::GUID guid;
  auto* bytes = reinterpret_cast<uint8_t*>(&guid);
  for (size_t i = 0; i < sizeof(guid); ++i) bytes[i] = value;
  return guid;
}

// The order matters: scripting must run before RunScript, and the recorder must be current and
// installed before a packet can reach a receiver. Fixtures that override this call it first and
// then add their own texts, pilots and definitions.
void DispatchTest::SetUp() {
  // The dispatch table is set up once per process. Its result is kept, so a failure is reported by
  // every later test and not just the first.
  static const bool dispatchReady = InitPacketDispatch();
  ASSERT_TRUE(dispatchReady);
  ASSERT_TRUE(QdScripting::Init());
  // RecordScript(name) replaces a global function with one that appends "name(args)" to
  // scriptCalls and returns scriptAnswer. Objects are written as <obj>, because their address
  // would differ from run to run. select('#', ...) counts nil arguments too, so they are not lost
  // at the end of the list.
  RunScript(
      "scriptCalls = {} scriptAnswer = true alerts = {} "
      "function _ALERT(text) alerts[#alerts + 1] = text end "
      "function RecordScript(name) _G[name] = function(...) local parts = {} "
      "for i = 1, select('#', ...) do local v = select(i, ...) "
      "parts[#parts + 1] = type(v) == 'userdata' and '<obj>' or tostring(v) end "
      "scriptCalls[#scriptCalls + 1] = name .. '(' .. table.concat(parts, ',') .. ')' return scriptAnswer end end");
  g_pkTT = &texts_;
  // Starting from empty ports drops whatever an earlier test had changed; the recorder then fills
  // them in.
  Ports() = DispatchPorts();
  CurrentRecorder() = &ports;
  ports.InstallAll();
  InitWindows();
  LoadDefStrings();
}

// Takes down what SetUp and the test left in globals and singletons. Windows are closed while the
// ports, the text table and scripting still exist, and scripting ends last. A fixture with its own
// TearDown clears its data first and then calls this one.
void DispatchTest::TearDown() {
  DefHub().GetItemDefMgr().Clear();
  DefHub().GetSkillDefMgr().Clear();
  DefHub().GetEffectDefMgr().Clear();
  delete g_pkContents;
  DestroyPetInven();
  XUI::CXUI_Manager::Instance().CloseAll();
  Ports() = DispatchPorts();
  CurrentRecorder() = nullptr;
  g_pkTT = nullptr;
  QdScripting::Terminate();
}

// The packet is kept in packet_ after the call, so ReadPosition() can tell how far the case read.
// The answer is the handler's own; in the tests false means that the packet is left to the
// fallback.
bool DispatchTest::Dispatch(uint16_t type, const vtest::Bytes& body) {
  packet_ = ReceivedPacket(type, body);
  return HandlePacket(type, packet_);
}

// A recorded packet starts with its type, low byte first: AC C5 is 0xC5AC, or 50604. The type is
// split off because Dispatch builds it anew in front of the body. A file of fewer than two bytes
// fails the test here, before its bytes are read.
bool DispatchTest::DispatchFixture(const std::string& name) {
  const vtest::Bytes packet = vtest::Fixture("client/net/tests/data/" + name);
  if (packet.size() < 2) {
    ADD_FAILURE() << name << " holds no packet type";
    return false;
  }
  const uint16_t type = static_cast<uint16_t>(packet[0] | (packet[1] << 8));
  return Dispatch(type, vtest::Bytes(packet.begin() + 2, packet.end()));
}

// Gives each number a text that names it, such as T180, for tests that care only about which text
// was chosen.
void DispatchTest::Texts(std::initializer_list<int32_t> numbers) {
  for (int32_t number : numbers) texts_.SetText(number, L"T" + std::to_wstring(number));
}

// The name is placed between single quotes in Lua code, so it must be a plain identifier. From
// then on the real function of that name is hidden by the recorder.
void DispatchTest::RecordScripts(std::initializer_list<const char*> names) {
  for (const char* name : names) RunScript(std::string("RecordScript('") + name + "')");
}

void DispatchTest::RunScript(const std::string& text) { QdScripting::DoString(text.c_str(), EScriptSource::Literal); }

// Joins the recorded calls with " | " by calling Lua's own table.concat on scriptCalls. The lock
// is held throughout, since the state is shared with the client's scripting. Running "scriptCalls
// = {}" starts a new list, which reads as an empty string.
std::string DispatchTest::ScriptCalls() {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  const int top = lua_gettop(L);
  lua_getglobal(L, "table");
  lua_getfield(L, -1, "concat");
  lua_getglobal(L, "scriptCalls");
  lua_pushstring(L, " | ");
  lua_call(L, 2, 1);
  // The characters belong to Lua and are sure to stay only while the value is on the stack, so
  // they are copied before lua_settop removes it. The same call also removes the table library
  // pushed at the beginning.
  std::string text = lua_tostring(L, -1);
  lua_settop(L, top);
  return text;
}

// The short form for tests that need just an item's number and its name; the ability rows stay
// empty.
void DispatchTest::ItemDefs(std::initializer_list<std::pair<int32_t, int32_t>> items) {
  CItemDefMgr::CONT_ROW rows;
  CItemDefMgr::CONT_ABIL_ROW abils;
  for (const auto& [itemNo, nameNo] : items) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.m0[1] = nameNo;
    rows[tagTBL_KEY<int>(itemNo)] = row;
  }
  DefHub().GetItemDefMgr().Build(rows, abils);
}

// Abilities are spread over rows of ten. An item 500 with twelve of them gets row 5000 for places
// 0 to 9 and row 5001 for places 10 and 11. Row numbers stay apart from the next item's only up to
// 100 abilities: a further one would need 5010, the first row of item 501.
void DispatchTest::ItemDefRows(std::initializer_list<ItemDefRow> items) {
  CItemDefMgr::CONT_ROW rows;
  CItemDefMgr::CONT_ABIL_ROW abils;
  for (const ItemDefRow& item : items) {
    tagTblDefItem row;
    row.m0[0] = item.itemNo;
    row.m0[1] = item.nameNo;
    row.m12 = item.typeMask;
    row.m45[0] = item.classMask;
    int place = 0;
    for (const auto& [type, value] : item.abils) {
      const int32_t rowNo = item.itemNo * 10 + place / 10;
      row.abilRows[place / 10] = rowNo;
      // The first ability of a row creates it through [], the next nine find it again and fill
      // their own place.
      tagTblDefItemAbil& abilRow = abils[tagTBL_KEY<int>(rowNo)];
      abilRow.rowNo = rowNo;
      abilRow.abilType[place % 10] = type;
      abilRow.abilValue[place % 10] = value;
      ++place;
    }
    rows[tagTBL_KEY<int>(item.itemNo)] = row;
  }
  DefHub().GetItemDefMgr().Build(rows, abils);
}

void DispatchTest::SkillDefs(std::initializer_list<std::pair<int32_t, int32_t>> skills) {
  CSkillDefMgr::CONT_ROW rows;
  CSkillDefMgr::CONT_ABIL_ROW abils;
  for (const auto& [skillNo, nameNo] : skills) {
    tagTblDefSkill row;
    row.m0 = skillNo;
    row.m5[0] = nameNo;
    rows[tagTBL_KEY<int>(skillNo)] = row;
  }
  DefHub().GetSkillDefMgr().Build(rows, abils);
}

// Adds to SkillDefs the type, the action name and the divide type. A skill without a divide type
// gets no ability row at all, which differs from having one with the value 0.
void DispatchTest::SkillDefRows(std::initializer_list<SkillDefRow> skills) {
  CSkillDefMgr::CONT_ROW rows;
  CSkillDefMgr::CONT_ABIL_ROW abils;
  for (const SkillDefRow& skill : skills) {
    tagTblDefSkill row;
    row.m0 = skill.skillNo;
    row.m5[0] = skill.nameNo;
    row.m77 = skill.type;
    // The field holds two-byte characters and only the low byte of each is written: "a_wave" goes
    // to bytes 0, 2, 4, 6, 8 and 10. The name must therefore be plain ASCII.
    for (size_t i = 0; i < skill.actionName.size(); ++i) row.m17[2 * i] = static_cast<uint8_t>(skill.actionName[i]);
    if (skill.divideType != 0) {
      // The ability row takes the skill's own number, which is unique because a skill made here
      // has at most this one row.
      row.abilRows[0] = skill.skillNo;
      abils[tagTBL_KEY<int>(skill.skillNo)] = AbilRowOf<tagTblDefSkillAbil>(skill.skillNo, {{2092, skill.divideType}});
    }
    rows[tagTBL_KEY<int>(skill.skillNo)] = row;
  }
  DefHub().GetSkillDefMgr().Build(rows, abils);
}

// An effect needs a definition before a unit can hold it, so one is built first; if that fails the
// result is null and the unit is unchanged. The info is a copy: type and number are overwritten,
// while what the caller put in, such as kActArg, reaches the effect.
CEffect* DispatchTest::AddDefinedEffect(TestUnit& unit, int32_t effectNo, SEffectCreateInfo info) {
  UnitEffectDefRows defs;
  defs.Add(effectNo, 1, {});
  if (!DefHub().GetEffectDefMgr().Build(defs.rows, defs.abilRows)) return nullptr;
  info.iType = 4;
  info.iEffectNo = effectNo;
  return unit.AddEffect(info);
}

// Links pilot and actor in both directions and registers the pilot, so packets can reach either by
// GUID. The unit only gets its ID here; the pilot was already given its unit when it was made. All
// three must outlive the dispatches that use them.
void DispatchTest::AddPilot(TestUnit& unit, FakePilot& pilot, FakeActor& actor, const Kt::GUID& guid) {
  unit.SetID(guid);
  pilot.actor = &actor;
  actor.pilot = &pilot;
  ports.pilotObjects[guid] = &pilot;
}

// Gives null for a window that is not open, which tests use to check that a packet closed it.
XUI::CXUI_Wnd* DispatchTest::OpenWindow(const std::wstring& id) { return FindOpenWindow(id); }

}  // namespace nettest

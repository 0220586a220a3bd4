#include "client/features/login/tests/LoginTestSupport.h"

#include <lua.hpp>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdOption.h"
#include "client/features/login/ChannelChoice.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/QdSelectStage.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "net/core/SESSION_KEY.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"

namespace logintest {

namespace {

const char kLoginLayout[] = R"(<XUI>
  <FORM ID="LoginDlg" W="300" H="200">
    <BUTTON ID="TRY_LOGIN" W="10" H="10"/><CHECK_BUTTON ID="CBTN_ID_SAVE" W="10" H="10"/>
    <EDIT ID="ID" W="100" H="20"/><EDIT ID="PW" W="100" H="20"/>
  </FORM>
  <FORM ID="LoginBg" W="10" H="10"/>
  <FORM ID="FRM_SERVER_BG" W="10" H="10"/>
  <FORM ID="FRM_SV_CH_SELECT_TITLE" W="10" H="10"><CHECK_BUTTON ID="CBTN_SAVE_SERVER" W="10" H="10"/></FORM>
  <FORM ID="FRM_TRADE_CHANNEL_TIP" W="10" H="10"/>
  <FORM ID="FRM_DEFAULT_REALM" W="300" H="400">
    <FORM ID="FRM_BACKGROUND" W="300" H="400"><IMG ID="IMG_LINE1" W="300" H="2"/></FORM>
    <BUTTON ID="BTN_BACK" X="5" Y="370" W="40" H="20"/><BUTTON ID="BTN_SELECT" W="40" H="20"/>
    <CHECK_BUTTON ID="FRM_SERVER_ITEM" W="100" H="30">
      <FORM ID="FRM_PREPARE" W="5" H="5"/><IMG ID="IMG_NEW" W="5" H="5"/>
      <IMG ID="IMG_EVENT" W="5" H="5"/><IMG ID="IMG_RECMD" W="5" H="5"/>
    </CHECK_BUTTON>
    <BUILD ID="BLD_SERVER_ITEM" X="10" Y="50" TARGET_ID="FRM_SERVER_ITEM" X_COUNT="6" Y_COUNT="3" X_GAB="110" Y_GAB="40"/>
  </FORM>
  <FORM ID="FRM_DEFAULT_CHANNEL" X="30" Y="40" W="500" H="400">
    <BUTTON ID="BTN_DISCONNECT" W="10" H="10"/><BUTTON ID="BTN_EXIT" W="10" H="10"/>
    <BUTTON ID="BTN_CONNECT" W="10" H="10"/>
    <FORM ID="FRM_SV_TURN_CARD" W="10" H="10"/><FORM ID="FRM_CARD_BG" W="10" H="10"/><FORM ID="FRM_CARD" W="10" H="10"/>
    <FORM ID="FRM_CHANNEL_ITEM" W="90" H="30">
      <ANI_BAR ID="BAR_CHENNEL" W="50" H="5"/><FORM ID="FRM_CHANNEL_NAME" W="5" H="5"/>
      <FORM ID="FRM_CHANNEL_STATE" W="5" H="5"/><FORM ID="FRM_CHANNEL_LEVEL" W="5" H="5"/>
      <BUTTON ID="FRM_CHECK_BTN" W="5" H="5"/>
    </FORM>
    <BUILD ID="BLD_CHANNEL" TARGET_ID="FRM_CHANNEL_ITEM" X_COUNT="5" Y_COUNT="2" X_GAB="95" Y_GAB="35"/>
  </FORM>
  <FORM ID="FRM_CHANNEL_CHANGING" W="10" H="10"/>
  <FORM ID="FRM_WAIT_CARD" W="100" H="50">
    <BUTTON ID="BTN_CHANGE_NAME" W="5" H="5"/><BUTTON ID="BTN_COMBINE" W="5" H="5"/>
    <BUTTON ID="BTN_DELETE" W="5" H="5"/><FORM ID="FRM_CARD_DISABLER" W="5" H="5"/>
    <FORM ID="FRM_MAP_TEXT" W="50" H="5"/><FORM ID="FRM_BIRTH_TEXT" W="50" H="5"/>
  </FORM>
  <LIST ID="LST_REALM_COMBINE_CHAR_INFO" W="200" H="300" ELEMENT_ID="FRM_WAIT_CARD"/>
  <FORM ID="SFRM_CHARACTOR_INFO" W="100" H="100">
    <FORM ID="FRM_ID_TEXT" W="5" H="5"/><FORM ID="FRM_LEVEL_TEXT" W="5" H="5"/><FORM ID="FRM_CLASS_TEXT" W="5" H="5"/>
    <FORM ID="FRM_SEX_TEXT" W="5" H="5"/><FORM ID="FRM_SERVER_TEXT" W="5" H="5"/><FORM ID="FRM_MAP_TEXT" W="5" H="5"/>
    <FORM ID="FRM_PLAY_TIME_TEXT" W="5" H="5"/><IMG ID="IMG_CLASS" W="5" H="5"/>
    <FORM ID="FRM_EXP" W="5" H="5"/><FORM ID="FRM_INFO" W="5" H="5"/>
  </FORM>
  <FORM ID="SFRM_SERVER_INFO" W="100" H="100">
    <FORM ID="FRM_NAME" W="5" H="5"/><FORM ID="FRM_CHENNEL" W="5" H="5"/><FORM ID="FRM_LAST_CONNECT_INFO" W="5" H="5"/>
  </FORM>
  <FORM ID="BarrierForDeleteConfirm" W="10" H="10"/>
  <FORM ID="DeleteConfirm" W="100" H="100">
    <FORM ID="SFRM_CHARACTER_INFO_BOX" W="50" H="20"/><EDIT ID="EDITBOX_CERTIFICATE_STRING" W="50" H="20"/>
    <BUTTON ID="BTN_DO_DELETE" W="10" H="10"/>
  </FORM>
  <FORM ID="AskOneMoreDeleteConfirm" W="10" H="10"><BUTTON ID="BTN_YES" W="5" H="5"/></FORM>
  <FORM ID="SFRM_COMBINE_REQUEST" W="100" H="100">
    <FORM ID="FRM_CARD_BEFORE" W="20" H="20"/><FORM ID="FRM_CARD_AFTER" W="20" H="20"/><FORM ID="FRM_BG_SM" W="5" H="5"/>
    <BUTTON ID="BTN_RENAME_OK" W="5" H="5"/><BUTTON ID="BTN_OK" W="5" H="5"/><EDIT ID="EDT_NAME" W="50" H="20"/>
  </FORM>
  <FORM ID="FRM_BACK_IMAGE" W="100" H="100"><EDIT ID="editUserName" W="80" H="20"/></FORM>
  <FORM ID="SFRM_CHAR_SELECT_LEAF" W="400" H="300">
    <FORM ID="SFRM_ITEM_BG" W="400" H="300">
      <FORM ID="SFRM_ICON" W="5" H="5"/>
      <BUILD ID="BLD_LEAF" TARGET_ID="SFRM_ICON" X_COUNT="17" Y_COUNT="13" X_GAB="6" Y_GAB="6"/>
    </FORM>
  </FORM>
  <FORM ID="FRM_ELEMENT_WHEEL" W="500" H="500">
    <FORM ID="FRM_ELEMENT1" W="20" H="20"/><FORM ID="FRM_ELEMENT2" W="20" H="20"/><FORM ID="FRM_ELEMENT3" W="20" H="20"/>
    <FORM ID="FRM_ELEMENT4" W="20" H="20"/><FORM ID="FRM_ELEMENT5" W="20" H="20"/>
    <FORM ID="FRM_ELEMENT_GLOW" W="5" H="5"/><FORM ID="FRM_SELECT_EFFECT" W="5" H="5"/>
    <FORM ID="FRM_EFFECT" W="5" H="5"/>
  </FORM>
  <FORM ID="FRM_COLOR_PICK" W="100" H="20">
    <FORM ID="FRM_COLOR0" W="10" H="10"><IMG ID="FRM_IMG" W="5" H="5"/></FORM>
    <FORM ID="FRM_COLOR1" W="10" H="10"><IMG ID="FRM_IMG" W="5" H="5"/></FORM>
    <FORM ID="FRM_COLOR2" W="10" H="10"><IMG ID="FRM_IMG" W="5" H="5"/></FORM>
    <FORM ID="FRM_COLOR3" W="10" H="10"><IMG ID="FRM_IMG" W="5" H="5"/></FORM>
    <FORM ID="FRM_COLOR4" W="10" H="10"><IMG ID="FRM_IMG" W="5" H="5"/></FORM>
  </FORM>
</XUI>)";

class NullLoginResources : public XUI::CXUI_Resource_Manager_Base {
 public:
  bool VPrepareResource(const std::wstring&) override { return true; }
  XUI::ResourceHandle VCreateResource(const std::wstring&) override { return 1; }
  XUI::ResourceHandle VCreateIconResource(const XUI::SIconRect&) override { return 1; }
  bool VReleaseResource(XUI::ResourceHandle&) override { return true; }
  XUI::ResourceHandle VCreateOffscreen(POINT2, int32_t, uint32_t, float) override { return 1; }
  bool VReleaseIconResource(XUI::ResourceHandle&) override { return true; }
};

class NullLoginRenderer : public XUI::CXUI_Renderer_Base {
 public:
  bool VRenderText(const XUI::STextDrawRecord&) override { return true; }
  bool VRenderSprite(XUI::ResourceHandle&, int32_t&, const XUI::SDrawRecord&, bool) override { return true; }
  bool VRenderOffscreen(void*&) override { return true; }
};

class NullLoginMedia : public XUI::CXUI_MediaPlayer_Base {
 public:
  bool VPlayByPath(const std::wstring&) override { return true; }
  bool VPlayByID(const std::wstring&) override { return true; }
};

int GuidTag(const Kt::GUID& kGuid) { return *reinterpret_cast<const uint8_t*>(&kGuid); }

bool IgnoreLoginWindowScript(const std::string&, XUI::CXUI_Wnd*) { return true; }

void InitLoginWindows() {
  static NullLoginResources kResources;
  static NullLoginRenderer kRenderer;
  static NullLoginMedia kMedia;
  static XUI::CXUI_HotKeyModifier kModifiers;
  static int iWindow;
  XUI::tagXUIInitDesc kDesc;
  kDesc.resourceManager = &kResources;
  kDesc.renderer = &kRenderer;
  kDesc.mediaPlayer = &kMedia;
  kDesc.hotKeyModifier = &kModifiers;
  kDesc.scriptHook = &IgnoreLoginWindowScript;
  kDesc.gameWindow = &iWindow;
  kDesc.instance = &iWindow;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(kManager.Init(kDesc, false));
  // The edit boxes take the typing focus through the IME windows.
  static const bool bLoaded = kManager.CreateImeWindows(&iWindow, &iWindow) && kManager.Reader().ParseText(kLoginLayout);
  ASSERT_TRUE(bLoaded);
}

const Kt::GUID& LoginWorker() {
  static const Kt::GUID kWorker = FilledGuid(0xA1);
  return kWorker;
}

bool CaptureSend(const Tesk::SESSION_KEY& kKey, const Kt::Stream& kPacket) {
  const bool bLogin = kKey.WorkerGuid == LoginWorker();
  const uint8_t byNeeded = bLogin ? QdClientNetwork::FLAG_LOGIN : QdClientNetwork::FLAG_SWITCH;
  if ((g_kNetwork.GetFlags() & byNeeded) == 0) return false;
  Sent().push_back({bLogin ? "login" : "switch", PacketBytes(kPacket)});
  return true;
}

}  // namespace

std::vector<SentPacket>& Sent() {
  static std::vector<SentPacket> kSent;
  return kSent;
}

void RecordingReport::AddLogMessageTT(int32_t iTextNo, const SChatLog& kLog) {
  kLines.push_back("line" + std::to_string(kLog.ChatMode()) + "(" + std::to_string(iTextNo) + ")");
}

void RecordingReport::AddWarnData(const std::wstring& kText, int32_t iLevel, bool) {
  kLines.push_back("warn(" + MB(kText) + "," + std::to_string(iLevel) + ")");
}

bool FakeWorld::FindCharacter(const Kt::GUID& kGuid, SSelectCharacter& kOut) const {
  const auto kFound = kCharacters.find(kGuid);
  if (kFound == kCharacters.end()) return false;
  kOut = kFound->second;
  return true;
}

bool FakeWorld::FindNode(const std::string& kName, SpawnPosition& kOut) const {
  const auto kFound = kNodes.find(kName);
  if (kFound == kNodes.end()) return false;
  kOut = kFound->second;
  return true;
}

bool FakeWorld::PlaceActorOnFloor(const Kt::GUID& kGuid, const SpawnPosition& kAbove) {
  kCalls.push_back("place(" + std::to_string(GuidTag(kGuid)) + "," + std::to_string(static_cast<int>(kAbove[0])) +
                   ")");
  return true;
}

void FakeWorld::RemoveObject(const Kt::GUID& kGuid) { kCalls.push_back("remove(" + std::to_string(GuidTag(kGuid)) + ")"); }

void FakeWorld::Rename(const Kt::GUID& kGuid, const std::wstring& kName) {
  kCharacters[kGuid].kName = kName;
  kCharacters[kGuid].byStateFlags &= static_cast<uint8_t>(~0x4);
  kCalls.push_back("rename(" + std::to_string(GuidTag(kGuid)) + "," + MB(kName) + ")");
}

Kt::GUID FakeWorld::AddNewActor(int32_t iClass, uint8_t byGender, const std::string& kSpawn) {
  if (kSpawn.empty()) return Kt::GUID();
  const Kt::GUID kGuid = FilledGuid(0xEE);
  SSelectCharacter kCharacter;
  kCharacter.bPlayer = true;
  kCharacter.iClass = iClass;
  kCharacter.iBaseClass = iClass;
  kCharacter.iGender = byGender;
  kCharacters[kGuid] = kCharacter;
  return kGuid;
}

void FakeWorld::EquipItem(const Kt::GUID&, int32_t iItemNo) { kCalls.push_back("equip(" + std::to_string(iItemNo) + ")"); }

void FakeWorld::ColorHair(const Kt::GUID&, int32_t iItemNo) { kCalls.push_back("hair(" + std::to_string(iItemNo) + ")"); }

int32_t FakeWorld::WornItem(const Kt::GUID&, uint32_t uiPositionBit) const {
  const auto kFound = kWorn.find(uiPositionBit);
  return kFound == kWorn.end() ? 0 : kFound->second;
}

bool FakeWorld::ItemCategory(int32_t iItemNo, int32_t& iCategory, int32_t& iGenderMask) const {
  const auto kFound = kItemCategories.find(iItemNo);
  if (kFound == kItemCategories.end()) return false;
  iCategory = kFound->second.first;
  iGenderMask = kFound->second.second;
  return true;
}

bool FakeWorld::ProjectToScreen(const SpawnPosition& kPosition, int32_t& iX, int32_t& iY) const {
  iX = static_cast<int32_t>(kPosition[0] * 10.0f);
  iY = static_cast<int32_t>(kPosition[1] * 10.0f);
  return true;
}

Kt::GUID FilledGuid(uint8_t byValue) {
  Kt::GUID kGuid;
  auto* pbyBytes = reinterpret_cast<uint8_t*>(&kGuid);
  for (size_t i = 0; i < sizeof(kGuid); ++i) pbyBytes[i] = byValue;
  return kGuid;
}

vtest::Bytes PacketBytes(const Kt::Stream& kPacket) { return vtest::Bytes(kPacket.Data().begin(), kPacket.Data().end()); }

Kt::Stream ReceivedPacket(uint16_t usType, const vtest::Bytes& kBody) {
  Kt::Stream kPacket(usType);
  kPacket.Push(kBody.data(), kBody.size());
  kPacket.RdPos(sizeof(usType));
  return kPacket;
}

bool PacketDispatchReady() {
  static const bool bReady = InitPacketDispatch();
  return bReady;
}

void PutText(vtest::Bytes& kOut, const std::u16string& kText) {
  vtest::PutU32(kOut, static_cast<uint32_t>(kText.size()));
  vtest::PutUtf16(kOut, kText);
}

void PutGuid(vtest::Bytes& kOut, const Kt::GUID& kGuid) {
  const auto* pbyBytes = reinterpret_cast<const uint8_t*>(&kGuid);
  kOut.insert(kOut.end(), pbyBytes, pbyBytes + sizeof(kGuid));
}

void SetServiceRegion(const std::string& kRegion) {
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "region.ini", "[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=" + kRegion + "\n");
  Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(vtest::Wide(kDir / "region.ini"), L"C.UTF-8");
}

void LoginTest::SetUp() {
  // The default budgets: a state without them stops every script at once.
  QdScripting::Configure(QdScriptSettings());
  // Windows reach scripts as values of the window class, as in the client.
  InstallUIScriptLibrary();
  ASSERT_TRUE(QdScripting::Init());
  RunScript(
      "scriptCalls = {} scriptAnswer = true answers = {} function OnSelectUI() end "
      "function RecordScript(name) _G[name] = function(...) local parts = {} "
      "for i = 1, select('#', ...) do local v = select(i, ...) "
      "parts[#parts + 1] = type(v) == 'userdata' and '<obj>' or tostring(v) end "
      "scriptCalls[#scriptCalls + 1] = name .. '(' .. table.concat(parts, ',') .. ')' "
      "if answers[name] ~= nil then return answers[name] end return scriptAnswer end end");
  g_pkTT = &m_kTexts;
  Ports() = DispatchPorts();
  Ports().report = &m_kReport;
  InitLoginWindows();
  SetServiceRegion("");
  QdOption::Instance().SetFilePath(vtest::Wide(m_kFolder / "Config.xml"));
  for (const char* pcName : {"ID_AUTO_SAVE", "CONNECT_SERVER_SAVE"}) QdOption::Instance().SetSysValue("SAVE_INFO", pcName, 0, "");
  g_kNetwork.SetFlags(0);
  g_kNetwork.Clear();
  g_kNetwork.SetSelectedRealm(0);
  g_kNetwork.SetSelectedChannel(0);
  g_kNetwork.SetLoginSessionKey(Tesk::SESSION_KEY(LoginWorker(), FilledGuid(0xB1)));
  g_kNetwork.SetSwitchSessionKey(Tesk::SESSION_KEY(FilledGuid(0xA2), FilledGuid(0xB2)));
  QdClientNetwork::SetSender(&CaptureSend);
  Sent().clear();
  QdLoginRoad::Instance().RealmManager().Clear();
  UIScriptLayer().ignoreChannelUI = false;
  QdSelectStage::Instance().Release();
  QdSelectStage::Instance().SetEnableExtendSlot(0);
  QdSelectStage::Instance().SetSelectedActor(0);
  QdSelectStage::Instance().SetWorld(&m_kWorld);
  ChannelProposal::SetDraw(nullptr);
}

void LoginTest::TearDown() {
  QdSelectStage::Instance().SetWorld(nullptr);
  QdSelectStage::Instance().Release();
  QdClientNetwork::SetSender(nullptr);
  g_kNetwork.SetFlags(0);
  g_kNetwork.Clear();
  // Closed windows leave the manager at its next display pass.
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
  Ports() = DispatchPorts();
  g_pkTT = nullptr;
  SetServiceRegion("");
  QdScripting::Terminate();
}

void LoginTest::RunScript(const std::string& kText) { QdScripting::DoString(kText.c_str(), EScriptSource::Literal); }

void LoginTest::RecordScripts(std::initializer_list<const char*> kNames) {
  for (const char* pcName : kNames) RunScript(std::string("RecordScript('") + pcName + "')");
}

std::string LoginTest::ScriptCalls() {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  const int iTop = lua_gettop(L);
  lua_getglobal(L, "table");
  lua_getfield(L, -1, "concat");
  lua_getglobal(L, "scriptCalls");
  lua_pushstring(L, " | ");
  lua_call(L, 2, 1);
  std::string kText = lua_tostring(L, -1);
  lua_settop(L, iTop);
  RunScript("scriptCalls = {}");
  return kText;
}

void LoginTest::Texts(std::initializer_list<int32_t> kNumbers) {
  for (int32_t iNumber : kNumbers) m_kTexts.SetText(iNumber, L"T" + std::to_wstring(iNumber));
}

XUI::CXUI_Wnd* LoginTest::Open(const std::wstring& kID) {
  return XUI::CXUI_Manager::Instance().Activate(kID, false, std::wstring());
}

XUI::CXUI_Wnd* LoginTest::Active(const std::wstring& kID) { return loginui::ActiveWindow(kID); }

std::string LoginTest::ReportLines() const {
  std::string kText;
  for (const std::string& kLine : m_kReport.kLines) kText += (kText.empty() ? "" : " | ") + kLine;
  return kText;
}

}  // namespace logintest

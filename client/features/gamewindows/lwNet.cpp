#include "client/features/gamewindows/lwNet.h"

#include <cstdio>
#include <optional>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/WipeText.h"
#include "base/util/Clock.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdFollowTarget.h"
#include "client/app/QdPlayerLevelCache.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/login/LoginPackets.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "engine/system/NiLogger.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/WorldRecords.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

bool g_bQuietDisconnect = false;
std::wstring g_kDisconnectMessage;

namespace {

constexpr int kNetLogChannel = 10;
// The region whose boxes quit the program.
constexpr int32_t kQuitBoxRegion = 1;
constexpr uint16_t PT_C_M_REQ_RECENT_MAP_MOVE = 8244;
constexpr int32_t kNoLeaveGround = 16;
constexpr int32_t kNoLeaveWorld = 3;
// The connect request's last byte: back to the selection, not a move.
constexpr uint8_t kToCharacterSelection = 0;

struct MapMoveMessage {
  uint8_t byCode;
  int32_t iTextNo;
};
constexpr MapMoveMessage kMapMoveMessages[] = {{4, 19015}, {5, 19016}, {11, 18998}, {12, 18997},
                                               {13, 18055}, {22, 99},    {23, 71011}, {25, 803}};
constexpr uint8_t kWalkAwayCode = 22;

// When the put-off re-login is due; none while nothing waits.
std::optional<uint32_t>& ReloginDue() {
  static std::optional<uint32_t> s_uiDue;
  return s_uiDue;
}

bool ScriptDisconnectFromServer(bool bQuiet) { return lwNet::DisconnectFromServer(bQuiet); }
// True when the switch session was there to leave.
bool ScriptDisconnectFromServerByChannel() {
  const bool bSwitch = (g_kNetwork.GetFlags() & QdClientNetwork::FLAG_SWITCH) != 0;
  g_kNetwork.DisConnectSwitchServer();
  return bSwitch;
}
bool ScriptSetNowGroundkey(int32_t /*iUnused*/, int32_t iGroundNo, lwGUID kGround) {
  return lwNet::SetNowGroundkey(iGroundNo, kGround.GetGUID());
}
int32_t ScriptGetNowGroundNo() { return g_kNowGroundKey.iIndex; }
lwGUID ScriptGetNowGroundGuid() { return lwGUID(g_kNowGroundKey.kGuid); }

// The box of the lost connection, or of a pending message: the quitting box
// in its region, the common box elsewhere.
void ShowDisconnectBox(const std::wstring& kText, int32_t iTextNo) {
  if (CurrentServiceRegion() == kQuitBoxRegion) {
    CallScript("QuitMsgBox_ZV", MB(kText).c_str(), true);
    return;
  }
  if (iTextNo == 0) {
    CallScript("CommonMsgBox", MB(kText).c_str(), true);
    return;
  }
  CallScript("CommonMsgBoxByTextTable", iTextNo, true);
  if (XUI::CXUI_Wnd* pkBox = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MSG_COMMON"))
    pkBox->SetCustomData(&iTextNo, sizeof(iTextNo));
}

// The account and the password the network kept go to the log-in once, as
// the script's "TryLogin" hands them, without passing through a script
// value; the one copy is wiped as soon as the log-in has it.
void Relogin() {
  std::wstring kPassword = g_kNetwork.GetPassword();
  QdLoginRoad::Instance().TryLogin(g_kNetwork.GetAccountID(), kPassword, false, g_kNetwork.GetRememberID() != 0);
  Kt::WipeText(kPassword);
}

}  // namespace

namespace lwNet {

void RegisterNetScriptFunctions(lua_State* L) {
  lua_tinker::def(L, "DisconnectFromServer", &ScriptDisconnectFromServer);
  lua_tinker::def(L, "Net_RecentMapMove", &RecentMapMove);
  lua_tinker::def(L, "ViewSelectCharacter", &ViewSelectCharacter);
  lua_tinker::def(L, "SetNowGroundkey", &ScriptSetNowGroundkey);
  lua_tinker::def(L, "GetNowGroundNo", &ScriptGetNowGroundNo);
  lua_tinker::def(L, "GetNowGroundGuid", &ScriptGetNowGroundGuid);
  lua_tinker::def(L, "DisplayTime", &DisplayTime);
  lua_tinker::def(L, "DisconnectFromServerByChannel", &ScriptDisconnectFromServerByChannel);
}

bool DisconnectFromServer(bool bQuiet) {
  g_bQuietDisconnect = bQuiet;
  NiLogger(kNetLogChannel, "[lwNet] DisconnectFromServer\n");
  const uint8_t byFlags = g_kNetwork.GetFlags();
  g_kNetwork.DisConnectLoginServer();
  g_kNetwork.DisConnectSwitchServer();
  return (byFlags & (QdClientNetwork::FLAG_LOGIN | QdClientNetwork::FLAG_SWITCH)) != 0;
}

bool SetNowGroundkey(int32_t iGroundNo, const Kt::GUID& kGround) {
  g_kNowGroundKey.kGuid = kGround;
  if (g_kNowGroundKey.iIndex == iGroundNo) return false;
  g_kNowGroundKey.Set(iGroundNo, kGround);
  return true;
}

void RecentMapMove() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr || pkWorld->IsGroundAttr(kNoLeaveGround) || pkWorld->GetAttr() == kNoLeaveWorld) return;
  g_kNetwork.SendPacket(Kt::Stream(PT_C_M_REQ_RECENT_MAP_MOVE));
}

// An instanced ground goes back on the channel of the player's recent map,
// with no character to take up again on the way; every other ground on the
// channel the client is on. Without the player's unit there is no record:
// the current channel.
void ViewSelectCharacter() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  pkWorld->GetCameraMan().StopQuake();
  g_kNetwork.SetSelectedRealm(g_kNetwork.GetConnectedRealm());
  const tagTblDefMap* pkMap = QdWorld::GetMapDef(pkWorld->GetMapNo());
  if (pkMap == nullptr) return;
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(QdPilotMan::Get().GetPlayerUnit());
  if (QdWorld::IsInstancedGround(*pkMap) && pkPlayer != nullptr) {
    g_kNetwork.SetSelectedChannel(pkPlayer->GetRecentChannel());
    g_kNetwork.SetCharacterGuid(Kt::GUID());
  } else {
    g_kNetwork.SetSelectedChannel(g_kNetwork.GetConnectedChannel());
  }
  Kt::Stream kPacket = MakeConnectChannelPacket(static_cast<uint16_t>(g_kNetwork.GetSelectedRealm()),
                                                static_cast<uint16_t>(g_kNetwork.GetSelectedChannel()));
  kPacket.Push(kToCharacterSelection);
  g_kNetwork.SendToSwitchServer(kPacket);
}

void ShowMapMoveResultMessage(uint8_t byCode) {
  for (const MapMoveMessage& kMessage : kMapMoveMessages) {
    if (kMessage.byCode != byCode) continue;
    CallScript("CommonMsgBoxByTextTable", kMessage.iTextNo, true);
    if (byCode == kWalkAwayCode) TheUIScene().RegistPositionBoundWnd(L"SFRM_MSG_COMMON", L"CloseUI");
    return;
  }
}

std::wstring TimeText(const win32::SYSTEMTIME& kTime, bool bNoTime, bool bNoDate) {
  char acText[48] = "";  // room for the widest 16-bit fields
  int iLength = 0;
  if (!bNoDate) iLength = std::snprintf(acText, sizeof(acText), "%04u-%02u-%02u", kTime.wYear, kTime.wMonth, kTime.wDay);
  if (!bNoTime) {
    std::snprintf(acText + iLength, sizeof(acText) - static_cast<size_t>(iLength), "%s%02u:%02u:%02u",
                  iLength != 0 ? " " : "", kTime.wHour, kTime.wMinute, kTime.wSecond);
  }
  return UNI(acText);
}

void DisplayTime(bool bGameClock, bool bNoTime, bool bNoDate) {
  QdGameClock& kClock = Kt::TSingleton<QdGameClock>::Instance();
  win32::SYSTEMTIME kNow{};
  if (!(bGameClock ? kClock.GetGameTime(&kNow) : kClock.GetLocalTime(&kNow))) return;
  const std::wstring kText = TimeText(kNow, bNoTime, bNoDate);
  if (!kText.empty()) AddWarnDataStr(lwWString(kText), 0, 0);
}

void OnDisconnectFlush() {
  const bool bQuiet = g_bQuietDisconnect;
  g_bQuietDisconnect = false;
  g_bSwitchDisconnected = false;
  QdResetRegistry& kResets = QdResetRegistry::Instance();
  kResets.RunRange(QdResetRegistry::SCRIPTED_EVENTS, QdResetRegistry::DEFENCE_MODE);
  NiLogger(kNetLogChannel, "[lwNet] OnDisconnectFlush\n");
  UIWindowGlobals::UIOff(false);
  kResets.RunRange(QdResetRegistry::WORKER_QUEUES, QdResetRegistry::SYSTEM_INVENTORY);
  QdFollowTarget::Clear();
  kResets.Run(QdResetRegistry::ITEM_WINDOW_DATA);
  kResets.Run(QdResetRegistry::SCENES);
  g_kNowGroundKey.Clear();
  kResets.RunRange(QdResetRegistry::LOCAL_PLAYER, QdResetRegistry::INVENTORY_UTILITIES);
  const bool bCleared = g_kNetwork.Clear();
  CallScript("OnDisconnectFlush", bCleared);
  if (!bCleared) {
    ReloginDue() = Kt::TimeGetTime() + kReloginDelayMs;
    return;
  }
  kResets.Run(QdResetRegistry::REALM_LIST);
  if (g_kDisconnectMessage.empty() && !bQuiet) {
    // The one line of the debug output that tells a connection lost, not
    // left: the terminal shows it.
    NiLogger(kNetLogChannel, "[lwNet] the connection to the server is lost\n");
    ShowDisconnectBox(TTW(kLostConnectionText), kLostConnectionText);
  }
  if (!g_kDisconnectMessage.empty()) {
    ShowDisconnectBox(g_kDisconnectMessage, 0);
    g_kDisconnectMessage.clear();
  }
}

void SavePlayerHelpAndLevel() {
  Kt::GUID kPlayer;
  if (!QdPilotMan::Get().GetPlayerPilotGuid(kPlayer)) return;
  g_kHelpSystem.SaveHelpInfoFile(kPlayer);
  QdPlayerLevelCache::Update();
}

void UpdateRelogin(uint32_t uiNowMs) {
  std::optional<uint32_t>& kDue = ReloginDue();
  if (!kDue || static_cast<int32_t>(uiNowMs - *kDue) < 0) return;
  kDue.reset();
  Relogin();
}

bool IsReloginPending() { return ReloginDue().has_value(); }

}  // namespace lwNet

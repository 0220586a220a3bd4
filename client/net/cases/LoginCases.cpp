// Log-in, realm, channel and character-selection answers: the road from the
// log-in session through the switch session to the map.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/TimeStamp.h"
#include "base/text/vstring.h"
#include "client/net/HandlerNumbers.h"
#include "client/net/DispatchLog.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ScriptPacketLoan.h"
#include "client/net/ShowNetMsgBox.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchSession.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/ILoginRoadPort.h"
#include "client/net/ports/ScriptObject.h"
#include "client/net/records/SSwitchReserveInfo.h"
#include "client/net/state/CashShopTables.h"
#include "client/net/state/DurationText.h"
#include "client/net/state/LocalPlayer.h"
#include "client/net/state/LoginFailCount.h"
#include "client/net/state/MapName.h"
#include "client/script/ScriptCall.h"
#include "rules/realm/QdChannel.h"
#include "rules/realm/QdRealmManager.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kSwitchLoginReady = 4132;
// The answer to packet 4131. The map choice box sends it with a map number on yes and with 0 on
// no.
constexpr uint16_t kStartRefusedAnswer = 4133;
constexpr uint16_t kChannelMoveRequest = 15709;
constexpr int32_t kLoginFailCode = 12;
// Compared with the count that AddLoginFailCount returns: a count of 1 or 2 leaves the client
// running, 3 or more ends it.
constexpr uint32_t kLoginFailLimit = 3;

// The result may be null when no port is set, so each handler tests it before use.
ILoginRoadPort* LoginRoad() { return Ports().loginRoad; }

void CloseWindow(const wchar_t* id) { XUI::CXUI_Manager::Instance().Close(id); }

// Overwrites what the case read: the hand-over record carries the password.
void WipeReadBytes(Kt::Stream& packet, uint32_t from) {
  // from has to be the read position taken before the record was read. With from at 8 and the read
  // position at 40, bytes 8 to 39 become zero and the rest of the packet keeps its contents.
  std::fill(packet.Data().begin() + from, packet.Data().begin() + packet.RdPos(), uint8_t{0});
}

// First step of the road to the map: the record supplies the key and the address for the switch
// session, whose own answer then arrives in OnSwitchLoginAnswer.
bool OnSwitchHandOver(uint16_t, Kt::Stream& packet) {
  // Has to be noted before ReadFromPacket, which moves the read position; afterwards the start of
  // the record could no longer be told.
  const uint32_t start = packet.RdPos();
  SSwitchReserveInfo info;
  info.ReadFromPacket(packet);
  // Stands ahead of the port test so that the bytes are cleared even when there is no port and the
  // handler returns early.
  WipeReadBytes(packet, start);
  ILoginRoadPort* road = LoginRoad();
  if (road == nullptr) return true;
  // The key is stored before the connection is started, so it is already in place for whatever the
  // connection does with it.
  road->SetSwitchKey(info.kSwitchKey);
  road->ConnectSwitchServer(info.kSwitchAddress);
  return true;
}

bool OnSwitchLoginAnswer(uint16_t, Kt::Stream& packet) {
  uint32_t result = 0;
  packet.Pop(result);
  ILoginRoadPort* road = LoginRoad();
  if (road == nullptr) return true;
  // Only 1 means success. Any other value, 0 included, ends a running channel change and is itself
  // the code for the message box.
  if (result != 1) {
    road->CancelChannelChange();
    ShowNetMsgBox(static_cast<int32_t>(result), std::wstring());
    return true;
  }
  road->SendToSwitch(Kt::Stream(kSwitchLoginReady));
  // The log-in windows go first and the loading picture comes up after them. CommonMsgBox is in
  // the list too, so a message still on screen is closed as well.
  for (const wchar_t* id : {L"LoginBg", L"FRM_SERVER_BG", L"LoginDlg", L"AuthFailDlg", L"QuitMsgBox_ZV", L"CommonMsgBox"}) {
    CloseWindow(id);
  }
  XUI::CXUI_Manager::Instance().Activate(L"FRM_LOADING_IMG", false, std::wstring());
  CallScript("LoadingImage", 0, 0xFFFFFF, 0, 0, 0);
  return true;
}

void QuitAfterLoginFailures() {
  IDispatchSession* session = Ports().session;
  // When the session does not use this exit, the function returns before AddLoginFailCount, so
  // such failures are not counted at all.
  if (session == nullptr || !session->UseLoginFailExit()) return;
  if (AddLoginFailCount() < kLoginFailLimit) return;
  // Blocks the calling thread for a tenth of a second before the script is told to exit.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  CallScript("ExitClient");
}

bool OnDisconnectNotice(uint16_t, Kt::Stream& packet) {
  int32_t code = 0;
  std::wstring text;
  packet.Pop(code);
  packet.Pop(text);
  // The server has ended the session, so a pending channel change is dropped before the lock
  // window closes and the message appears.
  if (ILoginRoadPort* road = LoginRoad()) road->CancelChannelChange();
  CloseWindow(L"SFRM_MSG_LOCK");
  ShowNetMsgBox(code, text);
  // Only code 12 feeds the failure count, and it does so after the box has been requested. Other
  // codes just show their message.
  if (code == kLoginFailCode) QuitAfterLoginFailures();
  return true;
}

bool OnChannelChange(uint16_t, Kt::Stream& packet) {
  // The packet is passed on unread; the port takes its fields from it.
  if (ILoginRoadPort* road = LoginRoad()) road->BeginChannelChange(packet);
  return true;
}

bool OnCashShopTables(uint16_t, Kt::Stream& packet) {
  Recv_CashShopTables(packet);
  return true;
}

// Makes the pending choice the current one. Zero stands for no choice and leaves the current value
// alone: with realm 0 and channel 3 selected, the realm stays and the channel becomes 3. Both
// selections are then cleared, so a second call changes nothing.
void CommitSelectedServer(ILoginRoadPort& road) {
  if (road.GetSelectedRealm() != 0) road.SetCurrentRealm(road.GetSelectedRealm());
  if (road.GetSelectedChannel() != 0) road.SetCurrentChannel(road.GetSelectedChannel());
  road.SetSelectedRealm(0);
  road.SetSelectedChannel(0);
}

bool OnReadyToPlay(uint16_t, Kt::Stream& packet) {
  ILoginRoadPort* road = LoginRoad();
  if (road == nullptr) return true;
  road->ClearAchievementNotices();
  CommitSelectedServer(*road);
  const Kt::GUID character = road->GetSelectCharacterGuid();
  // A stored guid means a character has already been chosen, so the client enters with it.
  // Otherwise the scene is replaced by the character selection map. OnStartGameRefused empties the
  // guid after a refusal, which leads back to this second branch.
  if (!character.IsNull()) {
    road->EnterWithSelectedCharacter(character);
  } else {
    road->DrawScene();
    road->CleanUpScene(std::string());
    road->AddScene(kCharacterSelectMap);
    road->SetConnectionTime(0);
  }
  if (IDispatchWorld* world = CurrentWorld()) {
    // The script works on the handler's own packet here, not on a copy. The loan is a named local
    // so that it lasts until the end of the block, past the call that uses its value.
    ScriptPacketLoan loan(packet);
    CallScript("Net_AddReadyCharacter", world->ScriptValue(), loan.Value());
  }
  road->SetConnectionFlags(ILoginRoadPort::kSwitchConnected);
  return true;
}

// Empty when either map or its name is missing.
std::wstring TwoMapText(int32_t textNo, int32_t first, int32_t second) {
  std::wstring firstName;
  std::wstring secondName;
  std::wstring text;
  if (GetMapName(first, firstName) && GetMapName(second, secondName)) {
    FormatTextTT(text, textNo, kTextBuffer260, firstName, secondName);
  }
  return text;
}

// The box sends the first packet on yes and the second on no; the script
// keeps its own copies.
void ShowMapChoiceBox(int32_t textNo, Kt::Stream& packet) {
  int32_t first = 0;
  int32_t second = 0;
  packet.Pop(first);
  packet.Pop(second);
  // The yes answer carries the second map number, not the first: for maps 5 and 7 it holds 7. The
  // first is used only in the text.
  Kt::Stream yes(kStartRefusedAnswer, second);
  // Written as int32_t so that the no answer has the same field type as the yes answer.
  Kt::Stream no(kStartRefusedAnswer, int32_t{0});
  CallScript("CommonNetBox", MB(TwoMapText(textNo, first, second)).c_str(), OwnedScriptPacket(yes),
             OwnedScriptPacket(no));
}

void ShowCommonBox(const std::wstring& text) { CallScript("CommonMsgBox", MB(text).c_str(), true); }

// Continues reading where OnStartGameRefused stopped. Results 2 and 4 are followed by two map
// numbers, 3 by one, 6 by a number of seconds, and the others read nothing more. Result 0 and
// unknown results show no box. Returning the void call ends each case without a break.
void ShowStartRefusal(int32_t result, Kt::Stream& packet) {
  switch (result) {
    case 1:
      return ShowCommonBox(TTW(700090));
    case 2:
      return ShowMapChoiceBox(181, packet);
    case 3: {
      int32_t mapNo = 0;
      packet.Pop(mapNo);
      std::wstring name;
      GetMapName(mapNo, name);
      std::wstring text;
      FormatTextTT(text, 182, kTextBuffer260, name);
      return ShowCommonBox(text);
    }
    case 4:
      return ShowMapChoiceBox(183, packet);
    case 5:
      return ShowCommonBox(TTW(50518));
    case 6: {
      int32_t seconds = 0;
      packet.Pop(seconds);
      std::wstring text = TTW(85);
      ReplaceAll(text, L"#RemainTime#", Kt::vstring(FormatDurationText(seconds)));
      return ShowCommonBox(text);
    }
    case 7:
      return ShowCommonBox(TTW(700411));
    default:
      return;
  }
}

// __LINE__ expands inside this helper, so every report carries the same number. The window id is
// what tells the reports apart.
void LogMissingStartWindow(const char* id) {
  DispatchDebugLine("[ASSERT](%s-%d) %s\n", "Recv_StartGameRefused", __LINE__, id);
}

// The start button of the character list, or null (logged) when a window
// on the way is missing.
XUI::CXUI_Wnd* StartGameButton() {
  XUI::CXUI_Wnd* window = FindOpenWindow(L"FRM_CHAR_LIST");
  if (window == nullptr) {
    LogMissingStartWindow("FRM_CHAR_LIST");
    return nullptr;
  }
  // Goes down one level per step, each control being looked up inside the one before it, so the
  // order of the ids matters. They are narrow strings because the log line prints them, and UNI
  // widens them for the lookup.
  for (const char* id : {"IMG_LOW", "StartGame", "btnStartGame"}) {
    window = window->GetControl(UNI(id));
    if (window == nullptr) {
      LogMissingStartWindow(id);
      return nullptr;
    }
  }
  return window;
}

bool OnStartGameRefused(uint16_t, Kt::Stream& packet) {
  int32_t result = 0;
  packet.Pop(result);
  // Must come straight after the result is read, since it takes the fields that follow from the
  // same packet.
  ShowStartRefusal(result, packet);
  XUI::CXUI_Wnd* button = StartGameButton();
  if (button == nullptr) return true;
  // Applied for every result, 0 included, whereas the stored character below is emptied only for a
  // real refusal.
  button->SetClosed(false);
  ILoginRoadPort* road = LoginRoad();
  if (result != 0 && road != nullptr) road->SetSelectCharacterGuid(Kt::GUID());
  return true;
}

// Stays quiet during a channel change; the request is then dropped and not kept for later.
bool OnPlayTimeWindow(uint16_t, Kt::Stream&) {
  ILoginRoadPort* road = LoginRoad();
  if (road != nullptr && !road->IsChannelChanging()) road->OpenPlayTimeWindow();
  return true;
}

bool OnPlayTimeStamp(uint16_t, Kt::Stream& packet) {
  Kt::TimeStamp time;
  packet.Pop(time);
  if (ILoginRoadPort* road = LoginRoad()) road->SetPlayTime(time);
  return true;
}

// Takes the same steps as OnDisconnectNotice, but the packet holds no text and no code here counts
// as a log-in failure.
bool OnRequestRefused(uint16_t, Kt::Stream& packet) {
  uint32_t code = 0;
  packet.Pop(code);
  if (ILoginRoadPort* road = LoginRoad()) road->CancelChannelChange();
  CloseWindow(L"SFRM_MSG_LOCK");
  ShowNetMsgBox(static_cast<int32_t>(code), std::wstring());
  return true;
}

// A 6-byte record whose first field is the channel.
bool OnChannelMove(uint16_t, Kt::Stream& packet) {
  uint16_t channel = 0;
  uint8_t unused[4] = {};
  packet.Pop(channel);
  // Reads the four bytes after the channel, so that the whole record of 2 + 4 = 6 bytes is
  // consumed although only the channel is used.
  packet.Pop(unused);
  ILoginRoadPort* road = LoginRoad();
  if (road == nullptr) return true;
  // A channel move stays within the realm. The selection is set before the lookup below, which
  // reads the realm back from it.
  road->SetSelectedRealm(road->GetCurrentRealm());
  road->SetSelectedChannel(channel);
  QdChannel found;
  const int16_t realm = static_cast<int16_t>(road->GetSelectedRealm());
  // The warning needs both: the channel was found (0) and it is not alive. A channel the realm
  // manager does not know does not stop the request.
  if (road->GetRealmManager().GetChannel(realm, static_cast<int16_t>(channel), found) == 0 && !found.IsAlive()) {
    AddWarnData(TTW(18044), 1, false);
    return true;
  }
  // The request holds a byte 1 and the current realm, but not the channel. That stays in the port
  // as the selected channel until OnReadyToPlay makes it current.
  Kt::Stream request(kChannelMoveRequest);
  request.Push(uint8_t{1});
  request.Push(road->GetCurrentRealm());
  road->SendToSwitch(request);
  return true;
}

}  // namespace

bool RegisterLoginCases(PacketRouter& router) {
  // The first call sets ok directly; each later one combines its own result with it, so the
  // function returns true only if all of them succeeded.
  bool ok = RegisterPacketCases(router, {10}, OnSwitchHandOver);
  ok = RegisterPacketCases(router, {12}, OnSwitchLoginAnswer) && ok;
  ok = RegisterPacketCases(router, {23}, OnDisconnectNotice) && ok;
  ok = RegisterPacketCases(router, {116}, OnChannelChange) && ok;
  ok = RegisterPacketCases(router, {4002}, OnCashShopTables) && ok;
  ok = RegisterPacketCases(router, {4120}, OnReadyToPlay) && ok;
  ok = RegisterPacketCases(router, {4131}, OnStartGameRefused) && ok;
  ok = RegisterPacketCases(router, {13906}, OnPlayTimeWindow) && ok;
  ok = RegisterPacketCases(router, {13907}, OnPlayTimeStamp) && ok;
  ok = RegisterPacketCases(router, {15132}, OnRequestRefused) && ok;
  ok = RegisterPacketCases(router, {15708}, OnChannelMove) && ok;
  return ok;
}

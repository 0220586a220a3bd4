// The login window's side of the road, the end of a channel change and the
// request that enters the game with a character.
#include <algorithm>
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/net/tagAddress.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdLauncherArgs.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/login/LoginOptions.h"
#include "client/features/login/LoginPackets.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/QdSelectStage.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "engine/system/NiLogger.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t kRegionWithLauncherKey = 1;
constexpr int32_t kRegionWithMessenger = 7;
constexpr int32_t kRegionsWithCommandAddress[] = {2, 3};
constexpr size_t kShortestCommandAddress = 7;
constexpr int kTitlePartAddress = 2;
constexpr int32_t kConnectFailedText = 72;
constexpr int32_t kNoCharacterText = 600014;
constexpr int32_t kSameChannelNotice = 157;
constexpr int32_t kChannelChangeNotice = 154;
constexpr int kLoginLogChannel = 10;

int32_t ServiceType() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceType(); }

bool IsRegion(std::initializer_list<int32_t> kRegions) {
  const int32_t iRegion = CurrentServiceRegion();
  return std::find(kRegions.begin(), kRegions.end(), iRegion) != kRegions.end();
}

// clear() alone resets the length and leaves the characters in the buffer, so they are overwritten
// first. In the other order the fill would cover an empty range.
void Wipe(std::wstring& kText) {
  std::fill(kText.begin(), kText.end(), L'\0');
  kText.clear();
}

bool LauncherDataValid() { return QdLauncherArgs::Instance().IsValid(); }

void SetEditFlag(XUI::CXUI_Wnd* pkEdit, int32_t iFlag) { pkEdit->SetCustomData(&iFlag, sizeof(iFlag)); }

}  // namespace

bool QdLoginRoad::UseWebLinkage() { return g_pkApp && g_pkApp->IsUseWebLinkage(); }

// Later sources override earlier ones: first the app's address and port, then the launcher's
// address or else the command settings' address, and last, in regions 2 and 3, the command
// settings again. There address and port are judged separately, so a 6-character address with a
// non-zero port changes just the port.
void QdLoginRoad::ChooseLoginAddress(std::wstring& kAddress, uint32_t& uiPort) const {
  const QdLoginSettings& kCommand = QdLoginSettings::Instance();
  if (g_pkApp) {
    g_pkApp->ReloadServerAddress();
    kAddress = g_pkApp->GetServerAddress();
    uiPort = g_pkApp->GetServerPort();
  }
  if (g_pkApp && g_pkApp->IsUseGSM() && LauncherDataValid()) {
    kAddress = QdLauncherArgs::Instance().GetServerAddress();
  } else if (kCommand.IsInUse()) {
    kAddress = kCommand.GetServerAddress();
  }
  if (!IsRegion({kRegionsWithCommandAddress[0], kRegionsWithCommandAddress[1]})) return;
  if (kCommand.GetServerAddress().size() >= kShortestCommandAddress) kAddress = kCommand.GetServerAddress();
  if (kCommand.GetServerPort() != 0) uiPort = static_cast<uint32_t>(kCommand.GetServerPort());
}

// An empty ID or password leaves the value g_kNetwork already holds, which is how OnCallOnLoginDlg
// logs in without typed text. The password parameter is a copy and is wiped on both ways out,
// after the messenger hook has used it. The result is the answer of ConnectLoginServer, or false
// when the messenger step fails.
bool QdLoginRoad::TryLogin(std::wstring kID, std::wstring kPassword, bool bForceSave, bool bSaveID) {
  kID.erase(std::remove(kID.begin(), kID.end(), L' '), kID.end());
  if (!kID.empty()) g_kNetwork.SetAccountID(kID);
  if (!kPassword.empty()) g_kNetwork.SetPassword(kPassword);
  std::wstring kAddress;
  uint32_t uiPort = 0;
  ChooseLoginAddress(kAddress, uiPort);
  // Needs region 7 and bit 0 of the service type clear: type 2 enters this branch, type 3 skips
  // it. Without an installed hook bLoggedIn is false and no connection is tried.
  if (CurrentServiceRegion() == kRegionWithMessenger && (ServiceType() & 1) == 0) {
    std::wstring kPassport;
    const bool bByPassport = UseWebLinkage();
    const bool bLoggedIn =
        m_kHooks.messengerLogin &&
        m_kHooks.messengerLogin(bByPassport ? QdLauncherArgs::Instance().GetPassport() : kID, kPassword, bByPassport,
                                kPassport);
    g_kNetwork.SetLoginToken(kPassport);
    if (!bLoggedIn) {
      Wipe(kPassword);
      return false;
    }
  }
  Wipe(kPassword);
  if (g_pkApp) {
    const std::wstring kTitle = L" " + kAddress + L":" + std::to_wstring(uiPort) + L" ";
    g_pkApp->SetCaptionPart(kTitle.c_str(), kTitlePartAddress);
  }
  g_kNetwork.SetLoginServerAddress(kAddress);
  g_kNetwork.SetLoginServerPort(uiPort);
  const bool bStarted = g_kNetwork.ConnectLoginServer(Tesk::tagAddress(MB(kAddress), static_cast<uint16_t>(uiPort)));
  // bForceSave stores the choice even when the connection did not start. The spaces are gone from
  // kID by now, so "my id" is saved as "myid".
  if (bStarted || bForceSave) LoginIDSave(bSaveID, kID);
  return bStarted;
}

void QdLoginRoad::LoginIDSave(bool bSave, const std::wstring& kID) {
  QdOption& kOptions = QdOption::Instance();
  const std::string kText = bSave ? MB(kID) : std::string();
  kOptions.SetSysValue(kLoginSaveGroup, kSavedAccountID, bSave ? 1 : 0, kText.c_str());
  kOptions.ApplyConfig();
  kOptions.Save(false);
  g_kNetwork.SetRememberID(bSave ? 1 : 0);
}

// Decides whether the login starts without input. With web linkage in region 1 or 7 and bit 0 of
// the service type clear, the window is closed and the command settings no longer count: the
// launcher data must be valid and the login session not lost.
bool QdLoginRoad::OnCallOnLoginDlg(XUI::CXUI_Wnd* pkWnd) {
  if (!pkWnd) return false;
  bool bAutoLogin = QdLoginSettings::Instance().IsInUse();
  if (IsRegion({kRegionWithLauncherKey, kRegionWithMessenger}) && (ServiceType() & 1) == 0 && UseWebLinkage()) {
    XUI::CXUI_Manager::Instance().Close(pkWnd->ID());
    bAutoLogin = LauncherDataValid() && !g_kNetwork.IsLoginSessionLost();
  }
  return bAutoLogin && TryLogin(std::wstring(), std::wstring(), false, false);
}

void QdLoginRoad::OnCallLoginDlg(XUI::CXUI_Wnd* pkWnd) {
  if (!pkWnd) return;
  // During a channel change a notice takes the window's place. With channel 3 both connected and
  // selected, the same-channel notice goes out with -1; with 3 connected and 5 selected, the
  // change notice carries 5.
  if (g_kNetwork.IsChannelChanging()) {
    XUI::CXUI_Manager::Instance().Close(pkWnd->ID());
    if (g_kNetwork.GetConnectedChannel() == g_kNetwork.GetSelectedChannel()) {
      CallScript("UI_ChannelChanging", kSameChannelNotice, -1);
      CallScript("NoticeRestExp", 1);
    } else {
      CallScript("UI_ChannelChanging", kChannelChangeNotice, static_cast<int32_t>(g_kNetwork.GetSelectedChannel()));
    }
    return;
  }
  CallScript("NoticeRestExp", 1);
  auto* pkSave = dynamic_cast<XUI::CXUI_CheckButton*>(pkWnd->GetControl(L"CBTN_ID_SAVE"));
  if (!pkSave) return;
  const bool bSaved = QdOption::Instance().GetValue(kLoginSaveGroup, kSavedAccountID) != 0;
  pkSave->SetCheckState(bSaved);
  if (XUI::CXUI_Wnd* pkID = pkWnd->GetControl(L"ID")) {
    pkID->VSetText(bSaved ? UTF8ToUNI(QdOption::Instance().GetText(kLoginSaveGroup, kSavedAccountID)) : std::wstring());
    if (!bSaved) pkID->VSetEditFocus(false);
    SetEditFlag(pkID, bSaved ? 1 : 0);
  }
  XUI::CXUI_Wnd* pkPassword = pkWnd->GetControl(L"PW");
  if (!pkPassword) return;
  if (bSaved) pkPassword->VSetEditFocus(false);
  SetEditFlag(pkPassword, bSaved ? 1 : 0);
}

// An open login window gets its TRY_LOGIN control back, so that another attempt can start from it.
// With web linkage and no such window there is nothing to retry from, and QuitMsgBox_ZV takes the
// place of the common message box.
void QdLoginRoad::OnLoginConnectFailed() {
  const std::string kText = MB(TTW(kConnectFailedText));
  XUI::CXUI_Wnd* pkLogin = loginui::ActiveWindow(L"LoginDlg");
  if (pkLogin) {
    if (XUI::CXUI_Wnd* pkTry = pkLogin->GetControl(L"TRY_LOGIN")) pkTry->SetClosed(false);
    CallScript("CommonMsgBox", kText.c_str(), true, 0);
  } else if (UseWebLinkage()) {
    CallScript("QuitMsgBox_ZV", kText.c_str(), true);
  } else {
    CallScript("CommonMsgBox", kText.c_str(), true, 0);
  }
}

bool QdLoginRoad::ClearAutoLogin() {
  if (!g_kNetwork.IsChannelChanging()) return false;
  // The flag is dropped before either branch runs, because OnCallLoginDlg closes the login window
  // during a channel change and the second branch opens that very window. The complement is an
  // int, hence the cast back to eight bits.
  g_kNetwork.SetFlags(static_cast<uint8_t>(g_kNetwork.GetFlags() & ~QdClientNetwork::FLAG_CHANNEL_CHANGE));
  if (g_kNetwork.IsRealmListReceived()) {
    RequestChannelList(static_cast<uint16_t>(g_kNetwork.GetSelectedRealm()));
  } else {
    g_kNetwork.Clear();
    XUI::CXUI_Manager::Instance().Call(L"LoginDlg", false, std::wstring());
  }
  if (XUI::CXUI_Wnd* pkChanging = loginui::ActiveWindow(L"FRM_CHANNEL_CHANGING")) {
    pkChanging->ClearCustomData();
    XUI::CXUI_Manager::Instance().Close(pkChanging->ID());
  }
  return true;
}

bool QdLoginRoad::IsIntroMovieRegion() {
  return IsRegion({4, 6, 7, 8, 9, 10, 11, 13, 15, 16, 25});
}

// False means that no entry was begun: a null GUID the world does not know, or a record without
// bPlayer. True does not promise a sent packet, since the movie or the tutorial question may still
// hold it back. A non-null GUID unknown to the world is sent at once, without movie or question.
bool QdLoginRoad::SendSelectCharacter(const Kt::GUID& kCharacter) {
  if (m_kHooks.clearBuffList) m_kHooks.clearBuffList();
  SSelectCharacter kFacts;
  ISelectStageWorld* pkWorld = QdSelectStage::Instance().World();
  const bool bPilot = pkWorld && pkWorld->FindCharacter(kCharacter, kFacts);
  if (!bPilot && kCharacter.IsNull()) {
    NiLogger(kLoginLogChannel, "Can't find Selected Character Pilot[Guid: %s] Can't pass tutorial\n",
             MB(kCharacter.str()).c_str());
    AddWarnDataByTextNo(kNoCharacterText, 0, false);
    return false;
  }
  if (!bPilot) {
    SendSelectCharacterPacket(kCharacter, false);
    return true;
  }
  if (m_kHooks.characterEntering) m_kHooks.characterEntering(kFacts.iLevel, kFacts.iBaseClass);
  if (!kFacts.bPlayer) return false;
  const bool bNewCharacter = kFacts.iRecentMap == 0 && kFacts.iRecordedMap == 0;
  // The GUID is captured by value because a hook may run the continuation after this method has
  // returned. kEnter(true) only builds the call; the packet goes out when the returned lambda is
  // invoked.
  auto kEnter = [this, kCharacter](bool bPass) { return [this, kCharacter, bPass] { SendSelectCharacterPacket(kCharacter, bPass); }; };
  auto kWithMovie = [this, kCharacter](std::function<void()> kAfter) {
    if (m_kHooks.playIntroMovie) {
      m_kHooks.playIntroMovie(kCharacter, std::move(kAfter));
    } else {
      kAfter();
    }
  };
  // Tested before the new-character cases, and the one branch that passes true for the tutorial.
  // Code 51 in region 4 gets the movie first and then the packet; in region 2 the packet goes at
  // once.
  if (kFacts.iClassCode == 51 || kFacts.iClassCode == 52) {
    IsIntroMovieRegion() ? kWithMovie(kEnter(true)) : kEnter(true)();
  } else if (bNewCharacter && QdSelectStage::Instance().GetPlayedCharacterCount() >= 1) {
    // Reached by a new character once the played count is 1 or more; with a count of 0 the next
    // branch decides. kYes runs only when no hook is installed to ask the question.
    std::function<void()> kYes = [=] { IsIntroMovieRegion() ? kWithMovie(kEnter(false)) : kEnter(false)(); };
    if (m_kHooks.askTutorial) {
      m_kHooks.askTutorial(kCharacter);
    } else {
      kYes();
    }
  } else if (bNewCharacter && IsIntroMovieRegion()) {
    kWithMovie(kEnter(false));
  } else {
    SendSelectCharacterPacket(kCharacter, false);
  }
  return true;
}

void QdLoginRoad::SendSelectCharacterPacket(const Kt::GUID& kCharacter, bool bPassTutorial) {
  if (m_kHooks.resetMail) m_kHooks.resetMail();
  g_kNetwork.SetCharacterGuid(kCharacter);
  g_kNetwork.SendToSwitchServer(MakeSelectCharacterPacket(kCharacter, bPassTutorial));
}

bool QdLoginRoad::DisconnectLoginServer() {
  // Read before disconnecting, so that the choice rests on the state found on entry. With the
  // login flag set the switch server is left alone; with neither flag the login disconnect is
  // still called, but the answer is false.
  const uint8_t byFlags = g_kNetwork.GetFlags();
  const bool bLogin = (byFlags & QdClientNetwork::FLAG_LOGIN) != 0;
  g_kNetwork.DisConnectLoginServer();
  if (bLogin) return true;
  if ((byFlags & QdClientNetwork::FLAG_SWITCH) == 0) return false;
  g_kNetwork.DisConnectSwitchServer();
  return true;
}

void QdLoginRoad::SetDisConnectFlush() {
  if (m_kHooks.disconnectFlush) m_kHooks.disconnectFlush();
}

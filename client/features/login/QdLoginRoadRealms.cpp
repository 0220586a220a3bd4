// The realm step of the login road: the realm list, the realm window and the
// remembered realm.
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdOption.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/login/LoginOptions.h"
#include "client/features/login/LoginPackets.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/RealmGrid.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/state/LoginFailCount.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t kRegionAlwaysRealmOne = 1;
constexpr int32_t kRealmClosedText = 182;
// The state is a sum of these bits: 5 is 1 + 4, an open realm with the event mark, while 2 is a
// realm marked new that is not open yet.
constexpr int16_t kRealmOpenBit = 0x1;
constexpr int16_t kRealmNewBit = 0x2;
constexpr int16_t kRealmEventBit = 0x4;
constexpr int16_t kRealmRecommendedBit = 0x8;
constexpr uint32_t kRealmSelectedFont = 0xFF790000;
constexpr uint32_t kRealmOpenFont = 0xFF4D2F0E;
constexpr uint32_t kRealmOpenOutline = 0xFFFFE1BA;
constexpr uint32_t kRealmClosedFont = 0xFF9FA7B4;
constexpr uint32_t kRealmClosedOutline = 0xFF070303;
constexpr int32_t kRealmSelectedUV = 3;
constexpr int32_t kRealmOpenUV = 1;
constexpr int32_t kRealmClosedUV = 4;

QdRealmManager::CONT_REALM RealmCopy(const QdRealmManager& kRealms) {
  QdRealmManager::CONT_REALM kCopy;
  kRealms.GetRealmCont(kCopy);
  return kCopy;
}

void CallStepWindows() {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  for (const wchar_t* pcID : {L"FRM_SERVER_BG", L"FRM_SV_CH_SELECT_TITLE", L"FRM_TRADE_CHANNEL_TIP"}) {
    kManager.Call(pcID, false, std::wstring());
  }
}

// The remembered realm, or the first realm in service; realm 1 in the
// service region that always starts there.
uint16_t RememberedRealm(const QdRealmManager::CONT_REALM& kRealms) {
  if (CurrentServiceRegion() == kRegionAlwaysRealmOne) return 1;
  const std::string kSaved = QdOption::Instance().GetText(kLoginSaveGroup, kSavedServer);
  uint16_t usRealm = static_cast<uint16_t>(std::strtol(kSaved.c_str(), nullptr, 10));
  if (usRealm != 0) return usRealm;
  for (const auto& [nNumber, kRealm] : kRealms) {
    if (nNumber > 0 && kRealm.GetState() != 0) return static_cast<uint16_t>(nNumber);
  }
  return 0;
}

bool UseContentsConfig() { return CallScriptBool("UseContentsConfig"); }

int32_t RealmDisplayLimit(int32_t iCount) {
  // The guard stays in scope until the script call has returned, so the Lua state is held for the
  // whole call. Without a state the limit is 0.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  if (kGuard.GetState() == nullptr) return 0;
  return lua_tinker::call<int32_t>(kGuard.GetState(), "CheckRealmDisplayLimit", iCount);
}

void ShowRealmMarks(XUI::CXUI_Wnd* pkItem, int16_t nState) {
  loginui::ShowChild(pkItem, L"IMG_NEW", (nState & kRealmNewBit) != 0);
  loginui::ShowChild(pkItem, L"IMG_EVENT", (nState & kRealmEventBit) != 0);
  loginui::ShowChild(pkItem, L"IMG_RECMD", (nState & kRealmRecommendedBit) != 0);
}

void SetRealmChecked(XUI::CXUI_Wnd* pkItem, bool bChecked) {
  if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkItem)) pkCheck->SetCheckState(bChecked);
}

void ShowClosedRealm(XUI::CXUI_Wnd* pkItem) {
  loginui::ShowChild(pkItem, L"FRM_PREPARE", true);
  SetRealmChecked(pkItem, false);
  loginui::SetLook(pkItem, kRealmClosedUV, kRealmClosedFont, kRealmClosedOutline);
  pkItem->VSetText(std::wstring());
}

// The realm window's width fits the items of one row, centred on screen.
void FitRealmWindow(XUI::CXUI_Wnd* pkWindow, int32_t iPerRow) {
  XUI::CXUI_Wnd* pkFirst = pkWindow->GetControl(L"FRM_SERVER_ITEM0");
  if (!pkFirst) return;
  // With items 200 wide and 4 per row the window becomes 800 wide; on a 1920 wide screen it starts
  // at 960 - 400 = 560. The line gets 95 percent of the width, 760, and a back button 100 wide
  // sits at 400 - 50 = 350 inside the window.
  const int32_t iWidth = pkFirst->Width() * iPerRow;
  pkWindow->SetSize(iWidth, pkWindow->Height(), true);
  const POINT3INT kAt = pkWindow->Location();
  pkWindow->VSetLocation(XUI::Globals().ScreenExtent().x / 2 - iWidth / 2, kAt.y, true);
  if (XUI::CXUI_Wnd* pkLine = loginui::Child(loginui::Child(pkWindow, L"FRM_BACKGROUND"), L"IMG_LINE1")) {
    pkLine->SetSize(static_cast<int32_t>(static_cast<float>(iWidth) * 0.95f), pkLine->Height(), true);
  }
  if (XUI::CXUI_Wnd* pkBack = pkWindow->GetControl(L"BTN_BACK")) {
    pkBack->VSetLocation(iWidth / 2 - pkBack->Width() / 2, pkBack->Location().y, true);
  }
}

}  // namespace

QdLoginRoad& QdLoginRoad::Instance() { return Kt::TSingleton<QdLoginRoad>::Instance(); }

std::vector<std::string> SLoginRoadHooks::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(SLoginRoadHooks, messengerLogin, clearBuffList, characterEntering, playIntroMovie,
                            askTutorial, resetMail, disconnectFlush, channelListShown);
}

// Returns the first non-empty part between the bars. For "||Alpha|x" the parts at 0 and 1 are
// empty, and the one from 2 to 7 gives "Alpha". A name without a bar comes back whole; an empty
// name, or one made of bars alone, gives an empty string.
std::wstring QdLoginRoad::GetRealmDisplayName(const std::wstring& kRealmName) {
  size_t uiStart = 0;
  while (uiStart <= kRealmName.size()) {
    const size_t uiEnd = std::min(kRealmName.find(L'|', uiStart), kRealmName.size());
    if (uiEnd > uiStart) return kRealmName.substr(uiStart, uiEnd - uiStart);
    uiStart = uiEnd + 1;
  }
  return std::wstring();
}

// A realm missing from the list is closed whatever the configuration says. For a known realm the
// open bit counts only while the script's UseContentsConfig is true; otherwise even state 0 is
// open. With bWarn a closed realm also puts a warning on screen, with an empty name if the realm
// is unknown.
bool QdLoginRoad::IsRealmOpen(uint16_t usRealm, bool bWarn) {
  QdRealm kRealm(0, std::wstring());
  const bool bKnown = m_kRealms.GetRealm(static_cast<int16_t>(usRealm), kRealm) == 0;
  const bool bOpen = bKnown && ((kRealm.GetState() & kRealmOpenBit) != 0 || !UseContentsConfig());
  if (!bOpen && bWarn) {
    std::wstring kText;
    FormatTextTT(kText, kRealmClosedText, kTextBuffer260, GetRealmDisplayName(kRealm.GetName()));
    AddWarnData(kText, 0, false);
  }
  return bOpen;
}

// The list is cleared before reading, so no realm of an earlier packet survives. An empty list
// returns before any window is touched, leaving the login window as it was. During a channel
// change no realm window is built: the channels of the realm already selected are requested
// straight away.
void QdLoginRoad::OnRecvRealmList(Kt::Stream& kPacket) {
  ResetLoginFailCount();
  g_kNetwork.SetRealmListReceived(true);
  m_kRealms.Clear();
  m_kRealms.ReadFromPacket(kPacket);
  const QdRealmManager::CONT_REALM kRealms = RealmCopy(m_kRealms);
  if (kRealms.empty()) return;
  if (g_kNetwork.IsChannelChanging()) {
    g_kNetwork.SendToLoginServer(MakeChannelListRequest(static_cast<uint16_t>(g_kNetwork.GetSelectedRealm())));
    return;
  }
  XUI::CXUI_Manager::Instance().Close(L"LoginDlg");
  XUI::CXUI_Manager::Instance().Close(L"LoginBg");
  CallStepWindows();
  const uint16_t usRemembered = RememberedRealm(kRealms);
  UpdateRealmList(kRealms, usRemembered, true);
  ResetChannelCards();
  if (usRemembered == 0) return;
  g_kNetwork.SetSelectedRealm(static_cast<int16_t>(usRemembered));
  g_kNetwork.SendToLoginServer(MakeChannelListRequest(usRemembered));
}

// Goes back to the realm step without asking the server for realms again; it draws the list kept
// from the last OnRecvRealmList. With an empty list the drawing is skipped, but the channel
// request is still sent.
void QdLoginRoad::RequestChannelList(uint16_t usRealm) {
  XUI::CXUI_Manager::Instance().Close(L"LoginBg");
  CallStepWindows();
  const QdRealmManager::CONT_REALM kRealms = RealmCopy(m_kRealms);
  if (!kRealms.empty()) UpdateRealmList(kRealms, static_cast<uint16_t>(g_kNetwork.GetSelectedRealm()), true);
  g_kNetwork.SetSelectedRealm(static_cast<int16_t>(usRealm));
  g_kNetwork.SendToLoginServer(MakeChannelListRequest(usRealm));
}

// Item i stands for realm i + 1, so a gap in the numbering keeps its place: with realms 1, 2 and
// 5, items 2 and 3 find no realm and show FRM_PREPARE. Items from iShown on are hidden, because
// the builder may hold more of them than the grid uses. bRelayout false refreshes the items
// without moving them.
void QdLoginRoad::UpdateRealmList(const QdRealmManager::CONT_REALM& kRealms, uint16_t usSelectedRealm,
                                  bool bRelayout) {
  const int32_t iCount = HighestRealmNumber(kRealms);
  m_bManyRealm = CallScriptBool("IsNeedManyRealmUI", iCount);
  XUI::CXUI_Wnd* pkWindow =
      XUI::CXUI_Manager::Instance().Activate(m_bManyRealm ? L"FRM_MANY_REALM" : L"FRM_DEFAULT_REALM", false, L"");
  if (!pkWindow) return;
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(pkWindow->GetControl(L"BLD_SERVER_ITEM"));
  if (!pkBuilder) return;
  const RealmGrid kGrid = MakeRealmGrid(iCount, RealmDisplayLimit(iCount));
  // Has to come before iStartX is worked out, since it changes the window width used there.
  if (!m_bManyRealm) FitRealmWindow(pkWindow, kGrid.iPerRow);
  const int32_t iTotal = pkBuilder->CountX() * pkBuilder->CountY();
  // The gap is halved as an integer before it is multiplied: width 800, gap 101 and 4 per row give
  // 400 - 50 * 4 - 7 = 193.
  const int32_t iStartX = pkWindow->Width() / 2 - (pkBuilder->GapX() / 2) * kGrid.iPerRow - 7;
  XUI::CXUI_Wnd* pkSelect = pkWindow->GetControl(L"BTN_SELECT");
  int32_t iFirstY = 0;
  bool bFirst = true;
  for (int32_t i = 0; i < iTotal; ++i) {
    XUI::CXUI_Wnd* pkItem = pkWindow->GetControl(L"FRM_SERVER_ITEM" + std::to_wstring(i));
    if (!pkItem) continue;
    // Taken before the first item is moved, as the vertical position of every row is derived from
    // it.
    if (bFirst) iFirstY = pkItem->Location().y;
    bFirst = false;
    if (i >= kGrid.iShown) {
      pkItem->VVisible(false);
      continue;
    }
    pkItem->VVisible(true);
    loginui::SetWindowNumber(pkItem, static_cast<uint16_t>(i + 1));
    if (bRelayout) {
      CallScript("OnBuild_Realm", lwUIWnd(pkItem), iCount);
      pkItem->VSetLocation(kGrid.ItemX(iStartX, i, pkBuilder->GapX()), kGrid.ItemY(iFirstY, i, pkBuilder->GapY()),
                           true);
    }
    ApplyRealmItem(pkItem, i, kRealms, usSelectedRealm, pkSelect);
  }
}

// While the contents configuration is in use, a realm without the open bit is shown closed, with
// its name removed. With the configuration off, any listed realm gets its name and the open look,
// even at state 0. The marks are set before the open bit is tested, so state 2 appears closed but
// still carries the new mark.
void QdLoginRoad::ApplyRealmItem(XUI::CXUI_Wnd* pkItem, int32_t iIndex, const QdRealmManager::CONT_REALM& kRealms,
                                 uint16_t usSelectedRealm, XUI::CXUI_Wnd* pkSelectButton) {
  const auto kFound = kRealms.find(static_cast<int16_t>(iIndex + 1));
  if (kFound == kRealms.end()) {
    loginui::ShowChild(pkItem, L"FRM_PREPARE", true);
    pkItem->SetFontColor(kRealmClosedFont);
    pkItem->SetOutlineColor(kRealmClosedOutline);
    return;
  }
  const int16_t nState = kFound->second.GetState();
  const bool bUseContents = UseContentsConfig();
  if (nState == 0 && bUseContents) {
    ShowClosedRealm(pkItem);
    return;
  }
  ShowRealmMarks(pkItem, nState);
  if ((nState & kRealmOpenBit) == 0 && bUseContents) {
    ShowClosedRealm(pkItem);
    return;
  }
  loginui::ShowChild(pkItem, L"FRM_PREPARE", false);
  pkItem->VSetText(GetRealmDisplayName(kFound->second.GetName()));
  // The check state first: a check button recolours its text.
  SetRealmChecked(pkItem, true);
  // A selected realm of 0 matches no item, because the numbers here start at 1.
  if (iIndex + 1 == usSelectedRealm) {
    loginui::SetLook(pkItem, kRealmSelectedUV, kRealmSelectedFont, kRealmOpenOutline);
    SelectItem(pkItem, pkSelectButton, true);
  } else {
    loginui::SetLook(pkItem, kRealmOpenUV, kRealmOpenFont, kRealmOpenOutline);
  }
}

// Writes the number as decimal text, the form RememberedRealm parses at the next realm list.
// dynamic_cast gives null for a missing control and for one of another type, so both count as
// having no box.
void QdLoginRoad::SaveConnectServer() {
  QdOption& kOptions = QdOption::Instance();
  XUI::CXUI_Wnd* pkTitle = loginui::ActiveWindow(L"FRM_SV_CH_SELECT_TITLE");
  auto* pkSave = dynamic_cast<XUI::CXUI_CheckButton*>(loginui::Child(pkTitle, L"CBTN_SAVE_SERVER"));
  // An unchecked box forgets the realm; without the box it is remembered.
  if (pkSave && !pkSave->GetCheckState()) {
    kOptions.SetSysValue(kLoginSaveGroup, kSavedServer, 0, "");
  } else {
    kOptions.SetSysValue(kLoginSaveGroup, kSavedServer, 1, std::to_string(g_kNetwork.GetSelectedRealm()).c_str());
  }
  kOptions.ApplyConfig();
  kOptions.Save(false);
}

NEUTRAL_TABLE(SLoginRoadHooks, "LoginRoadHooks", [] { return QdLoginRoad::Instance().Hooks().NeutralEntries(); });

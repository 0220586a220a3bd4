// The channel step of the login road: the channel cards, the proposed
// channel and the connect request.
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdOskavel.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/login/ChannelChoice.h"
#include "client/features/login/LoginPackets.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// Cards count from 0 and channels from 1, so FRM_CHANNEL_ITEM0 to FRM_CHANNEL_ITEM9 show channels
// 1 to 10; a channel with a higher number gets no card.
constexpr int32_t kChannelCards = 10;
constexpr int32_t kChannelClosedText = 400655;
constexpr int32_t kSameChannelText = 17;
constexpr int32_t kRegionHidingMissingChannels = 2;
constexpr uint32_t kChannelOpenFont = 0xFF85FF22;
constexpr int32_t kChannelOpenUV = 1;
// DeselectFirst looks for this cell on realm items as well, so their selected image has to keep
// the same index.
constexpr int32_t kChannelProposedUV = 3;
constexpr int32_t kChannelClosedUV = 4;
constexpr int32_t kChannelWindowAloneY = 250;
constexpr uint32_t kRealmDeselectedFont = 0xFF4D2F0E;

// The controls of one channel card; complete only when all five exist.
struct ChannelCard {
  // A missing item is harmless here: Child passes null through and the cast of null stays null.
  // IsComplete must be checked before the pointers are used.
  explicit ChannelCard(XUI::CXUI_Wnd* pkItem)
      : pkItem(pkItem),
        pkBar(dynamic_cast<XUI::CXUI_AniBar*>(loginui::Child(pkItem, L"BAR_CHENNEL"))),
        pkName(loginui::Child(pkItem, L"FRM_CHANNEL_NAME")),
        pkState(loginui::Child(pkItem, L"FRM_CHANNEL_STATE")),
        pkLevel(loginui::Child(pkItem, L"FRM_CHANNEL_LEVEL")),
        pkCheck(loginui::Child(pkItem, L"FRM_CHECK_BTN")) {}

  bool IsComplete() const { return pkItem && pkBar && pkName && pkState && pkLevel && pkCheck; }

  // Needs a complete card. The state text is not touched, because callers differ in what they put
  // there: the closed text for a missing channel, nothing on a reset.
  void Blank(int32_t iBarMaximum) {
    pkBar->SetMax(iBarMaximum);
    pkBar->SetNow(0);
    pkName->VSetText(std::wstring());
    pkLevel->VSetText(std::wstring());
    pkCheck->SetUVIndex(kChannelClosedUV);
  }

  XUI::CXUI_Wnd* pkItem;
  XUI::CXUI_AniBar* pkBar;
  XUI::CXUI_Wnd* pkName;
  XUI::CXUI_Wnd* pkState;
  XUI::CXUI_Wnd* pkLevel;
  XUI::CXUI_Wnd* pkCheck;
};

XUI::CXUI_Wnd* ChannelCardItem(XUI::CXUI_Wnd* pkWindow, int32_t iIndex) {
  return pkWindow->GetControl(L"FRM_CHANNEL_ITEM" + std::to_wstring(iIndex));
}

// Disconnect shown and exit hidden, or the reverse; only with all three
// buttons.
bool ShowChannelButtons(XUI::CXUI_Wnd* pkWindow, bool bDisconnect) {
  XUI::CXUI_Wnd* pkDisconnect = pkWindow->GetControl(L"BTN_DISCONNECT");
  XUI::CXUI_Wnd* pkExit = pkWindow->GetControl(L"BTN_EXIT");
  // The connect button is only tested for, never changed; if one of the three is missing, neither
  // of the others is switched.
  if (!pkDisconnect || !pkExit || !pkWindow->GetControl(L"BTN_CONNECT")) return false;
  pkDisconnect->VVisible(bDisconnect);
  pkExit->VVisible(!bDisconnect);
  return true;
}

std::wstring ChannelStateText(const QdChannel& kChannel) {
  // The number shown comes from ChannelLoadPercent over the current and maximum users, not from
  // the raw user count.
  return std::to_wstring(ChannelLoadPercent(kChannel.GetCurrentUser(), kChannel.GetMaxUser())) + L" Players Online";
}

float AccumulatedSeconds() { return g_pkApp ? g_pkApp->GetAccumTime() : 0.0f; }

// Stops at the first item in the selected cell, so it relies on one selection at a time. For
// channels the image sits on the item's check button, for realms on the item itself, and only
// realms get their font colour back.
void DeselectFirst(XUI::CXUI_Wnd* pkWnd, const std::string& kPrefix, int32_t iCount, bool bChannel) {
  if (!pkWnd || kPrefix.empty()) return;
  for (int32_t i = 0; i < iCount; ++i) {
    XUI::CXUI_Wnd* pkChild = pkWnd->GetControl(UNI(kPrefix) + std::to_wstring(i));
    XUI::CXUI_Wnd* pkTested = bChannel ? loginui::Child(pkChild, L"FRM_CHECK_BTN") : pkChild;
    if (!pkTested || pkTested->UVInfo().Index != kChannelProposedUV) continue;
    pkTested->SetUVIndex(kChannelOpenUV);
    if (!bChannel) pkTested->SetFontColor(kRealmDeselectedFont);
    return;
  }
}

}  // namespace

void QdLoginRoad::OnRecvChannelList(Kt::Stream& kPacket) {
  g_kNetwork.SetRealmListReceived(true);
  m_kRealms.ReadFromPacket(kPacket);
  QdRealm kRealm(0, std::wstring());
  QdRealm::CONT_CHANNEL kChannels;
  // GetRealm answers 0 on success. An unknown realm leaves the list empty and the method ends
  // below, before the ignoreChannelUI request is used up, so that request still applies to the
  // next list.
  if (m_kRealms.GetRealm(g_kNetwork.GetSelectedRealm(), kRealm) == 0) kRealm.GetChannelCont(kChannels);
  if (kChannels.empty()) return;
  // The scripts' "IgnoreChannelUI" asks that the next list connect at once.
  bool& bIgnoreChannelUI = UIScriptLayer().ignoreChannelUI;
  // Here the channel window is skipped: the realm and channel already selected are sent back at
  // once. The flag is cleared first, so it serves one list only.
  if (g_kNetwork.IsChannelChanging() || bIgnoreChannelUI) {
    bIgnoreChannelUI = false;
    g_kNetwork.SendToLoginServer(MakeConnectChannelPacket(static_cast<uint16_t>(g_kNetwork.GetSelectedRealm()),
                                                          static_cast<uint16_t>(g_kNetwork.GetSelectedChannel())));
    return;
  }
  // Which window to look for depends on the realm mode. The answer decides below whether the
  // channel window stands alone.
  const bool bRealmWindowMissing = !loginui::ActiveWindow(m_bManyRealm ? L"FRM_MANY_REALM" : L"FRM_DEFAULT_REALM");
  if (m_kHooks.channelListShown) m_kHooks.channelListShown(static_cast<uint16_t>(g_kNetwork.GetSelectedRealm()));
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"FRM_DEFAULT_CHANNEL", false, std::wstring());
  if (!pkWindow) return;
  // The buttons are first set for use beside the realm window. Without that window, the channel
  // window moves to its fixed height, keeping x and z, and offers exit in place of disconnect.
  if (ShowChannelButtons(pkWindow, true) && bRealmWindowMissing) {
    const POINT3INT kAt = pkWindow->Location();
    pkWindow->VSetLocation3(kAt.x, kChannelWindowAloneY, kAt.z, true);
    ShowChannelButtons(pkWindow, false);
  }
  loginui::ShowChild(pkWindow, L"FRM_SV_TURN_CARD", true);
  // Start of the turning card, in the application's accumulated time; GetTurnStartTime hands it
  // out. The realm card stays hidden until CloseServerTuringCard swaps the two.
  m_fTurnStartTime = AccumulatedSeconds();
  loginui::ShowChild(pkWindow, L"FRM_CARD_BG", false);
  if (XUI::CXUI_Wnd* pkCard = pkWindow->GetControl(L"FRM_CARD")) {
    CallScript("ChangeRealmImgInChannelUI", lwUIWnd(pkCard), static_cast<int32_t>(g_kNetwork.GetSelectedRealm()));
    pkCard->VSetText(GetRealmDisplayName(kRealm.GetName()));
    pkCard->VVisible(false);
  }
  FillChannelCards(pkWindow, kChannels);
}

void QdLoginRoad::OnRecvConnectedChannelList(Kt::Stream& kPacket) {
  // Must come before the list is handled, because OnRecvChannelList looks up the channels of the
  // selected realm and would otherwise show those of whichever realm was picked last.
  g_kNetwork.SetSelectedRealm(g_kNetwork.GetConnectedRealm());
  OnRecvChannelList(kPacket);
}

// Fills each card and, on the way, settles the proposed channel. Closed and missing channels leave
// the loop early and so are never offered.
void QdLoginRoad::FillChannelCards(XUI::CXUI_Wnd* pkWindow, const QdRealm::CONT_CHANNEL& kChannels) {
  ChannelProposal kProposal;
  XUI::CXUI_Wnd* pkBest = nullptr;
  for (int32_t j = 0; j < kChannelCards; ++j) {
    ChannelCard kCard(ChannelCardItem(pkWindow, j));
    if (!kCard.IsComplete()) continue;
    const int16_t nChannel = static_cast<int16_t>(j + 1);
    const auto kFound = kChannels.find(nChannel);
    if (kFound == kChannels.end()) {
      kCard.Blank(0);
      kCard.pkState->VSetText(TTW(kChannelClosedText));
      if (CurrentServiceRegion() == kRegionHidingMissingChannels) kCard.pkItem->VVisible(false);
      continue;
    }
    const QdChannel& kChannel = kFound->second;
    // The card carries its channel number as custom data, which SelectItem reads when the card is
    // picked: card 3 holds channel 4.
    loginui::SetWindowNumber(kCard.pkItem, static_cast<uint16_t>(nChannel));
    kCard.pkBar->SetMax(kChannel.GetMaxUser());
    kCard.pkBar->SetNow(kChannel.GetCurrentUser());
    kCard.pkName->VSetText(kChannel.GetName());
    kCard.pkLevel->VSetText(kChannel.GetLevelText());
    if (!kChannel.IsAlive()) {
      kCard.pkState->VSetText(TTW(kChannelClosedText));
      kCard.pkCheck->SetUVIndex(kChannelClosedUV);
      continue;
    }
    kCard.pkCheck->SetUVIndex(kChannelOpenUV);
    // The channel the player is already on is never proposed. Each accepted offer replaces the
    // previous one in both pkBest and the network selection, so the last accepted card stands when
    // the loop ends.
    if (nChannel != g_kNetwork.GetConnectedChannel() && kProposal.Offer(j, kChannel.GetCurrentUser())) {
      pkBest = kCard.pkCheck;
      g_kNetwork.SetSelectedChannel(nChannel);
    }
    kCard.pkState->VSetText(ChannelStateText(kChannel));
    kCard.pkState->SetFontColor(kChannelOpenFont);
  }
  // With no proposal the earlier selection and the connect button's number remain. Otherwise the
  // button gets the proposed number, since SendChannel checks the number on its own window.
  if (!pkBest) return;
  pkBest->SetUVIndex(kChannelProposedUV);
  loginui::SetWindowNumber(pkWindow->GetControl(L"BTN_CONNECT"), static_cast<uint16_t>(g_kNetwork.GetSelectedChannel()));
}

void QdLoginRoad::ResetChannelCards() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"FRM_DEFAULT_CHANNEL", false, std::wstring());
  if (!pkWindow) return;
  ShowChannelButtons(pkWindow, true);
  loginui::ShowChild(pkWindow, L"FRM_SV_TURN_CARD", false);
  loginui::ShowChild(pkWindow, L"FRM_CARD_BG", true);
  loginui::ShowChild(pkWindow, L"FRM_CARD", false);
  for (int32_t j = 0; j < kChannelCards; ++j) {
    ChannelCard kCard(ChannelCardItem(pkWindow, j));
    if (!kCard.IsComplete()) continue;
    // Drops the channel number left by an earlier list, so an empty card no longer names a
    // channel.
    kCard.pkItem->ClearCustomData();
    kCard.Blank(1);
    kCard.pkState->VSetText(std::wstring());
  }
}

void QdLoginRoad::BackToRealmSelect() { g_kNetwork.SendToLoginServer(MakeRealmListAgainPacket()); }

// The number goes to two places: the target window, where SendRealm or SendChannel can read it,
// and the network object's selection, which is what a connect request sends. An item without a
// 2-byte number selects 0.
void QdLoginRoad::SelectItem(XUI::CXUI_Wnd* pkSelf, XUI::CXUI_Wnd* pkTarget, bool bRealm) {
  if (!pkSelf || !pkTarget) return;
  const uint16_t usNumber = loginui::WindowNumber(pkSelf);
  loginui::SetWindowNumber(pkTarget, usNumber);
  if (bRealm) {
    g_kNetwork.SetSelectedRealm(static_cast<int16_t>(usNumber));
  } else {
    g_kNetwork.SetSelectedChannel(static_cast<int16_t>(usNumber));
  }
}

void QdLoginRoad::SendRealm(XUI::CXUI_Wnd* pkSelf) {
  if (!pkSelf || !pkSelf->VIsVisible()) return;
  const uint16_t usRealm = loginui::WindowNumber(pkSelf);
  // 0 means the window carries no realm number and is dropped silently; a closed realm is reported
  // to the player by IsRealmOpen.
  if (usRealm == 0 || !IsRealmOpen(usRealm, true)) return;
  // The selection has to be set before the reply arrives, because OnRecvChannelList finds the
  // realm through it.
  g_kNetwork.SetSelectedRealm(static_cast<int16_t>(usRealm));
  g_kNetwork.SendToLoginServer(MakeChannelListRequest(usRealm));
}

void QdLoginRoad::ReqChannelInfo(XUI::CXUI_Wnd* pkSelf) {
  if (pkSelf) RequestChannelList(loginui::WindowNumber(pkSelf));
}

void QdLoginRoad::SendChannel(XUI::CXUI_Wnd* pkSelf) {
  if (!pkSelf || !pkSelf->VIsVisible()) return;
  const uint16_t usChannel = loginui::WindowNumber(pkSelf);
  const uint16_t usRealm = static_cast<uint16_t>(g_kNetwork.GetSelectedRealm());
  QdChannel kChannel;
  // GetChannel answers 0 when it finds the channel; an unknown or closed one ends the click
  // without a message.
  if (m_kRealms.GetChannel(static_cast<int16_t>(usRealm), static_cast<int16_t>(usChannel), kChannel) != 0 ||
      !kChannel.IsAlive()) {
    return;
  }
  // The checked channel only has to be open: what goes out is the
  // selection, which the cards' proposal and SelectItem keep.
  const int16_t sSelected = g_kNetwork.GetSelectedChannel();
  const uint16_t usSelected = static_cast<uint16_t>(sSelected);
  // A successful send to the login server means the player is still on the login road, and the
  // choice is saved. A failed one falls through to the move inside the game, which goes by the
  // switch server.
  if (g_kNetwork.SendToLoginServer(MakeConnectChannelPacket(usRealm, usSelected))) {
    SaveConnectServer();
    return;
  }
  // Only the switch route compares with the connected channel: with 3 connected and 3 selected,
  // the player gets a warning and no move is sent.
  if (g_kNetwork.GetConnectedChannel() == sSelected) {
    AddWarnData(TTW(kSameChannelText), 1, false);
    return;
  }
  g_kNetwork.SendToSwitchServer(MakeChannelMovePacket(usRealm, usSelected));
}

void QdLoginRoad::LoginToChannel(XUI::CXUI_Wnd* pkSelf) {
  if (!pkSelf) return;
  // The custom data is a pair of 2-byte numbers, realm first: 2 and 5 select realm 2, channel 5.
  // Both are stored as the selection before the request goes out.
  uint16_t ausPair[2] = {0, 0};
  pkSelf->CopyCustomDataTo(ausPair, sizeof(ausPair));
  g_kNetwork.SetSelectedRealm(static_cast<int16_t>(ausPair[0]));
  g_kNetwork.SetSelectedChannel(static_cast<int16_t>(ausPair[1]));
  g_kNetwork.SendToLoginServer(MakeConnectChannelPacket(ausPair[0], ausPair[1]));
}

void QdLoginRoad::UIItemDeSelect(XUI::CXUI_Wnd* pkWnd, const std::string& kPrefix, int32_t iCount) {
  DeselectFirst(pkWnd, kPrefix, iCount, false);
}

void QdLoginRoad::UIItemDeSelect2(XUI::CXUI_Wnd* pkWnd, const std::string& kPrefix, int32_t iCount) {
  DeselectFirst(pkWnd, kPrefix, iCount, true);
}

void QdLoginRoad::CloseServerTuringCard() {
  XUI::CXUI_Wnd* pkWindow = loginui::ActiveWindow(L"FRM_DEFAULT_CHANNEL");
  XUI::CXUI_Wnd* pkTurn = loginui::Child(pkWindow, L"FRM_SV_TURN_CARD");
  XUI::CXUI_Wnd* pkCard = loginui::Child(pkWindow, L"FRM_CARD");
  // Both cards must exist before either changes, so the window is never left with the turning card
  // gone and nothing in its place.
  if (!pkTurn || !pkCard) return;
  pkTurn->VVisible(false);
  pkCard->VVisible(true);
}

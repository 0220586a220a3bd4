// The windows and requests beside the mission result: the ranking list,
// the coin item of the bonus panel and its box, the record holder's memo,
// the restart and the mission scripts that reach them.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/features/party/PartyChecks.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/win32/DebugOutput.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Each request starts with one of these types. The memo adds the record's GUID and the text, and
// the ranking adds the mission number; the restart and the coin box send the type alone.
constexpr uint16_t PT_C_N_REQ_MISSION_MEMO = 13409;
constexpr uint16_t PT_C_N_REQ_MISSION_RESTART_SIDE = 13410;
constexpr uint16_t PT_C_N_REQ_MISSION_RANK = 13445;
constexpr uint16_t PT_C_N_REQ_COIN_BOX = 13466;
constexpr int32_t kRankTitleText = 301205;
constexpr int32_t kRankOrdinalText = 401100;
constexpr int32_t kRankLevelText = 224;
// Added to an entry's class byte to find the class text: byte 3 reads text 30003.
constexpr int32_t kRankClassTextBase = 30000;
constexpr int32_t kCoinCountText = 401054;
constexpr int32_t kCoinShortText = 550005;
constexpr int32_t kMemoRefusedText = 700406;
constexpr uint32_t kMemoFilterKind = 128;
// UTF-16 units of a memo.
constexpr size_t kMemoUnits = 15;
constexpr uint32_t kTopRankColour = 0xFFC1320C;
constexpr uint32_t kRankColour = 0xFF4D3413;
constexpr int32_t kIconCell = 40;

// A null parent gives null, so nested lookups can be chained and only the last result needs a
// test.
XUI::CXUI_Wnd* SideChild(const XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return pkParent != nullptr ? pkParent->GetControl(kId) : nullptr;
}

void SetRankText(XUI::CXUI_Wnd* pkWnd, uint32_t uiColour, const std::wstring& kText) {
  if (pkWnd == nullptr) return;
  pkWnd->SetFontColor(uiColour);
  pkWnd->VSetText(kText);
}

// The first units of the text, a character of two units kept whole or not
// at all.
std::wstring CutToUnits(const std::wstring& kText, size_t uiUnits) {
  std::wstring kOut;
  size_t uiUsed = 0;
  for (wchar_t c : kText) {
    const size_t uiSize = static_cast<uint32_t>(c) > 0xFFFF ? 2 : 1;
    // The cut ends at the first character that does not fit, even if a shorter one follows: with
    // 14 of 15 units used, a two-unit character is dropped together with the rest of the text.
    if (uiUsed + uiSize > uiUnits) break;
    uiUsed += uiSize;
    kOut += c;
  }
  return kOut;
}

void SendSideRequest(uint16_t usType) {
  Kt::Stream kPacket(usType);
  g_kNetwork.SendPacket(kPacket);
}

bool PlayerLeadsTheParty() {
  Kt::GUID kPlayer;
  // The first call fills the GUID, so the party test must come second; without a player pilot the
  // answer is false.
  return QdPilotMan::Get().GetPlayerPilotGuid(kPlayer) && PartyChecks::IsPartyMaster(kPlayer);
}

}  // namespace

// Fills the list window from m_kResult, one row per entry in stored order. Nothing is sorted here,
// so an entry's index decides its rank. A control the layout lacks is skipped and the rest is
// still filled.
void QdMissionComplete::FillRankList() {
  XUI::CXUI_Wnd* pkList = XUI::CXUI_Manager::Instance().Activate(L"FRM_RANK_LIST", true, std::wstring());
  if (pkList == nullptr) return;
  const wchar_t* pcName = nullptr;
  // A mission without a name leaves the title empty rather than showing the suffix alone.
  const bool bNamed = GetDefString(UIScriptServices().MissionNo(), pcName) && pcName != nullptr;
  if (XUI::CXUI_Wnd* pkTitle = SideChild(pkList, L"SFRM_RANK_BG"))
    pkTitle->VSetText(bNamed ? std::wstring(pcName) + L" " + TTW(kRankTitleText) : std::wstring());
  // The bound is inclusive and capped at 6: index 2 lights stars 0 to 2, index 9 lights 0 to 6,
  // and a negative index lights none.
  for (int32_t i = 0; i <= std::min(m_kResult.GetLevelRangeIndex(), 6); ++i) {
    if (XUI::CXUI_Wnd* pkStar = SideChild(SideChild(pkList, L"IMG_STAR_BG" + std::to_wstring(i)), L"IMG_STAR"))
      pkStar->VVisible(true);
  }
  int32_t j = 0;
  for (const tagMissionResultEntry& kEntry : m_kResult.GetEntries()) {
    XUI::CXUI_Wnd* pkRow = SideChild(pkList, L"FRM_RANK_ELE" + std::to_wstring(j));
    const uint32_t uiColour = j < 3 ? kTopRankColour : kRankColour;
    // Up to here j is the zero-based row, afterwards the rank. It is raised before the null test
    // so that a missing row window does not shift the later ranks. The fourth entry uses
    // FRM_RANK_ELE3 and kRankColour, then shows 4; the first three get no number text.
    ++j;
    if (pkRow == nullptr) continue;
    if (j > 3) SetRankText(SideChild(pkRow, L"SFRM_RANK_NUM"), uiColour, std::to_wstring(j) + TTW(kRankOrdinalText));
    if (XUI::CXUI_Wnd* pkTime = SideChild(pkRow, L"SFRM_TIME_NUM")) {
      pkTime->SetFontColor(uiColour);
      FormatClearTime(pkTime, kEntry.iValue1);
    }
    SetRankText(SideChild(pkRow, L"SFRM_POINT_NUM"), uiColour, std::to_wstring(kEntry.iValue2));
    SetRankText(SideChild(pkRow, L"SFRM_LEVEL_NUM"), uiColour, TTW(kRankLevelText) + L"." + std::to_wstring(kEntry.iValue3));
    XUI::CXUI_Wnd* pkClass = SideChild(pkRow, L"SFRM_CLASS");
    SetRankText(pkClass, uiColour, TTW(kRankClassTextBase + kEntry.byFlag));
    // The icon is taken as the first child of the class window, so the layout has to keep it
    // there.
    if (XUI::CXUI_Wnd* pkIcon = pkClass != nullptr ? pkClass->GetChildAt(0) : nullptr) {
      pkIcon->VVisible(true);
      UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkIcon), kEntry.byFlag);
    }
    SetRankText(SideChild(pkRow, L"SFRM_NAME_TEXT"), uiColour, kEntry.kText1);
    SetRankText(SideChild(pkRow, L"SFRM_MEMO_TEXT"), uiColour, kEntry.kText2);
  }
}

// Works only in state 12. Once m_bRankInfo is set, the stored result is shown without asking
// again; otherwise only the request goes out and no window is opened here.
void QdMissionComplete::RequestRankInfo() {
  if (m_iState != 12) return;
  if (m_bRankInfo) {
    FillRankList();
    return;
  }
  Kt::Stream kPacket(PT_C_N_REQ_MISSION_RANK);
  kPacket.Push(m_kResult.GetMissionNo());
  g_kNetwork.SendPacket(kPacket);
}

// A cut item is refused whole: nothing of the panel changes.
void QdMissionComplete::OnCoinItem(Kt::Stream& kPacket) {
  QdBase_Item kItem;
  if (!kItem.ReadFromPacket(kPacket)) {
    win32::DebugOutput::WriteNarrow("QdMissionComplete::OnCoinItem: the item is cut short\n");
    return;
  }
  XUI::CXUI_Wnd* pkNext = XUI::CXUI_Manager::Instance().FindActive(L"FRM_MY_INFO_NEXT");
  XUI::CXUI_Wnd* pkCoin = SideChild(pkNext, L"SFRM_GADACOIN");
  XUI::CXUI_Wnd* pkImage = SideChild(pkCoin, L"IMG_GADACOIN");
  XUI::CXUI_Wnd* pkQuest = SideChild(pkNext, L"BTN_QS");
  // The image was found through the panel and the coin window, so testing it covers both. An item
  // that arrives while the panel is not active is dropped here.
  if (pkImage == nullptr || pkQuest == nullptr) return;
  pkQuest->VVisible(false);
  lwUIWnd(pkImage).SetCustomDataAsSItem(kItem);
  // Item number 0 hides the coin window, though the image and the count below are still refreshed.
  pkCoin->VVisible(kItem.ItemNo() != 0);
  XUI::ResourceHandle hImage = 0;
  XUI::SUVInfo kCells;
  if (UIScriptServices().ItemIconImage(kItem.ItemNo(), hImage, kCells)) {
    pkImage->SetDefaultImg(hImage);
    ShowCoinCells(*pkImage, kCells);
  } else {
    pkImage->ReleaseImage();
  }
  pkImage->SetInvalidate(true);
  if (XUI::CXUI_Wnd* pkText = SideChild(pkNext, L"FRM_COIN_TEXT1")) {
    // The difference is taken in 64 bits and floored at zero before it is narrowed: 10 and 3 show
    // 7, 3 and 10 show 0.
    const int64_t i64Left = int64_t{SaturatedAbs(m_kResult.GetCoinValue1())} - SaturatedAbs(m_kResult.GetCoinValue2());
    pkText->VSetText(FormatTTW(kCoinCountText, 0, static_cast<int32_t>(std::max<int64_t>(i64Left, 0))));
  }
}

void QdMissionComplete::ShowCoinCells(XUI::CXUI_Wnd& kImage, const XUI::SUVInfo& kCells) {
  kImage.SetUVInfo(kCells);
  // An icon of one cell by two is sized 40 by 80, before the scale of 2 is applied.
  kImage.SetImgSize(POINT2(kCells.U * kIconCell, kCells.V * kIconCell));
  kImage.SetScale(2.0f);
}

int32_t QdMissionComplete::GetDefenceExpText() const {
  // A value beyond 32 bits is pinned to the limit instead of wrapping: 3000000000 becomes
  // 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(m_kResult.i64Value, INT32_MIN, INT32_MAX));
}

// The bonus goes to the script first, even if the window turns out to lack a control. The left
// button's icon carries the cash item's number as raw bytes, so whoever reads it back must expect
// an int32_t. The stage is set only when that icon and the right button exist.
void QdMissionComplete::ShowDirectionChoice() {
  CallScript("SetDefenceBonusExp", GetDefenceExpText());
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_MISSION_SELECT_DIRECTION", false, L"");
  XUI::CXUI_Wnd* pkLeft = SideChild(pkWindow, L"BTN_USE_ITEM_LEFT");
  XUI::CXUI_Wnd* pkIcon = SideChild(pkLeft, L"ICN_SRC");
  if (pkIcon == nullptr || SideChild(pkWindow, L"BTN_USE_ITEM_RIGHT") == nullptr) return;
  const int32_t iCashItem = CallScriptInt("GetMissionCashItemNo");
  pkIcon->SetCustomData(&iCashItem, sizeof(iCashItem));
  CallScript("Set_DefenceSelectUI", CallScriptInt("GetDefenceStageNo"));
}

void QdMissionComplete::SelectCoinBox() {
  // Equal values pass: 3 against 3 sends the request, 2 against 3 only warns.
  if (m_kResult.GetCoinValue1() < m_kResult.GetCoinValue2()) {
    AddWarnDataTT(kCoinShortText, 0);
    return;
  }
  SendSideRequest(PT_C_N_REQ_COIN_BOX);
}

// Only the record holder may write, once the server allowed it.
void QdMissionComplete::SendMemo(const char* pcText) {
  if (m_kResult.kResultGuid.IsNull() || m_kResult.byResult == 0) return;
  std::wstring kMemo = pcText != nullptr ? UNI(pcText) : std::wstring();
  // The word check runs before the copy is taken, so the character filter judges the text as the
  // word check left it.
  QdChatMgrClient::Instance().BadWordCheck(kMemo);
  std::wstring kChecked = kMemo;
  // Line breaks are removed from the copy only, to keep them out of the filter's verdict; they
  // stay in the memo that is sent and count towards its 15 units.
  kChecked.erase(std::remove_if(kChecked.begin(), kChecked.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }),
                 kChecked.end());
  if (Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(kMemoFilterKind, kChecked)) {
    // A refused memo does not stop the request: the player is warned and an empty text is sent in
    // its place.
    kMemo.clear();
    AddWarnDataTT(kMemoRefusedText, 0);
  }
  Kt::Stream kPacket(PT_C_N_REQ_MISSION_MEMO);
  kPacket.Push(m_kResult.kResultGuid);
  kPacket.Push(CutToUnits(kMemo, kMemoUnits));
  g_kNetwork.SendPacket(kPacket);
}

void QdMissionComplete::RequestRestart() {
  // A party leader passes without CanRestart being asked. The state becomes 15 whether or not a
  // request went out.
  if (PlayerLeadsTheParty() || CanRestart()) SendSideRequest(PT_C_N_REQ_MISSION_RESTART_SIDE);
  m_iState = 15;
}

// The mission scripts' functions of the result.
void QdMissionComplete::RegisterMissionScripts(lua_State* L) {
  // The unary plus turns each lambda into a plain function pointer for def. Instance() is looked
  // up when the script calls, not at registration.
  lua_tinker::def(L, "SendMemo", +[](const char* pcText) { Instance().SendMemo(pcText); });
  lua_tinker::def(L, "SendReqRankInfo", +[] { Instance().RequestRankInfo(); });
  lua_tinker::def(L, "OnSelectGadaCoinBox", +[] { Instance().SelectCoinBox(); });
  lua_tinker::def(L, "GetMissionType", +[] { return Instance().GetMissionType(); });
  lua_tinker::def(L, "Send_PT_C_N_REQ_MISSION_RESTART", +[] { Instance().RequestRestart(); });
  lua_tinker::def(L, "CallMissionRetryUI", +[] { return lwUIWnd(Instance().OfferRetry()); });
}

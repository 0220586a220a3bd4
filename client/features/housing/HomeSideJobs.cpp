/*
 * Drives the side jobs of the current house, from the owner's settings to the visitor's price
 * boxes. Clicks in Lua ask for the house's record with a kind number, and the record that comes
 * back is what OpenHomeSideJob stores and ShowPriceBox reads. The setting window then sends one
 * start or cancel request per ticked service, and ProcessPacket handles the answers, asking for
 * the record again after a success. The shared state is the list manager's current house, so the
 * record must be stored before prices, remaining times or running services are read.
 */
#include "client/features/housing/HomeSideJobs.h"

#include <array>
#include <cwchar>
#include <string>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "rules/player/QdMyHome.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace HomeSideJobs {

namespace {

constexpr uint16_t kStartRequest = 17283;
constexpr uint16_t kStartAnswer = 17285;
constexpr uint16_t kCancelRequest = 17286;
constexpr uint16_t kCancelAnswer = 17288;
constexpr uint16_t kJudgedAnswer = 17291;
// Any value but 0 makes ServingHouse refuse the request.
constexpr uint16_t kAbilSaleState = 6106;
// These two numbers serve both as keys into the record's sideJobs and as the service number in the
// start and cancel requests.
constexpr uint32_t kRepair = 1;
constexpr uint32_t kEnchant = 2;
constexpr int32_t kSecondsPerDay = 86400;
constexpr const wchar_t* kSettingId = L"SFRM_HOME_SIDE_JOB";
// The order matches the buttons CBTN_RADIO1 to CBTN_RADIO5, and the first entry is the period used
// when no button is ticked.
constexpr std::array<int32_t, 5> kPeriodDays{1, 3, 7, 15, 30};
// Period buttons shown by the house's side-job grade.
constexpr std::array<int32_t, 5> kButtonsByGrade{0, 1, 3, 4, 5};

// One row per record kind that shows a price: which side job and sub-kind give the value, which
// text lines make up the box, and the box type passed on to the OK/cancel box.
struct SPriceBox {
  uint8_t byKind;
  uint32_t uiNumber;
  int32_t iSubKind;
  std::array<int32_t, 3> aiLines;  // 0: no line
  int32_t iBoxType;
  // True puts the value into the first line alone; false replaces the mark in the joined text, so
  // it may stand in a later line.
  bool bMarkFirstLineOnly;
};
// Kind 8, for example, prices side job 4 if its sub-kind is 1 and shows three lines in box type
// 46. Kind 12 has two lines, because the 0 in third place ends its text.
constexpr std::array<SPriceBox, 7> kPriceBoxes{{
    {8, 4, 1, {201619, 201620, 201621}, 46, true},
    {9, 4, 2, {201622, 201620, 201621}, 47, false},
    {10, 8, 1, {201624, 201625, 201626}, 48, false},
    {11, 8, 3, {201627, 201625, 201626}, 49, false},
    {12, 2, 3, {201629, 201630, 0}, 50, false},
    {13, 2, 1, {201616, 0, 0}, 44, false},
    {14, 1, 1, {201614, 0, 0}, 43, false},
}};

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

SHouseInfo& Current() { return QdHomeListMgr::Instance().CurrentHouse(); }

QdHome* WorldHome() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetHome() : nullptr;
}

std::wstring OneDecimal(double dValue) {
  wchar_t acText[64] = {};
  std::swprintf(acText, sizeof(acText) / sizeof(acText[0]), L"%.1f", dValue);
  return acText;
}

std::wstring Marked(const std::wstring& kText, const std::wstring& kMark) {
  Kt::vstring kMarked(kText);
  kMarked.Replace(L"#MARK1#", kMark);
  return static_cast<std::wstring>(kMarked);
}

// The house may take service requests: not while in auction or blocked.
QdMyHome* ServingHouse() {
  // A missing or unavailable house unit gives null without a message from here; only the sale
  // state shows its own box.
  QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return nullptr;
  if (pkHouse->GetAbil(kAbilSaleState) != 0) {
    ShowBox(70097);
    return nullptr;
  }
  return pkHouse;
}

// True means only that the request was sent; the record itself arrives later.
bool AskRecord(uint8_t byKind) {
  const QdMyHome* pkHouse = ServingHouse();
  if (pkHouse == nullptr) return false;
  HomeChecks::RequestMyHomeInfo(pkHouse->GetHomeAddress(), byKind);
  return true;
}

bool OnClickMyHomeSideJobOnMaid() { return AskRecord(6); }

// True also without a house unit.
bool AskServiceRecord(uint8_t byKind) {
  // Only the missing unit is answered with true. A house in its sale state still shows the box and
  // gives false, through AskRecord.
  if (HomeChecks::CurrentHouseUnit() == nullptr) return true;
  return AskRecord(byKind);
}
bool OnClickRepairService() { return AskServiceRecord(14); }
bool OnClickEnchantService() { return AskServiceRecord(13); }

// A maid's service menu: the maid must stand on a furniture item of the
// house that has not expired.
template <uint8_t Kind>
void AskMaidService(lwGUID kNpc) {
  const QdMyHome* pkHouse = ServingHouse();
  QdHome* pkHome = WorldHome();
  if (pkHouse == nullptr || pkHome == nullptr) return;
  if (!pkHome->HasNpcFurniture(kNpc.GetGUID())) return ShowBox(201511);
  HomeChecks::RequestMyHomeInfo(pkHouse->GetHomeAddress(), Kind);
}

void OnClickMyHomeSideJobNpcMove(lwGUID kNpc) {
  if (QdHome* pkHome = WorldHome()) pkHome->MoveNpcFurniture(kNpc.GetGUID());
}

void OnClickMyHomeSideJobNpcRemove(lwGUID kNpc) {
  if (QdHome* pkHome = WorldHome()) pkHome->RemoveNpcFurniture(kNpc.GetGUID());
}

// Null covers a missing parent, a missing control and a control of another type, so callers need a
// single test.
XUI::CXUI_CheckButton* Tick(XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return pkParent != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(pkParent->GetControl(kId)) : nullptr;
}

bool IsTicked(XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  const XUI::CXUI_CheckButton* pkTick = Tick(pkParent, kId);
  return pkTick != nullptr && pkTick->GetCheckState();
}

// Control names count from 1, so index 0 is CBTN_RADIO1.
std::wstring RadioId(size_t uiIndex) { return L"CBTN_RADIO" + std::to_wstring(uiIndex + 1); }

// Shows as many period buttons as the house's grade allows and unticks the visible ones other than
// the selected, which makes the check buttons act as a radio group. iSelected counts from 1, and
// its own button is not ticked here. Grade 2 shows three buttons, for 1, 3 and 7 days.
bool OnClickMyHomeSideJobPeriodRadioButton(lwUIWnd kPanel, int32_t iSelected) {
  const QdHome* pkHome = WorldHome();
  XUI::CXUI_Wnd* pkWnd = kPanel.GetWnd();
  if (pkHome == nullptr || pkWnd == nullptr) return false;
  const int32_t iGrade = pkHome->GetSideJobGrade();
  // A grade the table does not know shows no button.
  const int32_t iCount =
      iGrade >= 0 && iGrade < static_cast<int32_t>(kButtonsByGrade.size()) ? kButtonsByGrade[static_cast<size_t>(iGrade)] : 0;
  for (size_t i = 0; i < kPeriodDays.size(); ++i) {
    XUI::CXUI_Wnd* pkButton = pkWnd->GetControl(RadioId(i));
    if (pkButton == nullptr) continue;
    const int32_t iNumber = static_cast<int32_t>(i) + 1;
    pkButton->VVisible(iNumber <= iCount);
    if (iNumber <= iCount && iNumber != iSelected) {
      if (auto* pkTick = dynamic_cast<XUI::CXUI_CheckButton*>(pkButton)) pkTick->SetCheckState(false);
    }
  }
  return true;
}

// The ticked services of the setting window; false, with the message, when
// none is ticked.
bool TickedServices(XUI::CXUI_Wnd* pkWindow, bool& bRepair, bool& bEnchant) {
  XUI::CXUI_Wnd* pkPanel = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_BODY_BG_SD") : nullptr;
  bRepair = IsTicked(pkPanel, L"CBTN_REPAIR");
  bEnchant = IsTicked(pkPanel, L"CBTN_ENCHANT");
  if (bRepair || bEnchant) return true;
  ShowBox(201648);
  return false;
}

// A null period leaves that field out: a cancel request carries the service number alone, a start
// request the number and then the seconds.
void SendKind(uint16_t usType, uint32_t uiKind, const int32_t* piSeconds) {
  Kt::Stream kPacket(usType);
  kPacket.Push(uiKind);
  if (piSeconds != nullptr) kPacket.Push(*piSeconds);
  g_kNetwork.SendPacket(kPacket);
}

bool OnClickMyHomeSideJobOK(lwUIWnd kWnd) {
  bool bRepair = false;
  bool bEnchant = false;
  if (!TickedServices(kWnd.GetWnd(), bRepair, bEnchant)) return false;
  // The window needs no further null test, since TickedServices succeeds only after finding a tick
  // inside this very panel.
  XUI::CXUI_Wnd* pkPanel = kWnd.GetWnd()->GetControl(L"SFRM_BODY_BG_SD");
  // One day stands unless a ticked button says otherwise. With the third button ticked the period
  // is 7 days, sent as 7 * 86400 = 604800 seconds.
  int32_t iDays = kPeriodDays[0];
  for (size_t i = 0; i < kPeriodDays.size(); ++i) {
    if (IsTicked(pkPanel, RadioId(i))) {
      iDays = kPeriodDays[i];
      break;
    }
  }
  const int32_t iSeconds = iDays * kSecondsPerDay;
  if (bRepair) SendKind(kStartRequest, kRepair, &iSeconds);
  if (bEnchant) SendKind(kStartRequest, kEnchant, &iSeconds);
  return true;
}

bool HasSideJob(uint32_t uiNumber) { return Current().sideJobs.count(uiNumber) != 0; }

bool IsRepairService() { return HasSideJob(kRepair); }

// Unlike repair, where an entry of whatever kind counts, enchanting counts as running only when
// its entry has kind 1.
bool IsEnchantService() {
  const auto it = Current().sideJobs.find(kEnchant);
  return it != Current().sideJobs.end() && it->second.kind == 1;
}

bool OnClickMyHomeSideJobSettingCancel(lwUIWnd kWnd) {
  bool bRepair = false;
  bool bEnchant = false;
  if (!TickedServices(kWnd.GetWnd(), bRepair, bEnchant)) return false;
  // Both services are checked before anything is sent: if repair and enchanting are ticked but
  // only repair runs, neither is cancelled.
  if ((bRepair && !IsRepairService()) || (bEnchant && !IsEnchantService())) {
    ShowBox(201653);
    return false;
  }
  if (bRepair) SendKind(kCancelRequest, kRepair, nullptr);
  if (bEnchant) SendKind(kCancelRequest, kEnchant, nullptr);
  return true;
}

bool OnCallMyHomeSideJobRemainText(lwUIWnd kWnd, int32_t iKind) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr) return false;
  // Cleared first, so that a service that is not running leaves an empty text rather than the time
  // shown before.
  pkWnd->VSetText(std::wstring());
  // A kind that is no service shows the text with nothing left.
  Kt::PackedTime kLeft;
  const auto uiKind = static_cast<uint32_t>(iKind);
  if (uiKind == kRepair || uiKind == kEnchant) {
    const bool bRuns = uiKind == kRepair ? IsRepairService() : IsEnchantService();
    // The end iterator stands for both cases, a service that does not run and a missing entry, and
    // one test below handles them.
    const auto it = bRuns ? Current().sideJobs.find(uiKind) : Current().sideJobs.end();
    if (it == Current().sideJobs.end()) return false;
    // The record's time is read as a span here: its day, hour and minute fill the marks directly,
    // with no clock involved.
    kLeft = it->second.time;
  }
  Kt::vstring kText(TTW(201652));
  kText.Replace(L"#MARK1#", std::to_wstring(kLeft.Day()));
  kText.Replace(L"#MARK2#", std::to_wstring(kLeft.Hour()));
  kText.Replace(L"#MARK3#", std::to_wstring(kLeft.Minute()));
  pkWnd->VSetText(static_cast<std::wstring>(kText));
  return true;
}

// The side job's price: the house's base value, and that value at the
// side-job table's rate. The side-job table (each side job's rate and the
// setting window's comment value) is placed nowhere in the table dump, so
// every rate reads 0 and the comment keeps its mark.
bool OnCheckSideJobList(lwUIWnd kWnd, int32_t /*iNumber*/) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  XUI::CXUI_Wnd* pkPanel = pkWnd != nullptr ? pkWnd->GetControl(L"SFRM_BODY_BG_SD") : nullptr;
  if (pkPanel == nullptr) return false;
  Kt::vstring kText(TTW(201609));
  kText.Replace(L"#MARK1#", std::to_wstring(Current().sideJobBase));
  kText.Replace(L"#MARK2#", OneDecimal(0.0));
  pkPanel->VSetText(static_cast<std::wstring>(kText));
  return true;
}

// On a failure the setting window stays open with the owner's ticks. On success it closes, and the
// record is asked for again because the answer is read only for its result, while the running
// services are taken from the stored record.
void RecvSettingAnswer(Kt::Stream& kPacket, int32_t iTextNo) {
  if (!HomeTexts::CheckResultOf(kPacket)) return;
  CloseHomeWindow(kSettingId);
  ShowBox(iTextNo);
  RequestHomeSideJobInfo();
}

}  // namespace

// A rate of 250 on a base of 40 gives 250 / 100.0 * 40 = 100. Dividing by a floating-point number
// keeps the fraction that OneDecimal shows later.
double GetSideJobValue(uint32_t uiNumber, int32_t iSubKind) {
  const auto it = Current().sideJobs.find(uiNumber);
  if (it == Current().sideJobs.end() || it->second.kind != iSubKind) return 0.0;
  return it->second.rate / 100.0 * Current().sideJobBase;
}

void OpenHomeSideJob(const SHouseInfo& kHouse) {
  // Stored before the window opens, so that its script callbacks, which read the current house,
  // already see this record. It stays stored even if the window cannot be opened.
  Current() = kHouse;
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(kSettingId);
  if (pkWindow == nullptr) return;
  SetChildText(pkWindow, L"SFRM_COMMENT", TTW(201601));
  XUI::CXUI_Wnd* pkPanel = pkWindow->GetControl(L"SFRM_BODY_BG_SD");
  if (pkPanel == nullptr) return;
  for (size_t i = 0; i < kPeriodDays.size(); ++i) {
    XUI::CXUI_Wnd* pkButton = pkPanel->GetControl(RadioId(i));
    SetChildText(pkButton, L"FRM_TEXT", Marked(TTW(201608), std::to_wstring(kPeriodDays[i])));
  }
  // Called directly, as a click on the first button would be, to hide the periods beyond the
  // house's grade from the start.
  OnClickMyHomeSideJobPeriodRadioButton(lwUIWnd(pkPanel), 1);
}

// The first row of the kind wins; a kind without a row shows nothing.
void ShowPriceBox(uint8_t byKind) {
  for (const SPriceBox& kBox : kPriceBoxes) {
    if (kBox.byKind != byKind) continue;
    // A record without the matching side job still opens the box, with 0.0 as its value.
    const std::wstring kValue = OneDecimal(GetSideJobValue(kBox.uiNumber, kBox.iSubKind));
    std::wstring kText = kBox.bMarkFirstLineOnly ? Marked(TTW(kBox.aiLines[0]), kValue) : TTW(kBox.aiLines[0]);
    // Stops at the first 0, so the lines of a row must be filled from the front without gaps.
    for (size_t i = 1; i < kBox.aiLines.size() && kBox.aiLines[i] != 0; ++i) kText += L"\n" + TTW(kBox.aiLines[i]);
    if (!kBox.bMarkFirstLineOnly) kText = Marked(kText, kValue);
    CallOkCancelBox(kText, 96, 97, nullptr, true, kBox.iBoxType, nullptr, true);
    return;
  }
}

void RequestHomeSideJobInfo() {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse != nullptr) HomeChecks::RequestMyHomeInfo(pkHouse->GetHomeAddress(), HomeChecks::kInfoFirstCurrent);
}

// True means that the type belongs here, even when the answer reports a failure or ends early.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case kStartAnswer: RecvSettingAnswer(kPacket, 201611); return true;
    case kCancelAnswer: RecvSettingAnswer(kPacket, 201610); return true;
    // This answer is read only for its result: a failure gets its usual message, a success changes
    // nothing here.
    case kJudgedAnswer: HomeTexts::CheckResultOf(kPacket); return true;
    default: return false;
  }
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnClickMyHomeSideJobOnMaid", &OnClickMyHomeSideJobOnMaid);
  lua_tinker::def(L, "OnClickRepairService", &OnClickRepairService);
  lua_tinker::def(L, "OnClickEnchantService", &OnClickEnchantService);
  // The numbers 8 to 12 are the record kinds these entries ask for, and they must match the rows
  // of kPriceBoxes for the right price box to follow.
  lua_tinker::def(L, "OnClickMyHomeSideJobSoulGold", &AskMaidService<8>);
  lua_tinker::def(L, "OnClickMyHomeSideJobSoulCount", &AskMaidService<9>);
  lua_tinker::def(L, "OnClickMyHomeSideJobSocketGold", &AskMaidService<10>);
  lua_tinker::def(L, "OnClickMyHomeSideJobSocketRate", &AskMaidService<11>);
  lua_tinker::def(L, "OnClickMyHomeSideJobEnchantRate", &AskMaidService<12>);
  lua_tinker::def(L, "OnClickMyHomeSideJobNpcMove", &OnClickMyHomeSideJobNpcMove);
  lua_tinker::def(L, "OnClickMyHomeSideJobNpcRemove", &OnClickMyHomeSideJobNpcRemove);
  lua_tinker::def(L, "OnClickMyHomeSideJobPeriodRadioButton", &OnClickMyHomeSideJobPeriodRadioButton);
  lua_tinker::def(L, "OnClickMyHomeSideJobOK", &OnClickMyHomeSideJobOK);
  lua_tinker::def(L, "OnClickMyHomeSideJobSettingCancel", &OnClickMyHomeSideJobSettingCancel);
  lua_tinker::def(L, "IsRepairService", &IsRepairService);
  lua_tinker::def(L, "IsEnchantService", &IsEnchantService);
  lua_tinker::def(L, "OnCallMyHomeSideJobRemainText", &OnCallMyHomeSideJobRemainText);
  lua_tinker::def(L, "OnCheckSideJobList", &OnCheckSideJobList);
}

}  // namespace HomeSideJobs

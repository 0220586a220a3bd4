/*
 * Runs the costume mix from the table packet to the handed-over items. The gacha data refills the
 * gamble machine, and from it the levels, grade points, pages and main texts are rebuilt. Each
 * change of the mix point goes through SetCurMixPoint, which looks up the level reached and
 * switches the preview and start button. ReqMixUpReady sends the filled slots; the answers then
 * bring the reload count, the roulette and the received items, after which the slots are emptied.
 * Region 1 takes its own path twice: it confirms before sending and takes the result without a
 * roulette.
 */
#include "client/features/trade/QdCostumeMixMgr.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/GachaLists.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdCSGachaMgr.h"
#include "client/features/trade/QdIGGachaMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPacket.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/IWorld.h"
#include "rules/items/QdGambleMachine.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr uint16_t kGachaData = 17505;
constexpr uint16_t kMixAnswer = 17518;
constexpr uint16_t kRoulette = 17520;
constexpr uint16_t kReceived = 17522;
constexpr uint16_t kNothingToMix = 17523;
constexpr uint16_t kEarnBroadcast = 17524;
// The part the pages are first built for. GetGradeCount counts the same number as the normal
// grade, with 12 to 15 for the grades above it.
constexpr uint8_t kFirstPart = 11;

int32_t CurrentRegion() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion(); }

// Takes the text by value and returns it, so calls can be nested to fill several keys of one text,
// as with #MIN# and #MAX#.
std::wstring Replaced(std::wstring kText, const std::wstring& kKey, int32_t iValue) {
  ReplaceAll(kText, kKey, Kt::vstring(std::to_wstring(iValue)));
  return kText;
}

void SendPacket(uint16_t wType) { g_kNetwork.SendPacket(Kt::Stream(wType)); }

}  // namespace

void QdCostumeMixMgr::MessageBox(int32_t iText) { CallScript("CommonMsgBoxByTextTable", iText, 1); }

QdCostumeMixMgr& QdCostumeMixMgr::Instance() {
  static QdCostumeMixMgr kManager;
  return kManager;
}

XUI::CXUI_Wnd* QdCostumeMixMgr::MixWindow() {
  return FindChild(FindActiveWindow(L"FRM_CASH_SHOP"), L"SFRM_COSTUME_MIX");
}

// True means that the type belongs here, not that the packet was good: handlers deal with cut or
// refused answers themselves and the result is still true.
bool QdCostumeMixMgr::ProcessPacket(uint16_t wType, Kt::Stream& kPacket) {
  switch (wType) {
    case kGachaData: OnGachaData(kPacket); return true;
    case kMixAnswer: OnMixAnswer(kPacket); return true;
    case kRoulette: OnRoulette(kPacket); return true;
    case kReceived: OnReceived(kPacket); return true;
    case kNothingToMix: MessageBox(790631); return true;
    case kEarnBroadcast: OnEarnBroadcast(kPacket); return true;
    default: return false;
  }
}

SGachaPagesLook QdCostumeMixMgr::PagesLook() {
  SGachaPagesLook kLook;
  kLook.containerPath = {L"SFRM_COSTUME_MIX", L"SFRM_EXPECT_RESULT", L"FRM_ITEM_LIST"};
  kLook.itemsPerPage = 24;
  kLook.rarePerPageScript = "CostumeMix_MaxRareItemCntOnPage";
  kLook.rarePositionScript = "CostumeMix_SetRareUIPos";
  kLook.rarePictureSize = 493;
  kLook.hideEmptyRareCells = true;
  return kLook;
}

// SetCurMixPoint(0) also calls the script, so the preview and the start button are disabled along
// with the stored point. A point of 0 stays below any minimum above 0, so the old levels are not
// looked up on the way.
void QdCostumeMixMgr::Reset() {
  m_kPages.Reset();
  m_kPreview.Clear();
  SetCurMixPoint(0);
  m_iMinMixPoint = 0;
  m_iMaxMixPoint = 0;
  m_kLevels.clear();
  m_kGradePoints.clear();
  EmptySlots();
  ClearAllSlotUI();
  m_kRoll.Clear();
}

void QdCostumeMixMgr::OnGachaData(Kt::Stream& kPacket) {
  // Runs before the packet is read, so slots and points are emptied even when the data turns out
  // to be cut. In that case the levels are rebuilt from whatever the machine still holds.
  Reset();
  QdGambleMachine& kMachine = Kt::TSingleton<QdGambleMachine>::Instance();
  if (!kMachine.ReadFromPacket(kPacket)) DispatchDebugLine("[QdCostumeMixMgr] gacha data cut short; the last stays\n");
  QdGambleMachineImpl::CONT_MIX_RULE kRules;
  kMachine.CopyMixRules(kRules);
  for (const auto& [iPoint, kRule] : kRules) {
    SMixPointLevel& kLevel = m_kLevels[iPoint];
    // Repeated parts are kept on purpose of counting: groups 11, 11 and 13 later give two normal
    // cells and one special.
    for (const tagGambleMixGroup& kGroup : kRule.kGroups) kLevel.cellParts.push_back(kGroup.byGroup);
  }
  if (!m_kLevels.empty()) {
    // The map is ordered by point, so its first and last keys are the lowest and highest level.
    m_iMinMixPoint = m_kLevels.begin()->first;
    m_iMaxMixPoint = m_kLevels.rbegin()->first;
  }
  kMachine.CopyGradePoints(m_kGradePoints);
  const CUnit* pkPlayer = LocalPlayerUnit();
  // Without a player the levels and grade points are already stored, but neither the pages nor the
  // window's texts and level table are built.
  if (pkPlayer == nullptr) return;
  m_kPages.CopyMachineTables(*pkPlayer);
  m_kPages.BuildPart(kFirstPart);
  DrawMainTexts();
  BuildLevelTable();
}

// Each row holds as many levels as its builder has buttons.
bool QdCostumeMixMgr::BuildLevelTable() const {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(
      FindChild(FindChild(FindChild(MixWindow(), L"SFRM_EXPECT_RESULT"), L"FRM_PREVIEW_ROULLET_TBL"), L"LST_PREVIEW"));
  if (m_kLevels.empty() || pkList == nullptr) return false;
  pkList->ClearList();
  // A trial row, added only to count the buttons its builder makes. The list is cleared again
  // before the real rows go in.
  XUI::tagListItem* pkProbe = pkList->AddItem(std::wstring(), 0);
  auto* pkBuilder = pkProbe != nullptr && pkProbe->pWnd != nullptr
                        ? dynamic_cast<XUI::CXUI_Builder*>(FindChild(pkProbe->pWnd, L"BLD_BTN_PREVIEW"))
                        : nullptr;
  const int32_t iPerRow = pkBuilder != nullptr ? pkBuilder->CountX() * pkBuilder->CountY() : 0;
  pkList->ClearList();
  if (iPerRow <= 0) return false;
  auto kLevel = m_kLevels.begin();
  // Rounds up so that a partly filled last row is counted: 10 levels at 4 per row give (10 + 3) /
  // 4 = 3 rows.
  const size_t uiRows = (m_kLevels.size() + static_cast<size_t>(iPerRow) - 1) / static_cast<size_t>(iPerRow);
  for (size_t uiRow = 0; uiRow < uiRows; ++uiRow) {
    XUI::tagListItem* pkRow = pkList->AddItem(std::wstring(), 0);
    if (pkRow == nullptr || pkRow->pWnd == nullptr) return false;
    for (int32_t i = 0; i < iPerRow; ++i) {
      XUI::CXUI_Wnd* pkButton = FindChild(pkRow->pWnd, L"BTN_PREVIEW" + std::to_wstring(i));
      if (pkButton == nullptr) continue;
      // Past the last level the row's remaining buttons are hidden; with 10 levels in 3 rows of 4
      // that is two buttons.
      if (kLevel == m_kLevels.end()) {
        pkButton->VVisible(false);
        continue;
      }
      // The button carries the level's point itself, not its index, so whoever reads it back must
      // use the same integer type.
      pkButton->SetCustomData(&kLevel->first, sizeof kLevel->first);
      SetChildText(pkButton, L"FRM_TEXT", std::to_wstring(kLevel->first));
      ++kLevel;
    }
  }
  // Starts the preview on the lowest level. This is safe from an empty map because of the test at
  // the top.
  return ShowSubUIPreviewRoulletTbl(m_kLevels.begin()->first);
}

void QdCostumeMixMgr::OnMixAnswer(Kt::Stream& kPacket) {
  // ReadResult has taken the result off the stream, so the next value is the reload count. A
  // refused or cut answer leaves the earlier count in place.
  if (!QdCSGachaMgr::ReadResult(kPacket, "mix answer")) return;
  int32_t iReloads = 0;
  if (!kPacket.Pop(iReloads)) return DispatchDebugLine("[QdCostumeMixMgr] mix answer without its reload count\n");
  m_kRoll.SetRemainReloadCnt(iReloads);
}

void QdCostumeMixMgr::OnRoulette(Kt::Stream& kPacket) {
  // Cleared before the result is looked at, so a refused roulette does not leave the items of the
  // roll before it.
  m_kRoll.ClearItems();
  if (!QdCSGachaMgr::ReadResult(kPacket, "roulette") || !m_kRoll.ReadRoulette(kPacket)) return;
  // In region 1 the items are requested at once, and neither the roulette script nor its window is
  // called.
  if (CurrentRegion() == 1) return SendPacket(kTakeRequest);
  CallScriptBool("CostumeMix_CallRoulette");
  m_kRoll.ShowRoulette(L"FRM_COSTUMEMIX_ROULETTE", true);
}

void QdCostumeMixMgr::OnReceived(Kt::Stream& kPacket) {
  m_kRoll.ClearResultItems();
  // On a refused answer the slots and the mix point stay as they are; only a good one reaches
  // ClearSlotInfo.
  if (!QdCSGachaMgr::ReadResult(kPacket, "received items")) return;
  QdCSGachaMgr::NotifyEarnItems(kPacket);
  ClearSlotInfo();
}

void QdCostumeMixMgr::OnEarnBroadcast(Kt::Stream& kPacket) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  const int32_t iAttr = pkWorld->GetAttr();
  // In worlds with one of these attributes the news is dropped before anything is read from the
  // packet.
  if (iAttr == 35 || iAttr == 65 || iAttr == 8192) return;
  std::wstring kName;
  std::vector<QdBase_Item> kItems;
  if (!kPacket.Pop(kName)) return;
  PopGachaList(kPacket, kLeastItemPacketBytes, kItems);
  // Only the first item of the list is announced; a list that yields no items shows nothing.
  if (!kItems.empty()) QdIGGachaMgr::ShowEarnNews(kName, kItems.front());
}

// An unknown grade counts as 0 points, which DrawMainTexts writes into the text and treats as a
// grade not in use.
int32_t QdCostumeMixMgr::GradePoint(int32_t iGrade) const {
  const auto kFound = m_kGradePoints.find(iGrade);
  return kFound != m_kGradePoints.end() ? kFound->second : 0;
}

void QdCostumeMixMgr::DrawMainTexts() const {
  XUI::CXUI_Wnd* pkMix = MixWindow();
  // Ordered by grade, since the loop below reads entry iGrade - 1; a row in another place would
  // show the wrong grade's points.
  static constexpr std::pair<const wchar_t*, int32_t> akFields[] = {{L"SFRM_NOMAL_POINT", 790698},
                                                                    {L"SFRM_ADV_POINT", 790699},
                                                                    {L"SFRM_SPCL_POINT", 790700},
                                                                    {L"SFRM_ARTIFACT_POINT", 790715},
                                                                    {L"SFRM_LEGND_POINT", 790716}};
  for (int32_t iGrade = 1; iGrade <= 5; ++iGrade) {
    XUI::CXUI_Wnd* pkField = FindChild(pkMix, akFields[iGrade - 1].first);
    if (pkField == nullptr) return;
    pkField->VSetText(Replaced(TTW(akFields[iGrade - 1].second), L"#POINT#", GradePoint(iGrade)));
  }
  // Searches downwards for the highest grade worth any points and tells the script only that one.
  // With points 1, 3, 5, 0, 0 for grades 1 to 5 it passes 3.
  for (int32_t iGrade = 5; iGrade >= 1; --iGrade) {
    if (GradePoint(iGrade) <= 0) continue;
    CallScript("CostumeMix_InitMainUI", lwUIWnd(pkMix), iGrade);
    break;
  }
  SetChildText(pkMix, L"SFRM_MIN_MAX_TEXT",
               Replaced(Replaced(TTW(790696), L"#MIN#", m_iMinMixPoint), L"#MAX#", m_iMaxMixPoint));
}

// A point between levels takes the nearest level below it; one above the
// table the highest.
bool QdCostumeMixMgr::GetGradeCount(int32_t iPoint, SGradeCount& kOut) const {
  // On false kOut is left unchanged, so callers must start from a count of their own.
  if (m_kLevels.empty() || iPoint < m_iMinMixPoint) return false;
  iPoint = std::min(iPoint, m_iMaxMixPoint);
  auto kLevel = m_kLevels.find(iPoint);
  if (kLevel == m_kLevels.end()) {
    // The search starts from the highest level's point as the distance to beat. With levels 10, 20
    // and 40 a point of 35 gives distances 25, 15 and -5; the negative one is skipped and level 20
    // wins.
    int64_t i64Best = m_kLevels.rbegin()->first;
    for (auto kIt = m_kLevels.begin(); kIt != m_kLevels.end(); ++kIt) {
      const int64_t i64Distance = int64_t{iPoint} - kIt->first;
      if (i64Distance > 0 && i64Distance < i64Best) {
        kLevel = kIt;
        i64Best = i64Distance;
      }
    }
    if (kLevel == m_kLevels.end()) return false;
  }
  kOut = SGradeCount();
  // Each entry is one cell of the roulette, so equal parts add up. Parts outside 11 to 15 are not
  // counted.
  for (const uint8_t byPart : kLevel->second.cellParts) {
    switch (byPart) {
      case 11: ++kOut.normal; break;
      case 12: ++kOut.advanced; break;
      case 13: ++kOut.special; break;
      case 14: ++kOut.artifact; break;
      case 15: ++kOut.legend; break;
      default: break;
    }
  }
  return true;
}

// A negative point is refused without any change. Otherwise the point is stored first, and the
// script is told about the start button on every call, also when the point is the same as before.
bool QdCostumeMixMgr::SetCurMixPoint(int32_t iPoint) {
  if (iPoint < 0) return false;
  m_iCurMixPoint = iPoint;
  bool bDisabled = true;
  // A minimum of 0 means that no levels are loaded, so the preview and the start button stay
  // disabled whatever the point.
  if (m_iMinMixPoint > 0 && iPoint >= m_iMinMixPoint) {
    SGradeCount kCount;
    if (GetGradeCount(iPoint, kCount)) {
      CallScript("CostumeMix_SetPreviewRoulletTbl_MainUI", kCount.legend, kCount.artifact, kCount.special,
                 kCount.advanced);
      bDisabled = false;
    } else {
      MessageBox(790727);
    }
  }
  if (bDisabled) CallScript("CostumeMix_DisablePreviewRoulletTbl_MainUI");
  CallScript("CostumeMix_DisableStartBtn", bDisabled);
  return true;
}

bool QdCostumeMixMgr::AddMixPoint(int32_t iPoint) {
  // Added in 64 bits so that the range test sees the true sum: 2147483647 plus 1 is refused
  // instead of overflowing. Adding -5 to 3 is refused as well, and the point stays 3.
  const int64_t i64Sum = int64_t{m_iCurMixPoint} + iPoint;
  if (i64Sum < 0 || i64Sum > INT32_MAX) return false;
  return SetCurMixPoint(static_cast<int32_t>(i64Sum));
}

std::wstring QdCostumeMixMgr::GetCurrentPointState() const {
  return Replaced(Replaced(TTW(790709), L"#CURRENT#", m_iCurMixPoint), L"#MAX#", m_iMaxMixPoint);
}

// A point without a level shows zero for the grades instead of leaving the last preview standing.
// The result only tells whether the table window was found; the script is called either way.
bool QdCostumeMixMgr::ShowSubUIPreviewRoulletTbl(int32_t iPoint) const {
  SGradeCount kCount;
  if (!GetGradeCount(iPoint, kCount)) kCount = SGradeCount();
  XUI::CXUI_Wnd* pkTable =
      FindChild(FindChild(MixWindow(), L"SFRM_EXPECT_RESULT"), L"FRM_PREVIEW_ROULLET_TBL");
  SetChildText(pkTable, L"SFRM_EXPECT_TEXT", Replaced(TTW(790712), L"#PREVIEW_POINT#", iPoint));
  CallScript("CostumeMix_SetPreviewRoulletTbl_UnderTab", kCount.legend, kCount.artifact, kCount.special,
             kCount.advanced);
  return pkTable != nullptr;
}

bool QdCostumeMixMgr::DecRemainReloadCnt() { return m_kRoll.DecRemainReloadCnt(L"FRM_COSTUMEMIX_ROULETTE"); }

// Ends a round but, unlike Reset, keeps the levels, grade points and pages, so another mix can
// begin without a new table packet.
void QdCostumeMixMgr::ClearSlotInfo() {
  SetCurMixPoint(0);
  EmptySlots();
  ClearAllSlotUI();
  m_kRoll.Clear();
  CallScript("CostumeMix_HideSeletedCover");
}

void QdCostumeMixMgr::EmptySlots() { m_kSlots.fill(SCostumeMixSlot()); }

void QdCostumeMixMgr::ReqMixUpReady() const {
  const int32_t iFilled = static_cast<int32_t>(
      std::count_if(m_kSlots.begin(), m_kSlots.end(), [](const SCostumeMixSlot& kSlot) { return kSlot.filled != 0; }));
  // The number of filled slots must equal what the script names as the slot count, or a message is
  // shown and nothing is sent.
  if (iFilled != CallScriptInt("CostumeMix_GetSlotMaxCnt")) return MessageBox(790734);
  Kt::Stream kPacket(kMixRequest);
  // The count goes first and must match the positions pushed after it; both come from the same
  // test on filled, and empty slots leave no gap.
  kPacket.Push(static_cast<uint32_t>(iFilled));
  for (const SCostumeMixSlot& kSlot : m_kSlots) {
    if (kSlot.filled != 0) kPacket.Push(kSlot.pos);
  }
  if (CurrentRegion() != 1) {
    g_kNetwork.SendPacket(kPacket);
    return;
  }
  // Region 1 hands the finished packet to a yes/no box instead of sending it directly.
  UIMessageBoxes::CallCommonMsgYesNoBox(MB(TTW(790789)).c_str(), lwPacket(&kPacket, false), true, 72, nullptr, true);
}

void QdCostumeMixMgr::ReqRoulletReload() { SendPacket(kReloadRequest); }

// The same request that OnRoulette sends by itself in region 1.
void QdCostumeMixMgr::ReqGetResultItem() { SendPacket(kTakeRequest); }

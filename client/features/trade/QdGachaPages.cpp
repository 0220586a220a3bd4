/*
 * Splits the items of one machine part into numbered pages, gathers the marked ones by rare group,
 * and draws both in the window named by the look settings. The tables must be set before
 * BuildPart, which drops the old page state, fills the maps and tries to draw the first page of
 * each list. Stepping methods start from the stored current page and bundle and go through
 * ShowItemPage, ShowBundle or ShowRarePage, which draw and store the new place. The sorted rare
 * list fixes the order of the pictures, while the gathered rare items decide which groups appear
 * at all.
 */
#include "client/features/trade/QdGachaPages.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdGachaRoulette.h"
#include "client/features/trade/WindowChildren.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/ResourceVariants.h"
#include "base/memory/TSingleton.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdGambleMachine.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/SUVInfo.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr uint16_t kAbilRarePictureVariant = 59000;
constexpr uint16_t kAbilGenderLimit = 5005;
constexpr int32_t kTooltipWidth = 600;
constexpr int32_t kTooltipLeast = 230;

// Gives the number of cells the builder lays out, or 0 when the child is missing or no builder, so
// the callers' loops then do nothing.
int32_t GridCount(XUI::CXUI_Wnd* pkContainer, const wchar_t* pcBuilder) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(FindChild(pkContainer, pcBuilder));
  return pkBuilder != nullptr ? pkBuilder->CountX() * pkBuilder->CountY() : 0;
}

}  // namespace

void QdGachaPages::SetTables(CONT_PART kParts, CONT_RARE_GROUP kRareGroups) {
  m_kParts = std::move(kParts);
  m_kRareGroups = std::move(kRareGroups);
}

void QdGachaPages::CopyMachineTables(const CUnit& kPlayer) {
  QdGambleMachine& kMachine = Kt::TSingleton<QdGambleMachine>::Instance();
  QdGambleMachineImpl::CONT_GROUP kGroups;
  kMachine.CopyGroups(kGroups, kPlayer.GetAbil(2) <= 50 ? 1 : 2);
  CONT_PART kParts;
  // The item lists are moved out of kGroups, a local copy that is discarded afterwards, so the
  // machine keeps its own.
  for (auto& [byPart, kGroup] : kGroups) kParts[byPart] = std::move(kGroup.kItems);
  CONT_RARE_GROUP kRareGroups;
  kMachine.CopyBundles(kRareGroups);
  SetTables(std::move(kParts), std::move(kRareGroups));
}

// Keeps the tables and the look, which is why BuildPart can reset first and still find its part.
void QdGachaPages::Reset() {
  m_kPages.clear();
  m_iPageCount = 0;
  m_iCurPage = 0;
  m_iCurBundle = 0;
  m_kRareItems.clear();
  m_kRareList.clear();
  m_iCurRarePage = 0;
}

XUI::CXUI_Wnd* QdGachaPages::Container() const {
  // Each path entry goes one child deeper from the shop window; an empty path yields the shop
  // window itself.
  XUI::CXUI_Wnd* pkWnd = FindActiveWindow(L"FRM_CASH_SHOP");
  for (const wchar_t* pcId : m_kLook.containerPath) pkWnd = FindChild(pkWnd, pcId);
  return pkWnd;
}

bool QdGachaPages::BuildPart(uint8_t byPart) {
  Reset();
  const auto kPart = m_kParts.find(byPart);
  // A page size of 0 or less could never match the fill test below. On this return the lists are
  // already empty from the reset.
  if (kPart == m_kParts.end() || m_kLook.itemsPerPage <= 0) return false;
  std::vector<tagGambleItem> kPage;
  const std::vector<tagGambleItem>& kItems = kPart->second;
  for (size_t i = 0; i < kItems.size(); ++i) {
    kPage.push_back(kItems[i]);
    // Ten items at 4 a page give pages 0, 1 and 2 with 4, 4 and 2 items. The second test closes a
    // short last page; with 8 items both tests hold together, so no empty page follows.
    if (static_cast<int32_t>(kPage.size()) == m_kLook.itemsPerPage || i + 1 == kItems.size()) {
      m_kPages[m_iPageCount++] = std::move(kPage);
      // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
      // page is gathered.
      kPage.clear();
    }
    // A bundle number of 1 or more also files the item under that rare group; it stays on its
    // normal page as well.
    if (kItems[i].iBundle >= 1) m_kRareItems[kItems[i].iBundle].push_back(kItems[i]);
  }
  // The draw results are ignored: BuildPart returns true once the pages exist, even if the window
  // is not open to show them.
  ShowItemPage(0);
  if (!m_kLook.rareOnlyWithContainer || Container() != nullptr) RebuildRareList();
  ShowRarePage(0);
  return true;
}

void QdGachaPages::RebuildRareList() {
  m_kRareList.clear();
  for (const auto& [iGroup, kInfo] : m_kRareGroups) {
    // A group is listed only if this part holds one of its items. The entry is either iValue5 or
    // the group number, and RareGroupOf must read it back by the same setting.
    if (m_kRareItems.count(iGroup) != 0) m_kRareList.push_back(m_kLook.rareByOrder ? kInfo.iValue5 : iGroup);
  }
  std::sort(m_kRareList.begin(), m_kRareList.end());
}

void QdGachaPages::DrawPageBar(XUI::CXUI_Wnd& kContainer, int32_t iPage) const {
  const int32_t iButtons = GridCount(&kContainer, L"BLD_PAGE");
  for (int32_t i = 0; i < iButtons; ++i) {
    XUI::CXUI_CheckButton* pkButton = FindCheckButton(&kContainer, L"CBTN_PAGE" + std::to_wstring(i));
    if (pkButton == nullptr) continue;
    // Wide: scripts store any bundle.
    const int64_t i64Shown = int64_t{kPagesPerBundle} * m_iCurBundle + i;
    if (i64Shown >= INT32_MIN && i64Shown < m_iPageCount && i < static_cast<int32_t>(m_kPages.size())) {
      const auto iShown = static_cast<int32_t>(i64Shown);
      pkButton->VSetText(std::to_wstring(iShown + 1));
      pkButton->SetCustomData(&iShown, sizeof iShown);
      pkButton->SetCheckState(iShown == iPage);
      // The button of the page on display is locked as well as checked; unused buttons are locked
      // and blank.
      pkButton->SetClickLock(iShown == iPage);
    } else {
      pkButton->VSetText(L"");
      pkButton->ClearCustomData();
      pkButton->SetCheckState(false);
      pkButton->SetClickLock(true);
    }
  }
}

bool QdGachaPages::ShowItemPage(int32_t iPage) {
  const auto kPage = m_kPages.find(iPage);
  XUI::CXUI_Wnd* pkContainer = Container();
  if (kPage == m_kPages.end() || pkContainer == nullptr) return false;
  DrawPageBar(*pkContainer, iPage);
  if (kPage->second.empty()) return false;
  // Every cell is emptied before filling, or a short page would keep items of the previous one:
  // with 12 cells and 2 items, cells 2 to 11 must end up hidden.
  const int32_t iCells = GridCount(pkContainer, L"BLD_SINGLE_ITEM");
  for (int32_t j = 0; j < iCells; ++j) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkContainer, L"ICN_SINGLE_ITEM" + std::to_wstring(j));
    if (pkCell == nullptr) continue;
    pkCell->VVisible(false);
    pkCell->ClearCustomData();
    pkCell->VSetText(L"");
  }
  // The page size comes from the look and the cell count from the builder, so either may be the
  // larger.
  const int32_t iShown = std::min(iCells, static_cast<int32_t>(kPage->second.size()));
  for (int32_t j = 0; j < iShown; ++j) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkContainer, L"ICN_SINGLE_ITEM" + std::to_wstring(j));
    if (pkCell == nullptr) continue;
    pkCell->VVisible(true);
    QdGachaRoulette::FillCell(pkCell, kPage->second[static_cast<size_t>(j)]);
  }
  // Stored last, so a call that fails leaves the current page number unchanged.
  m_iCurPage = iPage;
  return true;
}

// Stepping back into an earlier bundle lands on its last page.
bool QdGachaPages::ShowBundle(int32_t iBundle) {
  // BundleCount divides by whole bundles, so 6 pages give 1 and bundles 0 and 1 are both accepted.
  if (iBundle < 0 || iBundle > BundleCount() || FindChild(Container(), L"BLD_PAGE") == nullptr) return false;
  // Going from bundle 2 to 1 gives page 4 + 3 = 7, going from 1 to 2 gives page 8. This compares
  // with the old bundle, so it must come before the assignment.
  const int32_t iPage = kPagesPerBundle * iBundle + (iBundle < m_iCurBundle ? kPagesPerBundle - 1 : 0);
  // Set before drawing, because DrawPageBar numbers its buttons from m_iCurBundle.
  m_iCurBundle = iBundle;
  return ShowItemPage(iPage);
}

// The steps below are worked out wide: scripts store any current page and
// bundle, the ends of the int32 range included.
bool QdGachaPages::NextItemPage() {
  const int64_t i64Page = int64_t{m_iCurPage} + 1;
  if (i64Page >= m_iPageCount) return false;
  // From page 3 in bundle 0 the next page is 4, which is not below the bundle's end of 4, so the
  // step goes through NextBundle.
  if (i64Page < int64_t{kPagesPerBundle} * m_iCurBundle + kPagesPerBundle) {
    ShowItemPage(static_cast<int32_t>(i64Page));
  } else {
    NextBundle();
  }
  // True means that a next page exists, not that it was drawn; the result of the drawing call is
  // not passed on.
  return true;
}

bool QdGachaPages::PrevItemPage() {
  const int64_t i64Page = int64_t{m_iCurPage} - 1;
  if (i64Page < 0) return false;
  // From page 4 in bundle 1 the previous page 3 lies below the bundle's start of 4, so PrevBundle
  // takes over and lands on page 3.
  if (i64Page < int64_t{kPagesPerBundle} * m_iCurBundle) {
    PrevBundle();
  } else {
    ShowItemPage(static_cast<int32_t>(i64Page));
  }
  return true;
}

bool QdGachaPages::NextBundle() {
  if (BundleCount() < int64_t{m_iCurBundle} + 1) return false;
  ShowBundle(m_iCurBundle + 1);
  return true;
}

bool QdGachaPages::PrevBundle() {
  if (int64_t{m_iCurBundle} - 1 < 0) return false;
  ShowBundle(m_iCurBundle - 1);
  return true;
}

int32_t QdGachaPages::MaxRarePage() const {
  const int32_t iPerPage = CallScriptInt(m_kLook.rarePerPageScript);
  const int32_t iCount = static_cast<int32_t>(m_kRareList.size());
  // The result is the highest page index, not a count: 10 entries at 4 a page give 2. A list that
  // exactly fills one page gives 0, where the division would give 1.
  if (iPerPage <= 0 || iPerPage == iCount) return 0;
  return iCount / iPerPage;
}

const tagGambleBundle* QdGachaPages::RareGroupOf(int32_t iEntry, int32_t& iGroup) const {
  if (!m_kLook.rareByOrder) {
    iGroup = iEntry;
    const auto kFound = m_kRareGroups.find(iEntry);
    return kFound != m_kRareGroups.end() ? &kFound->second : nullptr;
  }
  // The entry is an iValue5 here, so the groups are scanned in number order and the first match
  // wins. Without a match iGroup is left untouched.
  for (const auto& [iNumber, kInfo] : m_kRareGroups) {
    if (kInfo.iValue5 != iEntry) continue;
    iGroup = iNumber;
    return &kInfo;
  }
  return nullptr;
}

bool QdGachaPages::ShowRarePage(int32_t iPage) {
  const int32_t iPerPage = CallScriptInt(m_kLook.rarePerPageScript);
  XUI::CXUI_Wnd* pkContainer = Container();
  if (iPerPage <= 0 || iPage < 0 || iPage > MaxRarePage() || pkContainer == nullptr) return false;
  const int32_t iCount = static_cast<int32_t>(m_kRareList.size());
  // The script's count is outside input: only cells the container can hold are visited.
  const int64_t i64Cells = std::min<int64_t>(iPerPage, static_cast<int64_t>(pkContainer->GetChildCount()));
  // Entries that belong on this page: 10 entries at 4 a page leave 10 - 8 = 2 on page 2. The
  // position script receives this number.
  const int64_t i64Filled = std::clamp<int64_t>(iCount - int64_t{iPage} * iPerPage, 0, iPerPage);
  for (int32_t k = 0; k < i64Cells; ++k) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkContainer, L"FRM_RARE_ITEM" + std::to_wstring(k));
    const int64_t i64Entry = int64_t{iPage} * iPerPage + k;
    if (i64Entry >= iCount) {
      // Cells past the end of the list are hidden only if the look asks for it; otherwise they
      // keep what they showed.
      if (pkCell != nullptr && m_kLook.hideEmptyRareCells) pkCell->VVisible(false);
      continue;
    }
    if (pkCell == nullptr) continue;
    if (m_kLook.hideEmptyRareCells) pkCell->VVisible(true);
    int32_t iGroup = 0;
    const tagGambleBundle* pkInfo = RareGroupOf(m_kRareList[static_cast<size_t>(i64Entry)], iGroup);
    XUI::CXUI_Wnd* pkPicture = FindChild(pkCell, L"ICN_ITEM");
    if (pkInfo == nullptr || pkPicture == nullptr) continue;
    pkPicture->SetDefaultImgName(pkInfo->kText[2]);
    pkPicture->SetUVInfo(XUI::SUVInfo(pkInfo->byValue2, pkInfo->byValue3, pkInfo->sValue4 + RarePictureVariant(iGroup)));
    pkPicture->SetImgSize(POINT2(m_kLook.rarePictureSize, m_kLook.rarePictureSize));
    // The cell carries the record's iValue1, not the list entry it was drawn from.
    pkCell->SetCustomData(&pkInfo->iValue1, sizeof pkInfo->iValue1);
  }
  CallScript(m_kLook.rarePositionScript, static_cast<int32_t>(i64Filled), iPage);
  m_iCurRarePage = iPage;
  return true;
}

bool QdGachaPages::NextRarePage() {
  // The range test runs first and in 64 bits, so the plain + 1 is reached only when it cannot
  // overflow.
  return MaxRarePage() >= int64_t{m_iCurRarePage} + 1 && ShowRarePage(m_iCurRarePage + 1);
}

bool QdGachaPages::PrevRarePage() { return int64_t{m_iCurRarePage} - 1 >= 0 && ShowRarePage(m_iCurRarePage - 1); }

// The picture of a group shows its first marked item for the player's
// gender and class.
int32_t QdGachaPages::RarePictureVariant(int32_t iGroup) const {
  const auto kItems = m_kRareItems.find(iGroup);
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (kItems == m_kRareItems.end()) return 0;
  for (const tagGambleItem& kItem : kItems->second) {
    const CItemDef* pkDef = ItemDefOf(kItem.iItemNo);
    // Items whose ability is 0 are passed over. The first one with a value decides the variant,
    // and with none the picture keeps its base place.
    if (pkDef == nullptr || pkDef->GetAbil(kAbilRarePictureVariant) == 0) continue;
    return LookVariant(pkPlayer, pkDef->GetAbil(kAbilGenderLimit));
  }
  return 0;
}

bool QdGachaPages::CallRareGroupTooltip(int32_t iGroup) const {
  XUI::CXUI_Wnd* pkCursor = FindActiveWindow(L"Cursor");
  const auto kInfo = m_kRareGroups.find(iGroup);
  const auto kItems = m_kRareItems.find(iGroup);
  // A known group still fails here when the part now built holds none of its items.
  if (pkCursor == nullptr || kInfo == m_kRareGroups.end() || kItems == m_kRareItems.end()) return false;
  const std::wstring kTitle = TTW(40002) + kInfo->second.kText[0];
  std::wstring kText = kTitle + TTW(40011) + L"\n\n";
  for (const tagGambleItem& kItem : kItems->second) {
    const CItemDef* pkDef = ItemDefOf(kItem.iItemNo);
    if (pkDef == nullptr) continue;
    const std::wstring* pkName = nullptr;
    // An item without a name text leaves a blank line instead of being dropped.
    kText += (GetDefString(pkDef->GetNameNo(), pkName) && pkName != nullptr ? *pkName : std::wstring()) + L"\n";
  }
  kText += L"\n" + TTW(1892) + TTW(40051) + L"\n" + kInfo->second.kText[1] + L"\n";
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkTip = pkManager != nullptr ? pkManager->Activate(L"TOOLTIP2", false, L"") : nullptr;
  // True even though no tooltip could be raised: the result tells whether the group was found.
  if (pkTip == nullptr) return true;
  // The title is measured alone, at a width of 600, before the full text goes in. A title 300 wide
  // then gives a tip of 325, and one of 230 or less gives 230.
  pkTip->VSetSize(POINT2(kTooltipWidth, pkTip->Height()), true);
  pkTip->VSetText(kTitle);
  const int32_t iTitleWidth = Qd2DString::CalcTextSize(pkTip->StyleText(), -1, false).x;
  pkTip->VSetSize(POINT2(iTitleWidth > kTooltipLeast ? iTitleWidth + 25 : kTooltipLeast, pkTip->Height()), true);
  pkTip->VSetText(kText);
  // The cursor window is drawn where the mouse is; its own place stays put.
  pkTip->VSetLocation3(XUI::Globals().mousePos, true);
  pkTip->SetInvalidateFlag(true);
  return true;
}

/*
 * Shows one map in the book, either with its monsters and boss or with its NPCs. SetWorldPage
 * checks the map number asked for and picks the mode; the monster mode first passes the number
 * through ChooseMonsterMap, which may swap it for a related map. Both page fills set the header,
 * stop if the map has no definition, then set the comment and the list. SetBookMiniMap and
 * ClickSearchMyLoc work apart from this path, on the small map picture and on the jump to the
 * player's current map.
 */
#include "client/features/book/QdBookWorldPage.h"

#include <set>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/book/QdBookMonsters.h"
#include "client/features/book/QdBookNpcs.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/net/state/MapName.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CMonsterDef.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace QdBookWorldPage {
namespace {

constexpr int32_t kMapTable = 16;
constexpr uint16_t kBossIconAbil = 50001;
constexpr int32_t kUnchecked = 1;

void SetMapHeader(XUI::CXUI_Wnd& kPage, int32_t iMapNo) {
  std::wstring kPicture;
  // Without a picture the image control keeps its former one, but the name below is set in either
  // case.
  if (Kt::TSingleton<QdWorldMapUI>::Instance().GetShardImage(kPicture, std::to_wstring(iMapNo))) {
    if (XUI::CXUI_Wnd* pkMap = kPage.GetControl(L"IMG_MAP")) pkMap->SetDefaultImgName(kPicture);
  }
  std::wstring kName;
  GetMapName(iMapNo, kName);
  kPage.VSetText(kName);
  kPage.SetInvalidate(true);
}

// The map's missions; false for a map without a definition.
bool MapMissions(int32_t iMapNo, std::vector<int32_t>& kOut) {
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<kMapTable>();
  const auto kMap = kMaps.find(tagTBL_KEY<int>(iMapNo));
  if (kMap == kMaps.end()) return false;
  kOut = kMap->second.f20[0];
  return true;
}

void SetMapComment(XUI::CXUI_Wnd& kPage, int32_t iMapNo) {
  std::wstring kComment;
  Kt::TSingleton<QdWorldMapUI>::Instance().GetMapDescription(iMapNo, kComment, L"");
  if (XUI::CXUI_Wnd* pkComment = kPage.GetControl(L"FRM_MAP_COMMENT")) pkComment->VSetText(kComment);
}

void ClearEntry(XUI::CXUI_Wnd* pkEntry) {
  if (pkEntry == nullptr) return;
  pkEntry->VSetText(L"");
  if (XUI::CXUI_Wnd* pkIcon = pkEntry->GetControl(L"ICN_ICON")) {
    // Only a real icon control has a record to reset; the hiding below works for a window of
    // another type too.
    if (auto* pkIconWnd = dynamic_cast<XUI::CXUI_Icon*>(pkIcon)) pkIconWnd->SetIconInfo(XUI::tagIconRecord());
    pkIcon->VVisible(false);
  }
}

void FillEntry(XUI::CXUI_Wnd* pkEntry, const SBookMonsterEntry& kEntry) {
  if (pkEntry == nullptr) return;
  pkEntry->VSetText(kEntry.kName);
  pkEntry->SetCustomData(&kEntry.iNumber, sizeof(kEntry.iNumber));
  if (XUI::CXUI_Wnd* pkIcon = pkEntry->GetControl(L"ICN_ICON")) {
    if (!QdBookMonsters::SetBookActorIcon(*pkIcon, kEntry.iClass, kEntry)) pkIcon->VVisible(false);
  }
  if (XUI::CXUI_Wnd* pkCheck = pkEntry->GetControl(L"IMG_CHECK")) pkCheck->SetUVIndex(kUnchecked);
}

// Two entries a row; rows beyond them go from the front.
void FillMonsterList(XUI::CXUI_List& kList, const std::vector<SBookMonsterEntry>& kEntries) {
  // Rounds up so that an odd last entry gets a row: 5 entries need (5 + 1) / 2 = 3 rows, and no
  // entries need 0.
  const int32_t iRows = static_cast<int32_t>((kEntries.size() + 1) / 2);
  while (kList.VGetItemCount() < iRows) kList.AddItem(L"", 0);
  while (kList.VGetItemCount() > iRows) kList.DeleteItem(kList.FirstItem());
  XUI::tagListItem* pkRow = kList.FirstItem();
  for (size_t i = 0; i < kEntries.size() && pkRow != nullptr; ++i) {
    XUI::CXUI_Wnd* const pkRowWnd = pkRow->pWnd;
    const bool bFirst = i % 2 == 0;
    if (pkRowWnd != nullptr) {
      // Both cells are cleared once, at the row's first entry. With 5 entries the third row fills
      // only FRM_MON0, and FRM_MON1 stays blank instead of showing a name from an earlier fill.
      if (bFirst) {
        ClearEntry(pkRowWnd->GetControl(L"FRM_MON0"));
        ClearEntry(pkRowWnd->GetControl(L"FRM_MON1"));
      }
      FillEntry(pkRowWnd->GetControl(bFirst ? L"FRM_MON0" : L"FRM_MON1"), kEntries[i]);
    }
    // Indexes 0 and 1 share a row, so the row advances only after an odd index.
    if (!bFirst) pkRow = kList.NextItem(pkRow);
  }
}

// A boss whose entry cannot be built leaves the panel as it was.
void FillBoss(XUI::CXUI_Wnd& kPage, const std::set<int32_t>& kBosses) {
  XUI::CXUI_Wnd* const pkBoss = kPage.GetControl(L"FRM_BOSS");
  if (pkBoss == nullptr) return;
  pkBoss->VVisible(!kBosses.empty());
  SBookMonsterEntry kEntry;
  // The set is ordered, so the boss shown is the one with the lowest number: of 3005 and 3001 it
  // is 3001.
  if (kBosses.empty() || !QdBookMonsters::BuildEntry(*kBosses.begin(), kEntry)) return;
  const CMonsterDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(kEntry.iNumber);
  const int32_t iIcon = pkDef != nullptr ? pkDef->GetAbil(kBossIconAbil) : 0;
  pkBoss->SetCustomData(&kEntry.iNumber, sizeof(kEntry.iNumber));
  if (XUI::CXUI_Wnd* pkIcon = pkBoss->GetControl(L"ICN_BOSS")) pkIcon->SetCustomData(&iIcon, sizeof(iIcon));
  if (XUI::CXUI_Wnd* pkName = pkBoss->GetControl(L"FRM_BOSS_NAME")) {
    pkName->VSetText(kEntry.kName);
    pkName->SetCustomData(&kEntry.iNumber, sizeof(kEntry.iNumber));
  }
}

void FillMonsterPage(XUI::CXUI_Wnd& kPage, int32_t iMapNo) {
  kPage.VVisible(true);
  // The header comes before the definition check, so a map without a definition still gets its
  // name, while comment, boss and list keep their former content.
  SetMapHeader(kPage, iMapNo);
  std::vector<int32_t> kMissions;
  if (!MapMissions(iMapNo, kMissions)) return;
  SetMapComment(kPage, iMapNo);
  const SMapMonsterInfo kSets = QdBookMonsters::CollectSets(kMissions, iMapNo);
  const std::vector<SBookMonsterEntry> kEntries = QdBookMonsters::ListEntries(kSets);
  FillBoss(kPage, kSets.kBoss);
  // The cast gives null for a missing control as well as for one of another type, so both skip the
  // list.
  if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(kPage.GetControl(L"LST_MONSTER"))) FillMonsterList(*pkList, kEntries);
}

void FillNpcPage(XUI::CXUI_Wnd& kPage, int32_t iMapNo) {
  SetMapHeader(kPage, iMapNo);
  kPage.VVisible(true);
  // The missions themselves are not used here; fetching them only tells whether the map has a
  // definition.
  std::vector<int32_t> kMissions;
  if (!MapMissions(iMapNo, kMissions)) return;
  SetMapComment(kPage, iMapNo);
  if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(kPage.GetControl(L"LST_NPC"))) QdBookNpcs::FillNpcList(*pkList, iMapNo);
}

}  // namespace

// The order of the checks matters. Say map 105 is loaded and its area is 100: asking for 100
// returns 105 before any boss map is considered. Asking for 200, whose boss map is 205, returns
// 205, or 200 if the script finds none. Asking for 105 itself gives 105 whatever its boss map is,
// since the boss map is then accepted only when it equals the loaded map.
int32_t ChooseMonsterMap(int32_t iAsked) {
  const int32_t iCurrent = UIScriptServices().WorldMapNo();
  if (iCurrent == 0) return iAsked;
  const int32_t iBossMap = CallScriptInt("FindCustomBossByMapNo", iAsked);
  const int32_t iArea = CallScriptInt("FindPMAP_NO", iCurrent);
  if (iArea > 0 && iAsked == iArea) return iCurrent;
  if ((iAsked != iCurrent || iBossMap == iCurrent) && iBossMap > 0) return iBossMap;
  return iAsked;
}

bool SetWorldPage(XUI::CXUI_Wnd* pkPage, int32_t iMapNo, int32_t iMode) {
  if (pkPage == nullptr || iMapNo < 1 || !UIMapGlobals::IsOpenGroundByNo(iMapNo)) return false;
  // Only the monster mode may show another map than the one asked for. A mode that is neither of
  // the two leaves the page untouched and still returns true.
  if (iMode == kMonsterMode) FillMonsterPage(*pkPage, ChooseMonsterMap(iMapNo));
  if (iMode == kNpcMode) FillNpcPage(*pkPage, iMapNo);
  return true;
}

void SetBookMiniMap(XUI::CXUI_Wnd* pkWnd, int32_t iMapNo) {
  if (pkWnd == nullptr || iMapNo < 1) return;
  const std::wstring kPicture = UIMapGlobals::GetMiniMapPath(iMapNo).GetWString();
  if (kPicture.empty()) {
    pkWnd->VVisible(false);
    return;
  }
  pkWnd->SetDefaultImgName(kPicture);
  pkWnd->SetSize(512, 384, false);
  // The image is 512 high, 128 more than the window's 384.
  pkWnd->SetImgSize(POINT2(512, 512));
  pkWnd->SetScale(0.58f);
  pkWnd->VSetLocation(0, 156, false);
  pkWnd->SetInvalidate(true);
  // Undoes the hiding that an earlier call for a map without a picture may have left.
  pkWnd->VVisible(true);
}

void ClickSearchMyLoc(XUI::CXUI_Wnd* pkButton) {
  // Climbs from the button to its grandparent, the book. A missing link makes each later pointer
  // null, so the single check of pkLeftPage covers the whole chain.
  XUI::CXUI_Wnd* const pkParent = pkButton != nullptr ? pkButton->Parent() : nullptr;
  XUI::CXUI_Wnd* const pkBook = pkParent != nullptr ? pkParent->Parent() : nullptr;
  XUI::CXUI_Wnd* const pkLeftPage = pkBook != nullptr ? pkBook->GetControl(L"IMG_LEFT_PAGE") : nullptr;
  const int32_t iCurrent = UIScriptServices().WorldMapNo();
  if (pkLeftPage == nullptr || iCurrent == 0) return;
  CallScript("UI_Set_Book_MapNavi", lwUIWnd(pkLeftPage), iCurrent, 0);
}

}  // namespace QdBookWorldPage

/*
 * Opens a window of map NPCs under an anchor window and links its slots to the minimap's search
 * target. The script wrappers unpack their window and call the public functions; Call takes the
 * entries from the minimap, while ShowWorldNpcList takes them from the world. Both end in
 * ShowObjectList, which lays the entries out in rows and has FillActorSlot store each ID in its
 * slot. Hovering or clicking reads that ID back and hands it to the minimap.
 */
#include "client/features/maps/MiniMapObjectList.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/features/maps/QdWorldMapPopUpUI.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdResourceIcon.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/tagMiniMapEntry.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kSlotsPerRow = 3;
constexpr int32_t kRowHeight = 60, kRowsHeight = 108;
// The cell an actor without its own icon shows.
constexpr int32_t kNoIconCell = 114;
const wchar_t* const kShortList = L"SFRM_ACTOR_LIST_0";
const wchar_t* const kLongList = L"SFRM_ACTOR_LIST";

using SEntry = QdAlwaysMiniMap::SObjectListEntry;

QdAlwaysMiniMap* WholeMiniMap() {
  QdUIScene* pkScene = CurrentUIScene();
  return pkScene ? dynamic_cast<QdAlwaysMiniMap*>(pkScene->FindMiniMap("MiniMap_Whole")) : nullptr;
}

std::wstring SlotID(XUI::CXUI_Wnd* pkSlot) {
  std::wstring kID;
  if (pkSlot) pkSlot->GetCustomDataAsStr(kID);
  return kID;
}

// The icon of the actor's id, when it is an NPC's icon.
bool FindNpcIcon(const std::wstring& kID, QdResourceIcon::IconImage& kImage, int32_t& iCell) {
  QdResourceIcon::Icon kIcon;
  if (!GetIconInfoByActorID(kIcon, kImage, kID) || kIcon.kImageID != L"ICON_PATH_NPC") return false;
  iCell = kIcon.iIndex;
  return true;
}

void ScriptCall(lwUIWnd kWindow) { MiniMapObjectList::Call(kWindow.GetWnd()); }
void ScriptOnOver(lwUIWnd kSlot) { MiniMapObjectList::OnOverItem(kSlot.GetWnd()); }
void ScriptOnClick(lwUIWnd kSlot) { MiniMapObjectList::OnClickItem(kSlot.GetWnd()); }

}  // namespace

namespace MiniMapObjectList {

void Call(XUI::CXUI_Wnd* pkWindow) {
  QdAlwaysMiniMap* pkMiniMap = WholeMiniMap();
  // CurrentUIScene needs no null test of its own here: WholeMiniMap finds a minimap only when
  // there is a scene.
  if (!pkMiniMap || !CurrentUIScene()->TabToggle()) return;
  XUI::CXUI_Wnd* pkAnchor = pkWindow ? pkWindow : XUI::CXUI_Manager::Instance().FindActive(L"SFRM_BIG_MAP");
  std::vector<SEntry> kList;
  if (pkAnchor && pkMiniMap->BuildObjectList(kList)) ShowObjectList(pkAnchor, kList);
}

void Close() {
  if (!WholeMiniMap()) return;
  // Both results are stored before they are combined; putting the calls straight into the || would
  // skip the second Close whenever the first returned true.
  const bool bShortOpen = XUI::CXUI_Manager::Instance().Close(kShortList);
  const bool bLongOpen = XUI::CXUI_Manager::Instance().Close(kLongList);
  if (bShortOpen || bLongOpen) ClearIconInfo();
}

void ClearIconInfo() {
  // An empty ID is how SetSearchTarget is told to drop its target.
  if (QdAlwaysMiniMap* pkMiniMap = WholeMiniMap()) pkMiniMap->SetSearchTarget(std::wstring());
}

void OnOverItem(XUI::CXUI_Wnd* pkSlot) {
  if (QdAlwaysMiniMap* pkMiniMap = WholeMiniMap()) pkMiniMap->SetSearchTarget(SlotID(pkSlot));
}

void OnClickItem(XUI::CXUI_Wnd* pkSlot) {
  QdAlwaysMiniMap* pkMiniMap = WholeMiniMap();
  if (!pkMiniMap) return;
  pkMiniMap->SetSearchTarget(SlotID(pkSlot));
  // The teleport takes no ID, so the target has to be set before it.
  pkMiniMap->TeleportToSearchTarget();
}

void ShowWorldNpcList(XUI::CXUI_Wnd* pkWindow) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld || !pkWindow) return;
  std::vector<tagMiniMapEntry> kNpcs;
  pkWorld->GetNpcList(kNpcs);
  std::vector<SEntry> kList;
  for (const tagMiniMapEntry& kNpc : kNpcs) kList.push_back({kNpc.iKind, UNI(kNpc.kID), kNpc.kName});
  ShowObjectList(pkWindow, kList);
}

bool ShowObjectList(XUI::CXUI_Wnd* pkAnchor, const std::vector<SEntry>& kList) {
  if (!pkAnchor || kList.empty()) return false;
  // Rounds up, so a part-filled row counts: 7 entries give (7 + 2) / 3 = 3 rows. Up to 6 entries
  // fit the short window, and 7 or more open the long one.
  const int32_t iRows = static_cast<int32_t>((kList.size() + kSlotsPerRow - 1) / kSlotsPerRow);
  const wchar_t* const kFormID = iRows <= 2 ? kShortList : kLongList;
  XUI::CXUI_Wnd* pkForm = XUI::CXUI_Manager::Instance().Activate(kFormID, false, L"");
  if (!pkForm) return false;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkForm->GetControl(L"LST_ACTORS"));
  if (!pkList) {
    // The form is already active at this point, so it is closed again rather than left open
    // without a list.
    XUI::CXUI_Manager::Instance().Close(kFormID);
    return false;
  }
  const POINT3INT kAt = pkAnchor->Location();
  // Lines the form up with the anchor's left edge and puts its top at the anchor's bottom.
  pkForm->VSetLocation(kAt.x, kAt.y + pkAnchor->Height(), true);
  pkList->SetScrollValue(0);
  pkList->VAdjustMiddleBtnPos();
  pkForm->VSetSize(POINT2(pkForm->Width(), iRows == 1 ? kRowHeight : kRowsHeight), true);
  // The row count must be set before the loop below, which fills just the items the list holds.
  lwUIWnd(pkList).SetListItemCount(iRows);
  size_t uiNext = 0;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem; pkItem = pkList->NextItem(pkItem)) {
    for (int32_t i = 0; i < kSlotsPerRow; ++i) {
      XUI::CXUI_Wnd* pkSlot = pkItem->pWnd ? pkItem->pWnd->GetControl(L"FRM_M_ACTOR_SLOT" + std::to_wstring(i)) : nullptr;
      if (!pkSlot) continue;
      // Hidden first so that surplus slots of the last row stay blank: 4 entries make 2 rows, and
      // the last 2 of the 6 slots remain hidden.
      pkSlot->VVisible(false);
      if (uiNext >= kList.size()) continue;
      pkSlot->VVisible(true);
      // The index moves on only when a slot is filled, so a slot missing from a row passes its
      // entry to the next slot found.
      FillActorSlot(*pkSlot, kList[uiNext++]);
    }
  }
  return true;
}

void FillActorSlot(XUI::CXUI_Wnd& kSlot, const SEntry& kEntry) {
  // SlotID reads this back when the slot is hovered or clicked.
  kSlot.SetCustomDataAsStr(kEntry.kID);
  if (XUI::CXUI_Wnd* pkImage = kSlot.GetControl(L"IMG_ACTOR")) {
    QdResourceIcon::IconImage kImage;
    int32_t iCell = kNoIconCell;
    // Without an NPC icon the image file is left as it is and only the cell is set, to
    // kNoIconCell.
    if (FindNpcIcon(kEntry.kID, kImage, iCell)) pkImage->SetDefaultImgName(kImage.kPath);
    pkImage->SetUVIndex(iCell);
  }
  if (XUI::CXUI_Wnd* pkName = kSlot.GetControl(L"FRM_NAME")) pkName->VSetText(kEntry.kName);
}

void Register(lua_State* L) {
  lua_tinker::def(L, "CallMinimapObjectList", &ScriptCall);
  lua_tinker::def(L, "CloseMinimapObjectList", &Close);
  lua_tinker::def(L, "ClearMinimapIconInfo", &ClearIconInfo);
  lua_tinker::def(L, "OnOverMinimapIconItem", &ScriptOnOver);
  lua_tinker::def(L, "OnClickMinimapIconItem", &ScriptOnClick);
}

}  // namespace MiniMapObjectList

// The map definitions and the world map's data, as the window scripts ask
// for them.
#include "base/memory/TSingleton.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/maps/MiniMapObjectList.h"
#include "client/features/maps/QdWorldMapPopUpUI.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"

// A map is known to the world map by its map file's path.
bool QdClientUIScriptServices::MapInfo(int32_t iMapNo, UIMapInfo& kInfo) {
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto kFound = kMaps.find(tagTBL_KEY<int>(iMapNo));
  if (kFound == kMaps.end()) return false;
  kInfo.openGroundKey = kFound->second.f2[0];
  kInfo.attr = kFound->second.f2[1];
  kInfo.keyName = kFound->second.f11;
  return true;
}

void QdClientUIScriptServices::SetInfoMapNo(int32_t iMapNo) {
  Kt::TSingleton<QdWorldMapUI>::Instance().SetSelectedMapNo(iMapNo);
}

// The world map follows the player's map with its arrow.
void QdClientUIScriptServices::SetWorldMapWindowMapNo(int32_t iMapNo) {
  Kt::TSingleton<QdWorldMapUI>::Instance().SetMapNo(iMapNo);
}

// The world map keeps the big map's opened mark until the windows go.
void QdClientUIScriptServices::MarkBigMapOpened(XUI::CXUI_Wnd&) {
  Kt::TSingleton<QdWorldMapUI>::Instance().MarkBigMapOpened();
}

// The window manager releases the world map's windows next: forgotten first.
void QdClientUIScriptServices::ReleaseMapWindows() {
  Kt::TSingleton<QdWorldMapUI>::Instance().ReleaseAllControl();
  // Its form goes with the others next.
  if (QdWorldMapPopUpUI* pkPopUp = QdWorldMapPopUpUI::Existing()) pkPopUp->Term();
}

void QdClientUIScriptServices::ShowWorldNpcList(XUI::CXUI_Wnd* pkWindow) { MiniMapObjectList::ShowWorldNpcList(pkWindow); }

std::wstring QdClientUIScriptServices::MiniMapPath(const std::wstring& kKeyName) {
  return Kt::TSingleton<QdWorldMapUI>::Instance().MiniMapPathOf(kKeyName);
}

int32_t QdClientUIScriptServices::MapNoFromNpcName(const std::wstring& kName) {
  return Kt::TSingleton<QdWorldMapUI>::Instance().GetMapNoFromNpcName(kName);
}

float QdClientUIScriptServices::WorldMapImageAlpha(const std::string& kPath, const POINT2& kPoint) {
  return static_cast<float>(Kt::TSingleton<QdWorldMapUI>::Instance().GetAlphaFromImg(kPath, kPoint.x, kPoint.y));
}

// The map's own monster bag: its ten sets, in ascending monster order.
std::vector<std::vector<int32_t>> QdClientUIScriptServices::MapMonsterSets(int32_t iMapNo) {
  QdMonsterBag::GROUND_MONSTERS kSets;
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterBag().GetGroundMonsters(iMapNo, kSets)) return {};
  std::vector<std::vector<int32_t>> kOut;
  for (const std::set<int32_t>& kSet : kSets) kOut.emplace_back(kSet.begin(), kSet.end());
  return kOut;
}

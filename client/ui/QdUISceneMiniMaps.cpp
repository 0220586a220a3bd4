// The minimaps that windows place: kept by name, drawn on request, handed
// the world's map data.
#include "client/ui/QdMiniMapBase.h"
#include "client/ui/QdMiniMapData.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIServices.h"
#include "client/world/render/QdRenderer.h"
#include "engine/system/NiLogger.h"

// Keeps minimaps by name in m_kMiniMapContainer and passes requests on to them. The container owns
// its maps: adding one under a used name releases and deletes the old map, so a caller must not
// pass in the map already kept there. DrawMiniMap prepares a map, queues it and notes it in
// m_kMiniMapsDrawn, and CloseUndrawnMiniMaps closes those not noted. Methods that take a name go
// through FindMiniMap and return false when it is unknown. World data comes in through the
// services or SetMapData and is kept for maps that are always on.
bool QdUIScene::AddMiniMap(const std::string& kName, const POINT2& kSize, const POINT2& kLocation,
                           QdMiniMapBase* pkMiniMap) {
  const bool bCreated = !pkMiniMap;
  if (bCreated && m_kMiniMapFactory) pkMiniMap = m_kMiniMapFactory();
  if (!pkMiniMap) return false;
  pkMiniMap->SetSize(kSize);
  pkMiniMap->SetScreenPos(kLocation);
  // The slot is made after the failure returns above, so a failed add leaves no empty entry
  // behind.
  QdMiniMapBase*& pkSlot = m_kMiniMapContainer[kName];
  if (pkSlot) {
    // The drawn set holds plain pointers, so the old one must leave it before the delete. A new
    // map at the same address would otherwise count as drawn.
    m_kMiniMapsDrawn.erase(pkSlot);
    pkSlot->Release();
    delete pkSlot;
  }
  pkSlot = pkMiniMap;
  // Comes after the slot is filled so that a lookup by this name finds the new map. A map passed
  // in by the caller gets no data here.
  if (bCreated) m_pkServices->HandMiniMapData(kName, kSize);
  return true;
}

QdMiniMapBase* QdUIScene::FindMiniMap(const std::string& kName) const {
  // Uses find rather than the index operator, which would add an empty entry for an unknown name.
  const auto kFound = m_kMiniMapContainer.find(kName);
  return kFound == m_kMiniMapContainer.end() ? nullptr : kFound->second;
}

bool QdUIScene::DrawMiniMap(const std::string& kName, const POINT2& kLocation) {
  QdMiniMapBase* pkMiniMap = FindMiniMap(kName);
  if (!pkMiniMap) return false;
  pkMiniMap->PrepareImage(QdRenderer::Instance(), kLocation);
  AddDrawObject(pkMiniMap, true);
  m_kMiniMapsDrawn.insert(pkMiniMap);
  return true;
}

void QdUIScene::CloseUndrawnMiniMaps() {
  for (auto& kEntry : m_kMiniMapContainer)
    if (kEntry.second && m_kMiniMapsDrawn.count(kEntry.second) == 0) kEntry.second->Close();
}

bool QdUIScene::DrawMiniMapUI(const std::string& kName, XUI::CXUI_Wnd* pkWindow) {
  QdMiniMapBase* pkMiniMap = FindMiniMap(kName);
  if (!pkMiniMap) return false;
  pkMiniMap->DrawUI(pkWindow);
  return true;
}

bool QdUIScene::SetMiniMapTriggerIcon(const std::string& kName, XUI::CXUI_Wnd* pkTarget, const POINT2& kOrigin) {
  QdMiniMapBase* pkMiniMap = FindMiniMap(kName);
  if (!pkMiniMap) return false;
  pkMiniMap->SetTriggerIcon(pkTarget, kOrigin);
  return true;
}

bool QdUIScene::SetShowMiniMap(const std::string& kName, bool bShow) {
  QdMiniMapBase* pkMiniMap = FindMiniMap(kName);
  if (!pkMiniMap) return false;
  pkMiniMap->Show(bShow);
  return true;
}

bool QdUIScene::CloseMiniMap(const std::string& kName) {
  QdMiniMapBase* pkMiniMap = FindMiniMap(kName);
  if (!pkMiniMap) return false;
  pkMiniMap->Close();
  return true;
}

int32_t QdUIScene::CloneMiniMap(const std::string&, const std::string&, const POINT2&) const { return 0; }

bool QdUIScene::QueueMiniMapIconRemoval(const Kt::GUID& kUnit, const std::string& kName) {
  // An empty name addresses all maps and succeeds even when there are none.
  if (kName.empty()) {
    for (auto& kEntry : m_kMiniMapContainer)
      if (kEntry.second) kEntry.second->QueueIconRemoval(kUnit);
    return true;
  }
  QdMiniMapBase* pkMiniMap = FindMiniMap(kName);
  if (!pkMiniMap) return false;
  pkMiniMap->QueueIconRemoval(kUnit);
  return true;
}

void QdUIScene::ReleaseAllMiniMaps() {
  // Releases what the maps hold but keeps the objects and their names, so they can be handed data
  // again.
  for (auto& kEntry : m_kMiniMapContainer)
    if (kEntry.second) kEntry.second->Release();
}

void QdUIScene::MarkAllMiniMapsDirty() {
  for (auto& kEntry : m_kMiniMapContainer)
    if (kEntry.second) kEntry.second->SetDirty(true);
}

void QdUIScene::RefreshAllMiniMaps() {
  for (auto& kEntry : m_kMiniMapContainer)
    if (kEntry.second) kEntry.second->RefreshIcons();
}

void QdUIScene::SetMapDataToAll(const QdMiniMapData& kData) {
  for (auto& kEntry : m_kMiniMapContainer) {
    QdMiniMapBase* pkMiniMap = kEntry.second;
    if (!pkMiniMap || !pkMiniMap->IsAlwaysOn()) continue;
    // Each map gets its own copy with its own size, because the shared data cannot fit maps of
    // different sizes.
    QdMiniMapData kOwn = kData;
    kOwn.size = pkMiniMap->GetSize();
    pkMiniMap->SetMapData(kOwn);
  }
}

bool QdUIScene::SetMapData(const std::string& kName, const QdMiniMapData& kData) {
  QdMiniMapBase* pkMiniMap = FindMiniMap(kName);
  // Here the data is passed on as given, size included, so it must be complete beforehand.
  if (!pkMiniMap || !pkMiniMap->IsAlwaysOn() || !kData.IsComplete()) return false;
  pkMiniMap->SetMapData(kData);
  return true;
}

void QdUIScene::RefreshMiniMaps(bool bReleaseFirst) {
  // Releasing must come first, or it would undo the data handed out next.
  if (bReleaseFirst) ReleaseAllMiniMaps();
  m_pkServices->HandMiniMapDataToAll();
}

void QdUIScene::UpdateQuest() {
  // More than two maps is reported but does not stop the refresh below.
  if (m_kMiniMapContainer.size() > 2)
    NiLogger(16, "[ASSERT](%s-%d) m_kMiniMapContainer.size() <= 2\n", "QdUIScene::UpdateQuest", __LINE__);
  for (auto& kEntry : m_kMiniMapContainer) {
    QdMiniMapBase* pkMiniMap = kEntry.second;
    if (pkMiniMap && pkMiniMap->IsAlwaysOn() && pkMiniMap->GetDrawType() == 0) pkMiniMap->RefreshIcons();
  }
}

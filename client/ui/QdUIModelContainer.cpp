/*
 * Keeps the 3D views that windows show, under their names, and drives them. InitRenderModel makes
 * a view, RenderModel renders it and queues it on the UI scene, and UpdateAll passes the frame
 * times on to every view. The map owns the views, while the scene is handed plain pointers to
 * them.
 */
#include "client/ui/QdUIModelContainer.h"

#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIScene.h"
#include "client/world/objects/ClientServices.h"

QdUIModelContainer& QdUIModelContainer::Instance() {
  static QdUIModelContainer s_kContainer;
  return s_kContainer;
}

QdUIModel* QdUIModelContainer::FindUIModel(const std::string& kName) const {
  const auto kFound = m_kViews.find(kName);
  return kFound == m_kViews.end() ? nullptr : kFound->second.get();
}

bool QdUIModelContainer::InitRenderModel(const std::string& kName, const POINT2& kSize, bool bUpdateEnabled,
                                         bool bOrthographic) {
  // A name in use keeps its view with its old size and camera kind: asking for 128x128 under the
  // name of a 64x64 view leaves it at 64x64 until DelRenderModel drops it.
  if (QdUIModel* pkView = FindUIModel(kName)) {
    pkView->SetEnableUpdate(bUpdateEnabled);
    return true;
  }
  std::unique_ptr<QdUIModel> spView(QdUIModel::Create(kSize, bUpdateEnabled, bOrthographic));
  if (!spView) {
    client::OutputDebug("QdUIScene::InitRenderModel - Create failed.\n");
    return false;
  }
  m_kViews.emplace(kName, std::move(spView));
  return true;
}

bool QdUIModelContainer::RenderModel(const std::string& kName, QdRenderer* pkRenderer, const POINT2& kPosition) {
  QdUIModel* pkView = FindUIModel(kName);
  if (!pkView) return false;
  // The result of Render is not passed on; true says only that the name was known.
  pkView->Render(pkRenderer, kPosition);
  TheUIScene().AddDrawObject(pkView, true);
  client::OutputDebug("QdUIScene::RenderModel\n");
  return true;
}

void QdUIModelContainer::DelRenderModel(const std::string& kName) { m_kViews.erase(kName); }

void QdUIModelContainer::AddToDrawList(const std::string& kName) {
  if (QdUIModel* pkView = FindUIModel(kName)) TheUIScene().AddDrawObject(pkView, true);
}

void QdUIModelContainer::UpdateAll(float fAccumTime, float fFrameTime) {
  for (auto& kEntry : m_kViews) kEntry.second->Update(fAccumTime, fFrameTime);
}

void QdUIModelContainer::Clear() { m_kViews.clear(); }

#pragma once
// A world scene as the current scene while the scope lasts, for what keeps
// timers of the current world; the scene factory in place before comes back.
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/tests/EmptyWorldScene.h"

class WorldSceneScope {
 public:
  explicit WorldSceneScope(const char* pcID = "w_emporia")
      : m_kSavedFactory(QdRenderMan::GetInstance().GetSceneFactory()) {
    QdRenderMan& kScenes = QdRenderMan::GetInstance();
    kScenes.SetSceneFactory([](const char* pcSceneID, bool, QdRenderMan*, bool&) -> QdIXmlObject* {
      auto* pkWorld = new rendertest::EmptyWorldScene;
      pkWorld->SetID(pcSceneID);
      return pkWorld;
    });
    kScenes.AddScene(pcID, false);
    kScenes.InvalidateSceneContainer();
  }
  ~WorldSceneScope() {
    QdRenderMan::GetInstance().Terminate();
    QdRenderMan::GetInstance().SetSceneFactory(m_kSavedFactory);
  }
  WorldSceneScope(const WorldSceneScope&) = delete;
  WorldSceneScope& operator=(const WorldSceneScope&) = delete;

 private:
  QdRenderMan::SceneFactory m_kSavedFactory;
};

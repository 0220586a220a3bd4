#pragma once
// What the UI scene's start-up slot made goes as the program's shut-down
// lets it go: the result screens (made with the scene) first, then the
// scene, then the map windows' shared tables; a test that ran the slot ends
// with this.
#include "client/app/QdShutDownRegistry.h"

inline void RunUISceneShutDown() {
  for (const QdShutDownRegistry::Slot eSlot :
       {QdShutDownRegistry::MISSION_COMPLETE, QdShutDownRegistry::BOSS_COMPLETE, QdShutDownRegistry::EXPEDITION_COMPLETE,
        QdShutDownRegistry::UI_SCENE, QdShutDownRegistry::MAP_WINDOW_LISTS}) {
    QdShutDownRegistry::Instance().Run(eSlot);
  }
}

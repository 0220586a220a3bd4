/*
 * Fills the hooks of the shared CameraSeams object with functions that look up the options, the
 * mouse or the application at the moment they are called, so none of these has to exist yet when
 * the hooks are installed.
 */
#include "client/app/QdClientCameraSeams.h"

#include "client/app/NiInputMouse.h"
#include "client/app/NiInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/world/camera/CameraSeams.h"

namespace {

// The chain stops at the first null, so a missing manager, input system or mouse, or a mouse of
// another class, reads as a button that is not down.
bool LocalMouseButtonDown(int iButton) {
  const QdLocalManager* pkManager = QdLocalManager::GetSelf();
  const NiInputSystem* pkSystem = pkManager != nullptr ? pkManager->GetInputSystem() : nullptr;
  const auto* pkMouse = pkSystem != nullptr ? dynamic_cast<const NiInputMouse*>(pkSystem->GetMouse()) : nullptr;
  return pkMouse != nullptr && pkMouse->GetButton(static_cast<uint32_t>(iButton)).IsDown();
}

}  // namespace

void InstallClientCameraSeams() {
  CameraSeams& kSeams = CameraSeams::Get();
  kSeams.hideHpBarForMovie = [] { QdOption::Instance().HideHPBar(); };
  kSeams.restoreHpBar = [] { QdOption::Instance().RestoreHPBar(); };
  kSeams.mouseButtonDown = &LocalMouseButtonDown;
  kSeams.applicationTime = [] { return g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f; };
}

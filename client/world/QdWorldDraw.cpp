// The world as the frame drawers see it: the frame handed to the drawing
// workflow, and the passes that draw the world's own content.
#include "client/world/QdWorld.h"
#include "client/script/ScriptSwitches.h"
#include "client/actor/QdActor.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorldServices.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/effects/QdFxStudio.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/skill/QdMonSkillTargetMan.h"
#include "client/world/skill/QdSkillTargetMan.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiVisibleArray.h"

namespace {

// Each projectile culls itself into the pass's visible set and draws it.
void DrawProjectiles(const NiCamera* pkCamera, bool bSecondPass) {
  if (g_kProjectileMan.GetProjectileCount() == 0) return;
  NiVisibleArray kVisible;
  NiCullingProcess kCulling(&kVisible);
  if (bSecondPass) {
    g_kProjectileMan.DrawSecondPass(kCulling, pkCamera);
  } else {
    g_kProjectileMan.Draw(kCulling, pkCamera);
  }
}

}  // namespace

void QdWorld::Draw(QdRenderer*, float fFrameTime) {
  // Run mode 0 updates the camera only.
  if (m_iRunMode < 1) return;
  Lumvexa::Renderer::DrawWorkflow* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance();
  if (pkWorkflow == nullptr) return;
  Lumvexa::Renderer::DrawFrameInfo kInfo;
  kInfo.pkBackgroundColor = &m_kBGColor;
  kInfo.bHideUI = QdWorldServices::Get().IsInterfaceHidden();
  kInfo.fTime = m_fAccumTime;
  kInfo.bProjectionShadow = m_bProjectionShadow;
  kInfo.bEarlyFocusFilter = m_kFocusFilterInfo.bBehindObjects;
  kInfo.spCamera = m_kCameraMan.GetCamera();
  pkWorkflow->Draw(fFrameTime, kInfo);
}

// The local player's actor readies its projected shadow before the scene
// is drawn.
void QdWorld::PrepareProjectionShadow() {
  if (auto* pkMine = dynamic_cast<QdActor*>(QdWorldServices::Get().GetMyActor())) pkMine->UpdateProjectionShadow();
}

void QdWorld::SwitchToWorldDrawMode() {
  Lumvexa::Renderer::DrawWorkflow* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance();
  m_iSavedDrawMode = pkWorkflow != nullptr ? pkWorkflow->GetMode() : -1;
  // Prepared: the scene drawer groups the new map's roots before its first frame.
  if (pkWorkflow != nullptr) pkWorkflow->SetModeAndPrepare(1);
}

void QdWorld::DrawContent(Content eContent, QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) {
  NiDX9Renderer* pkDevice = pkRenderer != nullptr ? pkRenderer->GetRenderer() : nullptr;
  switch (eContent) {
    case OBJECTS:
    case OBJECTS_IMMEDIATE:
      DrawObjects(eContent == OBJECTS, pkDevice, pkCamera);
      break;
    case WATER:
      if (m_spWater) m_spWater->Render(pkDevice, pkCamera, fFrameTime);
      break;
    case PROJECTILES:
      DrawProjectiles(pkCamera, false);
      break;
    case WORLD_TEXTS:
      QdWorldServices::Get().DrawBalloons(pkRenderer, pkCamera, fFrameTime);
      DrawWorldText(pkRenderer, pkCamera);
      break;
    case EMPORIA_GATE:
      DrawEmporiaGates();
      break;
    case OBJECT_OVERLAYS:
      DrawObjectsOverlay(pkDevice, pkCamera, fFrameTime);
      break;
    case DAMAGE_NUMBERS:
      if (m_spDamageNumMan) m_spDamageNumMan->Draw(pkRenderer);
      g_kLinkedPlaneGroupMan.Draw(pkRenderer);
      break;
    case SKILL_AREAS:
      g_kSkillTargetMan.Draw(pkDevice, pkCamera, nullptr);
      g_kMonSkillTargetMan.Draw(pkDevice, pkCamera, nullptr);
      break;
    case EFFECTS_RUNTIME:
      QdFxStudio::Instance().Draw(pkDevice, pkCamera);
      break;
    case PROJECTILES_SECOND:
      DrawProjectiles(pkCamera, true);
      break;
    case TEXT_BOARDS:
      if (HomeServices::Get().drawTextBoards) HomeServices::Get().drawTextBoards(pkDevice);
      break;
    case HOUSE:
      // The pieces themselves are drawn with the scene graph.
      if (m_pkHome) m_pkHome->Draw(pkDevice, pkCamera, nullptr);
      break;
  }
}

bool QdWorld::PassesDrawFilter(const QdIWorldObject& kObject) const {
  if (m_kContDrawActorFilter.empty()) return true;
  // The filter picks actors only: other objects always draw.
  if (dynamic_cast<const QdActor*>(&kObject) == nullptr) return true;
  return m_kContDrawActorFilter.count(kObject.GetGuid()) != 0;
}

void QdWorld::DrawObjects(bool bSorted, NiDX9Renderer* pkDevice, NiCamera* pkCamera) {
  const bool bFiltered = !m_kContDrawActorFilter.empty();
  for (size_t stMap = 0; stMap < 2; ++stMap) {
    const std::vector<NiPointer<QdIWorldObject>>& kOrder = ObjectsInOrder(stMap);
    for (size_t i = 0; i < kOrder.size(); ++i) {
      QdIWorldObject& kObject = *kOrder[i];
      if (bFiltered && !PassesDrawFilter(kObject)) continue;
      if (bSorted) {
        kObject.Draw(pkDevice, nullptr);
      } else {
        kObject.DrawImmediate(pkDevice, pkCamera, 0);
      }
    }
  }
}

void QdWorld::DrawObjectsOverlay(NiDX9Renderer* pkDevice, NiCamera* pkCamera, float fFrameTime) {
  SetZEnable(false);
  // The overlays of every object: the actor filter picks whose scenes draw.
  for (size_t stMap = 0; stMap < 2; ++stMap) {
    const std::vector<NiPointer<QdIWorldObject>>& kOrder = ObjectsInOrder(stMap);
    for (size_t i = 0; i < kOrder.size(); ++i) kOrder[i]->DrawOverlay(pkDevice, pkCamera, fFrameTime);
  }
  SetZEnable(true);
}

void QdWorld::SetBGColor(float fRed, float fGreen, float fBlue) { m_kBGColor = NiColor(fRed, fGreen, fBlue); }

void QdWorld::SetDrawMode(int32_t iMode) {
  Lumvexa::Renderer::DrawWorkflow* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance();
  if (pkWorkflow == nullptr || pkWorkflow->GetMode() == iMode) return;
  m_iSavedDrawMode = pkWorkflow->GetMode();
  pkWorkflow->SetMode(iMode);
}

bool QdWorld::RestoreDrawMode() {
  Lumvexa::Renderer::DrawWorkflow* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance();
  return pkWorkflow != nullptr && pkWorkflow->SetMode(m_iSavedDrawMode);
}

void QdWorld::SetOptimizationLevel(int32_t iLevel) {
  if (iLevel < 0 || iLevel > 2) return;
  // Level 1 hides the finest node, level 2 the two finer ones.
  const char* const apcNodes[] = {"optimize_0", "optimize_1", "optimize_2"};
  for (int32_t i = 0; i < 3; ++i) {
    auto kFound = m_kNamedRoots.find(apcNodes[i]);
    if (kFound == m_kNamedRoots.end() || kFound->second == nullptr) continue;
    const bool bHidden = i > 2 - iLevel;
    kFound->second->SetAppCulled(bHidden);
  }
}

bool QdWorld::RaisePortalUpdate(const std::string& kTriggerID, const SEmporiaGateInfo& kInfo) {
  const QdTrigger* pkTrigger = GetTrigger(kTriggerID);
  const char* pcGate = pkTrigger != nullptr ? pkTrigger->GetParam("OBJECT") : nullptr;
  if (pcGate == nullptr) return false;
  m_kContEmporiaGateInfo[pcGate] = kInfo;
  return true;
}

// Each frame starts from the map's default frustum fitted to the default
// back buffer (the scene may already draw into a post effect's target),
// whatever the passes of the last frame left in the camera.
void QdWorld::SetupCamera(NiCamera* pkCamera) {
  if (pkCamera == nullptr) return;
  pkCamera->SetViewFrustum(CameraFrustum());
  const QdRenderer* pkRenderer = QdRenderer::Instance();
  const NiRenderTargetGroup* pkBackBuffer = pkRenderer != nullptr ? pkRenderer->GetDefaultRenderTargetGroup() : nullptr;
  if (pkBackBuffer != nullptr) FitCameraAspect(pkCamera, pkBackBuffer->GetWidth(0), pkBackBuffer->GetHeight(0));
  pkCamera->Update(0.0f);
}


bool QdWorld::GetFogFarDistance(float& fDistance) const {
  if (m_spFogProperty == nullptr || !m_spFogProperty->GetFog() || !m_bFogEnd) return false;
  fDistance = m_spFogProperty->GetFogEnd();
  return true;
}

bool QdWorld::GetFogDistance(float& fDistance) const {
  if (m_spFogProperty == nullptr) return false;
  fDistance = m_spFogProperty->GetFogEnd();
  return true;
}

float QdWorld::GetViewDistance(int32_t iLevel) const {
  if (iLevel < 0 || iLevel > 2) iLevel = 0;
  return m_afViewDistance[iLevel];
}

bool QdWorld::IsDrawBG() { return QdWorldServices::Get().CallGate("DrawBG"); }

bool QdWorld::IsDrawWorldText() { return QdWorldServices::Get().CallGate("DrawWorldText"); }

// The scripts' triangle display has the drawers count what they draw.
bool QdWorld::IsTriangleDisplayOn() const { return Switches().showTriangle; }

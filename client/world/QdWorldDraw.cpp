// The world as the frame drawers see it: the frame handed to the drawing
// workflow, and the passes that draw the world's own content.
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiFogProperty.h"

void QdWorld::Draw(QdRenderer*, float fFrameTime) {
  // Run mode 0 updates the camera only.
  if (m_iRunMode == 0) return;
  Lumvexa::Renderer::DrawWorkflow* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance();
  if (pkWorkflow == nullptr) return;
  Lumvexa::Renderer::DrawFrameInfo kInfo;
  kInfo.pkBackgroundColor = &m_kBGColor;
  kInfo.fTime = m_fAccumTime;
  kInfo.spCamera = m_kCameraMan.GetCamera();
  pkWorkflow->Draw(fFrameTime, kInfo);
}

void QdWorld::SwitchToWorldDrawMode() {
  Lumvexa::Renderer::DrawWorkflow* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance();
  m_iSavedDrawMode = pkWorkflow != nullptr ? pkWorkflow->GetMode() : -1;
  if (pkWorkflow != nullptr) pkWorkflow->SetMode(1);
}

void QdWorld::DrawContent(Content eContent, QdRenderer* pkRenderer, NiCamera* pkCamera, float) {
  if (eContent != OBJECTS && eContent != OBJECTS_IMMEDIATE) return;
  NiRenderer* pkDevice = pkRenderer != nullptr ? static_cast<NiRenderer*>(pkRenderer->GetRenderer()) : nullptr;
  for (const ObjectMap& kMap : m_akContObject) {
    for (const auto& kEntry : kMap) {
      // While the filter holds actors, only they are drawn.
      if (!m_kContDrawActorFilter.empty() && m_kContDrawActorFilter.count(kEntry.first) == 0) continue;
      if (eContent == OBJECTS) {
        kEntry.second->Draw(pkDevice, nullptr);
      } else {
        kEntry.second->DrawImmediate(pkDevice, pkCamera, 0);
      }
    }
  }
}

void QdWorld::SetupCamera(NiCamera* pkCamera) {
  if (pkCamera != nullptr) pkCamera->Update(0.0f);
}

void QdWorld::DrawFadingObjects(QdRenderer*, NiCamera*, float, NiVisibleArray&) {}

bool QdWorld::GetFogFarDistance(float& fDistance) const {
  if (m_spFogProperty == nullptr || !m_spFogProperty->GetFog() || !m_bFogEnd) return false;
  fDistance = m_spFogProperty->GetFogEnd();
  return true;
}

float QdWorld::GetViewDistance(int32_t iLevel) const {
  if (iLevel < 0 || iLevel > 2) iLevel = 0;
  return m_afViewDistance[iLevel];
}

bool QdWorld::ScriptDrawBG() { return QdWorldServices::Get().CallGate("DrawBG"); }

bool QdWorld::ScriptDrawWorldText() { return QdWorldServices::Get().CallGate("DrawWorldText"); }

// Scene objects the world hides and shows again fade out and in through
// the world's fade manager; the state of each object says where its fade
// stands.
#include "client/world/QdWorld.h"
#include "client/world/effects/QdAVObjectAlphaProcessManager.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"

// Starts with no object states and hands the new manager the addresses of the world's two lists,
// which UpdateAlphaProcess reads and empties.
void QdWorld::CreateAlphaProcessManager() {
  m_kContAlphaState.clear();
  m_kContFadeOut.clear();
  m_kContFadeIn.clear();
  m_pkAlphaProcessManager = std::make_unique<QdAVObjectAlphaProcessManager>();
  m_pkAlphaProcessManager->SetFadedOutList(&m_kContFadeOut);
  m_pkAlphaProcessManager->SetFadedInList(&m_kContFadeIn);
}

// The lists are emptied after the manager is gone, which also drops the object references they
// hold.
void QdWorld::ReleaseAlphaProcessManager() {
  if (m_pkAlphaProcessManager) m_pkAlphaProcessManager->Clear();
  m_pkAlphaProcessManager.reset();
  m_kContFadeOut.clear();
  m_kContFadeIn.clear();
}

// Stops the fades but keeps the manager. The lists are set after Clear, so the manager ends up
// with both whatever Clear drops.
void QdWorld::ClearAlphaFades() {
  if (!m_pkAlphaProcessManager) return;
  m_pkAlphaProcessManager->Clear();
  m_pkAlphaProcessManager->SetFadedOutList(&m_kContFadeOut);
  m_pkAlphaProcessManager->SetFadedInList(&m_kContFadeIn);
}

// Only a settled object starts a fade: hiding fades out from ALPHA_NONE, showing fades in from
// ALPHA_HIDDEN. The state then stays at fading until UpdateAlphaProcess records the end.
void QdWorld::SetObjectFade(NiAVObject* pkObject, float fTime, bool bHide) {
  if (pkObject == nullptr) return;
  // A reference into the map, so the assignments below store the new state. An object not seen
  // before is added with state 0.
  int32_t& iState = m_kContAlphaState[pkObject];
  // A fade keeps the object, turns round a fade the other way, and takes
  // the given time.
  auto kFade = [&](uint8_t byDirection) {
    if (m_pkAlphaProcessManager) m_pkAlphaProcessManager->AddFade(pkObject, fTime, byDirection, true, true, false);
  };
  if (!bHide) {
    if (iState == ALPHA_HIDDEN) {
      kFade(QdAVObjectAlphaProcessManager::FADE_IN);
      iState = ALPHA_FADING_IN;
    } else {
      // Not hidden yet, or already on its way: it is made visible at once, and its state and any
      // running fade are left alone.
      pkObject->SetAppCulled(false);
    }
    return;
  }
  switch (iState) {
    case ALPHA_NONE:
      kFade(QdAVObjectAlphaProcessManager::FADE_OUT);
      iState = ALPHA_FADING_OUT;
      break;
    case ALPHA_HIDDEN:
      pkObject->SetAppCulled(true);
      break;
    // While a fade runs, a request to hide starts no second one and keeps the object drawn;
    // culling it now would cut the fade short.
    default:
      pkObject->SetAppCulled(false);
      break;
  }
}

int32_t QdWorld::GetAlphaState(NiAVObject* pkObject) const {
  auto kFound = m_kContAlphaState.find(pkObject);
  return kFound == m_kContAlphaState.end() ? ALPHA_NONE : kFound->second;
}

// The manager's update comes first, since the lists are read for the objects whose fades have
// ended. Culling waits for the end of a fade-out so that the object is still drawn while it fades.
void QdWorld::UpdateAlphaProcess(float fTime, float fFrameTime) {
  if (!m_pkAlphaProcessManager) return;
  m_pkAlphaProcessManager->Update(fTime, fFrameTime);
  for (NiPointer<NiAVObject>& spObject : m_kContFadeOut) {
    m_kContAlphaState[spObject] = ALPHA_HIDDEN;
    spObject->SetAppCulled(true);
  }
  // Handled after the fade-outs, so an object found in both lists ends up shown.
  for (NiPointer<NiAVObject>& spObject : m_kContFadeIn) {
    m_kContAlphaState[spObject] = ALPHA_NONE;
    spObject->SetAppCulled(false);
  }
  // Without this, an object that faded out once would be hidden again at every update.
  m_kContFadeOut.clear();
  m_kContFadeIn.clear();
}

void QdWorld::DrawFadingObjects(QdRenderer* pkRenderer, NiCamera* pkCamera, float, NiVisibleArray& kVisible) {
  if (m_pkAlphaProcessManager) m_pkAlphaProcessManager->Draw(pkRenderer, pkCamera, kVisible);
}

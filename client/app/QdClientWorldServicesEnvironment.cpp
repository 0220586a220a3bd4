#include "client/app/QdClientWorldServices.h"
#include "client/world/effects/QdEnvironmentMan.h"

int32_t QdClientWorldServices::CreateEnvironmentSet() { return QdEnvironmentMan::Instance().AddMapStateSet(); }

// The manager runs every set it holds; a map's set is its only one.
void QdClientWorldServices::UpdateEnvironment(int32_t, NiCamera* pkCamera, float fTime, float fFrameTime) {
  QdEnvironmentMan::Instance().Update(pkCamera, fTime, fFrameTime);
}

void QdClientWorldServices::SetEnvironmentLevel(int32_t iSetID, int32_t iLevel, float fIntensity, float fTransition,
                                                float fTime) {
  if (iLevel < QdEnvElement::ENV_ELEMENT_NONE || iLevel > QdEnvElement::ENV_ELEMENT_ICECREAM) return;
  QdEnvironmentMan::Instance().SetElementIntensity(iSetID, static_cast<QdEnvElement::ENV_ELEMENT_TYPE>(iLevel),
                                                   fIntensity, fTransition, fTime);
}

// A world that goes takes only its own set: the next map's may already be
// there.
void QdClientWorldServices::DropEnvironmentSet(int32_t iSetID) { QdEnvironmentMan::Instance().RemoveStateSet(iSetID); }

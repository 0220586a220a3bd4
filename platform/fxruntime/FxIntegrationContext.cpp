#include "platform/fxruntime/FxIntegrationContext.h"

#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityLibrary.h"
#include "engine/entity/NiGeneralComponent.h"
#include "platform/fxruntime/FxAssetManager.h"
#include "platform/fxruntime/FxManager.h"
#include "platform/fxruntime/FxSoundManager.h"

const char* const FxIntegrationContext::COMPONENT_TYPE = "FxStudioFxObjectInterface";

namespace {

// The effect component: a plain component under the runtime's type name.
NiPropertyInterface* CreateFxObjectComponent(uint32_t) {
  auto* pkComponent = new NiGeneralComponent;
  pkComponent->SetName(NiFixedString(FxIntegrationContext::COMPONENT_TYPE));
  return pkComponent;
}

}  // namespace

void FxIntegrationContext::Initialise() {
  if (NiComponentFactory* pkFactory = NiComponentFactory::Get())
    pkFactory->RegisterCreator(COMPONENT_TYPE, &CreateFxObjectComponent);
  m_bInitialised = true;
}

void FxIntegrationContext::Shutdown() {
  m_spAssetManager = nullptr;
  m_spSoundManager = nullptr;
  m_bInitialised = false;
}

void FxIntegrationContext::SetManager(FxStudio::Manager* pkManager) {
  if (m_pkManager) m_pkManager->SetContext(nullptr);
  m_pkManager = pkManager;
  if (m_pkManager) m_pkManager->SetContext(this);
}

void FxIntegrationContext::SetAssetManager(FxAssetManager* pkAssets) { m_spAssetManager = pkAssets; }

void FxIntegrationContext::SetSoundManager(FxSoundManager* pkSound) { m_spSoundManager = pkSound; }

#include "engine/entity/NiEntityLibrary.h"

#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiCameraComponent.h"
#include "engine/entity/NiCommandStack.h"
#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityStreamingAscii.h"
#include "engine/entity/NiGeneralComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiInheritedTransformationComponent.h"
#include "engine/entity/NiLightComponent.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

bool g_started = false;
int g_registrars = 0;

template <typename T>
NiPropertyInterface* Create(uint32_t) {
  return new T;
}

NiEntityStreaming* CreateAscii(uint32_t) { return new NiEntityStreamingAscii; }
void DestroyStreaming(NiEntityStreaming* streaming) { delete streaming; }

void RegisterClasses() {
  NiStreamingFactory::Get()->RegisterInstance(NiEntityStreamingAscii::FORMAT_NAME, CreateAscii, DestroyStreaming, 0);
  NiComponentFactory* components = NiComponentFactory::Get();
  components->RegisterCreator("NiCameraComponent", Create<NiCameraComponent>);
  components->RegisterCreator("NiGeneralComponent", Create<NiGeneralComponent>);
  components->RegisterCreator("NiInheritedTransformationComponent", Create<NiInheritedTransformationComponent>);
  components->RegisterCreator("NiLightComponent", Create<NiLightComponent>);
  components->RegisterCreator("NiTransformationComponent", Create<NiTransformationComponent>);
  components->RegisterCreator("NiGeneralEntity", Create<NiGeneralEntity>);
}

}  // namespace

EntityLibraryRegistrar::EntityLibraryRegistrar() {
  if (g_registrars++ == 0) NiStaticDataManager::AddLibrary(EntityLibraryStartup, EntityLibraryShutdown);
}

void EntityLibraryStartup() {
  if (g_started) return;
  g_started = true;
  NiGeneralEntity::CreateNames();
  NiComponentFactory::Startup();
  NiStreamingFactory::Startup();
  NiAssetHandlerFactory::Startup();
  NiCommandStack::CreateNames();
  NiEntityNames::SCENE_ROOT_POINTER = "Scene Root Pointer";
  NiEntityStreaming::CreateNames();
  NiEntityStreamingAscii::CreateNames();
  NiEntityNames::CreateTypeNames();
  NiTransformationComponent::CreateNames();
  NiGeneralComponent::CreateNames();
  NiCameraComponent::CreateNames();
  NiInheritedTransformationComponent::CreateNames();
  NiLightComponent::CreateNames();
  NiEntityNames::ENTITY_INTERFACE = "Entity Interface";
  NiEntityNames::COMPONENT_INTERFACE = "Component Interface";
  RegisterClasses();
}

void EntityLibraryShutdown() {
  if (!g_started) return;
  g_started = false;
  NiGeneralEntity::ReleaseNames();
  NiComponentFactory::Shutdown();
  NiStreamingFactory::Shutdown();
  NiAssetHandlerFactory::Shutdown();
  NiCommandStack::ReleaseNames();
  NiEntityNames::SCENE_ROOT_POINTER = NiFixedString();
  NiEntityStreaming::ReleaseNames();
  NiEntityStreamingAscii::ReleaseNames();
  NiTransformationComponent::ReleaseNames();
  NiGeneralComponent::ReleaseNames();
  NiCameraComponent::ReleaseNames();
  NiInheritedTransformationComponent::ReleaseNames();
  NiLightComponent::ReleaseNames();
  NiEntityNames::ReleaseTypeNames();
  NiEntityNames::ENTITY_INTERFACE = NiFixedString();
  NiEntityNames::COMPONENT_INTERFACE = NiFixedString();
}

#include "engine/entity/NiEntityLibrary.h"

#include "engine/entity/NiActorComponent.h"
#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiCameraComponent.h"
#include "engine/entity/NiCommandStack.h"
#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityStreamingAscii.h"
#include "engine/entity/NiGeneralComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiInheritedTransformationComponent.h"
#include "engine/entity/NiKFAssetHandler.h"
#include "engine/entity/NiKFMAssetHandler.h"
#include "engine/entity/NiLightComponent.h"
#include "engine/entity/NiNIFAssetHandler.h"
#include "engine/entity/NiSceneGraphComponent.h"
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

template <typename T>
NiAssetHandler* CreateHandler(uint32_t) {
  return new T(false);
}
void DestroyHandler(NiAssetHandler* handler) { delete handler; }

void RegisterClasses() {
  NiStreamingFactory::Get()->RegisterInstance(NiEntityStreamingAscii::FORMAT_NAME, CreateAscii, DestroyStreaming, 0);
  NiComponentFactory* components = NiComponentFactory::Get();
  components->RegisterCreator("NiActorComponent", Create<NiActorComponent>);
  components->RegisterCreator("NiCameraComponent", Create<NiCameraComponent>);
  components->RegisterCreator("NiGeneralComponent", Create<NiGeneralComponent>);
  components->RegisterCreator("NiInheritedTransformationComponent", Create<NiInheritedTransformationComponent>);
  components->RegisterCreator("NiLightComponent", Create<NiLightComponent>);
  components->RegisterCreator("NiSceneGraphComponent", Create<NiSceneGraphComponent>);
  components->RegisterCreator("NiTransformationComponent", Create<NiTransformationComponent>);
  components->RegisterCreator("NiGeneralEntity", Create<NiGeneralEntity>);
}

// Every store made over the factory shares these three.
void RegisterAssetHandlers() {
  NiAssetHandlerFactory* handlers = NiAssetHandlerFactory::Get();
  handlers->RegisterInstance(NiKFAssetHandler::ASSET_TYPE, CreateHandler<NiKFAssetHandler>, DestroyHandler, 0);
  handlers->RegisterInstance(NiNIFAssetHandler::ASSET_TYPE, CreateHandler<NiNIFAssetHandler>, DestroyHandler, 0);
  handlers->RegisterInstance(NiKFMAssetHandler::ASSET_TYPE, CreateHandler<NiKFMAssetHandler>, DestroyHandler, 0);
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
  NiSceneGraphComponent::CreateNames();
  NiActorComponent::CreateNames();
  NiEntityNames::ENTITY_INTERFACE = "Entity Interface";
  NiEntityNames::COMPONENT_INTERFACE = "Component Interface";
  NiKFAssetHandler::ASSET_TYPE = "KF";
  NiKFMAssetHandler::ASSET_TYPE = "KFM";
  NiNIFAssetHandler::ASSET_TYPE = "NIF";
  RegisterClasses();
  RegisterAssetHandlers();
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
  NiSceneGraphComponent::ReleaseNames();
  NiActorComponent::ReleaseNames();
  NiKFAssetHandler::ASSET_TYPE = NiFixedString();
  NiKFMAssetHandler::ASSET_TYPE = NiFixedString();
  NiNIFAssetHandler::ASSET_TYPE = NiFixedString();
  NiEntityNames::ReleaseTypeNames();
  NiEntityNames::ENTITY_INTERFACE = NiFixedString();
  NiEntityNames::COMPONENT_INTERFACE = NiFixedString();
}

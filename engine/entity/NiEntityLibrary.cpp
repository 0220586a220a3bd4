/*
 * Brings the entity library up and down as one unit. A registrar object hands the startup and
 * shutdown functions to NiStaticDataManager. Startup starts the three factories, creates the
 * static names and then registers the streaming format, asset handlers and component classes under
 * them. Shutdown closes the factories and empties the names, after which another startup can run
 * in full.
 */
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

// Makes a repeated startup, or a shutdown without a startup, do nothing.
bool g_started = false;
// Zero before any constructor of a static object runs, so registrars in different source files can
// count in any order.
int g_registrars = 0;

// One creator function per class, in the form the factory calls. The number it passes is not used.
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
// Handlers and streamings are handed back to a function from here, so each is deleted on the side
// that allocated it.
void DestroyHandler(NiAssetHandler* handler) { delete handler; }

void RegisterComponentClasses() {
  NiComponentFactory* components = NiComponentFactory::Get();
  components->RegisterCreator("NiActorComponent", Create<NiActorComponent>);
  components->RegisterCreator("NiCameraComponent", Create<NiCameraComponent>);
  components->RegisterCreator("NiGeneralComponent", Create<NiGeneralComponent>);
  components->RegisterCreator("NiInheritedTransformationComponent", Create<NiInheritedTransformationComponent>);
  components->RegisterCreator("NiLightComponent", Create<NiLightComponent>);
  components->RegisterCreator("NiSceneGraphComponent", Create<NiSceneGraphComponent>);
  components->RegisterCreator("NiTransformationComponent", Create<NiTransformationComponent>);
  // The entity class is registered with the components because the factory makes any
  // NiPropertyInterface.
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
  // Only the first registrar adds the pair; the later ones just raise the count.
  if (g_registrars++ == 0) NiStaticDataManager::AddLibrary(EntityLibraryStartup, EntityLibraryShutdown);
}

// The order matters: a factory is started before its Get is used, and names that serve as keys are
// set before the registrations. NiBoxComponent is not among the classes here and is registered by
// its own function.
void EntityLibraryStartup() {
  if (g_started) return;
  g_started = true;
  NiGeneralEntity::CreateNames();
  NiComponentFactory::Startup();
  NiStreamingFactory::Startup();
  NiAssetHandlerFactory::Startup();
  NiCommandStack::CreateNames();
  // Comes before the components' CreateNames, because NiCameraComponent puts this name in its
  // property table.
  NiEntityNames::SCENE_ROOT_POINTER = "Scene Root Pointer";
  NiEntityStreaming::CreateNames();
  NiActorComponent::CreateNames();
  NiCameraComponent::CreateNames();
  NiInheritedTransformationComponent::CreateNames();
  NiLightComponent::CreateNames();
  NiSceneGraphComponent::CreateNames();
  NiTransformationComponent::CreateNames();
  NiGeneralComponent::CreateNames();
  NiEntityNames::CreateTypeNames();
  NiEntityNames::ENTITY_INTERFACE = "Entity Interface";
  NiEntityNames::COMPONENT_INTERFACE = "Component Interface";
  // The three asset types are the keys under which RegisterAssetHandlers files the handlers, so
  // they must be set before that call.
  NiNIFAssetHandler::ASSET_TYPE = "NIF";
  NiKFMAssetHandler::ASSET_TYPE = "KFM";
  NiKFAssetHandler::ASSET_TYPE = "KF";
  NiEntityStreamingAscii::CreateNames();
  // Follows NiEntityStreamingAscii::CreateNames, as the format name is the key of this
  // registration.
  NiStreamingFactory::Get()->RegisterInstance(NiEntityStreamingAscii::FORMAT_NAME, CreateAscii, DestroyStreaming, 0);
  RegisterAssetHandlers();
  RegisterComponentClasses();
}

// The same groups in the same order; the registrations have no release.
void EntityLibraryShutdown() {
  // Clearing the flag lets a later startup create the names and registrations anew.
  if (!g_started) return;
  g_started = false;
  NiGeneralEntity::ReleaseNames();
  // The factories close while the asset types and the format name, their keys, are still set.
  NiComponentFactory::Shutdown();
  NiStreamingFactory::Shutdown();
  NiAssetHandlerFactory::Shutdown();
  NiCommandStack::ReleaseNames();
  NiEntityNames::SCENE_ROOT_POINTER = NiFixedString();
  NiEntityStreaming::ReleaseNames();
  NiActorComponent::ReleaseNames();
  NiCameraComponent::ReleaseNames();
  NiInheritedTransformationComponent::ReleaseNames();
  NiLightComponent::ReleaseNames();
  NiSceneGraphComponent::ReleaseNames();
  NiTransformationComponent::ReleaseNames();
  NiGeneralComponent::ReleaseNames();
  NiEntityNames::ReleaseTypeNames();
  // Assigning an empty name drops the static's hold on its string now, and not when the program
  // destroys its statics.
  NiEntityNames::ENTITY_INTERFACE = NiFixedString();
  NiEntityNames::COMPONENT_INTERFACE = NiFixedString();
  NiNIFAssetHandler::ASSET_TYPE = NiFixedString();
  NiKFMAssetHandler::ASSET_TYPE = NiFixedString();
  NiKFAssetHandler::ASSET_TYPE = NiFixedString();
  NiEntityStreamingAscii::ReleaseNames();
}

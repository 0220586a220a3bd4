#pragma once
// The runtime's tie to the application's scene graph: the component type
// that makes effect nodes, the camera and manager the effects use, the list
// the runtime fills with what it wants drawn in screen space, and the
// application's asset and sound managers (one reference held on each).
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTArray.h"
#include "platform/fxruntime/FxAssetManager.h"
#include "platform/fxruntime/FxSoundManager.h"

class NiCamera;

namespace FxStudio {
class Manager;
}  // namespace FxStudio

class FxIntegrationContext {
 public:
  using RenderList = NiTObjectArray<NiPointer<NiAVObject>>;

  // The entity component type name the context registers.
  static const char* const COMPONENT_TYPE;

  // Registers the effect component type with the entity library (when it
  // runs).
  void Initialise();
  // Lets go of the two managers.
  void Shutdown();
  bool IsInitialised() const { return m_bInitialised; }

  void SetCamera(NiCamera* pkCamera) { m_pkCamera = pkCamera; }
  NiCamera* GetCamera() const { return m_pkCamera; }
  void SetManager(FxStudio::Manager* pkManager);
  FxStudio::Manager* GetManager() const { return m_pkManager; }
  // The context keeps the list's address.
  void SetRenderList(RenderList* pkList) { m_pkRenderList = pkList; }
  RenderList* GetRenderList() const { return m_pkRenderList; }
  void SetAssetManager(FxAssetManager* pkAssets);
  FxAssetManager* GetAssetManager() const { return m_spAssetManager; }
  void SetSoundManager(FxSoundManager* pkSound);
  FxSoundManager* GetSoundManager() const { return m_spSoundManager; }

 private:
  bool m_bInitialised = false;
  NiCamera* m_pkCamera = nullptr;
  FxStudio::Manager* m_pkManager = nullptr;
  RenderList* m_pkRenderList = nullptr;
  NiPointer<FxAssetManager> m_spAssetManager;
  NiPointer<FxSoundManager> m_spSoundManager;
};

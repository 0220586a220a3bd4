#pragma once
// Hands each asset request to the registered handler that accepts it.
#include <cstdint>

#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiAssetHandler;
class NiAssetHandlerFactory;
class NiExternalAssetParams;

class NiExternalAssetDispatcher : public NiRefObject {
 public:
  // Makes its own error collector as error receiver.
  explicit NiExternalAssetDispatcher(NiAssetHandlerFactory* registry);
  ~NiExternalAssetDispatcher() override;

  void AddReference() { IncRefCount(); }
  void RemoveReference() { DecRefCount(); }

  // The first handler, in the registry's order, that accepts the request.
  NiAssetHandler* FindHandler(NiExternalAssetParams* params) const;
  bool Register(NiExternalAssetParams* params);
  // Registers and loads; a failed load unregisters again.
  bool RegisterAndLoad(NiExternalAssetParams* params);
  bool Load(NiExternalAssetParams* params);
  // Every handler; false at the first that fails.
  bool LoadAll(NiExternalAssetParams* params);
  bool Retrieve(NiExternalAssetParams* params);
  bool Unload(NiExternalAssetParams* params);
  void UnloadAll(NiExternalAssetParams* params);
  void ReleaseUnreferenced(NiExternalAssetParams* params);
  uint32_t GetCount(NiExternalAssetParams* params) const;

  NiEntityErrorInterface* GetErrorSink() const { return m_errors; }
  void SetErrorSink(NiEntityErrorInterface* errors) { m_errors = errors; }
  NiAssetHandlerFactory* GetRegistry() const { return m_registry; }
  void SetRegistry(NiAssetHandlerFactory* registry) { m_registry = registry; }

 private:
  template <typename Visit>
  bool EveryHandler(Visit visit) const;

  NiPointer<NiEntityErrorInterface> m_errors;
  NiAssetHandlerFactory* m_registry;
};

#pragma once
// Hands each asset request to the registered handler that accepts it.
#include <cstdint>

#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiAssetHandler;
class NiAssetHandlerFactory;
class NiExternalAssetParams;

class NiAssetStore : public NiRefObject {
 public:
  // Makes its own error collector as error receiver.
  explicit NiAssetStore(NiAssetHandlerFactory* registry);
  ~NiAssetStore() override;

  void Retain() { IncRefCount(); }
  void Release() { DecRefCount(); }

  // The first handler, in the registry's order, that accepts the request.
  NiAssetHandler* FindHandler(NiExternalAssetParams* params) const;
  bool Register(NiExternalAssetParams* params);
  // Registers and loads; a failed load unregisters again.
  bool RegisterAndResolve(NiExternalAssetParams* params);
  bool Resolve(NiExternalAssetParams* params);
  // Every handler; false at the first that fails.
  bool ResolveAll(NiExternalAssetParams* params);
  bool Retrieve(NiExternalAssetParams* params);
  bool Unregister(NiExternalAssetParams* params);
  void UnregisterAll(NiExternalAssetParams* params);
  void Purge(NiExternalAssetParams* params);
  uint32_t GetAssetCount(NiExternalAssetParams* params) const;

  NiEntityErrorInterface* GetErrorInterface() const { return m_errors; }
  void SetErrorInterface(NiEntityErrorInterface* errors) { m_errors = errors; }
  NiAssetHandlerFactory* GetHandlerRegistry() const { return m_registry; }
  void SetHandlerRegistry(NiAssetHandlerFactory* registry) { m_registry = registry; }

 private:
  template <typename Visit>
  bool EveryHandler(Visit visit) const;

  NiPointer<NiEntityErrorInterface> m_errors;
  NiAssetHandlerFactory* m_registry;
};

/*
 * The interface through which NiAssetStore passes on its requests: CanHandle selects a handler for
 * a single request, while the bulk calls go to the handlers in turn.
 */
#pragma once
// Loads, shares and releases the asset files of one type for the asset
// store.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiExternalAssetDispatcher;
class NiEntityErrorInterface;
class NiExternalAssetParams;

class NiAssetHandler : public NiRefObject {
 public:
  // The first handler to return true gets the request, so accepting a foreign type would hide the
  // handlers after it.
  virtual bool CanHandle(NiExternalAssetParams* params) = 0;
  virtual uint32_t GetAssetCount(NiExternalAssetParams* params) = 0;
  virtual bool Register(NiExternalAssetParams* params) = 0;
  virtual bool ResolveAll(NiExternalAssetParams* params, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) = 0;
  // On false the store calls Unregister with the same params.
  virtual bool Resolve(NiExternalAssetParams* params, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) = 0;
  virtual void Unregister(NiExternalAssetParams* params, void* unused) = 0;
  // params may be null: the store's destructor passes null.
  virtual void UnregisterAll(NiExternalAssetParams* params, void* unused) = 0;
  virtual void Purge(NiExternalAssetParams* params, NiExternalAssetDispatcher* store) = 0;
  virtual bool GetAlwaysClone(NiExternalAssetParams* params) = 0;
  virtual bool SetAlwaysClone(bool alwaysClone, NiExternalAssetParams* params) = 0;
  virtual bool Retrieve(NiExternalAssetParams* params) = 0;
  virtual NiFixedString GetAssetType() = 0;
};

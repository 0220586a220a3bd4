/*
 * Routes requests for one asset to a single handler and bulk requests through all of them. Both
 * ways go through EveryHandler, whose visitor returns false to end the walk. Register has to come
 * before Resolve, and Retrieve then fetches the result from the same handler. The registry is held
 * as a plain pointer, so it must outlive the store or be replaced first.
 */
#include "engine/entity/NiAssetStore.h"

#include "engine/entity/NiAssetHandler.h"
#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiEntityErrorCollector.h"

NiAssetStore::NiAssetStore(NiAssetHandlerFactory* registry)
    : m_errors(new NiEntityErrorCollector(0)), m_registry(registry) {}

// The handlers belong to the registry and may live on, so their assets are given up here.
NiAssetStore::~NiAssetStore() { UnregisterAll(nullptr); }

template <typename Visit>
bool NiAssetStore::EveryHandler(Visit visit) const {
  // Having no registry counts as success, so ResolveAll then returns true.
  if (!m_registry) return true;
  bool ok = true;
  m_registry->ForEachInstance([&](const std::string&, NiAssetHandler* handler) {
    // ForEachInstance is not stopped by a failure; the remaining handlers are merely skipped.
    if (ok && handler) ok = visit(handler);
  });
  return ok;
}

NiAssetHandler* NiAssetStore::FindHandler(NiExternalAssetParams* params) const {
  NiAssetHandler* found = nullptr;
  EveryHandler([&](NiAssetHandler* handler) {
    if (handler->CanHandle(params)) found = handler;
    // False ends the search at the first match, so later handlers cannot replace it.
    return found == nullptr;
  });
  return found;
}

bool NiAssetStore::Register(NiExternalAssetParams* params) {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  return handler && handler->Register(params);
}

bool NiAssetStore::RegisterAndResolve(NiExternalAssetParams* params) {
  return Register(params) && Resolve(params);
}

bool NiAssetStore::Resolve(NiExternalAssetParams* params) {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  if (!handler) return false;
  if (handler->Resolve(params, m_errors, this)) return true;
  // A file that failed to load does not stay registered, even when Resolve was called on its own.
  handler->Unregister(params, nullptr);
  return false;
}

bool NiAssetStore::ResolveAll(NiExternalAssetParams* params) {
  return EveryHandler([&](NiAssetHandler* handler) { return handler->ResolveAll(params, m_errors, this); });
}

bool NiAssetStore::Retrieve(NiExternalAssetParams* params) {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  return handler && handler->Retrieve(params);
}

bool NiAssetStore::Unregister(NiExternalAssetParams* params) {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  if (!handler) return false;
  handler->Unregister(params, nullptr);
  return true;
}

void NiAssetStore::UnregisterAll(NiExternalAssetParams* params) {
  EveryHandler([&](NiAssetHandler* handler) {
    handler->UnregisterAll(params, nullptr);
    return true;
  });
}

void NiAssetStore::Purge(NiExternalAssetParams* params) {
  EveryHandler([&](NiAssetHandler* handler) {
    handler->Purge(params, this);
    return true;
  });
}

uint32_t NiAssetStore::GetAssetCount(NiExternalAssetParams* params) const {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  return handler ? handler->GetAssetCount(params) : 0;
}

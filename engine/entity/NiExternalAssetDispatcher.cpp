/*
 * Routes asset requests to handlers held in a registry. Calls for one asset go through FindHandler
 * and fail, or count 0, when the request is null or no handler accepts it. Calls for all assets go
 * through EveryHandler, which visits the handlers in the registry's order. The error receiver is
 * shared by the loading calls and passed on to the handlers.
 */
#include "engine/entity/NiExternalAssetDispatcher.h"

#include "engine/entity/NiAssetHandler.h"
#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiEntityErrorCollector.h"

// The registry is kept as a plain pointer and the destructor still uses it through UnloadAll, so
// it must outlive this object or be set to null first.
NiExternalAssetDispatcher::NiExternalAssetDispatcher(NiAssetHandlerFactory* registry)
    : m_errors(new NiEntityErrorCollector(0)), m_registry(registry) {}

NiExternalAssetDispatcher::~NiExternalAssetDispatcher() { UnloadAll(nullptr); }

// The walk over the registry is not cut short; once a visit returns false, ok keeps the remaining
// handlers from being called. Without a registry the answer is true, so LoadAll then succeeds with
// nothing done.
template <typename Visit>
bool NiExternalAssetDispatcher::EveryHandler(Visit visit) const {
  if (!m_registry) return true;
  bool ok = true;
  m_registry->ForEachInstance([&](const std::string&, NiAssetHandler* handler) {
    if (ok && handler) ok = visit(handler);
  });
  return ok;
}

NiAssetHandler* NiExternalAssetDispatcher::FindHandler(NiExternalAssetParams* params) const {
  NiAssetHandler* found = nullptr;
  // Returning false on a match makes EveryHandler skip the rest, so a later handler cannot replace
  // the first one found.
  EveryHandler([&](NiAssetHandler* handler) {
    if (handler->CanHandle(params)) found = handler;
    return found == nullptr;
  });
  return found;
}

bool NiExternalAssetDispatcher::Register(NiExternalAssetParams* params) {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  return handler && handler->Register(params);
}

bool NiExternalAssetDispatcher::RegisterAndLoad(NiExternalAssetParams* params) {
  return Register(params) && Load(params);
}

bool NiExternalAssetDispatcher::Load(NiExternalAssetParams* params) {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  if (!handler) return false;
  if (handler->Resolve(params, m_errors, this)) return true;
  // A failed load also drops a registration made earlier through Register, not just one made by
  // RegisterAndLoad.
  handler->Unregister(params, nullptr);
  return false;
}

bool NiExternalAssetDispatcher::LoadAll(NiExternalAssetParams* params) {
  // Handlers that succeeded before the failing one keep what they loaded; nothing is undone here.
  return EveryHandler([&](NiAssetHandler* handler) { return handler->ResolveAll(params, m_errors, this); });
}

bool NiExternalAssetDispatcher::Retrieve(NiExternalAssetParams* params) {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  return handler && handler->Retrieve(params);
}

// True means that a handler accepted the request, not that the asset had been registered.
bool NiExternalAssetDispatcher::Unload(NiExternalAssetParams* params) {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  if (!handler) return false;
  handler->Unregister(params, nullptr);
  return true;
}

// The visit returns true so that no handler is left out. params may be null, as it is from the
// destructor.
void NiExternalAssetDispatcher::UnloadAll(NiExternalAssetParams* params) {
  EveryHandler([&](NiAssetHandler* handler) {
    handler->UnregisterAll(params, nullptr);
    return true;
  });
}

void NiExternalAssetDispatcher::ReleaseUnreferenced(NiExternalAssetParams* params) {
  EveryHandler([&](NiAssetHandler* handler) {
    handler->Purge(params, this);
    return true;
  });
}

uint32_t NiExternalAssetDispatcher::GetCount(NiExternalAssetParams* params) const {
  NiAssetHandler* handler = params ? FindHandler(params) : nullptr;
  return handler ? handler->GetAssetCount(params) : 0;
}

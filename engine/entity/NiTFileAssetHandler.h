#pragma once
// What the NIF and KF handlers share: one table of files, registered by
// path and loaded by the handler's own load step, and the always-clone flag
// that may change only while no path is held.
#include "engine/entity/NiAssetHandler.h"
#include "engine/entity/NiAssetTable.h"
#include "engine/entity/NiExternalAssetParams.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiObject.h"

class NiEntityErrorInterface;

template <typename Loaded, typename Clone>
class NiTFileAssetHandler : public NiAssetHandler {
 public:
  ~NiTFileAssetHandler() override { m_table.RemoveAll(); }

  bool CanHandle(NiExternalAssetParams* params) override { return params && IsKindOf(*params, &m_request); }
  // Registered and loaded paths alike.
  uint32_t GetAssetCount(NiExternalAssetParams*) override { return m_table.GetCount(); }
  bool Register(NiExternalAssetParams* params) override {
    if (!CanHandle(params) || !params->GetAssetPath().Exists()) return false;
    m_table.Register(params->GetAssetPath());
    return true;
  }
  bool Resolve(NiExternalAssetParams* params, NiEntityErrorInterface* errors, NiExternalAssetDispatcher*) override {
    if (!CanHandle(params) || !params->GetAssetPath().Exists()) return false;
    return m_table.FindLoaded(params->GetAssetPath()) || Load(params->GetAssetPath(), errors);
  }
  // Every registered file not loaded yet; one failure does not stop the
  // others.
  bool ResolveAll(NiExternalAssetParams* params, NiEntityErrorInterface* errors, NiExternalAssetDispatcher*) override {
    if (params && !CanHandle(params)) return false;
    bool ok = true;
    for (const std::string& path : m_table.UnloadedPaths()) ok = Load(path.c_str(), errors) && ok;
    return ok;
  }
  void Unregister(NiExternalAssetParams* params, void*) override {
    if (CanHandle(params) && params->GetAssetPath().Exists()) m_table.Remove(params->GetAssetPath());
  }
  void UnregisterAll(NiExternalAssetParams* params, void*) override {
    if (!params || CanHandle(params)) m_table.RemoveAll();
  }
  bool GetAlwaysClone(NiExternalAssetParams*) override { return m_alwaysClone; }
  bool SetAlwaysClone(bool alwaysClone, NiExternalAssetParams*) override {
    if (!m_table.IsEmpty()) return false;
    m_alwaysClone = alwaysClone;
    return true;
  }

 protected:
  using Table = NiAssetTable<Loaded, Clone>;

  NiTFileAssetHandler(const NiTypeRecord& request, bool alwaysClone) : m_request(request), m_alwaysClone(alwaysClone) {}
  // Stores the file's object under the path; false (tables unchanged) when
  // it cannot be read, reported when a receiver is given.
  virtual bool Load(const char* path, NiEntityErrorInterface* errors) = 0;
  // A clone that keeps the names, made in a fresh cloning process.
  static NiPointer<Clone> CloneOf(Clone* object) {
    NiCloneContext context(NiCloneContext::COPY_EXACT, NiObject::GetCloneNameSuffix());
    return static_cast<Clone*>(object->Clone(context));
  }
  // The loaded entry of the request's path, or null.
  typename Table::Entry* FindLoaded(NiExternalAssetParams* params) {
    return params->GetAssetPath().Exists() ? m_table.FindLoaded(params->GetAssetPath()) : nullptr;
  }

  Table m_table;
  const NiTypeRecord& m_request;
  bool m_alwaysClone;
};

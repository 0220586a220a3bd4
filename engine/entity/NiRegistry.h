#pragma once
// Creators, made instances and destroyers by name. Instances are destroyed
// by the destroyer of the same name when the registry goes. Each registry
// class has one registry between the entity library's start-up and shutdown.
#include <cstdint>

#include "engine/system/NiStringMap.h"
#include "engine/scene/NiRefObject.h"

template <typename Registry, typename T>
class NiRegistry : public NiRefObject {
 public:
  // Null outside the library's lifetime.
  static Registry* Get() { return ms_pkRegistry; }
  static void Startup() {
    if (!ms_pkRegistry) ms_pkRegistry = new Registry;
  }
  static void Shutdown() {
    delete ms_pkRegistry;
    ms_pkRegistry = nullptr;
  }

  using Creator = T* (*)(uint32_t user);
  using Destroyer = void (*)(T* instance);

  ~NiRegistry() override {
    m_instances.ForEach([this](const std::string& name, T* instance) {
      Destroyer destroyer = nullptr;
      if (m_destroyers.GetAt(name.c_str(), destroyer) && destroyer) destroyer(instance);
    });
  }

  // A null creator changes nothing; else replaces the entries of the name
  // and makes the instance at once.
  void RegisterInstance(const char* name, Creator creator, Destroyer destroyer, uint32_t user) {
    if (!creator) return;
    m_creators.SetAt(name, creator);
    m_destroyers.SetAt(name, destroyer);
    m_instances.SetAt(name, creator(user));
  }
  void RegisterCreator(const char* name, Creator creator) { m_creators.SetAt(name, creator); }
  // Destroys the instance of the name with its destroyer and forgets the
  // name's entries.
  void RemoveInstance(const char* name) {
    if (!name) return;
    T* instance = nullptr;
    Destroyer destroyer = nullptr;
    if (m_instances.GetAt(name, instance) && m_destroyers.GetAt(name, destroyer) && destroyer && instance)
      destroyer(instance);
    m_instances.RemoveAt(name);
    m_destroyers.RemoveAt(name);
    m_creators.RemoveAt(name);
  }
  // A new object from the creator of the name; null without one.
  T* Create(const char* name) const {
    Creator creator = nullptr;
    return name && m_creators.GetAt(name, creator) && creator ? creator(0) : nullptr;
  }
  T* FindInstance(const char* name) const {
    T* instance = nullptr;
    return name && m_instances.GetAt(name, instance) ? instance : nullptr;
  }
  // Instances in map order.
  template <typename Visit>
  void ForEachInstance(Visit visit) const {
    m_instances.ForEach([&](const std::string& name, T* instance) { visit(name, instance); });
  }

 private:
  inline static Registry* ms_pkRegistry = nullptr;
  NiStringMap<Creator> m_creators;
  NiStringMap<T*> m_instances;
  NiStringMap<Destroyer> m_destroyers;
};

#pragma once
// Base of the named sources of materials. Every library enters a process-wide
// registry when it is made and leaves it when it goes; a material is found by
// name through the registered libraries in registry order.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiMaterial;

class NiMaterialLibraryBase : public NiRefObject {
 public:
  explicit NiMaterialLibraryBase(const NiFixedString& kName);
  // Leaves the registry: the last library takes this one's place.
  ~NiMaterialLibraryBase() override;

  const NiFixedString& GetName() const { return m_kName; }

  virtual NiMaterial* GetMaterial(const NiFixedString& kName);
  virtual NiFixedString GetMaterialName(uint32_t uiIndex);
  virtual uint32_t GetMaterialCount() const { return 0; }

  // A material registered under the name, else the material of the first
  // library, in registry order, that lists the name; null when none does.
  static NiMaterial* FindMaterial(const NiFixedString& kName);
  // The first library of that name, or null.
  static NiMaterialLibraryBase* FindLibrary(const NiFixedString& kName);
  static NiMaterialLibraryBase* GetLibraryAt(uint32_t uiIndex);
  static uint32_t GetLibraryCount();
  // Empties the registry (core library shut-down).
  static void ShutdownRegistry();

 private:
  NiFixedString m_kName;
};

#pragma once
// Offers one material per shader the shader factory knows: its material
// names are the names of the shader descriptions of every registered shader
// library, in library order.
#include <cstdint>

#include "engine/scene/NiMaterialLibraryBase.h"

class NiShaderDescription;
class NiShaderLibrary;

class NiSingleShaderMaterialLibrary : public NiMaterialLibraryBase {
 public:
  NiSingleShaderMaterialLibrary();

  // The single-shader material of that name, made (with its shader looked
  // up) when none is registered.
  NiMaterial* GetMaterial(const NiFixedString& kName) override;
  // The name of the description at that index over all libraries; none
  // past the end.
  NiFixedString GetMaterialName(uint32_t uiIndex) override;
  uint32_t GetMaterialCount() const override;
  // Enumerate the descriptions of all libraries; null at the end.
  NiShaderDescription* GetFirstDescription();
  NiShaderDescription* GetNextDescription();

  // The library the core library makes at start-up.
  static void Create();
  static void Destroy();
  static NiSingleShaderMaterialLibrary* GetInstance() { return ms_pkInstance; }

 private:
  static NiSingleShaderMaterialLibrary* ms_pkInstance;

  NiShaderLibrary* m_pkCurrentLibrary = nullptr;
  uint32_t m_uiNextIndex = 0;
};

#pragma once
// Decides which shader draws a piece of geometry. Every material has a name
// under which it is registered process-wide, so that scene data can name
// materials; the registry holds no reference.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiFixedString.h"

class NiEffectState;
class NiGeometry;
class NiPropertyState;
class NiShader;
class NiSkinInstance;

class NiMaterial : public NiRefObject {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  // Registers the material; a material registered under the same name is
  // no longer found by it.
  explicit NiMaterial(const NiFixedString& kName);
  // Removes the registry entry of the name when it still names this
  // material (a newer material of the name keeps its entry).
  ~NiMaterial() override;

  // Whether the shader the geometry draws with now is the one this material
  // would choose for it.
  virtual bool IsShaderCurrent(NiShader* pkShader, const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                               const NiPropertyState* pkState, const NiEffectState* pkEffects,
                               uint32_t uiMaterialExtraData) = 0;
  // The shader for the geometry, created when needed; null when none fits.
  virtual NiShader* GetCurrentShader(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                     const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                     uint32_t uiMaterialExtraData) = 0;
  virtual void UnloadShaders() = 0;
  // Where the material's generated programs live; nothing here.
  virtual void SetWorkingDirectory(const char*) {}

  const NiFixedString& GetName() const { return m_kName; }

  // The registered material of that name; null for a null or empty name.
  static NiMaterial* GetMaterial(const NiFixedString& kName);

  // The registry in a fixed order: the position names the next entry and is
  // null after the last.
  using MaterialPosition = const char*;
  static MaterialPosition GetFirstMaterialPosition();
  static void GetNextMaterial(MaterialPosition& kPosition, NiFixedString& kName, NiMaterial*& pkMaterial);
  static void UnloadShadersForAllMaterials();
  static void SetWorkingDirectoryForAllMaterials(const char* pcPath);
  // A null path empties it; a relative one becomes absolute (empty when it
  // does not fit 260 characters).
  static void SetDefaultWorkingDirectory(const char* pcPath);
  // Null while empty.
  static const char* GetDefaultWorkingDirectory();
  static void InitMaterialRegistry();
  static void ShutdownMaterialRegistry();

 private:
  NiFixedString m_kName;
};

#pragma once
// One bindable parameter of an effect file. Made from the parser's
// description, it publishes what may set it (an attribute of the file or a
// global constant) and writes its value into the effect for every drawn
// geometry: an engine value, a light's or texture effect's property, a
// texture of the geometry or a file, or the geometry's extra data or a
// global constant of its name.
#include <cstdint>
#include <string>

#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/system/NiFixedString.h"
#include "platform/d3dx/D3DXEffectTypes.h"

class ID3DXEffect;
class IDirect3DBaseTexture9;
class NiD3DXEffectAttributeList;
class NiDX9Renderer;
class NiPropertyState;
class NiTexture;
struct NiD3DXEffectParameterDesc;

class NiD3DXEffectParameter {
 public:
  enum Result : uint32_t {
    RESULT_SET = 0,
    RESULT_NOT_SET = 16,
    RESULT_REFUSED = 80,
    RESULT_NO_EFFECT = 96,
  };
  // Texture slot codes of the geometry's texturing property.
  static constexpr uint32_t SLOT_DECAL = 0x1000000;
  static constexpr uint32_t SLOT_SHADER = 0x2000000;

  // What one draw of one pass gives the parameters.
  struct DrawArgs {
    NiD3DShaderConstantMap::DrawContext context;
    // The renderer's values, evaluated for this draw.
    NiD3DShaderConstantMap* values = nullptr;
    NiDX9Renderer* renderer = nullptr;
    const NiSkinPartition::Partition* partition = nullptr;
    bool passHasVertexShader = false;
  };

  NiD3DXEffectParameter() = default;
  // Gives back its global constant and its texture.
  ~NiD3DXEffectParameter();
  NiD3DXEffectParameter(const NiD3DXEffectParameter&) = delete;
  NiD3DXEffectParameter& operator=(const NiD3DXEffectParameter&) = delete;

  // False for a texture with neither a file, a function, a map nor an
  // object, and for an unknown kind.
  bool Initialize(const NiD3DXEffectParameterDesc& desc, NiD3DXEffectAttributeList& attributes);
  void LinkHandle(ID3DXEffect* effect);
  uint32_t SetParameter(ID3DXEffect* effect, const DrawArgs& args);
  bool SetPredefinedValue(ID3DXEffect* effect, const DrawArgs& args);
  void ReleaseTexture();
  // Unregisters the global constant and releases the texture.
  void Shutdown();

  // The palette of 4x4 matrices bone parameters are assembled in, shared by
  // all parameters, freed at library shut-down.
  static void ReleaseBoneMatrixScratch();

  const NiFixedString& GetName() const { return m_kName; }
  D3DXHANDLE GetHandle() const { return m_hParameter; }
  uint32_t GetKind() const { return m_uiKind; }
  uint32_t GetPredefinedMapping() const { return m_uiPredefined; }
  uint32_t GetObjectMapping() const { return m_uiObjectMapping; }
  uint32_t GetRegisterCount() const { return m_uiRegisterCount; }
  uint32_t GetValueCount() const { return m_uiValueCount; }
  uint32_t GetTextureSlot() const { return m_uiTextureSlot; }
  uint32_t GetObjectType() const { return m_uiObjectType; }
  uint32_t GetIndex() const { return m_uiIndex; }
  bool IsGlobal() const { return m_bGlobal; }
  IDirect3DBaseTexture9* GetLoadedTexture() const { return m_pkTexture; }
  bool IsUsed() const { return m_bUsed; }
  void SetUsed(bool used) { m_bUsed = used; }
  // A time, sin_time, cos_time, tan_time or time_sin_cos_tan value.
  bool IsTimeParameter() const;

 private:
  bool InitializeTexture(const NiD3DXEffectParameterDesc& desc, NiD3DXEffectAttributeList& attributes);
  void RegisterGlobal(uint32_t type, uint32_t size, const void* data);
  uint32_t SetObjectValue(ID3DXEffect* effect, const DrawArgs& args) const;
  uint32_t SetGeometryTexture(ID3DXEffect* effect, const DrawArgs& args) const;
  uint32_t SetFileTexture(ID3DXEffect* effect, const DrawArgs& args);
  uint32_t SetStoredValue(ID3DXEffect* effect, const DrawArgs& args) const;
  uint32_t SetStoredArray(ID3DXEffect* effect, const float* values, uint32_t count) const;
  bool SetSkinValue(ID3DXEffect* effect, const DrawArgs& args) const;
  bool SetBonePalette(ID3DXEffect* effect, const DrawArgs& args) const;
  bool SetMapValue(ID3DXEffect* effect, const DrawArgs& args) const;
  // The geometry's map of the texture slot code.
  NiTexture* SlotTexture(const NiPropertyState* state) const;
  // Sixteen floats in rows of four.
  static D3DXMATRIX MatrixFrom(const float* values);

  D3DXHANDLE m_hParameter = nullptr;
  NiFixedString m_kName;
  bool m_bGlobal = false;
  bool m_bGlobalRegistered = false;
  uint32_t m_uiPredefined = 0;
  uint32_t m_uiObjectMapping = 0;
  uint32_t m_uiKind = 0;
  uint32_t m_uiShape = 0;
  uint32_t m_uiValueCount = 0;
  uint32_t m_uiRegisterCount = 0;
  uint32_t m_uiIndex = 0;
  std::string m_kTextureFile;
  std::string m_kTarget;
  uint32_t m_uiTextureSlot = 0;
  IDirect3DBaseTexture9* m_pkTexture = nullptr;
  uint32_t m_uiColumns = 0;
  uint32_t m_uiRows = 0;
  uint32_t m_uiDepth = 0;
  uint32_t m_uiObjectType = 0;
  bool m_bUsed = false;
};

#pragma once
// The renderable leaf of the scene graph: shared model data, an optional
// skin, the property and effect states handed down by the last scene update,
// and the materials from which the renderer obtains the shader that draws it.
// The concrete kinds add how their vertices form primitives.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiAlphaChanges.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiMaterialSlot.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSkinInstance.h"

class NiGeometry : public NiAVObject {
  NiDeclareTypeRecord

 public:
  ~NiGeometry() override;

  NiGeometryData* GetModelData() const { return m_spModelData; }
  NiSkinInstance* GetSkinInstance() const { return m_spSkinInstance; }
  void SetSkinInstance(NiSkinInstance* pkSkin) { m_spSkinInstance = pkSkin; }
  // The states the last scene update handed to the geometry.
  NiPropertyState* GetStoredPropertyState() const { return m_spPropertyState; }
  NiEffectState* GetEffectState() const { return m_spEffectState; }
  // The flag word and extra value of the stored state's alpha property (both
  // 0 without a state), copied again only once an alpha property, a state's
  // alpha or the stored state has changed, so that a reader of an unchanged
  // geometry reads the geometry alone.
  struct AlphaCopy {
    uint16_t usFlags = 0;
    int32_t iExtraValue = 0;
  };
  const AlphaCopy& GetStoredAlphaCopy() {
    if (m_uiAlphaCopyStamp != NiAlphaChanges::Current() || m_pkAlphaCopyState != m_spPropertyState)
      CopyStoredAlpha();
    return m_kAlphaCopy;
  }

  // Makes the material's slot active, adding one when the material has none;
  // null makes no slot active. Always true. Without a data value the slot
  // asks for the default implementation, the one a shader retrieved by name
  // alone records.
  bool SetActiveMaterial(NiMaterial* pkMaterial,
                         uint32_t uiMaterialExtraData = NiShaderFactory::DEFAULT_IMPLEMENTATION);
  // A name not found makes no slot active.
  bool SetActiveMaterial(const NiFixedString& kName,
                         uint32_t uiMaterialExtraData = NiShaderFactory::DEFAULT_IMPLEMENTATION);
  // False for null or a material that has a slot already.
  bool AddMaterial(NiMaterial* pkMaterial, uint32_t uiMaterialExtraData = NiShaderFactory::DEFAULT_IMPLEMENTATION);
  bool AddMaterial(const NiFixedString& kName,
                   uint32_t uiMaterialExtraData = NiShaderFactory::DEFAULT_IMPLEMENTATION);
  // The last slot takes the removed one's place; false when no slot holds
  // the material.
  bool RemoveMaterial(NiMaterial* pkMaterial);
  bool RemoveMaterial(const NiFixedString& kName);
  bool HasMaterial(const NiMaterial* pkMaterial) const;
  uint32_t GetMaterialCount() const { return static_cast<uint32_t>(m_kMaterials.size()); }
  const NiMaterialSlot& GetMaterialSlot(uint32_t uiIndex) const { return m_kMaterials[uiIndex]; }
  // -1 for none.
  int32_t GetActiveMaterialIndex() const { return m_iActiveMaterial; }
  // The active slot's shader, evaluated for the geometry's current states;
  // null without an active slot.
  NiShader* GetActiveShader();
  // The active slot's cached shader, not evaluated.
  NiShader* GetCachedActiveShader() const;
  // Whether evaluating the slot gives a shader.
  bool EvaluateShaderAt(uint32_t uiIndex);
  void ClearCachedShaderAt(uint32_t uiIndex);
  // Makes the single-shader material of the shader active.
  void SetShader(NiShader* pkShader);
  // Exchanges the stored states with the given ones, so that a renderer can
  // have the materials choose with other states (a batch's) and put the
  // geometry's own back.
  void SwapStoredStates(NiPointer<NiPropertyState>& rspState, NiPointer<NiEffectState>& rspEffects) {
    std::swap(m_spPropertyState, rspState);
    std::swap(m_spEffectState, rspEffects);
  }
  // The same without reference counting, for a caller that keeps the states
  // it lends alive and swaps back before anything else reads or replaces
  // the geometry's states.
  void SwapStoredStatesUncounted(NiPropertyState*& rpkState, NiEffectState*& rpkEffects) {
    m_spPropertyState.SwapUncounted(rpkState);
    m_spEffectState.SwapUncounted(rpkEffects);
  }
  // While set, evaluated slots are evaluated again.
  bool GetDefaultMaterialFlag() const { return m_bDefaultMaterialFlag; }
  bool GetResetPending() const { return m_bResetPending; }
  // Two marker bytes the client's subtree walks set; the engine reads neither.
  void SetMarkerA(uint8_t ucMarker) { m_ucMarkerA = ucMarker; }
  void SetMarkerB(uint8_t ucMarker) { m_ucMarkerB = ucMarker; }
  uint8_t GetMarkerA() const { return m_ucMarkerA; }
  uint8_t GetMarkerB() const { return m_ucMarkerB; }

  // The renderer's cache of shader constants for this geometry.
  bool GetShaderCacheEnabled() const { return m_bShaderCacheEnabled; }
  void SetShaderCacheEnabled(bool bEnabled) { m_bShaderCacheEnabled = bEnabled; }
  bool GetShaderCacheStale() const { return m_bShaderCacheStale; }
  void SetShaderCacheStale(bool bStale) { m_bShaderCacheStale = bStale; }
  // The block is an engine aligned buffer; the geometry frees it.
  void* GetShaderCacheBlock() const { return m_pvShaderCache; }
  uint32_t GetShaderCacheSize() const { return m_uiShaderCacheSize; }
  void SetShaderCacheBlock(void* pvBlock, uint32_t uiSize);

  // Hands the geometry's states to the renderer and lets the controllers
  // prepare; the kinds then draw.
  virtual void RenderImmediate(NiRenderer* pkRenderer);
  virtual void SetResetPending(bool bPending) { m_bResetPending = bPending; }
  // Null changes nothing.
  virtual void SetModelData(NiGeometryData* pkData);
  virtual void CalculateNormals();
  // Decides how the model data may be kept on the device.
  virtual void UpdateDataConsistency(bool bHardwareSkinned);

  void ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bInParentSpace) override;
  void MarkMaterialsDirty(bool bDirty) override;
  void MarkMaterialsDirtyDefault(bool bDirty) override { m_bDefaultMaterialFlag = bDirty; }
  void ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) override;
  void UpdatePropertyStateDown(NiPropertyState* pkState) override;
  void UpdateEffectStateDown(NiEffectState* pkState) override;
  void ComputeWorldBound() override;
  void CollectVisible(NiCullingProcess& kProcess) override;
  void ReleaseRendererData(NiRenderer* pkRenderer) override;

  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiGeometry();
  explicit NiGeometry(NiGeometryData* pkData);

  void CopyMembers(NiGeometry* pkDest, NiCloneContext& kContext);
  // Keeps the state without touching the materials.
  void StoreEffectState(NiEffectState* pkState) { m_spEffectState = pkState; }

 private:
  // The material registered under the name.
  static NiMaterial* FindMaterial(const NiFixedString& kName);
  // Index of the material's slot, or -1.
  int32_t FindSlot(const NiMaterial* pkMaterial) const;
  void CopyStoredAlpha();

  bool m_bShaderCacheEnabled = false;
  bool m_bShaderCacheStale = true;
  void* m_pvShaderCache = nullptr;
  uint32_t m_uiShaderCacheSize = 0;
  NiPointer<NiPropertyState> m_spPropertyState;
  // The state the alpha copy was taken from, compared only.
  const NiPropertyState* m_pkAlphaCopyState = nullptr;
  uint32_t m_uiAlphaCopyStamp = 0;
  AlphaCopy m_kAlphaCopy;
  NiPointer<NiEffectState> m_spEffectState;
  NiPointer<NiGeometryData> m_spModelData;
  NiPointer<NiSkinInstance> m_spSkinInstance;
  std::vector<NiMaterialSlot> m_kMaterials;
  int32_t m_iActiveMaterial = -1;
  bool m_bDefaultMaterialFlag = true;
  bool m_bResetPending = false;
  uint8_t m_ucMarkerA = 0;
  uint8_t m_ucMarkerB = 0;
};

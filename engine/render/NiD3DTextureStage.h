#pragma once
// One texture stage of a shader pass: its index, texture, and the stage and
// sampler states it sets (clamp and filter choices among them).
#include <cstdint>

#include "engine/render/NiD3DTextureStageGroup.h"
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/D3D9Types.h"

class NiDX9Renderer;
class NiMatrix3;
class NiPoint3;

class NiD3DTextureStage : public NiRefObject {
 public:
  // Clamp modes 0-3: (U, V) = (clamp, clamp), (clamp, wrap), (wrap, clamp),
  // (wrap, wrap).
  static constexpr uint32_t CLAMP_MODES = 4;
  // Filter modes 0-5: (magnification, minification, mip) = (point, point,
  // none), (linear, linear, none), (linear, linear, linear), (point, point,
  // point), (point, point, linear), (linear, linear, point).
  static constexpr uint32_t FILTER_MODES = 6;

  // Stages made with new are deleted when their last reference goes. Those
  // of the process-wide pool go back to it instead, emptied (as Reset): the
  // first block holds 8 stages and each new block twice the one before. The
  // stage comes unreferenced, like one from new.
  static NiD3DTextureStage* CreateNewStage();
  bool IsPooled() const { return m_bPooled; }
  // Frees the pool's blocks once every pooled stage is back; false, and
  // nothing freed, before.
  static bool ReleasePool();
  // For tests: stages the pool holds, and those waiting in it.
  static size_t GetPoolCapacity();
  static size_t GetPoolFreeCount();

  // Back to what a new stage holds: texture, source word, transform word
  // and matrix, selector, flags, stage-state group and global constant.
  void Reset();

  uint32_t GetStage() const { return m_uiStage; }
  void SetStage(uint32_t uiStage) { m_uiStage = uiStage; }
  NiTexture* GetTexture() const { return m_spTexture; }
  void SetTexture(NiTexture* pkTexture) { m_spTexture = pkTexture; }
  NiD3DTextureStageGroup& GetStageGroup() { return m_kGroup; }
  // Which texture of the drawn object the stage takes (shaders that pick
  // textures per draw read it), and the object-texture selector: kind in the
  // high byte, index in the low byte.
  uint32_t GetTextureSource() const { return m_uiTextureSource; }
  void SetTextureSource(uint32_t uiSource) { m_uiTextureSource = uiSource; }
  uint16_t GetObjectTextureFlags() const { return m_usObjectTextureFlags; }
  void SetObjectTextureFlags(uint16_t usFlags) { m_usObjectTextureFlags = usFlags; }
  // Plain (not saved) address or filter states; unknown modes set nothing.
  void SetClampMode(uint32_t uiMode);
  void SetFilterMode(uint32_t uiMode);

  // Transform word: source in bits 28-31 (1 = a global shader constant, 2 =
  // the stage's own matrix), kind in the low bits (0 = the matrix as it is;
  // 1-6 derived from the camera). Without a source the own matrix is used
  // as it is.
  static constexpr uint32_t TRANSFORM_SOURCE_SHIFT = 28;
  static constexpr uint32_t TRANSFORM_GLOBAL_CONSTANT = 1u << TRANSFORM_SOURCE_SHIFT;
  static constexpr uint32_t TRANSFORM_OWN_MATRIX = 2u << TRANSFORM_SOURCE_SHIFT;
  void SetTextureTransform(const D3DMATRIX& kMatrix, uint32_t uiWord);
  // The transform is the shader factory's global constant of the name (a
  // 4x4 matrix, looked up when the stage is configured; its value now is
  // kept for when it is no longer registered), of the kind. The name is
  // kept, not the constant: a reference would keep the constant registered
  // after its last unregistration.
  void SetGlobalTextureTransform(const NiFixedString& kName, uint32_t uiKind);
  const NiFixedString& GetGlobalTransformName() const { return m_kGlobalTransform; }
  const D3DMATRIX& GetTextureTransform() const { return m_kTransform; }
  uint32_t GetTransformWord() const { return m_uiTransformWord; }
  void SetUsesTransform(bool bUses) { m_bUsesTransform = bUses; }
  bool GetUsesTransform() const { return m_bUsesTransform; }

  // Texture coordinates generated for a texture effect of the type (0 world
  // parallel, 1 world perspective, 2 sphere map, 3 specular cube map, 4
  // diffuse cube map): the coordinate source and transform flags (with the
  // save choice) and the transform from the effect's model projection
  // (rotation, translation) and the camera's inverse view. Perspective uses
  // the renderer's projected setting. False for another type.
  bool SetEffectTransform(uint32_t uiType, const NiMatrix3& kRotation, const NiPoint3& kTranslation,
                          const D3DMATRIX& kInverseView, uint32_t uiProjectedFlags, bool bSave);

  // Sends the stage's states and binds its texture (prepared by the
  // renderer's texture binder), with the mip filter, address and wrap
  // fix-ups the texture needs and the stage's texture transform.
  uint32_t ConfigureStage(NiDX9Renderer& kRenderer);

 protected:
  void DeleteSelf() override;

 private:
  bool m_bPooled = false;
  bool m_bInPool = false;
  uint32_t m_uiStage = 0;
  NiPointer<NiTexture> m_spTexture;
  NiD3DTextureStageGroup m_kGroup;
  uint32_t m_uiTextureSource = 0;
  uint16_t m_usObjectTextureFlags = 0;
  uint32_t m_uiTransformWord = 0;
  D3DMATRIX m_kTransform{};
  NiFixedString m_kGlobalTransform;
  D3DMATRIX m_kGlobalAtSetup{};
  bool m_bHasGlobalAtSetup = false;
  bool m_bUsesTransform = false;

  bool ReadGlobalTransform(D3DMATRIX& kOut) const;
  // The matrix the transform word asks for; false when it names none.
  bool TransformMatrix(const NiDX9Renderer& kRenderer, D3DMATRIX& kOut) const;
};

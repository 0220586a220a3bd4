#pragma once
// A dynamic effect that projects a texture onto the geometry it reaches: a
// projected light or shadow, an environment map or a fog map. Its model-space
// projection and clipping plane follow the effect's world transform into
// world space at every world update.
#include <cstdint>

#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPlane.h"
#include "engine/system/NiPointer.h"

class NiTextureEffect : public NiDynamicEffect {
  NiDeclareTypeRecord

 public:
  enum TextureType : uint32_t { PROJECTED_LIGHT = 0, PROJECTED_SHADOW = 1, ENVIRONMENT_MAP = 2, FOG_MAP = 3 };
  static constexpr uint32_t TEXTURE_TYPE_COUNT = 4;
  enum CoordGenType : uint32_t {
    WORLD_PARALLEL = 0,
    WORLD_PERSPECTIVE = 1,
    SPHERE_MAP = 2,
    SPECULAR_CUBE_MAP = 3,
    DIFFUSE_CUBE_MAP = 4
  };

  NiTextureEffect() : NiDynamicEffect(TEXTURE_EFFECT) {}

  const NiMatrix3& GetModelProjectionMatrix() const { return m_kModelProjMat; }
  void SetModelProjectionMatrix(const NiMatrix3& kMatrix) { m_kModelProjMat = kMatrix; }
  const NiPoint3& GetModelProjectionTranslation() const { return m_kModelProjTrans; }
  void SetModelProjectionTranslation(const NiPoint3& kTranslation) { m_kModelProjTrans = kTranslation; }
  const NiMatrix3& GetWorldProjectionMatrix() const { return m_kWorldProjMat; }
  const NiPoint3& GetWorldProjectionTranslation() const { return m_kWorldProjTrans; }

  NiTexture* GetEffectTexture() const { return m_spTexture; }
  void SetEffectTexture(NiTexture* pkTexture) { m_spTexture = pkTexture; }
  // Kept as stored: a file may hold values without a name.
  uint32_t GetTextureFilter() const { return m_eFilter; }
  void SetTextureFilter(uint32_t eFilter) { m_eFilter = eFilter; }
  uint32_t GetTextureClamp() const { return m_eClamp; }
  void SetTextureClamp(uint32_t eClamp) { m_eClamp = eClamp; }
  TextureType GetTextureType() const { return m_eTextureType; }
  void SetTextureType(TextureType eType) { m_eTextureType = eType; }
  CoordGenType GetTextureCoordGen() const { return m_eCoordMode; }
  void SetTextureCoordGen(CoordGenType eMode) { m_eCoordMode = eMode; }

  bool GetClippingPlaneEnable() const { return m_bPlaneEnable; }
  void SetClippingPlaneEnable(bool bEnable) { m_bPlaneEnable = bEnable; }
  const NiPlane& GetModelClippingPlane() const { return m_kModelPlane; }
  void SetModelClippingPlane(const NiPlane& kPlane) { m_kModelPlane = kPlane; }
  const NiPlane& GetWorldClippingPlane() const { return m_kWorldPlane; }

  // Moves the model projection and plane into world space and advances the
  // revision.
  void UpdateProjection();
  void ComputeWorldTransform() override;

  // The index of the first texture-type name that is the same shared string
  // or the same text ignoring case.
  static bool GetTypeIndex(const NiFixedString& kName, uint32_t& uiIndex);
  // The shared name of a texture type; the null string past the last.
  static const NiFixedString& GetTypeName(uint32_t uiIndex);
  // The shared names live from library start-up to shut-down.
  static void InitTypeNames();
  static void ReleaseTypeNames();

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static NiFixedString ms_akTypeNames[TEXTURE_TYPE_COUNT];

  NiMatrix3 m_kModelProjMat = NiMatrix3::IDENTITY;
  NiPoint3 m_kModelProjTrans = NiPoint3::ZERO;
  NiMatrix3 m_kWorldProjMat = NiMatrix3::IDENTITY;
  NiPoint3 m_kWorldProjTrans = NiPoint3::ZERO;
  NiPointer<NiTexture> m_spTexture;
  uint32_t m_eFilter = NiTexturingProperty::FILTER_NEAREST;
  uint32_t m_eClamp = NiTexturingProperty::WRAP_S_WRAP_T;
  TextureType m_eTextureType = PROJECTED_LIGHT;
  CoordGenType m_eCoordMode = WORLD_PARALLEL;
  bool m_bPlaneEnable = false;
  NiPlane m_kModelPlane{NiPoint3(1.0f, 0.0f, 0.0f), 0.0f};
  NiPlane m_kWorldPlane{NiPoint3(1.0f, 0.0f, 0.0f), 0.0f};
};

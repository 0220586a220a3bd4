#pragma once
// A round blob shadow under an object: a child geometry of the object that,
// whenever the scene updates it, casts a ray straight down from the object,
// lays its small quad model on the ground hit, tilted to the ground and
// grown with the height. Drawn in the alpha-sorted pass with sort key 2.
#include <cstdint>

#include "client/world/render/QdHelperWorld.h"
#include "engine/scene/NiGeometry.h"
#include "engine/system/NiMatrix3.h"

class NiCamera;
class NiNode;
class QdRenderer;

class QdCircleShadow : public NiGeometry {
  NiDeclareTypeRecord

      public :
      // The shadow's files.
      static constexpr const char* kModelPath = "../Data/5_Effect/0_Common/CircleShadowGeom.nif";
  static constexpr const char* kTexturePath = "../Data/5_effect/9_Tex/CircleShadow.dds";
  static constexpr const char* kLadderTexturePath = "../Data/5_effect/9_Tex/LadderShadow.dds";

  QdCircleShadow();
  ~QdCircleShadow() override;

  virtual void Reset();
  virtual void ReleaseModel();
  void SetModel(NiNode* pkModel);
  void SetTexture(const char* pcPath);
  NiNode* GetModel() const { return m_spModel; }
  float GetShadowScale() const { return m_fScale; }
  const NiMatrix3& GetShadowRotation() const { return m_kRotation; }
  void SetRayLength(float fLength) { m_fRayLength = fLength; }
  void SetBaseScale(float fScale) { m_fBaseScale = fScale; }
  void SetOwnerNode(NiAVObject* pkOwner) { m_pkOwner = pkOwner; }
  void SetPresetHit(const QdHelperWorld::RayHit* pkHit) { m_pkPresetHit = pkHit; }

  // Ground placement, run by every scene update of the shadow.
  void ComputeWorldBound() override;
  // Draws the model's shown geometry at once.
  void RenderImmediate(NiRenderer* pkRenderer) override;

  // Rows one after the other: the rotation of the angle about the axis.
  static void MakeAxisAngleRotation(NiMatrix3& kMatrix, float fAngle, const NiPoint3& kAxis);

 private:
  void LoadModel();

  NiPointer<NiNode> m_spModel;
  float m_fScale = 0.0f;
  float m_fRayLength = 200.0f;
  float m_fBaseScale = 1.0f;
  NiMatrix3 m_kRotation;
  NiAVObject* m_pkOwner = nullptr;
  const QdHelperWorld::RayHit* m_pkPresetHit = nullptr;
};

// The first shadow child of the object, or a new one, with these values.
QdCircleShadow* AttachCircleShadow(NiNode* pkObject, float fRayLength, float fBaseScale, NiNode* pkModel,
                                   NiAVObject* pkOwner, const QdHelperWorld::RayHit* pkPresetHit);
// One shadow on the root with an owner; else one under every node named
// "circle_shadow" or "ladder_shadow". The number attached.
int32_t AttachCircleShadows(NiAVObject* pkRoot, float fRayLength, float fBaseScale, NiNode* pkModel,
                            NiAVObject* pkOwner, const QdHelperWorld::RayHit* pkPresetHit);
void RemoveCircleShadows(NiAVObject* pkRoot);
void ShowCircleShadows(NiAVObject* pkRoot, bool bShow);
void DrawCircleShadows(NiAVObject* pkRoot, QdRenderer& kRenderer, NiCamera* pkCamera);

#pragma once
// A sign standing in the world: a textured quad that turns rigidly toward
// the camera, placed at its point (the signboard's adjust point from the
// map), with its text lines drawn in world space around it. All boards
// share one set of alpha, material, vertex-colour and depth properties.
#include <string>

#include "client/ui/QdBalloon.h"
#include "engine/scene/NiNode.h"

class QdBoardBalloon : public QdBalloon {
 public:
  QdBoardBalloon() = default;
  ~QdBoardBalloon() override = default;

  int32_t GetKind() const override { return 2; }
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float fTime) override;
  bool IsWorldSpace() const override { return true; }

  // False when the image cannot be loaded (nothing changes then).
  bool Init(const std::string& kImagePath, const NiPoint3& kAdjust, float fScale);
  static void ReleaseSharedProperties();

  const NiPoint3& GetPosition() const { return m_kPosition; }
  void SetPosition(const NiPoint3& kPosition) { m_kPosition = kPosition; }
  float GetScale() const { return m_fScale; }
  NiNode* GetBillboard() const { return m_spBillboard; }

 private:
  NiNode* BuildBillboard() const;

  NiPoint3 m_kPosition;
  NiPointer<NiNode> m_spBillboard;
  float m_fScale = 1.0f;
};

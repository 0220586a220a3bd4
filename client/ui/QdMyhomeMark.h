#pragma once
// The house icon as a camera-facing square beside a name: a billboard of
// one quad from the icon sheet, built on its first draw, moved sideways by
// an offset and drawn at once with its own cull. Every mark shares its
// render states.
#include "client/ui/QdOverlayGeometry.h"

class NiBillboardNode;
class NiCamera;
class NiScreenTexture;
class QdRenderer;

class QdMyhomeMark : public QdOverlayGeometry {
  NiDeclareTypeRecord

 public:
  static constexpr const char* ICON_IMAGE = "../Data/6_UI/icon/icon_home.tga";

  QdMyhomeMark();
  ~QdMyhomeMark() override;

  QdMyhomeMark* SetSideOffset(float fOffset);
  void SetShow(bool bShow) { m_bShow = bShow; }
  // Builds the billboard again, as for a first draw; nothing without the
  // icon.
  void RebuildMark();
  // The 24 x 24 texel square (u, v) of the sheet, left of the anchor or
  // right of it; null without a texture.
  NiBillboardNode* BuildBillboard(NiPointer<NiBillboardNode>& spOut, NiScreenTexture* pkTexture, float u, float v,
                                  bool bAnchorLeft) const;
  // Nothing while hidden or without a renderer or camera.
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, const NiPoint3& kPosition);
  NiBillboardNode* Billboard() const;

  static void ReleaseSharedStates();

 protected:
  void DrawOverlay() override;

 private:
  bool m_bShow = true;
  float m_fScale = 1.0f;
  float m_fSideOffset = 0.0f;
  NiPointer<NiBillboardNode> m_spBillboard;
  NiPointer<NiScreenTexture> m_spIconTexture;
};

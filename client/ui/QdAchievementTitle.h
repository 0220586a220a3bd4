#pragma once
// A character's achievement title over its name: a short styled text drawn
// as a world text facing the camera, on a nine-part plate stretched around
// it when the background is on. The actor keeps it under its name node and
// sets its text, colours, background switch and scale.
#include <cstdint>
#include <memory>
#include <string>

#include "base/util/POINT2.h"
#include "client/ui/QdOverlayGeometry.h"
#include "engine/system/NiColorA.h"

class NiBillboardNode;
class NiScreenTexture;
class NiTexture;
class Qd2DString;

namespace XUI {
class CXUI_Font;
}

class QdAchievementTitle : public QdOverlayGeometry {
  NiDeclareTypeRecord

 public:
  static constexpr const char* BACKGROUND_IMAGE = "../Data/6_ui/works/wsTxtBg.tga";

  QdAchievementTitle();
  ~QdAchievementTitle() override;

  // ARGB colours; an empty text builds nothing and leaves the title not
  // ready (the text object of an earlier title stays).
  void SetTitle(XUI::CXUI_Font* pkFont, const std::wstring& kText, uint32_t uiBackgroundArgb, uint32_t uiTextArgb);
  void SetBackground(bool bOn) { m_bBackground = bOn; }
  void SetShadow(bool bOn) { m_bShadow = bOn; }
  // The text's laid-out size; (0, 0) without a text.
  POINT2 GetTitleSize() const;
  bool IsReady() const { return m_bReady; }
  NiBillboardNode* Plate() const;
  Qd2DString* Text() const { return m_spText.get(); }
  const NiColorA& TextColour() const { return m_kTextColour; }
  const NiColorA& BackgroundTint() const { return m_kBackgroundTint; }
  // The text and its plate fade together.
  void SetAlpha(float fAlpha) {
    m_kTextColour.a = fAlpha;
    m_kBackgroundTint.a = fAlpha;
  }

  // Nine parts of the image around a text of the size, one unit behind it.
  static NiBillboardNode* BuildPlate(NiTexture* pkImage, const POINT2& kTextSize, float fPlateScale);
  static void ReleaseSharedProperties();

 protected:
  void DrawOverlay() override;

 private:

  NiPointer<NiScreenTexture> m_spBackgroundPicture;
  NiPointer<NiBillboardNode> m_spPlate;
  bool m_bReady = false;
  NiColorA m_kBackgroundTint{1, 1, 1, 1};
  std::wstring m_kTitle;
  NiColorA m_kTextColour{1, 1, 1, 1};
  std::unique_ptr<Qd2DString> m_spText;
  bool m_bShadow = false;
  bool m_bBackground = true;
  float m_fPlateScale = 1.0f;
};

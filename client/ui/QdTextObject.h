#pragma once
// A text standing at a point of the world, facing the camera: the extra
// texts an actor shows over its head and the like. It draws only through
// its own drawing, optionally with a dark copy half a unit down and right.
#include <cstdint>
#include <memory>
#include <string>

#include "client/ui/QdOverlayGeometry.h"
#include "engine/system/NiColorA.h"

class Qd2DString;

namespace XUI {
class CXUI_Font;
}

class QdTextObject : public QdOverlayGeometry {
  NiDeclareTypeRecord

 public:
  QdTextObject();
  ~QdTextObject() override;

  // Nothing without a font; an unchanged text is not laid out again.
  void SetText(const std::wstring& kText, XUI::CXUI_Font* pkFont);
  void SetColor(const NiColorA& kColor) { m_kColor = kColor; }
  const NiColorA& GetColor() const { return m_kColor; }
  void SetShadow(bool bOn) { m_bShadow = bOn; }
  bool GetShadow() const { return m_bShadow; }
  Qd2DString* Text() const { return m_spText.get(); }
  // The laid-out width in pixels; -1 before any text was built.
  int32_t GetTextWidth() const;

  // Ten units about the world point with a text, none without.
  void ComputeWorldBound() override;

 protected:
  void DrawOverlay() override;

 private:
  NiColorA m_kColor{1, 1, 1, 1};
  bool m_bShadow = true;
  std::unique_ptr<Qd2DString> m_spText;
};

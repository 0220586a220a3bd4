#pragma once
// A window image: one screen texture (not owned) in which every window
// showing the image owns one rectangle. Rectangles whose window did not
// update them in a frame are not drawn in that frame.
#include <string>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/ui/QdUIDrawObject.h"

class QdUISpriteObject : public QdUIDrawObject {
 public:
  explicit QdUISpriteObject(NiScreenTexture* pkScreen) : m_pkScreen(pkScreen) {}

  void Draw(QdRenderer* pkContext) override;
  NiScreenTexture* GetScreenTexture() const override { return m_pkScreen; }
  int32_t GetType() const override { return TYPE_SPRITE; }
  // The frame is over: no window has written its rectangle for the next.
  void OnDropped() override { m_kUpdated.clear(); }

  const std::wstring& GetImagePath() const { return m_kImagePath; }
  void SetImagePath(const std::wstring& kPath) { m_kImagePath = kPath; }
  void SetScaleCenter(float x, float y);
  float GetScaleCenterX() const { return m_fScaleCenterX; }
  float GetScaleCenterY() const { return m_fScaleCenterY; }
  void SetRotation(float fDegrees) { m_fRotation = fDegrees; }
  float GetRotation() const { return m_fRotation; }
  void SetRotationCenter(float x, float y);
  float GetRotationCenterX() const { return m_fRotationCenterX; }
  float GetRotationCenterY() const { return m_fRotationCenterY; }

  // A window wrote its rectangle this frame.
  void MarkRectUpdated(uint32_t uiIndex);
  void ForgetRects() { m_kUpdated.clear(); }

 protected:
  Qd2DString::DrawInfo MakeDrawInfo() const;
  uint32_t DrawFlags() const;
  void DrawScreen(QdRenderer* pkContext, const Qd2DString::DrawInfo& kInfo);

 private:
  // Zero-sized rectangles for windows that did not show this frame.
  void HideStaleRects();

  NiScreenTexture* m_pkScreen;
  std::wstring m_kImagePath;
  float m_fScaleCenterX = 0.0f;
  float m_fScaleCenterY = 0.0f;
  float m_fRotation = 0.0f;
  float m_fRotationCenterX = 0.0f;
  float m_fRotationCenterY = 0.0f;
  std::vector<bool> m_kUpdated;
};

#pragma once
// The base of everything the window layer draws in a frame. While queued it
// sits in one draw list; a queued object that goes away leaves the list
// first.
#include <cstdint>

#include "platform/win32/Rect.h"

class NiScreenTexture;
class QdRenderer;
class QdUIDrawList;

class QdUIDrawObject {
 public:
  enum Type : int32_t {
    TYPE_BASE = 0,
    TYPE_TEXT = 1,
    TYPE_SPRITE = 2,
    TYPE_SPRITE_POOL = 3,
    TYPE_TEXT_POOL = 4,
    TYPE_STATIC_FORM = 5
  };

  QdUIDrawObject() = default;
  QdUIDrawObject(const QdUIDrawObject&) = delete;
  QdUIDrawObject& operator=(const QdUIDrawObject&) = delete;
  virtual ~QdUIDrawObject();

  virtual void Draw(QdRenderer* pkContext);
  virtual NiScreenTexture* GetScreenTexture() const { return nullptr; }
  virtual int32_t GetType() const { return TYPE_BASE; }
  // Right after the object was drawn.
  virtual void OnDrawn() {}
  // When the object leaves the draw list, drawn or not: pooled objects go
  // back to their pool (once).
  virtual void OnDropped() {}

  // All zero, all negative, or left > right or top > bottom: no scissor.
  static bool IsEmptyRect(const win32::RECT& kRect);

  float GetScale() const { return m_fScale; }
  void SetScale(float fScale) { m_fScale = fScale; }
  float GetAlpha() const { return m_fAlpha; }
  void SetAlpha(float fAlpha) { m_fAlpha = fAlpha; }
  const win32::RECT& GetClipRect() const { return m_kClipRect; }
  void SetClipRect(const win32::RECT& kRect) { m_kClipRect = kRect; }
  uint32_t GetColor() const { return m_uiColor; }
  void SetColor(uint32_t uiColor) { m_uiColor = uiColor; }
  bool GetGrayScale() const { return m_bGrayScale; }
  void SetGrayScale(bool bGray) { m_bGrayScale = bGray; }
  bool GetTwinkle() const { return m_bTwinkle; }
  void SetTwinkle(bool bTwinkle) { m_bTwinkle = bTwinkle; }
  bool IsQueued() const { return m_pkQueuedIn != nullptr; }
  // Set by the draw list.
  void SetQueuedIn(QdUIDrawList* pkList) { m_pkQueuedIn = pkList; }

 private:
  float m_fScale = 1.0f;
  float m_fAlpha = 1.0f;
  win32::RECT m_kClipRect;
  uint32_t m_uiColor = 0;
  bool m_bGrayScale = false;
  bool m_bTwinkle = false;
  QdUIDrawList* m_pkQueuedIn = nullptr;
};

#pragma once
// The base of balloons: text lines by slot number (drawn in ascending
// order, each owned by the balloon), an optional image, an identity and
// two visibility flags. World balloons draw their lines in world space,
// screen balloons on the screen.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "engine/scene/NiScreenTexture.h"

class NiCamera;
class Qd2DString;
class QdRenderer;

class QdBalloon {
 public:
  static constexpr int32_t E_FAIL_RESULT = static_cast<int32_t>(0x80004005u);

  struct TextEntry {
    NiColorA colour{0, 0, 0, 0};
    NiColorA outlineColour{0, 0, 0, 0};
    NiPoint3 offset;
    bool outline = false;
    float scale = 1.0f;
    Qd2DString* text = nullptr;
  };

  QdBalloon();
  QdBalloon(const QdBalloon&) = delete;
  QdBalloon& operator=(const QdBalloon&) = delete;
  virtual ~QdBalloon();

  // 0 board, 1 tooltip, 2 text balloon... as the kinds define.
  virtual int32_t GetKind() const = 0;
  virtual void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float fTime) = 0;
  virtual bool IsWorldSpace() const = 0;
  // Switches the balloon off; the life given is for framed balloons.
  virtual void Expire(int32_t iLifeMs);
  // The framed balloons' placing, as the input-method overlay uses it.
  virtual void SetText(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag);
  virtual void SetScreenPos(int32_t x, int32_t y);
  virtual POINT2 GetTotalSize() const;
  virtual POINT2 GetTextOrigin() const;

  // 0 for a new slot, 1 for a replaced one, E_FAIL for a null text (the
  // caller keeps it then).
  int32_t AddText(int32_t iSlot, Qd2DString* pkText, const NiPoint3& kOffset, const NiColorA& kColour,
                  const NiColorA& kOutlineColour, bool bOutline, float fScale);
  Qd2DString* GetText(int32_t iSlot) const;
  int32_t RemoveText(int32_t iSlot);
  void DrawTexts(QdRenderer* pkRenderer, NiCamera* pkCamera, const NiPoint3& kBase);
  bool IsDrawable() const { return m_spImage && m_bShown && m_bEnabled; }

  const Kt::GUID& GetGuid() const { return m_kGuid; }
  bool IsShown() const { return m_bShown; }
  void SetShown(bool bShown) { m_bShown = bShown; }
  bool IsEnabled() const { return m_bEnabled; }
  void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }

 protected:
  NiPointer<NiScreenTexture> m_spImage;

 private:
  Kt::GUID m_kGuid;
  bool m_bShown = false;
  bool m_bEnabled = true;
  std::map<int32_t, TextEntry> m_kTexts;
};

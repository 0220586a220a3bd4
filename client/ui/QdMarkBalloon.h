#pragma once
// The guild-battle mark over a player on the screen: the kind's image with
// a one-line caption, above the actor's balloon anchor. Kinds 1 and 2;
// any other shows nothing.
#include <cstdint>
#include <memory>

#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"

class IActor;
class NiCamera;
class Qd2DString;
class QdRenderer;

class QdMarkBalloon {
 public:
  QdMarkBalloon();
  virtual ~QdMarkBalloon();
  QdMarkBalloon(const QdMarkBalloon&) = delete;
  QdMarkBalloon& operator=(const QdMarkBalloon&) = delete;

  // Starts afresh for the actor.
  void SetOwner(IActor* pkOwner);
  // The kind's image and caption, made again only for another kind.
  void SetKind(uint16_t usKind);
  void ClearMark();
  // A disabled mark is not drawn (its actor is hidden).
  void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
  bool IsEnabled() const { return m_bEnabled; }
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera);

  IActor* GetOwner() const { return m_pkOwner; }
  uint16_t GetKind() const { return m_usKind; }
  NiScreenTexture* Image() const { return m_spImage; }
  Qd2DString* Caption() const { return m_spCaption.get(); }

 private:
  IActor* m_pkOwner = nullptr;
  NiPointer<NiScreenTexture> m_spImage;
  uint16_t m_usKind = 0;
  bool m_bEnabled = true;
  std::unique_ptr<Qd2DString> m_spCaption;
  int32_t m_iCaptionOffsetY = 0;
};

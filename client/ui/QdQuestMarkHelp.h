#pragma once
// The help balloon over a quest NPC's mark: a background image with a
// short text, drawn in screen space above the point the NPC gives it.
#include <memory>
#include <string>

#include "client/actor/IQuestMarkHelp.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"

class NiCamera;
class Qd2DString;
class QdRenderer;

class QdQuestMarkHelp : public IQuestMarkHelp {
 public:
  // Farther from the camera than this, the balloon is not drawn.
  static constexpr float kDrawDistance = 700.0f;

  QdQuestMarkHelp();
  ~QdQuestMarkHelp() override;
  QdQuestMarkHelp(const QdQuestMarkHelp&) = delete;
  QdQuestMarkHelp& operator=(const QdQuestMarkHelp&) = delete;

  void SetHelpText(const std::wstring& kText, const std::string& kTexturePath, float fTextOffset) override;
  void SetPosition(const NiPoint3& kPosition, bool bHide) override {
    m_kPosition = kPosition;
    m_bHide = bHide;
  }
  // The image's top edge centred 40 units above the point, the text 8
  // pixels below that edge.
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera);

  NiScreenTexture* Image() const { return m_spImage; }
  Qd2DString* Text() const { return m_spText.get(); }
  float TextOffset() const { return m_fTextOffset; }

 private:
  NiPointer<NiScreenTexture> m_spImage;
  std::unique_ptr<Qd2DString> m_spText;
  NiPoint3 m_kPosition;
  bool m_bHide = false;
  float m_fTextOffset = 0.0f;
};

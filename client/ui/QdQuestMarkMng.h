#pragma once
// The help balloons over quest NPCs: one list, drawn every frame, all
// blinking together (on and off for 1.7 seconds each at ordinary frame
// times).
#include "client/actor/QdNodeMgr.h"
#include "client/app/QdInput.h"
#include "client/ui/QdQuestMarkHelp.h"

class QdRenderer;

class QdQuestMarkMng : public QdNodeMgr<QdQuestMarkHelp, QdRenderer, QdInput> {
 public:
  // Made on first use, gone at exit; a use after that throws.
  static QdQuestMarkMng& Instance();

  QdQuestMarkMng() : QdNodeMgr("QdQuestMarkHelp") {}

  // The blink first; the balloons only while shown.
  void Draw(QdRenderer* pkRenderer, float fFrameTime) override;

  // Frees the balloon when it is still one of the live ones (the clear at
  // shut-down may have freed it already: it is matched, never read); the
  // pointer is null after.
  void DestroyLiveNode(IQuestMarkHelp*& pkNode);

  bool IsShown() const { return m_bShown; }
  float BlinkTime() const { return m_fBlinkTime; }

 private:
  float m_fBlinkTime = 0.0f;
  bool m_bShown = true;
};

/*
 * Creates an actor's talk and mark balloons through their managers on first show and passes later
 * calls to the same objects. The managers destroy them when this object goes. If a manager
 * supplies no balloon, the call shows nothing and the next show tries again.
 */
#include "client/ui/QdActorBalloons.h"

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdMarkBalloon.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/ui/QdTextBalloon.h"

QdActorBalloons::~QdActorBalloons() {
  if (m_pkTalkBalloon) g_kBalloonMan2D.DestroyNode(m_pkTalkBalloon);
  QdMarkBalloonMan::Instance().DestroyNode(m_pkMarkBalloon);
}

void QdActorBalloons::ShowChatBalloon(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag) {
  if (!m_pkTalkBalloon && g_kBalloonMan2D.CreateNode(m_pkTalkBalloon)) m_pkTalkBalloon->SetOwner(&m_kOwner);
  if (m_pkTalkBalloon) m_pkTalkBalloon->SetText(iType, kText, iLifeMs, bFlag);
  // The latest call decides: an unflagged talk after a flagged one can no longer be closed by
  // HideChatBalloon.
  m_bTalkBalloonOn = bFlag;
}

void QdActorBalloons::ShowChatBalloon(int32_t iType, const char* pcText, int32_t iLifeMs, bool bFlag) {
  if (pcText) ShowChatBalloon(iType, UNI(pcText), iLifeMs, bFlag);
}

void QdActorBalloons::Talk(int32_t iType, int32_t iTextNo, int32_t iLifeMs, bool bFlag) {
  ShowChatBalloon(iType, TTW(iTextNo), iLifeMs, bFlag);
}

void QdActorBalloons::HideChatBalloon() {
  if (!m_pkTalkBalloon || !m_bTalkBalloonOn) return;
  // Cleared before expiring, so repeated calls don't restart the 100 ms.
  m_bTalkBalloonOn = false;
  m_pkTalkBalloon->Expire(100);
}

void QdActorBalloons::ShowMarkBalloon(uint16_t usMark) {
  if (!m_pkMarkBalloon) {
    m_pkMarkBalloon = QdMarkBalloonMan::Instance().CreateNode();
    if (!m_pkMarkBalloon) return;
    m_pkMarkBalloon->SetOwner(&m_kOwner);
  }
  m_pkMarkBalloon->SetKind(usMark);
}

void QdActorBalloons::HideMarkBalloon() {
  if (m_pkMarkBalloon) m_pkMarkBalloon->ClearMark();
}

// Reaches the balloons that exist now; the setting isn't stored for one made later.
void QdActorBalloons::SetHideBalloon(bool bHide) {
  if (m_pkTalkBalloon) m_pkTalkBalloon->SetEnabled(!bHide);
  if (m_pkMarkBalloon) m_pkMarkBalloon->SetEnabled(!bHide);
}

bool QdActorBalloons::IsTalkBalloonShown() const { return m_pkTalkBalloon != nullptr && m_pkTalkBalloon->IsOnShow(); }

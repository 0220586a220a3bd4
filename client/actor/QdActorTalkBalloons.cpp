/*
 * Balloons are made by a service on the first request to show one and then kept by the actor. The
 * hiding calls use only balloons that already exist, so hiding creates nothing, and without the
 * service showing one does nothing. The hide flag is stored on the actor in either case.
 */
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"

IActorBalloons* QdActor::GetBalloons() {
  if (!m_spBalloons) {
    ActorServices& kServices = ActorServices::Get();
    if (kServices.makeBalloons) m_spBalloons = kServices.makeBalloons(*this);
  }
  return m_spBalloons.get();
}

void QdActor::ShowChatBalloon(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag) {
  if (IActorBalloons* pkBalloons = GetBalloons()) pkBalloons->ShowChatBalloon(iType, kText, iLifeMs, bFlag);
}

void QdActor::HideChatBalloon() {
  if (m_spBalloons) m_spBalloons->HideChatBalloon();
}

void QdActor::ShowMarkBalloon(uint16_t usMark) {
  if (IActorBalloons* pkBalloons = GetBalloons()) pkBalloons->ShowMarkBalloon(usMark);
}

void QdActor::HideMarkBalloon() {
  if (m_spBalloons) m_spBalloons->HideMarkBalloon();
}

void QdActor::SetHideBalloon(bool bHide) {
  m_bHideBalloon = bHide;
  if (m_spBalloons) m_spBalloons->SetHideBalloon(bHide);
}

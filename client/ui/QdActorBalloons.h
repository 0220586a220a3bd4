#pragma once
// An actor's own screen balloons: its talk balloon, kept by the screen
// balloon manager, and its guild-battle mark, kept by the mark balloon
// manager. Each is made on first show and reused; the actor holds this
// and hands it the calls of its talk, mark and hide operations.
#include <cstdint>
#include <string>

#include "client/actor/IActorBalloons.h"

class IActor;
class QdMarkBalloon;
class QdTextBalloon;

class QdActorBalloons : public IActorBalloons {
 public:
  explicit QdActorBalloons(IActor& kOwner) : m_kOwner(kOwner) {}
  QdActorBalloons(const QdActorBalloons&) = delete;
  QdActorBalloons& operator=(const QdActorBalloons&) = delete;
  // Gives both balloons back to their managers.
  ~QdActorBalloons() override;

  // The flag marks a balloon that HideChatBalloon may close.
  void ShowChatBalloon(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag) override;
  // The script form: UTF-8 text; null shows nothing.
  void ShowChatBalloon(int32_t iType, const char* pcText, int32_t iLifeMs, bool bFlag);
  // The script's "Talk": interface text of the number.
  void Talk(int32_t iType, int32_t iTextNo, int32_t iLifeMs, bool bFlag);
  // Closes a flagged balloon 100 ms from now.
  void HideChatBalloon() override;
  void ShowMarkBalloon(uint16_t usMark) override;
  // The mark balloon stays with the actor, without its mark.
  void HideMarkBalloon() override;
  void SetHideBalloon(bool bHide) override;
  bool IsTalkBalloonShown() const override;

  QdTextBalloon* TalkBalloon() const { return m_pkTalkBalloon; }
  QdMarkBalloon* MarkBalloon() const { return m_pkMarkBalloon; }
  bool IsTalkBalloonOn() const { return m_bTalkBalloonOn; }

 private:
  IActor& m_kOwner;
  QdTextBalloon* m_pkTalkBalloon = nullptr;
  QdMarkBalloon* m_pkMarkBalloon = nullptr;
  bool m_bTalkBalloonOn = false;
};

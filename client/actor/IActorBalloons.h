#pragma once
// An actor's own screen balloons as the UI layer keeps them: the talk
// balloon and the guild-battle mark. The actor holds them from the first
// need and hands them its talk, mark and hide calls.
#include <cstdint>
#include <string>

class IActorBalloons {
 public:
  virtual ~IActorBalloons() = default;

  // The flag marks a balloon that HideChatBalloon may close.
  virtual void ShowChatBalloon(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag) = 0;
  virtual void HideChatBalloon() = 0;
  virtual void ShowMarkBalloon(uint16_t usMark) = 0;
  virtual void HideMarkBalloon() = 0;
  virtual void SetHideBalloon(bool bHide) = 0;
  // The talk balloon stands over the head now: the name stack stays hidden.
  virtual bool IsTalkBalloonShown() const = 0;
};

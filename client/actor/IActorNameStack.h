#pragma once
// The objects over an actor's head that the UI layer makes: the name line,
// the guardian mark, the glyph title, the duel title, the countdown, the
// custom count and the personal shop's balloon. The actor decides what
// they show and at which height of its name node; the stack makes them on
// first need under the name node and removes them when asked.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

class IActorNameStack {
 public:
  virtual ~IActorNameStack() = default;

  // The name line at the height; its laid-out width in pixels, 0 without
  // the font or a name node.
  virtual float SetNameLine(const std::wstring& kShown, float fZ) = 0;
  // Kind 0 removes the mark.
  virtual void SetGuardianMark(uint8_t byKind, float fOffset, float fZ) = 0;
  virtual bool HasFont(const char* pcFont) const = 0;
  // Glyph 0 removes the title.
  virtual void SetGifTitle(uint16_t usGlyph, float fZ) = 0;
  virtual void SetDuelTitle(uint16_t usWins, float fZ) = 0;
  // 0 seconds removes the countdown.
  virtual void SetCountDown(uint16_t usSeconds, float fZ) = 0;
  // An empty text removes the count; false when there was none to remove.
  virtual bool SetCustomCount(const std::wstring& kText, float fX, float fZ) = 0;
  // The shop's title balloon: made on the first title; an empty title and
  // a null owner leave it undrawn.
  virtual void SetShopTitle(const std::wstring& kTitle, const Kt::GUID& kOwner) = 0;
  // The party (GROUP_PARTY) or expedition (GROUP_EXPEDITION) leader's
  // balloon: made on the first title; an empty title with the null group
  // clears it and keeps it.
  enum EGroup : int32_t { GROUP_PARTY = 0, GROUP_EXPEDITION = 1 };
  virtual void SetGroupTitle(EGroup eGroup, const std::wstring& kTitle, const Kt::GUID& kGroup, bool bShown) = 0;
  // Hides or shows every object of the stack.
  virtual void SetHidden(bool bHidden) = 0;
  virtual bool HasNameLine() const = 0;
  virtual bool IsTalkBalloonShown() const = 0;
  virtual bool IsQuestDialogOpen() const = 0;
};

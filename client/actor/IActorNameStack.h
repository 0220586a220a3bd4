#pragma once
// The objects over an actor's head that the UI layer makes: the name line,
// the guild name and emblem, the guardian and element marks, the
// achievement and glyph titles, the duel title, the countdown, the custom
// count and the personal shop's balloon. The actor decides what they show
// and at which height of its name node; the stack makes them on first need
// under the name node and removes them when asked.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"

class NiNode;

class IActorNameStack {
 public:
  virtual ~IActorNameStack() = default;

  // The name line at the height; its laid-out width in pixels, 0 without
  // the font or a name node.
  virtual float SetNameLine(const std::wstring& kShown, float fZ) = 0;
  // Kind 0 removes the mark.
  virtual void SetGuardianMark(uint8_t byKind, float fOffset, float fZ) = 0;
  virtual bool HasFont(const char* pcFont) const = 0;
  // A monster's element: made on the first call; the cell of the element
  // sheet beside the name line (its width + 2) at the height, set only
  // while the name line exists. SetHidden leaves it alone: it has its own
  // rule (SetElementMarkHidden).
  virtual void SetElementMark(uint8_t /*byCell*/, float /*fZ*/) {}
  virtual bool HasElementMark() const { return false; }
  virtual void SetElementMarkHidden(bool /*bHidden*/) {}
  // The guild's name line in the colour, at the height; its laid-out width
  // in pixels, 0 without the font or a name node.
  virtual float SetGuildName(const std::wstring& kName, const NiColorA& kColor, float fZ) = 0;
  // The guild's emblem and star beside the widest line (offset = width + 2).
  virtual void SetGuildMark(uint8_t byEmblem, uint8_t byStar, float fOffset, float fZ) = 0;
  // Removes the guild name and emblem.
  virtual void RemoveGuild() = 0;
  // The achievement title: a glyph of the title glyph font when the glyph
  // is not 0, else the text on its plate in the two colours; an empty text
  // makes the title and leaves it unset. Removed by RemoveAchievementTitle.
  struct SAchievementTitle {
    uint16_t usGlyph = 0;
    std::wstring kText;
    uint32_t uiText = 0xFFFFFFFF;
    uint32_t uiOutline = 0xFFFFFFFF;
  };
  virtual void SetAchievementTitle(const SAchievementTitle& kTitle, float fZ) = 0;
  virtual void RemoveAchievementTitle() = 0;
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
  // The actor fades: the name line, the guild name, the two titles and the
  // countdown take its alpha; the marks and the other objects keep theirs.
  virtual void SetAlpha(float /*fAlpha*/) {}
  // Moves every object under the owner's name node of now, after its model
  // changed (transformation, mounting).
  virtual void Rehang() {}
  // Moves every object under the given node (the mount's ride-name node
  // before the rider is linked to it).
  virtual void HangUnder(NiNode* /*pkNode*/) {}
  virtual bool HasNameLine() const = 0;
  // The name line's world position; false without the line.
  virtual bool GetNameLinePosition(NiPoint3& kOut) const = 0;
  virtual bool IsQuestDialogOpen() const = 0;
};

#pragma once
// The rules of the name stack over an actor: the colour tag and the glyph
// letters of its name line, the level and grade words, the enchant-level
// template, the defence-point mark of monsters, the kind switches of the
// name options and the heights of the stack in the name node's space.
#include <cstdint>
#include <string>

#include "engine/system/NiColorA.h"

class CUnit;

// What the name colour reads besides the unit.
struct SNameColorFacts {
  bool world = false;
  uint32_t groundAttr = 0;
  bool pilot = false;
  // The pilot's unit and the local player's; null when missing.
  const CUnit* unit = nullptr;
  const CUnit* player = nullptr;
  // The unit belongs to the local player's party.
  bool myPartyMember = false;
  // A pet's level-display byte (1 or 2: it shows its level).
  uint8_t petLevelDisplay = 0;
};
// The "{C=...}" tag of the name; false without a world. Nothing is written
// without a pilot.
bool GetNameColorText(const SNameColorFacts& kFacts, std::wstring& kOut);

// What the guild name's colour reads besides the unit.
struct SGuildColorFacts {
  bool pilot = false;
  const CUnit* unit = nullptr;
  const CUnit* player = nullptr;
  bool world = false;
  uint32_t mapFlags = 0;
  uint32_t groundAttr = 0;
  // The guild's own colour.
  NiColorA guildColor;
};
// Red or blue by team, else the guild's own; false for no pilot, a unit
// that is not a player or has no guild.
bool GetGuildNameColor(const SGuildColorFacts& kFacts, NiColorA& kOut);

// The countdown effect shown over an actor and its seconds left.
class QdEffectCountDownRecord {
 public:
  void Set(int32_t iEffectNo, int32_t iMilliseconds);
  // True when the effect was the one counted: the names are updated then.
  bool Clear(int32_t iEffectNo);
  // Whole seconds left; 0 when none are.
  uint16_t Seconds() const;
  // Counts the frame's time off while a count runs; true when the whole
  // seconds left changed. Every actor asks each frame; most count nothing.
  bool Advance(float fSeconds) { return !(m_fSeconds < 0.0f) && CountDown(fSeconds); }
  int32_t EffectNo() const { return m_iEffectNo; }

 private:
  bool CountDown(float fSeconds);
  int32_t m_iEffectNo = 0;
  float m_fSeconds = 0.0f;
};

// What the glyph letters read.
struct SNameIconFacts {
  bool world = false;
  uint32_t groundAttr = 0;
  // A monster that one of the local player's quests of this ground wants.
  bool questTarget = false;
  // A player's couple: the local couple record or the player's own status
  // is 5 (married); the partner has a pilot in the registry.
  bool married = false;
  bool partnerPresent = false;
};
// "{T=EmoticonFont24x24/C=0xFFFFFFFF/}" and the letters; out is untouched
// without a unit or letters.
void GetNameIconText(const CUnit* pkUnit, const SNameIconFacts& kFacts, std::wstring& kOut);

// The template of an enchant level with its shown level, the name's font
// tag and colour tag put in.
std::wstring ApplyEnchantLevelTemplate(const std::wstring& kTemplate, int32_t iShownLevel, const std::wstring& kFontTag,
                                       const std::wstring& kColorTag);

// The name line's own text before its markup: the given name or the
// unit's; in the debug view with ability 2 under it; "[Following]" after
// an actor of someone else that follows a target; empty for an NPC made
// hidden.
struct SNameTextFacts {
  std::wstring given;
  std::wstring unitName;
  bool debugText = false;
  int32_t classNo = 0;
  bool followingOthers = false;
  bool hiddenNpc = false;
};
std::wstring BaseNameText(const SNameTextFacts& kFacts);

// The custom count's text: none below 2.
bool CustomCountText(int32_t iCount, std::wstring& kOut);

// The level word before a name and the grade word after it.
struct SNameAffixes {
  std::wstring prefix;
  std::wstring suffix;
};
SNameAffixes GetNameAffixes(const CUnit& kUnit, bool bPetShowsLevel);
// The shown line: glyphs, enchant template, the name font, colour and the
// name with its affixes. The name is someone's own text: its braces are
// escaped.
std::wstring ComposeNameLine(const std::wstring& kGlyphs, const std::wstring& kEnchant, const std::wstring& kColorTag,
                             const SNameAffixes& kAffixes, const std::wstring& kName);

// The personal shop's balloon title: text 799439 with the shop's title,
// which is the player's own text (its braces escaped).
std::wstring ShopBalloonTitle(const std::wstring& kShopTitle);
// A party's (401202) or an expedition's (710045) balloon title with its
// name, member count and maximum; the name is the player's own text.
std::wstring GroupBalloonTitle(int32_t iTextNo, const std::wstring& kName, int32_t iCount, int32_t iMax);

// The defence-point particle of a monster. A point back at 0 forgets the
// stored one, so the same point returning attaches its particle again.
class QdDefencePointMark {
 public:
  struct SChange {
    bool detach = false;
    // Empty when nothing is attached.
    std::string particle;
    // Empty when no chat line is added.
    std::wstring chatLine;
  };
  // The point (doubled when ability 50154 is set) of a monster whose level
  // shows.
  SChange Update(const CUnit& kUnit);
  int32_t LastPoint() const { return m_iLastPoint; }

 private:
  int32_t m_iLastPoint = 0;
};

// The kind switches "SHOW_NAME_PC" (players, pets) and "SHOW_NAME_NPC"
// (monsters, NPCs); other kinds always show.
bool IsNameKindShown(uint32_t uiUnitType, bool bShowPc, bool bShowNpc);

// The scripts' program-wide switch of the names over actors
// ("SetActorNameVisible"); the player's two kind options are the ETC
// switches g_bShowNamePC and g_bShowNameNPC.
struct SNameSwitches {
  bool visible = true;
};
SNameSwitches& NameSwitches();

// What one frame does with the overlays over an actor.
enum class ENameOverlays { Unchanged, Hidden, Shown };
struct SNameFrameFacts {
  // The script function "DrawNameText" answered true.
  bool scriptAllows = true;
  bool talkBalloonShown = false;
  bool noName = false;
  bool nameText = false;
  bool questDialog = false;
  bool pilotAndUnit = false;
  uint32_t unitType = 0;
};
ENameOverlays NameOverlaysThisFrame(const SNameFrameFacts& kFacts);

// The height of the name line: 7 without an actor; with a part at the
// helmet slot its radius x scale x 0.63 (at least 7); else scale x 7.
float ActorNameHeight(bool bActor, bool bHeadPart, float fHeadPartRadiusScaled, float fActorScale);

// What decides the heights of the stack.
struct SNameStackFacts {
  float nameHeight = 7.0f;
  bool guild = false;
  bool achievementTitle = false;
  bool glyphTitle = false;
  bool gifTitle = false;
  bool gifFont = true;
  bool monster = false;
};
struct SNameStackHeights {
  float name = 0, guildMark = 0, guildName = 0, achievement = 0, gif = 0, duel = 0, customCount = 0;
};
SNameStackHeights LayoutNameStack(const SNameStackFacts& kFacts);
// A text title's colours by the title item's grade (1 to 4; any other
// white), outlined in near black.
struct STitleColors {
  uint32_t text = 0xFFFFFFFF;
  uint32_t outline = 0xFF111111;
};
STitleColors TitleColorsOfGrade(int32_t iGrade);
// A glyph title: the font's markup and the glyph's character.
std::wstring GlyphTitleText(const wchar_t* pcFont, uint16_t usGlyph);

// The custom count stands beside the name, away from where the actor moves.
float CustomCountX(float fMovingDirX);

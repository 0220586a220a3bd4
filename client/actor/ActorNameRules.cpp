/*
 * Decides what the name stack over an actor shows: colours, icon letters, level and grade words,
 * title markup, overlay visibility and heights. Most functions are plain rules over a facts struct
 * or a unit that the caller fills, and they write markup text or numbers back. State lives only in
 * the countdown record, the defence-point mark and the shared name switches. ComposeNameLine joins
 * the pieces that the other functions make into the final line.
 */
#include "client/actor/ActorNameRules.h"

#include <algorithm>

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "platform/crt/Format.h"
#include "rules/units/CUnit.h"
#include "xui/text/StyleMarkup.h"
#include "client/script/EtcConfigFlags.h"

namespace {

const wchar_t kDefaultNameColor[] = L"{C=0xFF66FF66/}";

const wchar_t* TeamColor(int32_t iTeam) {
  if (iTeam == 1) return L"{C=0xFFFF0000/}";
  if (iTeam == 2) return L"{C=0xFF0000FF/}";
  return nullptr;
}

// The gap is the unit's level minus the player's, tested from the top down, so the first bound
// reached decides. A gap of 7 misses 10 and takes the colour of 6; -5 misses -4 and takes the
// white of -7; -8 falls through to grey.
const wchar_t* LevelGapColor(int32_t iGap) {
  if (iGap >= 10) return L"{C=0xFFFF0000/}";
  if (iGap >= 6) return L"{C=0xFFFF593B/}";
  if (iGap >= 3) return L"{C=0xFFFFBD45/}";
  if (iGap >= -4) return L"{C=0xFFB7FF48/}";
  if (iGap >= -7) return L"{C=0xFFFFFFFF/}";
  return L"{C=0xFFB2B2B2/}";
}

const wchar_t* PlayerColor(const CUnit& kUnit, const CUnit* pkPlayer) {
  const Kt::GUID& kParty = kUnit.GetPartyGuid();
  // The null test comes first because two units without a party would otherwise compare equal and
  // look like party members.
  if (!kParty.IsNull() && pkPlayer && kParty == pkPlayer->GetPartyGuid()) return L"{C=0xFF00D1FF/}";
  switch (kUnit.GetAbil(3)) {
    case 1: return L"{C=0xFF79BEFF/}";
    case 2: return L"{C=0xFFFF94D0/}";
    default: return L"{C=0xFFFFFF00/}";
  }
}

// Rounds down to the nearest step that has a particle: 25 gives 20, 40 and more give 40, and
// anything below 10 gives 5.
int32_t DefencePointStep(int32_t iPoint) {
  for (int32_t iStep : {40, 30, 20, 15, 10})
    if (iPoint >= iStep) return iStep;
  return 5;
}

std::wstring LevelWord(const CUnit& kUnit) { return TTW(224) + std::to_wstring(kUnit.GetAbil(1)) + L" "; }

}  // namespace

// The first rule that applies wins: the unit's own colour, then its team, then its kind, with pets
// overriding the last two. True does not promise a written colour, since without a pilot kOut
// stays as the caller left it.
bool GetNameColorText(const SNameColorFacts& kFacts, std::wstring& kOut) {
  if (!kFacts.world) return false;
  if (!kFacts.pilot) return true;
  if (!kFacts.unit) {
    kOut = kDefaultNameColor;
    return true;
  }
  const CUnit& kUnit = *kFacts.unit;
  if (const int32_t iOwnColor = kUnit.GetAbil(3133)) {
    // The ability holds the ARGB value as a signed number; the cast keeps its bits, so -65536
    // prints as 0xFFFF0000.
    kOut = crt::Format(L"{C=0x%08X/}", static_cast<uint32_t>(iOwnColor));
    return true;
  }
  int32_t iTeam = kUnit.GetAbil(505);
  // On ground with this attribute bit the team ability is ignored: party members count as team 1,
  // and others as 0, which sends them on to the colour by kind.
  if (kFacts.groundAttr & 0x80000) iTeam = !kUnit.GetID().IsNull() && kFacts.myPartyMember ? 1 : 0;
  if (iTeam != 0) {
    // A team other than 1 or 2 has no colour, and kOut is left untouched; the colours by kind are
    // not tried for it.
    if (const wchar_t* pcColor = TeamColor(iTeam)) kOut = pcColor;
  } else if (kUnit.IsUnitType(UT_MONSTER)) {
    if (!kFacts.player) {
      kOut = kDefaultNameColor;
      return true;
    }
    const int32_t iGrade = kUnit.GetAbil(4007);
    // These grades are tested before the level gap, so their colour does not depend on the
    // player's level.
    if (iGrade == 3 || iGrade == 4) {
      kOut = L"{C=0xFFFF00FF/}";
      return true;
    }
    kOut = LevelGapColor(kUnit.GetAbil(1) - kFacts.player->GetAbil(1));
  } else if (kUnit.IsUnitType(UT_PLAYER)) {
    kOut = PlayerColor(kUnit, kFacts.player);
  } else {
    kOut = L"{C=0xFF19CC19/}";
  }
  // Stands after the chain so that it replaces whatever team or kind colour was written above.
  if (kUnit.IsUnitType(UT_PET))
    kOut = kFacts.petLevelDisplay == 1 || kFacts.petLevelDisplay == 2 ? TTW(7515) : kDefaultNameColor;
  return true;
}

bool GetGuildNameColor(const SGuildColorFacts& kFacts, NiColorA& kOut) {
  const CUnit* pkUnit = kFacts.unit;
  if (!kFacts.pilot || !pkUnit || !pkUnit->IsUnitType(UT_PLAYER) || pkUnit->GetGuildGuid().IsNull()) return false;
  // This map flag comes before the team rules, so on such maps guild names keep the guild's colour
  // even for teams 1 and 2.
  if (kFacts.world && (kFacts.mapFlags & 0x1)) {
    kOut = kFacts.guildColor;
    return true;
  }
  int32_t iTeam = pkUnit->GetAbil(505);
  // Here the team is worked out from the local player: a shared party or expedition gives 1,
  // anything else 0. Null GUIDs are ruled out first, as two missing groups would compare equal.
  if (kFacts.groundAttr & 0x80000) {
    if (!kFacts.player) return false;
    const Kt::GUID& kParty = pkUnit->GetPartyGuid();
    const Kt::GUID& kExpedition = pkUnit->GetExpeditionGuid();
    iTeam = (!kParty.IsNull() && kParty == kFacts.player->GetPartyGuid()) ||
                    (!kExpedition.IsNull() && kExpedition == kFacts.player->GetExpeditionGuid())
                ? 1
                : 0;
  }
  if (iTeam == 1)
    kOut = NiColorA(1, 0, 0, 1);
  else if (iTeam == 2)
    kOut = NiColorA(0, 0, 1, 1);
  else
    kOut = kFacts.guildColor;
  return true;
}

void QdEffectCountDownRecord::Set(int32_t iEffectNo, int32_t iMilliseconds) {
  m_iEffectNo = iEffectNo;
  // The integer division drops the part of a second before the conversion: 2999 ms starts at 2.0,
  // and less than 1000 ms at 0.
  m_fSeconds = static_cast<float>(iMilliseconds / 1000);
}

bool QdEffectCountDownRecord::Clear(int32_t iEffectNo) {
  if (iEffectNo <= 0 || iEffectNo != m_iEffectNo) return false;
  m_iEffectNo = 0;
  // A negative time is what makes Advance stop counting; 0 would still let it through.
  m_fSeconds = -1.0f;
  return true;
}

// Beyond the counter's range it shows its largest value.
bool QdEffectCountDownRecord::CountDown(float fSeconds) {
  // Compares whole seconds, not the float, so callers redraw only when the shown number changes:
  // from 3.0 a frame of 0.016 gives 2.984, which reads 2 and returns true, while the next such
  // frame still reads 2 and returns false.
  const uint16_t usBefore = Seconds();
  m_fSeconds -= fSeconds;
  return Seconds() != usBefore;
}

uint16_t QdEffectCountDownRecord::Seconds() const {
  if (m_fSeconds <= 0.0f) return 0;
  // The limit is applied before the cast because converting a float outside the range of uint16_t
  // is undefined.
  return m_fSeconds >= 65535.0f ? 65535 : static_cast<uint16_t>(m_fSeconds);
}

// A monster can carry both letters, giving "CE", while a player with a couple gets exactly one:
// married wins over a present partner, and "A" is what remains.
void GetNameIconText(const CUnit* pkUnit, const SNameIconFacts& kFacts, std::wstring& kOut) {
  if (!pkUnit) return;
  std::wstring kLetters;
  if (pkUnit->IsUnitType(UT_MONSTER) && kFacts.world) {
    if (kFacts.groundAttr & 0x200) kLetters += L'C';
    if (kFacts.questTarget && !pkUnit->IsUnitType(UT_OBJECT)) kLetters += L'E';
  } else if (pkUnit->IsUnitType(UT_PLAYER) && !pkUnit->GetCoupleGuid().IsNull()) {
    kLetters += kFacts.married ? L'D' : kFacts.partnerPresent ? L'B' : L'A';
  }
  if (!kLetters.empty()) kOut = L"{T=EmoticonFont24x24/C=0xFFFFFFFF/}" + kLetters;
}

std::wstring ApplyEnchantLevelTemplate(const std::wstring& kTemplate, int32_t iShownLevel, const std::wstring& kFontTag,
                                       const std::wstring& kColorTag) {
  std::wstring kText = kTemplate;
  ReplaceAll(kText, L"$ENCHANT_LEVEL$", Kt::vstring(std::to_wstring(iShownLevel)));
  ReplaceAll(kText, L"$NAME_FONT$", Kt::vstring(kFontTag));
  ReplaceAll(kText, L"$NAME_COLOR$", Kt::vstring(kColorTag));
  return kText;
}

std::wstring BaseNameText(const SNameTextFacts& kFacts) {
  if (kFacts.hiddenNpc) return std::wstring();
  std::wstring kText = kFacts.given.empty() ? kFacts.unitName : kFacts.given;
  if (kFacts.debugText) {
    std::wstring kDebug;
    crt::TryFormat(kDebug, L"%s\n<%d>", kText, kFacts.classNo);
    // The cut applies to the debug text alone; the following mark is added afterwards and so is
    // not cut off.
    if (kDebug.size() > 511) kDebug.resize(511);
    kText = kDebug;
  }
  if (kFacts.followingOthers) kText += L"[Following]";
  return kText;
}

bool CustomCountText(int32_t iCount, std::wstring& kOut) {
  if (iCount < 2) return false;
  kOut = L"{T=Font_Name/}{C=0xFFFFFF00/}" + std::to_wstring(iCount);
  return true;
}

// A nonzero ability 50002 suppresses both words. Entities get at most the level word, while
// monsters and pets that show their level can also get a grade word: grade 2 takes text 502 and
// grade 3 text 503, unless ability 50008 is set.
SNameAffixes GetNameAffixes(const CUnit& kUnit, bool bPetShowsLevel) {
  SNameAffixes kAffixes;
  if (kUnit.GetAbil(50002) != 0) return kAffixes;
  if (kUnit.UnitType() == UT_ENTITY) {
    if (kUnit.GetAbil(3030) == 2) kAffixes.prefix = LevelWord(kUnit);
    return kAffixes;
  }
  if (!kUnit.IsUnitType(UT_MONSTER) && !bPetShowsLevel) return kAffixes;
  kAffixes.prefix = LevelWord(kUnit);
  const int32_t iGrade = kUnit.GetAbil(4007);
  if ((iGrade == 2 || iGrade == 3) && kUnit.GetAbil(50008) == 0) kAffixes.suffix = TTW(500 + iGrade);
  return kAffixes;
}

// Only the name is escaped. The glyphs, enchant text, colour tag and affixes go in as markup, so
// no player-written text may be passed through them.
std::wstring ComposeNameLine(const std::wstring& kGlyphs, const std::wstring& kEnchant, const std::wstring& kColorTag,
                             const SNameAffixes& kAffixes, const std::wstring& kName) {
  return kGlyphs + kEnchant + L"{T=Font_Name/}" + kColorTag + kAffixes.prefix + XUI::EscapeMarkup(kName) +
         kAffixes.suffix;
}

std::wstring ShopBalloonTitle(const std::wstring& kShopTitle) {
  return FormatTTW(799439, 200, XUI::EscapeMarkup(kShopTitle));
}

std::wstring GroupBalloonTitle(int32_t iTextNo, const std::wstring& kName, int32_t iCount, int32_t iMax) {
  return FormatTTW(iTextNo, 0, XUI::EscapeMarkup(kName), iCount, iMax);
}

QdDefencePointMark::SChange QdDefencePointMark::Update(const CUnit& kUnit) {
  SChange kChange;
  int32_t iPoint = kUnit.GetAbil(50153);
  // The doubling comes before the comparison, so a change of ability 50154 alone counts as a new
  // point: 15 becomes 30.
  if (kUnit.GetAbil(50154) != 0) iPoint *= 2;
  if (iPoint == m_iLastPoint) return kChange;
  kChange.detach = true;
  // Back to 0 only takes the mark off: the point kept is the last one shown.
  if (iPoint == 0) return kChange;
  m_iLastPoint = iPoint;
  const int32_t iStep = DefencePointStep(iPoint);
  // The chat line gives the exact number when the particle can only show a rounded one. Point 25
  // attaches the particle for 20 and adds a line with 25; point 20 adds no line.
  if (iPoint != iStep) {
    std::wstring kLine = TTW(401155);
    ReplaceAll(kLine, L"#CLASS#", Kt::vstring(std::to_wstring(kUnit.GetAbil(2))));
    ReplaceAll(kLine, L"#POINT#", Kt::vstring(std::to_wstring(iPoint)));
    kChange.chatLine = kLine;
  }
  // Steps below 10 are padded to two digits, so 5 gives "eff_common_defence_point_05".
  kChange.particle = "eff_common_defence_point_" + std::string(iStep < 10 ? "0" : "") + std::to_string(iStep);
  return kChange;
}

bool IsNameKindShown(uint32_t uiUnitType, bool bShowPc, bool bShowNpc) {
  switch (uiUnitType) {
    case UT_PLAYER:
    case UT_PET:
      return bShowPc;
    case UT_MONSTER:
    case UT_BOSSMONSTER:
    case UT_NPC:
      return bShowNpc;
    default:
      return true;
  }
}

SNameSwitches& NameSwitches() {
  static SNameSwitches s_kSwitches;
  return s_kSwitches;
}

ENameOverlays NameOverlaysThisFrame(const SNameFrameFacts& kFacts) {
  // The script's refusal is tested before the hiding rules, so overlays already shown stay up even
  // if a talk balloon or quest dialog appears.
  if (!kFacts.scriptAllows) return ENameOverlays::Unchanged;
  const SNameSwitches& kSwitches = NameSwitches();
  if (kFacts.talkBalloonShown || kFacts.noName || !kSwitches.visible || !kFacts.nameText || kFacts.questDialog)
    return ENameOverlays::Hidden;
  if (kFacts.pilotAndUnit && !IsNameKindShown(kFacts.unitType, g_bShowNamePC, g_bShowNameNPC))
    return ENameOverlays::Hidden;
  return ENameOverlays::Shown;
}

float ActorNameHeight(bool bActor, bool bHeadPart, float fHeadPartRadiusScaled, float fActorScale) {
  if (!bActor) return 7.0f;
  // The lower bound matters for small heads: a scaled radius of 10 would give 6.3 and is raised to
  // 7, while 20 gives 12.6.
  if (bHeadPart) return std::max(7.0f, fHeadPartRadiusScaled * 0.63f);
  return fActorScale * 7.0f;
}

// Titles stack on a base above the name, and the duel mark goes above the topmost title. With name
// height 7, a guild and an achievement title with a glyph, the base is 19, the title 26 and the
// duel mark 28.5 + 13 = 41.5. The custom count depends on the name height alone, here 49.
SNameStackHeights LayoutNameStack(const SNameStackFacts& kFacts) {
  SNameStackHeights kZ;
  const float fH = kFacts.nameHeight;
  const float fBase = fH + (kFacts.guild ? 12.0f : 6.0f);
  kZ.name = fH;
  kZ.guildMark = fH + 2.0f;
  kZ.guildName = fH + 6.0f;
  kZ.achievement = fBase + (kFacts.glyphTitle ? 7.0f : 0.0f);
  kZ.gif = fBase + (!kFacts.gifFont ? 0.0f : kFacts.monster ? 5.0f : 2.5f);
  float fTop = fBase;
  // An achievement title takes precedence over a GIF title when both are set, so only one of them
  // raises the top.
  if (kFacts.achievementTitle)
    fTop = kZ.achievement + 2.5f;
  else if (kFacts.gifTitle)
    fTop = kZ.gif + 2.5f;
  kZ.duel = fTop + 13.0f;
  kZ.customCount = fH + 12.0f + 30.0f;
  return kZ;
}

STitleColors TitleColorsOfGrade(int32_t iGrade) {
  static const uint32_t s_auiText[] = {0xFF00E518, 0xFF66CCFF, 0xFFFFBA21, 0xFFFFD5FF};
  STitleColors kColors;
  if (iGrade >= 1 && iGrade <= 4) kColors.text = s_auiText[iGrade - 1];
  return kColors;
}

std::wstring GlyphTitleText(const wchar_t* pcFont, uint16_t usGlyph) {
  return std::wstring(L"{T=") + pcFont + L"/}" + static_cast<wchar_t>(usGlyph);
}

// An actor with no sideways movement (0) gets 3, the same side as a negative direction.
float CustomCountX(float fMovingDirX) { return fMovingDirX > 0.0f ? -3.0f : 3.0f; }

/*
 * Checks the rules that turn plain facts about a unit into what stands over its head: colour
 * markup, level and grade words, glyph letters, balloon titles, defence particles, visibility and
 * heights. The rules are fed structs of facts, so no actor, scene or drawing is needed. Localised
 * words come from the global text table, which the fixture replaces before each test and puts back
 * afterwards. The count-down record and the defence mark remember earlier calls, so their tests
 * depend on the order of steps, and the name switches are globals that a test must restore.
 */
#include "client/actor/ActorNameRules.h"

#include <gtest/gtest.h>

#include "client/script/QdTextLookup.h"
#include "rules/units/QdControlUnit.h"
#include "client/script/EtcConfigFlags.h"

namespace {

// A unit of a chosen kind whose four group GUIDs can be set directly. Left alone they are null,
// which the rules take as belonging to no group.
class NameUnit : public QdControlUnit {
 public:
  explicit NameUnit(EUnitType type = UT_MONSTER) : type_(type) {}
  EUnitType UnitType() const override { return type_; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
  const Kt::GUID& GetPartyGuid() const override { return party; }
  const Kt::GUID& GetCoupleGuid() const override { return couple; }
  const Kt::GUID& GetGuildGuid() const override { return guild; }
  const Kt::GUID& GetExpeditionGuid() const override { return expedition; }
  NameUnit& With(uint16_t type, int32_t value) {
    // The qualified call goes straight to the base class, past any override in between, and
    // returning the unit lets several abilities be set in one expression.
    CAbilObject::SetAbil(type, value);
    return *this;
  }
  Kt::GUID party;
  Kt::GUID couple;
  Kt::GUID guild;
  Kt::GUID expedition;

 private:
  EUnitType type_;
};

class ActorNameRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texts_.SetText(224, L"Lv.");
    texts_.SetText(502, L" (Elite)");
    texts_.SetText(503, L" (Boss)");
    texts_.SetText(7515, L"{C=0xFFABCDEF/}");
    texts_.SetText(401155, L"#CLASS# guards #POINT#");
    // The table is global and outlives the test, so the old pointer is kept for TearDown.
    previous_ = g_pkTT;
    g_pkTT = &texts_;
    // Ability 1 is the level. The monster colours below are all measured against this 20.
    player_.With(1, 20);
  }
  void TearDown() override { g_pkTT = previous_; }

  // Fills in a world, a pilot, a unit and the player, so that only the rule under test decides.
  // Starting from "unchanged" shows a rule that reports success without writing a colour.
  std::wstring Color(const CUnit& unit, uint32_t attr = 0, bool partyMember = false, uint8_t petDisplay = 0) {
    SNameColorFacts facts;
    facts.world = true;
    facts.groundAttr = attr;
    facts.pilot = true;
    // Just the address is stored and the facts end with this call, so a temporary unit may be
    // passed.
    facts.unit = &unit;
    facts.player = &player_;
    facts.myPartyMember = partyMember;
    facts.petLevelDisplay = petDisplay;
    std::wstring out = L"unchanged";
    EXPECT_TRUE(GetNameColorText(facts, out));
    return out;
  }

  QdTextLookup texts_;
  QdTextLookup* previous_ = nullptr;
  NameUnit player_{UT_PLAYER};
};

// Runs through the sources of a colour: level gap, grade, party, tone, team, a colour of the
// unit's own, and its kind. The last part takes the facts away one by one to show what is written
// when they are missing.
TEST_F(ActorNameRulesTest, NameColoursFollowKindLevelGapGradeTeamAndParty) {
  // Against level 20, a monster 10 above is red, 6 above lighter red, 3 above orange, from 2 above
  // to 4 below green, 5 to 7 below white and 8 below grey. The pairs 23 and 22, 16 and 15, 13 and
  // 12 stand on either side of a border. Grades 3 and 4 are magenta whatever the gap, shown at
  // level 1 and at level 40.
  struct Case {
    int32_t level, grade;
    const wchar_t* expected;
  } monsters[] = {
      {30, 0, L"{C=0xFFFF0000/}"}, {26, 0, L"{C=0xFFFF593B/}"}, {23, 0, L"{C=0xFFFFBD45/}"},
      {22, 0, L"{C=0xFFB7FF48/}"}, {16, 0, L"{C=0xFFB7FF48/}"}, {15, 0, L"{C=0xFFFFFFFF/}"},
      {13, 0, L"{C=0xFFFFFFFF/}"}, {12, 0, L"{C=0xFFB2B2B2/}"}, {1, 3, L"{C=0xFFFF00FF/}"},
      {40, 4, L"{C=0xFFFF00FF/}"},
  };
  for (const Case& c : monsters) {
    NameUnit monster;
    monster.With(1, c.level).With(4007, c.grade);
    EXPECT_EQ(Color(monster), c.expected) << c.level << " grade " << c.grade;
  }

  NameUnit ally{UT_PLAYER};
  ally.party = Kt::GUID::Create();
  player_.party = ally.party;
  EXPECT_EQ(Color(ally), L"{C=0xFF00D1FF/}") << "a member of the player's party";
  // From here on the player's party is null, and so is that of the units below. Two null GUIDs
  // must not count as a shared party, or these would take the party colour.
  player_.party = Kt::GUID();
  // Ability 3 picks between two tones; 0 falls back to yellow.
  for (auto [tone, expected] : {std::pair{1, L"{C=0xFF79BEFF/}"}, std::pair{2, L"{C=0xFFFF94D0/}"},
                                std::pair{0, L"{C=0xFFFFFF00/}"}}) {
    NameUnit other{UT_PLAYER};
    other.With(3, tone);
    EXPECT_EQ(Color(other), expected) << tone;
  }

  NameUnit redTeam{UT_PLAYER};
  redTeam.With(505, 1);
  EXPECT_EQ(Color(redTeam), L"{C=0xFFFF0000/}");
  NameUnit onPartyGround{UT_MONSTER};
  onPartyGround.SetID(Kt::GUID::Create());
  // The unit's own team is 2, yet on this ground membership in the player's party puts it in team
  // 1, whose colour is red.
  onPartyGround.With(505, 2);
  EXPECT_EQ(Color(onPartyGround, 0x80000, true), L"{C=0xFFFF0000/}") << "party members are team 1 there";
  NameUnit ownColour{UT_PLAYER};
  // The colour fills all 32 bits, so as a signed ability it is negative. It must come back as the
  // same eight hex digits, the leading 80 included.
  ownColour.With(3133, static_cast<int32_t>(0x80102030));
  EXPECT_EQ(Color(ownColour), L"{C=0x80102030/}");
  EXPECT_EQ(Color(NameUnit{UT_NPC}), L"{C=0xFF19CC19/}");
  // With the display flag the colour is text 7515 from the table; without it, the fixed green of
  // the next check.
  EXPECT_EQ(Color(NameUnit{UT_PET}, 0, false, 1), L"{C=0xFFABCDEF/}") << "a pet showing its level";
  EXPECT_EQ(Color(NameUnit{UT_PET}), L"{C=0xFF66FF66/}");

  SNameColorFacts facts;
  std::wstring out = L"kept";
  // Each step adds one fact. Without a world the rule fails; with a world but no pilot it succeeds
  // and leaves the text alone; with a pilot but no unit it writes the same green as for a pet.
  EXPECT_FALSE(GetNameColorText(facts, out)) << "no world";
  facts.world = true;
  EXPECT_TRUE(GetNameColorText(facts, out));
  EXPECT_EQ(out, L"kept") << "no pilot";
  facts.pilot = true;
  EXPECT_TRUE(GetNameColorText(facts, out));
  EXPECT_EQ(out, L"{C=0xFF66FF66/}") << "no unit";
}

// A guild name takes the guild's own colour until a team overrides it, and map flag 1 gives the
// guild colour back. The steps build on each other, because the member keeps its team and
// expedition from one to the next.
TEST_F(ActorNameRulesTest, GuildNamesTakeTeamColoursOrTheGuildsOwn) {
  const NiColorA own(0.25f, 0.5f, 0.75f, 1.0f);
  NameUnit member{UT_PLAYER};
  member.guild = Kt::GUID::Create();
  // Builds new facts for each call but refers to the same member, so changes made to it between
  // calls are seen.
  auto colour = [&](uint32_t mapFlags, uint32_t attr, NiColorA& out) {
    SGuildColorFacts facts;
    facts.pilot = true;
    facts.unit = &member;
    facts.player = &player_;
    facts.world = true;
    facts.mapFlags = mapFlags;
    facts.groundAttr = attr;
    facts.guildColor = own;
    return GetGuildNameColor(facts, out);
  };
  NiColorA out;
  ASSERT_TRUE(colour(0, 0, out));
  EXPECT_EQ(out, own);
  // Ability 505 is the team: 2 gives blue.
  member.With(505, 2);
  ASSERT_TRUE(colour(0, 0, out));
  EXPECT_EQ(out, NiColorA(0, 0, 1, 1));
  ASSERT_TRUE(colour(1, 0, out));
  EXPECT_EQ(out, own) << "maps that show guild colours";
  // One new GUID for both makes them members of the same expedition. That wins over the member's
  // team 2 on this ground, so the name turns from blue to red.
  member.expedition = player_.expedition = Kt::GUID::Create();
  ASSERT_TRUE(colour(0, 0x80000, out));
  EXPECT_EQ(out, NiColorA(1, 0, 0, 1)) << "the player's expedition is team 1 there";
  member.guild = Kt::GUID();
  EXPECT_FALSE(colour(0, 0, out)) << "no guild";
}

// The record holds one effect and its time. Clear acts only when given that effect's number, so
// the end of another effect cannot remove a count-down still running.
TEST_F(ActorNameRulesTest, TheCountDownClearsOnlyForItsOwnEffect) {
  QdEffectCountDownRecord record;
  EXPECT_EQ(record.Seconds(), 0);
  // Milliseconds become whole seconds, rounded down: 12999 gives 12.
  record.Set(700, 12999);
  EXPECT_EQ(record.Seconds(), 12);
  EXPECT_FALSE(record.Clear(0));
  EXPECT_FALSE(record.Clear(701));
  EXPECT_EQ(record.Seconds(), 12);
  EXPECT_TRUE(record.Clear(700));
  EXPECT_EQ(record.Seconds(), 0);
  EXPECT_EQ(record.EffectNo(), 0);
  // 2147483647 ms are 2147483 seconds, more than the counter's 65535, so the value stops at the
  // top instead of wrapping round to a small number.
  record.Set(5, 0x7FFFFFFF);
  EXPECT_EQ(record.Seconds(), 65535) << "beyond what the counter holds";
}

// Letters are gathered behind a single piece of emoticon font markup, which is written only when
// there is at least one letter.
TEST_F(ActorNameRulesTest, GlyphLettersMarkQuestTargetsAndCouples) {
  NameUnit monster;
  std::wstring out = L"none";
  SNameIconFacts facts;
  facts.world = true;
  GetNameIconText(&monster, facts, out);
  EXPECT_EQ(out, L"none") << "no letters leave the text";
  // The ground flag gives the C and the quest target the E, in that order.
  facts.groundAttr = 0x200;
  facts.questTarget = true;
  GetNameIconText(&monster, facts, out);
  EXPECT_EQ(out, L"{T=EmoticonFont24x24/C=0xFFFFFFFF/}CE");

  NameUnit husband{UT_PLAYER};
  husband.couple = Kt::GUID::Create();
  // Married wins whether or not the partner is present. The partner's presence counts only for the
  // unmarried: B when present, A when not.
  struct Case {
    bool married, present;
    const wchar_t* letter;
  } couples[] = {{true, false, L"D"}, {false, true, L"B"}, {false, false, L"A"}};
  for (const Case& c : couples) {
    SNameIconFacts couple;
    couple.married = c.married;
    couple.partnerPresent = c.present;
    GetNameIconText(&husband, couple, out);
    EXPECT_EQ(out, std::wstring(L"{T=EmoticonFont24x24/C=0xFFFFFFFF/}") + c.letter);
  }
}

// The given name replaces the unit's, the debug view adds a line with the class number, and the
// mark for following others goes last. A hidden NPC gets an empty text, whatever else is set.
TEST_F(ActorNameRulesTest, TheNameLinesOwnTextAndTheCustomCount) {
  SNameTextFacts facts;
  facts.unitName = L"Rex";
  EXPECT_EQ(BaseNameText(facts), L"Rex");
  facts.given = L"Given";
  facts.followingOthers = true;
  EXPECT_EQ(BaseNameText(facts), L"Given[Following]");
  facts.debugText = true;
  facts.classNo = 42;
  EXPECT_EQ(BaseNameText(facts), L"Given\n<42>[Following]");
  facts.given = std::wstring(600, L'x');
  facts.followingOthers = false;
  // 600 letters do not fit: a buffer of 512 holds 511 and the closing null.
  EXPECT_EQ(BaseNameText(facts).size(), 511u) << "the debug view's buffer";
  facts.hiddenNpc = true;
  EXPECT_EQ(BaseNameText(facts), L"");

  std::wstring count = L"kept";
  // One is not worth a count: the call returns false and leaves the text as it was, so a caller
  // has to look at the result.
  EXPECT_FALSE(CustomCountText(1, count));
  EXPECT_EQ(count, L"kept");
  ASSERT_TRUE(CustomCountText(2, count));
  EXPECT_EQ(count, L"{T=Font_Name/}{C=0xFFFFFF00/}2");
}

// Level and grade words can each be switched off by an ability of their own, and pets and entities
// show a level only under a condition. Later checks rely on the affixes taken at the start, before
// those switches were set.
TEST_F(ActorNameRulesTest, NameLineJoinsAffixesEnchantTemplateAndEscapedName) {
  NameUnit elite;
  elite.With(1, 12).With(4007, 2);
  // Taken by value here, so the abilities set afterwards do not change what ComposeNameLine gets
  // at the end.
  const SNameAffixes affixes = GetNameAffixes(elite, false);
  EXPECT_EQ(affixes.prefix, L"Lv.12 ");
  EXPECT_EQ(affixes.suffix, L" (Elite)");
  elite.With(50008, 1);
  EXPECT_EQ(GetNameAffixes(elite, false).suffix, L"") << "no grade word";
  elite.With(50002, 1);
  EXPECT_EQ(GetNameAffixes(elite, false).prefix, L"") << "no level word";
  NameUnit pet{UT_PET};
  pet.With(1, 3);
  EXPECT_EQ(GetNameAffixes(pet, true).prefix, L"Lv.3 ");
  EXPECT_EQ(GetNameAffixes(pet, false).prefix, L"");
  NameUnit entity{UT_ENTITY};
  entity.With(1, 4);
  EXPECT_EQ(GetNameAffixes(entity, false).prefix, L"");
  // For an entity the level word appears only once ability 3030 is set; its level of 4 alone was
  // not enough.
  entity.With(3030, 2);
  EXPECT_EQ(GetNameAffixes(entity, false).prefix, L"Lv.4 ");

  const std::wstring enchant =
      ApplyEnchantLevelTemplate(L"$NAME_FONT$$NAME_COLOR$+$ENCHANT_LEVEL$ ", 7, L"{T=Font_Name/}", L"{C=0xFF000000/}");
  EXPECT_EQ(enchant, L"{T=Font_Name/}{C=0xFF000000/}+7 ");
  // The name's opening brace is doubled, so its colour markup is shown as text. The braces of the
  // other parts stay single because they are meant as markup.
  EXPECT_EQ(ComposeNameLine(L"G", enchant, L"{C=1/}", affixes, L"{C=0xFFFF0000/}Rex"),
            L"G" + enchant + L"{T=Font_Name/}{C=1/}Lv.12 {{C=0xFFFF0000/}Rex (Elite)")
      << "a name cannot carry markup of its own";
}

// A localised format is used only if its conversions are exactly those the title fills in: one %s
// for a shop, and %s, %d, %d for a group. Otherwise the arguments would not match the conversions,
// so the text is returned unformatted.
TEST_F(ActorNameRulesTest, BalloonTitlesTakeTheirFormatsOnlyWithTheExpectedConversions) {
  struct Case {
    int32_t textNo;
    const wchar_t* format;
    const wchar_t* expected;
  } cases[] = {
      {799439, L"Shop: %s", L"Shop: {{Cheap}"},
      {799439, L"Shop %d: %s", L"Shop %d: %s"},  // a mismatched text shows as written
      {799439, L"%s %s", L"%s %s"},
      {401202, L"%s (%d/%d)", L"{{Cheap} (3/4)"},
      {710045, L"%s %s/%d", L"%s %s/%d"},
  };
  for (const Case& c : cases) {
    texts_.SetText(c.textNo, c.format);
    // 799439 is the shop's text; the other numbers are group titles and get the counts 3 and 4 as
    // well.
    const std::wstring title =
        c.textNo == 799439 ? ShopBalloonTitle(L"{Cheap}") : GroupBalloonTitle(c.textNo, L"{Cheap}", 3, 4);
    EXPECT_EQ(title, c.expected) << c.format;
  }
  texts_.SetText(799439, L"%s");
  // Of the 200 units one goes to the closing null, leaving 199.
  EXPECT_EQ(ShopBalloonTitle(std::wstring(300, L'x')).size(), 199u) << "the buffer's 200 units";
  // Characters of two units each: 99 of them, never half of one.
  EXPECT_EQ(ShopBalloonTitle(std::wstring(300, L'\U0001F600')), std::wstring(99, L'\U0001F600'));
}

// The particle comes in steps of five, and the chat line tells the exact number where the step
// does not. The second half follows a single mark through several updates, since it remembers the
// last point.
TEST_F(ActorNameRulesTest, DefencePointParticleAndChatLine) {
  // 12 takes the particle for 10 and 17 the one for 15, while 3 takes 05. These three also get a
  // chat line with the exact value. 10 and 20 match a step and stay silent, and doubling makes 40
  // of 20.
  struct Case {
    int32_t point;
    bool doubled;
    const char* particle;
    const wchar_t* chat;
  } cases[] = {
      {12, false, "eff_common_defence_point_10", L"7 guards 12"},
      {10, false, "eff_common_defence_point_10", L""},
      {3, false, "eff_common_defence_point_05", L"7 guards 3"},
      {20, true, "eff_common_defence_point_40", L""},
      {17, false, "eff_common_defence_point_15", L"7 guards 17"},
  };
  for (const Case& c : cases) {
    NameUnit monster;
    monster.With(2, 7).With(50153, c.point).With(50154, c.doubled ? 1 : 0);
    // A new mark for each row, because an old one would compare with the row before.
    QdDefencePointMark mark;
    const QdDefencePointMark::SChange change = mark.Update(monster);
    EXPECT_TRUE(change.detach);
    EXPECT_EQ(change.particle, c.particle) << c.point;
    EXPECT_EQ(change.chatLine, c.chat) << c.point;
  }

  NameUnit monster;
  QdDefencePointMark mark;
  monster.With(50153, 12);
  EXPECT_FALSE(mark.Update(monster).particle.empty());
  EXPECT_FALSE(mark.Update(monster).detach) << "unchanged: nothing happens";
  monster.With(50153, 0);
  const QdDefencePointMark::SChange gone = mark.Update(monster);
  EXPECT_TRUE(gone.detach);
  EXPECT_TRUE(gone.particle.empty());
  // The point kept is still 12: its return shows nothing until it changes.
  monster.With(50153, 12);
  const QdDefencePointMark::SChange back = mark.Update(monster);
  EXPECT_FALSE(back.detach);
  EXPECT_TRUE(back.particle.empty());
  monster.With(50153, 20);
  // 20 differs from the 12 kept, so the particle is back.
  EXPECT_EQ(mark.Update(monster).particle, "eff_common_defence_point_20");
}

// Three answers are possible: shown, hidden, and unchanged, where the overlays stay as the last
// frame left them. A refusal by the script gives unchanged, while the other obstacles hide.
TEST_F(ActorNameRulesTest, AFrameShowsTheNameOverlaysOnlyWhenNothingKeepsThemAway) {
  struct Case {
    const char* name;
    SNameFrameFacts facts;
    bool showNpc;
    ENameOverlays expected;
  };
  // The other facts are copies of this one with a single difference, so a result can be put down
  // to that difference.
  SNameFrameFacts player;
  player.nameText = player.pilotAndUnit = true;
  player.unitType = UT_PLAYER;
  SNameFrameFacts monster = player;
  monster.unitType = UT_MONSTER;
  SNameFrameFacts npc = player;
  npc.unitType = UT_NPC;
  SNameFrameFacts talking = player;
  talking.talkBalloonShown = true;
  SNameFrameFacts refused = player;
  refused.scriptAllows = false;
  SNameFrameFacts unnamed = player;
  unnamed.nameText = false;
  SNameFrameFacts dialog = player;
  dialog.questDialog = true;
  const Case cases[] = {
      {"player", player, true, ENameOverlays::Shown},
      {"player, NPC names off", player, false, ENameOverlays::Shown},
      {"monster, NPC names off", monster, false, ENameOverlays::Hidden},
      {"NPC, NPC names off", npc, false, ENameOverlays::Hidden},
      {"monster", monster, true, ENameOverlays::Shown},
      {"talking", talking, true, ENameOverlays::Hidden},
      {"script says no", refused, true, ENameOverlays::Unchanged},
      {"no name line", unnamed, true, ENameOverlays::Hidden},
      {"quest dialog", dialog, true, ENameOverlays::Hidden},
  };
  for (const Case& c : cases) {
    // The switch is global and so is set anew for each row; it is put back after the loop for the
    // checks that follow.
    g_bShowNameNPC = c.showNpc;
    EXPECT_EQ(NameOverlaysThisFrame(c.facts), c.expected) << c.name;
  }
  g_bShowNameNPC = true;
  // This switch hides player names too, unlike the NPC one.
  NameSwitches().visible = false;
  EXPECT_EQ(NameOverlaysThisFrame(player), ENameOverlays::Hidden) << "the scripts' switch";
  NameSwitches() = SNameSwitches();
  // The options' player switch, as the options write it.
  g_bShowNamePC = false;
  EXPECT_EQ(NameOverlaysThisFrame(player), ENameOverlays::Hidden) << "player names off";
  EXPECT_EQ(NameOverlaysThisFrame(monster), ENameOverlays::Shown) << "player names off";
  g_bShowNamePC = true;
}

// Covers which switch rules which kind, then how far apart the lines over a head stand. The layout
// numbers are sums that other code and the actor tests rely on, so changing one gap moves all that
// is stacked above it.
TEST_F(ActorNameRulesTest, KindSwitchesAndStackHeights) {
  struct Case {
    EUnitType type;
    bool shownWithNpcOff, shownWithPcOff;
  } kinds[] = {{UT_PLAYER, true, false}, {UT_PET, true, false},    {UT_MONSTER, false, true},
               {UT_BOSSMONSTER, false, true}, {UT_NPC, false, true}, {UT_ENTITY, true, true}};
  for (const Case& c : kinds) {
    // The first flag is the player switch, the second the NPC switch. Players and pets follow the
    // first, monsters, bosses and NPCs the second, and entities neither.
    EXPECT_EQ(IsNameKindShown(c.type, true, false), c.shownWithNpcOff) << c.type;
    EXPECT_EQ(IsNameKindShown(c.type, false, true), c.shownWithPcOff) << c.type;
  }

  // Without the first flag the height is 7 and the scale of 2 is ignored; with it, 7 * 2 = 14. The
  // second flag brings in the third argument: 20 gives 12.6, and 5 gives 7.
  EXPECT_EQ(ActorNameHeight(false, false, 0, 2), 7.0f);
  EXPECT_EQ(ActorNameHeight(true, false, 0, 2), 14.0f);
  EXPECT_FLOAT_EQ(ActorNameHeight(true, true, 20, 2), 12.6f);
  EXPECT_EQ(ActorNameHeight(true, true, 5, 2), 7.0f);

  SNameStackFacts facts;
  facts.nameHeight = 10.0f;
  SNameStackHeights z = LayoutNameStack(facts);
  EXPECT_EQ(z.name, 10.0f);
  // The mark is 2 above the name and the guild name 6 above it. The custom count stands 23 above
  // the duel title: 29 + 23 = 52.
  EXPECT_EQ(z.guildMark, 12.0f);
  EXPECT_EQ(z.guildName, 16.0f);
  EXPECT_EQ(z.duel, 29.0f) << "no title: 10 + 6 + 13";
  EXPECT_EQ(z.customCount, 52.0f);
  facts.guild = true;
  facts.achievementTitle = facts.glyphTitle = true;
  z = LayoutNameStack(facts);
  // A guild lifts titles by 12 and a glyph title by 7 more: 10 + 12 + 7 = 29. The duel title
  // follows 2.5 + 13 higher, at 44.5.
  EXPECT_EQ(z.achievement, 29.0f);
  EXPECT_EQ(z.duel, 44.5f);
  facts.achievementTitle = false;
  facts.gifTitle = facts.monster = true;
  z = LayoutNameStack(facts);
  // A monster's title adds 5 instead of 7: 10 + 12 + 5 = 27, and the duel title again 15.5 above,
  // at 42.5.
  EXPECT_EQ(z.gif, 27.0f);
  EXPECT_EQ(z.duel, 42.5f);
  EXPECT_EQ(CustomCountX(1.0f), -3.0f);
  // Grades 1 to 4 have colours of their own; 0 and 5, on either side, fall back to white. The
  // outline is the same for all.
  const uint32_t grades[][2] = {{0, 0xFFFFFFFF}, {1, 0xFF00E518}, {2, 0xFF66CCFF}, {3, 0xFFFFBA21},
                                {4, 0xFFFFD5FF}, {5, 0xFFFFFFFF}};
  for (const auto& grade : grades) {
    EXPECT_EQ(TitleColorsOfGrade(static_cast<int32_t>(grade[0])).text, grade[1]) << grade[0];
    EXPECT_EQ(TitleColorsOfGrade(static_cast<int32_t>(grade[0])).outline, 0xFF111111u);
  }
  EXPECT_EQ(GlyphTitleText(L"GIFTitleFont", 0xE001), L"{T=GIFTitleFont/}\xE001");
  EXPECT_EQ(CustomCountX(0.0f), 3.0f);
}

}  // namespace

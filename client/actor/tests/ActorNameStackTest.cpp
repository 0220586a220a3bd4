/*
 * Runs UpdateName and the drawing calls on real actors and reads what they send to the objects
 * over the head. Those objects are doubles which turn each call into a line of one shared log,
 * with its height, so a test can compare texts, positions and order. An actor needs a pilot and a
 * node called "p_ef_star" before it gets a full display, which is why most set-ups attach that
 * node and update the actor first. The name stack is made on the first UpdateName that needs it
 * and then kept. Guild, party and text look-ups go through global service tables, and a test that
 * fills them has to reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "client/actor/IEnergyGauge.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/DressedActor.h"
#include "client/actor/tests/ScopedPetClass.h"
#include "rules/player/QdPet.h"
#include "client/script/QdTextLookup.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiNode.h"
#include "client/script/EtcConfigFlags.h"

namespace {

// Records what the actor asks of the objects over its head.
class RecordingNameStack : public IActorNameStack {
 public:
  explicit RecordingNameStack(std::vector<std::string>& log) : m_kLog(log) {}
  // Returns the width of the line, fixed at 40, which the actor uses to place marks beside the
  // name. From the first call on there is a name line, so HasNameLine and GetNameLinePosition
  // answer true.
  float SetNameLine(const std::wstring& shown, float z) override {
    Add("name " + Narrow(shown) + " z" + Num(z));
    nameLine = true;
    return 40.0f;
  }
  void SetGuardianMark(uint8_t kind, float offset, float z) override {
    Add("guardian " + std::to_string(kind) + " " + Num(offset) + " z" + Num(z));
  }
  // Each font is there except the one a test names in missingFont.
  bool HasFont(const char* font) const override { return missingFont != font; }
  void SetElementMark(uint8_t cell, float z) override {
    Add("element " + std::to_string(cell) + " z" + Num(z));
    elementMark = true;
  }
  // True only after a mark was set, so an actor without one is not asked to show or hide it.
  bool HasElementMark() const override { return elementMark; }
  void SetElementMarkHidden(bool hidden) override { Add(hidden ? "element hidden" : "element shown"); }
  // Logs the colour as four plain numbers and returns a width that the test can change, to make
  // the guild line wider or narrower than the name.
  float SetGuildName(const std::wstring& name, const NiColorA& color, float z) override {
    char rgba[40];
    snprintf(rgba, sizeof rgba, "%g,%g,%g,%g", static_cast<double>(color.r), static_cast<double>(color.g),
             static_cast<double>(color.b), static_cast<double>(color.a));
    Add("guild " + Narrow(name) + " " + rgba + " z" + Num(z));
    return guildWidth;
  }
  void SetGuildMark(uint8_t emblem, uint8_t star, float offset, float z) override {
    Add("guild mark " + std::to_string(emblem) + "/" + std::to_string(star) + " " + Num(offset) + " z" + Num(z));
  }
  void RemoveGuild() override { Add("guild none"); }
  // A title is either a glyph or a text. A glyph other than 0 wins and is logged without colours,
  // since those are written for texts only.
  void SetAchievementTitle(const SAchievementTitle& title, float z) override {
    char colors[40];
    snprintf(colors, sizeof colors, "%08X/%08X", title.uiText, title.uiOutline);
    Add("title " + (title.usGlyph != 0 ? "glyph " + std::to_string(title.usGlyph) : Narrow(title.kText) + " " + colors) +
        " z" + Num(z));
  }
  void RemoveAchievementTitle() override { Add("title none"); }
  void SetGifTitle(uint16_t glyph, float z) override { Add("gif " + std::to_string(glyph) + " z" + Num(z)); }
  void SetDuelTitle(uint16_t wins, float z) override { Add("duel " + std::to_string(wins) + " z" + Num(z)); }
  void SetCountDown(uint16_t seconds, float z) override { Add("count " + std::to_string(seconds) + " z" + Num(z)); }
  // An empty text means that the count is taken away, and is logged as "custom none".
  bool SetCustomCount(const std::wstring& text, float x, float z) override {
    Add(text.empty() ? "custom none" : "custom " + Narrow(text) + " x" + Num(x) + " z" + Num(z));
    return true;
  }
  void SetShopTitle(const std::wstring& title, const Kt::GUID& owner) override {
    // With an empty title the line has two spaces, as in "shop  nobody"; the expected lines below
    // are written that way.
    Add("shop " + Narrow(title) + (owner.IsNotNull() ? " owned" : " nobody"));
  }
  void SetGroupTitle(EGroup group, const std::wstring& title, const Kt::GUID& owner, bool shown) override {
    Add(std::string(group == GROUP_PARTY ? "party " : "expedition ") + Narrow(title) +
        (owner.IsNotNull() ? " group" : " none") + (shown ? " open" : " closed"));
  }
  void SetHidden(bool hidden) override { Add(hidden ? "hide" : "show"); }
  void SetAlpha(float alpha) override { Add("alpha " + Num(alpha)); }
  bool HasNameLine() const override { return nameLine; }
  // The result says whether there is a line, and the position counts only then. Without one the
  // actor falls back on its name node.
  bool GetNameLinePosition(NiPoint3& out) const override {
    out = linePosition;
    return nameLine;
  }
  bool IsQuestDialogOpen() const override { return false; }

  bool nameLine = false;
  bool elementMark = false;
  std::string missingFont;
  float guildWidth = 50.0f;
  NiPoint3 linePosition;

 private:
  void Add(const std::string& line) { m_kLog.push_back(line); }
  // Cuts each wide character down to one char, which is enough for the plain letters and markup
  // these tests look for.
  static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
  static std::string Num(float value) {
    char buffer[32];
    // %g leaves out needless zeros, so 7.0 is logged as "7" and 28.5 as "28.5".
    snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
  }
  std::vector<std::string>& m_kLog;
};

// Talk and mark balloons that record the calls; the talk balloon shows
// from its first show until the test says otherwise.
class RecordingBalloons : public IActorBalloons {
 public:
  explicit RecordingBalloons(std::vector<std::string>& log) : m_kLog(log) {}
  void ShowChatBalloon(int32_t type, const std::wstring& text, int32_t, bool) override {
    m_kLog.push_back("talk " + std::to_string(type) + " " + std::string(text.begin(), text.end()));
    talkShown = true;
  }
  // Leaves talkShown alone, so a test that wants the talk to be over has to clear the flag itself.
  void HideChatBalloon() override { m_kLog.push_back("talk hide"); }
  void ShowMarkBalloon(uint16_t mark) override { m_kLog.push_back("mark " + std::to_string(mark)); }
  void HideMarkBalloon() override { m_kLog.push_back("mark hide"); }
  void SetHideBalloon(bool hide) override { m_kLog.push_back(hide ? "balloons off" : "balloons on"); }
  bool IsTalkBalloonShown() const override { return talkShown; }

  bool talkShown = false;

 private:
  std::vector<std::string>& m_kLog;
};

// A gauge that only knows its kind.
class KindGauge : public IEnergyGauge {
 public:
  explicit KindGauge(int32_t kind) : m_iKind(kind) {}
  int32_t GetType() const override { return m_iKind; }
  int32_t GetMaxValue() const override { return 0; }
  void SetValue(int32_t, int32_t, int32_t) override {}
  void Show() override {}
  bool IsShowing() const override { return false; }
  // Keeps the point without looking at the camera, so the tests may pass one that is not real.
  void UpdatePosition(const NiPoint3& point, NiCamera*) override { placedAt = point; }
  void SetDrawAllowed(bool allowed) override { drawAllowed = allowed; }

  // Starts away from the origin, so that a gauge placed at the origin can be told from one never
  // placed.
  NiPoint3 placedAt{-1.0f, -1.0f, -1.0f};
  bool drawAllowed = false;

 private:
  int32_t m_iKind;
};

// Installs the recording doubles and offers short ways to build an actor and search the log. The
// raw pointers to the last stack and balloons are valid only as long as the actor that owns them.
class ActorNameStackTest : public ActorTest {
 protected:
  ActorNameStackTest() {
    texts.SetText(224, L"Lv");
    // The class number and the point are put in for the two marks.
    texts.SetText(401155, L"#CLASS# guards #POINT#");
    texts.SetText(799439, L"Shop: %s");
    previousTexts = g_pkTT;
    g_pkTT = &texts;
    ActorServices& services = ActorServices::Get();
    services.makeNameStack = [this](IActor&) -> std::unique_ptr<IActorNameStack> {
      ++stacksMade;
      auto stack = std::make_unique<RecordingNameStack>(log);
      // The actor takes the ownership; the raw pointer is kept so that a test can change the
      // double's answers later.
      lastStack = stack.get();
      return stack;
    };
    services.makeBalloons = [this](IActor&) -> std::unique_ptr<IActorBalloons> {
      auto balloons = std::make_unique<RecordingBalloons>(log);
      lastBalloons = balloons.get();
      return balloons;
    };
    services.particle = [this](const std::string& name) -> NiAVObject* {
      log.push_back("particle " + name);
      // Handed back without an owner, so the actor that attaches the particle becomes the first to
      // hold it.
      NiNode* node = new NiNode;
      node->SetName(name.c_str());
      return node;
    };
    // A ground on which the custom count is shown; one test sets it to 0 to see the count go.
    world.attr = 0x2000;
  }
  ~ActorNameStackTest() override { g_pkTT = previousTexts; }

  // An actor of the kind with its name node "p_ef_star".
  std::unique_ptr<ActorCharacter> Make(EUnitType type) {
    auto character = std::make_unique<ActorCharacter>(type);
    NiNode* star = new NiNode;
    star->SetName("p_ef_star");
    character->actor->AttachChild(star);
    // Brings the transforms up to date with the new node, before anything asks for its position.
    character->actor->Update(0.0f, 0.0f);
    return character;
  }
  // Looks for one whole line, so a different height or number counts as missing.
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  // Takes the lines that begin with the prefix. "guild" therefore also finds "guild mark" lines,
  // and the space in "name " keeps the match to that one call.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : log)
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }

  QdTextLookup texts;
  QdTextLookup* previousTexts = nullptr;
  std::vector<std::string> log;
  RecordingNameStack* lastStack = nullptr;
  RecordingBalloons* lastBalloons = nullptr;
  int stacksMade = 0;
};

// Both actors stay without a stack, but the results differ: without a pilot UpdateName fails,
// while ability 50003 makes it succeed and do nothing. Not even the defence point is remembered
// then.
TEST_F(ActorNameStackTest, WithoutAPilotNothingIsBuiltAndAbility50003LeavesEverythingAlone) {
  NiPointer<QdActor> bare = new QdActor;
  EXPECT_FALSE(bare->UpdateName(L"x"));
  auto character = Make(UT_MONSTER);
  character->unit.Set(50003, 1);
  character->unit.Set(50153, 12);
  EXPECT_TRUE(character->actor->UpdateName(L""));
  EXPECT_EQ(stacksMade, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(character->actor->GetLastDefencePoint(), 0);
}

TEST_F(ActorNameStackTest, AMonsterShowsItsLevelAndNameAtTheNameHeightAndAGlyphTitleAbove) {
  auto character = Make(UT_MONSTER);
  character->unit.Set(1, 12);
  // 0x41 is 65, the number expected in the "gif" line.
  character->unit.Set(50006, 0x41);
  EXPECT_TRUE(character->actor->UpdateName(L"Wolf{x}"));
  // Name height 7 at scale 1; a monster's glyph title 6 + 5 above it.
  const std::vector<std::string> names = Lines("name ");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_NE(names[0].find("{T=Font_Name/}"), std::string::npos);
  // Text 224 and level 12 give "Lv12 ", and the brace in the name is doubled so that it is not
  // read as markup.
  EXPECT_NE(names[0].find("Lv12 Wolf{{x}"), std::string::npos) << names[0];
  EXPECT_EQ(names[0].substr(names[0].size() - 3), " z7");
  EXPECT_TRUE(Logged("gif 65 z18"));
  EXPECT_TRUE(Lines("duel").empty());
  EXPECT_TRUE(Lines("guardian").empty());
}

// Back to 0 the particle goes but the point kept stays: its return to the
// same value shows nothing until the value changes again.
TEST_F(ActorNameStackTest, DefencePointParticleWaitsForANewPointAfterZero) {
  auto character = Make(UT_MONSTER);
  // Ability 2 is the class number, which stands in the chat line for #CLASS#.
  character->unit.Set(2, 7);
  character->unit.Set(50153, 12);
  character->actor->UpdateName(L"");
  EXPECT_EQ(Lines("particle"), std::vector<std::string>{"particle eff_common_defence_point_10"});
  EXPECT_EQ(lines, std::vector<std::string>{"note 1 7 guards 12"});

  character->unit.Set(50153, 0);
  character->actor->UpdateName(L"");
  // The log was not cleared, so the one line is still that of the first update; going to 0 asks
  // for no new particle.
  EXPECT_TRUE(Lines("particle").size() == 1u);

  log.clear();
  character->unit.Set(50153, 12);
  character->actor->UpdateName(L"");
  EXPECT_TRUE(Lines("particle").empty());

  lines.clear();
  log.clear();
  // 10 uses the same particle as 12 did, yet it appears: the points are compared, not the particle
  // names. As 10 is a step of its own, no chat line comes with it.
  character->unit.Set(50153, 10);
  character->actor->UpdateName(L"");
  EXPECT_EQ(Lines("particle"), std::vector<std::string>{"particle eff_common_defence_point_10"});
  EXPECT_TRUE(lines.empty());
}

// Types 1 and 2 show a level, type 0 does not. The same decision governs three things at once: the
// level word, the colour from text 7515 and the defence particle.
TEST_F(ActorNameStackTest, APetOfALevelShowingTypeShowsItsLevelAndDefenceInThePetColour) {
  texts.SetText(7515, L"{C=0xFF123456/}");
  const struct {
    uint8_t byPetType;
    bool bShowsLevel;
  } kCases[] = {{0, false}, {1, true}, {2, true}};
  for (const auto& entry : kCases) {
    // The class exists only within this pass, so each type is tested with the same number 42.
    const ScopedPetClass petClass(PetClassRowOf(42, 0, entry.byPetType, 3), 3, 3);
    ASSERT_TRUE(petClass.IsBuilt());
    UnitActorCharacter<QdPet> pet;
    // The unit has to take on class 42 at level 3 first, since its type comes from the class.
    ASSERT_TRUE(pet.unit.ChangeClassLevel(tagTypeValue{42, 3}));
    ASSERT_EQ(pet.unit.GetPetType(), entry.byPetType);
    pet.unit.SetAbil(50153, 12, false, false);
    NiNode* star = new NiNode;
    star->SetName("p_ef_star");
    pet.actor->AttachChild(star);
    pet.actor->Update(0.0f, 0.0f);
    // Setting up the actor may log as well; only the update below counts.
    log.clear();
    ASSERT_TRUE(pet.actor->UpdateName(L"Pup"));
    const std::vector<std::string> names = Lines("name ");
    ASSERT_EQ(names.size(), 1u);
    const std::string kShown = entry.bShowsLevel ? "{C=0xFF123456/}Lv3 Pup" : "{C=0xFF66FF66/}Pup";
    EXPECT_NE(names[0].find(kShown), std::string::npos) << names[0];
    EXPECT_EQ(Lines("particle").size(), entry.bShowsLevel ? 1u : 0u) << int(entry.byPetType);
  }
}

// The guardian mark is sent for kind 0 too, so a mark shown earlier can be taken away. It stands
// 42 to the side, the name's width of 40 plus 2, at the height of the name.
TEST_F(ActorNameStackTest, EntitiesCarryTheGuardianMarkPlayersTheDuelTitle) {
  auto entity = Make(UT_ENTITY);
  entity->unit.Set(50004, 3);
  entity->actor->UpdateName(L"Tower");
  EXPECT_TRUE(Logged("guardian 3 42 z7"));
  entity->unit.Set(50004, 0);
  entity->actor->UpdateName(L"Tower");
  EXPECT_TRUE(Logged("guardian 0 42 z7"));

  auto player = Make(UT_PLAYER);
  player->unit.Set(1105, 4);
  player->actor->UpdateName(L"Ann");
  // No title: the duel title stands 6 + 13 above the name.
  EXPECT_TRUE(Logged("duel 4 z26"));
  player->unit.Set(1105, 5);
  // Sends the new number of wins at once, without another UpdateName.
  player->actor->SetDuelWinnerTitle();
  EXPECT_TRUE(Logged("duel 5 z26"));
}

// The count stands at 26, where the duel title does. 3500 ms show as 3, and clearing the right
// effect sends a 0 at once, without waiting for the next UpdateName.
TEST_F(ActorNameStackTest, TheCountDownShowsWholeSecondsUntilItsEffectIsCleared) {
  auto character = Make(UT_PLAYER);
  character->actor->SetEffectCountDown(77, 3500);
  character->actor->UpdateName(L"");
  EXPECT_TRUE(Logged("count 3 z26"));
  log.clear();
  character->actor->ClearEffectCountDown(78);
  // 78 is not the effect that is counting, so nothing is sent at all.
  EXPECT_TRUE(log.empty());
  character->actor->ClearEffectCountDown(77);
  EXPECT_TRUE(Logged("count 0 z26"));
}

// The objects over the head fade with the actor; before they exist there is
// nothing to fade.
TEST_F(ActorNameStackTest, TheOverheadObjectsFadeWithTheActor) {
  auto character = Make(UT_PLAYER);
  // Gives the actor a model, so there is a root whose alpha can change.
  ActorDresser dresser;
  ASSERT_NE(dresser.Dress(*character->actor), nullptr);
  ASSERT_NE(character->actor->GetNIFRoot(), nullptr);
  character->actor->SetAlpha(0.5f);
  // Changing the alpha must not create the stack; that is left to UpdateName.
  EXPECT_EQ(stacksMade, 0);
  character->actor->UpdateName(L"");
  log.clear();
  character->actor->SetAlpha(0.25f);
  character->actor->SetAlpha(1.0f);
  EXPECT_EQ(Lines("alpha"), (std::vector<std::string>{"alpha 0.25", "alpha 1"}));
}

// The count is sent when it changes and on UpdateName. On the wrong ground, below 2 or when not
// wanted, the earlier count is removed rather than left standing.
TEST_F(ActorNameStackTest, TheCustomCountLivesOnlyOnItsGroundsAndFromTwoUp) {
  auto character = Make(UT_PLAYER);
  character->actor->UpdateName(L"");
  EXPECT_TRUE(Lines("custom").empty());
  // The height 49 is the duel title's 26 plus 23. A count of 1 is a success although it shows
  // nothing, while show set to false makes the call return false; both remove the text.
  const struct {
    int32_t count;
    bool show;
    bool result;
    const char* line;
  } cases[] = {{2, true, true, "custom {T=Font_Name/}{C=0xFFFFFF00/}2 x3 z49"},
               {1, true, true, "custom none"},
               {5, false, false, "custom none"}};
  for (const auto& entry : cases) {
    log.clear();
    EXPECT_EQ(character->actor->UpdateCustomCount(entry.count, entry.show), entry.result) << entry.count;
    EXPECT_EQ(log, std::vector<std::string>{entry.line}) << entry.count;
  }
  // On ground 0 the next UpdateName takes the count away without a call to UpdateCustomCount.
  world.attr = 0;
  log.clear();
  character->actor->UpdateName(L"");
  EXPECT_TRUE(Logged("custom none"));
}

// An open shop titles its owner and tells the server of the shop, by the
// shop's GUID (here the null one, not the owner's), at every update.
TEST_F(ActorNameStackTest, AShopOwnerGetsItsTitleAndAnnouncesItWithoutAnAction) {
  // Collects what is sent to the server, so the announcement can be compared byte by byte.
  ClientServicesRecorder sent;
  PlayerActorCharacter owner;
  NiNode* star = new NiNode;
  star->SetName("p_ef_star");
  owner.actor->AttachChild(star);
  owner.actor->Update(0.0f, 0.0f);
  owner.unit.SetVendorState(1);
  owner.unit.SetVendorTitle(L"Good {stuff}");
  // Twice on purpose: the second update changes nothing about the shop and still has to announce
  // it.
  owner.actor->UpdateName(L"");
  owner.actor->UpdateName(L"");
  EXPECT_EQ(Lines("shop"), (std::vector<std::string>{"shop Shop: Good {{stuff} owned", "shop Shop: Good {{stuff} owned"}));
  std::vector<uint8_t> notice = {0x2C, 0x3F};
  // Fills up with 16 zero bytes, the size of the null GUID.
  notice.resize(18, 0x00);
  EXPECT_EQ(sent.sent, (std::vector<std::vector<uint8_t>>{notice, notice}));
  owner.unit.SetVendorState(0);
  owner.actor->UpdateName(L"");
  // A closed shop sends an empty title without an owner, which clears the balloon.
  EXPECT_EQ(Lines("shop").back(), "shop  nobody");
  EXPECT_EQ(sent.sent.size(), 2u) << "a closed shop is not announced";
}

// DrawNameText first hides everything and then shows it again if nothing stands against it. A
// frame that ends after "hide" therefore leaves the names away.
TEST_F(ActorNameStackTest, EachFrameHidesThenShowsByTheKindSwitches) {
  auto monster = Make(UT_MONSTER);
  auto player = Make(UT_PLAYER);
  monster->actor->UpdateName(L"");
  player->actor->UpdateName(L"");
  g_bShowNameNPC = false;
  log.clear();
  // The camera is only an address that is not null. The doubles never read it, and a real one
  // would be needed as soon as some code on this path did.
  monster->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  player->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  g_bShowNameNPC = true;
  // The monster's line ends after its "hide", since NPC names are off; the player is hidden and
  // then shown.
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "hide", "show"}));

  // Makes the talk balloon count as shown, which is enough to keep the name away.
  monster->actor->ShowChatBalloon(2, L"Grr", 1000, true);
  log.clear();
  monster->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  EXPECT_EQ(log, std::vector<std::string>{"hide"});
  lastBalloons->talkShown = false;
  log.clear();
  monster->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "show"}));

  log.clear();
  ActorServices::Get().scriptSwitch = [](const char* name) { return std::string(name) != "DrawNameText"; };
  player->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  // Not even a "hide" is sent: the script's refusal is checked before anything is touched.
  EXPECT_TRUE(log.empty());
}

// The mark follows the same switches as monster names and also goes when the monster is thrown. It
// is kept apart from the name stack's own hiding and so has calls of its own.
TEST_F(ActorNameStackTest, AMonstersElementMarkStandsBesideItsNameAndShowsOnlyWithMonsterNames) {
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  NiNode* star = new NiNode;
  star->SetName("p_ef_star");
  monster.actor->AttachChild(star);
  monster.actor->Update(0.0f, 0.0f);
  monster.actor->UpdateName(L"Wolf");
  EXPECT_TRUE(Lines("element").empty()) << "no element level, no mark";
  monster.unit.Set(QdActorMonster::kAbilElementLevel, 3);
  monster.actor->UpdateName(L"Wolf");
  // Cell level - 1, two above the name height of 7.
  EXPECT_EQ(Lines("element"), std::vector<std::string>{"element 2 z9"});

  struct Case {
    bool showNpc;
    bool visible;
    bool thrown;
    const char* mark;
  };
  // The row with the throw must stay last, because a throw started on this monster is not taken
  // back within the loop.
  const Case cases[] = {
      {true, true, false, "element shown"},
      {false, true, false, "element hidden"},
      {true, false, false, "element hidden"},
      {true, true, true, "element hidden"},
  };
  for (const Case& c : cases) {
    g_bShowNameNPC = c.showNpc;
    NameSwitches().visible = c.visible;
    if (c.thrown) monster.actor->SetThrowStart();
    log.clear();
    monster.actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
    EXPECT_EQ(Lines("element"), std::vector<std::string>{c.mark}) << c.showNpc << c.visible << c.thrown;
  }
  // The switches are global, so they go back to their defaults for the tests that follow.
  NameSwitches() = SNameSwitches();
  g_bShowNameNPC = true;
  // Where the script keeps the names as they are, the mark stays too.
  ActorServices::Get().scriptSwitch = [](const char* name) { return std::string(name) != "DrawNameText"; };
  log.clear();
  monster.actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  EXPECT_TRUE(Lines("element").empty());
}

// DrawImmediate does two things, placing the gauge and drawing the names. A hidden title stops
// just the second, and a hidden actor stops the names as well.
TEST_F(ActorNameStackTest, ImmediateDrawingPlacesTheGaugeAndSkipsATitleTheScriptHid) {
  auto player = Make(UT_PLAYER);
  // The local player's actor updates at every frame (level 0).
  MakeLocalPlayer(*player);
  player->actor->Update(0.0f, 0.0f);
  KindGauge gauge(0);
  player->actor->SetHPGaugeBar(&gauge);
  NiCamera* camera = reinterpret_cast<NiCamera*>(this);
  // Without a name line the gauge sits at the name node.
  player->actor->DrawImmediate(nullptr, camera, 0);
  // The node is at the origin. As the gauge started at -1, this shows that it was really placed.
  EXPECT_EQ(gauge.placedAt, NiPoint3(0.0f, 0.0f, 0.0f));

  player->actor->UpdateName(L"Ann");
  // The line is at 10 and the node at 0, so 30 % of the way down is 10 - 0.3 * 10 = 7.
  lastStack->linePosition = NiPoint3(0.0f, 0.0f, 10.0f);
  player->actor->SetHideNameTitle(true);
  log.clear();
  player->actor->DrawImmediate(nullptr, camera, 0);
  EXPECT_TRUE(log.empty()) << "a hidden title keeps what the last frame left";
  EXPECT_TRUE(gauge.drawAllowed);
  // 30 % of the way from the name line down to the node.
  EXPECT_NEAR(gauge.placedAt.z, 7.0f, 1e-5f);

  player->actor->SetHideNameTitle(false);
  player->actor->DrawImmediate(nullptr, camera, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "show"}));

  log.clear();
  // Hiding the actor is stronger than hiding its title: title drawing is allowed again here and
  // still nothing is logged.
  player->actor->SetHide(true);
  player->actor->DrawImmediate(nullptr, camera, 0);
  EXPECT_TRUE(log.empty());
  // The gauge is declared after the player and destroyed before it, so the actor must let go of it
  // first.
  player->actor->SetHPGaugeBar(nullptr);
}

// An actor has one place for a gauge. A new install or alive-time gauge destroys whatever stands
// there, of either sort, before it is created.
TEST_F(ActorNameStackTest, InstallAndAliveTimeGaugesReplaceTheOneGaugeOfTheActor) {
  std::vector<std::string> gauges;
  // Owns the gauges that the services hand out as raw pointers, so they stay valid to the end of
  // the test.
  std::vector<std::unique_ptr<KindGauge>> made;
  ActorServices& services = ActorServices::Get();
  services.createInstallGauge = [&](float seconds) -> IEnergyGauge* {
    gauges.push_back("install " + std::to_string(static_cast<int>(seconds)));
    made.push_back(std::make_unique<KindGauge>(0));
    return made.back().get();
  };
  services.createAliveTimeGauge = [&](float seconds) -> IEnergyGauge* {
    gauges.push_back("alive " + std::to_string(static_cast<int>(seconds)));
    made.push_back(std::make_unique<KindGauge>(0));
    return made.back().get();
  };
  // Only notes the kind and frees nothing, since one of the gauges lives on the stack and the
  // vector owns the others.
  services.destroyGauge = [&](IEnergyGauge* gauge) { gauges.push_back("destroy kind " + std::to_string(gauge->GetType())); };

  auto character = Make(UT_ENTITY);
  KindGauge hp(1);
  character->actor->SetHPGaugeBar(&hp);
  // Times of 0 and below are ignored: the gauge already there stays and neither service is called.
  character->actor->SetAliveTimeGauge(0.0f);
  character->actor->SetAliveTimeGauge(-3.0f);
  EXPECT_EQ(character->actor->GetHPGaugeBar(), &hp);
  EXPECT_TRUE(gauges.empty());

  IEnergyGauge* install = character->actor->SetInstallTimerGauge(4.0f);
  EXPECT_EQ(character->actor->GetHPGaugeBar(), install);
  character->actor->SetAliveTimeGauge(30.0f);
  EXPECT_EQ(character->actor->GetHPGaugeBar(), made.back().get());
  // In both replacements the destroying comes first. The numbers are the kinds of the old gauges,
  // 1 for the HP gauge and 0 for the install gauge.
  EXPECT_EQ(gauges, (std::vector<std::string>{"destroy kind 1", "install 4", "destroy kind 0", "alive 30"}));

  character->actor->SetHPGaugeBar(&hp);
  // Does not ask what sort of gauge is there: the HP gauge just set is destroyed too, as its kind
  // 1 in the log shows.
  character->actor->DestroyInstallTimerGauge();
  EXPECT_EQ(character->actor->GetHPGaugeBar(), nullptr);
  EXPECT_EQ(gauges.back(), "destroy kind 1");
}

// BeforeUse gives the gauge and BeforeCleanUp takes it away. The kind and the name node both
// matter: an NPC with the node and a monster without it get none.
TEST_F(ActorNameStackTest, EnteringTheWorldGivesAnHPGaugeToEveryKindButNpcsAndActorsWithoutANameNodeAndAPlayerHisMark) {
  std::vector<std::unique_ptr<KindGauge>> made;
  std::vector<CUnit*> asked;
  ActorServices::Get().createHPGauge = [&](CUnit* unit) -> IEnergyGauge* {
    asked.push_back(unit);
    made.push_back(std::make_unique<KindGauge>(0));
    return made.back().get();
  };
  ActorServices::Get().destroyGauge = [](IEnergyGauge*) {};
  std::vector<QdActor*> marked;
  ActorServices::Get().reapplyMark = [&marked](QdActor* actor) { marked.push_back(actor); };
  // The order of kinds counts for the marks, which add up over the loop: 0 after the monster, 1
  // after the player, and still 1 after the summon.
  for (EUnitType type : {UT_MONSTER, UT_PLAYER, UT_SUMMONED}) {
    auto character = Make(type);
    EXPECT_TRUE(character->actor->BeforeUse());
    EXPECT_EQ(marked.size(), type == UT_MONSTER ? 0u : 1u) << "only a player's mark comes back";
    ASSERT_FALSE(asked.empty()) << type;
    EXPECT_EQ(asked.back(), &character->unit);
    EXPECT_EQ(character->actor->GetHPGaugeBar(), made.back().get());
    character->actor->BeforeCleanUp();
    EXPECT_EQ(character->actor->GetHPGaugeBar(), nullptr);
  }
  // One of the player's own summons coming into use builds the summon list
  // again; another's does not.
  int32_t lists = 0;
  ActorServices::Get().showSummonList = [&lists] { ++lists; };
  for (const bool bMine : {false, true}) {
    auto summon = Make(UT_SUMMONED);
    // Entering the GUID in the registry is what makes a summon the player's own. The list is shown
    // once in all, for the second pass.
    if (bMine) registry.summons.insert(summon->unit.GetID());
    EXPECT_TRUE(summon->actor->BeforeUse());
    EXPECT_EQ(lists, bMine ? 1 : 0);
    summon->actor->BeforeCleanUp();
  }
  asked.clear();
  auto npc = Make(UT_NPC);
  npc->actor->BeforeUse();
  // Built without Make and therefore without the name node.
  ActorCharacter bare(UT_MONSTER);
  bare.actor->BeforeUse();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(npc->actor->GetHPGaugeBar(), nullptr);
  EXPECT_EQ(bare.actor->GetHPGaugeBar(), nullptr);
}

}  // namespace

namespace {

// Particles on the actor drawn by its own overlay pass: "z" names go to
// the first table, "late" names carry the late-draw flag, others go to the
// second table.
class ActorOverlayTest : public ActorTest {
 protected:
  // Sets up the answers the overlay pass asks for. Objects are told apart by name alone, so a name
  // in these tests decides both the table an object goes to and whether it is drawn late.
  ActorOverlayTest() {
    WorldObjectSeams& seams = worldobject::Seams();
    seams.playerPosition = [](NiPoint3& position) {
      position = NiPoint3::ZERO;
      return true;
    };
    seams.isEffect = [](NiAVObject* object) { return std::string(object->GetName()).find('z') == 0; };
    seams.isEffectZTest = [](NiAVObject*) { return true; };
    ActorServices& services = ActorServices::Get();
    services.isLateDraw = [](NiAVObject* object) { return std::string(object->GetName()).find("late") != std::string::npos; };
    services.cullAndDraw = [this](NiAVObject* object) {
      // Adds " culled" for an object still hidden when it is drawn. The plain names expected below
      // thus also show that each was made visible for its own drawing.
      drawn.push_back(std::string(object->GetName()) + (object->GetAppCulled() ? " culled" : ""));
    };
  }
  void Attach(QdActor& actor, int32_t slot, const char* name) {
    NiNode* node = new NiNode;
    node->SetName(name);
    ASSERT_TRUE(actor.AttachToPoint(slot, NiPoint3::ZERO, node));
  }
  // One frame in the order the actor needs: update, collect what is visible, then draw the
  // overlay. Without the middle step the actor does not count as visible and nothing is drawn.
  std::vector<std::string> Frame(ActorCharacter& character) {
    drawn.clear();
    character.actor->Update(0.0f, 0.0f);
    NiVisibleArray visible;
    NiCullingProcess culler(&visible);
    character.actor->CollectVisible(culler);
    character.actor->DrawOverlay(nullptr, nullptr, 0.0f);
    return drawn;
  }
  std::vector<std::string> drawn;
};

// A late object is left out of the pass only if it is in the first table: "z-late" is missing
// while "point-late" is drawn. Afterwards both drawn objects are hidden again, or the scene's
// normal pass would draw them a second time.
TEST_F(ActorOverlayTest, ParticlesDrawShownOneByOneAndStayHiddenInTheScene) {
  ActorCharacter character(UT_MONSTER);
  Attach(*character.actor, 1, "z-spark");
  Attach(*character.actor, 2, "z-late");
  Attach(*character.actor, 3, "point-late");
  EXPECT_EQ(Frame(character), (std::vector<std::string>{"z-spark", "point-late"}));
  for (const char* name : {"z-spark", "point-late"}) {
    // The slots follow from Attach above: 1 for the name with a z, 3 for the other.
    NiAVObject* object = character.actor->FindAttachedObject(name[0] == 'z' ? 1 : 3, nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->GetAppCulled()) << name;
  }

  // Here the visible objects are not collected and the list is not cleared, so the two names still
  // there are those of the frame before.
  character.actor->Update(0.0f, 0.0f);
  character.actor->DrawOverlay(nullptr, nullptr, 0.0f);
  EXPECT_EQ(drawn, (std::vector<std::string>{"z-spark", "point-late"})) << "not visible this frame: nothing more";

  // Ability 1003 and hiding the actor each stop the drawing on their own; the ability is set back
  // to 0 before the second is tried.
  character.unit.Set(1003, 1);
  EXPECT_TRUE(Frame(character).empty());
  character.unit.Set(1003, 0);
  character.actor->SetHide(true);
  EXPECT_TRUE(Frame(character).empty());
}

// An actor with nothing attached returns before its look-ups; one holding
// an object in either table still draws it.
TEST_F(ActorOverlayTest, AnObjectInEitherTableAloneIsDrawn) {
  ActorCharacter bare(UT_MONSTER);
  EXPECT_TRUE(Frame(bare).empty());
  // One object in each table in turn, so that a check of only one table before the early return
  // would fail.
  ActorCharacter zTable(UT_MONSTER);
  Attach(*zTable.actor, 1, "z-spark");
  EXPECT_EQ(Frame(zTable), (std::vector<std::string>{"z-spark"}));
  ActorCharacter otherTable(UT_MONSTER);
  Attach(*otherTable.actor, 3, "point");
  EXPECT_EQ(Frame(otherTable), (std::vector<std::string>{"point"}));
}

}  // namespace

// The quest glyph depends on the class number and the enchant template on the enchant level. The
// third case has neither, as level 8 is not known to the service.
TEST_F(ActorNameStackTest, AQuestTargetMonsterCarriesItsGlyphAndAnEnchantLevelItsTemplate) {
  ActorNameServices& names = ActorNameServices::Get();
  names.isQuestTarget = [](int32_t monsterClass) { return monsterClass == 300; };
  // Answers for level 7 only, with a shown level of 5 that differs from it, so the two cannot be
  // mixed up unnoticed.
  names.enchantLevel = [](int32_t level, int32_t& shown, int32_t& textNo) {
    if (level != 7) return false;
    shown = 5;
    textNo = 900;
    return true;
  };
  ActorServices::Get().text = [](int32_t textNo) {
    // The template uses two of its placeholders. The font stands at its end so that it meets the
    // font of the name line itself.
    return textNo == 900 ? std::wstring(L"[+$ENCHANT_LEVEL$]$NAME_FONT$") : L"t" + std::to_wstring(textNo);
  };
  const struct {
    int32_t iClass;
    int32_t iEnchant;
    bool bGlyph;
    bool bTemplate;
  } kCases[] = {{300, 0, true, false}, {301, 7, false, true}, {301, 8, false, false}};
  for (const auto& kCase : kCases) {
    log.clear();
    auto character = Make(UT_MONSTER);
    character->unit.Set(2, kCase.iClass);
    character->unit.Set(4011, kCase.iEnchant);
    character->actor->UpdateName(L"Orc");
    const std::vector<std::string> lines = Lines("name ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("{T=EmoticonFont24x24/C=0xFFFFFFFF/}E") != std::string::npos, kCase.bGlyph) << lines[0];
    // The first font markup comes from the template and the second from the line, so finding both
    // in a row shows that the template stands right before the name.
    EXPECT_EQ(lines[0].find("[+5]{T=Font_Name/}{T=Font_Name/}") != std::string::npos, kCase.bTemplate) << lines[0];
  }
  // The table is shared by the whole program; the lambdas set here must not answer in other tests.
  names = ActorNameServices();
}

// A married player's own couple state gives "D" though its partner is away;
// an unmarried one away from its partner "A".
TEST_F(ActorNameStackTest, APlayersCoupleGlyphFollowsItsOwnCoupleState) {
  // State 5 counts as married and 1 does not. The couple GUID is set in both, so only the state
  // makes the difference.
  const struct {
    uint8_t state;
    const char* glyph;
  } kCases[] = {{5, "{T=EmoticonFont24x24/C=0xFFFFFFFF/}D"}, {1, "{T=EmoticonFont24x24/C=0xFFFFFFFF/}A"}};
  for (const auto& kCase : kCases) {
    log.clear();
    auto character = Make(UT_PLAYER);
    character->unit.couple = Kt::GUID::Create();
    character->unit.coupleState = kCase.state;
    character->actor->UpdateName(L"Ann");
    const std::vector<std::string> lines = Lines("name ");
    ASSERT_EQ(lines.size(), 1u);
    // Searching at position 0 alone demands that the glyph opens the line.
    EXPECT_EQ(lines[0].rfind(std::string("name ") + kCase.glyph, 0), 0u) << lines[0];
  }
}

// Both balloons are sent with an empty title and no group, so those left from an earlier group go
// away. No record is asked for, since the player's GUIDs are null.
TEST_F(ActorNameStackTest, APlayerLeadingNoGroupClearsBothGroupBalloons) {
  bool asked = false;
  ActorNameServices::Get().partyRecord = [&](const Kt::GUID&, const Kt::GUID&, ActorNameServices::SGroupRecord&) {
    asked = true;
    return false;
  };
  auto character = Make(UT_PLAYER);
  character->actor->UpdateName(L"Bo");
  EXPECT_FALSE(asked) << "a player in no party asks for no record";
  EXPECT_TRUE(Logged("party  none open"));
  EXPECT_TRUE(Logged("expedition  none open"));
  EXPECT_TRUE(Lines("party").size() == 1u);
  ActorNameServices::Get() = ActorNameServices();
}

// On grounds that colour parties as teams, a member of the local player's
// party (as a double of the party client answers) is named in team 1's red.
TEST_F(ActorNameStackTest, OnPartyGroundsTheLocalPlayersPartyMembersAreTeamOne) {
  // Filled anew for each case; the service reads it by reference and so sees the change.
  std::vector<Kt::GUID> members;
  ActorNameServices::Get().isMyPartyMember = [&members](const Kt::GUID& unit) {
    return std::find(members.begin(), members.end(), unit) != members.end();
  };
  auto character = Make(UT_PLAYER);
  const struct {
    const char* name;
    uint32_t attr;
    bool member;
    bool red;
  } cases[] = {{"member on a party ground", 0x80000, true, true},
               {"stranger on a party ground", 0x80000, false, false},
               {"member elsewhere", 0x2000, true, false}};
  for (const auto& c : cases) {
    world.attr = c.attr;
    // One entry or none: the list holds the player's own GUID only where the case says member.
    members.assign(c.member ? 1 : 0, character->Guid());
    log.clear();
    character->actor->UpdateName(L"Bo");
    const std::vector<std::string> lines = Lines("name ");
    ASSERT_EQ(lines.size(), 1u) << c.name;
    // Red needs both the ground and the membership. The second and third cases each lack one of
    // them.
    EXPECT_EQ(lines[0].find("{C=0xFFFF0000/}") != std::string::npos, c.red) << c.name << ": " << lines[0];
  }
  ActorNameServices::Get() = ActorNameServices();
}

// Only the leader carries its group's balloon; an expedition's goes before
// a party's; a record not known yet leaves no balloon. Records come from a
// double of the party and expedition clients.
TEST_F(ActorNameStackTest, TheLeaderCarriesItsGroupsBalloon) {
  // The two texts differ in form, so an expected line shows which of them was used.
  texts.SetText(401202, L"%s (%d/%d)");
  texts.SetText(710045, L"[%s] %d/%d");
  auto character = Make(UT_PLAYER);
  const Kt::GUID me = character->Guid();
  const Kt::GUID other = Kt::GUID::Create();
  std::vector<std::string> asked;
  struct Case {
    const char* name;
    bool party;
    bool expedition;
    bool known;
    Kt::GUID master;
    // The two option values differ in the lowest bit alone: with it set, the balloon is closed.
    uint32_t option;
    const char* partyLine;
    const char* expeditionLine;
  } cases[] = {
      {"party leader, open", true, false, true, me, 0x1000000, "party {{Fox} (3/4) group open", "expedition  none open"},
      {"party leader, closed", true, false, true, me, 0x1000001, "party {{Fox} (3/4) group closed",
       "expedition  none open"},
      {"party member", true, false, true, other, 0x1000000, "party  none open", "expedition  none open"},
      {"record not known yet", true, false, false, Kt::GUID(), 0, "party  none open", "expedition  none open"},
      {"expedition leader in a party", true, true, true, me, 0x1000000, "party  none open",
       "expedition [{{Fox}] 3/4 group open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes a service that notes its kind when asked. The kind is copied, because the parameter is
    // gone once the service has been returned.
    auto record = [&c, &asked](const char* kind) {
      return [&c, &asked, kind](const Kt::GUID&, const Kt::GUID&, ActorNameServices::SGroupRecord& out) {
        asked.push_back(kind);
        // Returns before writing anything, so the actor must not use the record after a false.
        if (!c.known) return false;
        out.kMaster = c.master;
        out.kName = L"{Fox}";
        out.iCount = 3;
        out.iMax = 4;
        out.uiOption = c.option;
        return true;
      };
    };
    ActorNameServices::Get().partyRecord = record("party");
    ActorNameServices::Get().expeditionRecord = record("expedition");
    character->unit.party = c.party ? Kt::GUID::Create() : Kt::GUID();
    character->unit.expedition = c.expedition ? Kt::GUID::Create() : Kt::GUID();
    asked.clear();
    log.clear();
    character->actor->UpdateName(L"Bo");
    // Exactly one record is asked for in each case. With an expedition the party is not looked up
    // at all, although the last player is in both.
    EXPECT_EQ(asked, std::vector<std::string>{c.expedition ? "expedition" : "party"});
    EXPECT_EQ(Lines("party"), std::vector<std::string>{c.partyLine});
    EXPECT_EQ(Lines("expedition"), std::vector<std::string>{c.expeditionLine});
  }
  ActorNameServices::Get() = ActorNameServices();
}

namespace {

// Guild lines, achievement titles and custom colours of players.
class PlayerLinesTest : public ActorNameStackTest {
 protected:
  // The guild service starts by knowing nothing, as if the record were still on its way. Asking is
  // counted, so a test can see that the actor tried.
  PlayerLinesTest() {
    ActorNameServices::Get().guildRecord = [this](const Kt::GUID&, const Kt::GUID&, ActorNameServices::SGuildRecord& out) {
      ++guildAsks;
      if (!guildKnown) return false;
      out.kName = L"Wolf{pack}";
      out.byEmblem = 3;
      out.byStar = 2;
      out.kColor = NiColorA(0.5f, 0.25f, 0.0f, 1.0f);
      return true;
    };
  }
  // Both tables are global. Their lambdas point to this fixture, so they are replaced before it
  // goes.
  ~PlayerLinesTest() override {
    ActorNameServices::Get() = ActorNameServices();
    ActorUtilSeams::Get() = ActorUtilSeams();
  }
  // The item in the title slot (inventory kind 7, position 13).
  static void WearTitle(ActorCharacter& character, int32_t itemNo) {
    // Writes the item straight into the container; both calls return 0 for success. Wearing
    // another item replaces the one in the slot.
    QdBaseItemContainer* container = nullptr;
    ASSERT_EQ(character.unit.GetInven()->GetContainer(7, container), 0);
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    ASSERT_EQ(container->SetItemDirect(item, SItemPos(7, 13)), 0);
  }

  bool guildKnown = false;
  int guildAsks = 0;
};

// The height depends on being in a guild, the line on knowing its record. That is why the titles
// have moved up before the guild's name appears.
TEST_F(PlayerLinesTest, TheGuildLineWaitsForItsRecordThenTakesTheGuildOrTeamColour) {
  auto player = Make(UT_PLAYER);
  player->unit.guild = Kt::GUID::Create();
  player->unit.Set(1105, 1);
  player->actor->UpdateName(L"Ann");
  EXPECT_EQ(guildAsks, 1);
  EXPECT_TRUE(Lines("guild").empty()) << "an unknown record leaves the line as it was";
  // With a guild the titles and the duel title stand 12 above the name.
  EXPECT_TRUE(Logged("duel 1 z32"));

  // From now on the record is known. The guild line goes to 7 + 6 = 13 and its mark to 7 + 2 = 9.
  guildKnown = true;
  log.clear();
  player->actor->UpdateName(L"Ann");
  // The mark beside the wider of name (40) and guild (50) lines, + 2.
  EXPECT_EQ(Lines("guild"), (std::vector<std::string>{"guild Wolf{{pack} 0.5,0.25,0,1 z13", "guild mark 3/2 52 z9"}));

  // Now the name with its 40 is wider than the guild line, so the mark moves to 40 + 2 = 42. At
  // the same time team 2 replaces the guild's colour with blue.
  lastStack->guildWidth = 10.0f;
  player->unit.Set(505, 2);
  log.clear();
  player->actor->UpdateName(L"Ann");
  EXPECT_EQ(Lines("guild"), (std::vector<std::string>{"guild Wolf{{pack} 0,0,1,1 z13", "guild mark 3/2 42 z9"}));

  player->unit.guild = Kt::GUID();
  log.clear();
  player->actor->UpdateName(L"Ann");
  // Leaving the guild removes the line and lowers the duel title again: 7 + 6 + 13 = 26.
  EXPECT_EQ(Lines("guild"), std::vector<std::string>{"guild none"});
  EXPECT_TRUE(Logged("duel 1 z26"));
}

TEST_F(PlayerLinesTest, WithoutTheGuildFontNoGuildShopOrBalloonLineIsTouched) {
  auto player = Make(UT_PLAYER);
  player->unit.guild = Kt::GUID::Create();
  guildKnown = true;
  // The first update creates the stack, since the missing font can only be set on one that exists.
  player->actor->UpdateName(L"");
  lastStack->missingFont = "Font_GuildName";
  log.clear();
  // Without the font the update leaves out the guild, shop and group lines, even the calls that
  // would clear them.
  player->actor->UpdateName(L"");
  EXPECT_TRUE(Lines("guild").empty());
  EXPECT_TRUE(Lines("shop").empty());
  EXPECT_TRUE(Lines("party").empty());
  EXPECT_TRUE(Logged("duel 0 z26")) << "no guild line: the titles stay low";
}

// The item leads to a title number, and the number to a glyph or, failing that, to a text from the
// string table. The title's height then decides that of the duel title.
TEST_F(PlayerLinesTest, TheTitleItemGivesAGlyphOrAGradedTextTitle) {
  TiXmlDocument strings;
  strings.Parse("<STRING_TABLE_LOCAL><TEXT ID=\"987001\" Text=\"Slayer\"/></STRING_TABLE_LOCAL>");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  // 5000 leads to the number with a text, 5001 to the one with a glyph, and other items to 0,
  // which means no title.
  ActorUtilSeams::Get().achievementNo = [](int32_t itemNo) { return itemNo == 5000 ? 987001 : itemNo == 5001 ? 987002 : 0; };
  ActorNameServices& names = ActorNameServices::Get();
  names.titleGlyph = [](int32_t titleNo, uint16_t& glyph) {
    // Writes the glyph even when the answer is false, so the text case also shows that the result
    // is obeyed and not the value left behind.
    glyph = 0xE001;
    return titleNo == 987002;
  };
  // Grade 2 gives the text colour FF66CCFF expected in the first case.
  names.titleItemGrade = [](const QdBase_Item&) { return 2; };

  auto player = Make(UT_PLAYER);
  player->actor->UpdateName(L"");
  EXPECT_EQ(Lines("title"), std::vector<std::string>{"title none"});

  // 57345 is 0xE001 in decimal. The duel title stands 15.5 above either title, 13 + 15.5 = 28.5
  // and 20 + 15.5 = 35.5, and falls back to 26 without one.
  const struct {
    int32_t itemNo;
    const char* title;
    const char* duel;
  } cases[] = {// A text title at 7 + 6; the duel title 2.5 + 13 above it.
               {5000, "title Slayer FF66CCFF/FF111111 z13", "duel 0 z28.5"},
               // A glyph title 7 higher.
               {5001, "title glyph 57345 z20", "duel 0 z35.5"},
               // An item without a title number has none.
               {4000, "title none", "duel 0 z26"}};
  for (const auto& entry : cases) {
    WearTitle(*player, entry.itemNo);
    log.clear();
    player->actor->UpdateName(L"");
    EXPECT_EQ(Lines("title"), std::vector<std::string>{entry.title}) << entry.itemNo;
    EXPECT_TRUE(Logged(entry.duel)) << entry.itemNo;
  }

  // Other units carry no title whatever they hold.
  auto monster = Make(UT_MONSTER);
  // The same item that gave the player a text title, so only the kind of unit can be the reason
  // for "title none".
  WearTitle(*monster, 5000);
  log.clear();
  monster->actor->UpdateName(L"");
  EXPECT_EQ(Lines("title"), std::vector<std::string>{"title none"});
}

// Worn parts that record the custom colours they are given; item 1 is
// loaded, item 2 has no model yet.
class ColourPart : public IActorItemModel {
 public:
  ColourPart(std::vector<std::string>& log, int32_t itemNo) : m_kLog(log), m_iItemNo(itemNo), m_spMesh(new NiNode) {
    // Item 2 keeps a null model root, which is how a part that is not loaded looks to the actor.
    if (itemNo == 1) m_spRoot = new NiNode;
    // The mesh needs a child with the name that GetAttachTo returns.
    auto* dummy = new NiNode;
    dummy->SetName("dummy");
    m_spMesh->AttachChild(dummy);
  }
  int32_t GetItemNo() const override { return m_iItemNo; }
  // A bit for each item, so the two parts do not claim the same place and can be worn together.
  int32_t GetEquipLimit() const override { return 1 << m_iItemNo; }
  uint32_t GetPlusLevel() const override { return 0; }
  bool IsSameItem(const IActorItemModel& other) const override { return other.GetItemNo() == m_iItemNo; }
  std::string GetPath() const override { return "Item/part.nif"; }
  int32_t GetHairType() const override { return 1; }
  int32_t GetWeaponType() const override { return 0; }
  uint8_t GetAnimFolderNum() const override { return 1; }
  void SelectHairNode(const std::string&) override {}
  NiAVObject* GetModelRoot() const override { return m_spRoot; }
  NiAVObject* GetMeshRoot() const override { return m_spMesh; }
  std::string GetAttachTo() const override { return "dummy"; }
  // Logs the item and the number of colours, enough to see which part was painted and how often.
  void ApplyCustomColor(const std::vector<NiColor>& colors) override {
    m_kLog.push_back("colours " + std::to_string(m_iItemNo) + " of " + std::to_string(colors.size()));
  }

 private:
  std::vector<std::string>& m_kLog;
  int32_t m_iItemNo;
  NiPointer<NiAVObject> m_spRoot;
  NiPointer<NiNode> m_spMesh;
};

class ColourParts : public IActorItemModels {
 public:
  explicit ColourParts(std::vector<std::string>& log) : m_kLog(log) {}
  // Makes a new part at each call and keeps it, so the pointer returned is valid as long as this
  // object.
  IActorItemModel* Load(int32_t itemNo, int32_t, int32_t) override {
    parts.push_back(std::make_unique<ColourPart>(m_kLog, itemNo));
    return parts.back().get();
  }
  // Nothing is ever queued; the test asks for its parts with LOAD_NOW.
  bool QueueLoad(const Kt::GUID&, int32_t, bool, int32_t, int32_t) override { return false; }
  void Cache(IActorItemModel*) override {}
  std::vector<std::unique_ptr<ColourPart>> parts;

 private:
  std::vector<std::string>& m_kLog;
};

TEST_F(PlayerLinesTest, EveryNameRefreshRepaintsTheCustomColoursOfLoadedParts) {
  // Declared before the player and destroyed after it, as the actor goes on pointing to the parts
  // it wears.
  ColourParts parts(log);
  ActorServices::Get().itemModels = [&parts] { return &parts; };
  PlayerActorCharacter player;
  ActorDresser dresser;
  NiNode* model = dresser.Dress(*player.actor);
  ASSERT_NE(model, nullptr);
  // The name node of the model shown.
  NiNode* star = new NiNode;
  star->SetName("p_ef_star");
  // Hung below the model and not the actor itself, since this actor has a model from the dresser.
  model->AttachChild(star);
  player.actor->Update(0.0f, 0.0f);
  ASSERT_TRUE(player.actor->AddEquipItem(1, false, QdActor::LOAD_NOW));
  ASSERT_TRUE(player.actor->AddEquipItem(2, false, QdActor::LOAD_NOW));
  player.actor->UpdateName(L"");
  // No colour is set yet, so the refresh has nothing to paint.
  EXPECT_TRUE(Lines("colours").empty());
  uint8_t bytes[16] = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 1};
  Kt::GUID colours;
  // The GUID serves as a container of 16 bytes here, so the array must have exactly its size.
  std::memcpy(&colours, bytes, sizeof(bytes));
  player.unit.SetCustomColor(colours);
  log.clear();
  player.actor->UpdateName(L"");
  player.actor->UpdateCustomCount(3, true);
  // A count taken away changes no colour.
  player.actor->UpdateCustomCount(3, false);
  // Two lines for three calls: UpdateName and the count of 3 repaint, the count taken away does
  // not. Both are for item 1, because item 2 has no model to paint.
  EXPECT_EQ(Lines("colours"), std::vector<std::string>(2, "colours 1 of 5"));
}

}  // namespace

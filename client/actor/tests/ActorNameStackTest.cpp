#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/actor/ActorNameServices.h"
#include "client/actor/IEnergyGauge.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/script/QdTextLookup.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiNode.h"

namespace {

// Records what the actor asks of the objects over its head.
class RecordingNameStack : public IActorNameStack {
 public:
  explicit RecordingNameStack(std::vector<std::string>& log) : m_kLog(log) {}
  float SetNameLine(const std::wstring& shown, float z) override {
    Add("name " + Narrow(shown) + " z" + Num(z));
    nameLine = true;
    return 40.0f;
  }
  void SetGuardianMark(uint8_t kind, float offset, float z) override {
    Add("guardian " + std::to_string(kind) + " " + Num(offset) + " z" + Num(z));
  }
  bool HasFont(const char*) const override { return true; }
  void SetGifTitle(uint16_t glyph, float z) override { Add("gif " + std::to_string(glyph) + " z" + Num(z)); }
  void SetDuelTitle(uint16_t wins, float z) override { Add("duel " + std::to_string(wins) + " z" + Num(z)); }
  void SetCountDown(uint16_t seconds, float z) override { Add("count " + std::to_string(seconds) + " z" + Num(z)); }
  bool SetCustomCount(const std::wstring& text, float x, float z) override {
    Add(text.empty() ? "custom none" : "custom " + Narrow(text) + " x" + Num(x) + " z" + Num(z));
    return true;
  }
  void SetShopTitle(const std::wstring& title, const Kt::GUID& owner) override {
    Add("shop " + Narrow(title) + (owner.IsNotNull() ? " owned" : " nobody"));
  }
  void SetGroupTitle(EGroup group, const std::wstring& title, const Kt::GUID& owner, bool shown) override {
    Add(std::string(group == GROUP_PARTY ? "party " : "expedition ") + Narrow(title) +
        (owner.IsNotNull() ? " group" : " none") + (shown ? " open" : " closed"));
  }
  void SetHidden(bool hidden) override { Add(hidden ? "hide" : "show"); }
  bool HasNameLine() const override { return nameLine; }
  bool IsTalkBalloonShown() const override { return talkShown; }
  bool IsQuestDialogOpen() const override { return false; }

  bool nameLine = false;
  bool talkShown = false;

 private:
  void Add(const std::string& line) { m_kLog.push_back(line); }
  static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
  static std::string Num(float value) {
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
  }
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

 private:
  int32_t m_iKind;
};

class ActorNameStackTest : public ActorTest {
 protected:
  ActorNameStackTest() {
    texts.SetText(224, L"Lv");
    texts.SetText(401155, L"#CLASS# guards #POINT#");
    texts.SetText(799439, L"Shop: %s");
    previousTexts = g_pkTT;
    g_pkTT = &texts;
    ActorServices& services = ActorServices::Get();
    services.makeNameStack = [this](IActor&) -> std::unique_ptr<IActorNameStack> {
      ++stacksMade;
      auto stack = std::make_unique<RecordingNameStack>(log);
      lastStack = stack.get();
      return stack;
    };
    services.particle = [this](const std::string& name) -> NiAVObject* {
      log.push_back("particle " + name);
      NiNode* node = new NiNode;
      node->SetName(name.c_str());
      return node;
    };
    world.attr = 0x2000;
  }
  ~ActorNameStackTest() override { g_pkTT = previousTexts; }

  // An actor of the kind with its name node "p_ef_star".
  std::unique_ptr<ActorCharacter> Make(EUnitType type) {
    auto character = std::make_unique<ActorCharacter>(type);
    NiNode* star = new NiNode;
    star->SetName("p_ef_star");
    character->actor->AttachChild(star);
    character->actor->Update(0.0f, 0.0f);
    return character;
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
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
  int stacksMade = 0;
};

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
  character->unit.Set(50006, 0x41);
  EXPECT_TRUE(character->actor->UpdateName(L"Wolf{x}"));
  // Name height 7 at scale 1; a monster's glyph title 6 + 5 above it.
  const std::vector<std::string> names = Lines("name ");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_NE(names[0].find("{T=Font_Name/}"), std::string::npos);
  EXPECT_NE(names[0].find("Lv12 Wolf{{x}"), std::string::npos) << names[0];
  EXPECT_EQ(names[0].substr(names[0].size() - 3), " z7");
  EXPECT_TRUE(Logged("gif 65 z18"));
  EXPECT_TRUE(Lines("duel").empty());
  EXPECT_TRUE(Lines("guardian").empty());
}

TEST_F(ActorNameStackTest, DefencePointParticleReturnsAfterThePointWentToZero) {
  auto character = Make(UT_MONSTER);
  character->unit.Set(2, 7);
  character->unit.Set(50153, 12);
  character->actor->UpdateName(L"");
  EXPECT_EQ(Lines("particle"), std::vector<std::string>{"particle eff_common_defence_point_10"});
  EXPECT_EQ(lines, std::vector<std::string>{"chat 7 guards 12"});

  character->unit.Set(50153, 0);
  character->actor->UpdateName(L"");
  EXPECT_TRUE(Lines("particle").size() == 1u);

  log.clear();
  character->unit.Set(50153, 12);
  character->actor->UpdateName(L"");
  EXPECT_EQ(Lines("particle"), std::vector<std::string>{"particle eff_common_defence_point_10"});

  lines.clear();
  log.clear();
  character->unit.Set(50153, 10);
  character->actor->UpdateName(L"");
  EXPECT_EQ(Lines("particle"), std::vector<std::string>{"particle eff_common_defence_point_10"});
  EXPECT_TRUE(lines.empty());
}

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
  player->actor->SetDuelWinnerTitle();
  EXPECT_TRUE(Logged("duel 5 z26"));
}

TEST_F(ActorNameStackTest, TheCountDownShowsWholeSecondsUntilItsEffectIsCleared) {
  auto character = Make(UT_PLAYER);
  character->actor->SetEffectCountDown(77, 3500);
  character->actor->UpdateName(L"");
  EXPECT_TRUE(Logged("count 3 z26"));
  log.clear();
  character->actor->ClearEffectCountDown(78);
  EXPECT_TRUE(log.empty());
  character->actor->ClearEffectCountDown(77);
  EXPECT_TRUE(Logged("count 0 z26"));
}

TEST_F(ActorNameStackTest, TheCustomCountLivesOnlyOnItsGroundsAndFromTwoUp) {
  auto character = Make(UT_PLAYER);
  character->actor->UpdateName(L"");
  EXPECT_TRUE(Lines("custom").empty());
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
  world.attr = 0;
  log.clear();
  character->actor->UpdateName(L"");
  EXPECT_TRUE(Logged("custom none"));
}

TEST_F(ActorNameStackTest, AShopOwnerGetsItsTitleAndAnnouncesItWithoutAnAction) {
  std::vector<std::string> announced;
  ActorServices::Get().openShop = [](const CUnit&, std::wstring& title) {
    title = L"Good {stuff}";
    return true;
  };
  ActorServices::Get().announceShop = [&announced](const Kt::GUID&) { announced.push_back("16172"); };
  auto character = Make(UT_PLAYER);
  character->actor->UpdateName(L"");
  character->actor->UpdateName(L"");
  EXPECT_EQ(Lines("shop"), (std::vector<std::string>{"shop Shop: Good {{stuff} owned", "shop Shop: Good {{stuff} owned"}));
  EXPECT_EQ(announced.size(), 2u);
  ActorServices::Get().openShop = nullptr;
  character->actor->UpdateName(L"");
  EXPECT_EQ(Lines("shop").back(), "shop  nobody");
}

TEST_F(ActorNameStackTest, EachFrameHidesThenShowsByTheKindSwitches) {
  auto monster = Make(UT_MONSTER);
  auto player = Make(UT_PLAYER);
  monster->actor->UpdateName(L"");
  RecordingNameStack* monsterStack = lastStack;
  player->actor->UpdateName(L"");
  NameSwitches().showNpc = false;
  log.clear();
  monster->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  player->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  NameSwitches() = SNameSwitches();
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "hide", "show"}));

  log.clear();
  monsterStack->talkShown = true;
  monster->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  EXPECT_EQ(log, std::vector<std::string>{"hide"});

  log.clear();
  ActorServices::Get().scriptSwitch = [](const char* name) { return std::string(name) != "DrawNameText"; };
  player->actor->DrawNameText(nullptr, reinterpret_cast<NiCamera*>(this));
  EXPECT_TRUE(log.empty());
}

TEST_F(ActorNameStackTest, InstallAndAliveTimeGaugesReplaceTheOneGaugeOfTheActor) {
  std::vector<std::string> gauges;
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
  services.destroyGauge = [&](IEnergyGauge* gauge) { gauges.push_back("destroy kind " + std::to_string(gauge->GetType())); };

  auto character = Make(UT_ENTITY);
  KindGauge hp(1);
  character->actor->SetHPGaugeBar(&hp);
  character->actor->SetAliveTimeGauge(0.0f);
  character->actor->SetAliveTimeGauge(-3.0f);
  EXPECT_EQ(character->actor->GetHPGaugeBar(), &hp);
  EXPECT_TRUE(gauges.empty());

  IEnergyGauge* install = character->actor->SetInstallTimerGauge(4.0f);
  EXPECT_EQ(character->actor->GetHPGaugeBar(), install);
  character->actor->SetAliveTimeGauge(30.0f);
  EXPECT_EQ(character->actor->GetHPGaugeBar(), made.back().get());
  EXPECT_EQ(gauges, (std::vector<std::string>{"destroy kind 1", "install 4", "destroy kind 0", "alive 30"}));

  character->actor->SetHPGaugeBar(&hp);
  character->actor->DestroyInstallTimerGauge();
  EXPECT_EQ(character->actor->GetHPGaugeBar(), nullptr);
  EXPECT_EQ(gauges.back(), "destroy kind 1");
}

}  // namespace

namespace {

// Particles on the actor drawn by its own overlay pass: "z" names go to
// the first table, "late" names carry the late-draw flag, others go to the
// second table.
class ActorOverlayTest : public ActorTest {
 protected:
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
      drawn.push_back(std::string(object->GetName()) + (object->GetAppCulled() ? " culled" : ""));
    };
  }
  void Attach(QdActor& actor, int32_t slot, const char* name) {
    NiNode* node = new NiNode;
    node->SetName(name);
    ASSERT_TRUE(actor.AttachToPoint(slot, NiPoint3::ZERO, node));
  }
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

TEST_F(ActorOverlayTest, ParticlesDrawShownOneByOneAndStayHiddenInTheScene) {
  ActorCharacter character(UT_MONSTER);
  Attach(*character.actor, 1, "z-spark");
  Attach(*character.actor, 2, "z-late");
  Attach(*character.actor, 3, "point-late");
  EXPECT_EQ(Frame(character), (std::vector<std::string>{"z-spark", "point-late"}));
  for (const char* name : {"z-spark", "point-late"}) {
    NiAVObject* object = character.actor->FindAttachedObject(name[0] == 'z' ? 1 : 3, nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->GetAppCulled()) << name;
  }

  character.actor->Update(0.0f, 0.0f);
  character.actor->DrawOverlay(nullptr, nullptr, 0.0f);
  EXPECT_EQ(drawn, (std::vector<std::string>{"z-spark", "point-late"})) << "not visible this frame: nothing more";

  character.unit.Set(1003, 1);
  EXPECT_TRUE(Frame(character).empty());
  character.unit.Set(1003, 0);
  character.actor->SetHide(true);
  EXPECT_TRUE(Frame(character).empty());
}

}  // namespace

TEST_F(ActorNameStackTest, AQuestTargetMonsterCarriesItsGlyphAndAnEnchantLevelItsTemplate) {
  ActorNameServices& names = ActorNameServices::Get();
  names.isQuestTarget = [](int32_t monsterClass) { return monsterClass == 300; };
  names.enchantLevel = [](int32_t level, int32_t& shown, int32_t& textNo) {
    if (level != 7) return false;
    shown = 5;
    textNo = 900;
    return true;
  };
  ActorServices::Get().text = [](int32_t textNo) {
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
    EXPECT_EQ(lines[0].find("[+5]{T=Font_Name/}{T=Font_Name/}") != std::string::npos, kCase.bTemplate) << lines[0];
  }
  names = ActorNameServices();
}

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

/*
 * Exercises the gauges drawn over units, the timer gauges, the manager that owns gauges, and the
 * boss and elite windows. A test makes a fake unit, gives it to a gauge, moves the manual clock
 * and reads back the bar's rectangle, the broken-off pieces or the number of draws. Draws are
 * counted after UpdatePosition has placed the gauge, except where a test shows that an unplaced
 * one draws nothing. The display switches, the manager and the text table are global, so the
 * fixtures restore or clear them after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/util/ClockService.h"
#include "client/script/EtcConfigFlags.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdAliveTimeGauge.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/ui/QdEnergyGaugeBig.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "client/ui/QdInstallTimerGauge.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiSystemClock.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/FreshRun.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

using Rect = NiScreenTexture::ScreenRect;

// Gauges on the 128 x 96 screen of the overlay tests, the clock stepped by
// the test, the gauge pictures written where the client finds them.
class EnergyGaugeTest : public uitest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    clock_.SetTick(100000);
    start_ = NiSystemSeconds();
    Image("6_UI/main/mnMstEbar.dds", 96, 30);
    Image("6_UI/main/mnMstEbar2.dds", 96, 18);
    Image("6_UI/main/mnBarRBbg.tga", 64, 16);
    Image("6_UI/main/mnBarRBcc.tga", 8, 8);
    // Both switches are globals that outlive the test. They are kept here and put back in
    // TearDown, and every test starts with both off so that the gauge key alone would show a
    // gauge.
    keptBattleBar_ = g_bDisplayBattleHPBar;
    keptPetBar_ = g_bDisplayPetMPBar;
    g_bDisplayBattleHPBar = false;
    g_bDisplayPetMPBar = false;
  }
  void TearDown() override {
    g_bDisplayBattleHPBar = keptBattleBar_;
    g_bDisplayPetMPBar = keptPetBar_;
    // The manager's gauges go first, while the base fixture's scene and the units they were made
    // for still exist.
    QdEnergyGaugeMan::Instance().DestroyAll();
    OverlayTest::TearDown();
  }
  // Seconds after the start of the test.
  float At(float seconds) {
    // The tick is set from the start, not advanced, so At(5.9f) followed by At(6.0f) moves the
    // clock by 0.1 s. Rounding matters because a product such as 0.31f * 1000 may fall just under
    // the whole millisecond, and a plain cast would then lose one.
    clock_.SetTick(100000 + static_cast<uint32_t>(std::lround(seconds * 1000)));
    return NiSystemSeconds();
  }
  FakeUnit& Unit(int32_t kind, int32_t maxHp, int32_t hp, EUnitType type = UT_MONSTER) {
    // Units are held by pointer so that the references returned here stay valid when the vector
    // grows; tests keep several of them at once.
    units_.push_back(std::make_unique<FakeUnit>(type, L"Ogre"));
    FakeUnit& unit = *units_.back();
    // Ability 6010 carries the gauge kind, 7003 the maximum and 101 the present value.
    unit.SetAbil(6010, kind, false, false);
    unit.SetAbil(7003, maxHp, false, false);
    unit.SetAbil(101, hp, false, false);
    return unit;
  }
  // A pet with a mana bar, called by the given unit.
  FakeUnit& Pet(const Kt::GUID& caller) {
    // The unit's own kind and values stay 0: a gauge made for such a pet reports kind 6 all the
    // same and works on the abilities set below.
    FakeUnit& pet = Unit(0, 0, 0, UT_PET);
    pet.SetAbil(7023, 100, false, false);
    pet.SetAbil(105, 60, false, false);
    pet.SetCaller(caller);
    return pet;
  }
  static const Rect& BarOf(const QdEnergyGauge& gauge) { return gauge.Bar()->GetScreenRect(0); }
  uint32_t DrawsOf(QdEnergyGauge& gauge) {
    BeginFrame();
    // Forgetting the log after the frame has begun, and counting before it ends, leaves just the
    // gauge's own draws in the count.
    renderer_.Log().Forget();
    gauge.Draw(&renderer_.Wrapper());
    const auto count = static_cast<uint32_t>(renderer_.Log().Draws().size());
    EndFrame();
    return count;
  }

  Kt::ManualClock clock_;
  float start_ = 0.0f;
  bool keptBattleBar_ = true;
  bool keptPetBar_ = true;
  std::vector<std::unique_ptr<FakeUnit>> units_;
};

TEST_F(EnergyGaugeTest, ALossBreaksOffAPieceAndBlinks) {
  // The engine's seconds are a float that loses its milliseconds as a long
  // run adds up the clocks' time; the values hold near its start.
  if (!vtest::InFreshRun()) return;
  QdEnergyGauge gauge(&Unit(0, 100, 80));
  EXPECT_TRUE(gauge.Pieces().empty());
  // The full bar is 90 pixels, the 96 of the frame less 3 at each side, so 80 of 100 gives 72.
  EXPECT_EQ(BarOf(gauge).m_usPixWidth, 72);
  gauge.SetValue(100, 80, 50);
  ASSERT_EQ(gauge.Pieces().size(), 1u);
  // This reference points into the gauge's own list, so it may be used only until the update that
  // removes the piece.
  const QdEnergyGauge::GaugePiece& piece = gauge.Pieces().front();
  // The piece starts where the shortened bar now ends: 90 * 0.5 = 45 pixels, after the margin of
  // 3. Its width is the part lost, (80 - 50) / 100.
  EXPECT_EQ(piece.startX, 3 + 45);
  EXPECT_EQ(piece.startY, 3);
  EXPECT_NEAR(piece.widthRatio, 0.3f, 1e-6f);
  EXPECT_EQ(BarOf(gauge).m_usPixWidth, 45);
  EXPECT_TRUE(gauge.IsBlinking());
  EXPECT_FLOAT_EQ(gauge.GetBlinkLength(), 0.3f);

  gauge.Update(At(0.15f), 0.0f);
  // At 0.15 s half of the piece's 0.3 s is over, so half of its opacity is gone while its scale is
  // still 1. By then it has drifted 15 pixels right and 12 down.
  EXPECT_NEAR(piece.alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(piece.scale, 1.0f, 1e-3f);
  EXPECT_NEAR(piece.x - piece.startX, 15.0f, 0.05f);
  EXPECT_NEAR(piece.y - piece.startY, 12.0f, 0.05f);
  EXPECT_TRUE(gauge.IsBlinkPhaseOn());
  gauge.Update(At(0.31f), 0.0f);
  EXPECT_TRUE(gauge.Pieces().empty()) << "a piece lives 0.3 s";
  EXPECT_FALSE(gauge.IsBlinking());
  EXPECT_FALSE(gauge.IsBlinkPhaseOn());
}

TEST_F(EnergyGaugeTest, RatiosByKindAndMaximum) {
  const struct {
    int32_t kind, max, before, after;
    float ratio;
    size_t pieces;
    uint16_t bar;
    bool blinks;
  } cases[] = {
      {0, 0, 50, 20, 0.0f, 0, 0, false},      // no maximum: nothing lost
      {0, 100, 150, 120, 1.0f, 0, 90, false},  // clamped
      {3, 100, 100, 100, 0.0f, 0, 0, false},   // kind 3 at full value shows an empty bar
      {3, 100, 100, 25, 0.75f, 0, 48, false},  // and grows as the value falls
      {3, 100, 25, 100, 0.0f, 0, 0, true},     // its loss is a rise: a blink, no piece
      {6, 100, 100, 40, 0.4f, 1, 36, false},   // the pet's mana bar never blinks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind * 1000 + c.after);
    QdEnergyGauge gauge;
    gauge.Init(c.kind, 0);
    // The first call settles the gauge at the old value with nothing lost, so any piece or blink
    // found later comes from the second call.
    gauge.SetValue(c.max, c.before, c.before);
    gauge.SetValue(c.max, c.before, c.after);
    EXPECT_FLOAT_EQ(gauge.GetShownRatio(), c.ratio);
    EXPECT_EQ(gauge.Pieces().size(), c.pieces);
    ASSERT_NE(gauge.Bar(), nullptr);
    EXPECT_EQ(BarOf(gauge).m_usPixWidth, c.bar);
    EXPECT_EQ(gauge.IsBlinking(), c.blinks);
  }
}

TEST_F(EnergyGaugeTest, PlacedAtTheProjectionOfItsPointBelowItsHalfHeight) {
  QdEnergyGauge gauge(&Unit(0, 100, 100));
  // The point (10, 0, 10) is lowered 18 / 2.8 units: screen (64, 44.43);
  // the 96 x 18 frame centred there, the bar 3 in.
  gauge.UpdatePosition(NiPoint3(10, 0, 10), world_.camera);
  // In this view one unit of height is one pixel: 10 - 6.43 = 3.57 above the middle row 48 gives
  // 44.43. Taking off half the frame's height, 9, leaves 35.43, which becomes 35; across, 64 - 48
  // = 16.
  EXPECT_TRUE(gauge.IsVisible());
  EXPECT_EQ(gauge.Frame()->GetScreenRect(0).m_sPixLeft, 16);
  EXPECT_EQ(gauge.Frame()->GetScreenRect(0).m_sPixTop, 35);
  EXPECT_EQ(BarOf(gauge).m_sPixLeft, 19);
  EXPECT_EQ(BarOf(gauge).m_sPixTop, 38);
  gauge.Show();
  gauge.UpdatePosition(NiPoint3(10, 200, 10), world_.camera);
  EXPECT_FALSE(gauge.IsVisible()) << "a shown frame wholly off the screen";
}

TEST_F(EnergyGaugeTest, ShownForFiveSecondsOrWhileTheKeyIsHeld) {
  QdEnergyGauge gauge(&Unit(0, 100, 100));
  gauge.UpdatePosition(NiPoint3(10, 0, 10), world_.camera);
  EXPECT_EQ(DrawsOf(gauge), 0u);
  // Key and option work as an exclusive or: either one alone shows the gauge, both together hide
  // it. The four combinations follow one another here, each expected to give the same number of
  // draws or none.
  services_.heldActions.insert(QdEnergyGauge::GAUGE_KEY_ACTION);
  const uint32_t drawn = DrawsOf(gauge);
  EXPECT_GE(drawn, 2u) << "frame and bar";
  g_bDisplayBattleHPBar = true;
  EXPECT_EQ(DrawsOf(gauge), 0u) << "the option turns the key round";
  services_.heldActions.clear();
  EXPECT_EQ(DrawsOf(gauge), drawn);
  g_bDisplayBattleHPBar = false;

  // Show counts from the clock's present second, so shown at 1 s the gauge is still up at 5.9 s
  // and gone at exactly 6 s.
  At(1.0f);
  gauge.Show();
  EXPECT_EQ(DrawsOf(gauge), drawn);
  gauge.Update(At(5.9f), 0.0f);
  EXPECT_TRUE(gauge.IsShowing());
  gauge.Update(At(6.0f), 0.0f);
  EXPECT_FALSE(gauge.IsShowing());
  EXPECT_EQ(DrawsOf(gauge), 0u);
  QdEnergyGauge::SetGaugesEnabled(false);
  gauge.Show();
  EXPECT_EQ(DrawsOf(gauge), 0u) << "the mission screens' switch";
  // The switch is static and shared by all gauges, so it is turned on again here; left off, it
  // would blank the gauges of later tests.
  QdEnergyGauge::SetGaugesEnabled(true);
}

TEST_F(EnergyGaugeTest, TheAppliedSwitchesTurnTheKeyRoundNotTheOptionsThemselves) {
  struct Case {
    const char* what;
    int32_t option;
    bool applied;
    bool held;
    bool drawn;
  };
  // The option as stored, the switch the last apply (or a scene, or a
  // ground) left, the gauge key.
  const Case cases[] = {
      {"nothing asks for it", 0, false, false, false},
      {"the key alone", 0, false, true, true},
      {"applied", 1, true, false, true},
      {"applied, the key held", 1, true, true, false},
      {"set but not applied", 1, false, false, false},
      {"cleared by a ground after the apply", 1, false, false, false},
      {"applied, the option changed since", 0, true, false, true},
  };
  FakeUnit& player = Unit(0, 1, 1, UT_PLAYER);
  // The pet below names this player as its caller. Without a player set, its mana bar could not
  // count as the player's own.
  services_.player = &player;
  FakeUnit& pet = Pet(player.GetID());
  QdEnergyGauge battle(&Unit(0, 100, 100)), mana(&pet);
  battle.UpdatePosition(NiPoint3(10, 0, 10), world_.camera);
  mana.UpdatePosition(NiPoint3(10, 0, 10), world_.camera);
  for (const Case& c : cases) {
    services_.options["ETC/BATTLEOP_DISPLAY_HPBAR"] = c.option;
    services_.options["ETC/DISPLAY_PET_MPBAR"] = c.option;
    g_bDisplayBattleHPBar = c.applied;
    // With the pet's switch off and the battle switch as the row has it, the mana bar must follow
    // the key alone. Swapping the two afterwards shows that it obeys its own switch.
    g_bDisplayPetMPBar = false;
    services_.heldActions.clear();
    if (c.held) services_.heldActions.insert(QdEnergyGauge::GAUGE_KEY_ACTION);
    EXPECT_EQ(DrawsOf(battle) > 0, c.drawn) << c.what;
    EXPECT_EQ(DrawsOf(mana) > 0, c.held) << c.what << ": the pet's bar has its own switch";
    g_bDisplayPetMPBar = c.applied;
    g_bDisplayBattleHPBar = false;
    EXPECT_EQ(DrawsOf(mana) > 0, c.drawn) << c.what << " (pet)";
  }
}

TEST_F(EnergyGaugeTest, APetsManaBarShowsOnlyForTheOwnPet) {
  FakeUnit& player = Unit(0, 1, 1, UT_PLAYER);
  services_.player = &player;
  FakeUnit& mine = Pet(player.GetID());
  FakeUnit& other = Pet(Kt::GUID::Create());
  g_bDisplayPetMPBar = true;
  QdEnergyGauge own(&mine), foreign(&other);
  EXPECT_EQ(own.GetKind(), 6);
  // Ownership is decided by the pet's caller: one pet carries the player's identifier, the other a
  // newly created one.
  EXPECT_TRUE(own.IsMine());
  EXPECT_FALSE(foreign.IsMine());
  own.UpdatePosition(NiPoint3(10, 0, 10), world_.camera);
  foreign.UpdatePosition(NiPoint3(10, 0, 10), world_.camera);
  EXPECT_GT(DrawsOf(own), 0u);
  EXPECT_EQ(DrawsOf(foreign), 0u);
  services_.heldActions.insert(QdEnergyGauge::GAUGE_KEY_ACTION);
  EXPECT_EQ(DrawsOf(own), 0u) << "holding the key hides it";
}

TEST_F(EnergyGaugeTest, TimerGaugesEmptyOverTheirTimeCountingTheDelayOnce) {
  QdEnergyGaugeMan& gauges = QdEnergyGaugeMan::Instance();
  // The manager owns these three gauges; the test keeps plain pointers and leaves the freeing to
  // DestroyAll in TearDown.
  auto* life = static_cast<QdAliveTimeGauge*>(gauges.CreateAliveTimeNewGauge(10.0f));
  auto* none = static_cast<QdAliveTimeGauge*>(gauges.CreateAliveTimeNewGauge(0.0f));
  auto* install = static_cast<QdAliveTimeGauge*>(gauges.CreateInstallNewGauge(8.0f));
  EXPECT_EQ(life->GetKind(), 5);
  EXPECT_EQ(install->GetKind(), 0);
  EXPECT_EQ(DrawsOf(*life), 0u) << "not drawn before it is placed";
  // The life gauge is made at 0 s with 10 s and placed at 2 s, which leaves a span of 10 - 2 = 8
  // s. A second placement at 3 s must not take off another second.
  At(2.0f);
  life->UpdatePosition(NiPoint3(10, 0, 10), world_.camera);
  EXPECT_TRUE(life->IsStarted());
  // Both ends are seconds of the program's clock, some hundreds in: their
  // difference in single precision is 8 within a few units of the last place.
  EXPECT_NEAR(life->GetEndTime() - life->GetStartTime(), 8.0f, 1e-3f) << "the 2 s before placement come off";
  At(3.0f);
  life->UpdatePosition(NiPoint3(10, 0, 10), world_.camera);
  EXPECT_NEAR(life->GetEndTime() - life->GetStartTime(), 8.0f, 1e-3f) << "only the first placement";
  gauges.Update(At(5.0f), 0.0f);
  // 90 * 3 / 8 is 33.75, so a difference of one pixel either way allows for rounding. The install
  // gauge was made with 8 s and counts down without ever being placed.
  EXPECT_NEAR(BarOf(*life).m_usPixWidth, 33, 1) << "3 of 8 s left";
  EXPECT_EQ(BarOf(*none).m_usPixWidth, 0) << "no time, an empty bar";
  // A time of zero would make the ratio 0 / 0, which is not a number in floating point; the gauge
  // has to give an empty bar instead.
  EXPECT_FALSE(std::isnan(none->GetShownRatio()));
  EXPECT_NEAR(BarOf(*install).m_usPixWidth, 33, 1);
  life->SetValue(100, 100, 0);
  EXPECT_EQ(life->GetMaximum(), 0) << "values do not move a timer gauge";
  gauges.Update(At(11.0f), 0.0f);
  EXPECT_EQ(BarOf(*life).m_usPixWidth, 0);
  // An expired timer gauge is still drawn, with its bar at width 0; it does not take itself away.
  EXPECT_EQ(DrawsOf(*life), 2u) << "frame and bar";
}

TEST_F(EnergyGaugeTest, TheManagerMakesAndDestroysGauges) {
  QdEnergyGaugeMan& gauges = QdEnergyGaugeMan::Instance();
  EXPECT_EQ(gauges.CreateGauge(nullptr), nullptr);
  FakeUnit& hidden = Unit(0, 100, 100);
  // This ability set to 1 keeps a unit from getting any gauge, so callers of CreateGauge must
  // expect null for a valid unit too.
  hidden.SetAbil(QdEnergyGaugeMan::NO_GAUGE_ABIL, 1, false, false);
  EXPECT_EQ(gauges.CreateGauge(&hidden), nullptr);
  FakeUnit& boss = Unit(0, 100, 100);
  boss.SetAbil(4007, 3, false, false);
  QdEnergyGauge* bossGauge = gauges.CreateGauge(&boss);
  ASSERT_NE(bossGauge, nullptr);
  EXPECT_TRUE(bossGauge->IsBig());
  // The ground is asked when the gauge is made: the same boss now gets a plain gauge, while the
  // big one made before remains and both are counted.
  world_.attr = 2;
  QdEnergyGauge* plain = gauges.CreateGauge(&boss);
  EXPECT_FALSE(plain->IsBig()) << "grounds of attribute bit 2 show plain gauges";
  EXPECT_EQ(gauges.Count(), 2u);

  EngineLogCapture log(16);
  gauges.DestroyGauge(nullptr);
  EXPECT_EQ(log.Text(), "");
  // This gauge lives on the stack and was never the manager's, so DestroyGauge must report it and
  // leave it alone. Deleting it would free memory that was not allocated.
  QdEnergyGauge stranger;
  gauges.DestroyGauge(&stranger);
  EXPECT_TRUE(log.Saw("QdEnergyGaugeMan::DestroyGauge() Not Found Requested Gauge Object"));
  EXPECT_EQ(gauges.Count(), 2u);
  gauges.DestroyGauge(plain);
  EXPECT_EQ(gauges.Count(), 1u);
  // An actor that lets its gauge go after all gauges went (at shut-down)
  // hands over a pointer to freed memory: it is only compared.
  const IEnergyGauge* gone = gauges.CreateAliveTimeNewGauge(1.0f);
  gauges.DestroyAll();
  // The same message is already in the log from the stranger above, so the search starts at the
  // present end of the text and finds only a new report.
  const size_t reported = log.Text().size();
  gauges.DestroyGauge(gone);
  EXPECT_NE(log.Text().find("QdEnergyGaugeMan::DestroyGauge() Not Found Requested Gauge Object", reported),
            std::string::npos);
  EXPECT_EQ(gauges.Count(), 0u);
}

}  // namespace

namespace {

// Boss and elite windows with their icon and bar, and text 100 for the
// bar's caption.
class BossGaugeTest : public EnergyGaugeTest {
 protected:
  // The window files are written before ParseUI is called. Both windows have the same two
  // controls, so the helpers can find the bar in either by one name.
  void SetUp() override {
    EnergyGaugeTest::SetUp();
    WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
    WriteXml("Windows.xml", R"(<XUI>
      <FORM ID="FRM_MAIN_GAUGEBAR" W="100" H="20"><FORM ID="ICN_BOSS" W="8" H="8"/><ANI_BAR ID="BAR_HP" W="80" H="8"/></FORM>
      <FORM ID="FRM_BOSS_GAUGEBAR" W="100" H="20"><FORM ID="ICN_BOSS" W="8" H="8"/><ANI_BAR ID="BAR_HP" W="80" H="8"/></FORM>
    </XUI>)");
    ASSERT_TRUE(ParseUI("<UI/>"));
    previous_ = g_pkTT;
    g_pkTT = &texts_;
    texts_.SetText(100, L"%s %.0f%% %d/%d");
  }
  void TearDown() override {
    // The global must stop pointing at texts_ before the fixture, and the table with it, is
    // destroyed.
    g_pkTT = previous_;
    EnergyGaugeTest::TearDown();
  }
  FakeUnit& Boss(int32_t bossKind, int32_t hp = 100) {
    FakeUnit& unit = Unit(0, 100, hp);
    // Ability 4007 picks the window, 3 for a boss and 4 for an elite, and 50001 is the number that
    // ends up as the icon's custom data.
    unit.SetAbil(4007, bossKind, false, false);
    unit.SetAbil(2, 7, false, false);
    unit.SetAbil(50001, 42, false, false);
    return unit;
  }
  static XUI::CXUI_Wnd* Window(const wchar_t* id) {
    // A closed window may still be found among the active ones, so it is treated here like one
    // that is absent.
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(id);
    return window && !window->IsClosed() ? window : nullptr;
  }
  static XUI::CXUI_AniBar* BarIn(const wchar_t* id) {
    // The window has to be open, as the result of Window is used at once.
    return dynamic_cast<XUI::CXUI_AniBar*>(Window(id)->GetControl(L"BAR_HP"));
  }

  QdTextLookup texts_;
  QdTextLookup* previous_ = nullptr;
};

TEST_F(BossGaugeTest, ABossFillsItsWindowWithNameIconAndBar) {
  QdEnergyGaugeBig boss(&Boss(3, 80));
  EXPECT_EQ(QdEnergyGaugeBig::Current(), &boss);
  ASSERT_NE(Window(QdEnergyGaugeBig::BOSS_WINDOW), nullptr);
  EXPECT_EQ(Window(QdEnergyGaugeBig::BOSS_WINDOW)->Text(), L"Ogre");
  EXPECT_EQ(Window(QdEnergyGaugeBig::BOSS_WINDOW)->EventParam(), 0);
  XUI::CXUI_AniBar* bar = BarIn(QdEnergyGaugeBig::BOSS_WINDOW);
  EXPECT_EQ(bar->Max(), 100);
  EXPECT_EQ(bar->Now(), 80);
  // Text 100 takes the name, the percentage, the present value and the maximum, in that order.
  EXPECT_EQ(bar->Text(), L"Ogre 80% 80/100");
  int32_t icon = 0;
  ASSERT_TRUE(Window(QdEnergyGaugeBig::BOSS_WINDOW)->GetControl(L"ICN_BOSS")->CopyCustomDataTo(&icon, sizeof icon));
  EXPECT_EQ(icon, 42);

  boss.SetValue(100, 80, 30);
  EXPECT_EQ(bar->Now(), 30);
  QdEnergyGaugeBig::SetBossWindowAllowed(false);
  EXPECT_EQ(Window(QdEnergyGaugeBig::BOSS_WINDOW), nullptr) << "moving to another map";
  QdEnergyGaugeBig::SetBossWindowAllowed(true);
  ASSERT_NE(Window(QdEnergyGaugeBig::BOSS_WINDOW), nullptr);
  // The bar is looked up anew after the window was closed and opened, rather than through the
  // pointer taken before.
  EXPECT_EQ(BarIn(QdEnergyGaugeBig::BOSS_WINDOW)->Now(), 30) << "shown again, the value kept";
}

TEST_F(BossGaugeTest, AnEliteKeepsItsWindowAgainstABoss) {
  // Held by pointer so that the elite can be destroyed while the boss gauge lives on.
  auto elite = std::make_unique<QdEnergyGaugeBig>(&Boss(4));
  ASSERT_TRUE(elite->IsElite());
  ASSERT_NE(Window(QdEnergyGaugeBig::ELITE_WINDOW), nullptr);
  EXPECT_EQ(Window(QdEnergyGaugeBig::ELITE_WINDOW)->EventParam(), 4000);
  QdEnergyGaugeBig boss(&Boss(3));
  EXPECT_EQ(QdEnergyGaugeBig::Current(), elite.get());
  EXPECT_EQ(Window(QdEnergyGaugeBig::BOSS_WINDOW), nullptr);
  EXPECT_NE(Window(QdEnergyGaugeBig::ELITE_WINDOW), nullptr);
  elite.reset();
  // Destroying the elite closes its window but promotes nobody: Current stays null until the
  // waiting boss gauge gets its next value.
  EXPECT_EQ(QdEnergyGaugeBig::Current(), nullptr);
  EXPECT_EQ(Window(QdEnergyGaugeBig::ELITE_WINDOW), nullptr);
  boss.SetValue(100, 100, 90);
  EXPECT_EQ(QdEnergyGaugeBig::Current(), &boss) << "the next value takes the freed window";

  FakeUnit& untimed = Boss(4);
  // With ability 4010 at 1 and ability 2 at 0, the elite window's event parameter is 0 instead of
  // 4000. The window opens although the boss gauge is the current one.
  untimed.SetAbil(4010, 1, false, false);
  untimed.SetAbil(2, 0, false, false);
  QdEnergyGaugeBig timeless(&untimed);
  EXPECT_EQ(Window(QdEnergyGaugeBig::ELITE_WINDOW)->EventParam(), 0);
}

TEST_F(BossGaugeTest, TheBarCaptionIsCutAtTwoHundredSixtyCharacters) {
  struct Case {
    size_t nameLength;
    size_t captionLength;
  };
  // The caption is the name, then " 100% 100/100" (13 characters).
  const Case cases[] = {{246, 259}, {247, 260}, {248, 260}, {400, 260}};
  for (const Case& c : cases) {
    FakeUnit& unit = Boss(3);
    unit.SetName(std::wstring(c.nameLength, L'x'));
    // The gauge dies at the end of each pass and gives up the window, so the next name starts with
    // a free one.
    QdEnergyGaugeBig boss(&unit);
    ASSERT_NE(Window(QdEnergyGaugeBig::BOSS_WINDOW), nullptr) << c.nameLength;
    const std::wstring caption = BarIn(QdEnergyGaugeBig::BOSS_WINDOW)->Text();
    EXPECT_EQ(caption.size(), c.captionLength) << c.nameLength;
    EXPECT_EQ(caption.substr(0, 3), L"xxx") << c.nameLength;
  }
}

TEST_F(BossGaugeTest, ACaptionTextThatDoesNotFitStaysLiteral) {
  // The name comes first, so a text that begins with %d does not match the values; it is then
  // shown as it stands.
  texts_.SetText(100, L"%d of %s");
  QdEnergyGaugeBig boss(&Boss(3));
  EXPECT_EQ(BarIn(QdEnergyGaugeBig::BOSS_WINDOW)->Text(), L"%d of %s");
}

}  // namespace

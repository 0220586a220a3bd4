/*
 * The combo advisor is fed actions by hand, and the icons it places are checked for position,
 * transparency and scale. A fake player answers its questions from plain fields, and a manual
 * clock decides when blinking, bursts and the end of a chain are due. Entered actions form the
 * chain, with the newest at the back; hints for the next action hang on that newest entry as its
 * children. Positions are fractions of the screen, so the expected numbers come from pixel sizes
 * divided by 1000 or 500.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "base/util/ClockService.h"
#include "client/ui/QdComboAdvisor.h"
#include "client/ui/tests/UISceneFixture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/system/NiSystemClock.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

using Node = QdComboAdvisor::ComboHintNode;

class FakeAdvisorPlayer : public QdComboAdvisorPlayer {
 public:
  bool HasPilot() override { return pilot; }
  bool HasActor() override { return actor; }
  // An action counts as a combo when its name begins with "combo"; searching backwards from
  // position 0 can match only there.
  bool IsComboAction(const std::string& action, bool) override { return action.rfind("combo", 0) == 0; }
  int32_t AbilityType1() override { return ability1; }
  bool UsesOldCombo() override { return oldCombo; }
  bool CanEnter(const std::string&) override { return canEnter; }
  bool FacesLeft() override { return left; }

  bool pilot = true, actor = true, oldCombo = false, canEnter = true, left = true;
  int32_t ability1 = 0;
};

// The advisor on a 1000 x 500 screen over a tree of 50 x 20 keys: "a"
// to "f" and "combo" serve both facings, "leftonly" only the left.
class ComboAdvisorTest : public uitest::UISceneTest {
 protected:
  ComboAdvisorTest() : UISceneTest(false, 1000, 500) {}
  void SetUp() override {
    UISceneTest::SetUp();
    // The clock is set by hand before the engine time is first read here, so later times depend
    // only on the steps a test makes.
    clock_.SetTick(100000);
    NiSystemSeconds();
    advisor_.Init();
    std::string xml = "<ROOT><COMBO_TREE_ICON>";
    // The rectangle is left, top, width and height, so each key is 50 x 20 pixels wherever it lies
    // in the image.
    for (const char* id : {"a", "b", "c", "d", "e", "f", "combo"})
      xml += std::string("<ACTION ID=\"") + id + "\" IconRect=\"10,20,50,20\"/>";
    xml += "<ACTION ID=\"leftonly\" DIR=\"LEFT\" AlwaysBlink=\"1\" IconRect=\"0,0,50,20\"/></COMBO_TREE_ICON></ROOT>";
    TiXmlDocument document;
    document.Parse(xml.c_str());
    advisor_.ParseXml(document.RootElement());
    advisor_.SetPlayer(&player_);
  }
  void TearDown() override {
    advisor_.Terminate();
    UISceneTest::TearDown();
  }
  // Moves the clock on by so many milliseconds and returns the engine's time in seconds, ready for
  // Update; 0 just reads the present time.
  float After(uint32_t ms) {
    clock_.SetTick(clock_.Tick() + ms);
    return NiSystemSeconds();
  }
  static float X(const Node& node) { return node.icons[QdComboAdvisor::ICON_LEFT]->GetTranslate().x; }
  // Reads the colour of the icon's first element at its first vertex, and takes that as the
  // transparency of the whole icon.
  static float Alpha(const Node& node, int icon = QdComboAdvisor::ICON_LEFT) {
    NiColorA colour;
    static_cast<NiScreenElementsData*>(node.icons[static_cast<size_t>(icon)]->GetModelData())->GetColor(0, 0, colour);
    return colour.a;
  }

  // Members are destroyed in reverse order, so the clock and the player are still there while the
  // advisor goes.
  Kt::ManualClock clock_;
  FakeAdvisorPlayer player_;
  QdComboAdvisor advisor_;
};

TEST_F(ComboAdvisorTest, TheTreeIsReadWithReportsForUnknownTagsAndAttributes) {
  QdComboAdvisor advisor;
  EngineLogCapture errors(8);
  TiXmlDocument document;
  document.Parse(R"(<ROOT><WRONG/><COMBO_TREE_ICON>
      <ACTION ID="x" DIR="LEFT" AlwaysBlink="1" IconRect="1,2,3,4" Colour="red"/><OTHER/><ACTION/>
    </COMBO_TREE_ICON></ROOT>)");
  advisor.ParseXml(document.RootElement());
  // Two entries, since an ACTION without any attributes is still added. The unknown tag beside the
  // list is reported, while the one inside it is passed over silently.
  ASSERT_EQ(advisor.Icons().size(), 2u);
  const QdComboAdvisor::ComboTreeIcon& icon = advisor.Icons().front();
  EXPECT_EQ(icon.id, "x");
  EXPECT_EQ(icon.dir, "LEFT");
  EXPECT_EQ(icon.left, 1);
  EXPECT_EQ(icon.top, 2);
  // Width and height are turned into edges: 1 + 3 = 4 and 2 + 4 = 6.
  EXPECT_EQ(icon.right, 4);
  EXPECT_EQ(icon.bottom, 6);
  EXPECT_TRUE(errors.Saw("XmlParse: Incoreect Tag 'WRONG'"));
  EXPECT_TRUE(errors.Saw("XmlParse: Incoreect Attr 'Colour'"));
  EXPECT_FALSE(errors.Saw("OTHER"));
}

TEST_F(ComboAdvisorTest, SixEntriesKeepFiveEachOlderOneAndAHalfWidthsLeft) {
  for (const char* action : {"a", "b", "c", "d", "e", "f"}) advisor_.OnNewActionEnter(action, false);
  // The sixth entry pushes out the oldest, "a", so the front of the chain is now "b".
  ASSERT_EQ(advisor_.Chain().size(), 5u);
  EXPECT_EQ(advisor_.Chain().front()->name, "b");
  const Node& newest = *advisor_.Chain().back();
  EXPECT_EQ(newest.state, QdComboAdvisor::ENTERED);
  EXPECT_FLOAT_EQ(X(newest), 0.5f);
  EXPECT_FLOAT_EQ(newest.icons[QdComboAdvisor::ICON_LEFT]->GetTranslate().y, 0.8f);
  // Keys 50 pixels wide on 1000: each older one 0.075 further left.
  auto older = std::next(advisor_.Chain().rbegin());
  EXPECT_EQ((*older)->state, QdComboAdvisor::PREVIOUS);
  EXPECT_NEAR(X(**older), 0.425f, 1e-6f);
  // The front is four places behind the newest: 0.5 - 0.3 = 0.2.
  EXPECT_NEAR(X(*advisor_.Chain().front()), 0.5f - 4 * 0.075f, 1e-5f);
}

TEST_F(ComboAdvisorTest, HintsStackToTheRightAndStopAtTen) {
  // A hint needs an entry to hang on, so without one the call does nothing.
  advisor_.AddNextAction("b");
  EXPECT_TRUE(advisor_.Chain().empty()) << "no entry yet";
  advisor_.OnNewActionEnter("a", false);
  for (int i = 0; i < 11; ++i) advisor_.AddNextAction("b");
  const Node& parent = *advisor_.Chain().back();
  EXPECT_EQ(parent.childCount, 10) << "an eleventh hint is ignored";
  const Node& first = *parent.children[0];
  EXPECT_EQ(first.state, QdComboAdvisor::HINT);
  // One key width of 0.05 and a gap of half a key to the right of the parent: 0.575.
  EXPECT_NEAR(X(first), 0.5f + 0.05f + 0.025f, 1e-6f);
  // Parent 20 / 500 high; ten hints 36 pixels apart centred on it.
  const float y0 = 0.8f + 0.02f - (10 * 36 / 500.0f) / 2;
  // The parent's middle is at 0.82 and the ten hints are 0.72 high, so the first starts at 0.46
  // and the fourth at 0.46 + 3 * 0.072 = 0.676.
  EXPECT_NEAR(first.icons[QdComboAdvisor::ICON_LEFT]->GetTranslate().y, y0, 1e-5f);
  EXPECT_NEAR(parent.children[3]->icons[QdComboAdvisor::ICON_LEFT]->GetTranslate().y, y0 + 3 * 36 / 500.0f, 1e-5f);
  EXPECT_FLOAT_EQ(Alpha(first), 0.5f);
  // Only the hints are removed. The entry itself stays in the chain, so the reference to it can
  // still be used.
  advisor_.ClearNextAction();
  EXPECT_EQ(parent.childCount, 0);
  player_.canEnter = false;
  advisor_.AddNextAction("b");
  EXPECT_EQ(parent.childCount, 0);
}

TEST_F(ComboAdvisorTest, TheOldComboModeAndHighAbilitiesHideActions) {
  const struct {
    bool oldCombo;
    int32_t ability;
    const char* action;
    bool shown;
  } cases[] = {
      {true, 0, "combo", false}, {false, 0, "combo", true}, {true, 0, "a", true},
      {false, 10, "a", false},   {false, 10, "combo", true}, {false, 0, "leftonly", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.action) + (c.oldCombo ? " old" : "") + std::to_string(c.ability));
    // The chain is emptied for each case, so its size speaks for this one action alone.
    advisor_.ResetComboAdvisor();
    player_.oldCombo = c.oldCombo;
    player_.ability1 = c.ability;
    advisor_.OnNewActionEnter(c.action, false);
    EXPECT_EQ(advisor_.Chain().size(), c.shown ? 1u : 0u);
  }
  // Mode and ability go back to values that show "a", which leaves the missing actor as the only
  // reason for an empty chain.
  player_.oldCombo = false;
  player_.ability1 = 0;
  player_.actor = false;
  advisor_.ResetComboAdvisor();
  advisor_.OnNewActionEnter("a", false);
  EXPECT_TRUE(advisor_.Chain().empty()) << "without the actor nothing is kept";
}

TEST_F(ComboAdvisorTest, ABlinkingHintAlternatesAndPulses) {
  advisor_.OnNewActionEnter("a", false);
  advisor_.AddNextAction("b");
  const Node& hint = *advisor_.Chain().back()->children[0];
  float t = After(0);
  // A blinking hint changes between full and half transparency from one update to the next,
  // starting with full.
  advisor_.Update(t, 0);
  EXPECT_FLOAT_EQ(Alpha(hint), 1.0f);
  advisor_.Update(After(16), 0);
  EXPECT_FLOAT_EQ(Alpha(hint), 0.5f);
  advisor_.Update(After(100), 0);
  EXPECT_FLOAT_EQ(hint.scaleStart, 0.8f) << "the first shrink from 1.2 is done";
  advisor_.Update(After(16), 0);
  EXPECT_FLOAT_EQ(hint.scaleTarget, 1.2f) << "a pulse back up begins";
  advisor_.SetHintBlink(false);
  advisor_.Update(After(16), 0);
  advisor_.Update(After(16), 0);
  EXPECT_FLOAT_EQ(Alpha(hint), 0.5f) << "no longer blinking";
}

TEST_F(ComboAdvisorTest, TheBurstPlaysBrieflyOrWhileChargingAndTheChainEndsAfterItsLife) {
  advisor_.OnNewActionEnter("a", true);
  // The action is entered as charging, so the burst goes on past its usual 0.2 s. Each 300 ms step
  // moves it one frame, and after the fourth it begins again.
  const int frames[] = {1, 2, 3, 4, 1};
  for (int frame : frames) {
    advisor_.Update(After(300), 0);
    EXPECT_EQ(advisor_.BurstFrame(), frame);
  }
  // Five steps of 300 ms and these 1400 make 2.9 s, just inside the life of 3 s; the next 200 ms
  // go past it.
  advisor_.Update(After(1400), 0);
  ASSERT_EQ(advisor_.Chain().size(), 1u);
  advisor_.Update(After(200), 0);
  EXPECT_TRUE(advisor_.Chain().empty()) << "3 s after it was entered";

  advisor_.OnNewActionEnter("a", false);
  advisor_.OnNewActionEnter("b", false);
  advisor_.SetFinal(true);
  advisor_.Update(After(500), 0);
  EXPECT_FLOAT_EQ(Alpha(*advisor_.Chain().back(), QdComboAdvisor::ICON_HIT), 0.0f) << "no burst after 0.2 s";
  EXPECT_FLOAT_EQ(Alpha(*advisor_.Chain().front()), 0.5f) << "an older entry turns half transparent";
  // With the 500 ms before and the 10 after, 1.11 s have passed, more than the one second a final
  // chain has.
  advisor_.Update(After(600), 0);
  advisor_.Update(After(10), 0);
  EXPECT_TRUE(advisor_.Chain().empty()) << "a final chain lives 1 s";
}

}  // namespace

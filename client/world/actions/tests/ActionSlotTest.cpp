/*
 * Checks how the ITEM entries of a SLOT element turn into animation choices, defaults, sounds and
 * further attributes looked up by name. Four of the tests parse a small text through SlotOfXml and
 * query the slot directly; the last goes through the installed reader and copy functions. A query
 * reports success by its return value and hands the answer back through a reference argument.
 * Weighted choices are pinned by a ScriptedRandom that has to be alive during the query, since the
 * slot is never handed one.
 */
#include "client/world/actions/QdActionSlot.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <memory>

#include "base/files/XmlText.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// The slot of a SLOT element's text; null when the parse fails.
std::unique_ptr<QdActionSlot> SlotOfXml(const std::string& text, bool* parsed = nullptr) {
  TiXmlDocument document;
  EXPECT_TRUE(Kt::ParseXmlText(text, document));
  auto slot = std::make_unique<QdActionSlot>();
  const bool ok = slot->ParseXml(document.RootElement());
  // The slot is returned even after a failed parse, so a test can look at what the parse had read
  // up to the failure.
  if (parsed != nullptr) *parsed = ok;
  return slot;
}

}  // namespace

// Items whose names differ only in case form one group: "RUN" finds both, and their weights add up
// to 30 + 70 = 100.
TEST(QdActionSlot, WeightedChoiceAcrossNameCase) {
  const auto slot = SlotOfXml(R"(<SLOT><ITEM NAME="Run" ANIMATION="11" RANDOM="30"/>
                                       <ITEM NAME="run" ANIMATION="12" RANDOM="70"/></SLOT>)");
  // Draws below 30 of 100 take the first, the rest the second.
  struct Case {
    uint32_t draw;
    int32_t sequence;
  };
  // 29 and 30 sit on either side of the first item's weight, 0 and 99 at the ends of the range.
  for (const Case& c : {Case{0, 11}, Case{29, 11}, Case{30, 12}, Case{99, 12}}) {
    ScriptedRandom random({c.draw});
    int32_t sequence = 0;
    ASSERT_TRUE(slot->GetAnimation("RUN", sequence, false));
    EXPECT_EQ(sequence, c.sequence) << c.draw;
  }
}

// Without weights the first item is taken. Once one item has a weight, an item of weight 0 cannot
// be drawn, so draws 0 to 49 of a total of 50 give the second. A true last argument skips the
// weighing and takes the first.
TEST(QdActionSlot, WeightsZeroAndFirstOnly) {
  const auto unweighted = SlotOfXml(R"(<SLOT><ITEM NAME="idle" ANIMATION="1"/><ITEM NAME="idle" ANIMATION="2"/></SLOT>)");
  const auto halfWeighted =
      SlotOfXml(R"(<SLOT><ITEM NAME="idle" ANIMATION="1"/><ITEM NAME="idle" ANIMATION="2" RANDOM="50"/></SLOT>)");
  for (uint32_t draw : {0u, 25u, 49u}) {
    ScriptedRandom random({draw});
    int32_t sequence = 0;
    ASSERT_TRUE(unweighted->GetAnimation("idle", sequence, false));
    EXPECT_EQ(sequence, 1);
    ASSERT_TRUE(halfWeighted->GetAnimation("idle", sequence, false));
    EXPECT_EQ(sequence, 2);
    ASSERT_TRUE(halfWeighted->GetAnimation("idle", sequence, true));
    EXPECT_EQ(sequence, 1);
  }
  // 77 is no item's sequence, so finding it again shows that a failed lookup leaves the argument
  // untouched.
  int32_t sequence = 77;
  EXPECT_FALSE(halfWeighted->GetAnimation("walk", sequence, false));
  EXPECT_EQ(sequence, 77);
}

TEST(QdActionSlot, NamelessItemFailsAndKeepsEarlierItems) {
  bool parsed = true;
  const auto slot = SlotOfXml(R"(<SLOT><ITEM NAME="walk" ANIMATION="3"/><ITEM ANIMATION="4"/>
                                       <ITEM NAME="run" ANIMATION="5"/></SLOT>)",
                              &parsed);
  EXPECT_FALSE(parsed);
  int32_t sequence = 0;
  EXPECT_TRUE(slot->GetAnimation("walk", sequence, true));
  EXPECT_EQ(sequence, 3);
  // "run" stands after the nameless item: parsing stops there instead of skipping it.
  EXPECT_FALSE(slot->GetAnimation("run", sequence, true));
}

TEST(QdActionSlot, DefaultsSoundsAndAttributes) {
  const auto slot = SlotOfXml(R"(<SLOT>
      <ITEM NAME="hit" ANIMATION="7" DEFAULT="-2" SOUND="first" VOLUME="0.5, 200" FIRE_EFFECT="fx" SPEED="1.5"/>
      <ITEM NAME="hit" ANIMATION="8" DEFAULT="9" SOUND="second" VOLUME="1, 2, 3" COLOR="red"/>
      <ITEM NAME="hit" ANIMATION="10" DEFAULT="11"/>
      <OTHER/></SLOT>)");
  int32_t sequence = 0;
  // The negative DEFAULT is passed over and the next one wins, so the answer is 9, not -2 or 11.
  ASSERT_TRUE(slot->GetDefaultAnimation("HIT", sequence));
  EXPECT_EQ(sequence, 9);
  QdActionSlot::SSound sound;
  ASSERT_TRUE(slot->GetSoundInfo("hit", sound));
  EXPECT_EQ(sound.kSoundID, "first");
  EXPECT_FLOAT_EQ(sound.fVolume, 0.5f);
  EXPECT_FLOAT_EQ(sound.fMinDistance, 200.0f);
  // "0.5, 200" gives two of the three numbers, so the largest distance keeps its default of 30000.
  // The second item's full triple is not consulted.
  EXPECT_FLOAT_EQ(sound.fMaxDistance, 30000.0f);

  std::string value;
  EXPECT_TRUE(slot->GetAnimationInfo("hit", 0, "FIRE_EFFECT", value));
  EXPECT_EQ(value, "fx");
  // 0 and -2 are no item's ANIMATION, yet both reach the first item's attributes. A positive
  // number has to match an ANIMATION, as 8 does and 42 does not.
  EXPECT_TRUE(slot->GetAnimationInfo("hit", -2, "SPEED", value));
  EXPECT_EQ(value, "1.5");
  EXPECT_TRUE(slot->GetAnimationInfo("hit", 8, "COLOR", value));
  EXPECT_EQ(value, "red");
  EXPECT_FALSE(slot->GetAnimationInfo("hit", 10, "COLOR", value));
  EXPECT_FALSE(slot->GetAnimationInfo("hit", 42, "FIRE_EFFECT", value));

  const std::unique_ptr<QdActionSlot> clone = slot->Clone();
  ASSERT_TRUE(clone->GetDefaultAnimation("hit", sequence));
  EXPECT_EQ(sequence, 9);
}

// Definitions read their SLOT element through the installed reader and copy
// it with the definition; a slot that cannot be read is none.
TEST(QdActionSlot, DefinitionsReadAndCopyTheirSlotThroughTheInstalledReader) {
  // The seams go back however the test ends.
  struct SKept {
    // A copy taken before the reader is installed; Seams() returns a shared object that other
    // tests use too.
    WorldObjectSeams kSeams = worldobject::Seams();
    ~SKept() { worldobject::Seams() = kSeams; }
  } kKept;
  InstallActionSlotReader();
  const WorldObjectSeams& kSeams = worldobject::Seams();
  ASSERT_TRUE(kSeams.readActionSlot && kSeams.copyActionSlot);
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText(R"(<SLOT><ITEM NAME="walk" ANIMATION="3"/></SLOT>)", document));
  const std::shared_ptr<QdActionSlot> slot = kSeams.readActionSlot(document.RootElement(), nullptr);
  ASSERT_NE(slot, nullptr);
  const std::shared_ptr<QdActionSlot> copy = kSeams.copyActionSlot(*slot);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, slot);
  int32_t sequence = 0;
  EXPECT_TRUE(copy->GetAnimation("walk", sequence, true));
  EXPECT_EQ(sequence, 3);
  TiXmlDocument nameless;
  ASSERT_TRUE(Kt::ParseXmlText(R"(<SLOT><ITEM ANIMATION="3"/></SLOT>)", nameless));
  // The reader gives null for a failed parse, unlike SlotOfXml, which hands over the partly filled
  // slot.
  EXPECT_EQ(kSeams.readActionSlot(nameless.RootElement(), nullptr), nullptr);
}

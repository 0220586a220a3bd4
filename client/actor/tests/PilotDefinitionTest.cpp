/*
 * Feeds literal XML to the pilot's parser and checks the input slots, combo tables and error
 * messages that come out. The fixture parses the text into a document, hands its first node to the
 * pilot, and a recorder declared beside the pilot collects what was reported. Unknown attributes,
 * elements and tags must be reported without failing the parse, so most tests compare both the
 * tables and the messages. The last test goes through the class list and the pilot registry
 * instead, where a unit's abilities choose the file to read.
 */
#include "client/actor/QdPilot.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <iterator>
#include <string>

#include "base/files/XmlText.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

class PilotDefinitionTest : public ::testing::Test {
 protected:
  // The document dies when this returns, so what the tests read from the pilot later must have
  // been copied out of it.
  bool Parse(const std::string& xml) {
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText(xml, document));
    return pilot.ParseXml(document.FirstChild());
  }

  // Walks the list without a bounds check: the caller must have asserted the size first, or a
  // short list is read past its end.
  static const QdPilot::SInputSlotInfo& SlotAt(const QdPilot::CONT_INPUT_SLOT& slots, size_t index) {
    return *std::next(slots.begin(), static_cast<long>(index));
  }

  // Declared before the pilot, so it is built first and outlives the pilot's destruction.
  ClientServicesRecorder recorder;
  QdPilot pilot;
};

TEST_F(PilotDefinitionTest, InputSlots) {
  ASSERT_TRUE(Parse(
      "<PILOT NAME='p'><INPUT>"
      "<SLOT ACTION-ID='a_run' INPUT='1121' USERDATA='DIR_UP' RECORD='TRUE' ENABLE='FALSE' DELAY='3'"
      " TARGET_TYPE='1' WEAPON_TYPE='2'/>"
      "<SLOT INPUT='1045' WRONG='x' ACTION-ID='a_attack'/>"
      "<SLOT ACTION-ID='m1' MOUNTEDPET='TRUE'/><SLOT ACTION-ID='m2' MOUNTEDPET='true'/>"
      "<SLOT ACTION-ID='m3' MOUNTEDPET='1'/><SLOT ACTION-ID='n1' MOUNTEDPET='True'/>"
      "<SLOT ACTION-ID='n2' USERDATA='dir_up'/>"
      "</INPUT></PILOT>"));
  const QdPilot::CONT_INPUT_SLOT& slots = pilot.GetInputSlots();
  // Seven slots are written. The MOUNTEDPET values TRUE, true and 1 send three to the mounted
  // list; True is not among the accepted spellings, so n1 stays here.
  ASSERT_EQ(slots.size(), 4u);
  const QdPilot::SInputSlotInfo& run = SlotAt(slots, 0);
  EXPECT_EQ(run.kActionID, "a_run");
  EXPECT_EQ(run.iUKey, 1121);
  EXPECT_EQ(run.iDirection, 4);
  EXPECT_TRUE(run.bRecord);
  EXPECT_FALSE(run.bEnable);
  EXPECT_EQ(run.iTargetType, 1);
  EXPECT_EQ(run.iWeaponType, 2);
  // An unknown attribute ends the scan; the slot is kept as read so far.
  EXPECT_EQ(SlotAt(slots, 1).iUKey, 1045);
  // Attributes are taken in document order: INPUT stands before WRONG and is read, while ACTION-ID
  // comes after it and stays empty.
  EXPECT_EQ(SlotAt(slots, 1).kActionID, "");
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.xmlErrors, "QdPilot::ParseXml: XmlParse: Incoreect Attr 'WRONG'"));
  EXPECT_EQ(SlotAt(slots, 2).kActionID, "n1");
  // Direction names are case-sensitive: DIR_UP gave 4 above, dir_up gives 0.
  EXPECT_EQ(SlotAt(slots, 3).iDirection, 0);
  ASSERT_EQ(pilot.GetMountedInputSlots().size(), 3u);
  EXPECT_EQ(SlotAt(pilot.GetMountedInputSlots(), 2).kActionID, "m3");
}

TEST_F(PilotDefinitionTest, ElementAndTagFaultsAreReportedAndSkipped) {
  ASSERT_TRUE(Parse(
      "<PILOT NAME='p' COLOR='red' SIZE='2'>"
      "<INPUT><SLOT ACTION-ID='a'/><KEY/><SLOT ACTION-ID='b'/></INPUT>"
      "<EXTRA/><INPUT><SLOT ACTION-ID='c'/></INPUT>"
      "</PILOT>"));
  // The whole list is compared, so SIZE must not appear: attribute reading ends at the first
  // unknown name, COLOR. An unknown element is merely passed over, and the INPUT after EXTRA is
  // still read.
  EXPECT_EQ(recorder.errors, (std::vector<std::string>{"QdPilot::ParseXml: QdPilot : unknown attribute tag : COLOR",
                                                       "QdPilot::ParseXml: QdPilot : unknown element tag - EXTRA"}));
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.xmlErrors, "QdPilot::ParseXml: XmlParse: Incoreect Tag 'KEY'"));
  ASSERT_EQ(pilot.GetInputSlots().size(), 2u);  // b is after the bad tag
  EXPECT_EQ(SlotAt(pilot.GetInputSlots(), 1).kActionID, "c");
}

TEST_F(PilotDefinitionTest, ComboTransitionsAndTheSameStateCheck) {
  ASSERT_TRUE(Parse(
      "<PILOT><COMBO_LIST>"
      "<ACTION SKILL_NO='100' TRANSIT_ACTION='101' WEAPON_TYPE='3'>"
      "<KEY U_KEY='1045' U_KEY_STATE='1' U_KEY_TIME='1500'/><KEY U_KEY='1046' U_KEY_STATE='2'/></ACTION>"
      "<ACTION SKILL_NO='100' TRANSIT_ACTION='102'><K U_KEY='1045' U_KEY_STATE='1' U_KEY_TIME='1500'/></ACTION>"
      "<ACTION SKILL_NO='100' TRANSIT_ACTION='103'><K U_KEY='1045' U_KEY_STATE='2'/></ACTION>"
      "<ACTION SKILL_NO='200' TRANSIT_ACTION='201' COMBO_CONNECT='1'><K U_KEY='1'/></ACTION>"
      "<ACTION SKILL_NO='200' TRANSIT_ACTION='202' COMBO_CONNECT='2'><K U_KEY='1'/></ACTION>"
      "</COMBO_LIST></PILOT>"));
  const QdPilot::CONT_COMBO& combos = pilot.GetComboTable();
  ASSERT_EQ(combos.count(100), 1u);
  const QdPilot::CONT_TRANSIT& transits = combos.at(100);
  ASSERT_EQ(transits.size(), 3u);  // the same state is reported, and kept
  const QdPilot::SComboTransit& first = transits.front();
  EXPECT_EQ(first.iTransitAction, 101);
  EXPECT_EQ(first.iWeaponType, 3);
  ASSERT_EQ(first.kConditions.size(), 2u);
  // The file gives milliseconds and the table keeps seconds: 1500 becomes 1.5.
  EXPECT_FLOAT_EQ(first.kConditions[0].fUKeyTime, 1.5f);
  EXPECT_EQ(first.kConditions[1].fUKeyTime, 0.0f);  // a missing time is 0, whatever came before
  EXPECT_EQ(first.kConditions[1].iUKeyState, 2);
  // The message prints the time as a whole number, so 1.5 shows as 1. Transit 103 differs in its
  // key state and is not reported.
  EXPECT_TRUE(ClientServicesRecorder::Has(
      recorder.xmlErrors, "QdPilot::InsertComboData: Fail Insert Combo Skill [100]->[102]: Same State - UKey[1045] / "
                          "KeyState[1] / KeyTime[1]"));
  // Connected combos go to their own table; with other transit actions
  // their conditions do not make the same state.
  ASSERT_EQ(pilot.GetConnectComboTable().count(200), 1u);
  EXPECT_EQ(pilot.GetConnectComboTable().at(200).size(), 2u);
  size_t sameStates = 0;
  for (const std::string& line : recorder.xmlErrors) sameStates += line.find("Same State") != std::string::npos;
  EXPECT_EQ(sameStates, 1u);
}

TEST_F(PilotDefinitionTest, AWrongTagEndsTheComboList) {
  ASSERT_TRUE(Parse(
      "<PILOT><COMBO_LIST><ACTION SKILL_NO='1'/><COMBO SKILL_NO='2'/><ACTION SKILL_NO='3'/></COMBO_LIST></PILOT>"));
  // Skill 1 counts although it has no key conditions; skill 3 stands after the wrong tag and is
  // not read.
  EXPECT_EQ(pilot.GetComboTable().size(), 1u);
  EXPECT_TRUE(
      ClientServicesRecorder::Has(recorder.xmlErrors, "QdPilot::ParseComboData: XmlParse: Incoreect Tag 'COMBO'"));
}

TEST_F(PilotDefinitionTest, ManySiblingsAreReadWithoutDeepCalls) {
  std::string xml = "<PILOT>";
  // A reader that called itself for the next sibling would nest 100000 calls here and could
  // exhaust the stack.
  for (int i = 0; i < 100000; ++i) xml += "<INPUT/>";
  xml += "<INPUT><SLOT ACTION-ID='last'/></INPUT></PILOT>";
  ASSERT_TRUE(Parse(xml));
  ASSERT_EQ(pilot.GetInputSlots().size(), 1u);
}

TEST_F(PilotDefinitionTest, SlotEdits) {
  ASSERT_TRUE(Parse(
      "<PILOT><INPUT><SLOT ACTION-ID='a1' INPUT='1045' WEAPON_TYPE='2'/><SLOT ACTION-ID='a2' INPUT='1045'/>"
      "</INPUT></PILOT>"));
  pilot.SetInputSlot(1045, "b_any", 0);  // weapon type 0 matches the first slot
  EXPECT_EQ(SlotAt(pilot.GetInputSlots(), 0).kActionID, "b_any");
  pilot.SetInputSlot(1045, "b_three", 3);  // no slot of weapon 3: a new one
  ASSERT_EQ(pilot.GetInputSlots().size(), 3u);
  EXPECT_EQ(SlotAt(pilot.GetInputSlots(), 2).iWeaponType, 3);
  EXPECT_TRUE(SlotAt(pilot.GetInputSlots(), 2).bEnable);
  // Removes one slot, the first with this key. The second slot of key 1045 is left and moves to
  // the front with its name a2 unchanged.
  pilot.RemoveInputSlot(1045);
  ASSERT_EQ(pilot.GetInputSlots().size(), 2u);
  EXPECT_EQ(SlotAt(pilot.GetInputSlots(), 0).kActionID, "a2");
  pilot.RemoveInputSlot(9999);
  EXPECT_EQ(pilot.GetInputSlots().size(), 2u);
}

// A pilot bound to a unit of the test's own, which it lets go unreleased.
class BoundPilot : public QdPilot {
 public:
  explicit BoundPilot(CUnit* unit) { m_pkUnit = unit; }
  // Runs before the base destructor, which then finds no unit bound; the unit is a local of the
  // test.
  ~BoundPilot() override { m_pkUnit = nullptr; }
};

TEST(PilotReload, ReadsThePilotFileOfTheUnitsClassAndGender) {
  ClientServicesRecorder recorder;
  recorder.files["ClassNo.xml"] = "<CLASS><ITEM NO='7' ID='c_hunter' PILOT_PATH='Pilot/hunter'/></CLASS>";
  recorder.files["Pilot/hunter_female.xml"] = "<PILOT><INPUT><SLOT ACTION-ID='female'/></INPUT></PILOT>";
  FakeUnit unit;
  BoundPilot pilot(&unit);
  EXPECT_EQ(pilot.GetAbil(2), 0);
  // Ability 2 picks the ITEM with NO 7 and so the path Pilot/hunter; ability 3 with value 2 leads
  // to the file ending in _female.xml.
  unit.CAbilObject::SetAbil(2, 7);
  unit.CAbilObject::SetAbil(3, 2);
  Kt::TSingleton<QdPilotMan>::Instance().ReadClassID("ClassNo.xml");
  TiXmlDocument document;
  Kt::ParseXmlText("<PILOT><INPUT><SLOT ACTION-ID='old'/></INPUT></PILOT>", document);
  pilot.ParseXml(document.FirstChild());
  // Replaces the definition instead of adding to it: the slot old, parsed just before, must be
  // gone.
  pilot.ReloadClassXml();
  ASSERT_EQ(pilot.GetInputSlots().size(), 1u);
  EXPECT_EQ(pilot.GetInputSlots().front().kActionID, "female");
  // Without a unit the answer is -1, which differs from the 0 of a bound unit whose ability is not
  // set.
  EXPECT_EQ(QdPilot().GetAbil(2), -1);
}

}  // namespace

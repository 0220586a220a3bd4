// The messages, sounds, cool times and help triggers of one item change.
#include <string>

#include "base/memory/TSingleton.h"
#include "client/net/state/ModifyItem.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/TableDataSeams.h"

namespace {

using nettest::FilledGuid;

constexpr int32_t kPotion = 100;
constexpr int32_t kSword = 200;
// Equipment whose name number has no definition string.
constexpr int32_t kNameless = 250;
// Equipment: the equip bit of the type mask and an equip position.
constexpr int16_t kEquipType = 2;

// All items share the GUID filled with 0x1D, which shows up as 1D where a call logs the item's
// GUID. The count in the item stays 1; the change in count is passed to ModifyItem separately.
QdBase_Item ItemOf(int32_t itemNo) {
  QdBase_Item item;
  item.Guid(FilledGuid(0x1D));
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

// Sets up a small item table, the message texts and a player with GUID 1, so that ModifyItem calls
// for that GUID concern the player.
class ModifyItemTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    // A row starts with the item number and its name number. In the two equipment rows entry 564
    // holds the number of the equip message, 90 for the sword and 91 for the nameless item; the
    // potion has no such entry.
    ItemDefRows({{kPotion, 300, 0, 0, {{5014, 100000000}, {2012, 5000}, {112, 1}}}, {kSword, 200, kEquipType, 0x4, {{5002, 0x2}, {564, 90}}},
                 {kNameless, 299, kEquipType, 0x4, {{5002, 0x2}, {564, 91}}}});
    // Gain, loss and quest loss have two texts, one with a count and one without. The tests tell
    // by the "x" which of the two was chosen.
    Text(700043, L"got %s x%d");
    Text(700042, L"got %s");
    Text(700046, L"lost %s");
    Text(700047, L"lost %s x%d");
    Text(700511, L"quest took %s");
    Text(700512, L"quest took %s x%d");
    ports.playerGuid = FilledGuid(1);
    // Pilot, actor and player are linked by hand, and the pilot is registered under the same GUID
    // as ports.playerGuid.
    actor_.pilot = &pilot_;
    pilot_.actor = &actor_;
    pilot_.player = &player_;
    ports.pilotObjects[FilledGuid(1)] = &pilot_;
    // The name number is looked up in the table at each call. For an item without a definition the
    // answer is false and nameNo keeps its value.
    Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = [](int itemNo, int& nameNo) {
      const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
      if (def != nullptr) nameNo = def->GetNameNo();
      return def != nullptr;
    };
  }

  void TearDown() override {
    // The seam lives in a singleton that outlasts the fixture, so it is cleared here or the next
    // test would inherit this lookup.
    Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = nullptr;
    DispatchTest::TearDown();
  }

  // pilot_ is given the address of unit_. Members are destroyed in reverse order, so with unit_
  // declared first it outlives the pilot.
  nettest::TestUnit unit_;
  nettest::FakePilot pilot_{ports.log, FilledGuid(1), &unit_};
  nettest::FakeActor actor_{ports.log, "me", FilledGuid(1)};
  nettest::FakePlayer player_{ports.log};
};

TEST_F(ModifyItemTest, GainsCountStackablesAndShowEquipmentOnce) {
  ModifyItem(0, FilledGuid(1), 21, ItemOf(kPotion), 5, true);
  // The sword is gained with a count of 3, yet its line reads "got I200" without a number.
  ModifyItem(0, FilledGuid(1), 21, ItemOf(kSword), 3, true);
  // A change of zero shows nothing, and neither does the next call, whose last argument is false.
  ModifyItem(0, FilledGuid(1), 21, ItemOf(kPotion), 0, true);
  ModifyItem(0, FilledGuid(1), 21, ItemOf(kPotion), 5, false);
  EXPECT_EQ(ports.Log(), "chat16(got I100 x5|0,0,1,0,0) | help(ItemNo,100) | chat16(got I200|0,0,1,0,0) | "
                         "help(Class_Item,0)")
      << "a class outside the sword's mask asks for the class help";
}

TEST_F(ModifyItemTest, LossesByTheQuestCauseHaveTheirOwnTexts) {
  // Cause 3 picks the "quest took" texts and cause 7 the plain "lost" ones. The change is negative
  // but shown as a positive number: -2 becomes "x2".
  ModifyItem(3, FilledGuid(1), 21, ItemOf(kPotion), -2, true);
  ModifyItem(3, FilledGuid(1), 21, ItemOf(kSword), -1, true);
  ModifyItem(7, FilledGuid(1), 21, ItemOf(kPotion), -2, true);
  EXPECT_EQ(ports.Log(), "chat16(quest took I100 x2|0,0,1,0,0) | chat16(quest took I200|0,0,1,0,0) | "
                         "chat16(lost I100 x2|0,0,1,0,0)");
}

TEST_F(ModifyItemTest, UseSoundsCoolTimeAndTheJobSkillCauseWithoutALine) {
  // A loss of one takes the text without a count, so -1 gives "lost I100" and not "lost I100 x1".
  ModifyItem(0, FilledGuid(1), 22, ItemOf(kPotion), -1, true);
  ModifyItem(86, FilledGuid(1), 22, ItemOf(kPotion), -1, true);
  ModifyItem(0, FilledGuid(1), 22, ItemOf(98000370), -1, true);
  EXPECT_EQ(ports.Log(), "chat16(lost I100|0,0,1,0,0) | me.sound(Use_UseItem,0,80,180) | "
                         "me.sound(Use_UseItem,0,80,180)")
      << "cause 86 shows no line; an item without definition stops before its sound";
}

// Every name tag of the message takes the name; a definition without a
// name text leaves the tags empty.
TEST_F(ModifyItemTest, EquipMessagesFillEveryNameTag) {
  // The tag stands twice, so a replacement that ended after the first match would fail here.
  Text(90, L"%ITEM_NAME% and %ITEM_NAME%!");
  Text(91, L"[%ITEM_NAME%] fits");
  struct Case {
    int32_t itemNo;
    const char* line;
  };
  const Case cases[] = {
      {kSword, "chat16(Sword and Sword!|0,0,1,0,0)"},
      {kNameless, "chat16([] fits|0,0,1,0,0)"},
  };
  for (const Case& c : cases) {
    ports.log.clear();
    ModifyItem(0, FilledGuid(1), 26, ItemOf(c.itemNo), 1, true);
    // Searches for the line within the log, because an equip may log other entries besides it.
    EXPECT_NE(ports.Log().find(c.line), std::string::npos) << ports.Log();
  }
}

TEST_F(ModifyItemTest, UseStartsTheCoolTimeExceptForTheJobSkillCause) {
  SItemCoolTime cool;
  // Cause 86 has to come first. Both calls work on the same inventory, and after the second one
  // the potion's cool time is there, so the check for its absence would fail in the other order.
  ModifyItem(86, FilledGuid(1), 22, ItemOf(kPotion), -1, true);
  EXPECT_FALSE(unit_.GetInven()->GetCoolTime(kPotion, cool));
  ModifyItem(0, FilledGuid(1), 22, ItemOf(kPotion), -1, true);
  EXPECT_TRUE(unit_.GetInven()->GetCoolTime(kPotion, cool));
}

TEST_F(ModifyItemTest, EquipMessagesFromTheDefinition) {
  // The "wearing" line names the item I200 while the item's own message says Sword, so the two
  // lines take the name from different sources.
  Text(700040, L"wearing %s");
  Text(90, L"%ITEM_NAME% fits");
  ModifyItem(0, FilledGuid(1), 26, ItemOf(kSword), 1, true);
  ModifyItem(0, FilledGuid(1), 26, ItemOf(kPotion), 1, true);
  EXPECT_EQ(ports.Log(), "chat12(wearing I200|0,0,1,0,0) | chat16(Sword fits|0,0,1,0,0) | "
                         "chat12(wearing I100|0,0,1,0,0)")
      << "a potion has no equip message of its own";
  // The log is emptied so that the second half is compared by itself: the "wearing" line still
  // comes, followed by the error in place of the message.
  ports.log.clear();
  Text(90, L"");
  ModifyItem(0, FilledGuid(1), 26, ItemOf(kSword), 1, true);
  EXPECT_EQ(ports.Log(), "chat12(wearing I200|0,0,1,0,0) | error(ModifyItem,[ModifyItem] Cannot find EquipMsg[90])")
      << "an empty equip message is reported, not shown";
}

TEST_F(ModifyItemTest, CausesThatEndEarly) {
  // These three causes leave one entry between them, accumulatecard with the item's GUID, and none
  // of the usual "got" lines.
  ModifyItem(18, FilledGuid(1), 21, ItemOf(kPotion), 5, true);
  ModifyItem(142, FilledGuid(1), 21, ItemOf(kPotion), 5, true);
  ModifyItem(225, FilledGuid(1), 21, ItemOf(kPotion), 5, true);
  Text(1237, L"repaired #NAME#");
  ModifyItem(81, FilledGuid(1), 24, ItemOf(kSword), 1, true);
  // An empty item name ends the change before its line, and the help trigger does not come either.
  ports.state.itemNames[kPotion] = L"";
  ModifyItem(0, FilledGuid(1), 21, ItemOf(kPotion), 5, true);
  EXPECT_EQ(ports.Log(), "accumulatecard(1D) | chat16(repaired I200|0,0,1,0,0)");
}

TEST_F(ModifyItemTest, GainWindowKeepsTheNameWideAndBounded) {
  Text(790127, L"%s +%d");
  Text(700412, L"lucky");
  // Cause 229 shows the window text, "lucky" above "Herbs +5", and then the usual line. Cause 175
  // opens no window, but the first number behind its line is 1 instead of 0.
  ModifyItem(229, FilledGuid(1), 21, ItemOf(kPotion), 5, true);
  ModifyItem(175, FilledGuid(1), 21, ItemOf(kPotion), 5, true);
  EXPECT_EQ(ports.Log(), "getitem(lucky\nHerbs +5,100,5000,384) | chat16(got I100 x5|0,0,1,0,0) | help(ItemNo,100) | "
                         "chat16(got I100 x5|1,0,1,0,0) | help(ItemNo,100)");
}

}  // namespace

// The program's installation joins the pet answers of the state handlers:
// an inventory sent ahead of its pet is kept until the pet's item arrives,
// and the summoned pet's mana drop asks for its mana item.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/enhance/common/tests/ModelViewRecorder.h"
#include "client/features/enhance/redice/RediceOptionWnd.h"
#include "client/features/quest/PetInventoryCache.h"
#include "client/features/quest/tests/PetSkillFixture.h"
#include "client/join/ClientJoin.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/PetInventory.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/IUIPetPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// An inventory record with its 20 containers empty (6 bytes each; the post
// box and the market 4; the seven rented safes an 8-byte expiry more),
// money 500, no balance, unbinds or cool times, a null card GUID.
Kt::Stream InventoryWithMoney500() {
  std::vector<uint8_t> bytes(20 * 6 - 2 * 2 + 7 * 8, 0);
  const vtest::Bytes tail = vtest::HexBytes(
      "F4 01 00 00 00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

TEST(PetJoinTest, AnInventorySentAheadWaitsForItsPet) {
  JoinClientParts();
  IStateWindowPort* windows = Ports().windows;
  ASSERT_NE(windows, nullptr);
  Kt::GUID pet;
  pet.Generate();
  Kt::Stream packet = InventoryWithMoney500();
  windows->RecvPetInventoryForItem(packet, pet);
  EXPECT_EQ(packet.RemainSize(), 0u) << "the record is read";
  ASSERT_TRUE(PetInventoryCache::Instance().ApplyCachedPetInven(pet, L"Rex"));
  ASSERT_NE(GetPetInven(), nullptr);
  EXPECT_EQ(GetPetInven()->GetMoney(), 500);
  DestroyPetInven();
}

// Item 5001 gives mana (type bits 0x200 and 0x4).
TEST(PetJoinTest, TheSummonedPetsManaDropAsksForItsManaItem) {
  JoinClientParts();
  IStateWindowPort* windows = Ports().windows;
  ASSERT_NE(windows, nullptr);
  CItemDefMgr::CONT_ROW rows;
  tagTblDefItem row;
  row.m0[0] = 5001;
  row.m12 = 0x204;
  rows[tagTBL_KEY<int>(5001)] = row;
  CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  defs.Build(rows, CItemDefMgr::CONT_ABIL_ROW());
  ASSERT_NE(defs.GetDef(5001), nullptr);
  FakeUnit pet{UT_PET, L"Rex"};
  QdBase_Item item;
  item.SetItemNo(5001);
  item.SetCount(3);
  ASSERT_EQ(pet.GetInven()->SetItemDirect(item, SItemPos(2, 4)), 0);
  pet.SetAbil(105, 30, false, false);
  pet.SetAbil(7023, 100, false, false);
  {
    PacketCapture capture;
    windows->UpdatePetMpInfo(pet, 105, 40, -10);
    windows->UpdatePetMpInfo(pet, 105, 30, -10);
    ASSERT_EQ(PacketCapture::Sent().size(), 2u) << "each drop at half or lower asks";
    const std::vector<uint8_t>& sent = PacketCapture::Sent()[0];
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 4), vtest::HexBytes("A5 4A 02 04"));
  }
  defs.Clear();
}

class PetSkillJoinTest : public ::testing::Test, protected pettest::PetSkillFixture {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpPetSkills()); }
  void TearDown() override { TearDownPetSkills(); }
  static bool InTree(int32_t skill) {
    const std::vector<int32_t> tree = TreeSkills();
    return std::find(tree.begin(), tree.end(), skill) != tree.end();
  }
};

// The skill tree's rebuild drops every node not of the player's class; the
// pet-slot pet's skills of its level come back, and its idle skills with
// them.
TEST_F(PetSkillJoinTest, TheSkillTreesRebuildBringsBackThePetsSkills) {
  JoinClientParts();
  g_kSkillTree.Reanalyse(&registry.player);
  EXPECT_TRUE(InTree(pettest::kIdleSkill));
  EXPECT_TRUE(InTree(pettest::kPlainSkill));
  EXPECT_FALSE(InTree(pettest::kOldPetSkill));
  EXPECT_EQ(registry.actor->GetSkillList(), std::vector<int32_t>{pettest::kIdleSkill});
}

// Whatever pair the caller passes, the pet-slot item's class and level
// choose the pet's skills.
TEST_F(PetSkillJoinTest, ThePetStatesRefreshRebuildsFromThePetSlotItem) {
  JoinClientParts();
  IStateWindowPort* windows = Ports().windows;
  ASSERT_NE(windows, nullptr);
  windows->RefreshPetState(3, 7);
  EXPECT_TRUE(InTree(pettest::kIdleSkill));
  EXPECT_FALSE(InTree(pettest::kOldPetSkill));
  EXPECT_EQ(registry.actor->GetSkillList(), std::vector<int32_t>{pettest::kIdleSkill});
}

// A pilot lending the test's pet unit, which it lets go unreleased.
class PetUnitPilot : public QdPilot {
 public:
  explicit PetUnitPilot(CUnit* unit) { m_pkUnit = unit; }
  ~PetUnitPilot() override { m_pkUnit = nullptr; }
};

// The player's pet coming out takes the skills of the pet-slot item; a pet
// that is not the slot's takes none.
TEST_F(PetSkillJoinTest, ThePetComingOutTakesTheSkillsOfThePetSlotItem) {
  JoinClientParts();
  FakeUnit pet{UT_PET, L"Rex"};
  PetUnitPilot pilot(&pet);
  registry.actor->SetPilot(&pilot);
  pet.SetID(Kt::GUID::Create());
  registry.actor->BeforeUse();
  EXPECT_TRUE(registry.actor->GetSkillList().empty()) << "another pet";
  EXPECT_FALSE(InTree(pettest::kIdleSkill));
  pet.SetID(registry.petGuid);
  registry.actor->BeforeUse();
  EXPECT_EQ(registry.actor->GetSkillList(), std::vector<int32_t>{pettest::kIdleSkill});
  EXPECT_TRUE(InTree(pettest::kPlainSkill));
  EXPECT_FALSE(InTree(pettest::kOldPetSkill));
  registry.actor->SetPilot(nullptr);
}

// The summoned pet of the item takes the name; a unit of another kind
// keeps its own.
TEST_F(PetSkillJoinTest, TheSummonedPetTakesItsItemsName) {
  JoinClientParts();
  IStateWindowPort* windows = Ports().windows;
  ASSERT_NE(windows, nullptr);
  FakeUnit pet{UT_PET, L"Rex"};
  registry.petPilot.unit = &pet;
  windows->SetPetName(registry.petGuid, L"Fido");
  EXPECT_EQ(pet.GetName(), L"Fido");
  FakeUnit player{UT_PLAYER, L"Ab"};
  registry.petPilot.unit = &player;
  windows->SetPetName(registry.petGuid, L"Fido");
  EXPECT_EQ(player.GetName(), L"Ab");
  registry.petPilot.unit = nullptr;
}

// The pet's registry stands in for the program's only while a test runs:
// the pilot registry, made once, answers the tests after it again.
TEST_F(PetSkillJoinTest, ThePetsRegistryGivesTheProgramsBack) {
  TearDownPetSkills();
  QdPilotMan::Get();
  IPilotRegistry* program = IPilotRegistry::GetCurrent();
  ASSERT_NE(program, nullptr);
  ASSERT_NO_FATAL_FAILURE(SetUpPetSkills());
  EXPECT_EQ(IPilotRegistry::GetCurrent(), &registry);
  TearDownPetSkills();
  EXPECT_EQ(IPilotRegistry::GetCurrent(), program);
  ASSERT_NO_FATAL_FAILURE(SetUpPetSkills());
}

// Without a care item at the place the care window stays closed; with no
// pet page an equipment caption changes nothing; without a pet out no pet
// skill is usable.
TEST(PetJoinTest, TheIconLogicReachesThePetWindows) {
  JoinClientParts();
  IUIPetPort* pets = FeaturePorts().pets;
  ASSERT_NE(pets, nullptr);
  EXPECT_FALSE(pets->UseCareItem(SItemPos(1, 2), 1));
  EXPECT_FALSE(pets->DropPetItem(SItemPos(1, 2), nullptr));
  pets->DrawPetCostumeSlotLabel(false, 23);
  EXPECT_FALSE(pets->IsPetSkillUsable(80000010)) << "no pet out";
}

// The scripts' "CallPetUI" is the pet page's toggle, not the HUD's older
// one of the same name: it opens the character window on its pet page.
TEST(PetJoinTest, TheScriptsPetToggleOpensThePetPage) {
  JoinClientParts();
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      R"(<XUI><FORM ID="CharInfo" W="300" H="300"><CHECK_BUTTON ID="CBTN_TAB_1" W="10" H="10"/>
         <FORM ID="FRM_PET_INFO" W="300" H="300"/></FORM></XUI>)"));
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    EXPECT_EQ(luaL_dostring(guard.GetState(), "CallPetUI()"), 0);
  }
  QdScripting::Terminate();
  XUI::CXUI_Wnd* charInfo = XUI::CXUI_Manager::Instance().FindActive(L"CharInfo");
  ASSERT_NE(charInfo, nullptr);
  EXPECT_TRUE(charInfo->GetControl(L"FRM_PET_INFO")->VIsVisible());
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
}

// The window port the handlers of the program see plays the flash in the
// pet upgrade window's effect view.
TEST(PetJoinTest, ThePetUpgradeDoneNoticeStartsTheWindowsEffect) {
  JoinClientParts();
  IStateWindowPort* pkWindows = Ports().windows;
  ASSERT_NE(pkWindows, nullptr);
  QdUIScriptServices* pkSaved = &UIScriptServices();
  {
    enhancetest::ViewRecorder kRecorder("PET_UPGRADE_EFFECT");
    pkWindows->StartPetUpgradeEffect();
    EXPECT_EQ(kRecorder.view.ops, (std::vector<std::string>{"show Upgrade", "start Upgrade", "update on"}));
  }
  SetUIScriptServices(pkSaved);
}

// The player's pet-slot item and the requests sent, for the pet scripts.
class PetChangeServices : public QdUIScriptServices {
 public:
  bool SendPacket(const Kt::Stream& packet) override {
    sent.emplace_back(packet.Data().begin(), packet.Data().end());
    return true;
  }
  CUnit* PlayerUnit() override { return &player; }

  FakeUnit player{UT_PLAYER, L"Ab"};
  std::vector<vtest::Bytes> sent;
};

// The scripts' pet change sends its request and starts the dyeing's effect
// in the redice window's view.
TEST(PetJoinTest, ThePetChangeRequestStartsTheDyeingEffect) {
  JoinClientParts();
  QdUIScriptServices* pkSaved = &UIScriptServices();
  PetChangeServices services;
  QdBase_Item pet;
  pet.SetItemNo(4001);
  pet.SetCount(1);
  pet.Guid(Kt::GUID::Create());
  ASSERT_EQ(services.player.GetInven()->SetItemDirect(pet, QdInventory::kPetSlot), 0);
  SetUIScriptServices(&services);
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  ASSERT_EQ(RediceOptionWnd::Step(), 0);
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    EXPECT_EQ(luaL_dostring(guard.GetState(), "Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(3, false)"), 0);
  }
  EXPECT_EQ(services.sent, std::vector<vtest::Bytes>{vtest::HexBytes("9D 4A 07 1A 03")});
  EXPECT_EQ(RediceOptionWnd::Step(), 1) << "the effect's first step";
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    EXPECT_EQ(luaL_dostring(guard.GetState(), "Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(3, true)"), 0);
  }
  EXPECT_EQ(services.sent.size(), 1u) << "no change item: no request";
  QdScripting::Terminate();
  // A refusal answer brings the shared step back to idle for the next test.
  Kt::Stream refusal;
  refusal.Push(static_cast<int32_t>(0x80004BC1u));
  RediceOptionWnd::RecvRediceOptionResult(17764, refusal);
  EXPECT_EQ(RediceOptionWnd::Step(), 0);
  SetUIScriptServices(pkSaved);
}

}  // namespace

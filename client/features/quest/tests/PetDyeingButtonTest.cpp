// The dyeing button: refused while a unique window is open or for a pet
// that cannot be dyed, a random colour offered for a pet item with colours,
// else the colour window.
#include "client/features/quest/PetDyeing.h"
#include "client/features/quest/tests/PetTestSupport.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPet.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Presses the dyeing button with different pets and pet items and checks which of three things
// happens: a refusal, an offered colour or the colour window. The button works through the script
// services, the item definitions and two Lua functions, so SetUp provides them before a test calls
// Summon. An offer is seen in the Lua global "offered", a window in the window manager.
constexpr const char* kColorLayout = R"(<XUI><FORM ID="FRM_PET_COLOR_TYPE" W="100" H="100"/></XUI>)";

// Pet item 4001 has five colours, 4002 none.
class PetDyeingButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kColorLayout);
    ASSERT_TRUE(s_bLoaded);
    services.pet = &pet;
    SetUIScriptServices(&services);
    pettest::BuildItemDefs({{4001, {{4070, 5}}}, {4002, {{4070, 0}}}});
    ASSERT_EQ(QdScriptState::Instance().Open(), 0);
    QdScriptState::Lock guard(QdScriptState::Instance());
    // Stubs for the two functions the button calls. -1 means nothing was offered, and "unique"
    // counts only for the type NO_DUPLICATE, so asking for another type would not refuse.
    lua_tinker::RunScriptString(guard.GetState(), R"(unique = false offered = -1
      function IsExistUniqueType(t) return unique and t == "NO_DUPLICATE" end
      function CallPetDyeingRandColorChk(c) offered = c end)");
  }
  void TearDown() override {
    QdScriptState::Instance().Close();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    SetUIScriptServices(nullptr);
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // Makes a pet of the given type with colour 3 the summoned one and puts its item in the pet
  // slot. It can be called again within a test: container 7, which holds that slot, is emptied
  // before the new item goes in.
  void Summon(uint8_t type, int32_t itemNo) {
    tagTblDefClassPet row{};
    row.m8 = type;
    pet.ApplyClassDef(QdClassPetDef(row, std::make_shared<SClassPetLevelDef>()));
    // The qualified name calls CUnit's own SetAbil, whatever QdPet declares under that name.
    pet.CUnit::SetAbil(4100, 3, false, false);
    services.summoned = true;
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    item.Guid(Kt::GUID::Create());
    services.player.GetInven()->ClearContainer(7);
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(item, QdInventory::kPetSlot), 0);
  }
  static void Run(const char* script) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::RunScriptString(guard.GetState(), script);
  }
  // Reads the global under the state's lock and pops it again, so the Lua stack is as high
  // afterwards as before.
  static int32_t Offered() {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_getglobal(L, "offered");
    const int32_t offered = static_cast<int32_t>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return offered;
  }
  static bool ColorWindowOpen() { return XUI::CXUI_Manager::Instance().FindOpen(L"FRM_PET_COLOR_TYPE") != nullptr; }

  QdPet pet;
  pettest::PetServices services;
};

TEST_F(PetDyeingButtonTest, APetThatCannotBeDyedIsRefused) {
  EXPECT_TRUE(PetDyeing::OnClickDyeingBtn()) << "no summoned pet";
  Summon(0, 4002);
  EXPECT_FALSE(PetDyeing::OnClickDyeingBtn()) << "a plain pet";
  Summon(2, 4002);
  EXPECT_FALSE(PetDyeing::OnClickDyeingBtn()) << "a riding pet without colours";
  // Type 1 can be dyed, as the next test shows with the same item, so here the refusal comes from
  // the unique window alone.
  Summon(1, 4002);
  Run("unique = true");
  EXPECT_FALSE(PetDyeing::OnClickDyeingBtn()) << "a unique window is open";
  EXPECT_FALSE(ColorWindowOpen());
  EXPECT_EQ(Offered(), -1);
}

TEST_F(PetDyeingButtonTest, ColoursOfTheItemAreOfferedElseTheWindowOpens) {
  Summon(1, 4001);
  EXPECT_FALSE(PetDyeing::OnClickDyeingBtn());
  // The colour is drawn at random, so the test checks its range, 1 to the item's five colours, and
  // that it is not the pet's own 3.
  EXPECT_GE(Offered(), 1);
  EXPECT_LE(Offered(), 5);
  EXPECT_NE(Offered(), 3) << "never the pet's own colour";
  EXPECT_FALSE(ColorWindowOpen());
  // Item 4002 has a colour count of 0, so nothing can be drawn and the same kind of pet gets the
  // window instead.
  Summon(1, 4002);
  EXPECT_TRUE(PetDyeing::OnClickDyeingBtn());
  EXPECT_TRUE(ColorWindowOpen());
}

}  // namespace

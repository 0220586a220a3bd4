// Renaming the pet: the name refused by the word or character filter, the
// summoned pet's own name, and the request kept on the confirmation window
// with the rename item when one is wanted.
#include "client/features/quest/PetRename.h"
#include "client/features/quest/tests/PetTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "base/text/Stream.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// A bare form is enough, as the request is stored in the window's custom data and no child control
// is read.
constexpr const char* kRenameLayout = R"(<XUI><FORM ID="FRM_PET_RENAME_TEST" W="200" H="100"/></XUI>)";

// Item 4004 is a rename item (use kind 92); the pet item lies in the pet slot.
class PetRenameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This is the fixture's unit named Rex; the item declared below hides the member of the same
    // name from there on.
    services.pet = &pet;
    SetUIScriptServices(&services);
    // Ability 5019 with value 92 is what marks item 4004 as a rename item.
    pettest::BuildItemDefs({{4004, {{5019, 92}}}});
    QdBase_Item pet;
    pet.SetItemNo(4001);
    pet.SetCount(1);
    pet.Guid(Kt::GUID::Create());
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(pet, QdInventory::kPetSlot), 0);
    texts.SetText(600037, L"No such name");
    savedTexts = g_pkTT;
    g_pkTT = &texts;
  }
  // The services and the texts belong to the fixture, so both globals are reset before it is
  // destroyed.
  void TearDown() override {
    g_pkTT = savedTexts;
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    SetUIScriptServices(nullptr);
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // Position (15, 3) is the pair that ends a request as 0F 03.
  void PutRenameItem() {
    QdBase_Item item;
    item.SetItemNo(4004);
    item.SetCount(1);
    ASSERT_EQ(services.player.GetInven()->SetItemDirect(item, SItemPos(15, 3)), 0);
  }
  static std::vector<uint8_t> DataOf(const XUI::CXUI_Wnd& window) {
    std::vector<uint8_t> data;
    window.GetCustomDataVector(data);
    return data;
  }

  FakeUnit pet{UT_PET, L"Rex"};
  pettest::PetServices services;
  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
};

TEST_F(PetRenameTest, TheRequestWaitsOnTheWindowWithTheItemWhenWanted) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kRenameLayout);
  ASSERT_TRUE(s_bLoaded);
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(L"FRM_PET_RENAME_TEST", false, L"");
  ASSERT_NE(window, nullptr);
  Kt::Stream script;
  // On a little-endian machine this pushes AA BB, two bytes that are easy to find again in the
  // stored request.
  script.Push(uint16_t{0xBBAA});
  // 19100, the script's bytes, the name "Bo" (2 units), then item (15, 3).
  PetRename::Net_PT_C_M_REQ_PET_RENAME(lwPacket(&script, false), lwWString(L"Bo"), lwUIWnd(window), false);
  // 19100 is 0x4A9C, stored as 9C 4A. After the script's two bytes come the length as four bytes
  // and two bytes for each letter, 12 bytes in all.
  EXPECT_EQ(DataOf(*window), vtest::HexBytes("9C 4A AA BB 02 00 00 00 42 00 6F 00"));
  // The window still holds the 12 bytes of the first request, so an empty result proves that a
  // failed request removes the old one too.
  PetRename::Net_PT_C_M_REQ_PET_RENAME(lwPacket(&script, false), lwWString(L"Bo"), lwUIWnd(window), true);
  EXPECT_TRUE(DataOf(*window).empty()) << "no rename item: emptied and left so";
  PutRenameItem();
  PetRename::Net_PT_C_M_REQ_PET_RENAME(lwPacket(&script, false), lwWString(L"Bo"), lwUIWnd(window), true);
  EXPECT_EQ(DataOf(*window), vtest::HexBytes("9C 4A AA BB 02 00 00 00 42 00 6F 00 0F 03"));

  Kt::Stream empty;
  // The 14 bytes are the earlier 12 and the item's position, still there from the request before.
  PetRename::Net_PT_C_M_REQ_PET_RENAME(lwPacket(&empty, false), lwWString(L"Bo"), lwUIWnd(window), false);
  EXPECT_EQ(DataOf(*window).size(), 14u) << "an empty script packet changes nothing";
}

TEST_F(PetRenameTest, ANameChangeNeedsThePetAndTheWantedItem) {
  EXPECT_TRUE(PetRename::CheckPetNameChange(false));
  // The pet is in its slot, so the missing rename item alone causes the refusal.
  EXPECT_FALSE(PetRename::CheckPetNameChange(true));
  PutRenameItem();
  EXPECT_TRUE(PetRename::CheckPetNameChange(true));
  // The rename item stays in container 15; only the pet is taken away.
  services.player.GetInven()->ClearContainer(7);
  EXPECT_FALSE(PetRename::CheckPetNameChange(false)) << "no pet";
}

TEST_F(PetRenameTest, ANameIsRefusedByEitherFilterAndTheOwnNameIsUnchanged) {
  Kt::QdFilterString& words = QdCilentFilterString::Instance();
  Kt::QdUnicodeFilter& characters = Kt::TSingleton<Kt::QdUnicodeFilter>::Instance();
  // Both filters are shared by the process, so copies are kept and written back at the end.
  const Kt::QdFilterString savedWords = words;
  const Kt::QdUnicodeFilter savedCharacters = characters;
  // The bad word is found inside a longer name and in another letter case: "grot" refuses
  // "Grotto".
  ASSERT_TRUE(words.AddBadWord(L"grot"));
  ASSERT_TRUE(characters.AddRange(1, true, u'#', u'#'));
  const struct {
    const wchar_t* name;
    bool summoned;
    // 1 is a refused name, 2 a usable one and 0 the pet's present name. "Rex" gives 2 while no pet
    // is summoned, as there is then no own name to compare with.
    int32_t result;
  } cases[] = {{L"Grotto", false, 1}, {L"R#x", false, 1}, {L"Rex", false, 2}, {L"Rex", true, 0}, {L"Max", true, 2}};
  for (const auto& c : cases) {
    services.summoned = c.summoned;
    EXPECT_EQ(PetRename::CheckPetNameFiltering(lwWString(c.name)), c.result) << c.name;
  }
  // Only the two refused names warn, one time each; the unchanged name passes silently.
  EXPECT_EQ(services.warnings, (std::vector<std::wstring>{L"No such name@0", L"No such name@0"}));
  words = savedWords;
  characters = savedCharacters;
}

}  // namespace

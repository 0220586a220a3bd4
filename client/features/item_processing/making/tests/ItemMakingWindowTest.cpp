// The item making window: a definition chosen, materials dropped and
// counted, the result groups listed, the slots drawn, and the short
// request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/making/ItemMakingInstall.h"
#include "client/features/item_processing/making/QdItemMaking.h"
#include "client/features/item_processing/making/lwUIItemMaking.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/IUIItemMakingPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/ui/QdUITextObject.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// Runs the window's script class against the shared QdItemMaking, with one real window and one of
// its buttons. The button serves as label for whichever row a test needs.
class ItemMakingWindowTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    AddScriptRegistration(&lwUIItemMaking::Register);
    MixTest::SetUp();
    DefineStandard();
    for (int32_t iText : {50413, 1503, 1500}) texts.SetText(iText, L"t" + std::to_wstring(iText));
    // The object is shared by the whole program, so a definition or material left by an earlier
    // test would still be there.
    Making().Clear();
    window = XUI::CXUI_Manager::Instance().Activate(L"SFRM_COMMONTYPE_MIXER", false, L"");
    ASSERT_NE(window, nullptr);
    label = window->GetControl(L"BTN_TRY_REFINE");
  }
  void TearDown() override {
    Making().Clear();
    MixTest::TearDown();
  }
  static QdItemMaking& Making() { return Kt::TSingleton<QdItemMaking>::Instance(); }
  // The port the program's installation fills, the ports and registrations
  // put back as they were.
  static IUIItemMakingPort* InstalledPort() {
    IUIItemMakingPort* pkSaved = FeaturePorts().itemMaking;
    // A copy, not a reference: the installation may add to the list, and its earlier contents are
    // needed to put it back.
    const std::vector<ScriptRegistrationFn> kRegistrations = ScriptRegistrationList();
    InstallItemMaking();
    IUIItemMakingPort* pkPort = FeaturePorts().itemMaking;
    FeaturePorts().itemMaking = pkSaved;
    SetScriptRegistrations(kRegistrations);
    return pkPort;
  }
  // All wrappers made here share one button. Only its build index changes, while its text and
  // custom data carry over from call to call, so the order of calls in a test matters.
  lwUIItemMaking Label(int32_t iBuildIndex) {
    label->SetBuildIndex(iBuildIndex);
    return lwUIItemMaking(lwUIWnd(label));
  }

  XUI::CXUI_Wnd* window = nullptr;
  XUI::CXUI_Wnd* label = nullptr;
};

// A count goes to the slot filled last. Slot 2 first takes the stack of 20, which allows 12 and
// refuses 21, then the stack of 5, which allows 5.
TEST_F(ItemMakingWindowTest, CountsAreTheLeadingDigitsOfTheDroppedItemsPieces) {
  Hold(7001, 20, 0);
  Hold(7002, 5, 1);
  EXPECT_FALSE(Making().DropMaterial(SItemPos(1, 0), 2)) << "nothing chosen";
  ASSERT_TRUE(Making().SelectMaking(500));
  ASSERT_TRUE(Making().DropMaterial(SItemPos(1, 0), 2));
  lwUIItemMaking kWnd{lwUIWnd(window)};
  EXPECT_TRUE(kWnd.SetItemCount(lwWString(L"12ab")));
  EXPECT_EQ(Making().GetSources().at(2).iCount, 12);
  // No leading digit gives a count of 0, which is refused.
  EXPECT_FALSE(kWnd.SetItemCount(lwWString(L"ab")));
  EXPECT_FALSE(kWnd.SetItemCount(lwWString(L"21"))) << "more than the 20 held";
  // A second drop on the slot replaces the first and is counted next.
  ASSERT_TRUE(Making().DropMaterial(SItemPos(1, 1), 2));
  EXPECT_EQ(Making().GetSources().at(2).kItem.ItemNo(), 7002);
  EXPECT_TRUE(kWnd.SetItemCount(lwWString(L"5")));
  EXPECT_EQ(Making().GetSources().at(2).iCount, 5);
  kWnd.ClearItemCount();
  // After ClearItemCount even 1 is refused, though 5 pieces are held.
  EXPECT_FALSE(kWnd.SetItemCount(lwWString(L"1")));
  // The call returns false and still changes state: slot 2 loses its entry, which is why the
  // sources are empty on the next line.
  EXPECT_FALSE(Making().DropMaterial(SItemPos(1, 7), 2)) << "an empty position empties the slot";
  EXPECT_TRUE(Making().GetSources().empty());
}

// The program's icon drop reaches the window through the port its
// installation fills.
TEST_F(ItemMakingWindowTest, TheInstalledPortTakesDroppedMaterials) {
  // The pointer is taken before the earlier port is put back, so the drops below go straight to
  // the port the installation filled.
  IUIItemMakingPort* pkPort = InstalledPort();
  ASSERT_NE(pkPort, nullptr);
  Hold(7002, 5, 1);
  EXPECT_FALSE(pkPort->DropMaterial(SItemPos(1, 1), 4)) << "nothing chosen";
  ASSERT_TRUE(Making().SelectMaking(500));
  EXPECT_TRUE(pkPort->DropMaterial(SItemPos(1, 1), 4));
  // Asserted first, because at() throws when the key is missing.
  ASSERT_EQ(Making().GetSources().count(4), 1u);
  EXPECT_EQ(Making().GetSources().at(4).kItem.ItemNo(), 7002);
}

TEST_F(ItemMakingWindowTest, LabelsShowMaterialsAndResultGroups) {
  // With nothing chosen the label is blanked, whatever its row.
  Label(0).DisplayDestList();
  EXPECT_EQ(label->Text(), L"");
  ASSERT_TRUE(Making().SelectMaking(500));
  Label(0).DisplaySrcList();
  // Name, a space, the count 5 and text 50413. The call also stores the 5 on the button, and the
  // next step relies on that.
  EXPECT_EQ(label->Text(), L"Bark 5t50413");
  // Only the text is replaced. The stored 5 remains and the text still contains "Bark", so
  // DisplaySrcList leaves it alone.
  label->VSetText(L"[Bark] 5");
  Label(0).DisplaySrcList();
  EXPECT_EQ(label->Text(), L"[Bark] 5") << "already naming it with its count";
  const struct {
    int32_t iGroup;
    const wchar_t* pwcText;
    bool bEnabled;
  } kGroups[] = {{0, L"t1503 1", true}, {1, L"t1503 2", true}, {2, L"", false}};
  for (const auto& kGroup : kGroups) {
    Label(kGroup.iGroup).DisplayDestList();
    EXPECT_EQ(label->Text(), kGroup.pwcText) << kGroup.iGroup;
    EXPECT_EQ(label->IsEnable(), kGroup.bEnabled) << kGroup.iGroup;
  }
  // Build index 1 is the second group. One of its entries has amount 0 and is left out, so one
  // result remains, at key 0.
  Label(1).SelectDestList();
  ASSERT_EQ(Making().GetResults().size(), 1u) << "the entry of amount 0 makes no item";
  EXPECT_EQ(Making().GetResults().at(0).kItem.ItemNo(), 6001);
}

// The text drawn over a slot (the scene's draw list holds it and the
// icon); empty when nothing was drawn.
std::wstring SlotText() {
  const QdUIDrawList& kList = TheUIScene().GetDrawList();
  if (kList.Empty()) return std::wstring();
  // Looking at both ends finds the text whether it was put in before or after the icon. Something
  // drawn without any text gives "(no text)", which keeps that apart from an empty list.
  for (const QdUIDrawObject* pkObject : {kList.Front(), kList.Back()}) {
    if (const auto* pkText = dynamic_cast<const QdUITextObject*>(pkObject)) return pkText->GetText();
  }
  return L"(no text)";
}

// A slot draws its count and icon only while the dropped item still lies
// where it was dropped (a result entry has no place to check) and its count
// is not 0; the slot is the icon's build index.
TEST_F(ItemMakingWindowTest, SlotsDrawTheCountOfAnEntryStillHeld) {
  Hold(7001, 20, 0);
  ASSERT_TRUE(Making().SelectMaking(500));
  ASSERT_TRUE(Making().DropMaterial(SItemPos(1, 0), 2));
  XUI::CXUI_Wnd* pkIcon = window->GetControl(L"ICN_DEST");
  ASSERT_NE(pkIcon, nullptr);
  // Draws one slot and returns its text. The list is cleared before, so that only this slot's
  // objects are read, and again after the text has been copied out. The build index set here stays
  // on the window.
  const auto Drawn = [&](int32_t iSlot, bool bSource, XUI::CXUI_Wnd* pkWnd) {
    TheUIScene().ClearDrawList();
    pkWnd->SetBuildIndex(iSlot);
    lwUIItemMaking kSlot{lwUIWnd(pkWnd)};
    bSource ? kSlot.DisplaySrcItem() : kSlot.DisplayDestItem();
    const std::wstring kText = SlotText();
    TheUIScene().ClearDrawList();
    return kText;
  };
  // A dropped material starts with count 0 and stays invisible until SetItemCount gives it one.
  EXPECT_EQ(Drawn(2, true, pkIcon), L"") << "counted 0 so far";
  ASSERT_TRUE(Making().SetItemCount(12));
  EXPECT_EQ(Drawn(2, true, pkIcon), L"12");
  EXPECT_EQ(Drawn(2, true, label), L"") << "no icon";
  EXPECT_EQ(Drawn(3, true, pkIcon), L"") << "no entry";
  EXPECT_EQ(Drawn(2, false, pkIcon), L"") << "no result entry";
  // Same item and position, but 19 pieces instead of the 20 dropped: that is enough to make the
  // entry no longer match.
  PutItem(1, 0, 7001, 19);
  EXPECT_EQ(Drawn(2, true, pkIcon), L"") << "the stack there is no longer the one dropped";
  // Fills the results from group 0; their first entry lands at key 0, which the next draw uses as
  // its slot.
  Label(0).SelectDestList();
  ASSERT_EQ(Making().GetResults().count(0), 1u);
  EXPECT_EQ(Drawn(0, false, pkIcon), std::to_wstring(Making().GetResults().at(0).iCount));
  // The script names reach them.
  TheUIScene().ClearDrawList();
  // Calling a name that is not bound raises a Lua error, so a successful run shows that both are
  // registered.
  const std::string kCalls =
      "local w = ItemMakingWnd(GetUIWnd('SFRM_COMMONTYPE_MIXER')) w:DisplaySrcItem() w:DisplayDestItem() return true";
  EXPECT_TRUE(QdScripting::DoBuffer(kCalls.c_str(), kCalls.size(), EScriptSource::Literal));
  EXPECT_TRUE(TheUIScene().GetDrawList().Empty()) << "the window is no icon";
}

// The icon tooltips read the entry whose key is the icon's key; the
// installed port hands them on.
TEST_F(ItemMakingWindowTest, IconsNameTheItemOfTheEntryOfTheirKey) {
  Hold(7001, 20, 0);
  ASSERT_TRUE(Making().SelectMaking(500));
  ASSERT_TRUE(Making().DropMaterial(SItemPos(1, 0), 2));
  Label(0).SelectDestList();
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICN_DEST"));
  ASSERT_NE(pkIcon, nullptr);
  // This is a copy of the icon's record, so each change of key takes effect only through
  // SetIconInfo.
  XUI::tagIconRecord kRecord = pkIcon->IconInfo();
  kRecord.key = 2;
  pkIcon->SetIconInfo(kRecord);
  ASSERT_NE(Making().GetSrcItem(pkIcon), nullptr);
  EXPECT_EQ(Making().GetSrcItem(pkIcon)->ItemNo(), 7001);
  // The same key is looked up in two separate tables: 2 is a material slot here and no result
  // entry, while 0 below is the reverse.
  EXPECT_EQ(Making().GetDestItem(pkIcon), nullptr) << "no result entry 2";
  kRecord.key = 0;
  pkIcon->SetIconInfo(kRecord);
  EXPECT_EQ(Making().GetSrcItem(pkIcon), nullptr);
  ASSERT_NE(Making().GetDestItem(pkIcon), nullptr);
  EXPECT_EQ(Making().GetDestItem(pkIcon)->ItemNo(), Making().GetResults().at(0).kItem.ItemNo());
  EXPECT_EQ(Making().GetSrcItem(label), nullptr) << "no icon";
  // One more than the largest int32_t, 2147483647, so it can't be the key of an entry.
  kRecord.key = 0x80000000u;
  pkIcon->SetIconInfo(kRecord);
  EXPECT_EQ(Making().GetDestItem(pkIcon), nullptr) << "a key past the entries' range";

  IUIItemMakingPort* pkPort = InstalledPort();
  ASSERT_NE(pkPort, nullptr);
  kRecord.key = 2;
  pkIcon->SetIconInfo(kRecord);
  // The flag picks the table: true for the materials, false for the results.
  ASSERT_NE(pkPort->IconItem(*pkIcon, true), nullptr);
  EXPECT_EQ(pkPort->IconItem(*pkIcon, true)->ItemNo(), 7001);
  EXPECT_EQ(pkPort->IconItem(*pkIcon, false), nullptr);
}

// Definition 500 costs 1000, and ability 513 is the amount compared with it. The three steps try 0
// with nothing chosen, 999, which is one too few, and exactly 1000, which is enough.
TEST_F(ItemMakingWindowTest, TheShortRequestNeedsTheChosenDefinitionsCost) {
  player.SetAbil64(513, 0, false, false);
  QdScripting::DoString("ItemMakingWnd(GetUIWnd('SFRM_COMMONTYPE_MIXER')):MakingItem()", EScriptSource::Literal);
  ASSERT_EQ(mixtest::SentPackets().size(), 1u) << "nothing chosen costs nothing";
  EXPECT_EQ(mixtest::SentPackets()[0], vtest::HexBytes("a5 38 00 00 00 00 00 00 00 00"));
  // Emptied so that the later checks see only what was sent after the definition was chosen.
  mixtest::SentPackets().clear();
  ASSERT_TRUE(Making().SelectMaking(500));
  player.SetAbil64(513, 999, false, false);
  Making().MakingItem();
  // The whole log is compared, so this also shows that the first request gave no warning.
  EXPECT_EQ(report.log, std::vector<std::string>{"warn t1500"});
  EXPECT_TRUE(mixtest::SentPackets().empty());
  player.SetAbil64(513, 1000, false, false);
  QdScripting::DoString("ItemMakingWnd(GetUIWnd('SFRM_COMMONTYPE_MIXER')):MakingItem()", EScriptSource::Literal);
  ASSERT_EQ(mixtest::SentPackets().size(), 1u);
  // The same bytes as with nothing chosen: the short request does not carry the making number.
  EXPECT_EQ(mixtest::SentPackets()[0], vtest::HexBytes("a5 38 00 00 00 00 00 00 00 00"));
}

}  // namespace

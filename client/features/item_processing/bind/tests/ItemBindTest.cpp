// The binding and unbinding windows: opened as the item use opens them,
// targets dropped as the icon drop gives them, the requests' bytes and the
// hand-made results through the dispatcher, as in the program.
#include <gtest/gtest.h>

#include <lua.hpp>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/bind/ItemBindInstall.h"
#include "client/features/item_processing/bind/QdItemUnbindMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/IUIItemBindPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "engine/system/NiMessageBox.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// The unbinding window has no BAR_TIMER, which lets the tests reach the opening that fails
// halfway. The list's 225 by 68 and the ten-pixel font give the row sizes checked below.
constexpr const char* kBindWindows = R"(<XUI><FORM ID="BIND_LINE" W="100" H="12" FONT="TenPixels"/>
<FORM ID="SFRM_ITEM_BINDING" W="300" H="200">
  <FORM ID="SFRM_TITLE_BG" W="300" H="20"><FORM ID="TITLE" W="300" H="20"/></FORM>
  <LIST ID="LIST_TEXT" Y="20" W="225" H="68" ELEMENT_ID="BIND_LINE"/>
  <ICON ID="ICN_TARGET" X="30" Y="100" W="40" H="40" ICON_GRP="140"/>
  <ANI_BAR ID="BAR_TIMER" Y="150" W="100" H="10"/></FORM>
<FORM ID="SFRM_ITEM_UNBINDING" W="300" H="200">
  <FORM ID="SFRM_TITLE_BG" W="300" H="20"><FORM ID="TITLE" W="300" H="20"/></FORM>
  <LIST ID="LIST_TEXT" Y="20" W="225" H="68" ELEMENT_ID="BIND_LINE"/>
  <ICON ID="ICN_TARGET" X="30" Y="100" W="40" H="40" ICON_GRP="141"/></FORM>
</XUI>)";

// 8001 binds, 8002 unbinds; 1001 a weapon of worn slot 3, 1002 a potion,
// 1003 an item without a definition.
constexpr int32_t kBinder = 8001;
constexpr int32_t kUnbinder = 8002;
constexpr int32_t kWeapon = 1001;
constexpr int32_t kPotion = 1002;

using Bytes = vtest::Bytes;

// The message boxes shown, "caption: text" each.
std::vector<std::string>& ShownBoxes() {
  // Kept outside the fixture because the message box hook is a plain function and can't reach a
  // test's members.
  static std::vector<std::string> s_kBoxes;
  return s_kBoxes;
}

int RecordBox(const char* pcText, const char* pcCaption, unsigned int) {
  // The hook receives the text before the caption; the entry turns them round.
  ShownBoxes().push_back(std::string(pcCaption) + ": " + pcText);
  return 1;
}

// Runs each test with the feature installed, scripting started afresh and the message boxes
// recorded. The managers outlive a test, so both ends of it clear them.
class ItemBindTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    // Static, so the layouts are parsed once for the whole run while each test still asserts that
    // it worked.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kBindWindows);
    ASSERT_TRUE(bLoaded);
    DefineItems();
    for (const int32_t iText : {790299, 790300, 790302, 790303, 790307, 790308, 790311, 790312, 790313, 790316,
                                790317}) {
      // Each text is its own number after a T, so a logged warning shows which one was used. All
      // are seven characters long, which the row width relies on.
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    // This one needs a real format, since the opening fills in the count.
    texts.SetText(790306, L"Unbind %d");
    pilot.actor = &actor;
    ShownBoxes().clear();
    // The hook in place before is kept, so TearDown can put it back.
    m_pfnBoxHook = NiGetMessageBoxHook();
    NiSetMessageBoxHook(&RecordBox);
    InstallItemBind();
    // The script functions are registered at the start of scripting.
    QdScripting::Terminate();
    // Has to follow InstallItemBind, or the script functions would be missing from the new state.
    ASSERT_TRUE(QdScripting::Init());
    Binder().ClearAll();
    Unbinder().ClearAll();
  }
  void TearDown() override {
    Binder().ClearAll();
    Unbinder().ClearAll();
    // The port and both receivers are taken out again, so nothing of this feature stays installed
    // for other tests.
    FeaturePorts().itemBinding = nullptr;
    Ports().Install(EPacketReceiver::Bind, nullptr);
    Ports().Install(EPacketReceiver::Unbind, nullptr);
    NiSetMessageBoxHook(m_pfnBoxHook);
    pilot.actor = nullptr;
    MixTest::TearDown();
  }

  static QdItemBindMgr& Binder() { return Kt::TSingleton<QdItemBindMgr>::Instance(); }
  static QdItemBindMgr& Unbinder() { return Kt::TSingleton<QdItemUnbindMgr>::Instance(); }
  // Valid only between SetUp and TearDown, since the pointer is null after that.
  static IUIItemBindPort& Port() { return *FeaturePorts().itemBinding; }

  static void DefineItems() {
    // 1003 has no entry here, which is what makes its definition lookup fail.
    DefineItemDefs({{kBinder, 1, {{5019, 26}, {5015, 1}}},
                    {kUnbinder, 1, {{5019, 27}, {5020, 3}, {5015, 1}}},
                    {kWeapon, 2, {{5002, 8}, {5015, 1}}},
                    {kPotion, 1, {{5015, 1}}}});
  }

  // An item of its own GUID (the slot's number) in a slot of the first bag.
  void Put(int32_t iItemNo, uint8_t bySlot, bool bBound = false, bool bUnbinding = false) {
    // A reference into the bag, so the changes below are made to the stored item itself. Putting
    // an item in a used slot again gives it the same GUID, which lets a test change the flags
    // alone.
    QdBase_Item& kItem = PutItem(1, bySlot, iItemNo);
    Kt::GUID kGuid;
    reinterpret_cast<uint8_t*>(&kGuid)[0] = bySlot;
    // A fixed last byte keeps the GUID from being null even for slot 0; CheckOK refuses null
    // GUIDs.
    reinterpret_cast<uint8_t*>(&kGuid)[15] = 0x77;
    kItem.Guid(kGuid);
    kItem.EnchantInfo().SetBound(bBound);
    kItem.EnchantInfo().SetUnbinding(bUnbinding);
  }
  void Remove(uint8_t bySlot) { RemoveItem(1, bySlot); }

  static bool ScriptTrue(const std::string& kExpression) {
    // The guard holds the script state until the function returns, through the call and the
    // reading of its result.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    // On an error the message is left on the stack; it is reported and popped, and the expression
    // counts as false.
    if (luaL_dostring(L, ("return " + kExpression).c_str()) != 0) {
      ADD_FAILURE() << lua_tostring(L, -1);
      lua_pop(L, 1);
      return false;
    }
    // Lua takes only nil and false as false, so a number such as 0 would count as true here.
    const bool bTrue = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return bTrue;
  }
  static void Receive(EPacketReceiver eReceiver, uint16_t usType, const std::string& kBody) {
    ReceiveBody(eReceiver, usType, kBody);
  }
  static XUI::CXUI_Wnd* Window(const wchar_t* pwcId) {
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(pwcId);
    // A window can still be found after it was closed, so closed ones are reported as absent.
    return pkWindow != nullptr && !pkWindow->IsClosed() ? pkWindow : nullptr;
  }
  static const std::vector<std::string>& Boxes() { return ShownBoxes(); }

  FakeActionActor actor;
  NiMessageBoxFunction m_pfnBoxHook = nullptr;
};

// The used item opens its window with its texts, sized to the list, and is
// taken; each window refuses while the other is open.
TEST_F(ItemBindTest, UsingTheItemOpensItsWindowAndTakesIt) {
  Put(kBinder, 1);
  Put(kUnbinder, 2);
  Port().UseBindItem(SItemPos(1, 1));
  XUI::CXUI_Wnd* pkWindow = Window(L"SFRM_ITEM_BINDING");
  ASSERT_NE(pkWindow, nullptr);
  EXPECT_EQ(pkWindow->GetControl(L"SFRM_TITLE_BG")->GetControl(L"TITLE")->Text(), L"T790299");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_TEXT"));
  ASSERT_NE(pkList, nullptr);
  ASSERT_NE(pkList->FirstItem(), nullptr);
  XUI::CXUI_Wnd* pkRow = pkList->FirstItem()->pWnd;
  EXPECT_EQ(pkRow->Text(), L"T790302");
  EXPECT_EQ(pkRow->Width(), 70) << "seven characters of ten pixels";
  EXPECT_EQ(pkRow->Height(), 12);
  EXPECT_EQ(Binder().GetUseItemPos(), SItemPos(1, 1));
  EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound button_UI_Open"});

  // The binding window is still open, so the opening stops before any unbinding window is made and
  // the use item is never stored.
  Port().UseUnbindItem(SItemPos(1, 2), 3);
  EXPECT_EQ(Window(L"SFRM_ITEM_UNBINDING"), nullptr);
  EXPECT_EQ(Unbinder().GetUseItemPos(), SItemPos());
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790316"});

  // With the binding window gone, the next opening gets past the refusal and fails only at the
  // missing bar.
  XUI::CXUI_Manager::Instance().Close(L"SFRM_ITEM_BINDING");
  EXPECT_FALSE(ScriptTrue("CallUnbindItemUI(3)")) << "a window without BAR_TIMER reports failure";
  XUI::CXUI_Wnd* pkUnbind = Window(L"SFRM_ITEM_UNBINDING");
  ASSERT_NE(pkUnbind, nullptr) << "but stays open with its texts";
  EXPECT_EQ(dynamic_cast<XUI::CXUI_List*>(pkUnbind->GetControl(L"LIST_TEXT"))->FirstItem()->pWnd->Text(), L"Unbind 3");
  EXPECT_EQ(Boxes(), std::vector<std::string>{"lwUIItemBind::CallUnbindItemUI: Can't find \"BAR_TIMER\""});
  // The half-opened unbinding window counts as open and blocks the binding one.
  EXPECT_FALSE(ScriptTrue("CallBindItemUI()"));
  EXPECT_EQ(report.log.back(), "warn T790317");
}

// What each window takes as its target and what it refuses.
TEST_F(ItemBindTest, TargetsAreTakenOrRefused) {
  Put(kBinder, 1);
  Put(kUnbinder, 2);
  Port().UseBindItem(SItemPos(1, 1));
  // Each row gives the window, the item and its two flags, then the expected outcome. The last row
  // shows that a pending unbinding decides the warning even without the bound flag.
  const struct {
    bool bUnbind;
    int32_t iItemNo;
    bool bBound;
    bool bUnbinding;
    bool bTaken;
    const char* pcWarning;
  } kCases[] = {
      {false, kWeapon, false, false, true, nullptr},
      {false, kWeapon, true, false, false, "warn T790312"},
      {false, kPotion, false, false, false, "warn T790313"},
      {true, kWeapon, true, false, true, nullptr},
      {true, kWeapon, false, false, false, "warn T790307"},
      {true, kWeapon, true, true, false, "warn T790311"},
      {true, kWeapon, false, true, false, "warn T790311"},
  };
  for (const auto& kCase : kCases) {
    report.log.clear();
    QdItemBindMgr& kMgr = kCase.bUnbind ? Unbinder() : Binder();
    // Each case starts without a target, so one taken earlier can't pass for a new one.
    kMgr.ClearTargetItemInfo();
    Put(kCase.iItemNo, 5, kCase.bBound, kCase.bUnbinding);
    // The unbinding cases run without their window ever being opened; taking a target doesn't
    // depend on it.
    Port().SetTargetItem(kCase.bUnbind, SItemPos(1, 5));
    EXPECT_EQ(kMgr.GetTargetItemPos(), kCase.bTaken ? SItemPos(1, 5) : SItemPos()) << kCase.iItemNo;
    EXPECT_EQ(report.log, kCase.pcWarning != nullptr ? std::vector<std::string>{kCase.pcWarning}
                                                     : std::vector<std::string>{})
        << kCase.iItemNo << " " << kCase.bBound << kCase.bUnbinding;
  }
  EXPECT_EQ(actor.calls.back(), "AttachSound Item_Binding_Drop");

  // An item without a definition changes nothing and says nothing.
  report.log.clear();
  // Slot 5 still holds the last case's weapon. It isn't bound, and binding doesn't look at the
  // unbinding flag, so it is taken.
  Port().SetTargetItem(false, SItemPos(1, 5));
  Put(1003, 6);
  Port().SetTargetItem(false, SItemPos(1, 6));
  // The target from slot 5 is still there: the missing definition ends the call before anything is
  // cleared.
  EXPECT_EQ(Binder().GetTargetItemPos(), SItemPos(1, 5));
  EXPECT_TRUE(report.log.empty());
  EXPECT_NE(Window(L"SFRM_ITEM_BINDING"), nullptr);

  // An empty slot closes the window and forgets both items.
  Port().SetTargetItem(false, SItemPos(1, 9));
  EXPECT_EQ(Window(L"SFRM_ITEM_BINDING"), nullptr);
  EXPECT_EQ(Binder().GetUseItemPos(), SItemPos());
  EXPECT_EQ(Binder().GetTargetItemPos(), SItemPos());
}

// The request carries the use item's position, then the target's; every
// check runs against the bags as they are when it is sent.
TEST_F(ItemBindTest, TheRequestLeavesOnlyWhileBothItemsAreInPlace) {
  Put(kBinder, 1);
  Put(kWeapon, 5);
  Port().UseBindItem(SItemPos(1, 1));
  // The missing target ends the check early, so the window is still open for the drop that
  // follows.
  EXPECT_FALSE(ScriptTrue("ItemBindSendReq()")) << "no target yet";
  Port().SetTargetItem(false, SItemPos(1, 5));
  EXPECT_TRUE(ScriptTrue("ItemBindSendReq()"));
  // The type comes low byte first: 85 3f is 0x3f85, or 16261. Then follow bag 1 slot 1 for the
  // binder and bag 1 slot 5 for the weapon.
  ASSERT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("85 3f 01 01 01 05")});
  EXPECT_EQ(Binder().GetTargetItemPos(), SItemPos(1, 5)) << "both stay after sending";

  // A changed target drops out; the window stays.
  Put(kWeapon, 5, false, true);
  EXPECT_FALSE(ScriptTrue("ItemBindCheckOK()"));
  EXPECT_EQ(Binder().GetTargetItemPos(), SItemPos());
  EXPECT_NE(Window(L"SFRM_ITEM_BINDING"), nullptr);

  // A use item gone closes the window.
  Put(kWeapon, 5);
  // The failed check dropped the target, so it has to be given again; without one the missing use
  // item would go unnoticed.
  Port().SetTargetItem(false, SItemPos(1, 5));
  Remove(1);
  EXPECT_FALSE(ScriptTrue("ItemBindSendReq()"));
  EXPECT_EQ(Window(L"SFRM_ITEM_BINDING"), nullptr);
  EXPECT_EQ(Binder().GetTargetItemPos(), SItemPos());

  // The unbinding request, and a send the network refuses: the answer
  // still says the checks passed.
  Put(kUnbinder, 2);
  Put(kWeapon, 5, true);
  // The unbinding layout lacks its bar, so its opening stores no use item.
  Port().UseUnbindItem(SItemPos(1, 2), 3);
  // The target is accepted without a use item; only the check before sending finds that none was
  // taken.
  Port().SetTargetItem(true, SItemPos(1, 5));
  EXPECT_FALSE(ScriptTrue("ItemUnbindSendReq()"));
  EXPECT_EQ(Window(L"SFRM_ITEM_UNBINDING"), nullptr) << "the check closes it";
  // Set on the manager directly, because an opening in this layout never gets as far as storing
  // it.
  Unbinder().SetUseItemFromInv(SItemPos(1, 2));
  // The closing cleared the target as well, so it is dropped again.
  Port().SetTargetItem(true, SItemPos(1, 5));
  // The binding packet sent earlier is removed, leaving one packet to compare.
  mixtest::SentPackets().clear();
  EXPECT_TRUE(ScriptTrue("ItemUnbindSendReq()"));
  // 87 3f is 0x3f87, or 16263, followed by slot 2 for the unbinder and slot 5 for the weapon.
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("87 3f 01 02 01 05")});
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream&) { return false; });
  EXPECT_TRUE(ScriptTrue("ItemUnbindSendReq()")) << "true whatever the send reports";
}

// The icon shows the target while it is in place and keeps its number.
TEST_F(ItemBindTest, TheIconKeepsTheTargetsNumberWhileItIsInPlace) {
  Put(kBinder, 1);
  Put(kWeapon, 5);
  Port().UseBindItem(SItemPos(1, 1));
  Port().SetTargetItem(false, SItemPos(1, 5));
  XUI::CXUI_Wnd* pkIcon = Window(L"SFRM_ITEM_BINDING")->GetControl(L"ICN_TARGET");
  // Called on the manager directly with the icon's window, where a script would go through
  // ItemBindDisplaySrcIcon.
  Binder().DisplayItem(pkIcon);
  int32_t iItemNo = 0;
  ASSERT_TRUE(pkIcon->CopyCustomDataTo(&iItemNo, sizeof iItemNo));
  EXPECT_EQ(iItemNo, kWeapon);
  // The same slot and GUID, now bound: the check inside DisplayItem drops the target, and the
  // icon's stored number goes with it.
  Put(kWeapon, 5, true);
  Binder().DisplayItem(pkIcon);
  EXPECT_EQ(pkIcon->GetCustomDataSize(), 0u);
}

// The results through the dispatcher: the texts, the effects at the player
// and the four refusals the server names; other codes are not shown.
TEST_F(ItemBindTest, ResultsShowTheirTextsAndEffects) {
  // The bodies are little-endian: 08 40 00 80 is 0x80004008, and fc 5d d7 05 is item 98000380. The
  // number ending in fd is 98000381, between the two known ones, so it gives the text and a box
  // but no particle. 0x8000400C isn't among the four named codes and shows nothing.
  const struct {
    EPacketReceiver eReceiver;
    uint16_t usType;
    const char* pcBody;
    std::vector<std::string> kWarnings;
    std::vector<std::string> kActor;
    std::vector<std::string> kBoxes;
  } kCases[] = {
      {EPacketReceiver::Bind, 16262, "00 00 00 00", {"warn T790303"}, {"AttachParticle 90331 p_ef_star ef_Bind"}, {}},
      {EPacketReceiver::Bind, 16262, "08 40 00 80", {}, {}, {"QdItemBindMgr::RecvBindResult: Incorrect item"}},
      {EPacketReceiver::Bind, 16262, "0e 40 00 80", {}, {}, {"QdItemBindMgr::RecvBindResult: Not found item"}},
      {EPacketReceiver::Bind, 16262, "0c 40 00 80", {}, {}, {}},
      {EPacketReceiver::Unbind, 16264, "00 00 00 00 fc 5d d7 05", {"warn T790308"},
       {"AttachParticle 90331 p_ef_star ef_Unbind01"}, {}},
      {EPacketReceiver::Unbind, 16264, "00 00 00 00 fe 5d d7 05", {"warn T790308"},
       {"AttachParticle 90331 p_ef_star ef_Unbind02"}, {}},
      {EPacketReceiver::Unbind, 16264, "00 00 00 00 fd 5d d7 05", {"warn T790308"}, {},
       {"RecvUnbindResult(): Unknown type item"}},
      {EPacketReceiver::Unbind, 16264, "0a 40 00 80 00 00 00 00", {}, {}, {"RecvUnbindResult: Invalid item pos"}},
      {EPacketReceiver::Unbind, 16264, "0b 40 00 80 00 00 00 00", {}, {}, {"RecvUnbindResult: Can't item modify"}},
  };
  for (const auto& kCase : kCases) {
    // All three records are emptied, so each row is compared with its own output alone.
    report.log.clear();
    actor.calls.clear();
    ShownBoxes().clear();
    Receive(kCase.eReceiver, kCase.usType, kCase.pcBody);
    EXPECT_EQ(report.log, kCase.kWarnings) << kCase.pcBody;
    EXPECT_EQ(actor.calls, kCase.kActor) << kCase.pcBody;
    EXPECT_EQ(Boxes(), kCase.kBoxes) << kCase.pcBody;
  }
  // Without an actor the text alone.
  pilot.actor = nullptr;
  report.log.clear();
  Receive(EPacketReceiver::Bind, 16262, "00 00 00 00");
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790303"});
  report.log.clear();
  // Two bytes are too few for the four-byte code, and the next body is empty. Both reads fail
  // before the zero in iResult could pass for a success.
  Receive(EPacketReceiver::Bind, 16262, "00 00");
  Receive(EPacketReceiver::Unbind, 16264, "");
  EXPECT_TRUE(report.log.empty()) << "a code that does not read is no success";
}

}  // namespace

// The program's installation joins the enhancement windows: the special
// unlock, enchant shift, skill extension and soul transfer answers reach their windows
// through the dispatcher, the item-use code has its port, and the disconnect flush
// empties the window data registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>

#include "base/text/Stream.h"
#include "client/app/QdFrameRegistry.h"
#include "client/features/enhance/antique/PointCopyMachine.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/enhance/enchantshift/QdEnchantShiftMgr.h"
#include "client/features/enhance/redice/RediceOptionWnd.h"
#include "client/features/enhance/skillextend/SkillExtendWnd.h"
#include "client/features/enhance/soultransfer/SoulTransferWnd.h"
#include "client/features/enhance/unlock/QdUIData_UseUnlockItem.h"
#include "client/join/ClientJoin.h"
#include "client/net/HandlePacket.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/items/QdBase_Item.h"
#include "client/app/QdCompareInventory.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// The nesting must match the lookups in the tests: the soul transfer test walks
// SFRM_SOULABIL_TRANSFER, FRM_MAIN_FRAME, SFRM_RESOURCE_ITEM and Icon one GetControl at a time,
// and the unlock test takes BTN_TRY_REFINE straight from its form. Rename or move an ID here and
// the matching lookup has to follow.
constexpr const char* kWindow = R"(<XUI><FORM ID="SFRM_SPECIAL_UNLOCK" W="300" H="200">
  <BUTTON ID="BTN_TRY_REFINE" Y="160" W="80" H="20"/>
</FORM>
<FORM ID="SFRM_SOULABIL_TRANSFER" W="300" H="200"><FORM ID="FRM_MAIN_FRAME" W="300" H="200">
  <FORM ID="SFRM_RESOURCE_ITEM" W="40" H="40"><ICON ID="Icon" W="40" H="40"/></FORM></FORM></FORM></XUI>)";

// Hands the hand-made packet, its type first, to the program's dispatcher.
template <size_t N>
bool Dispatch(const uint8_t (&bytes)[N]) {
  // The first two bytes are the type, low byte first: 0x6C, 0x45 is 0x456C, or 17772. Pop takes
  // them off, so HandlePacket gets the stream standing at the body. N is the array's own length,
  // so a test writes exactly the bytes it wants sent.
  Kt::Stream packet;
  packet.Resize(N);
  std::copy(std::begin(bytes), std::end(bytes), packet.Data().begin());
  packet.PosAdjust();
  uint16_t type = 0;
  // When no type can be read, HandlePacket is not called at all and the caller sees false, just as
  // when HandlePacket itself returns false.
  return packet.Pop(type) && HandlePacket(type, packet);
}

class EnhanceJoinTest : public ::testing::Test {
 protected:
  // These managers are singletons that outlive the fixture, so shift state, window data and open
  // windows would otherwise carry over into the next test. State that is not reset here, such as a
  // pending skill extension request, has to be put back by the test that made it.
  void TearDown() override {
    QdEnchantShiftMgr::Instance().Reset(true);
    QdUIDataMgr::Instance().Clear();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
};

TEST_F(EnhanceJoinTest, ARefusedUnlockThroughTheDispatcherFreesTheWindow) {
  JoinClientParts();
  // An earlier test of the same run may have installed the handlers already; looking for the route
  // first keeps them from being installed a second time.
  if (QdPacketDispatcher::Instance().Router().Find(17772) == nullptr) ASSERT_TRUE(InitPacketDispatch());
  ASSERT_NE(FeaturePorts().enhanceItems, nullptr);
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kWindow));
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(L"SFRM_SPECIAL_UNLOCK", false, L"");
  ASSERT_NE(window, nullptr);
  // No request is sent here. Owner state 2 and the disabled button are set by hand as the state
  // the refusal must undo, so both expectations below fail if the answer does not reach the
  // window.
  window->SetOwnerState(2);
  XUI::CXUI_Wnd* button = window->GetControl(L"BTN_TRY_REFINE");
  button->SetEnable(false);

  // 17772, result 0x80000003.
  const uint8_t bytes[] = {0x6C, 0x45, 0x03, 0x00, 0x00, 0x80};
  EXPECT_TRUE(Dispatch(bytes));
  EXPECT_EQ(window->OwnerState(), 0u);
  EXPECT_TRUE(button->IsEnable());
}

TEST_F(EnhanceJoinTest, AnEnchantShiftAnswerThroughTheDispatcherEndsTheRun) {
  JoinClientParts();
  if (QdPacketDispatcher::Instance().Router().Find(17747) == nullptr) ASSERT_TRUE(InitPacketDispatch());
  QdEnchantShiftMgr::Instance().Reset(true);
  // 17747: done, failed.
  const uint8_t bytes[] = {0x53, 0x45, 0x00, 0x00, 0x00, 0x00, 0x9A, 0x4C, 0x00, 0x80};
  EXPECT_TRUE(Dispatch(bytes));
  // The body is two little-endian words, 0 and 0x80004C9A. The phase still becomes ANSWERED
  // although the shift failed; the failure shows only in the result kind.
  EXPECT_EQ(QdEnchantShiftMgr::Instance().ResultKind(), 5);
  EXPECT_EQ(QdEnchantShiftMgr::Instance().Phase(), QdEnchantShiftMgr::ANSWERED);
}

// The box answers ask the open window; the server's success empties it.
TEST_F(EnhanceJoinTest, ASoulTransferAnswerThroughTheDispatcherEmptiesTheWindow) {
  JoinClientParts();
  if (QdPacketDispatcher::Instance().Router().Find(20704) == nullptr) ASSERT_TRUE(InitPacketDispatch());
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kWindow));
  // This has to follow ParseText, which brings in the form, and precede the FindOpen chain below,
  // which relies on the window being open.
  SoulTransferWnd::CallSoulTransferUI(true);
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  ASSERT_NE(enhancement, nullptr);
  EXPECT_TRUE(enhancement->IsEndSoulTransProgress()) << "the open window runs no progress";
  XUI::CXUI_Wnd* resource =
      XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_SOULABIL_TRANSFER")->GetControl(L"FRM_MAIN_FRAME")->GetControl(
          L"SFRM_RESOURCE_ITEM")->GetControl(L"Icon");
  // Two bytes of custom data make the icon hold something, so a size of 0 after the answer shows
  // that it was cleared and not merely never filled.
  const uint8_t place[] = {1, 5};
  resource->SetCustomData(place, sizeof place);
  // 20704: success, message 14, item 0.
  const uint8_t bytes[] = {0xE0, 0x50, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_TRUE(Dispatch(bytes));
  EXPECT_EQ(resource->GetCustomDataSize(), 0u);
}

// A skill extension request waits for its answer, which the dispatcher
// brings.
TEST_F(EnhanceJoinTest, ASkillExtensionAnswerThroughTheDispatcherFreesTheNextRequest) {
  JoinClientParts();
  if (QdPacketDispatcher::Instance().Router().Find(17770) == nullptr) ASSERT_TRUE(InitPacketDispatch());
  // The return value does not matter here: the call is made to leave a request pending, which is
  // why the next one must be refused.
  SkillExtendWnd::SendSkillExtend();
  EXPECT_FALSE(SkillExtendWnd::SendSkillExtend());
  // 17770: 0x80004C23, refused.
  const uint8_t bytes[] = {0x6A, 0x45, 0x23, 0x4C, 0x00, 0x80};
  EXPECT_TRUE(Dispatch(bytes));
  EXPECT_TRUE(SkillExtendWnd::SendSkillExtend());
  // The successful send just above left a new request pending. The same answer is dispatched again
  // to release it, since TearDown does not.
  Dispatch(bytes);
}

TEST_F(EnhanceJoinTest, TheDisconnectFlushEmptiesTheWindowDataAndTheInventoryCopy) {
  JoinClientParts();
  QdUIData_Base* holder = new lwUseUnlockItem::QdUIData_UseUnlockItem;
  ASSERT_TRUE(QdUIDataMgr::Instance().Add(holder));
  QdBase_Item potion;
  potion.SetItemNo(5001);
  potion.SetCount(3);
  QdInventory seen;
  seen.SetItemDirect(potion, SItemPos(2, 1));
  QdCompareInventory::Instance().CopyContainer(2, &seen);
  QdFrameRegistry::Instance().Run(QdFrameRegistry::DISCONNECT_FLUSH, 0.0f, 0.0f);
  // The lookup goes by the kind USE_UNLOCK_ITEM and not through holder, which is not used again
  // once it has been added.
  lwUseUnlockItem::QdUIData_UseUnlockItem* held = nullptr;
  EXPECT_FALSE(QdUIDataMgr::Instance().Get(QdUIData_Base::USE_UNLOCK_ITEM, held));
  QdBase_Item copy;
  QdCompareInventory::Instance().Snapshot().GetItem(SItemPos(2, 1), copy);
  EXPECT_TRUE(copy.IsEmpty()) << "the new-item marks' copy is emptied too";
}

TEST_F(EnhanceJoinTest, ThePointCopyMachineHearsItsNoticesThroughTheDispatcher) {
  JoinClientParts();
  if (QdPacketDispatcher::Instance().Router().Find(13532) == nullptr) ASSERT_TRUE(InitPacketDispatch());
  // 13532: 3 charges, points 10 and 20, kill count 1; then 13536.
  const uint8_t update[] = {0xDC, 0x34, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,
                            0x14, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  const uint8_t end[] = {0xE0, 0x34};
  EXPECT_TRUE(Dispatch(update));
  // Seeing 3 first matters: the 0 expected at the end then comes from the second notice, which is
  // a bare type without a body, and not from a count that never changed.
  EXPECT_EQ(PointCopyMachine::GetCopyPointChargeCount(), 3);
  EXPECT_TRUE(Dispatch(end));
  EXPECT_EQ(PointCopyMachine::GetCopyPointChargeCount(), 0);
}

TEST_F(EnhanceJoinTest, ARediceRefusalThroughTheDispatcherStopsTheTry) {
  JoinClientParts();
  if (QdPacketDispatcher::Instance().Router().Find(17764) == nullptr) ASSERT_TRUE(InitPacketDispatch());
  RediceOptionWnd::InitDyeingEffect();
  // 17764, result 0x80004BC2.
  const uint8_t refusal[] = {0x64, 0x45, 0xC2, 0x4B, 0x00, 0x80};
  // No window manager is set up for this test; the step is read through a static call, so the
  // refusal is observed without an open form.
  EXPECT_TRUE(Dispatch(refusal));
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::IDLE);
}

// The exchange and antique boxes' confirmations reach their windows: the
// material is gone (there is no player here), so each window starts over;
// the open exchange form decides the bag's marks.
TEST_F(EnhanceJoinTest, TheTradeConfirmationsReachTheirWindows) {
  JoinClientParts();
  ASSERT_NE(FeaturePorts().enhancement, nullptr);
  ASSERT_TRUE(xuitest::InitProgramManager());
  // Lambdas without captures convert to plain function pointers, which lets two port calls with
  // different parameters run through one loop.
  const struct {
    const wchar_t* id;
    void (*confirm)(XUI::CXUI_Wnd*);
  } cases[] = {
      {L"SFRM_EXCHANGE_ZEDERAZ", [](XUI::CXUI_Wnd* w) { FeaturePorts().enhancement->ClickChangeItemButton(w, 11); }},
      {L"SFRM_COLLECT_ANTIQUE", [](XUI::CXUI_Wnd* w) { FeaturePorts().enhancement->ClickChangeAntiqueButton(w); }},
  };
  for (const auto& c : cases) {
    // Narrowing character by character is enough because the IDs are plain ASCII; the narrow copy
    // goes into the XML text and the failure message.
    const std::string id(c.id, c.id + wcslen(c.id));
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
        "<XUI><FORM ID=\"" + id + R"(" W="200" H="200"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
         <ICON ID="ICN_TARGET" X="50" W="40" H="40"/></FORM></XUI>)"));
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(c.id, false, L"");
    ASSERT_NE(window, nullptr);
    // Both icons are filled before the confirmation: the material with two bytes, the target with
    // a four-byte number. Without the target's data the check after the confirmation would prove
    // nothing.
    const uint8_t material[2] = {1, 4};
    const int32_t target = 20;
    window->GetControl(L"ICN_MATERIAL")->SetCustomData(material, sizeof material);
    window->GetControl(L"ICN_TARGET")->SetCustomData(&target, sizeof target);
    c.confirm(window);
    int32_t kept = 0;
    // A false result means the icon no longer holds data to copy, which is how starting over
    // shows. The window is left open on purpose of the check after the loop, which needs the
    // exchange form; TearDown closes both.
    EXPECT_FALSE(window->GetControl(L"ICN_TARGET")->CopyCustomDataTo(&kept, sizeof kept)) << id;
  }
  // The open exchange form marks the bag's items; no table lists 9101.
  bool marked = false;
  EXPECT_TRUE(FeaturePorts().enhancement->ExchangeFormMarksItem(9101, marked));
  EXPECT_TRUE(marked);
  EXPECT_FALSE(FeaturePorts().enhancement->IsAntiqueMaterial(6, 9101));
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "base/text/Stream.h"

#include "client/script/QdScripting.h"
#include "client/script/ScriptSwitches.h"
#include "client/ui/QdUIInputEvent.h"
#include "client/ui/tests/UISceneFixture.h"
#include "platform/win32/Clipboard.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

std::vector<int32_t>& HookedMessages() {
  static std::vector<int32_t> messages;
  return messages;
}

bool RecordKeyMessage(int32_t index, int32_t message) {
  if (index == 30) HookedMessages().push_back(message);
  return false;
}

class InputRoutingTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // A box that Enter (key 28) answers.
    WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
    WriteXml("Windows.xml", R"(<XUI><FORM ID="FRM_BOX" W="100" H="50"><SCRIPT ID="28">answered = true</SCRIPT></FORM>
                                     <FORM ID="Cursor" W="8" H="8"/></XUI>)");
    ASSERT_TRUE(ParseUI("<UI/>"));
    HookedMessages().clear();
    // Key 30 ('A') and left Control are bound in the key set.
    services_.bindings[1030] = 3030;
    services_.bindings[1029] = 3029;
  }
  bool Send(uint32_t code, int32_t value, int32_t uKey = 0, bool pressed = true) {
    QdUIInputEvent event;
    event.deviceCode = code;
    event.value = value;
    event.uKey = uKey;
    event.pressed = pressed;
    return scene_->ProcessInput(event);
  }
  bool Is(const std::string& expression) {
    const std::string text = "return " + expression;
    return QdScripting::DoBuffer(text.c_str(), text.size(), EScriptSource::Literal);
  }
};

TEST_F(InputRoutingTest, DirectInputMovesTheMouseBySensitivity) {
  services_.directInput = true;
  struct Case {
    int32_t sensitivity, moved;
  };
  // Speed factors 0.8, 1.4 and 2.0 on a movement of 5.
  for (const Case& c : {Case{0, 4}, Case{10, 7}, Case{20, 10}}) {
    XUI::Globals().mouseSensitivity = c.sensitivity;
    const int32_t before = XUI::Globals().mousePos.x;
    Send(QdUIInputEvent::MOUSE_X, 5);
    EXPECT_EQ(XUI::Globals().mousePos.x - before, c.moved) << c.sensitivity;
  }
  services_.directInput = false;
  Send(QdUIInputEvent::MOUSE_Y, 40);
  EXPECT_EQ(XUI::Globals().mousePos.y, 40) << "without DirectInput the value is the position";
}

TEST_F(InputRoutingTest, WheelStepsAreTwentiethsTowardZero) {
  for (const auto& c : {std::make_pair(120, 6), std::make_pair(-119, -5)}) {
    const int32_t before = XUI::Globals().mousePos.z;
    Send(QdUIInputEvent::MOUSE_WHEEL, c.first);
    EXPECT_EQ(XUI::Globals().mousePos.z - before, c.second) << c.first;
  }
}

TEST_F(InputRoutingTest, AHeldKeyIsPressedThenRepeatedThenReleased) {
  scene_->SetKeyHook(&RecordKeyMessage);
  Send(1030, 1);
  Send(1030, 1);
  Send(1030, 1);
  Send(1030, 0);
  EXPECT_EQ(HookedMessages(), (std::vector<int32_t>{6, 5, 5, 4}));
  EXPECT_FALSE(scene_->IsKeyDown(30));
  scene_->SetKeyHook(nullptr);
  Send(1030, 1);
  EXPECT_EQ(HookedMessages().size(), 4u);
}

// Enter's release comes after the chat edit has sent its line and let the
// focus go: it must not open the chat input again.
TEST_F(InputRoutingTest, OnlyEntersPressOpensTheChatInput) {
  services_.bindings[1028] = 3028;
  Send(1028, 1);
  EXPECT_EQ(services_.chatInputsOpened, 1);
  Send(1028, 1);
  Send(1028, 0);
  EXPECT_EQ(services_.chatInputsOpened, 1);
  services_.missionState = 2;
  Send(1028, 1);
  EXPECT_EQ(services_.chatInputsOpened, 1) << "not while the mission result shows";
}

// A shown box that Enter answers takes Enter: its press opens no chat
// input, its release answers the box.
TEST_F(InputRoutingTest, EnterOnABoxAnswersTheBoxNotTheChat) {
  services_.bindings[1028] = 3028;
  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"FRM_BOX", false, L""), nullptr);
  Send(1028, 1);
  EXPECT_EQ(services_.chatInputsOpened, 0);
  Send(1028, 0);
  EXPECT_TRUE(Is("answered == true"));
  XUI::CXUI_Manager::Instance().Close(L"FRM_BOX");
  XUI::CXUI_Manager::Instance().VDisplay();
  Send(1028, 1);
  EXPECT_EQ(services_.chatInputsOpened, 1) << "the box closed";
  Send(1028, 0);
}

// With a hot-key modifier down, keys are handed on under their binding but
// a mouse button stays the button.
TEST_F(InputRoutingTest, AClickWithAModifierHeldStaysAClick) {
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().Activate(L"FRM_BOX", false, L"");
  ASSERT_NE(box, nullptr);
  box->RegistScript(L"ON_L_BTN_DOWN", L"clicked = true");
  ASSERT_TRUE(scene_->AddModifier(1029, L"CTRL+"));
  ASSERT_TRUE(scene_->SetModifierState(1029, true));
  XUI::CXUI_Manager::Instance().VDisplay();
  RunScript("clicked = false");
  Send(QdUIInputEvent::MOUSE_X, 10);
  Send(QdUIInputEvent::MOUSE_Y, 10);
  Send(QdUIInputEvent::MOUSE_LEFT, 1);
  EXPECT_TRUE(Is("clicked == true"));
  Send(QdUIInputEvent::MOUSE_LEFT, 0);
  scene_->SetModifierState(1029, false);
}

TEST_F(InputRoutingTest, TheClipboardRunsOnlyWithDeveloperKeysTheTextsReloadForAll) {
  win32::Clipboard::SetText(L"clipboard_ran = true");
  Send(1029, 1);  // left Control down
  Send(0, 0, 1085, false);
  EXPECT_FALSE(Is("clipboard_ran == true"));
  services_.developer = true;
  EXPECT_TRUE(Send(0, 0, 1085, false)) << "a developer key is used up";
  EXPECT_TRUE(Is("clipboard_ran == true"));
  Send(1029, 0);
  RunScript("clipboard_ran = nil");
  Send(0, 0, 1085, false);
  EXPECT_FALSE(Is("clipboard_ran == true")) << "not without Control";
  services_.developer = false;
  Send(1029, 1);
  EXPECT_TRUE(Send(0, 0, 1064, false)) << "the texts reload for everyone";
  EXPECT_EQ(services_.reloads, 1);
  Send(1029, 0);
  EXPECT_FALSE(Send(0, 0, 1064, false)) << "not without Control";
  EXPECT_EQ(services_.reloads, 1);
  win32::Clipboard::SetText(L"");
}

TEST_F(InputRoutingTest, EscapeRunsItsScriptOnceAndSlotsRunTheirFunctions) {
  RunScript("escaped = 0 function OnEsc() escaped = escaped + 1 end");
  std::snprintf(Switches().escapeFunction, sizeof(Switches().escapeFunction), "%s", "OnEsc");
  services_.bindings[1001] = 1001;
  Send(1001, 1);
  EXPECT_TRUE(Send(1001, 0));
  EXPECT_FALSE(Send(1001, 0));
  EXPECT_TRUE(Is("escaped == 1"));

  ASSERT_TRUE(ParseUI(R"(<UI><INPUT><SLOT KEY="100007" SCRIPT="OnSlot"/></INPUT></UI>)"));
  RunScript("slots = 0 function OnSlot(packet) slots = slots + 1 end");
  Kt::Stream context;
  QdUIInputEvent slot;
  slot.uKey = 100007;
  slot.context = &context;
  EXPECT_FALSE(scene_->ProcessInput(slot));
  slot.uKey = 100008;
  EXPECT_FALSE(scene_->ProcessInput(slot));
  EXPECT_TRUE(Is("slots == 1"));
  // An event without a stream still calls its function, with an empty packet.
  RunScript("function OnSlot(packet) slots = slots + 1 read = packet:PopInt() end");
  slot.uKey = 100007;
  slot.context = nullptr;
  EXPECT_FALSE(scene_->ProcessInput(slot));
  EXPECT_TRUE(Is("slots == 2 and read == 0"));
}

TEST_F(InputRoutingTest, TabTurnsTheMinimapObjectListOffAndOnAndPublishesItsToggle) {
  services_.bindings[1015] = 3015;
  RunScript("lists = '' function CallMinimapObjectList(w) lists = lists .. 'call ' end "
            "function CloseMinimapObjectList() lists = lists .. 'close ' end");
  EXPECT_TRUE(QdUIScene::TabSwitch());
  const bool expected[] = {false, true, false};
  for (bool toggle : expected) {
    Send(1015, 1);
    Send(1015, 0, 0, false);
    EXPECT_EQ(scene_->TabToggle(), toggle);
    EXPECT_EQ(QdUIScene::TabSwitch(), toggle);
  }
  EXPECT_TRUE(Is("lists == 'close call close '"));
}

TEST_F(InputRoutingTest, UntakenEventsGoToTheCameraAndTheUnhideKeyShowsTheUI) {
  services_.bindings[1041] = 1041;
  QdUIScene::DrawLevel() = 0;
  Send(1041, 1);
  EXPECT_EQ(QdUIScene::DrawLevel(), 0);
  Send(1041, 0);
  EXPECT_EQ(QdUIScene::DrawLevel(), 3);
  EXPECT_EQ(services_.cameraEvents, 2);
}

}  // namespace

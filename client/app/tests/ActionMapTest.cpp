/*
 * Drives action maps through two input systems: one fed window messages directly, one created over
 * a simulated DirectInput machine. A map is filled with actions and given to a system, which marks
 * each action with its mapping status; key states or messages then turn into reports that the
 * tests drain and compare. The simulated devices, the window manager and the action pool are
 * process-wide, so the tests that use them reset them or check that they start out empty.
 */
#include <gtest/gtest.h>

#include "client/app/NiActionPool.h"
#include "client/app/NiDI8InputSystem.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/NiInputStatus.h"
#include "client/app/QdInputSystem.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/dinput/DInputMachine.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace {

// The device kind and the key code share one word, joined by OR. The returned pointer belongs to
// the map's action, so it is good for reading the mapping status later, while the map lives.
NiAction* AddKey(NiActionMap& kMap, uint32_t uiCode, uint32_t uiData, uint32_t uiFlags = 0, uint32_t uiModifiers = 0) {
  return kMap.AddAction("key", uiData, NiAction::KEY | uiCode, uiFlags, 0, 0, 0, 0, uiModifiers, 0, 0);
}

TEST(ActionMapTest, ASecondActionOnAKeyWithTheSameModifierUseConflicts) {
  NiInputSystem::CreateParams kParams;
  NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
  spSystem->OpenKeyboard();
  NiActionMapPtr spMap = new NiActionMap("keys", nullptr);
  NiAction* pkFirst = AddKey(*spMap, 30, 1);
  // Same key 30, but it asks for a modifier, so it does not clash with the first action. The third
  // one, again without modifiers, does clash and keeps status 0.
  NiAction* pkWithControl = AddKey(*spMap, 30, 2, NiAction::USE_MODIFIERS, 0x1);
  NiAction* pkSecond = AddKey(*spMap, 30, 3);
  // Key code 31 is free, so a conflict cannot explain this refusal; the upper bits of the code do.
  NiAction* pkUnsupported = spMap->AddAction("bad", 4, 0x20010000 | 31, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(spSystem->SetActionMap(spMap), NiInputStatus::KEYBOARD_MAPPING_FAILED);
  EXPECT_EQ(pkFirst->m_iStatus, NiAction::MAPPED);
  EXPECT_EQ(pkWithControl->m_iStatus, NiAction::MAPPED);
  EXPECT_EQ(pkSecond->m_iStatus, 0);
  EXPECT_EQ(pkUnsupported->m_iStatus, NiAction::NOT_SUPPORTED);
  // Mapping again by hand gives the precise reason, where SetActionMap gave the general keyboard
  // failure. The count of 2 below shows that a second pass does not enter the mapped actions
  // twice.
  EXPECT_EQ(spSystem->MapKeyboardActions(), NiInputStatus::CONTROL_CONFLICT);
  EXPECT_EQ(spSystem->GetKeyboard()->MappedActions().size(), 2u);
  // The same map again changes nothing.
  EXPECT_EQ(spSystem->SetActionMap(spMap), 0u);
  // GetAction takes an index, not the action's data value. Four actions were added, at 0 to 3, so
  // 4 is one past the end and answers null although an action carries the data 4.
  EXPECT_EQ(spMap->GetAction(4), nullptr);
}

TEST(ActionMapTest, AHeldKeyReportsWhenPressedAndWhenReleasedUnlessContinuous) {
  win32::WindowManager::Get().Reset();
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = L"keys";
  win32::RegisterClassExW(kClass);
  HWND hWindow = win32::CreateWindowExW(0, L"keys", L"", 0, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
  // The focus has to be on the window handed to the system: the end of this test shows that
  // updates fail with DEVICE_LOST once it is elsewhere.
  win32::SetFocus(hWindow);
  DInputMachine::Get().Reset();
  std::shared_ptr<DInputDevice> spKeys = DInputMachine::Get().AttachKeyboard();
  NiActionMapPtr spMap = new NiActionMap("keys", nullptr);
  AddKey(*spMap, 30, 1, NiAction::RETURN_BOOLEAN);
  AddKey(*spMap, 31, 2, NiAction::CONTINUOUS);
  NiDI8InputSystem::DI8CreateParams kParams;
  kParams.SetActionMap(spMap);
  kParams.SetKeyboardUsage(0xA0000000);
  kParams.SetInstance(reinterpret_cast<HINSTANCE>(1));
  kParams.SetWindow(hWindow);
  NiPointer<NiInputSystem> spSystem = NiInputSystem::Create(&kParams);
  ASSERT_NE(spSystem, nullptr);
  ASSERT_NE(spSystem->OpenKeyboard(), nullptr);
  // 0x1E and 0x1F are 30 and 31, the codes of the two actions above.
  spKeys->SetKey(0x1E, true);
  spKeys->SetKey(0x1F, true);
  EXPECT_EQ(spSystem->UpdateActionMap(), 0u);
  EXPECT_EQ(spSystem->UpdateActionMap(), 0u);
  spKeys->SetKey(0x1E, false);
  EXPECT_EQ(spSystem->UpdateActionMap(), 0u);
  // Three updates are drained together. The first gives {1, 1} and {2, 255}, the second, with both
  // keys held, just {2, 255}, and the third, after the release, {1, 0} and {2, 255}.
  // RETURN_BOOLEAN is what makes the first key report 1 instead of 255.
  EXPECT_EQ(apptest::DrainReports(*spSystem),
            (std::vector<apptest::Reported>{{1, 1}, {2, 255}, {2, 255}, {1, 0}, {2, 255}}));
  // Another window has the focus: the device counts as lost, the keys freeze.
  win32::SetFocus(nullptr);
  // The key goes down on the device while the focus is away, so the keyboard must still show the
  // released state it read last.
  spKeys->SetKey(0x1E, true);
  EXPECT_EQ(spSystem->UpdateActionMap(), NiInputStatus::DEVICE_LOST);
  EXPECT_FALSE(NiDynamicCast<NiInputKeyboard>(spSystem->GetKeyboard())->KeyIsDown(30));
  spSystem = nullptr;
  DInputMachine::Get().Reset();
  win32::WindowManager::Get().Reset();
}

TEST(ActionMapTest, DroppingTheMapInMappedModeDropsTheQueue) {
  NiInputSystem::CreateParams kParams;
  kParams.SetActionMap(apptest::KeyActionMap({{30, 3030}}));
  NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
  spSystem->OpenKeyboard();
  // A WM_KEYDOWN message carries the scan code in bits 16 to 23 of its last parameter; 0x1E there
  // is key 30, which the map holds.
  spSystem->HandleWindowMessage(0x100, 0x41, 0x1E << 16);
  ASSERT_EQ(spSystem->GetActionDataCount(), 1u);
  // A null map is a valid argument: the call succeeds, and the system falls back to immediate mode
  // with its queue and mapped actions emptied.
  EXPECT_EQ(spSystem->SetActionMap(nullptr), 0u);
  EXPECT_EQ(spSystem->GetActionDataCount(), 0u);
  EXPECT_EQ(spSystem->GetMode(), NiInputSystem::IMMEDIATE);
  EXPECT_TRUE(spSystem->GetKeyboard()->MappedActions().empty());
}

TEST(ActionMapTest, SticksThreeAndFourMapButNeverReport) {
  DInputMachine::Get().Reset();
  DInputDeviceSetup kSetup;
  kSetup.uiAxes = 8;
  kSetup.uiButtons = 12;
  DInputMachine::Get().Attach(kSetup);
  NiActionMapPtr spMap = new NiActionMap("pads", nullptr);
  NiAction* pkStick3 = spMap->AddAction("s3", 5, 0x10000005, NiAction::CONTINUOUS, 0, 0, 0, 0, 0, 0, 0);
  NiAction* pkStick1 = spMap->AddAction("s1", 1, 0x10000001, NiAction::CONTINUOUS, 0, 0, 0, 0, 0, 0, 0);
  NiDI8InputSystem::DI8CreateParams kParams;
  kParams.SetActionMap(spMap);
  kParams.SetInstance(reinterpret_cast<HINSTANCE>(1));
  kParams.SetWindow(reinterpret_cast<HWND>(2));
  NiPointer<NiInputSystem> spSystem = NiInputSystem::Create(&kParams);
  ASSERT_NE(spSystem, nullptr);
  EXPECT_EQ(pkStick3->m_iStatus, NiAction::MAPPED);
  // Control -1 means mapped to nothing that can be read, so a status of MAPPED alone does not
  // promise reports.
  EXPECT_EQ(pkStick3->m_iControl, -1);
  spSystem->UpdateActionMap();
  // Both actions are continuous, so a resting stick reports too, with value 0. The single entry is
  // stick 1's; stick 3 adds none.
  EXPECT_EQ(apptest::DrainReports(*spSystem), (std::vector<apptest::Reported>{{1, 0}}));
  EXPECT_EQ(pkStick1->m_iControl, 0x10001);
  DInputMachine::Get().Reset();
}

}  // namespace

namespace {

// The actions come from one pool of blocks, 8 and then twice the last; an
// action whose map goes comes back cleared for the next map; the input
// system's end destroys the pool, at once when no action is out, else when
// the last one is back.
TEST(ActionPoolTest, ActionsComeFromDoublingBlocksAndGoBackClearedWithTheirMaps) {
  // The counts below are absolute, so no action may be out from earlier tests. With none out,
  // Destroy frees the blocks at once.
  ASSERT_EQ(NiActionPool::OutCount(), 0u);
  NiActionPool::Destroy();
  ASSERT_EQ(NiActionPool::BlockCount(), 0u);
  NiActionMapPtr spMap = new NiActionMap("keys", nullptr);
  for (uint32_t i = 0; i < 8; ++i) AddKey(*spMap, 30 + i, 100 + i);
  EXPECT_EQ(NiActionPool::BlockCount(), 1u);
  // The first action is dirtied here so that its fields differ from those of a fresh one when the
  // pool gets it back.
  spMap->GetAction(0)->m_iStatus = NiAction::MAPPED;
  spMap->GetAction(0)->m_iControl = 30;
  // The ninth action finds the block of 8 used up and brings in one of 16.
  AddKey(*spMap, 40, 108);
  EXPECT_EQ(NiActionPool::BlockCount(), 2u);
  EXPECT_EQ(NiActionPool::OutCount(), 9u);
  // Fifteen more make 24, which fills both blocks exactly; the next action needs a third block.
  for (uint32_t i = 9; i < 24; ++i) AddKey(*spMap, 30 + i, 100 + i);
  EXPECT_EQ(NiActionPool::BlockCount(), 2u) << "8 + 16 actions";
  AddKey(*spMap, 60, 124);
  EXPECT_EQ(NiActionPool::BlockCount(), 3u);
  // Dropping the map returns its 25 actions, yet the three blocks stay for the next map.
  spMap = nullptr;
  EXPECT_EQ(NiActionPool::OutCount(), 0u);
  NiActionMapPtr spNext = new NiActionMap("next", nullptr);
  for (uint32_t i = 0; i < 25; ++i) {
    // A null name is accepted and reads back as an empty string, and the actions may share one
    // data value.
    NiAction* pkAction = spNext->AddAction(nullptr, 7, NiAction::MOUSE_BUTTON_0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(pkAction, nullptr);
    EXPECT_EQ(pkAction->m_kName, "");
    EXPECT_EQ(pkAction->m_iStatus, 0);
    EXPECT_EQ(pkAction->m_iControl, 0);
    EXPECT_EQ(pkAction->m_uiAppData, 7u);
  }
  EXPECT_EQ(NiActionPool::BlockCount(), 3u) << "the actions given back are used again";
  {
    // The system ends with this scope while 25 actions are still out, so the pool's end is put off
    // until spNext lets go of them below.
    NiInputSystem::CreateParams kParams;
    kParams.SetActionMap(spNext);
    NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
  }
  EXPECT_EQ(NiActionPool::BlockCount(), 3u) << "the map held after its system keeps its actions";
  spNext = nullptr;
  EXPECT_EQ(NiActionPool::BlockCount(), 0u);
  EXPECT_EQ(NiActionPool::OutCount(), 0u);
}

}  // namespace

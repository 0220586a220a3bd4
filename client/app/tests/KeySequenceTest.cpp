/*
 * Checks key sequences, first alone and then inside the input manager. The KeySequenceTest cases
 * feed single key events with their times to an SSlotEx and compare the key it returns at each
 * step. The LocalManagerTest cases load a key definition from XML, turn raw action data into a
 * QdInput with CreateInput and dispatch it to a recording observer, so that bindings, sequences,
 * mouse buttons and reversed movement show up as an ordered list of keys. A manual clock supplies
 * the time there.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <memory>
#include <vector>

#include "base/util/ClockService.h"
#include "client/app/NiActionData.h"
#include "client/app/NiActionPool.h"
#include "client/app/NiInputDevice.h"
#include "client/app/QdIInputObserver.h"
#include "client/app/QdInput.h"
#include "client/app/QdLocalManager.h"
#include "client/app/SSlotEx.h"
#include "client/app/tests/AppTestSupport.h"

namespace {

// One step of a case: a key pressed or released at a time; the keyboard
// press counter advances on every press.
struct SequenceStep {
  uint32_t uiKey;
  bool bPressed;
  uint32_t uiTime;
  // The key the sequence must deliver at this step, or 0 when it is not complete.
  uint32_t uiExpected;
};

struct SequenceCase {
  const char* pcName;
  const char* pcKeys;
  uint32_t uiWindow;
  std::vector<SequenceStep> kSteps;
};

// Returns 0 when each step gave its expected result, the number of the first wrong step counted
// from 1, or 0xFFFFFFFF when the key string was refused.
uint32_t RunSequenceCase(const SequenceCase& kCase) {
  std::unique_ptr<SSlotEx> spSlot = SSlotEx::Create(9000, kCase.pcKeys, kCase.uiWindow, false, false);
  if (!spSlot) return 0xFFFFFFFF;
  uint32_t uiPresses = 0;
  for (size_t i = 0; i < kCase.kSteps.size(); ++i) {
    const SequenceStep& kStep = kCase.kSteps[i];
    QdInput kInput;
    kInput.SetUKey(kStep.uiKey);
    kInput.SetPressed(kStep.bPressed);
    // Counted before the event is fed, so a press already includes itself in the count.
    if (kStep.bPressed) ++uiPresses;
    const uint32_t uiResult = spSlot->Feed(kInput, SSlotEx::Moment{kStep.uiTime, uiPresses, true});
    if (uiResult != kStep.uiExpected) return static_cast<uint32_t>(i + 1);
  }
  return 0;
}

TEST(KeySequenceTest, SequencesCompleteAsTheirKindSays) {
  // The operator picks the kind: ^ is a two-step sequence that completes when its second key is
  // released, or on the press if the string ends with a dot; | is a chord in either order; +
  // demands the written order. With a window of 500, releasing 31 at time 200 delivers 9000 and
  // releasing it at 600 delivers nothing.
  const SequenceCase akCases[] = {
      {"two-step on release", "30^31", 500, {{30, true, 0, 0}, {31, true, 100, 0}, {31, false, 200, 9000}}},
      {"two-step released late", "30^31", 500, {{30, true, 0, 0}, {31, true, 100, 0}, {31, false, 600, 0}}},
      {"two-step on press", "30^31.", 500, {{30, true, 0, 0}, {31, true, 100, 9000}}},
      {"chord either order", "30|31", 500, {{31, true, 0, 0}, {30, true, 100, 9000}}},
      {"chord broken by a release", "30|31", 500, {{31, true, 0, 0}, {31, false, 50, 0}, {30, true, 100, 0}}},
      {"ordered", "30+31+32", 500, {{30, true, 0, 0}, {31, true, 100, 0}, {32, true, 200, 9000}}},
      {"ordered starts with its first key", "30+31+32", 500,
       {{32, true, 0, 0}, {30, true, 10, 0}, {31, true, 20, 0}, {32, true, 30, 9000}}},
      {"ordered broken by another key", "30+31+32", 500,
       {{30, true, 0, 0}, {31, true, 100, 0}, {77, true, 150, 0}, {32, true, 200, 0}}},
      {"star never completes", "30*31", 500, {{30, true, 0, 0}, {31, true, 100, 0}, {31, false, 150, 0}}},
  };
  for (const SequenceCase& kCase : akCases) EXPECT_EQ(RunSequenceCase(kCase), 0u) << kCase.pcName;
}

// Four operators refuse the whole string, while three are accepted although the fourth key is then
// dropped: 1+2+3+4 keeps 1, 2 and 3. The string itself may have at most 127 characters.
TEST(KeySequenceTest, AFourthOperatorRefusesTheSequenceAndOnlyThreeKeysAreKept) {
  EXPECT_EQ(SSlotEx::Create(1, "1^2^3^4^5", 500, false, false), nullptr);
  std::unique_ptr<SSlotEx> spSlot = SSlotEx::Create(1, "1+2+3+4", 500, false, false);
  ASSERT_NE(spSlot, nullptr);
  EXPECT_EQ(spSlot->iKeyCount, 3);
  EXPECT_EQ(spSlot->iKind, SSlotEx::KIND_ORDERED);
  EXPECT_EQ(spSlot->akEntries[2].uiKey, 3u);
  EXPECT_EQ(SSlotEx::Create(1, std::string(128, '1'), 500, false, false), nullptr);
  EXPECT_NE(SSlotEx::Create(1, std::string(127, '1'), 500, false, false), nullptr);
}

// The events the observers receive.
class RecordingObserver : public QdIInputObserver {
 public:
  RecordingObserver() : QdIInputObserver(1) {}
  bool ProcessInput(QdInput* pkInput) override {
    // Copies the number, because the QdInput lives on the sender's stack and is gone after the
    // dispatch.
    m_kKeys.push_back(pkInput->GetUKey());
    return false;
  }
  std::vector<uint32_t> m_kKeys;
};

class LocalManagerTest : public ::testing::Test {
 protected:
  // The observer list is static, so it is emptied before this fixture's observer joins.
  void SetUp() override {
    QdIInputManager::ResetObservers();
    QdIInputManager::AddInputObserver(&m_kObserver);
    QdIInputManager::ApplyObservers();
    TiXmlDocument kDocument;
    kDocument.Parse(
        "<INPUT><SLOT UKEY=\"1030\" KEY=\"30\"/><SLOT UKEY=\"1031\" KEY=\"31\"/><SLOT UKEY=\"1121\" KEY=\"0\"/>"
        "<SLOTEX UKEY=\"5000\" KEY=\"1030^1031.\" PARAM=\"500\" KEEP=\"TRUE\"/>"
        "<SLOTEX UKEY=\"5001\" KEY=\"1030|1032\" PARAM=\"500\"/>"
        "<SLOTS/><BUTTON NAME=\"left\" KEY=\"1\" GUID=\"x\"/></INPUT>");
    // Must exist before the parse to catch its messages. The unknown SLOTS tag is reported, yet
    // ParseXml still succeeds and reads the elements after it.
    apptest::ChannelCapture kErrors(8);
    ASSERT_TRUE(m_kManager.ParseXml(kDocument.RootElement()));
    EXPECT_TRUE(kErrors.Contains("Incoreect Tag 'SLOTS'"));
  }
  // The key definition takes its actions from the process-wide pool, which
  // only an input system's end destroys: without one here the pool would keep
  // its block past the engine's memory (the actions go back, and the blocks
  // with them, when the manager goes after this).
  void TearDown() override {
    // The static list holds the address of m_kObserver, which must be removed before the fixture
    // is destroyed.
    QdIInputManager::ResetObservers();
    NiActionPool::Destroy();
  }
  // Takes one event the whole way, from action data through CreateInput to the observers. A value
  // of 1 is a press and 0 a release; the mouse tests pass device 2 instead of the keyboard.
  void Send(uint32_t uiAppData, int32_t iValue, uint32_t uiDevice = QdLocalManager::KEYBOARD_DEVICE) {
    NiActionData kData;
    kData.SetAppData(uiAppData);
    kData.SetDataValue(iValue);
    kData.SetDeviceID(uiDevice);
    QdInput kInput;
    m_kManager.CreateInput(&kData, kInput);
    QdIInputManager::DispatchInput(&kInput);
  }

  // Declared before the manager and so destroyed after it; time moves only when a test calls
  // Advance.
  Kt::ManualClock m_kClock;
  RecordingObserver m_kObserver;
  QdLocalManager m_kManager;
};

TEST_F(LocalManagerTest, TheKeyDefinitionMakesKeyActionsAndLongerSequencesFirst) {
  NiActionMap* pkMap = m_kManager.GetActionMap();
  ASSERT_NE(pkMap, nullptr);
  // The three are keys 30 and 31 and the left mouse button, in the order of the definition. A
  // keyboard action's semantic is 0x20000000 combined with the key code.
  EXPECT_EQ(pkMap->GetActionCount(), 3u) << "KEY 0 binds nothing";
  EXPECT_EQ(pkMap->GetAction(0)->m_kName, "30");
  EXPECT_EQ(pkMap->GetAction(0)->m_uiSemantic, 0x20000000u | 30u);
  EXPECT_EQ(pkMap->GetAction(2)->m_uiSemantic, 0x40001000u);
  EXPECT_EQ(m_kManager.Sequences().size(), 2u);
  // Rebinding changes the app data of the existing action in place; a name without an action
  // returns false.
  EXPECT_TRUE(m_kManager.ActionKeyboard_Set("31", 1099));
  EXPECT_EQ(pkMap->GetAction(1)->m_uiAppData, 1099u);
  EXPECT_FALSE(m_kManager.ActionKeyboard_Set("99", 1));
}

// Both keys reach the observer as usual, and 5000 follows in the same dispatch as 1031. The dot in
// its definition lets the press complete it, 100 after the first key and within the window of 500.
TEST_F(LocalManagerTest, AKeptSequenceDeliversItsKeyAfterTheCompletingEvent) {
  m_kManager.SetSlotExEnable(5000, true);
  Send(1030, 1);
  m_kClock.Advance(100);
  Send(1031, 1);
  EXPECT_EQ(m_kObserver.m_kKeys, (std::vector<uint32_t>{1030, 1031, 5000}));
}

// The same two keys as above, but without SetSlotExEnable: a parsed sequence starts disabled.
TEST_F(LocalManagerTest, DisabledSequencesAreNotFed) {
  Send(1030, 1);
  Send(1031, 1);
  EXPECT_EQ(m_kObserver.m_kKeys, (std::vector<uint32_t>{1030, 1031}));
}

TEST_F(LocalManagerTest, MouseButtonsAndReversedMovementGetTheGamesKeys) {
  Send(0x40001000, 1, 2);
  Send(0x40001000, 0, 2);
  Send(0x40001001, 1, 2);
  // While reversed, 1121 arrives as 1126 and 1124 as 1123, but 1122 is unchanged. After
  // ClearReverseMove 1121 is itself again.
  m_kManager.SetReverseMove();
  Send(1121, 1);
  Send(1122, 1);
  Send(1124, 1);
  m_kManager.ClearReverseMove();
  Send(1121, 1);
  EXPECT_EQ(m_kObserver.m_kKeys, (std::vector<uint32_t>{2001, 2002, 2003, 1126, 1122, 1123, 1121}));
}

// A sequence breaks when another key is pressed in between, which is noticed through the press
// counter. The mouse press must not advance that counter, so 5000 still arrives last.
TEST_F(LocalManagerTest, OnlyKeyboardPressesCountBetweenTheKeysOfASequence) {
  m_kManager.SetSlotExEnable(5000, true);
  Send(1030, 1);
  Send(0x40001000, 1, 2);
  Send(1031, 1);
  EXPECT_EQ(m_kObserver.m_kKeys.back(), 5000u) << "a mouse press does not break it";
}

}  // namespace

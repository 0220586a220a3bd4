/*
 * Tests who is offered an input event and in what order, and how key numbers are sorted into
 * groups. Adding or removing an observer only notes a change; ApplyObservers then puts the changes
 * into effect. Dispatch asks the observers in rising order of priority number until one of them
 * consumes the event. The list is static and holds plain pointers, so it is reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/app/QdIInputManager.h"
#include "client/app/QdIInputObserver.h"
#include "client/app/QdInput.h"

namespace {

// Each observer writes its own address into a list shared with the others, which makes the order
// of asking visible. The value it returns decides whether the event goes on to the next one.
class CountingObserver : public QdIInputObserver {
 public:
  CountingObserver(uint32_t uiPriority, bool bConsume, std::vector<const CountingObserver*>* pkAsked)
      : QdIInputObserver(uiPriority), m_bConsume(bConsume), m_pkAsked(pkAsked) {}
  bool ProcessInput(QdInput*) override {
    m_pkAsked->push_back(this);
    // This runs in the middle of a dispatch. It only notes the wish to leave, so the list being
    // walked does not change.
    if (m_bLeaveOnInput) QdIInputManager::RemoveInputObserver(this);
    return m_bConsume;
  }
  bool m_bLeaveOnInput = false;

 private:
  bool m_bConsume;
  std::vector<const CountingObserver*>* m_pkAsked;
};

class ObserverTest : public ::testing::Test {
 protected:
  void SetUp() override { QdIInputManager::ResetObservers(); }
  // The observers are locals of the test body and are gone by now; the reset keeps their addresses
  // from reaching the next test.
  void TearDown() override { QdIInputManager::ResetObservers(); }
  bool Dispatch() {
    QdInput kInput;
    return QdIInputManager::DispatchInput(&kInput);
  }
  std::vector<const CountingObserver*> m_kAsked;
};

TEST_F(ObserverTest, RegistrationTakesEffectAtTheApplyAndObserversAreAskedByPriority) {
  CountingObserver kScene(5, true, &m_kAsked);
  CountingObserver kWorld(10, false, &m_kAsked);
  CountingObserver kFirst(1, false, &m_kAsked);
  EXPECT_TRUE(QdIInputManager::AddInputObserver(&kWorld));
  EXPECT_TRUE(QdIInputManager::AddInputObserver(&kScene));
  // Both observers are still waiting for the apply, so nobody is asked and the event counts as not
  // consumed.
  EXPECT_FALSE(Dispatch());
  EXPECT_TRUE(m_kAsked.empty());
  QdIInputManager::ApplyObservers();
  // Added last but with the lowest number, 1, it is still asked first: priority counts, not the
  // order of registration.
  QdIInputManager::AddInputObserver(&kFirst);
  QdIInputManager::ApplyObservers();
  EXPECT_TRUE(Dispatch());
  // The scene consumes the event: the world is never asked.
  EXPECT_EQ(m_kAsked, (std::vector<const CountingObserver*>{&kFirst, &kScene}));
  EXPECT_FALSE(QdIInputManager::AddInputObserver(nullptr));
}

TEST_F(ObserverTest, PendingChangesCancelEachOther) {
  CountingObserver kA(5, false, &m_kAsked);
  QdIInputManager::AddInputObserver(&kA);
  // False here means that no removal was noted: the call only cancelled the waiting addition, and
  // the apply has nothing left to do.
  EXPECT_FALSE(QdIInputManager::RemoveInputObserver(&kA));
  QdIInputManager::ApplyObservers();
  EXPECT_TRUE(QdIInputManager::Observers().empty());

  QdIInputManager::AddInputObserver(&kA);
  QdIInputManager::ApplyObservers();
  EXPECT_TRUE(QdIInputManager::RemoveInputObserver(&kA));
  // The reverse case: the observer is already in the list, so adding it cancels the waiting
  // removal. It stays in the list once, not twice.
  EXPECT_FALSE(QdIInputManager::AddInputObserver(&kA));
  QdIInputManager::ApplyObservers();
  EXPECT_EQ(QdIInputManager::Observers().size(), 1u);
}

// Leaving takes effect at the next apply: until then the observer that
// unregistered itself while it handled an event keeps receiving events.
TEST_F(ObserverTest, AnObserverThatAskedToLeaveIsAskedUntilTheNextApply) {
  CountingObserver kLeaving(5, false, &m_kAsked);
  CountingObserver kStaying(10, false, &m_kAsked);
  kLeaving.m_bLeaveOnInput = true;
  QdIInputManager::AddInputObserver(&kLeaving);
  QdIInputManager::AddInputObserver(&kStaying);
  QdIInputManager::ApplyObservers();
  Dispatch();
  // The leaving observer is asked again and so asks to leave a second time; the repeated request
  // must not cancel the first.
  Dispatch();
  EXPECT_EQ(m_kAsked, (std::vector<const CountingObserver*>{&kLeaving, &kStaying, &kLeaving, &kStaying}));
  QdIInputManager::ApplyObservers();
  m_kAsked.clear();
  Dispatch();
  EXPECT_EQ(m_kAsked, (std::vector<const CountingObserver*>{&kStaying}));
}

TEST(InputKeyRangesTest, KeysAreClassifiedByTheirRanges) {
  QdInput kInput;
  // Each case sits on or beside a limit, and the limits themselves belong to no group: 1000 and
  // 100000 match nothing, while 1001 is local and 100001 remote. Action keys are local keys as
  // well, as 3001 and 99999 show.
  const struct {
    uint32_t uiKey;
    bool bLocal, bAction, bRemote;
  } akCases[] = {{1000, false, false, false}, {1001, true, false, false},  {3001, true, true, false},
                 {99999, true, true, false},  {100000, false, false, false}, {100001, false, false, true}};
  for (const auto& kCase : akCases) {
    kInput.SetUKey(kCase.uiKey);
    EXPECT_EQ(kInput.IsLocalKey(), kCase.bLocal) << kCase.uiKey;
    EXPECT_EQ(kInput.IsActionKey(), kCase.bAction) << kCase.uiKey;
    EXPECT_EQ(kInput.IsRemoteKey(), kCase.bRemote) << kCase.uiKey;
  }
  // An input that was given no action data reports a device number with all bits set, not 0.
  EXPECT_EQ(kInput.GetActionData().GetDeviceID(), 0xFFFFFFFFu);
}

}  // namespace

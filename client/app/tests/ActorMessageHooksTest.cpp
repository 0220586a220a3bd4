// The actors' messages reach their owners in the program: interface texts
// as warning lines and chat-log lines.
#include <gtest/gtest.h>

#include <vector>

#include "client/actor/ActorServices.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"

namespace {

class ActorMessageHooksTest : public ::testing::Test {
 protected:
  // The initialisers of the saved pointers run before this body, so they hold the values from
  // before the swap.
  ActorMessageHooksTest() {
    g_pkTT = &m_kTexts;
    Ports().report = &m_kChat;
    InstallClientActorServices();
  }
  // The globals are put back before the members they point at are destroyed.
  ~ActorMessageHooksTest() override {
    Ports().report = m_pkSavedReport;
    g_pkTT = m_pkSavedTexts;
  }

  apptest::SavedActorHooks m_kSaved;
  QdTextLookup m_kTexts;
  nettest::ChatLineRecorder m_kChat;

 private:
  QdTextLookup* m_pkSavedTexts = g_pkTT;
  IDispatchReport* m_pkSavedReport = Ports().report;
};

}  // namespace

TEST_F(ActorMessageHooksTest, ActorMessagesAreInterfaceTextsOnTheWarningLineAndInTheChatLog) {
  m_kTexts.SetText(93, L"%s blocks the skill");
  m_kTexts.SetText(300, L"Not learned yet");
  ActorServices::WarnName(93, L"Stun", 1);
  ActorServices::ChatLog(300);
  ActorServices::Warn(777, 2, false);  // a number without text: an empty line
  // Text 93 has its %s replaced by the name, giving "Stun blocks the skill" with kind 1. ChatLog
  // writes in mode 2. The unknown number 777 leaves nothing between the two spaces.
  EXPECT_EQ(m_kChat.lines,
            (std::vector<std::wstring>{L"warn Stun blocks the skill 1 flag", L"2 Not learned yet", L"warn  2"}));
}

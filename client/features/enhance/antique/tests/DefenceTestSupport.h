#pragma once
// The defence windows' world for tests: the panels in code, the scripts'
// functions recorded in "calls", the question boxes opened, and the local
// player as a party member or master.
#include <memory>
#include <string>

#include "client/features/enhance/common/tests/EnhanceTestSupport.h"

namespace partytest {
struct TestPlayer;
}

namespace defencetest {

class DefenceTest : public enhancetest::EnhanceTest {
 protected:
  DefenceTest();
  // Where the player's type is complete.
  ~DefenceTest() override;
  void SetUp() override;
  void TearDown() override;

  // The player joins a party of two whose master has the GUID byte.
  void JoinParty(const char* masterByte);
  // The message of the question box open now, which is closed; empty
  // without one.
  static std::string TakeQuestion();
  static std::string Calls();
  static void Open(const wchar_t* id);

 private:
  std::unique_ptr<partytest::TestPlayer> me_;
};

}  // namespace defencetest

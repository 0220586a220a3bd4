// The spectator mode as the server's packets and the space key drive it:
// the players it may watch in order, the one-second throttle of its
// requests, and the input it locks while active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/PvPInstall.h"
#include "client/features/pvp/QdObserverMode.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/PvPInstallScope.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/world/objects/ClientServices.h"
#include "testing/Fixture.h"

namespace {

// A GUID whose first byte is the letter's place (A = 1); they order so.
std::string Guid(char letter) {
  // Two hex digits for the place and 30 zeros make the 32 digits of a 16-byte GUID: 'C' is 3 and
  // gives "03" followed by zeros.
  const char digits[] = "0123456789ABCDEF";
  const int n = letter - 'A' + 1;
  return std::string{digits[n >> 4], digits[n & 15]} + std::string(30, '0');
}

Kt::GUID GuidOf(char letter) {
  // Popped from the same hex that the packets carry, so a GUID made here equals the one a received
  // packet yields.
  Kt::Stream stream = HexStream(Guid(letter));
  Kt::GUID guid;
  stream.Pop(guid);
  return guid;
}

// The fixture drives the one QdObserverMode instance through packets (Receive), the key hook
// (Space) and direct AddTarget calls, then reads the watch requests back with Asked. Time moves
// only by clock_.Advance, so the throttle can be tested to the millisecond.
class ObserverModeTest : public ::testing::Test {
 protected:
  SendServiceScope sendScope_;  // first made, last gone
  void SetUp() override {
    InstallPvP();
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
    clock_.SetTick(50000);
  }
  void TearDown() override {
    // The end comes before the overwrite, since a bare reset would forget the input lock without
    // giving it back.
    Mode().End();
    // Without a world the mode stays leaving; the next test starts afresh.
    Mode() = QdObserverMode();
  }
  static QdObserverMode& Mode() { return QdObserverMode::Instance(); }
  static void Receive(uint16_t type, const std::string& hex) { EXPECT_TRUE(ReceiveHex(type, hex)) << type; }
  // Feeds the hook both events of one key stroke and expects each to be taken, whether or not a
  // request follows.
  static void Space() {
    EXPECT_TRUE(ObserverKeyHook(57, 6));
    EXPECT_TRUE(ObserverKeyHook(57, 4));
  }
  // The watch requests sent so far, as the letters they ask for.
  std::string Asked() {
    std::string letters;
    for (const std::string& packet : sent_) {
      EXPECT_EQ(packet.substr(0, 4), "3375") << "the watch request";
      // The first GUID byte follows the four type digits: "337502..." gives 2, and 'A' - 1 + 2 is
      // 'B'.
      letters += static_cast<char>('A' - 1 + std::stoi(packet.substr(4, 2), nullptr, 16));
    }
    // Emptied on reading, so each call reports only the requests since the last one.
    sent_.clear();
    return letters;
  }

  PvPInstallScope scope_;
  Kt::ManualClock clock_;
  std::vector<std::string> sent_;
};

TEST_F(ObserverModeTest, SpaceAsksForTheNextPlayerAtMostOnceASecond) {
  Receive(30000, Guid('A'));
  EXPECT_TRUE(QdPilotMan::Get().IsInputLocked());
  Mode().AddTarget(GuidOf('B'));
  // The clock has not moved since the start packet, so this stroke is held back.
  Space();
  EXPECT_EQ(Asked(), "") << "a request went out as the watch began";
  clock_.Advance(1000);
  Space();
  // The stroke at 1000 ms sent a request; this one, 999 ms later, is dropped, which leaves a
  // single "B".
  clock_.Advance(999);
  Space();
  EXPECT_EQ(Asked(), "B");
  // The missing millisecond completes the second. No answer has changed the watched player, so the
  // next one is B again.
  clock_.Advance(1);
  Space();
  EXPECT_EQ(Asked(), "B") << "the watched player stays until the server answers";
  EXPECT_FALSE(ObserverKeyHook(28, 6)) << "only space is taken";
}

TEST_F(ObserverModeTest, TheNextPlayerWrapsInGuidOrder) {
  for (char letter : {'C', 'A', 'B'}) Mode().AddTarget(GuidOf(letter));
  // The closing byte 00 makes C the watched player; the same packet with 01 tells of a player
  // leaving.
  Receive(30004, Guid('C') + "00");
  EXPECT_EQ(Mode().GetWatched(), GuidOf('C'));
  clock_.Advance(1000);
  // C is the last of A, B, C in GUID order, so the search runs past the end and starts again at A.
  Space();
  EXPECT_EQ(Asked(), "A");
}

TEST_F(ObserverModeTest, ALeavingPlayerMovesTheWatchOnAtOnce) {
  Receive(30000, Guid('A'));
  Mode().AddTarget(GuidOf('B'));
  Receive(30004, Guid('A') + "01");
  EXPECT_EQ(Asked(), "B") << "the throttle does not hold the watched player's leave";
  EXPECT_EQ(Mode().GetCandidates().size(), 1u);

  Receive(30000, Guid('B'));
  Receive(30004, Guid('B') + "01");
  EXPECT_EQ(Asked(), "") << "the last candidate leaves nobody to ask";
  EXPECT_TRUE(Mode().GetCandidates().empty());

  for (char letter : {'C', 'D'}) Mode().AddTarget(GuidOf(letter));
  Receive(30000, Guid('C'));
  // This packet type also moves the watch on without waiting: C goes and D is asked for.
  Receive(30005, Guid('C'));
  EXPECT_EQ(Asked(), "D");
}

TEST_F(ObserverModeTest, TheEndGivesTheInputBackAndAStartWhileLeavingOnlyWatches) {
  Receive(30000, Guid('A'));
  Receive(30000, Guid('A'));
  EXPECT_EQ(Mode().GetState(), QdObserverMode::FOLLOW_PENDING);
  Receive(30002, "");
  EXPECT_FALSE(QdPilotMan::Get().IsInputLocked());
  EXPECT_TRUE(Mode().GetCandidates().empty());
  EXPECT_EQ(Mode().GetState(), QdObserverMode::LEAVING) << "no world to give the camera back to";
  // A lock of the test's own. Were the second end to release locks again, the check after it could
  // fail.
  QdPilotMan::Get().LockPlayerInput({7, false});
  Receive(30002, "");
  EXPECT_TRUE(QdPilotMan::Get().IsInputLocked()) << "a second end releases nothing";
  // Given back by hand, as the pilot manager keeps its locks beyond this test and the next check
  // expects none.
  QdPilotMan::Get().UnlockPlayerInput({7, false});

  Receive(30000, Guid('B'));
  EXPECT_FALSE(QdPilotMan::Get().IsInputLocked()) << "a start while leaving takes no locks";
  EXPECT_EQ(Mode().GetState(), QdObserverMode::FOLLOW_PENDING);
}

}  // namespace

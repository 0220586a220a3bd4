// The dispatcher's frame: routing, the fallback chain and its stop rule,
// the return contract and the read position after a refusal.
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/net/HandledPacketTypes.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/tests/DispatchTestSupport.h"

namespace {

using nettest::ReceivedPacket;

// One log shared by the free case functions and the fallback managers, so that their entries stand
// in call order. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& FrameLog() {
  static std::vector<std::string> log;
  return log;
}

// A fallback manager that logs every offer, reads one u32 and takes the
// types it is told to.
class LoggingFallback : public IPacketFallback {
 public:
  LoggingFallback(std::string name, std::set<uint16_t> takes) : name_(std::move(name)), takes_(std::move(takes)) {}
  bool ProcessPacket(uint16_t type, Kt::Stream& packet) override {
    FrameLog().push_back(name_ + "(" + std::to_string(type) + ")");
    uint32_t value = 0;
    // Reads even when it is going to refuse. That moves the packet's position, so a test can see
    // whether the chain puts it back.
    packet.Pop(value);
    return takes_.count(type) != 0;
  }

 private:
  std::string name_;
  std::set<uint16_t> takes_;
};

// The cases are free functions, so a test can compare the router's answer with a function's
// address.
bool ReadsAndAccepts(uint16_t, Kt::Stream& packet) {
  uint32_t value = 0;
  packet.Pop(value);
  FrameLog().push_back("accepts");
  return true;
}

bool ReadsAndRefuses(uint16_t, Kt::Stream& packet) {
  uint32_t value = 0;
  packet.Pop(value);
  FrameLog().push_back("refuses");
  return false;
}

// Leaves neither a log entry nor a moved read position, so the return value is the one sign that
// it ran.
bool ReadsNothing(uint16_t, Kt::Stream&) { return true; }

// Works on a dispatcher of its own, not the shared instance, so registering types and freezing the
// router cannot reach other tests.
class DispatcherFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLog().clear();
    for (size_t i = 0; i < fallbacks_.size(); ++i) {
      // Each slot gets a manager that refuses every type and is named after its index. The chain
      // is handed a bare pointer; fallbacks_ keeps the ownership.
      fallbacks_[i] = std::make_unique<LoggingFallback>("slot" + std::to_string(i), std::set<uint16_t>{});
      dispatcher_.Fallbacks().Install(static_cast<EFallbackSlot>(i), fallbacks_[i].get());
    }
  }

  bool Dispatch(uint16_t type) {
    // A fresh packet with two u32 values behind its type: the position starts at 2 and stands at 6
    // after one value is read. It is kept as a member so that tests can look at it after the call.
    packet_ = ReceivedPacket(type, {1, 0, 0, 0, 2, 0, 0, 0});
    return dispatcher_.Handle(type, packet_);
  }

  std::string Log() const {
    std::string text;
    for (const std::string& entry : FrameLog()) text += (text.empty() ? "" : " ") + entry;
    return text;
  }

  QdPacketDispatcher dispatcher_;
  std::array<std::unique_ptr<LoggingFallback>, static_cast<size_t>(EFallbackSlot::Count)> fallbacks_;
  Kt::Stream packet_;
};

TEST_F(DispatcherFrameTest, RoutingTableRefusesDuplicatesAndLateRegistrations) {
  PacketRouter& router = dispatcher_.Router();
  EXPECT_TRUE(router.Register(500, ReadsNothing));
  EXPECT_FALSE(router.Register(500, ReadsAndAccepts)) << "a type registered twice is a start-up error";
  EXPECT_EQ(router.Find(500), &ReadsNothing) << "the first registration stays";
  router.Freeze();
  // Type 501 was never registered, so this refusal comes from the freeze and not from the
  // duplicate rule.
  EXPECT_FALSE(router.Register(501, ReadsNothing));
  EXPECT_EQ(router.Find(501), nullptr);
}

TEST_F(DispatcherFrameTest, HandledTypeNeverReachesTheChainEvenWhenItReadsNothing) {
  dispatcher_.Router().Register(500, ReadsNothing);
  dispatcher_.Router().Register(501, ReadsAndAccepts);
  EXPECT_TRUE(Dispatch(500));
  EXPECT_EQ(packet_.RdPos(), 2u);
  EXPECT_TRUE(Dispatch(501));
  EXPECT_EQ(packet_.RdPos(), 6u);
  // Had type 500 gone to the chain, "slot0(500)" would stand in front.
  EXPECT_EQ(Log(), "accepts");
}

TEST_F(DispatcherFrameTest, RefusingCaseLeavesThePacketAsFarAsItRead) {
  dispatcher_.Router().Register(502, ReadsAndRefuses);
  EXPECT_FALSE(Dispatch(502));
  EXPECT_EQ(packet_.RdPos(), 6u) << "the script fallback gets the packet as the case left it";
  EXPECT_EQ(Log(), "refuses") << "a refusing case is not offered to the chain";
}

TEST_F(DispatcherFrameTest, ChainStopsAtTheFirstManagerThatTakesTheType) {
  // The assignment destroys the manager the slot still points to. The new one has to be installed
  // before the next dispatch.
  fallbacks_[0] = std::make_unique<LoggingFallback>("party", std::set<uint16_t>{700});
  fallbacks_[2] = std::make_unique<LoggingFallback>("result", std::set<uint16_t>{700, 701});
  // The named slots must match the array indices, Party with 0 and ExpeditionComplete with 2. The
  // order "party slot1 result" below depends on it.
  dispatcher_.Fallbacks().Install(EFallbackSlot::Party, fallbacks_[0].get());
  dispatcher_.Fallbacks().Install(EFallbackSlot::ExpeditionComplete, fallbacks_[2].get());
  EXPECT_TRUE(Dispatch(700));
  EXPECT_EQ(Log(), "party(700)") << "the party manager ends the chain";
  FrameLog().clear();
  EXPECT_TRUE(Dispatch(701));
  EXPECT_EQ(Log(), "party(701) slot1(701) result(701)");
}

TEST_F(DispatcherFrameTest, TenRefusalsAnswerFalseWithThePacketWhole) {
  EXPECT_FALSE(Dispatch(702));
  EXPECT_EQ(Log(), "slot0(702) slot1(702) slot2(702) slot3(702) slot4(702) slot5(702) slot6(702) slot7(702) "
                   "slot8(702) slot9(702)");
  // Each of the ten managers tried to read four bytes of an eight-byte body, yet the position is
  // back right behind the type.
  EXPECT_EQ(packet_.RdPos(), 2u);
}

TEST_F(DispatcherFrameTest, EmptySlotsAnswerFalse) {
  for (size_t i = 0; i < fallbacks_.size(); ++i) {
    // Null takes a manager out of its slot. The chain passes over empty slots, and with all of
    // them empty the answer is false.
    dispatcher_.Fallbacks().Install(static_cast<EFallbackSlot>(i), nullptr);
  }
  EXPECT_FALSE(Dispatch(703));
  EXPECT_EQ(Log(), "");
}

// Runs against the shared dispatcher with the program's own cases registered.
class ProgramDispatchTest : public nettest::DispatchTest {};

TEST_F(ProgramDispatchTest, EveryListedTypeReachesACase) {
  const PacketRouter& router = QdPacketDispatcher::Instance().Router();
  EXPECT_TRUE(router.IsFrozen());
  for (uint16_t type : HandledPacketTypes()) EXPECT_NE(router.Find(type), nullptr) << type;
  // A case added or dropped changes this number, so the list and the count have to be edited
  // together.
  EXPECT_EQ(HandledPacketTypes().size(), 416u);
  // The order matters beyond looks: binary_search, used on this list further down, needs a sorted
  // range.
  EXPECT_TRUE(std::is_sorted(HandledPacketTypes().begin(), HandledPacketTypes().end()));
}

TEST_F(ProgramDispatchTest, CasesNeverOfferTheirTypesToTheChainWithoutAnyPort) {
  // Replaces all ports with default ones, so that the cases run without the fixture's fakes.
  Ports() = DispatchPorts();
  LoggingFallback watcher("chain", {});
  PacketFallbackChain& chain = QdPacketDispatcher::Instance().Fallbacks();
  for (size_t i = 0; i < static_cast<size_t>(EFallbackSlot::Count); ++i) {
    // One watcher sits in all slots and refuses every type, so a type that got through would be
    // logged up to ten times.
    chain.Install(static_cast<EFallbackSlot>(i), &watcher);
  }
  FrameLog().clear();
  for (uint16_t type : HandledPacketTypes()) Dispatch(type);
  for (size_t i = 0; i < static_cast<size_t>(EFallbackSlot::Count); ++i) {
    // The shared dispatcher outlives this test and the watcher does not, so no slot may keep its
    // pointer.
    chain.Install(static_cast<EFallbackSlot>(i), nullptr);
  }
  // The message is built on failure alone, so front() is not called on the empty log of a passing
  // run.
  EXPECT_TRUE(FrameLog().empty()) << FrameLog().front();
}

// Action notices, direction updates and projectile notices are input for
// the pilot registry: the remote manager hands them over as input when the
// dispatcher answers false, so no case may take them, and the packet must
// read whole again from behind its type.
TEST_F(ProgramDispatchTest, ThePilotRegistrysPacketInputsAreLeftWhole) {
  const PacketRouter& router = QdPacketDispatcher::Instance().Router();
  for (uint16_t type : {uint16_t{81}, uint16_t{13112}, uint16_t{13117}}) {
    // Router and list are asked separately, because a type could stand in one and be absent from
    // the other.
    EXPECT_EQ(router.Find(type), nullptr) << type;
    EXPECT_FALSE(std::binary_search(HandledPacketTypes().begin(), HandledPacketTypes().end(), type)) << type;
  }
  const vtest::Bytes direction = vtest::HexBytes(R"(
    00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 05  # unit GUID
    30                                               # direction 3 in the high nibble
    E8 03 00 00                                      # term 1000
    00 00 80 3F  00 00 00 40  00 00 40 40            # position (1, 2, 3)
  )");
  // 16 bytes of GUID, 1 of direction, 4 of term and 12 of position. A slip in the hex text stops
  // the test here.
  ASSERT_EQ(direction.size(), 33u);
  EXPECT_FALSE(Dispatch(13117, direction));
  EXPECT_EQ(ReadPosition(), 2u);
}

}  // namespace

// One item-change notification of 100 events (gains, losses, moves, uses
// and equipment changes of the local player) applied through
// Recv_PT_M_C_NFY_ITEM_CHANGE on the recording fakes of the world side,
// against reading the same packet only.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/net/state/ItemChangeEvents.h"
#include "client/net/state/ItemChangeHandler.h"
#include "client/net/tests/StateTestSupport.h"
#include "client/script/QdScripting.h"
#include "rules/defs/QdControlDefMgr.h"

namespace {

// Writes one packet of synthetic events in memory and replays it in two loops, one that reads and
// applies it and one that only reads it, so the gap between their times is the cost of applying.
// BenchScene joins the fakes to each other and installs them in Ports(), where the handler finds
// them. Both loops share that scene and move the read position back past the packet id before each
// pass.
constexpr int kEventCount = 100;
constexpr int32_t kFirstItemNo = 1000;

// Every byte gets the same value, so different values give different guids and the same value
// gives the same guid on each call. The packet uses 0 to 99 for its items.
Kt::GUID BenchGuid(uint8_t value) {
  Kt::GUID guid;
  auto* bytes = reinterpret_cast<uint8_t*>(&guid);
  for (size_t i = 0; i < sizeof(guid); ++i) bytes[i] = value;
  return guid;
}

// The pilot registry of one local player, recording what it is told.
class BenchRegistry : public IDispatchRegistry {
 public:
  explicit BenchRegistry(nettest::FakePilot& pilot, nettest::FakeWorld& world) : pilot_(pilot), world_(world) {}
  CUnit* GetPlayerUnit() override { return pilot_.GetUnit(); }
  bool GetPlayerPilotGuid(Kt::GUID& out) override {
    out = pilot_.GetGuid();
    return true;
  }
  bool FindPilotName(const Kt::GUID&, std::wstring&) override { return false; }
  void LockPlayerInput(const SEventParam&) override {}
  void UnlockPlayerInput(const SEventParam&) override {}
  bool GetJobSkillGuideName(int32_t, std::wstring&) override { return false; }
  // Only the guid of the local player resolves, here and in FindActor; any other guid gives null.
  IDispatchPilot* FindPilot(const Kt::GUID& guid) override { return guid == pilot_.GetGuid() ? &pilot_ : nullptr; }
  IDispatchActor* FindActor(const Kt::GUID& guid) override { return guid == pilot_.GetGuid() ? pilot_.GetActor() : nullptr; }
  IDispatchPilot* GetPlayerPilot() override { return &pilot_; }
  IDispatchActor* GetPlayerActor() override { return pilot_.GetActor(); }
  bool IsMyPlayer(const Kt::GUID& guid) override { return guid == pilot_.GetGuid(); }
  bool IsReservedPilot(const Kt::GUID&) override { return false; }
  bool BufferReservedPilotPacket(const Kt::GUID&, const Kt::Stream&, int32_t) override { return false; }
  bool BufferReservedPilotPacketNotUnitTypeRemove(const Kt::GUID&, uint32_t, const Kt::Stream&, const char*,
                                                  int32_t) override {
    return false;
  }
  void RemoveReservePilotUnit(const Kt::GUID&, const char*, int32_t) override {}
  void SetPremiumInfo(IDispatchPlayer&) override {}
  bool HasWorld() override { return true; }
  bool IsGroundAttr(uint32_t) override { return false; }
  IDispatchWorld* GetWorld() override { return &world_; }

 private:
  // Held by reference, so the pilot and the world must outlive the registry. BenchScene declares
  // them before it for that reason.
  nettest::FakePilot& pilot_;
  nettest::FakeWorld& world_;
};

// Chat lines and warnings, recorded as texts.
class BenchReport : public IDispatchReport {
 public:
  explicit BenchReport(nettest::TestLog& log) : log_(log) {}
  void AddLogMessage(const SChatLog&, const std::wstring& text, bool, int32_t, bool, bool, bool) override {
    // Each wide character is narrowed to one char, which keeps ASCII text as it is.
    log_.push_back(std::string(text.begin(), text.end()));
  }
  void AddModeLogMessage(const std::wstring&, uint8_t, bool, bool) override {}
  void AddLogMessageTT(int32_t, const SChatLog&) override {}
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring& text, int32_t, bool) override { log_.push_back(std::string(text.begin(), text.end())); }
  void PlayUISound(const std::wstring&) override { log_.emplace_back("sound"); }
  void PlayPlayerSound(const std::wstring&) override {}

 private:
  nettest::TestLog& log_;
};

// The order and the width of these pushes are the item's layout in the packet, so the zero fields
// carry explicit types: a plain 0 would be pushed as an int and shift all that follows.
void PutBenchItem(Kt::Stream& out, const Kt::GUID& guid, int32_t itemNo, uint16_t count, uint8_t kind, uint8_t slot) {
  out.Push(guid);
  out.Push(itemNo);
  out.Push(count);
  out.Push(uint8_t{0});
  out.Push(uint32_t{0});
  out.Push(uint8_t{0});
  out.Push(kind);
  out.Push(slot);
  out.Push(uint8_t{0});
  out.Push(uint8_t{0});
  out.Push(uint8_t{0});
}

// A mix of the body's paths: gains and losses (counts), bag moves, uses and
// equipping.
Kt::Stream BenchPacket(const Kt::GUID& actor) {
  // Picked by i % 5, so of 100 events 60 carry 0x8, 20 carry 0x4 and 20 carry 0x8000. The equip
  // events fall on i % 5 == 4, where the table holds 0x8 as well.
  static const uint64_t kFlags[] = {0x8, 0x8, 0x4, 0x8000, 0x8};
  Kt::Stream packet(uint16_t{12348});
  packet.Push(uint32_t{7});
  packet.Push(actor);
  // The reader learns the number of events from this field, so it must match the loop below.
  packet.Push(static_cast<uint32_t>(kEventCount));
  for (int i = 0; i < kEventCount; ++i) {
    // Every tenth event is an equip. For i = 9 the kind is 7, the slot 1 and the item number 1004;
    // for i = 12 they are 2, 12 and 1002.
    const bool equip = i % 10 == 9;
    const uint8_t kind = equip ? 7 : static_cast<uint8_t>(2 + i % 2);
    const uint8_t slot = static_cast<uint8_t>(equip ? 1 : i % 20);
    const int32_t itemNo = kFirstItemNo + i % 5;
    packet.Push(int32_t{2});
    packet.Push(equip ? uint64_t{0x8} : kFlags[i % 5]);
    packet.Push(Kt::GUID());
    packet.Push(Kt::GUID());
    PutBenchItem(packet, BenchGuid(static_cast<uint8_t>(i)), itemNo, static_cast<uint16_t>(1 + i % 7), kind, slot);
    // The second copy differs from the first in its count only. The count goes up by 3 when i % 7
    // is 0 to 3 and down by 4 otherwise: i = 0 gives 1 then 4, i = 4 gives 5 then 1.
    PutBenchItem(packet, BenchGuid(static_cast<uint8_t>(i)), itemNo, static_cast<uint16_t>(1 + (i + 3) % 7), kind, slot);
    packet.Push(uint32_t{0});
  }
  return packet;
}

void BuildBenchItemDefs() {
  CItemDefMgr::CONT_ROW rows;
  CItemDefMgr::CONT_ABIL_ROW abils;
  // Covers the item numbers 1000 to 1004, which are the ones the packet takes from i % 5. Widening
  // that range in the packet needs more rows here.
  for (int32_t i = 0; i < 5; ++i) {
    tagTblDefItem row;
    row.m0[0] = kFirstItemNo + i;
    row.m0[1] = 0;
    rows[tagTBL_KEY<int>(kFirstItemNo + i)] = row;
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
}

struct BenchScene {
  BenchScene() {
    QdScripting::Init();
    // Empty functions stand in for the user interface scripts, so a call to one of these names
    // finds a function and does nothing.
    QdScripting::DoString(
        "function CallNewInvItem(kind) end function ViewEquipIconInitialize() end function SetCharAbilInfo() end "
        "function RefreshRepairAlarmUI() end function UI_SKILLWND_Refresh_All_New() end",
        EScriptSource::Literal);
    BuildBenchItemDefs();
    unit.SetID(guid);
    // The pilot and the actor point at each other, so they are linked here, once both exist.
    pilot.actor = &actor;
    pilot.player = &player;
    actor.pilot = &pilot;
    actor.myActor = true;
    // Ports() is given plain pointers to members of this scene, so the scene has to live as long
    // as the handler may run.
    Ports().registry = &registry;
    Ports().report = &report;
    state.Install();
  }

  // Members are built in the order of declaration. The log, the guid and the unit come first
  // because the fakes below take them in their initialisers.
  nettest::TestLog log;
  Kt::GUID guid = BenchGuid(1);
  nettest::TestUnit unit;
  nettest::FakePilot pilot{log, guid, &unit};
  nettest::FakeActor actor{log, "me", guid};
  nettest::FakePlayer player{log};
  nettest::FakeWorld world{log};
  nettest::StateRecorder state{log};
  BenchRegistry registry{pilot, world};
  BenchReport report{log};
};

// Built on the first call and shared by both benchmarks, which ask for it before their loops, so
// the set-up is not timed.
BenchScene& Scene() {
  static BenchScene scene;
  return scene;
}

void BM_ApplyItemChange(benchmark::State& state) {
  BenchScene& scene = Scene();
  Kt::Stream packet = BenchPacket(scene.guid);
  for (auto _ : state) {
    // The read position is set just after the two-byte id, where the handler starts reading.
    // Without this, the second pass would begin where the first one stopped.
    packet.RdPos(sizeof(uint16_t));
    Recv_PT_M_C_NFY_ITEM_CHANGE(packet);
    // Keeps the records of one pass from piling up over the iterations; clearing them is part of
    // the measured time.
    scene.log.clear();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEventCount);
}
BENCHMARK(BM_ApplyItemChange);

void BM_ReadItemChangeOnly(benchmark::State& state) {
  BenchScene& scene = Scene();
  Kt::Stream packet = BenchPacket(scene.guid);
  for (auto _ : state) {
    packet.RdPos(sizeof(uint16_t));
    uint32_t cause = 0;
    Kt::GUID actor;
    ItemChangeEventList events;
    // The cause and the actor are popped in the order BenchPacket pushed them. The event count is
    // left in the stream for ReadItemChangeEvents.
    packet.Pop(cause);
    packet.Pop(actor);
    ReadItemChangeEvents(packet, events);
    benchmark::DoNotOptimize(events.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEventCount);
}
BENCHMARK(BM_ReadItemChangeOnly);

}  // namespace

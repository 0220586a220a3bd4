// 200 players with full name stacks (name line, guild line and emblem,
// glyph title, duel title, countdown) under their name nodes. Two ratios, each against a baseline of
// the same run: a name update whose content did not change against one
// that changes the name, and a frame of the per-frame name visibility
// against the frame's scene-graph update of the same actors alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdActorNameStack.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"
#include "rules/units/QdControlUnit.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr uint32_t ACTORS = 200;
constexpr const wchar_t* FONT_FILE = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Minimal concrete player: both level changes are refused, and each instance carries a guild GUID
// of its own.
class BenchPlayer : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
  const Kt::GUID& GetGuildGuid() const override { return guild; }
  // The qualified call runs CAbilObject's version directly, bypassing an override further down the
  // hierarchy.
  void Set(uint16_t type, int32_t value) { CAbilObject::SetAbil(type, value); }
  Kt::GUID guild = Kt::GUID::Create();
};

class BenchPilot : public QdPilot {
 public:
  explicit BenchPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  // The unit belongs to Character, so the pointer is cleared before the QdPilot destructor runs
  // and finds no unit there.
  ~BenchPilot() override { m_pkUnit = nullptr; }
};

// Member order matters: pilot takes the address of unit, so unit is declared first, and
// destruction in reverse order drops the actor reference, then the pilot, then the unit.
struct Character {
  Character() : pilot(&unit), actor(new QdActor) {
    unit.Set(50006, 0x41);
    unit.Set(1105, 3);
    pilot.SetWorldObject(actor);
    actor->SetPilot(&pilot);
    auto* pkStar = new NiNode;
    pkStar->SetName("p_ef_star");
    actor->AttachChild(pkStar);
    actor->SetEffectCountDown(1, 30000);
  }
  ~Character() {
    actor->BeforeCleanUp();
    // The actor is reference counted and may outlive this struct if something else holds it, so it
    // must let go of the pilot, which dies with the struct.
    actor->SetPilot(nullptr);
  }
  BenchPlayer unit;
  BenchPilot pilot;
  NiPointer<QdActor> actor;
};

struct NamedCrowd {
  NamedCrowd() {
    bench::StartEngine();
    XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
    kFonts.Clear();
    kFonts.Init(&Qd2DString::CreateForFonts, nullptr);
    for (const wchar_t* pcFont : {L"Font_Name", L"Font_GuildName", L"GIFTitleFont"})
      kFonts.CreateFont(pcFont, FONT_FILE, 12);
    // Both GUIDs are ignored, so all the players share one guild line and emblem although their
    // guild GUIDs differ.
    ActorNameServices::Get().guildRecord = [](const Kt::GUID&, const Kt::GUID&, ActorNameServices::SGuildRecord& out) {
      out.kName = L"Wolves";
      out.byEmblem = 3;
      out.byStar = 2;
      out.kColor = NiColorA(1.0f, 0.5f, 0.0f, 1.0f);
      return true;
    };
    // Installed before the crowd is built, so the hook is in place when the first UpdateName runs.
    ActorServices::Get().makeNameStack = [](IActor& kActor) -> std::unique_ptr<IActorNameStack> {
      return std::make_unique<QdActorNameStack>(kActor);
    };
    for (uint32_t i = 0; i < ACTORS; ++i) {
      kCrowd.push_back(std::make_unique<Character>());
      kCrowd.back()->actor->UpdateName(L"Player" + std::to_wstring(i));
    }
  }
  // The characters go first, while the hooks and fonts they were built with still exist. Assigning
  // default-constructed services then removes the lambdas from the process-wide state, so the next
  // scene sets up from the start.
  ~NamedCrowd() {
    kCrowd.clear();
    ActorServices::Get() = ActorServices();
    ActorNameServices::Get() = ActorNameServices();
    XUI::CXUI_FontManager::Instance().Clear();
  }
  std::vector<std::unique_ptr<Character>> kCrowd;
};

void BM_UpdateNameChanged(benchmark::State& state) {
  NamedCrowd kScene;
  uint32_t uiRound = 0;
  bench::LoopTimer timer;
  for (auto _ : state) {
    ++uiRound;
    // Alternating suffixes make each pass differ from the one before: player 7 goes from Player7
    // to Player7a, then Player7b, then Player7a again.
    const std::wstring kSuffix = (uiRound & 1) ? L"a" : L"b";
    for (uint32_t i = 0; i < ACTORS; ++i) kScene.kCrowd[i]->actor->UpdateName(L"Player" + std::to_wstring(i) + kSuffix);
  }
  bench::RecordBaseline("changed", state, timer);
}
BENCHMARK(BM_UpdateNameChanged)->Unit(benchmark::kMicrosecond);

void BM_UpdateNameUnchanged(benchmark::State& state) {
  NamedCrowd kScene;
  bench::LoopTimer timer;
  for (auto _ : state) {
    // These are exactly the names the NamedCrowd constructor gave, so even the first pass changes
    // nothing. Building the string is timed here as in the baseline.
    for (uint32_t i = 0; i < ACTORS; ++i) kScene.kCrowd[i]->actor->UpdateName(L"Player" + std::to_wstring(i));
  }
  bench::ReportRatio("changed", state, timer);
}
// Registered after BM_UpdateNameChanged because benchmarks run in registration order by default
// and the ratio needs the "changed" baseline first.
BENCHMARK(BM_UpdateNameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  NamedCrowd kScene;
  float fTime = 0.0f;
  bench::LoopTimer timer;
  for (auto _ : state) {
    fTime += 1.0f / 60.0f;
    // The qualified name selects NiAVObject's Update even if QdActor declares its own.
    for (const auto& spCharacter : kScene.kCrowd) spCharacter->actor->NiAVObject::Update(fTime);
  }
  bench::RecordBaseline("frame", state, timer);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawNameTextFrame(benchmark::State& state) {
  NamedCrowd kScene;
  float fTime = 0.0f;
  NiPointer<NiCamera> spCamera = new NiCamera;
  bench::LoopTimer timer;
  for (auto _ : state) {
    fTime += 1.0f / 60.0f;
    for (const auto& spCharacter : kScene.kCrowd) {
      // The baseline's update is repeated here, so the measured time covers update plus names: if
      // the baseline took 100 us and this loop 130 us, the name visibility would account for 30
      // us.
      spCharacter->actor->NiAVObject::Update(fTime);
      spCharacter->actor->DrawNameText(nullptr, spCamera);
    }
  }
  bench::ReportRatio("frame", state, timer);
}
BENCHMARK(BM_DrawNameTextFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

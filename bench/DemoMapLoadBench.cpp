// The demo's first map as the world loads it (its entity scene's models,
// levels of detail, groups, lights, cameras, physics and the description's
// settings and steps), against reading its entity scene and its models'
// scene files alone; and a frame of that world (its update with every
// frame step open, and its draw through the drawing workflow with every
// world pass, on the recording backend) against the frame of an empty
// world; the frame of the map with the player, the second player and ten
// slimes, each made from its definition as the client makes it, against the
// same empty world's frame; the frame of the map with fighters and slimes
// standing (their character controllers on its ground) against the map's
// frame alone; and a frame of that world during a fight
// (fighters and slimes of the demo's models on it, each with its gauge over
// its head, shown and placed and drawn as the UI scene does, twenty slimes
// biting with their damage numbers and flashes) against the frame of the
// same world with the same fighters and slimes standing. The run folder is
// the one beside the bench folder (build/release/run), which the release
// build makes.
#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchDevice.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/app/QdClientSequenceSource.h"
#include "client/app/QdNiEntityStreamingAscii.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "base/memory/TSingleton.h"
#include "client/script/QdScripting.h"
#include "client/script/RuntimeGlobals.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/WorldObjectEffects.h"
#include "client/world/QdWorld.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/tests/XmlObjectWorldServices.h"
#include "engine/entity/NiEntityStreamingAscii.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/scene/NiDevImageConverter.h"
#include "engine/scene/NiNIFStream.h"
#include "rules/units/QdMonster.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMapFolder = "../Data/3_World/Demo01/";
constexpr const char* kMapEntities = "../Data/3_World/Demo01/demo_01.gsa";

// The program's folder of the run folder is the working folder, as for the
// client, so that the description's relative paths resolve.
bool EnterProgramFolder() {
  static const bool s_bEntered = [] {
    bench::StartEngine();
    // The client's reader of entity scenes and the physics the map needs.
    QdNiEntityStreamingAscii::RegisterEntityStreaming(NiStreamingFactory::Get());
    NiPhysXManager::GetPhysXManager()->InitializeSDK();
    worldobject::Seams().loadActorManager = [](const std::string& kPath) {
      return NiPointer<NiActorManager>(QdActorManager::Create(kPath.c_str(), false, true, nullptr));
    };
    // The units' slots and sequences, read as the client reads them.
    InstallActionSlotReader();
    QdClientSequenceSource::Install();
    // The map's triggers and puppets, made as the client makes them.
    static XmlObjectWorldServices s_kServices("../XML/");
    std::error_code kFailure;
    const fs::path kRun = fs::read_symlink("/proc/self/exe", kFailure).parent_path().parent_path() / "run";
    return chdir((kRun / "bin").c_str()) == 0;
  }();
  return s_bEntered;
}

const TiXmlDocument* MapDescription() {
  static const std::unique_ptr<TiXmlDocument> s_spDocument = [] {
    auto spDocument = std::make_unique<TiXmlDocument>();
    if (!EnterProgramFolder() || !spDocument->LoadFile("../XML/World/w_demo_01.xml")) spDocument.reset();
    return spDocument;
  }();
  return s_spDocument.get();
}

// The map's scene files: each model's, its middle and far models', the
// banner's.
const std::vector<std::string>& MapSceneFiles() {
  static const std::vector<std::string> s_kFiles = [] {
    std::vector<std::string> kFiles;
    std::error_code kFailure;
    for (const auto& kEntry : fs::directory_iterator(kMapFolder, kFailure)) {
      if (kEntry.path().extension() == ".nif") kFiles.push_back(kEntry.path().string());
    }
    return kFiles;
  }();
  return s_kFiles;
}

void BM_ReadDemoMapFiles(benchmark::State& state) {
  if (!EnterProgramFolder() || MapSceneFiles().empty()) {
    state.SkipWithError("no run folder beside the bench folder");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) {
    NiEntityStreamingAscii kEntities;
    if (!kEntities.Load(kMapEntities)) {
      state.SkipWithError("the map's entity scene could not be read");
      break;
    }
    benchmark::DoNotOptimize(kEntities.GetSceneAt(0));
    for (const std::string& kFile : MapSceneFiles()) {
      NiNIFStream kStream;
      if (!kStream.Load(kFile.c_str())) {
        state.SkipWithError("a scene file of the map could not be read");
        return;
      }
      benchmark::DoNotOptimize(kStream.GetObjectAt(0));
    }
  }
  bench::RecordBaseline("files", state, timer);
}
BENCHMARK(BM_ReadDemoMapFiles)->Unit(benchmark::kMillisecond);

void BM_LoadDemoMap(benchmark::State& state) {
  const TiXmlDocument* pkDescription = MapDescription();
  if (pkDescription == nullptr) {
    state.SkipWithError("the map's description could not be read");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) {
    auto spWorld = std::make_unique<QdWorld>();
    if (!spWorld->ParseXml(pkDescription->RootElement())) {
      state.SkipWithError("the map did not load");
      break;
    }
    benchmark::DoNotOptimize(spWorld->GetSceneRoot());
  }
  bench::ReportRatio("files", state, timer);
}
BENCHMARK(BM_LoadDemoMap)->Unit(benchmark::kMillisecond);

// The world's frame steps run as the game's scripts let them: all.
class OpenGateXmlServices : public XmlObjectWorldServices {
 public:
  OpenGateXmlServices() : XmlObjectWorldServices("../XML/") {}
  bool CallGate(const char*) override { return true; }
};

// A world and the frame the program gives it: the world's update, then its
// draw through the workflow in mode 1 seen from its camera (a downward one
// over the map when it has none), on a 1024x768 recording device forgotten
// after each frame.
class WorldFrames {
 public:
  explicit WorldFrames(const TiXmlElement& kDescription) {
    static OpenGateXmlServices s_kServices;
    m_spRenderer = bench::CreateRenderer(1024, 768, nullptr);
    m_spWrapper.reset(QdRenderer::Create(m_spRenderer));
    m_spWorkflow = std::make_unique<Lumvexa::Renderer::DrawWorkflow>(m_spRenderer);
    m_spWorkflow->SetModeAndPrepare(1);
    m_spWorld = std::make_unique<QdWorld>();
    m_bLoaded = m_spWorld->ParseXml(&kDescription);
    if (!m_spWorld->GetCameraMan().GetCamera()) {
      m_spCamera = rendertest::DownwardCamera(
          NiPoint3(0, 0, 3000.0f), NiViewFrustum(-1.0f, 1.0f, 0.75f, -0.75f, 1.0f, 10000.0f, false));
      m_spWorld->GetCameraMan().AddCamera("bench", m_spCamera);
      m_spWorld->GetCameraMan().SetCamera(m_spCamera);
    }
  }
  ~WorldFrames() {
    m_spWorld.reset();
    m_spWorkflow.reset();
    m_spWrapper.reset();
    m_spCamera = nullptr;
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
  }
  WorldFrames(const WorldFrames&) = delete;
  WorldFrames& operator=(const WorldFrames&) = delete;

  bool IsLoaded() const { return m_bLoaded; }
  QdWorld& World() { return *m_spWorld; }
  QdRenderer* Wrapper() { return m_spWrapper.get(); }
  float Time() const { return m_fTime; }
  // A unit of the definition, standing at the place; false when the
  // definition does not read.
  bool AddUnit(const char* pcDefinition, int32_t iGroup, NiPoint3 kAt) {
    TiXmlDocument kDocument;
    NiPointer<QdActor> spActor = new QdActor;
    if (!kDocument.LoadFile(pcDefinition) || !spActor->ParseXml(kDocument.RootElement())) return false;
    m_spWorld->AddObject({Kt::GUID::Create(), spActor, &kAt, iGroup});
    return true;
  }
  void Frame() {
    m_fTime += kBenchFrameTime;
    m_spWorld->Update(m_fTime, kBenchFrameTime);
    m_spWorld->Draw(m_spWrapper.get(), kBenchFrameTime);
    static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend()).Forget();
  }

 private:
  static constexpr float kBenchFrameTime = 1.0f / 60.0f;
  NiPointer<NiDX9Renderer> m_spRenderer;
  std::unique_ptr<QdRenderer> m_spWrapper;
  std::unique_ptr<Lumvexa::Renderer::DrawWorkflow> m_spWorkflow;
  std::unique_ptr<QdWorld> m_spWorld;
  NiPointer<NiCamera> m_spCamera;
  float m_fTime = 0.0f;
  bool m_bLoaded = false;
};

// The two players near the spawn point and ten slimes in a row before them.
bool AddDemoUnits(WorldFrames& kFrames) {
  bool bAdded = kFrames.AddUnit("../XML/Actor/c_fighter.xml", QdWorld::OGT_PLAYER, NiPoint3(120.0f, 80.0f, 0.0f)) &&
                kFrames.AddUnit("../XML/Actor/c_fighter_female.xml", QdWorld::OGT_PLAYER, NiPoint3(220.0f, 150.0f, 0.0f));
  for (int32_t i = 0; i < 10 && bAdded; ++i) {
    const NiPoint3 kAt(-300.0f + 60.0f * static_cast<float>(i), 300.0f, 0.0f);
    bAdded = kFrames.AddUnit("../XML/Actor/m_slime.xml", QdWorld::OGT_MONSTER, kAt);
  }
  return bAdded;
}

// The frames' figure as the baseline named pcRecordAs too, when given.
void RunWorldFrames(benchmark::State& state, const TiXmlElement& kDescription, const char* pcBaseline,
                    bool bUnits = false, const char* pcRecordAs = nullptr) {
  WorldFrames kFrames(kDescription);
  if (!kFrames.IsLoaded()) {
    state.SkipWithError("the world did not load");
    return;
  }
  if (bUnits && !AddDemoUnits(kFrames)) {
    state.SkipWithError("a unit's definition did not read");
    return;
  }
  kFrames.Frame();
  bench::LoopTimer timer;
  for (auto _ : state) kFrames.Frame();
  if (pcBaseline == nullptr)
    bench::RecordBaseline("empty world frame", state, timer);
  else
    bench::ReportRatio(pcBaseline, state, timer);
  if (pcRecordAs != nullptr) bench::RecordBaseline(pcRecordAs, state, timer);
}

// The fight on the map: fighters and slimes of the demo's models in a ring
// round the slime's place, each an actor of the world. Standing, they are
// the idle frame; fighting, each actor has a unit whose gauge has lost a
// third and is shown, as after a blow, and each slime bites a fighter on
// its own timer (the demo slime's period, the slimes' bites spread over
// it): the damage number over the fighter and the blow's flash where it
// lands, made as the client makes them.
class MapFight {
 public:
  static constexpr int kFighters = 4;
  static constexpr int kSlimes = 20;
  static constexpr float kBitePeriod = 1.5f;
  static constexpr int kBiteDamage = 5;

  MapFight(QdWorld& kWorld, bool bFighting) : m_bFighting(bFighting) {
    // The gauges' texture is read from its file, as the program reads it.
    NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
    // The gauges time their falling pieces on the application's clock: the
    // frames' own.
    RuntimeGlobals::SetApplicationClock(&FrameClock);
    if (bFighting && !StartNumbersAndEffects(kWorld)) return;
    for (int i = 0; i < kFighters + kSlimes; ++i) {
      const bool bFighter = i < kFighters;
      NiNIFStream kStream;
      if (!kStream.Load(bFighter ? "../Data/1_Cha/Fighter/fighter.nif" : "../Data/2_Mon/Slime/slime.nif")) return;
      NiPointer<QdActor> spActor = new QdActor;
      spActor->AttachChild(static_cast<NiAVObject*>(kStream.GetObjectAt(0)));
      const float fAngle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kFighters + kSlimes);
      NiPoint3 kAt(-100.0f + 150.0f * std::cos(fAngle), 200.0f + 150.0f * std::sin(fAngle), 26.0f);
      kWorld.AddObject({Kt::GUID::Create(), spActor, &kAt, bFighter ? QdWorld::OGT_PLAYER : QdWorld::OGT_MONSTER});
      QdEnergyGauge* pkGauge = nullptr;
      if (bFighting) {
        m_kUnits.push_back(std::make_unique<QdMonster>());
        CUnit& kUnit = *m_kUnits.back();
        kUnit.SetAbil(7003, 300, false, false);
        kUnit.SetAbil(101, 300, false, false);
        pkGauge = QdEnergyGaugeMan::Instance().CreateGauge(&kUnit);
        if (pkGauge == nullptr) return;
        pkGauge->SetValue(300, 300, 200);
      }
      m_kFighters.push_back({spActor, spActor->FindByName("p_ef_star"), pkGauge});
    }
    m_bReady = true;
  }
  ~MapFight() {
    RuntimeGlobals::SetApplicationClock(nullptr);
    QdEnergyGaugeMan::Instance().DestroyAll();
    if (m_bFighting) {
      m_kFighters.clear();
      QdScripting::Terminate();
    }
  }
  MapFight(const MapFight&) = delete;
  MapFight& operator=(const MapFight&) = delete;

  bool IsReady() const { return m_bReady; }
  // The fight's part of one frame: the bites due, then the gauges of the
  // UI frame, each placed over its actor's head with the world's camera,
  // updated and drawn. Standing, nothing.
  void Frame(QdWorld& kWorld, QdRenderer* pkRenderer, float fTime) {
    s_fFrameTime = fTime;
    if (!m_bFighting) return;
    Bite(kWorld, fTime);
    NiCamera* pkCamera = kWorld.GetCameraMan().GetCamera();
    for (const Fighter& kFighter : m_kFighters) {
      kFighter.pkGauge->Show();
      kFighter.pkGauge->UpdatePosition(Head(kFighter), pkCamera);
    }
    QdEnergyGaugeMan::Instance().Update(fTime, kFrameTime);
    QdEnergyGaugeMan::Instance().Draw(pkRenderer);
  }
  double Bites() const { return static_cast<double>(m_iBites); }

 private:
  static constexpr float kFrameTime = 1.0f / 60.0f;
  struct Fighter {
    NiPointer<QdActor> spActor;
    NiAVObject* pkHead = nullptr;
    QdEnergyGauge* pkGauge = nullptr;
  };

  // The effect table, read once for every run: the particles' cache lives
  // to the program's end.
  static bool LoadEffects() {
    static const bool s_bLoaded = [] {
      Kt::TSingleton<ClientServices>::Instance().loadXmlFile = [](TiXmlDocument& kDocument, const std::string& kName) {
        return kDocument.LoadFile(("../XML/" + kName).c_str());
      };
      InstallWorldObjectEffects();
      return QdParticleMan::Instance().ParseXml("effect.xml");
    }();
    return s_bLoaded;
  }

  static float FrameClock() { return s_fFrameTime; }

  static NiPoint3 Head(const Fighter& kFighter) {
    const NiAVObject* pkHead = kFighter.pkHead != nullptr ? kFighter.pkHead : static_cast<QdActor*>(kFighter.spActor);
    return pkHead->GetWorldTranslate();
  }

  // The damage numbers' tuning from the demo's scripts, the effects of the
  // demo's effect table, the world's damage numbers; flashes hang on the
  // struck fighter, seen from the first fighter's place.
  bool StartNumbersAndEffects(QdWorld& kWorld) {
    QdScriptSettings kSettings;
    kSettings.folder = "../script/";
    QdScripting::Configure(kSettings);
    if (!QdScripting::Init() || !QdScripting::DoFile("world.lua") || !LoadEffects()) return false;
    worldobject::Seams().playerPosition = [this](NiPoint3& kAt) {
      if (m_kFighters.empty()) return false;
      kAt = m_kFighters.front().spActor->GetTranslate();
      return true;
    };
    kWorld.MakeDamageNumMan();
    return true;
  }

  // Each slime whose bite came due since the last frame (at the first, the
  // fight is in full swing: every slime's last bite) bites the fighter
  // before it: the number over the fighter's head, the flash in the slot
  // of the slime (the next bite's flash takes the place of the last).
  void Bite(QdWorld& kWorld, float fTime) {
    QdDamageNumMan* pkNumbers = kWorld.GetDamageNumMan();
    for (int i = 0; i < kSlimes; ++i) {
      const float fDue = kBitePeriod * static_cast<float>(i) / static_cast<float>(kSlimes);
      const auto iBite = static_cast<int>(std::floor((fTime - fDue) / kBitePeriod));
      if (iBite <= static_cast<int>(std::floor((m_fLastTime - fDue) / kBitePeriod))) continue;
      const Fighter& kStruck = m_kFighters[static_cast<size_t>(i % kFighters)];
      const NiPoint3 kHead = Head(kStruck);
      pkNumbers->AddDamageNum(kBiteDamage, kHead + NiPoint3(0, 0, 25.0f), false, false, false, 0, 0);
      kStruck.spActor->AttachParticleToPoint(kFlashSlot + i, kHead, "e_dmg");
      ++m_iBites;
    }
    m_fLastTime = fTime;
  }

  static constexpr int32_t kFlashSlot = 5000;
  static inline float s_fFrameTime = 0.0f;
  std::vector<std::unique_ptr<QdMonster>> m_kUnits;
  std::vector<Fighter> m_kFighters;
  float m_fLastTime = -kBitePeriod;
  int m_iBites = 0;
  bool m_bFighting = false;
  bool m_bReady = false;
};

void BM_EmptyWorldFrame(benchmark::State& state) {
  if (!EnterProgramFolder()) {
    state.SkipWithError("no run folder");
    return;
  }
  TiXmlDocument kEmpty;
  kEmpty.Parse("<WORLD ID='bench_empty'/>");
  RunWorldFrames(state, *kEmpty.RootElement(), nullptr);
}
BENCHMARK(BM_EmptyWorldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_DemoMapWorldFrame(benchmark::State& state) {
  const TiXmlDocument* pkDescription = MapDescription();
  if (pkDescription == nullptr) {
    state.SkipWithError("the map's description could not be read");
    return;
  }
  RunWorldFrames(state, *pkDescription->RootElement(), "empty world frame", false, "map frame");
}
BENCHMARK(BM_DemoMapWorldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_DemoMapUnitsFrame(benchmark::State& state) {
  const TiXmlDocument* pkDescription = MapDescription();
  if (pkDescription == nullptr) {
    state.SkipWithError("the map's description could not be read");
    return;
  }
  RunWorldFrames(state, *pkDescription->RootElement(), "empty world frame", true);
}
BENCHMARK(BM_DemoMapUnitsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// The map with the fighters and slimes standing, the fight frame's baseline.
void RunMapFightFrames(benchmark::State& state, bool bFighting) {
  const TiXmlDocument* pkDescription = MapDescription();
  if (pkDescription == nullptr) {
    state.SkipWithError("the map's description could not be read");
    return;
  }
  WorldFrames kFrames(*pkDescription->RootElement());
  MapFight kFight(kFrames.World(), bFighting);
  if (!kFrames.IsLoaded() || !kFight.IsReady()) {
    state.SkipWithError("the world, its fighters or the fight's numbers and effects did not load");
    return;
  }
  auto Frame = [&] {
    kFrames.Frame();
    kFight.Frame(kFrames.World(), kFrames.Wrapper(), kFrames.Time());
  };
  Frame();
  bench::LoopTimer timer;
  for (auto _ : state) Frame();
  if (!bFighting) {
    bench::RecordBaseline("idle map frame", state, timer);
    bench::ReportRatio("map frame", state, timer);
    return;
  }
  bench::ReportRatio("idle map frame", state, timer);
  state.counters["gauges"] = static_cast<double>(QdEnergyGaugeMan::Instance().Count());
  state.counters["bites"] = kFight.Bites();
  const QdDamageNumMan* pkNumbers = kFrames.World().GetDamageNumMan();
  state.counters["numbers"] = pkNumbers != nullptr ? static_cast<double>(pkNumbers->Numbers().size()) : 0.0;
}

void BM_DemoMapIdleFrame(benchmark::State& state) { RunMapFightFrames(state, false); }
BENCHMARK(BM_DemoMapIdleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_DemoMapFightFrame(benchmark::State& state) { RunMapFightFrames(state, true); }
BENCHMARK(BM_DemoMapFightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

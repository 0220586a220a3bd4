// The always-on minimap's frame (UpdateCentre, PrepareDraw and Draw) over
// 300 units and 60 triggers on the recording device: a player standing
// still (nothing dirty, the icons kept) against a player moving every frame
// (every icon placed again), in the same run. The counters give the heap
// allocations of a frame: of placing the icons (PrepareDraw; none when
// still) and of drawing them (where the recording device
// copies every call it logs).
#include <benchmark/benchmark.h>

#include <tinyxml.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/ui/QdMiniMapData.h"
#include "client/ui/QdResourceIcon.h"
#include "client/ui/QdUIScene.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/tests/XmlObjectWorldServices.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

std::atomic<uint64_t> g_miniMapBenchAllocations{0};

}  // namespace

// Out of line, so that the pairing of these with malloc and free stays
// inside them.
__attribute__((noinline)) void* operator new(size_t uiSize) {
  g_miniMapBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* pvBlock = std::malloc(uiSize ? uiSize : 1)) return pvBlock;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* pvBlock) noexcept { std::free(pvBlock); }
__attribute__((noinline)) void operator delete(void* pvBlock, size_t) noexcept { std::free(pvBlock); }

namespace {

constexpr int kMiniMapBenchUnits = 300;
constexpr int kMiniMapBenchTriggers = 60;
const POINT2 kMiniMapBenchOrigin{10, 20};

// The player, NPCs and monsters on one strip; portals (icon 14) on it too.
constexpr const char* kMiniMapBenchIcons = R"(<MAPICON_PATH>
  <MAPICON ID="1" PATH="../Data/units.tga" ICON_W="16" ICON_H="16" U="4" V="1"/>
  <TYPE_TO_INDEX TYPE="1" INDEX="1" ICON="1"/>
  <TYPE_TO_INDEX TYPE="6" INDEX="2" ICON="1"/>
  <TYPE_TO_INDEX TYPE="7" INDEX="3" ICON="1"/>
  <TYPE_TO_INDEX TYPE="14" INDEX="4" ICON="1"/>
</MAPICON_PATH>)";

void WriteMiniMapBenchFile(const std::filesystem::path& kPath, const std::string& kBytes) {
  std::filesystem::create_directories(kPath.parent_path());
  std::ofstream(kPath, std::ios::binary) << kBytes;
}

// A pilot over a unit the benchmark owns.
class MiniMapBenchPilot : public QdPilot {
 public:
  explicit MiniMapBenchPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  ~MiniMapBenchPilot() override { m_pkUnit = nullptr; }
};

// A world of NPCs, monsters and portals spread over 200 x 200 units under
// a downward camera, with the player on the origin; the minimap over it
// has had its first frame.
class MiniMapBenchScene {
 public:
  MiniMapBenchScene() {
    bench::StartEngine();
    m_kFolder = std::filesystem::temp_directory_path() / ("vaelorn-minimap-bench-" + std::to_string(::getpid()));
    WriteMiniMapBenchFile(m_kFolder / "Data/units.tga", vtest::TgaBytes(64, 16, std::string(64 * 16 * 4, '\x7F')));
    WriteMiniMapBenchFile(m_kFolder / "Data/map.tga", vtest::TgaBytes(128, 64, std::string(128 * 64 * 4, '\x40')));
    // The client runs from a folder beside its data.
    std::filesystem::create_directories(m_kFolder / "bin");
    m_kPreviousFolder = std::filesystem::current_path();
    std::filesystem::current_path(m_kFolder / "bin");
    m_spRenderer = std::make_unique<vtest::ClientRenderer>(1024, 768, false);
    TiXmlDocument kIcons;
    kIcons.Parse(kMiniMapBenchIcons);
    m_bReady = m_spRenderer->IsReady() && QdMiniMapCore::ParseMiniMapIconElement(kIcons.FirstChildElement());
    m_spWorld = std::make_unique<QdWorld>();
    m_spSceneRoot = new NiNode;
    m_spWorld->SetSceneRoots(m_spSceneRoot, nullptr, nullptr, nullptr);
    m_spCamera = new NiCamera;
    m_spCamera->SetViewFrustum(NiViewFrustum(-100.0f, 100.0f, 100.0f, -100.0f, 1.0f, 5000.0f, true));
    m_spCamera->SetTranslate(NiPoint3(0.0f, 0.0f, 1000.0f));
    m_spCamera->Update(0.0f);
    m_spCamera->LookAtWorldPoint(NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(0.0f, 1.0f, 0.0f));
    m_spCamera->Update(0.0f);
    AddPlayer();
    for (int i = 0; i < kMiniMapBenchUnits; ++i) AddUnit(i);
    for (int i = 0; i < kMiniMapBenchTriggers; ++i) AddTrigger(i);
    QdMiniMapData kData;
    kData.size = POINT2(100, 80);
    kData.camera = m_spCamera;
    kData.image = "../Data/map.tga";
    m_kMiniMap.SetScreenPos(kMiniMapBenchOrigin);
    m_bReady = m_bReady && m_kMiniMap.Init(kData);
    Frame();
    // Every unit, every portal and the player have their icon.
    m_bReady = m_bReady && m_kMiniMap.GetIcons().size() == kMiniMapBenchUnits + kMiniMapBenchTriggers + 1;
  }
  ~MiniMapBenchScene() {
    Pilots().RemovePilot(m_kPlayerGuid);
    Pilots().ClearPlayer();
    m_kMiniMap.Clear();
    for (auto& spActor : m_kActors) spActor->SetPilot(nullptr);
    m_kActors.clear();
    m_kPilots.clear();
    m_spWorld.reset();
    QdMiniMapCore::ReleaseIconTables();
    QdResourceIcon::Instance().Clear();
    m_spRenderer.reset();
    std::filesystem::current_path(m_kPreviousFolder);
    std::filesystem::remove_all(m_kFolder);
  }
  MiniMapBenchScene(const MiniMapBenchScene&) = delete;
  MiniMapBenchScene& operator=(const MiniMapBenchScene&) = delete;

  bool IsReady() const { return m_bReady; }
  // The UI's pass around the minimap: a frame on the back buffer, the UI's
  // states set.
  void BeginPass() {
    NiDX9Renderer& kEngine = *m_spRenderer->Renderer();
    kEngine.BeginFrame();
    kEngine.BeginUsingRenderTargetGroup(kEngine.GetDefaultRenderTargetGroup(), 7);
    QdUIScene::SetUIRenderState(&m_spRenderer->Wrapper());
  }
  void EndPass() {
    NiDX9Renderer& kEngine = *m_spRenderer->Renderer();
    kEngine.EndUsingRenderTargetGroup();
    kEngine.EndFrame();
    kEngine.DisplayFrame();
  }
  // The minimap's frame; the allocations of placing its icons and of
  // drawing them, and the device calls of drawing, are added to the counts.
  void MiniMapFrame(uint64_t& uiPlacing, uint64_t& uiDrawing, uint64_t& uiCalls) {
    QdRenderer& kRenderer = m_spRenderer->Wrapper();
    const uint64_t uiStart = g_miniMapBenchAllocations.load(std::memory_order_relaxed);
    m_kMiniMap.UpdateCentre();
    m_kMiniMap.PrepareDraw(&kRenderer, kMiniMapBenchOrigin);
    const uint64_t uiPlaced = g_miniMapBenchAllocations.load(std::memory_order_relaxed);
    const size_t uiCallsBefore = m_spRenderer->Log().Calls().size();
    m_kMiniMap.Draw(&kRenderer);
    uiCalls += m_spRenderer->Log().Calls().size() - uiCallsBefore;
    uiPlacing += uiPlaced - uiStart;
    uiDrawing += g_miniMapBenchAllocations.load(std::memory_order_relaxed) - uiPlaced;
  }
  void Frame() {
    uint64_t uiPlacing = 0, uiDrawing = 0, uiCalls = 0;
    BeginPass();
    MiniMapFrame(uiPlacing, uiDrawing, uiCalls);
    EndPass();
  }
  // A step of the player along a small square, so that every frame moves it.
  void StepPlayer() {
    ++m_iStep;
    Place(*m_pkPlayer, NiPoint3(static_cast<float>(m_iStep % 4), static_cast<float>(m_iStep / 4 % 4), 0.0f));
  }

 private:
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }
  static void Place(QdActor& kActor, const NiPoint3& kPlace) {
    NiAVObject& kNode = kActor;
    kNode.SetTranslate(kPlace);
    kNode.Update(0.0f);
  }
  // The i-th point of a 20 x 20 grid over the map.
  static NiPoint3 Spread(int i) {
    const int iSide = 20;
    return NiPoint3(-95.0f + 9.5f * static_cast<float>(i % iSide), -95.0f + 9.5f * static_cast<float>(i / iSide % iSide),
                    0.0f);
  }
  void AddPlayer() {
    m_kUnits.push_back(std::make_unique<FakeUnit>(UT_PLAYER));
    m_kPlayerGuid = m_kUnits.back()->GetID();
    auto* pkPilot = new MiniMapBenchPilot(m_kUnits.back().get());
    NiPointer<QdActor> spActor = new QdActor;
    spActor->SetObjectKind(1);
    spActor->SetPilot(pkPilot);
    spActor->SetGuid(m_kPlayerGuid);
    pkPilot->SetWorldObject(spActor);
    const int32_t iThread = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    m_bReady = Pilots().InsertPilot(m_kPlayerGuid, pkPilot) && Pilots().SetPlayerPilot(m_kPlayerGuid);
    g_iUseAddUnitThread = iThread;
    Place(*spActor, NiPoint3(0.0f, 0.0f, 0.0f));
    m_pkPlayer = spActor;
    m_kActors.push_back(spActor);
  }
  // Even units are NPCs, odd ones monsters.
  void AddUnit(int i) {
    const bool bNpc = i % 2 == 0;
    m_kUnits.push_back(std::make_unique<FakeUnit>(bNpc ? UT_NPC : UT_MONSTER));
    m_kUnits.back()->SetAbil(101, 100, false, false);
    m_kPilots.push_back(std::make_unique<MiniMapBenchPilot>(m_kUnits.back().get()));
    NiPointer<QdActor> spActor = new QdActor;
    spActor->SetObjectKind(bNpc ? 2 : 4);
    spActor->SetPilot(m_kPilots.back().get());
    spActor->SetGuid(m_kUnits.back()->GetID());
    NiPoint3 kPlace = Spread(i);
    m_bReady = m_bReady && m_spWorld->AddObject(QdWorld::SAddObjectInfo{m_kUnits.back()->GetID(), spActor, &kPlace,
                                                                     bNpc ? QdWorld::OGT_NPC : QdWorld::OGT_MONSTER});
    Place(*spActor, kPlace);
    m_kActors.push_back(spActor);
  }
  void AddTrigger(int i) {
    const std::string kID = "trg_portal_" + std::to_string(i);
    NiNode* pkNode = new NiNode;
    pkNode->SetName(kID.c_str());
    pkNode->SetTranslate(Spread(i * 5 + 2) + NiPoint3(4.0f, 4.0f, 0.0f));
    m_spSceneRoot->AttachChild(pkNode);
    m_spSceneRoot->Update(0.0f);
    TiXmlDocument kTrigger;
    XmlObjectWorldServices kServices(m_kFolder.string());
    QdTrigger* pkTrigger = nullptr;
    m_bReady = m_bReady && Kt::ParseXmlText("<TRIGGER ID='" + kID + "' TYPE='PORTAL'></TRIGGER>", kTrigger) &&
               m_spWorld->ParseXmlForTrigger(*kTrigger.RootElement(), pkTrigger) && pkTrigger != nullptr;
  }

  std::filesystem::path m_kFolder, m_kPreviousFolder;
  std::unique_ptr<vtest::ClientRenderer> m_spRenderer;
  std::unique_ptr<QdWorld> m_spWorld;
  NiPointer<NiNode> m_spSceneRoot;
  NiPointer<NiCamera> m_spCamera;
  QdAlwaysMiniMap m_kMiniMap;
  Kt::GUID m_kPlayerGuid;
  QdActor* m_pkPlayer = nullptr;
  std::vector<std::unique_ptr<FakeUnit>> m_kUnits;
  std::vector<std::unique_ptr<MiniMapBenchPilot>> m_kPilots;
  std::vector<NiPointer<QdActor>> m_kActors;
  int m_iStep = 0;
  bool m_bReady = true;
};

void RunMiniMapFrames(benchmark::State& kState, bool bMoving) {
  MiniMapBenchScene kScene;
  if (!kScene.IsReady()) {
    kState.SkipWithError("the minimap's world could not be set up");
    return;
  }
  uint64_t uiPlacing = 0, uiDrawing = 0, uiCalls = 0;
  bench::SectionTimer kTimer;
  for (auto _ : kState) {
    // The player's step and the UI's pass belong to the frame around the
    // minimap, not to it.
    kState.PauseTiming();
    if (bMoving) kScene.StepPlayer();
    kScene.BeginPass();
    kState.ResumeTiming();
    kTimer.Start();
    kScene.MiniMapFrame(uiPlacing, uiDrawing, uiCalls);
    kTimer.Stop();
    kState.PauseTiming();
    kScene.EndPass();
    kState.ResumeTiming();
  }
  const double dFrames = static_cast<double>(kState.iterations() ? kState.iterations() : 1);
  kState.counters["place_allocations"] = static_cast<double>(uiPlacing) / dFrames;
  kState.counters["draw_allocations"] = static_cast<double>(uiDrawing) / dFrames;
  kState.counters["device_calls"] = static_cast<double>(uiCalls) / dFrames;
  if (bMoving) {
    bench::ReportRatio("still player", kState, kTimer);
  } else {
    bench::RecordBaseline("still player", kState, kTimer);
  }
}

void BM_MiniMapStillPlayer(benchmark::State& kState) { RunMiniMapFrames(kState, false); }
void BM_MiniMapMovingPlayer(benchmark::State& kState) { RunMiniMapFrames(kState, true); }

BENCHMARK(BM_MiniMapStillPlayer)->Repetitions(5);
BENCHMARK(BM_MiniMapMovingPlayer)->Repetitions(5);

}  // namespace

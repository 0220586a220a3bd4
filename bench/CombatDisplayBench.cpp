// A combat frame's displays on the recording device: 500 live damage
// numbers (small damage and experience, all still growing in, so every one
// fades and updates its scene each frame; two managers, as one holds at most
// 256) and 200 shown gauges, updated and drawn, against the baseline of the
// same number scenes' plain engine update, in the same run ("ratio").
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDevImageConverter.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "rules/units/QdMonster.h"

namespace {

// Both benchmarks build the same scene of numbers and gauges, so their times differ by the work
// per frame and not by the contents. The constructor writes its own model and texture files to a
// temporary folder, then starts the renderer, camera and scripts before it adds anything that
// needs them. PlainUpdate advances the number scenes alone and gives the baseline "numbers"; Frame
// runs the managers, the gauges and the drawing. The gauge manager, scripting and the working
// directory are shared by the process, so only one scene may live at a time.
constexpr int kCombatBenchNumbers = 500;
constexpr int kCombatBenchManagers = 2;
constexpr int kCombatBenchGauges = 200;

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before anyone reads it.
void WriteCombatBenchFile(const std::filesystem::path& kPath, const std::string& kBytes) {
  std::filesystem::create_directories(kPath.parent_path());
  std::ofstream(kPath, std::ios::binary) << kBytes;
}

// Nine textured planes "Plane01" to "Plane09".
NiPointer<NiNode> CombatBenchTemplate() {
  // The single digit after "Plane0" fits because i stops at 9. Each plane is two triangles, 0-1-2
  // and 2-1-3, which share the edge between vertices 1 and 2.
  NiPointer<NiNode> spRoot = new NiNode;
  for (int i = 1; i <= 9; ++i) {
    auto* pkVertices = new NiPoint3[4]{NiPoint3(-1, 0, 0), NiPoint3(-1, 1, 0), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0)};
    auto* pkUV = new NiPoint2[4]{};
    auto* pkPlane = new NiTriShape(4, pkVertices, nullptr, nullptr, pkUV, 1, 0, 2, new uint16_t[6]{0, 1, 2, 2, 1, 3});
    pkPlane->SetName(("Plane0" + std::to_string(i)).c_str());
    pkPlane->AttachProperty(new NiTexturingProperty);
    pkPlane->AttachProperty(new NiMaterialProperty);
    spRoot->AttachChild(pkPlane);
  }
  return spRoot;
}

struct CombatBenchScene {
  CombatBenchScene() {
    bench::StartEngine();
    // The process id keeps benchmark programs running at the same time out of each other's folder.
    m_kFolder = std::filesystem::temp_directory_path() / ("vaelorn-combat-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_kFolder / "bin");
    m_kPrevious = std::filesystem::current_path();
    // Relative paths now start in bin, one level below the Data folder written next. The old
    // directory is saved first, so the destructor can return to it.
    std::filesystem::current_path(m_kFolder / "bin");
    for (const char* pcName : {"DamageSmallNum_01", "DamageNum_02"}) {
      const std::filesystem::path kPath = m_kFolder / "Data/6_ui/Combo" / (std::string(pcName) + ".nif");
      // Writing an empty file creates the folders, so that Save has somewhere to put the model;
      // Save then fills the file.
      WriteCombatBenchFile(kPath, "");
      NiNIFStream kStream;
      kStream.InsertObject(CombatBenchTemplate());
      kStream.Save(kPath.c_str());
    }
    for (const char* pcName : {"mnNumDmgW.dds", "mnNumExp.dds", "mnMstEbar.dds"})
      WriteCombatBenchFile(m_kFolder / "Data/6_UI/main" / pcName, vtest::DdsBytes(4, 4, std::string(64, '\x7F')));
    m_spRenderer = bench::CreateRenderer(1024, 768, {});
    NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
    m_spWrapper.reset(QdRenderer::Create(m_spRenderer));
    m_spCamera = new NiCamera;
    // A parallel view 1024 by 768 units large, the size of the renderer, so one unit covers one
    // pixel.
    m_spCamera->SetViewFrustum(NiViewFrustum(-512, 512, 384, -384, 1, 1000, true));
    // The columns are the view direction, up and right: the camera looks along +x with z up.
    // Numbers and gauges are therefore placed at x = 100, inside the depth range of 1 to 1000, and
    // spread over y and z.
    m_spCamera->SetRotate(NiMatrix3(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
    m_spCamera->Update(0.0f);
    m_spWrapper->SetCameraData(m_spCamera);
    QdScriptSettings kSettings;
    kSettings.folder = (m_kFolder / "script/").string();
    QdScripting::Configure(kSettings);
    QdScripting::Init();
    // These values take the place of script files. The scale time of 100000 is huge beside the
    // 0.016 added each frame, which keeps the numbers in their growing phase during a run.
    const char kTuning[] =
        "g_fDmgNumScaleTime = 100000 g_fDmgNumMoveTime = 1 function GetDmgNumInitialScale() return 2 end "
        "function GetDmgNumScale() return 1 end function GetDmgNumHoldingTime() return 1 end "
        "function GetDmgNumMoveSpeed() return 20 end function GetDmgNumMoveTargetScale() return 0.5 end "
        "function GetHpGaugeBlinkColorR() return 1 end function GetHpGaugeBlinkColorG() return 0 end "
        "function GetHpGaugeBlinkColorB() return 0 end function GetHpGaugeBlinkColorA() return 1 end";
    QdScripting::DoString(kTuning, EScriptSource::Literal);
    for (int m = 0; m < kCombatBenchManagers; ++m) m_kNumbers.push_back(std::make_unique<QdDamageNumMan>());
    for (int i = 0; i < kCombatBenchNumbers; ++i) {
      // Even and odd numbers go to different managers, 250 to each, which stays under the limit of
      // one manager.
      QdDamageNumMan& kNumbers = *m_kNumbers[static_cast<size_t>(i % kCombatBenchManagers)];
      // Fifty to a row, ten rows: y runs from -250 to 240 and z from 0 to 180, so the whole grid
      // is in view. Number 499 lands at y = 240, z = 180.
      const NiPoint3 kAt(100.0f, static_cast<float>(i % 50) * 10.0f - 250.0f, static_cast<float>(i / 50) * 20.0f);
      // Testing i % 4 mixes the kinds within each manager, 125 of each. With i % 2 one manager
      // would hold only damage and the other only experience.
      if (i % 4 < 2) kNumbers.AddSmallDamageNum(1000 + i, kAt, false, false, 5, 0, 0);
      else kNumbers.AddExpNum(10 + i, kAt);
    }
    QdEnergyGaugeMan& kGauges = QdEnergyGaugeMan::Instance();
    for (int i = 0; i < kCombatBenchGauges; ++i) {
      // Held by pointer, so a unit keeps its address when the vector grows; the gauge is created
      // from that address.
      m_kUnits.push_back(std::make_unique<QdMonster>());
      CUnit& kUnit = *m_kUnits.back();
      kUnit.SetAbil(7003, 1000, false, false);
      kUnit.SetAbil(101, 1000, false, false);
      QdEnergyGauge* pkGauge = kGauges.CreateGauge(&kUnit);
      pkGauge->SetValue(1000, 1000, 700);
      pkGauge->Show();
      // Twenty to a row, ten rows: y from -400 to 360 and z from -300 to 240, also in view. The
      // camera is passed in, so it must be placed and updated before this point.
      pkGauge->UpdatePosition(NiPoint3(100.0f, static_cast<float>(i % 20) * 40.0f - 400.0f,
                                       static_cast<float>(i / 20) * 60.0f - 300.0f),
                              m_spCamera);
    }
  }
  // Takes things down in reverse of their use: gauges before the units they were made for, then
  // the numbers, loaded models and scripts. The wrapper goes before the camera and renderer, and
  // these references are dropped before Direct3D is shut down. The directory is changed back
  // before the folder is removed, as the program would otherwise still be standing in it.
  ~CombatBenchScene() {
    QdEnergyGaugeMan::Instance().DestroyAll();
    m_kUnits.clear();
    m_kNumbers.clear();
    QdNifMan::Instance().DeleteAll();
    QdScripting::Terminate();
    m_spWrapper.reset();
    m_spCamera = nullptr;
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    std::filesystem::current_path(m_kPrevious);
    std::filesystem::remove_all(m_kFolder);
  }
  // Time moves first, so the world, the numbers and the gauges all see the same moment. The draws
  // must fall between BeginFrame and EndFrame.
  void Frame() {
    m_fTime += 0.016f;
    m_kWorld.accumTime = m_fTime;
    m_spRenderer->BeginFrame();
    for (auto& spNumbers : m_kNumbers) {
      spNumbers->Update(m_fTime, 0.016f);
      spNumbers->Draw(m_spWrapper.get());
    }
    QdEnergyGaugeMan::Instance().Update(m_fTime, 0.016f);
    QdEnergyGaugeMan::Instance().Draw(m_spWrapper.get());
    m_spRenderer->EndFrame();
    m_spRenderer->DisplayFrame();
  }
  // The same time step over the same scenes as Frame, but past the managers: no fading, gauges or
  // drawing.
  void PlainUpdate() {
    m_fTime += 0.016f;
    for (auto& spNumbers : m_kNumbers)
      for (const auto& spNode : spNumbers->Numbers()) spNode->scene->Update(m_fTime);
  }
  // Counted over both managers after the loop, so the printed counter shows whether the numbers
  // lived through the run: 500 means that none expired.
  double LiveNumbers() const {
    size_t uiCount = 0;
    for (const auto& spNumbers : m_kNumbers) uiCount += spNumbers->Numbers().size();
    return static_cast<double>(uiCount);
  }

  std::filesystem::path m_kFolder;
  std::filesystem::path m_kPrevious;
  FakeWorld m_kWorld;
  NiPointer<NiDX9Renderer> m_spRenderer;
  std::unique_ptr<QdRenderer> m_spWrapper;
  NiPointer<NiCamera> m_spCamera;
  std::vector<std::unique_ptr<QdDamageNumMan>> m_kNumbers;
  std::vector<std::unique_ptr<QdMonster>> m_kUnits;
  float m_fTime = 0.0f;
};

void BM_NumberScenesPlainUpdate(benchmark::State& kState) {
  CombatBenchScene kScene;
  bench::LoopTimer kTimer;
  for (auto _ : kState) kScene.PlainUpdate();
  bench::RecordBaseline("numbers", kState, kTimer);
  kState.counters["numbers"] = kScene.LiveNumbers();
}
BENCHMARK(BM_NumberScenesPlainUpdate)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_NumbersAndGaugesFrame(benchmark::State& kState) {
  CombatBenchScene kScene;
  // One untimed frame first, so that work done only on the first draw stays out of the ratio.
  kScene.Frame();
  bench::LoopTimer kTimer;
  for (auto _ : kState) kScene.Frame();
  bench::ReportRatio("numbers", kState, kTimer);
  kState.counters["numbers"] = kScene.LiveNumbers();
  // Read while kScene still exists, since its destructor empties the gauge manager.
  kState.counters["gauges"] = static_cast<double>(QdEnergyGaugeMan::Instance().Count());
}
BENCHMARK(BM_NumbersAndGaugesFrame)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

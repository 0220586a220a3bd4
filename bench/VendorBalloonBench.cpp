// The personal shops' title balloons on the recording device: 50 shops
// with titles about 150 pixels wide over owners in front of the camera,
// drawn each frame, against the same frame with the balloons hidden by the
// ground (the manager's early return), in the same run ("ratio"); counters
// give the rectangles drawn per frame and the title's width.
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
#include "client/actor/tests/FakeActor.h"
#include "client/script/QdScripting.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdOverlayServices.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdVendorBalloonMgr.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDevImageConverter.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr int kBalloonBenchShops = 50;
constexpr int32_t kBalloonBenchHidingGround = 0x8000;
const wchar_t* const kBalloonBenchTitle = L"Potions and warm cloaks";
const wchar_t* const kBalloonBenchFont = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void WriteBalloonBenchFile(const std::filesystem::path& kPath, const std::string& kBytes) {
  std::filesystem::create_directories(kPath.parent_path());
  std::ofstream(kPath, std::ios::binary) << kBytes;
}

// The owners the balloons stand over.
class BalloonBenchServices : public QdOverlayServices {
 public:
  // Searches linearly and returns null when no owner has the GUID. The actor stays owned by
  // m_kActors.
  IActor* FindActor(const Kt::GUID& kGuid) override {
    for (const auto& spActor : m_kActors)
      if (spActor->guid == kGuid) return spActor.get();
    return nullptr;
  }

  // Held by pointer so that an actor's address survives growth of the vector: balloons are given
  // &kOwner while later owners are still being added.
  std::vector<std::unique_ptr<FakeActor>> m_kActors;
};

struct BalloonBenchScene {
  BalloonBenchScene() {
    bench::StartEngine();
    m_kFolder = std::filesystem::temp_directory_path() / ("vaelorn-balloon-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_kFolder / "bin");
    // Saved before the change of directory, so that the destructor can restore it. Data is a
    // sibling of bin, so from the new working directory it is reached through the parent folder.
    m_kPrevious = std::filesystem::current_path();
    std::filesystem::current_path(m_kFolder / "bin");
    const std::string kTexels(64 * 64 * 4, '\x7F');
    WriteBalloonBenchFile(m_kFolder / "Data/6_UI/shop/shnoTitlebg.dds", vtest::DdsBytes(64, 64, kTexels));
    WriteBalloonBenchFile(m_kFolder / "Data/6_UI/shop/shnoTitleImg.tga", vtest::TgaBytes(64, 64, kTexels));
    m_spRenderer = bench::CreateRenderer(1024, 768, {});
    NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
    m_spWrapper.reset(QdRenderer::Create(m_spRenderer));
    m_kWorld.camera = new NiCamera;
    // A parallel projection 1024 units wide and 768 high, the same as the renderer's size, so one
    // world unit covers one pixel at any depth. The owners' distance of 100 lies between the near
    // and far planes, 1 and 1000.
    m_kWorld.camera->SetViewFrustum(NiViewFrustum(-512, 512, 384, -384, 1, 1000, true));
    m_kWorld.camera->SetRotate(NiMatrix3(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
    // Brings the camera's world transform up to date with the new rotation, which has to be done
    // before the wrapper takes the camera data.
    m_kWorld.camera->Update(0.0f);
    m_spWrapper->SetCameraData(m_kWorld.camera);
    XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
    kFonts.Init(&Qd2DString::CreateForFonts, nullptr);
    kFonts.CreateFont(L"Font_Chat", kBalloonBenchFont, 12);
    kFonts.CreateFont(L"Font_Name", kBalloonBenchFont, 12);
    QdScriptSettings kSettings;
    kSettings.folder = (m_kFolder / "script/").string();
    QdScripting::Configure(kSettings);
    QdScripting::Init();
    // Installed before any balloon is made, so that owners can be looked up from the start.
    SetOverlayServices(&m_kServices);
    // Ten across and five down, 100 units in front of the camera.
    for (int i = 0; i < kBalloonBenchShops; ++i) {
      m_kServices.m_kActors.push_back(std::make_unique<FakeActor>());
      FakeActor& kOwner = *m_kServices.m_kActors.back();
      kOwner.guid = Kt::GUID::Create();
      kOwner.name = L"Owner";
      // Shop 23 stands at y = 3 * 100 - 450 = -150 and z = 2 * 140 - 300 = -20. Over all shops y
      // runs from -450 to 450 and z from -300 to 260, inside the view's 512 and 384. Columns are
      // 100 pixels apart, less than a title's width, so neighbours in a row overlap.
      kOwner.position = NiPoint3(100.0f, static_cast<float>(i % 10) * 100.0f - 450.0f,
                                 static_cast<float>(i / 10) * 140.0f - 300.0f);
      kOwner.nameRoot = new NiNode;
      kOwner.nameRoot->SetTranslate(kOwner.position);
      // The node has no parent, so this update makes its world position equal to the owner's
      // position.
      kOwner.nameRoot->Update(0.0f);
      QdVendorBalloon* pkBalloon = QdVendorBalloonMgr::Instance().CreateNode();
      pkBalloon->SetActor(&kOwner);
      pkBalloon->SetNewTitle(kBalloonBenchTitle, kOwner.guid);
      // Each shop overwrites the value. All of them show the same title in the same font, so the
      // last width stands for every one.
      m_fTitleWidth = static_cast<double>(pkBalloon->Text()->GetSize().x);
    }
  }
  ~BalloonBenchScene() {
    // Balloons go first because they were given pointers to the actors in m_kServices, which is
    // destroyed only after this body. The global services pointer is cleared next for the same
    // reason.
    QdVendorBalloonMgr::Instance().Clear();
    SetOverlayServices(nullptr);
    QdNifMan::Instance().DeleteAll();
    XUI::CXUI_FontManager::Instance().Clear();
    QdScripting::Terminate();
    m_spWrapper.reset();
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    // The working directory lies inside the folder about to be removed, so it is left first.
    // Otherwise the next scene's current_path() would ask for a directory that no longer exists.
    std::filesystem::current_path(m_kPrevious);
    std::filesystem::remove_all(m_kFolder);
  }
  D3D9RecordingBackend& Log() { return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend()); }
  // Draws the balloons alone, with the UI render state set anew each frame before them. The target
  // group must be closed before EndFrame, and the frame ended before it is displayed.
  void Frame() {
    m_spRenderer->BeginFrame();
    m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 7);
    QdUIScene::SetUIRenderState(m_spWrapper.get());
    QdVendorBalloonMgr::Instance().Draw(m_spWrapper.get(), 0.016f);
    m_spRenderer->EndUsingRenderTargetGroup();
    m_spRenderer->EndFrame();
    m_spRenderer->DisplayFrame();
  }

  std::filesystem::path m_kFolder;
  std::filesystem::path m_kPrevious;
  FakeWorld m_kWorld;
  BalloonBenchServices m_kServices;
  NiPointer<NiDX9Renderer> m_spRenderer;
  std::unique_ptr<QdRenderer> m_spWrapper;
  double m_fTitleWidth = 0.0;
};

// Times the frames of the state after a first one, counting the
// rectangles each draws.
void RunBalloonBenchFrames(benchmark::State& kState, BalloonBenchScene& kScene, bench::SectionTimer& kTimer) {
  // The first frame runs before the loop, so one-time work does not reach the timer.
  kScene.Frame();
  uint64_t uiDraws = 0;
  for (auto _ : kState) {
    // Clearing the log and counting its draws both stay outside the section timer, which covers
    // Frame() only.
    kScene.Log().Forget();
    kTimer.Start();
    kScene.Frame();
    kTimer.Stop();
    uiDraws += kScene.Log().Draws().size();
  }
  // A run without iterations leaves here, before the division by their number.
  if (kState.iterations() == 0) return;
  kState.counters["rects_per_frame"] = static_cast<double>(uiDraws) / static_cast<double>(kState.iterations());
  kState.counters["title_px"] = kScene.m_fTitleWidth;
}

void BM_ShopBalloonsHidden(benchmark::State& kState) {
  BalloonBenchScene kScene;
  // Set before the first frame, so the untimed one takes the hidden path as well.
  kScene.m_kWorld.attr = kBalloonBenchHidingGround;
  bench::SectionTimer kTimer;
  RunBalloonBenchFrames(kState, kScene, kTimer);
  bench::RecordBaseline("hidden", kState, kTimer);
}
// Registered ahead of the drawn case, so that in the default order the "hidden" baseline exists
// when the ratio is reported.
BENCHMARK(BM_ShopBalloonsHidden)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_ShopBalloonsDrawn(benchmark::State& kState) {
  BalloonBenchScene kScene;
  bench::SectionTimer kTimer;
  RunBalloonBenchFrames(kState, kScene, kTimer);
  // The name must be the one given to RecordBaseline, since it is what ties the two benchmarks
  // together.
  bench::ReportRatio("hidden", kState, kTimer);
}
BENCHMARK(BM_ShopBalloonsDrawn)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

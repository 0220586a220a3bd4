// The UI frame: DrawUI of 200 windows showing 10 images and 100 texts on
// the recording device. The first frame (images' rectangles added, texts
// laid out into pages, pools filled) against steady frames, in the same
// run; counters give the device calls and the heap allocations of a frame.
#include <benchmark/benchmark.h>

#include <tinyxml.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include <unistd.h>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "client/script/QdScripting.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIXmlSource.h"
#include "client/world/render/QdDynamicTextureMgr.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDevImageConverter.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// Constant-initialised, so it is ready for allocations made while other globals are still being
// set up. It is never reset: a frame's count is the difference of two reads, which leaves out the
// scene setup.
std::atomic<uint64_t> g_uiBenchAllocations{0};

}  // namespace

// Out of line, so that the pairing of these with malloc and free stays
// inside them.
__attribute__((noinline)) void* operator new(size_t uiSize) {
  // Relaxed order is enough, because only the total matters and no other data is published through
  // the counter.
  g_uiBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory here, so a request for zero
  // bytes asks for one.
  if (void* pvBlock = std::malloc(uiSize ? uiSize : 1)) return pvBlock;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* pvBlock) noexcept { std::free(pvBlock); }
// The sized form must be replaced along with the plain one, so that every block from the malloc
// above goes back through free. The library's array forms forward to these operators, so new[] is
// counted too.
__attribute__((noinline)) void operator delete(void* pvBlock, size_t) noexcept { std::free(pvBlock); }

namespace {

constexpr int kUIBenchWindows = 200;
constexpr int kUIBenchImages = 10;
constexpr int kUIBenchTexts = 100;

// Creates the parent folders first, since an ofstream creates none. The stream is a temporary that
// closes at the end of its statement, so the file is complete when the function returns.
void WriteUIBenchFile(const std::filesystem::path& kPath, const std::string& kBytes) {
  std::filesystem::create_directories(kPath.parent_path());
  std::ofstream(kPath, std::ios::binary) << kBytes;
}

// Builds an image of 18 header bytes and 32 * 32 * 4 = 4096 texel bytes, 4114 in all. Its size
// agrees with the IMG_W and IMG_H of the windows.
std::string UIBenchTga() {
  std::string kBytes(18, '\0');
  kBytes[2] = 2;
  kBytes[12] = kBytes[14] = 32;
  kBytes[16] = 32;
  kBytes[17] = 0x28;
  return kBytes + std::string(32 * 32 * 4, '\x7F');
}

// The UI of the benchmark, set up once per scene.
struct UIBenchScene {
  UIBenchScene() {
    bench::StartEngine();
    // The process id keeps concurrent runs apart, but two scenes in one process share the folder,
    // so one must be destroyed before the next is built.
    m_kFolder = std::filesystem::temp_directory_path() / ("vaelorn-ui-bench-" + std::to_string(::getpid()));
    std::string kLayout = "<XUI>";
    for (int i = 0; i < kUIBenchImages; ++i) WriteUIBenchFile(m_kFolder / ("img" + std::to_string(i) + ".tga"), UIBenchTga());
    for (int i = 0; i < kUIBenchWindows; ++i) {
      // Forty windows to a row, 5 pixels apart and 24 wide, so neighbours overlap. Window 57 gets
      // X = 5 * 17 = 85, Y = 20 * 1 = 20 and img7.tga.
      kLayout += "<FORM ID=\"W" + std::to_string(i) + "\" X=\"" + std::to_string(5 * (i % 40)) + "\" Y=\"" +
                 std::to_string(20 * (i / 40)) + "\" W=\"24\" H=\"16\" IMG_W=\"32\" IMG_H=\"32\" USE_ALPHA_ANI=\"0\" IMG=\"" +
                 (m_kFolder / ("img" + std::to_string(i % kUIBenchImages) + ".tga")).string() + "\"";
      // Only windows 0 to 99 carry text, and each text is different, so no two windows share one
      // string.
      if (i < kUIBenchTexts) kLayout += " FONT=\"Font_Text\" TEXT=\"Window " + std::to_string(i) + "\"";
      kLayout += "/>";
    }
    WriteUIBenchFile(m_kFolder / "Windows.xml", kLayout + "</XUI>");
    WriteUIBenchFile(m_kFolder / "UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
    m_spRenderer = bench::CreateRenderer(1024, 768, {});
    NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
    m_spWrapper = std::make_unique<QdRenderer>(m_spRenderer);
    QdDynamicTextureMgr::Instance().SetActive(true);
    XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
    kFonts.Init(&Qd2DString::CreateForFonts, nullptr);
    // The name must match the FONT attribute written into the layout above.
    kFonts.CreateFont(L"Font_Text", L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
    QdScriptSettings kSettings;
    kSettings.folder = (m_kFolder / "script/").string();
    QdScripting::Configure(kSettings);
    QdScripting::Init();
    const char kDrawUI[] = "function DrawUI() return true end";
    // Nothing is written to the script folder, so the function is defined from a literal.
    QdScripting::DoString(kDrawUI, EScriptSource::Literal);
    m_spXml = std::make_unique<QdUIXmlSource>(m_kFolder.string() + "/");
    m_spScene = std::make_unique<QdUIScene>();
    // The scene gets a raw pointer while m_spXml keeps ownership. The source must outlive the
    // scene, which the destructor ensures by resetting the scene explicitly.
    m_spScene->SetXmlSource(m_spXml.get());
    TiXmlDocument kDocument;
    kDocument.Parse("<UI/>");
    m_spScene->ParseXml(kDocument.FirstChild(), nullptr, false);
    for (int i = 0; i < kUIBenchWindows; ++i)
      XUI::CXUI_Manager::Instance().Activate(L"W" + std::to_wstring(i), false, L"");
  }
  ~UIBenchScene() {
    // Teardown runs from users to providers: windows and templates, the scene, fonts, scripts, the
    // wrapper, and then the renderer reference. Direct3D is shut down only after this struct has
    // dropped its renderer.
    XUI::CXUI_Manager::Instance().SaveActiveAndReset();
    XUI::CXUI_Manager::Instance().ClearTemplates();
    m_spScene.reset();
    XUI::CXUI_FontManager::Instance().Clear();
    QdScripting::Terminate();
    m_spWrapper.reset();
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    std::filesystem::remove_all(m_kFolder);
  }
  // The cast is unchecked. It relies on the empty third argument of CreateRenderer selecting the
  // recording backend.
  D3D9RecordingBackend& Log() { return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend()); }
  void Frame() {
    m_spRenderer->BeginFrame();
    m_spScene->DrawUI(m_spWrapper.get(), 0.016f);
    m_spRenderer->EndFrame();
    m_spRenderer->DisplayFrame();
  }

  std::filesystem::path m_kFolder;
  NiPointer<NiDX9Renderer> m_spRenderer;
  std::unique_ptr<QdRenderer> m_spWrapper;
  std::unique_ptr<QdUIXmlSource> m_spXml;
  std::unique_ptr<QdUIScene> m_spScene;
};

// Turns totals into averages per frame: 1000 calls over 5 frames are reported as 200. The caller
// must have counted at least one frame.
void ReportUIBenchFrame(benchmark::State& kState, uint64_t uiCalls, uint64_t uiAllocations, uint64_t uiFrames) {
  kState.counters["device_calls"] = static_cast<double>(uiCalls) / static_cast<double>(uiFrames);
  kState.counters["allocations"] = static_cast<double>(uiAllocations) / static_cast<double>(uiFrames);
}

// A scene has only one first frame, so each iteration builds a new scene and destroys it, both
// with the timing paused.
void BM_UIFirstFrame(benchmark::State& kState) {
  uint64_t uiCalls = 0, uiAllocations = 0, uiFrames = 0;
  for (auto _ : kState) {
    kState.PauseTiming();
    auto spScene = std::make_unique<UIBenchScene>();
    // Drops the device calls made during setup, so that the log holds this frame alone.
    spScene->Log().Forget();
    const uint64_t uiBefore = g_uiBenchAllocations.load();
    kState.ResumeTiming();
    spScene->Frame();
    kState.PauseTiming();
    uiAllocations += g_uiBenchAllocations.load() - uiBefore;
    uiCalls += spScene->Log().Calls().size();
    ++uiFrames;
    // Must happen before the next iteration constructs its scene, which uses the same folder and
    // the same singletons.
    spScene.reset();
    kState.ResumeTiming();
  }
  ReportUIBenchFrame(kState, uiCalls, uiAllocations, uiFrames);
}
// The count is fixed because the library would otherwise choose it from the timed part alone,
// while each iteration also costs a whole scene setup.
BENCHMARK(BM_UIFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UISteadyFrame(benchmark::State& kState) {
  UIBenchScene kScene;
  // Three untimed frames take the first-frame work out of the measurement.
  for (int i = 0; i < 3; ++i) kScene.Frame();
  uint64_t uiCalls = 0, uiAllocations = 0, uiFrames = 0;
  for (auto _ : kState) {
    kState.PauseTiming();
    // Forgetting before every frame keeps the log from growing and makes Calls().size() the count
    // of one frame.
    kScene.Log().Forget();
    const uint64_t uiBefore = g_uiBenchAllocations.load();
    kState.ResumeTiming();
    kScene.Frame();
    kState.PauseTiming();
    uiAllocations += g_uiBenchAllocations.load() - uiBefore;
    uiCalls += kScene.Log().Calls().size();
    ++uiFrames;
    kState.ResumeTiming();
  }
  ReportUIBenchFrame(kState, uiCalls, uiAllocations, uiFrames);
}
BENCHMARK(BM_UISteadyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

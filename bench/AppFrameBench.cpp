// The application frame on a display and in its input path, each against a
// baseline in the same run:
// - presenting 1024x768 frames (clear, present) through the drawing backend
//   into an SDL window against the same presents headless; run it under an
//   X server (xvfb-run -a build/release/bench/AppFrameBench), without one
//   the display case reports an error and only the headless case runs;
// - 1,000 key messages through the input system's window-message handling
//   to drained action data, against filling a vector with as many records.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "client/app/KeyCodes.h"
#include "client/app/NiAction.h"
#include "client/app/NiActionData.h"
#include "client/app/NiActionMap.h"
#include "client/app/QdInputSystem.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace {

// Runs two pairs of cases. The presenting pair shares RunFrames and differs in whether FrameWindow
// installs a real display or a headless one. The key pair shares the messages of MakeKeyMessages:
// one case sends them through the input system and drains the resulting actions, the other copies
// them into plain records. Window manager, display and Direct3D machine are process-wide, so the
// cases that use them reset them before and after.
constexpr int32_t kFrameWidth = 1024;
constexpr int32_t kFrameHeight = 768;
constexpr int kMessageCount = 1000;
constexpr uint32_t kKeysUsed = 20;

// A 1024x768 window and a device presenting into it.
struct FrameWindow {
  explicit FrameWindow(bool bOnDisplay) {
    // The last argument 0 keeps a thread count already set in the environment. It comes before the
    // device is created, so that a software rasterizer starting up then can see it.
    setenv("LP_NUM_THREADS", "2", 0);
    win32::WindowManager::Get().Reset();
    D3D9Machine::Get().Reset();
    // The argument asks for headless, hence the negation. RunFrames looks at the result for the
    // display case only.
    bShown = SdlDisplay::Install(!bOnDisplay);
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"frame bench";
    kClass.lpfnWndProc = &win32::DefWindowProcW;
    win32::RegisterClassExW(kClass);
    hWindow = win32::CreateWindowExW(0, L"frame bench", L"Frames", win32::WS_VISIBLE | win32::WS_POPUP, 0, 0,
                                     kFrameWidth, kFrameHeight, nullptr, 0, nullptr, nullptr);
    pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
    pkDevice = bench::CreateDevice(*pkD3D, kFrameWidth, kFrameHeight, hWindow);
  }
  // Goes backwards through the construction: the device before the Direct3D object that made it,
  // then the windows, and the display after them. The device may be null when its creation failed.
  ~FrameWindow() {
    if (pkDevice) pkDevice->Release();
    pkD3D->Release();
    win32::WindowManager::Get().Reset();
    SdlDisplay::Uninstall();
    D3D9Machine::Get().Reset();
  }
  void Frame(uint32_t uiFrame) {
    // The colour changes with each frame: frame 1 clears to 0xFF010307, frame 2 to 0xFF02060E.
    // Once the product reaches the top byte, the OR still keeps alpha at 0xFF.
    pkDevice->Clear(0, nullptr, 1, 0xFF000000u | (uiFrame * 0x010307u), 1.0f, 0);
    pkDevice->Present(nullptr, nullptr, nullptr, nullptr);
    // The queue is emptied every frame, within the timing of both cases, so window messages can't
    // pile up over a long run.
    win32::MSG kMessage;
    while (win32::PeekMessageW(&kMessage, nullptr, 0, 0, win32::PM_REMOVE)) win32::DispatchMessageW(&kMessage);
  }

  bool bShown = false;
  HWND hWindow = nullptr;
  IDirect3D9* pkD3D = nullptr;
  IDirect3DDevice9* pkDevice = nullptr;
};

void RunFrames(benchmark::State& kState, bool bOnDisplay) {
  FrameWindow kWindow(bOnDisplay);
  // Leaving before the loop reports the error without timing anything; kWindow's destructor still
  // takes everything down.
  if (bOnDisplay && !kWindow.bShown) {
    kState.SkipWithError("no display: run under xvfb-run");
    return;
  }
  if (!kWindow.pkDevice) {
    kState.SkipWithError("no device");
    return;
  }
  uint32_t uiFrame = 0;
  for (auto _ : kState) kWindow.Frame(++uiFrame);
  kState.SetItemsProcessed(kState.iterations());
}

void BM_PresentIntoWindow(benchmark::State& kState) { RunFrames(kState, true); }
void BM_PresentHeadless(benchmark::State& kState) { RunFrames(kState, false); }

// 1,000 key messages: 20 keys, each pressed and released 25 times.
struct KeyMessage {
  uint32_t uiMessage;
  win32::WPARAM wParam;
  win32::LPARAM lParam;
};

std::vector<KeyMessage> MakeKeyMessages() {
  // Scan codes 16-25 and 30-39: the Q and A rows.
  std::vector<KeyMessage> kMessages;
  // Messages come in pairs, press then release, and the key moves on after each pair. Message 42
  // is pair 21, key 1, scan code 17, pressed; message 43 releases it. Key 10 starts the second row
  // at scan code 30.
  for (int i = 0; i < kMessageCount; ++i) {
    const uint32_t uiKey = static_cast<uint32_t>(i / 2) % kKeysUsed;
    const uint32_t uiScan = uiKey < 10 ? 16 + uiKey : 30 + uiKey - 10;
    const bool bDown = i % 2 == 0;
    // Laid out as Windows does it: repeat count 1 in the low word, scan code from bit 16, and bits
    // 30 and 31 set on release. Scan code 17 gives 0x00110001 pressed and 0xC0110001 released.
    const auto lParam = static_cast<win32::LPARAM>((uiScan << 16) | 1u | (bDown ? 0u : 0xC0000000u));
    // The virtual key is 0x41 throughout, so only the scan code tells the keys apart.
    kMessages.push_back({bDown ? win32::WM_KEYDOWN : win32::WM_KEYUP, 0x41, lParam});
  }
  return kMessages;
}

void BM_KeyMessagesToActionData(benchmark::State& kState) {
  bench::StartEngine();
  win32::WindowManager::Get().Reset();
  auto* pkMap = new NiActionMap("QdLocalManager", nullptr);
  for (uint32_t uiKey = 0; uiKey < kKeysUsed; ++uiKey) {
    // The same mapping as in MakeKeyMessages; a key sent there without an action here would upset
    // the count checked at the end.
    const uint32_t uiScan = uiKey < 10 ? 16 + uiKey : 30 + uiKey - 10;
    pkMap->AddAction(std::to_string(uiScan).c_str(), 3000 + uiScan, NiAction::KEY | uiScan, NiAction::RETURN_BOOLEAN,
                     0, 0, 0, 0, 0, 0, 0);
  }
  NiInputSystem::CreateParams kParams;
  kParams.SetActionMap(pkMap);
  NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
  spSystem->OpenKeyboard();
  const std::vector<KeyMessage> kMessages = MakeKeyMessages();
  int64_t iDrained = 0;
  for (auto _ : kState) {
    // All 1,000 messages go in before the first is drained, so the system has to hold that many at
    // once.
    for (const KeyMessage& kMessage : kMessages)
      spSystem->HandleWindowMessage(kMessage.uiMessage, kMessage.wParam, kMessage.lParam);
    while (NiActionData* pkData = spSystem->PopActionData()) {
      benchmark::DoNotOptimize(pkData->GetAppData());
      spSystem->ReleaseActionData(pkData);
      ++iDrained;
    }
  }
  // Compares totals over the whole run, so that a lost message can't pass as a faster result.
  if (iDrained != kState.iterations() * kMessageCount) kState.SkipWithError("not every message became action data");
  kState.SetItemsProcessed(kState.iterations() * kMessageCount);
  // The input system is let go before the window manager is reset.
  spSystem = nullptr;
  win32::WindowManager::Get().Reset();
}

struct KeyRecord {
  uint32_t uiAppData;
  uint32_t uiValue;
};

void BM_FillVectorBaseline(benchmark::State& kState) {
  const std::vector<KeyMessage> kMessages = MakeKeyMessages();
  for (auto _ : kState) {
    // A new vector without reserve each time, so its allocations and growth are part of the
    // baseline.
    std::vector<KeyRecord> kRecords;
    // The mask drops the release bits: 0xC0110001 shifted by 16 is 0xC011, which leaves 0x11, scan
    // code 17.
    for (const KeyMessage& kMessage : kMessages)
      kRecords.push_back({static_cast<uint32_t>(kMessage.lParam >> 16) & 0xFFu,
                          kMessage.uiMessage == win32::WM_KEYDOWN ? 1u : 0u});
    benchmark::DoNotOptimize(kRecords.data());
    benchmark::ClobberMemory();
  }
  kState.SetItemsProcessed(kState.iterations() * kMessageCount);
}

}  // namespace

// Wall time is used because CPU time would miss waiting in a present and work done on other
// threads.
BENCHMARK(BM_PresentIntoWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyMessagesToActionData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillVectorBaseline)->Unit(benchmark::kMicrosecond);

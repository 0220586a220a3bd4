// The client program: the options of this build (--headless, --frames N,
// --picture FILE, --debug-log FILE, --verbose) taken off the arguments, the
// rest handed to the client as its command line. SIGINT and SIGTERM close
// the window as the player would, without the question.
#include <ace/Thread_Manager.h>
#include <signal.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <thread>

#include "base/text/TextConvert.h"
#include "base/text/WipeText.h"
#include "client/app/ClientEntry.h"
#include "client/app/ConsoleMilestones.h"
#include "client/app/QdOskavel.h"
#include "client/join/ClientJoin.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/Module.h"
#include "platform/win32/WindowTypes.h"

namespace {

struct ProgramOptions {
  bool bHeadless = false;
  uint32_t uiFrames = 0;
  std::string kPicture;
  std::string kDebugLog;
  bool bVerbose = false;
  std::string kCommandLine;
  bool bValid = true;
};

ProgramOptions ReadProgramOptions(int argc, char** argv) {
  ProgramOptions kOptions;
  for (int i = 1; i < argc; ++i) {
    const std::string kArgument = argv[i];
    if (kArgument == "--headless") {
      kOptions.bHeadless = true;
    } else if (kArgument == "--frames" && i + 1 < argc) {
      char* pcEnd = nullptr;
      const unsigned long ulFrames = std::strtoul(argv[++i], &pcEnd, 10);
      kOptions.bValid = kOptions.bValid && pcEnd && *pcEnd == 0 && ulFrames > 0;
      kOptions.uiFrames = static_cast<uint32_t>(ulFrames);
    } else if (kArgument == "--picture" && i + 1 < argc) {
      kOptions.kPicture = argv[++i];
    } else if (kArgument == "--debug-log" && i + 1 < argc) {
      kOptions.kDebugLog = argv[++i];
    } else if (kArgument == "--verbose") {
      kOptions.bVerbose = true;
    } else {
      if (!kOptions.kCommandLine.empty()) kOptions.kCommandLine += ' ';
      kOptions.kCommandLine += kArgument;
    }
  }
  return kOptions;
}

// Waits for SIGINT or SIGTERM (blocked in every other thread) and closes the
// window once; ends when told.
class QuitSignalWatcher {
 public:
  QuitSignalWatcher() {
    sigemptyset(&m_kSignals);
    sigaddset(&m_kSignals, SIGINT);
    sigaddset(&m_kSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &m_kSignals, nullptr);
    m_kThread = std::thread([this] { Watch(); });
  }
  ~QuitSignalWatcher() {
    m_bDone = true;
    m_kThread.join();
  }

 private:
  void Watch() {
    const timespec kTurn{0, 100000000};
    while (!m_bDone) {
      if (sigtimedwait(&m_kSignals, nullptr, &kTurn) < 0) continue;
      if (g_pkApp) g_pkApp->QuitApplication();
    }
  }

  sigset_t m_kSignals;
  std::atomic<bool> m_bDone{false};
  std::thread m_kThread;
};

}  // namespace

int main(int argc, char** argv) {
  ProgramOptions kOptions = ReadProgramOptions(argc, argv);
  if (!kOptions.bValid) {
    std::fprintf(stderr,
                 "usage: vaelorn [--headless] [--frames N] [--picture FILE] [--debug-log FILE [--verbose]] "
                 "[client options]\n");
    return 2;
  }
  // With the debug output kept in a file, the terminal shows its warnings,
  // errors and milestones, or everything with --verbose.
  win32::LineFilter::Judge kShown;
  if (!kOptions.bVerbose) {
    kShown = [kMilestones = std::make_shared<ConsoleMilestones>()](std::string_view kLine) {
      return kMilestones->Shown(kLine);
    };
  }
  if (!kOptions.kDebugLog.empty() && !win32::DebugOutput::KeepInFile(kOptions.kDebugLog, std::move(kShown))) {
    std::fprintf(stderr, "vaelorn: the debug log %s cannot be written\n", kOptions.kDebugLog.c_str());
    return 2;
  }
  const bool bDisplay = SdlDisplay::Install(kOptions.bHeadless);
  // Only the last frame becomes the picture: the others are kept in memory
  // in turn, not encoded.
  if (!kOptions.kPicture.empty()) D3D9Machine::Get().m_bKeepLastFrame = true;
  int iResult = 0;
  {
    QuitSignalWatcher kWatcher;
    ClientEntry::RunSettings kSettings;
    kSettings.uiFrameLimit = kOptions.uiFrames;
    kSettings.pfnJoinParts = &JoinClientParts;
    kSettings.bSavesOptions = bDisplay;
    std::wstring kCommandLine = UNI(kOptions.kCommandLine);
    Kt::WipeText(kOptions.kCommandLine);
    iResult = ClientEntry::Run(win32::GetProgramInstance(), kCommandLine, win32::SW_SHOWDEFAULT, kSettings);
    Kt::WipeText(kCommandLine);
  }
  if (!kOptions.kPicture.empty()) {
    if (!D3D9Machine::Get().SaveLastFrame(kOptions.kPicture)) std::fprintf(stderr, "vaelorn: no frame was drawn\n");
    D3D9Machine::Get().m_bKeepLastFrame = false;
  }
  SdlDisplay::Uninstall();
  // Every thread of the client is a task of the thread manager.
  const size_t uiLeft = ACE_Thread_Manager::instance()->count_threads();
  if (uiLeft != 0) std::fprintf(stderr, "vaelorn: %zu threads of the client still run\n", uiLeft);
  return iResult;
}

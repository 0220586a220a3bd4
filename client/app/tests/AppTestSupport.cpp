/*
 * Gives the application tests their surroundings: working folders, log files, input maps, window
 * templates, sound and the main window class. Two listeners, hooked into GoogleTest during static
 * initialization, reset process-wide state before each test. The scope classes change something
 * global in their constructor and undo it in their destructor, so their lifetime must enclose the
 * code under test. The free functions build fixtures or collect what the engine queued, and
 * several leave global state, such as loaded templates, behind them.
 */
#include "client/app/tests/AppTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "base/files/CPackInfo.h"
#include "base/files/QdDataPackManager.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/NiAppWindow.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdIClientWorker.h"
#include "client/app/tagWorkerJob.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/net/HandlePacket.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/system/NiLogger.h"
#include "platform/sound/SoundDevice.h"
#include "testing/Fixture.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace apptest {

namespace {

// Every application made by a test reads the add-unit switch from its
// configuration (on by default); each test starts with it as the tests of
// the registry expect it, off.
class AddUnitSwitchReset : public ::testing::EmptyTestEventListener {
  // GoogleTest calls this before it constructs the fixture, so an application made in a fixture's
  // constructor or SetUp still sets the switch afterwards.
  void OnTestStart(const ::testing::TestInfo&) override { g_iUseAddUnitThread = 0; }
};

// The variable exists only for its initializer, which runs before main and so before the first
// test. The listener list owns the appended object and deletes it.
[[maybe_unused]] const bool g_bAddUnitSwitchReset = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new AddUnitSwitchReset);
  return true;
}();

// A test that shuts its application down closes the log thread, and the
// closed queue has no room: every later post (the loader times each object
// it makes) would wait its second and fail. Each test starts with a queue
// that takes posts again, as a new process's does.
class LogQueueReopen : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    QdLogWorker_Wrapper_Task& kTask = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
    // Reopens only when no thread is left in the task, so a queue that is closed but still being
    // served is left alone.
    if (kTask.IsClosed() && kTask.thr_count() == 0) kTask.Reopen();
  }
};

[[maybe_unused]] const bool g_bLogQueueReopen = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LogQueueReopen);
  return true;
}();

}  // namespace

namespace {

// A job that says when a worker has run it.
class LastJob : public QdIClientWorker {
 public:
  bool DoWork(const tagWorkerJob&) override {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_bRun = true;
    // Notifying under the lock keeps the waiter from returning, and destroying this job with its
    // condition variable, while notify_all is still at work.
    m_kRun.notify_all();
    return true;
  }
  bool WaitRun() {
    std::unique_lock<std::mutex> kGuard(m_kLock);
    // The predicate covers a job that ran before the wait began, and it ignores spurious wake-ups.
    return m_kRun.wait_for(kGuard, std::chrono::seconds(10), [this] { return m_bRun; });
  }

 private:
  std::mutex m_kLock;
  std::condition_variable m_kRun;
  bool m_bRun = false;
};

}  // namespace

bool RunWorksPostedSoFar(QdClientWorkerThread& kGroup) {
  // The thread counts itself as running before it takes its first work.
  while (!kGroup.IsRunning() && !kGroup.IsStopped()) std::this_thread::yield();
  LastJob kLast;
  // A refused post returns false at once, without the ten-second wait. With more than one thread
  // in the group, this job could finish while an earlier one was still running.
  return kGroup.DoLoadResource(&kLast, tagWorkerJob(), -3) && kLast.WaitRun();
}

// m_bWasStopped is read through m_kWorker, so the reference must stay declared first, and the old
// state is taken before SetStop changes it.
StoppedDeletionWorker::StoppedDeletionWorker()
    : m_kWorker(QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY)), m_bWasStopped(m_kWorker.IsStopped()) {
  m_kWorker.SetStop(true);
}

StoppedDeletionWorker::~StoppedDeletionWorker() { m_kWorker.SetStop(m_bWasStopped); }

WorkingFolder::WorkingFolder() : m_kWork(m_kDir / "bin") {
  std::filesystem::create_directories(m_kWork);
  char acPrevious[PATH_MAX] = {};
  // If the current folder can't be read, m_kPrevious stays empty and the destructor doesn't try to
  // go back.
  if (::getcwd(acPrevious, sizeof acPrevious)) m_kPrevious = acPrevious;
  if (::chdir(m_kWork.c_str()) != 0) std::perror("chdir");
}

// The body runs before m_kDir is destroyed, so the process has left the temporary folder by then.
WorkingFolder::~WorkingFolder() {
  if (!m_kPrevious.empty() && ::chdir(m_kPrevious.c_str()) != 0) std::perror("chdir");
}

ChannelCapture::ChannelCapture(int iChannel) : m_iChannel(iChannel) {
  m_iPreviousFile = NiLogger::GetOutputToLogFile(iChannel);
  m_iFile = NiLogger::OpenLogFile((m_kDir / "channel.txt").c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  NiLogger::SetOutputToLogFile(iChannel, m_iFile);
}

ChannelCapture::~ChannelCapture() {
  // The channel is pointed back first, so it never refers to a closed file.
  NiLogger::SetOutputToLogFile(m_iChannel, m_iPreviousFile);
  NiLogger::CloseLogFile(m_iFile);
}

std::string ChannelCapture::Text() {
  // Lines may still sit in the logger's buffers, so they are flushed before the file is read. The
  // whole file is read again on each call, so the text accumulates over the capture's life.
  NiLogger::FlushAllLogFiles();
  std::ifstream kFile(m_kDir / "channel.txt");
  std::stringstream kText;
  kText << kFile.rdbuf();
  return kText.str();
}

bool MakePack(const std::string& kRoot, const std::string& kFolder, const std::string& kPack) {
  char acPrevious[PATH_MAX] = {};
  const bool bHavePrevious = ::getcwd(acPrevious, sizeof acPrevious) != nullptr;
  // The working folder belongs to the whole process, so other threads see this change too. A root
  // that can't be entered returns false before the pack info is touched.
  if (::chdir(kRoot.c_str()) != 0) return false;
  Kt::QdDataPackManager::SetPackInfo(Kt::CPackInfo());
  const bool bMade = Kt::QdDataPackManager::PackFolder(vtest::Wide(kFolder), vtest::Wide(kPack));
  // A failed return is only printed; the result still tells whether the pack was made.
  if (bHavePrevious && ::chdir(acPrevious) != 0) std::perror("chdir");
  return bMade;
}

// The caller receives a newly allocated map. The pair (30, 7), for example, adds an action named
// "30" with unique key 7 and device code KEY | 30.
NiActionMap* KeyActionMap(const std::vector<std::pair<uint32_t, uint32_t>>& kKeys) {
  auto* pkMap = new NiActionMap("QdLocalManager", nullptr);
  for (const auto& kKey : kKeys) {
    pkMap->AddAction(std::to_string(kKey.first).c_str(), kKey.second, NiAction::KEY | kKey.first,
                     NiAction::RETURN_BOOLEAN, 0, 0, 0, 0, 0, 0, 0);
  }
  return pkMap;
}

std::vector<Reported> DrainReports(NiInputSystem& kSystem) {
  std::vector<Reported> kOut;
  while (NiActionData* pkData = kSystem.PopActionData()) {
    kOut.push_back({pkData->GetAppData(), pkData->GetDataValue()});
    // The record goes back to the system only after its two values are copied.
    kSystem.ReleaseActionData(pkData);
  }
  return kOut;
}

bool LoadBarWindow(const std::wstring& kId) {
  // Characters are narrowed one by one and pasted into the markup unescaped, so the id must be
  // plain ASCII without quotes or markup characters.
  const std::string kForm(kId.begin(), kId.end());
  return XUI::CXUI_Manager::Instance().Reader().ParseText("<XUI><FORM ID=\"" + kForm + "\" W=\"100\" H=\"20\">"
      "<FORM ID=\"BG_BAR\" W=\"100\" H=\"20\"><ANI_BAR ID=\"ANIBAR\" W=\"100\" H=\"10\"/></FORM></FORM></XUI>");
}

XUI::CXUI_AniBar* ActiveWindowBar(const std::wstring& kId) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(kId);
  XUI::CXUI_Wnd* pkBack = pkWindow != nullptr ? pkWindow->GetControl(L"BG_BAR") : nullptr;
  // Null also when the window lacks "BG_BAR", or when its "ANIBAR" is of another type.
  return pkBack != nullptr ? dynamic_cast<XUI::CXUI_AniBar*>(pkBack->GetControl(L"ANIBAR")) : nullptr;
}

bool LoadEffectTimeList() {
  return XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI>
      <FORM ID="ROW_EFFECT_TIME" W="200" H="20"><ANI_BAR ID="BAR_TIME" W="200" H="20"/></FORM>
      <LIST ID="LST_EFFECT_TIME" W="200" H="100" ELEMENT_ID="ROW_EFFECT_TIME"/></XUI>)");
}

std::vector<QdSoundMan::Request> SoundRequestsOf(const std::vector<SoundTableFile::Item>& kTable,
                                                 const std::function<void()>& fnCall) {
  const SoundTableStage kStage(kTable);
  fnCall();
  // The result is built before kStage is destroyed, so requests made while the stage shuts down
  // are not in it.
  return SoundRequestRecorder::Take();
}

PlayingSound::PlayingSound(const std::vector<std::string>& kIDs) {
  SoundDevice::Get().Reset();
  // m_spAudio stays null when an audio system already exists, so the destructor lets go only of
  // one made here.
  if (NiAudioSystem::GetAudioSystem() == nullptr) m_spAudio = new NiMilesAudioSystem;
  QdSoundMan& kSounds = QdSoundMan::Instance();
  EXPECT_TRUE(kSounds.Initialize());
  std::vector<SoundTableFile::Item> kTable;
  const vtest::Bytes kWave = vtest::PcmWave(1000);
  for (const std::string& kID : kIDs) {
    vtest::WriteFile(m_kDir / (kID + ".wav"), std::string(kWave.begin(), kWave.end()));
    kTable.push_back({kID, 0.5f, 10.0f, 50.0f, m_kDir / (kID + ".wav")});
  }
  EXPECT_TRUE(SoundTableFile::Read(m_kDir.Path(), kTable));
  kSounds.SetEffectVolume(1.0f);
  // The result is dropped on purpose: requests recorded during this set-up should not show up in
  // the test's own.
  SoundRequestRecorder::Take();
}

PlayingSound::~PlayingSound() {
  // The manager is released while the audio system it plays on still exists; the device is reset
  // last.
  QdSoundMan::Instance().Release();
  m_spAudio = nullptr;
  SoundDevice::Get().Reset();
}

void RegisterMainWindowClass() {
  // The reset comes first, so the class is registered with the fresh manager. Windows must be
  // created after this call.
  win32::WindowManager::Get().Reset();
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = L"Deduduru Application";
  kClass.lpfnWndProc = &NiAppWindow::MainWindowProc;
  win32::RegisterClassExW(kClass);
  NiAppWindow::ResetProcedureState();
}

bool PacketDispatchReady() {
  // Filled on the first call; a failure is remembered as well and not tried again.
  static const bool s_bReady = InitPacketDispatch();
  return s_bReady;
}

// A namespace-level const is local to its source file by default; the header's extern declaration
// is what lets other tests link to it.
const char kYesNoBoxLayout[] = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108">
    <FORM ID="FRM_MESSAGE" W="200" H="80"/><BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/>
  </MSG_BOX>
</XUI>)";

}  // namespace apptest

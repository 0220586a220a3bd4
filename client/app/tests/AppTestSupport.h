#pragma once
// What the application tests share: a fresh working folder the test runs in,
// the lines an engine log channel received, and an input system with an
// action map of keyboard keys as the local input manager makes it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/util/ClockService.h"
#include "client/app/NiActionMap.h"
#include "client/app/QdInputSystem.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "engine/audio/NiAudioSystem.h"
#include "testing/TempDir.h"

class QdClientWorkerThread;

namespace XUI {
class CXUI_AniBar;
}

namespace apptest {

// The value a keeper holds: an atomic variable's plain value.
template <typename T>
struct KeptValue {
  using Type = T;
};
template <typename T>
struct KeptValue<std::atomic<T>> {
  using Type = T;
};

// Puts a variable back to the value it had when the keeper was made, also
// when an assertion ends the test early.
template <typename T>
class KeepValue {
 public:
  explicit KeepValue(T& kValue) : m_kValue(kValue), m_kKept(kValue) {}
  ~KeepValue() { m_kValue = m_kKept; }
  KeepValue(const KeepValue&) = delete;
  KeepValue& operator=(const KeepValue&) = delete;

 private:
  T& m_kValue;
  typename KeptValue<T>::Type m_kKept;
};

// Waits until a group of one thread has run every work posted to it so far:
// a job posted behind them all runs last and says when it has. False when
// the group does not run or the job is not run within ten seconds.
bool RunWorksPostedSoFar(QdClientWorkerThread& kGroup);

// The program's deletion worker, which no test runs, held stopped: what goes
// to it is let go at once instead of waiting in its queue past the test
// (and the engine). Put back however the test ends.
class StoppedDeletionWorker {
 public:
  StoppedDeletionWorker();
  ~StoppedDeletionWorker();
  StoppedDeletionWorker(const StoppedDeletionWorker&) = delete;
  StoppedDeletionWorker& operator=(const StoppedDeletionWorker&) = delete;

 private:
  QdClientWorkerThread& m_kWorker;
  const bool m_bWasStopped;
};

// Runs the test in a fresh folder (with a "bin" folder inside, so that
// "../" names stay in the test's folder) and goes back afterwards.
class WorkingFolder {
 public:
  WorkingFolder();
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // The folder the test runs in.
  const std::string& Path() const { return m_kWork; }
  // A file of the folder above the working folder ("../name").
  std::string Above(const std::string& kName) const { return m_kDir.Path() + "/" + kName; }
  std::string Here(const std::string& kName) const { return m_kWork + "/" + kName; }

 private:
  vtest::TempDir m_kDir;
  std::string m_kWork;
  std::string m_kPrevious;
};

// Packs the folder "folder" below the root into "root/pack" (entries "./"
// plus their path below the folder); the working folder is kept.
bool MakePack(const std::string& kRoot, const std::string& kFolder, const std::string& kPack);

// A fresh window manager with the main window's class on the main window
// procedure, whose flags are back to their start.
void RegisterMainWindowClass();

// The program's packet dispatcher with its routing table filled, once for
// every test of the program; whether the filling took.
bool PacketDispatchReady();

// The layout of the yes/no box "OK_CANCEL_BOX": its message and two buttons.
extern const char kYesNoBoxLayout[];

// The lines an engine log channel gets while the capture lives.
class ChannelCapture {
 public:
  explicit ChannelCapture(int iChannel);
  ~ChannelCapture();
  ChannelCapture(const ChannelCapture&) = delete;
  ChannelCapture& operator=(const ChannelCapture&) = delete;

  std::string Text();
  bool Contains(const std::string& kText) { return Text().find(kText) != std::string::npos; }

 private:
  vtest::TempDir m_kDir;
  int m_iChannel;
  int m_iFile;
  int m_iPreviousFile;
};

// An action map with one keyboard action per pair (key code, unique key),
// named by the key code, flags RETURN_BOOLEAN.
NiActionMap* KeyActionMap(const std::vector<std::pair<uint32_t, uint32_t>>& kKeys);

// The application data and values of the queued records, drained.
struct Reported {
  uint32_t uiAppData;
  int32_t iValue;
  bool operator==(const Reported& kOther) const { return uiAppData == kOther.uiAppData && iValue == kOther.iValue; }
};
std::vector<Reported> DrainReports(NiInputSystem& kSystem);

// Ten seconds of this clock pass in a tenth of a second, from tick 1000,
// unless each of its milliseconds is given more of the machine's
// microseconds; a jump moves it on at once.
class FastClock : public Kt::ClockService {
 public:
  explicit FastClock(uint32_t uiMicrosecondsPerMs = 10)
      : m_pkPrevious(Install(this)), m_kStart(std::chrono::steady_clock::now()), m_uiMicrosecondsPerMs(uiMicrosecondsPerMs) {}
  ~FastClock() override { Install(m_pkPrevious); }
  FastClock(const FastClock&) = delete;
  FastClock& operator=(const FastClock&) = delete;
  uint32_t Tick() const override {
    const auto kElapsed = std::chrono::steady_clock::now() - m_kStart;
    return 1000 + m_uiJumped +
           static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(kElapsed).count() /
                                 m_uiMicrosecondsPerMs);
  }
  void Jump(uint32_t uiMs) { m_uiJumped += uiMs; }

 private:
  const Kt::ClockService* m_pkPrevious;
  std::chrono::steady_clock::time_point m_kStart;
  const uint32_t m_uiMicrosecondsPerMs;
  std::atomic<uint32_t> m_uiJumped{0};
};

// A window template of the id holding "BG_BAR" with its animated bar
// "ANIBAR", as the gauge windows are laid out; and the bar of the active
// window of the id, null while none is open.
bool LoadBarWindow(const std::wstring& kId);

// The sound manager's requests the call makes, the manager started with the
// table for it and shut down after.
std::vector<QdSoundMan::Request> SoundRequestsOf(const std::vector<SoundTableFile::Item>& kTable,
                                                 const std::function<void()>& fnCall);
XUI::CXUI_AniBar* ActiveWindowBar(const std::wstring& kId);

// The effect-time list "LST_EFFECT_TIME" as the game lays it out: a list of
// items 20 high, each holding the animated bar "BAR_TIME".
bool LoadEffectTimeList();

// The sound manager playing on the null output (on the engine's audio
// system, or one of its own when there is none), for as long as the object
// lives; its table names short silent wave files of a folder of its own.
class PlayingSound {
 public:
  explicit PlayingSound(const std::vector<std::string>& kIDs);
  ~PlayingSound();
  PlayingSound(const PlayingSound&) = delete;
  PlayingSound& operator=(const PlayingSound&) = delete;

 private:
  vtest::TempDir m_kDir;
  NiPointer<NiAudioSystem> m_spAudio;
};

}  // namespace apptest

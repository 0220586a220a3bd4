#pragma once
// What a movie test plays on: the application's main window (the owner of
// the DirectShow window), the DirectShow and browser stand-ins, the working
// folder "bin" of a test folder whose "XML" holds the movie tables, the
// test folder's "docs" as the documents folder, and the player pilots whose
// intros play. All of it is put back when the stage goes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"

#include "client/app/NiAppWindow.h"
#include "client/app/NiApplication.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/TempDir.h"

class MovieStage {
 public:
  explicit MovieStage(const std::string& kFolder) : m_kFolder(kFolder) {
    const char* pcDocuments = std::getenv("XDG_DOCUMENTS_DIR");
    m_bHadDocuments = pcDocuments != nullptr;
    if (m_bHadDocuments) m_kPreviousDocuments = pcDocuments;
    ::setenv("XDG_DOCUMENTS_DIR", (m_kFolder + "/docs").c_str(), 1);
    win32::WindowManager::Get().Reset();
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"Deduduru Application";
    kClass.lpfnWndProc = &NiAppWindow::MainWindowProc;
    win32::RegisterClassExW(kClass);
    m_spApplication = std::make_unique<NiApplication>("movie", 1024, 768, 0, 0, 0);
    m_spApplication->GetAppWindow()->CreateMainWindow(0, nullptr);
    DShowMachine::Get().Reset();
    BrowserMachine::Get().Reset();
    vtest::WriteFile(m_kFolder + "/bin/keep", "");
    EXPECT_NE(::getcwd(m_acPrevious, sizeof m_acPrevious), nullptr);
    EXPECT_EQ(::chdir((m_kFolder + "/bin").c_str()), 0);
  }
  ~MovieStage() {
    for (const Kt::GUID& kPlayer : m_kPlayers) QdPilotMan::Get().RemovePilot(kPlayer);
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    m_spApplication.reset();
    win32::WindowManager::Get().Reset();
    DShowMachine::Get().Reset();
    BrowserMachine::Get().Reset();
    EXPECT_EQ(::chdir(m_acPrevious), 0);
    if (m_bHadDocuments) {
      ::setenv("XDG_DOCUMENTS_DIR", m_kPreviousDocuments.c_str(), 1);
    } else {
      ::unsetenv("XDG_DOCUMENTS_DIR");
    }
  }
  MovieStage(const MovieStage&) = delete;
  MovieStage& operator=(const MovieStage&) = delete;

  // The file in the test folder, played by the stand-in for the seconds
  // under the path the movie rows name: "../" and the name.
  void AddMovie(const std::string& kName, double dSeconds) {
    vtest::WriteFile(m_kFolder + "/" + kName, "movie");
    const std::string kPath = "../" + kName;
    DShowMachine::Get().AddMovie(std::wstring(kPath.begin(), kPath.end()), dSeconds);
  }

  // A player pilot of the name among the pilots; null when it cannot be
  // added.
  QdPlayer* AddPlayer(const Kt::GUID& kGuid, const std::wstring& kName) {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, kGuid));
    pkPilot->SetName(kName);
    const int32_t iThreads = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    const bool bAdded = QdPilotMan::Get().InsertPilot(kGuid, pkPilot);
    g_iUseAddUnitThread = iThreads;
    if (!bAdded) {
      delete pkPilot;
      return nullptr;
    }
    m_kPlayers.push_back(kGuid);
    return dynamic_cast<QdPlayer*>(pkPilot->GetUnit());
  }

 private:
  std::string m_kFolder;
  char m_acPrevious[4096] = {};
  bool m_bHadDocuments = false;
  std::string m_kPreviousDocuments;
  std::unique_ptr<NiApplication> m_spApplication;
  std::vector<Kt::GUID> m_kPlayers;
};

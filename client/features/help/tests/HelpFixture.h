/*
 * Sets up and takes down the global state that the help tests share: the documents variable, the
 * realm lookup, the presenter, a pilot and the help system itself. SetUp registers the pilot under
 * a fresh GUID; a test then calls Load for its objects and reads m_kShown for what was presented.
 * All of this outlives a single test, so TearDown has to undo each change.
 */
#pragma once
// The help system's test ground: the documents folder in a fresh folder,
// the character "Mira" as a registered pilot, realms 1 "Ash" and 2 "Brine",
// and a presenter that records what it was asked to show.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdOption.h"
#include "client/features/help/BuildUserFolderPath.h"
#include "client/features/help/QdHelpObject.h"
#include "client/features/help/QdHelpSystem.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/TempDir.h"

class HelpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* pcDocuments = std::getenv("XDG_DOCUMENTS_DIR");
    // Whether the variable was set is kept apart from its value, so that TearDown can tell an
    // unset one from an empty one. The value is copied because setenv may invalidate the pointer
    // from getenv.
    m_bHadDocuments = pcDocuments != nullptr;
    if (m_bHadDocuments) m_kPreviousDocuments = pcDocuments;
    ::setenv("XDG_DOCUMENTS_DIR", (m_kDir / "docs").c_str(), 1);
    SetRealmNameLookup([](uint16_t usRealm, std::wstring& kName) {
      if (usRealm == 1) kName = L"Ash";
      if (usRealm == 2) kName = L"Brine";
      // Any realm other than 1 and 2 has no name, which lets a test make BuildUserFolderPath fail.
      return usRealm == 1 || usRealm == 2;
    });
    Help().SetRealmNo(1);
    // The lambda captures this, so TearDown must take the presenter out before the fixture is
    // gone.
    Help().SetPresenter([this](QdHelpSystem&, QdHelpObject& kObject) { m_kShown.push_back(kObject.m_iID); });
    QdOption::Instance().SetValue("ETC", "OFF_HELP", 0, nullptr);
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Units().CreateUnit(UT_PLAYER, m_kGuid));
    pkPilot->SetName(L"Mira");
    const int32_t iThreads = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    m_bRegistered = QdPilotMan::Get().InsertPilot(m_kGuid, pkPilot);
    g_iUseAddUnitThread = iThreads;
    // A pilot that was not inserted still belongs to this function and is deleted here.
    if (!m_bRegistered) delete pkPilot;
    ASSERT_TRUE(m_bRegistered);
  }
  void TearDown() override {
    Help().Clear();
    // This also clears the loaded GUID and folder; with them left set, LoadHelpInfoFile would
    // return at once in the next test.
    Help().ResetActivatingCount();
    Help().SetPresenter(nullptr);
    SetRealmNameLookup(nullptr);
    QdOption::Instance().SetValue("ETC", "OFF_HELP", 0, nullptr);
    QdPilotMan::Get().ClearPlayer();
    // A test that removes the pilot itself sets m_bRegistered to false, so it is not removed
    // twice.
    if (m_bRegistered) QdPilotMan::Get().RemovePilot(m_kGuid);
    Units().ReleaseFlush();
    if (m_bHadDocuments) {
      ::setenv("XDG_DOCUMENTS_DIR", m_kPreviousDocuments.c_str(), 1);
    } else {
      ::unsetenv("XDG_DOCUMENTS_DIR");
    }
  }
  static QdHelpSystem& Help() { return g_kHelpSystem; }
  static QdTotalObjectMgr& Units() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }
  // Reads the objects' document; the help book stays empty.
  void Load(const std::string& kObjects) {
    TiXmlDocument kDocument;
    kDocument.Parse(kObjects.c_str());
    ASSERT_FALSE(kDocument.Error()) << kObjects;
    Help().Initialize(&kDocument, nullptr);
  }
  void BecomePlayer(int32_t iLevel) {
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(m_kGuid));
    // The cast to a reference throws std::bad_cast if the unit is no QdPlayer.
    dynamic_cast<QdPlayer&>(*QdPilotMan::Get().FindPilot(m_kGuid)->GetUnit()).SetClassOrLevelRaw(1, iLevel);
  }
  std::vector<int32_t> ListedIDs() const {
    std::vector<int32_t> kIDs;
    for (const QdHelpObject* pkObject : Help().GetObjects()) kIDs.push_back(pkObject->m_iID);
    return kIDs;
  }
  std::string Folder(const std::string& kRealm) const { return m_kDir / ("docs/Vaelorn/Users/Mira_" + kRealm + "/"); }

  vtest::TempDir m_kDir;
  bool m_bHadDocuments = false;
  std::string m_kPreviousDocuments;
  const Kt::GUID m_kGuid = Kt::GUID::Create();
  bool m_bRegistered = false;
  std::vector<int32_t> m_kShown;
};

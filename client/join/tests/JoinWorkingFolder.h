#pragma once
// Runs a join test in a fresh folder's "bin", so that the program's "../"
// names (the XML folder, the data) stay in the test's folder; the folder the
// test started in comes back afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "client/app/QdClientSwitches.h"
#include "client/app/QdXmlLoader.h"
#include "testing/TempDir.h"

class JoinWorkingFolder {
 public:
  JoinWorkingFolder() {
    std::filesystem::create_directories(m_kDir / "bin");
    char acPrevious[PATH_MAX] = {};
    if (::getcwd(acPrevious, sizeof acPrevious)) m_kPrevious = acPrevious;
    m_bEntered = ::chdir((m_kDir / "bin").c_str()) == 0;
    EXPECT_TRUE(m_bEntered) << "the working folder";
  }
  ~JoinWorkingFolder() {
    if (!m_kPrevious.empty() && ::chdir(m_kPrevious.c_str()) != 0) std::perror("chdir");
  }
  JoinWorkingFolder(const JoinWorkingFolder&) = delete;
  JoinWorkingFolder& operator=(const JoinWorkingFolder&) = delete;

  bool Entered() const { return m_bEntered; }
  // A file of the folder above the working folder ("../name").
  std::string operator/(const std::string& kName) const { return m_kDir / kName; }

 private:
  vtest::TempDir m_kDir;
  std::string m_kPrevious;
  bool m_bEntered = false;
};

// The XML loader made again over the folder's loose files, with an empty
// path table.
inline void UseLooseXml(const JoinWorkingFolder& kDir) {
  ClientSwitches().bUsePack = false;
  QdXmlLoader::Destroy();
  vtest::WriteFile(kDir / "XML/path.xml", "<PATH></PATH>");
}

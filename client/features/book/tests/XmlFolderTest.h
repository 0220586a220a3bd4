#pragma once
// A test whose working folder is a client folder beside an XML folder, as
// the XML loader reads loose files; the working folder comes back after.
// Over any test base.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "testing/TempDir.h"

template <class Base>
class XmlFolderOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ASSERT_EQ(::mkdir((dir / "XML").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((dir / "run").c_str(), 0755), 0);
    char acCwd[4096] = {};
    ASSERT_NE(::getcwd(acCwd, sizeof acCwd), nullptr);
    saved = acCwd;
    ASSERT_EQ(::chdir((dir / "run").c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(saved.c_str()), 0);
    Base::TearDown();
  }
  void WriteXml(const std::string& kName, const std::string& kXml) { vtest::WriteFile(dir / ("XML/" + kName), kXml); }

  vtest::TempDir dir;
  std::string saved;
};

using XmlFolderTest = XmlFolderOn<::testing::Test>;

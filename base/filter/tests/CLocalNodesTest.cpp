/*
 * Checks how CLocal picks one child of an XML element by the service region read from a settings
 * file. Region() writes such a file and loads it into m_local, which the lookups then consult, so
 * each test calls it before looking anything up. Chosen() parses a string and reduces the pick to
 * its ID. Complaints about the XML appear as recorded message boxes, which TakeBoxes() drains so
 * that a later count starts from nothing.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <clocale>
#include <string>

#include "base/filter/CLocal.h"
#include "base/text/ServiceRegion.h"
#include "base/text/TextConvert.h"
#include "platform/win32/MessageBox.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using LOCAL_MGR::CLocal;

// The boxes shown so far, forgotten once taken.
std::vector<win32::ShownMessageBox> TakeBoxes() {
  std::vector<win32::ShownMessageBox> boxes = win32::MessageBox::Shown();
  win32::MessageBox::ClearShown();
  return boxes;
}

// Init changes the process locale and the text service region: each test
// gets them back as they were.
class CLocalNodesTest : public testing::Test {
 protected:
  // The locale name is copied into a string because later setlocale calls may overwrite the
  // returned buffer. Taking the boxes drops those left by earlier tests.
  CLocalNodesTest() : m_locale(std::setlocale(LC_ALL, nullptr)) { TakeBoxes(); }
  ~CLocalNodesTest() override {
    std::setlocale(LC_ALL, m_locale.c_str());
    Kt::SetTextServiceRegion(0);
  }

  CLocal& Region(const std::string& region) {
    vtest::WriteFile(m_dir / "settings.ini",
                     "[LOCAL_INFO]\r\nLANGUAGE=C.UTF-8\r\nNATION_CODE=" + region + "\r\nSERVICE_REGION=" + region + "\r\n");
    EXPECT_TRUE(m_local.Init(UNI(m_dir / "settings.ini"), L"kor"));
    return m_local;
  }

  // The value of the ID attribute of the chosen child, or "none".
  std::string Chosen(const char* xml, bool anyName = false) {
    TiXmlDocument doc;
    doc.Parse(xml);
    const TiXmlElement* chosen = CLocal::FindLocalNode(m_local, doc.RootElement(), "test.xml", anyName);
    // The ID is returned as a string copy, since the document and its nodes end with this
    // function.
    return chosen != nullptr && chosen->Attribute("ID") != nullptr ? chosen->Attribute("ID") : "none";
  }

  vtest::TempDir m_dir;
  CLocal m_local;

 private:
  std::string m_locale;
};

const char kThree[] =
    "<LOCAL><!-- regions --><A N='KOREA' ID='1'/>text<B N='JAPAN/EUROPE' ID='2'/><C N='DEFAULT' ID='3'/></LOCAL>";

TEST_F(CLocalNodesTest, ChoosesTheRegionElseDefault) {
  Region("JAPAN");
  EXPECT_EQ(Chosen(kThree), "2");
  Region("CHINA");
  // CHINA is in neither KOREA nor JAPAN/EUROPE, so the DEFAULT child is taken.
  EXPECT_EQ(Chosen(kThree), "3");
  // DEFAULT counts in capitals only, unlike region names, where 'korea' matches KOREA below.
  EXPECT_EQ(Chosen("<LOCAL><A N='KOREA' ID='1'/><C N='default' ID='3'/></LOCAL>"), "none");
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(CLocalNodesTest, DuplicatesAndMixedDefaultShowOneBoxEach) {
  Region("KOREA");
  // Of two matching children the last one wins, and the box names the region.
  EXPECT_EQ(Chosen("<LOCAL><A N='korea' ID='1'/><B N='KOREA' ID='2'/></LOCAL>"), "2");
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"Error");
  EXPECT_EQ(boxes[0].text, L"KOREA  local is duplicated. test.xml");

  // The KOREA part still selects the child; the box is about DEFAULT sharing a name list while
  // another tag exists.
  EXPECT_EQ(Chosen("<LOCAL><A N='KOREA/DEFAULT' ID='1'/><B N='CHINA' ID='2'/></LOCAL>"), "1");
  boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"'DEFAULT' is can't same use, other local tag in test.xml");
  Region("CHINA");
  // A DEFAULT joined to another name is no fallback for other regions.
  EXPECT_EQ(Chosen("<LOCAL><A N='KOREA/DEFAULT' ID='1'/></LOCAL>"), "none");
}

TEST_F(CLocalNodesTest, AnyNameMatchesEveryNamedChild) {
  Region("CHINA");
  // With anyName the region is ignored, but a child without an N attribute is still passed over.
  EXPECT_EQ(Chosen("<LOCAL><A ID='1'/><B N='KOREA' ID='2'/><C/></LOCAL>", true), "2");
  EXPECT_EQ(TakeBoxes().size(), 1u);
}

TEST_F(CLocalNodesTest, ChildElementOfTheChoice) {
  Region("JAPAN");
  TiXmlDocument doc;
  doc.Parse("<LOCAL><A N='JAPAN'><QUEST ID='7'/></A><B N='DEFAULT'/></LOCAL>");
  // The result is the element inside the chosen child, QUEST, and not A itself; a null parent
  // gives null.
  const TiXmlElement* child = CLocal::FindLocalChildElement(m_local, doc.RootElement(), false);
  ASSERT_NE(child, nullptr);
  EXPECT_STREQ(child->Value(), "QUEST");
  EXPECT_EQ(CLocal::FindLocalChildElement(m_local, nullptr, false), nullptr);
}

}  // namespace

#include "base/files/XmlText.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "testing/TempDir.h"

namespace {

// A UTF-8 text cut inside a character, with a closing quote hidden behind
// the zero byte after it: the XML library stepped over the zero and read
// on, and the document parsed.
const std::string kXmlCutInsideCharacter("\xEF\xBB\xBF<A B=\"\xE3\0x\"/>", 15);

TEST(XmlTextTest, TextIsParsedNoFurtherThanItsFirstZeroByte) {
  TiXmlDocument document;
  EXPECT_FALSE(Kt::ParseXmlText(kXmlCutInsideCharacter, document));
  EXPECT_TRUE(document.Error());
  TiXmlDocument whole;
  ASSERT_TRUE(Kt::ParseXmlText("<A B=\"1\"/>", whole));
  EXPECT_STREQ(whole.FirstChildElement("A")->Attribute("B"), "1");
}

TEST(XmlTextTest, FilesAreParsedAsTextsWithTheirLineEndsMadeLf) {
  vtest::TempDir xmlFolder;
  vtest::WriteFile(xmlFolder / "cut.xml", kXmlCutInsideCharacter);
  TiXmlDocument cut;
  EXPECT_FALSE(Kt::LoadXmlFile(vtest::Wide(xmlFolder / "cut.xml"), cut));
  EXPECT_TRUE(cut.Error());

  vtest::WriteFile(xmlFolder / "Lines.xml", "<A B=\"a\r\nb\rc\"/>\r\n");
  TiXmlDocument lines;
  ASSERT_TRUE(Kt::LoadXmlFile(vtest::Wide(xmlFolder.Path()) + L"\\lines.XML", lines));
  EXPECT_STREQ(lines.FirstChildElement("A")->Attribute("B"), "a\nb\nc");

  TiXmlDocument missing;
  EXPECT_FALSE(Kt::LoadXmlFile(vtest::Wide(xmlFolder / "missing.xml"), missing));
}

}  // namespace

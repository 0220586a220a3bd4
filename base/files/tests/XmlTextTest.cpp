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

std::string NestedXml(const std::string& tag, size_t depth) {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += "<" + tag + ">";
  for (size_t i = 0; i < depth; ++i) text += "</" + tag + ">";
  return text;
}

// The nesting is counted from the tags as written: what holds no element
// (comments, CDATA, declarations, quoted values, closed tags) opens nothing.
TEST(XmlTextTest, NestingIsCountedFromTheTagsAsWritten) {
  struct Case {
    const char* text;
    size_t depth;
  };
  const Case cases[] = {
      {"", 0},
      {"plain text", 0},
      {"<A/>", 0},
      {"<A B='x'/><C/>", 0},
      {"<A><B/></A><C><D><E/></D></C>", 2},
      {"<?xml version=\"1.0\"?><!DOCTYPE a><A><!-- <B><B> --><![CDATA[<B><B>]]></A>", 1},
      {"<A B='>' C=\"/>\"><D E=\"<F>\"/></A>", 1},
      {"<A></A></A></A><B><C>", 2},
      {"<A><B", 2},
      {"<A><!-- never ended <B><C>", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Kt::XmlNestingDepth(c.text), c.depth) << c.text;
  EXPECT_EQ(Kt::XmlNestingDepth(NestedXml("A", 100), 10), 11u) << "counting stops past the limit";
}

// A document nested deeper than the library's recursive parse can take is
// refused as a damaged one before it is parsed: 100,000 levels overflowed
// the stack. The deepest one allowed still parses whole.
TEST(XmlTextTest, DocumentsNestedTooDeepAreRefusedBeforeTheyAreParsed) {
  TiXmlDocument deepest;
  ASSERT_TRUE(Kt::ParseXmlText(NestedXml("CMD", Kt::kDeepestXmlNesting), deepest));
  const TiXmlNode* node = &deepest;
  size_t levels = 0;
  while ((node = node->FirstChildElement()) != nullptr) ++levels;
  EXPECT_EQ(levels, Kt::kDeepestXmlNesting);

  std::string unclosed;
  for (int i = 0; i < 200000; ++i) unclosed += "<A B='1'>";
  for (const std::string& text :
       {NestedXml("CMD", Kt::kDeepestXmlNesting + 1), "<QUEST>" + NestedXml("CMD", 100000) + "</QUEST>", unclosed}) {
    TiXmlDocument refused;
    EXPECT_FALSE(Kt::ParseXmlText(text, refused));
    EXPECT_TRUE(refused.Error());
    EXPECT_EQ(refused.ErrorId(), TiXmlBase::TIXML_ERROR_PARSING_ELEMENT);
    EXPECT_EQ(refused.FirstChild(), nullptr);
  }

  vtest::TempDir xmlFolder;
  vtest::WriteFile(xmlFolder / "deep.xml", "<EVENT>\r\n" + NestedXml("CMD", 100000) + "</EVENT>\r\n");
  TiXmlDocument file;
  EXPECT_FALSE(Kt::LoadXmlFile(vtest::Wide(xmlFolder / "deep.xml"), file));
  EXPECT_TRUE(file.Error());
}

}  // namespace

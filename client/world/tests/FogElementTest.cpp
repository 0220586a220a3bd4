#include "client/world/QdWorldElementFog.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <clocale>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/NiPointer.h"

namespace {

NiPointer<QdWorldElementFog> FogOf(const std::string& xml) {
  TiXmlDocument document;
  EXPECT_TRUE(Kt::ParseXmlText(xml, document));
  NiPointer<QdWorldElementFog> fog = new QdWorldElementFog;
  EXPECT_TRUE(fog->ParseXml(document.RootElement()));
  return fog;
}

TEST(QdWorldElementFog, AttributesAndWhichAreGiven) {
  NiPointer<QdWorldElementFog> fog = FogOf(
      "<FOG ID='night' DENSITY='0.5' START='100' END='2000' FUNC='RANGE_SQ' COLOR='0.5, 0.25, 1' ALPHA='0.5'"
      " SKYBOX='1' FOGEND='0' DEPTH='3'/>");
  EXPECT_EQ(fog->GetID(), "night");
  EXPECT_EQ(fog->GetDensity(), 0.5f);
  EXPECT_EQ(fog->GetStart(), 100.0f);
  EXPECT_EQ(fog->GetEnd(), 2000.0f);
  EXPECT_EQ(fog->GetFunction(), 1);
  EXPECT_EQ(fog->GetColor(), NiColor(0.5f, 0.25f, 1.0f));
  EXPECT_EQ(fog->GetAlpha(), 0.5f);
  EXPECT_TRUE(fog->GetSkyBox());
  EXPECT_FALSE(fog->GetFogEnd());
  for (int32_t code = 3; code <= 10; ++code) EXPECT_TRUE(fog->HasAttribute(code)) << code;
  EXPECT_FALSE(fog->HasAttribute(2));
  EXPECT_STREQ(fog->GetTimeFromName(), "CONDITION_TIME_FROM");
}

TEST(QdWorldElementFog, DefaultsAndOtherFunctions) {
  NiPointer<QdWorldElementFog> fog = FogOf("<FOG FUNC='LINEAR'/>");
  EXPECT_EQ(fog->GetFunction(), 0);
  EXPECT_TRUE(fog->HasAttribute(QdWorldElementFog::ATTR_FUNCTION));
  EXPECT_FALSE(fog->HasAttribute(QdWorldElementFog::ATTR_START));
  EXPECT_EQ(fog->GetAlpha(), 1.0f);
  EXPECT_EQ(FogOf("<FOG/>")->HasAttribute(QdWorldElementFog::ATTR_FUNCTION), false);
  NiPointer<QdWorldElementFog> none = new QdWorldElementFog;
  EXPECT_FALSE(none->ParseXml(nullptr));
}

TEST(QdWorldElementFog, DistancesThatAreNotFiniteAreReportedAndNotGiven) {
  ClientServicesRecorder recorder;
  NiPointer<QdWorldElementFog> fog = FogOf("<FOG START='nan' END='inf' DENSITY='0.5'/>");
  EXPECT_FALSE(fog->HasAttribute(QdWorldElementFog::ATTR_START));
  EXPECT_FALSE(fog->HasAttribute(QdWorldElementFog::ATTR_END));
  EXPECT_EQ(fog->GetStart(), QdWorldElementFog().GetStart());
  EXPECT_EQ(fog->GetEnd(), QdWorldElementFog().GetEnd());
  EXPECT_EQ(fog->GetDensity(), 0.5f);
  EXPECT_EQ(recorder.xmlErrors, (std::vector<std::string>{
                                    "QdWorldElementFog::ParseXml: FOG START 'nan' is not a finite number",
                                    "QdWorldElementFog::ParseXml: FOG END 'inf' is not a finite number"}));
}

TEST(QdWorldElementFog, ColourUnderADecimalCommaLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no locale with a decimal comma";
  NiPointer<QdWorldElementFog> fog = FogOf("<FOG COLOR='0.5, 0.25, 0.75' DENSITY='0.05'/>");
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(fog->GetColor(), NiColor(0.5f, 0.25f, 0.75f));
  EXPECT_EQ(fog->GetDensity(), 0.05f);
}

}  // namespace

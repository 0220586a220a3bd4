/*
 * Feeds a settings element to a water object that holds two named shapes, then checks which
 * surface takes which value, what is reported and what remains after clearing. The order of the
 * entries matters: river is read before the unknown sea and lake after it, so lake shows where the
 * reading ended.
 */
#include "client/world/QdWater.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/files/XmlText.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiTriShape.h"

namespace {

NiTriShape* NamedShape(const char* name) {
  auto* shape = new NiTriShape;
  shape->SetName(name);
  return shape;
}

TEST(QdWater, SettingsOfNamedSurfaces) {
  ClientServicesRecorder recorder;
  QdWater water;
  water.AddSurface(NamedShape("lake"));
  water.AddSurface(NamedShape("river"));
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText(
      "<WATER_SETTING><WATER NAME='river' WATER_SPEED='1.25' WATER_REFLECT='0.5' COLOUR='3'/><SKY/>"
      "<WATER NAME='sea' WATER_SPEED='9'/><WATER NAME='lake' WATER_SPEED='8'/></WATER_SETTING>",
      document));
  water.SetWaterInfoFromXML(document.RootElement());
  const QdWater::SWaterSurface& lake = water.GetSurfaces()[0];
  const QdWater::SWaterSurface& river = water.GetSurfaces()[1];
  EXPECT_EQ(river.fSpeed, 1.25f);
  EXPECT_EQ(river.fReflect, 0.5f);
  // The river's entry gives no wave height, so 0.35 is the default left standing.
  EXPECT_EQ(river.fWaveHeight, 0.35f);
  EXPECT_EQ(lake.fSpeed, 0.7f);  // the unknown sea ended the reading
  EXPECT_EQ(recorder.errors, (std::vector<std::string>{"QdWater::SetWaterInfoFromXML: Unknown attribute name COLOUR",
                                                       "QdWater::SetWaterInfoFromXML: Cannot Find Water Node"}));
  water.Clear();
  EXPECT_TRUE(water.GetSurfaces().empty());
  // With no surface left, the null pointers are harmless and the 0.5 does not reach the water
  // time.
  water.Render(nullptr, nullptr, 0.5f);
  EXPECT_EQ(water.GetWaterTime(), 0.0f);
}

}  // namespace

/*
 * Walks small world descriptions and compares the order in which their elements reach the world. A
 * recording world writes each call into one list, so entering, handling and the post-load steps
 * can be checked as a single sequence. The walk starts at the first node of the document and
 * passes on to the nodes after it.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/world/QdWorldDescription.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Records what the walk hands the world; the names in `stopAt` stop.
class RecordingWorld : public QdWorldDescription::IWorldElements {
 public:
  // The element is recorded before the answer is given, so one that stops the walk still appears
  // in the list. Without an ID only its name is written.
  QdWorldDescription::EHandled HandleElement(const std::string& name, const TiXmlElement& element) override {
    const char* id = element.Attribute("ID");
    handled.push_back(id != nullptr ? name + ":" + id : name);
    return name == stopAt ? QdWorldDescription::EHandled::Stop : QdWorldDescription::EHandled::Done;
  }
  void EnterWorld(const std::string& id) override { handled.push_back("enter:" + id); }
  void RunPostLoadSteps() override { handled.push_back("post-load"); }

  std::vector<std::string> handled;
  std::string stopAt;
};

std::vector<std::string> Walk(RecordingWorld& world, const std::string& xml) {
  TiXmlDocument document;
  EXPECT_TRUE(Kt::ParseXmlText(xml, document));
  QdWorldDescription description(world);
  description.ParseLevel(document.FirstChild());
  return world.handled;
}

}  // namespace

TEST(WorldDescription, ElementsInDocumentOrderThenThePostLoadSteps) {
  ClientServicesRecorder services;
  EngineLogCapture warnings(9);
  RecordingWorld world;
  const std::vector<std::string> handled =
      Walk(world, "<WORLD ID='w_demo_01' description='x'><FOG ID='a'/><!-- note --><TRAP/><world/>"
                  "<BGSOUND ID='b'/><TIME_EVENT/></WORLD>");
  // TRAP and the lower-case world never reach the handler, while TIME_EVENT does so even without
  // an ID.
  EXPECT_EQ(handled, (std::vector<std::string>{"enter:w_demo_01", "FOG:a", "BGSOUND:b", "TIME_EVENT", "post-load"}));
  EXPECT_TRUE(warnings.Saw("[QdWorld] unknown world node in w_demo_01 world\n"));
  EXPECT_TRUE(services.xmlErrors.empty());
}

TEST(WorldDescription, ANodeAfterTheRootStillRunsThePostLoadStepsOnce) {
  RecordingWorld world;
  const std::vector<std::string> handled =
      Walk(world, "<WORLD ID='w'><NPC ID='n'/><WORLD ID='inner'/></WORLD><!-- written by the editor -->");
  // The nested WORLD is entered like the outer one and not handed over as an element, yet the
  // post-load steps run a single time, at the very end.
  EXPECT_EQ(handled, (std::vector<std::string>{"enter:w", "NPC:n", "enter:inner", "post-load"}));
}

TEST(WorldDescription, AStopEndsItsOwnLevelOnly) {
  RecordingWorld world;
  world.stopAt = "NIFPATH";
  const std::vector<std::string> handled =
      Walk(world, "<WORLD ID='w'><LOCAL><ITEM NATION='JAPAN'><FOG ID='japan'/></ITEM><ITEM NATION='DEFAULT'><NIFPATH ID='missing'/><FOG ID='skipped'/></ITEM></LOCAL>"
                  "<FOG ID='after'/><NIFPATH ID='top'/><FOG ID='never'/></WORLD>");
  // The first NIFPATH stops only its ITEM: the fog named skipped is lost, but the fog named after,
  // outside LOCAL, is still handled. The second stops the root's level, so never is lost, and the
  // post-load steps run all the same. Of the two ITEMs only the DEFAULT one is read here.
  EXPECT_EQ(handled, (std::vector<std::string>{"enter:w", "NIFPATH:missing", "FOG:after", "NIFPATH:top", "post-load"}));
}

TEST(WorldDescription, RootAttributesAndAMissingNode) {
  ClientServicesRecorder services;
  EngineLogCapture asserts(16);
  RecordingWorld world;
  Walk(world, "<WORLD ID='w' SIZE='3'/>");
  // An unknown attribute of the root is reported, once, as an XML error.
  EXPECT_EQ(services.xmlErrors, std::vector<std::string>{"QdWorld::ParseWorldXml: XmlParse: Incoreect Attr 'SIZE'"});
  QdWorldDescription description(world);
  EXPECT_EQ(description.ParseWorldXml(nullptr), nullptr);
  EXPECT_TRUE(asserts.Saw("[ASSERT](QdWorld::ParseWorldXml-"));
  EXPECT_TRUE(QdWorldDescription::IsKnownName("DUNGEON_EXIT_UI"));
  EXPECT_FALSE(QdWorldDescription::IsKnownName("world"));
}

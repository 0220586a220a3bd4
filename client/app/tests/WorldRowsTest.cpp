/*
 * Turns XML elements and files into world objects through the loader, the object factory and the
 * world services, and checks which class comes out and who may own it. An id is looked up in
 * path.xml, the file it names is read, and the root element's name, for actors with a kind, picks
 * the factory row. The loader, the factory, the packs and the services are process-wide, so the
 * fixture clears them before and after each test, and the rows must be installed before anything
 * is created. The last test reads configuration integers through the same services.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "base/files/XmlText.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdActorSubPlayer.h"
#include "client/actor/QdObject.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdIXmlObject.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/WorldFactoryRows.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdEntityZone.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/home/QdHouse.h"
#include "engine/system/NiColor.h"
#include "base/files/QdDataPackManager.h"
#include "testing/TempDir.h"

namespace {

// Stands for an object that the whole program shares. It counts its reads, so a test can tell that
// a refused request never got as far as parsing.
class SharedXmlObject : public QdIXmlObject {
 public:
  bool ParseXml(const TiXmlNode*, void*, bool) override {
    ++reads;
    return true;
  }
  int reads = 0;
};

// One static object for the whole run. Nobody may delete it, which is why the factory row below is
// marked as shared.
SharedXmlObject& Shared() {
  static SharedXmlObject kShared;
  return kShared;
}

// A loader over a path file of one map, its world document and two files
// a map may name, with the world's rows and services in place.
class WorldRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kt::QdDataPackManager::CloseAllPacks();
    // A loader left by an earlier test would still know that test's path file, so it is destroyed
    // and the next Get() starts afresh.
    QdXmlLoader::Destroy();
    QdXmlObjectFactory& kFactory = QdXmlObjectFactory::Instance();
    kFactory.Clear();
    InstallWorldFactoryRows(kFactory);
    // The final true marks the row as program-wide: Create hands out the same object each time
    // instead of a new one the caller owns. The cast gives the lambda the base pointer as its
    // return type.
    kFactory.Register("SHARED", [] { return static_cast<QdIXmlObject*>(&Shared()); }, true);
    QdWorldServices::Set(&m_kServices);
    WriteXml("path.xml", "<PATH><WORLD ID=\"w_test_01\">w_test_01.xml</WORLD></PATH>");
    // The WORLD element has no ID of its own, so the id a test finds on the world must come from
    // path.xml. The comment after the root checks that trailing nodes do no harm.
    WriteXml("w_test_01.xml",
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
             "<WORLD><BACKGROUND_COLOR RED=\"1\"/><TRIGGER ID=\"trg_gate\" TYPE=\"PORTAL\"/></WORLD>"
             "<!-- after the root -->");
    WriteXml("gate.xml", "<TRIGGER ID=\"trg_file\" TYPE=\"PORTAL\"><ACTION PARAM=\"4\"/></TRIGGER>");
    WriteXml("shared.xml", "<SHARED/>");
  }
  void TearDown() override {
    // The services are taken away first, then the loader and the rows they rely on.
    QdWorldServices::Set(nullptr);
    Kt::QdDataPackManager::CloseAllPacks();
    QdXmlLoader::Destroy();
    QdXmlObjectFactory::Instance().Clear();
  }
  void WriteXml(const std::string& kName, const std::string& kText) {
    vtest::WriteFile(m_kFolder.Above("XML/" + kName), kText);
  }

  apptest::WorkingFolder m_kFolder;
  QdClientWorldServices m_kServices;
};

TEST_F(WorldRowsTest, AWorldDocumentByItsIdMakesTheCurrentWorld) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  // The created object belongs to the caller, so the unique_ptr deletes the world through its base
  // class.
  std::unique_ptr<QdIXmlObject> spObject(pkLoader->CreateObject("w_test_01"));
  auto* pkWorld = dynamic_cast<QdWorld*>(spObject.get());
  ASSERT_NE(pkWorld, nullptr);
  EXPECT_EQ(QdWorld::GetWorld(), pkWorld);
  EXPECT_EQ(pkWorld->GetID(), "w_test_01");
  // Only RED is given, as 1; green and blue stay at 0.5.
  EXPECT_EQ(pkWorld->GetBGColor(), NiColor(1.0f, 0.5f, 0.5f));
  EXPECT_TRUE(pkWorld->GetTriggers().empty()) << "a trigger without its scene object is made, then let go";
  spObject.reset();
  EXPECT_EQ(QdWorld::GetWorld(), nullptr);
}

TEST_F(WorldRowsTest, TheWorldGetsNewObjectsOfElementsAndFilesButNeverAProgramWideOne) {
  ASSERT_NE(QdXmlLoader::Get(), nullptr);
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<TRIGGER ID=\"trg_cam\" TYPE=\"CAMERA\"/>", kDocument));
  std::unique_ptr<QdIXmlObject> spTrigger(m_kServices.CreateXmlObject(*kDocument.RootElement()));
  auto* pkTrigger = dynamic_cast<QdTrigger*>(spTrigger.get());
  ASSERT_NE(pkTrigger, nullptr);
  EXPECT_EQ(pkTrigger->GetID(), "trg_cam");

  // The 4 stands in the ACTION element inside the file's TRIGGER, so the child elements are read
  // too and not just the root's attributes.
  std::unique_ptr<QdIXmlObject> spFromFile(m_kServices.CreateXmlObjectFromFile("gate.xml"));
  auto* pkFromFile = dynamic_cast<QdTrigger*>(spFromFile.get());
  ASSERT_NE(pkFromFile, nullptr);
  EXPECT_EQ(pkFromFile->GetParamInt(), 4);

  apptest::ChannelCapture kErrors(8);
  // The world deletes what it is given, and a static object must not be deleted. The services
  // therefore return null and report it, before ParseXml is called.
  EXPECT_EQ(m_kServices.CreateXmlObjectFromFile("shared.xml"), nullptr);
  EXPECT_TRUE(kErrors.Contains("SHARED is a program-wide object"));
  EXPECT_EQ(Shared().reads, 0) << "nothing the world would delete is read for it";
  EXPECT_EQ(m_kServices.CreateXmlObjectFromFile("missing.xml"), nullptr);
  TiXmlDocument kUnknown;
  ASSERT_TRUE(Kt::ParseXmlText("<NOTHING_KNOWN/>", kUnknown));
  EXPECT_EQ(m_kServices.CreateXmlObject(*kUnknown.RootElement()), nullptr);
}

// The kind picks the class within the one ACTOR row. Lower case is accepted, npc_guard shows that
// a kind may carry more after its first word, and MONSTER and SUMMONED share a class. Without a
// kind an actor is still made.
TEST_F(WorldRowsTest, ActorKindsMakeTheirActorClasses) {
  struct Case {
    const char* pcKind;
    bool (*pfnIs)(const QdIXmlObject*);
  };
  const Case akCases[] = {
      {nullptr, [](const QdIXmlObject* p) { return dynamic_cast<const QdActor*>(p) != nullptr; }},
      {"npc_guard", [](const QdIXmlObject* p) { return dynamic_cast<const QdActorNpc*>(p) != nullptr; }},
      {"MONSTER", [](const QdIXmlObject* p) { return dynamic_cast<const QdActorMonster*>(p) != nullptr; }},
      {"SUMMONED", [](const QdIXmlObject* p) { return dynamic_cast<const QdActorMonster*>(p) != nullptr; }},
      {"pet", [](const QdIXmlObject* p) { return dynamic_cast<const QdActorPet*>(p) != nullptr; }},
      {"SUB_PLAYER", [](const QdIXmlObject* p) { return dynamic_cast<const QdActorSubPlayer*>(p) != nullptr; }},
      {"OBJECT", [](const QdIXmlObject* p) { return dynamic_cast<const QdObject*>(p) != nullptr; }},
      {"MYHOME", [](const QdIXmlObject* p) { return dynamic_cast<const QdHouse*>(p) != nullptr; }},
  };
  for (const Case& kCase : akCases) {
    bool bNew = false;
    std::unique_ptr<QdIXmlObject> spActor(QdXmlObjectFactory::Instance().Create("ACTOR", kCase.pcKind, bNew));
    // A dynamic_cast of null gives null, so a kind that makes nothing fails here as well.
    EXPECT_TRUE(kCase.pfnIs(spActor.get())) << (kCase.pcKind ? kCase.pcKind : "(none)");
    // True tells the caller that the object is new and his to delete; a shared row would give
    // false.
    EXPECT_TRUE(bNew);
  }
}

TEST_F(WorldRowsTest, AFurnitureElementMakesAPieceOfFurniture) {
  bool bNew = false;
  std::unique_ptr<QdIXmlObject> spPiece(QdXmlObjectFactory::Instance().Create("FURNITURE", nullptr, bNew));
  EXPECT_NE(dynamic_cast<QdFurniture*>(spPiece.get()), nullptr);
  EXPECT_TRUE(bNew);
}

// A dropped item's box and an entity zone come from their definition files.
TEST_F(WorldRowsTest, DropBoxAndEntityDefinitionsMakeTheirObjects) {
  WriteXml("box.xml", "<DROPBOX><OWNER EFFECT=\"ef_gain\"/></DROPBOX>");
  WriteXml("zone.xml", "<ENTITY ID=\"zone_fire\"/>");
  // World objects are reference counted, so they are held by NiPointer and not by unique_ptr. The
  // inner static_cast below takes the raw pointer out of it for the dynamic_cast.
  NiPointer<QdIWorldObject> spBox = dynamic_cast<QdIWorldObject*>(m_kServices.CreateXmlObjectFromFile("box.xml"));
  auto* pkBox = dynamic_cast<QdDropBox*>(static_cast<QdIWorldObject*>(spBox));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->GetOwnerEffect(), "ef_gain");
  NiPointer<QdIWorldObject> spZone = dynamic_cast<QdIWorldObject*>(m_kServices.CreateXmlObjectFromFile("zone.xml"));
  auto* pkZone = dynamic_cast<QdEntityZone*>(static_cast<QdIWorldObject*>(spZone));
  ASSERT_NE(pkZone, nullptr);
  // The definition's ID becomes the name of the scene node.
  EXPECT_STREQ(static_cast<const char*>(pkZone->GetName()), "zone_fire");
}

}  // namespace

TEST_F(WorldRowsTest, TheWorldReadsIntegersOfTheClientConfiguration) {
  EXPECT_EQ(m_kServices.GetConfigInt("Debug", "PhysX.TimeStep", 60), 60) << "no client yet";
  vtest::WriteFile(m_kFolder.Above("Config.ini"), "[Debug]\nPhysX.TimeStep=30\n");
  // Config.ini is written before the client is constructed. From then on the file's 30 wins over
  // the default 60, while PhysX.MaxIter, which the file lacks, still gives the caller's default of
  // 1.
  QdOskavel kApp;
  EXPECT_EQ(m_kServices.GetConfigInt("Debug", "PhysX.TimeStep", 60), 30);
  EXPECT_EQ(m_kServices.GetConfigInt("Debug", "PhysX.MaxIter", 1), 1);
}

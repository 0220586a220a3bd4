// The dururiva ground's document reaches its one program-wide manager
// through the object factory the program installs.
#include "client/features/grounds/ZiVovedeviVariviRozirAZEda.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/grounds/GroundsInstall.h"

namespace {

TEST(DururivaGroundTest, TheDocumentIsReadIntoTheOneProgramWideManager) {
  ProgramInstallScope kInstalled;
  // A copy, not a reference, taken before InstallGrounds changes the factory, so that the end of
  // the test can put it back.
  const QdXmlObjectFactory kFactory = QdXmlObjectFactory::Instance();
  InstallGrounds();
  // Starts as true, so the check below passes only if Create itself sets it to false.
  bool bNew = true;
  QdIXmlObject* pkObject = QdXmlObjectFactory::Instance().Create("DURURIVA_GROUND_ENTER_SETTING", nullptr, bNew);
  EXPECT_EQ(pkObject, &ZiVovedeviVariviRozirAZEda::Instance());
  EXPECT_FALSE(bNew) << "the manager's own, never the caller's";
  TiXmlDocument kDocument;
  kDocument.Parse("<DURURIVA_GROUND_ENTER_SETTING><GROUND/></DURURIVA_GROUND_ENTER_SETTING>");
  ASSERT_NE(pkObject, nullptr);
  EXPECT_TRUE(pkObject->ParseXml(kDocument.RootElement()));
  TiXmlDocument kOther;
  // Well-formed, but the root of another manager's document.
  kOther.Parse("<SUPER_GROUND_ENTER_SETTING/>");
  EXPECT_FALSE(pkObject->ParseXml(kOther.RootElement()));
  EXPECT_FALSE(pkObject->ParseXml(nullptr));
  // The factory and the floor check outlive this test, so both are reset for the tests that run
  // after it in the same program.
  QdXmlObjectFactory::Instance() = kFactory;
  QdClientUIScriptServices::InstallSuperGroundFloorCheck(nullptr);
}

}  // namespace

// The type records of map objects: each kind answers its own record, below
// the world object's, so kind tests and debug headers name it.
#include <gtest/gtest.h>

#include "client/world/QdPuppet.h"
#include "client/world/QdShineStone.h"
#include "engine/system/NiPointer.h"

TEST(WorldObjectRecords, PuppetsAndShineStonesAnswerTheirOwnRecords) {
  struct Case {
    NiPointer<QdIWorldObject> spObject;
    const NiTypeRecord* pkRecord;
    const char* pcName;
  } const akCases[] = {
      {new QdPuppet, &QdPuppet::ms_kTypeRecord, "QdPuppet"},
      {new QdShineStone, &QdShineStone::ms_kTypeRecord, "QdShineStone"},
  };
  for (const Case& kCase : akCases) {
    QdIWorldObject* pkObject = kCase.spObject;
    EXPECT_EQ(pkObject->GetTypeRecord(), kCase.pkRecord) << kCase.pcName;
    EXPECT_STREQ(kCase.pkRecord->GetName(), kCase.pcName);
    EXPECT_EQ(kCase.pkRecord->GetBase(), &QdIWorldObject::ms_kTypeRecord) << kCase.pcName;
    EXPECT_TRUE(NiIsKindOf(&NiNode::ms_kTypeRecord, pkObject)) << kCase.pcName;
    EXPECT_FALSE(NiIsExactClass(&QdIWorldObject::ms_kTypeRecord, pkObject)) << kCase.pcName;
  }
  EXPECT_EQ(NiDynamicCast<QdShineStone>(static_cast<QdIWorldObject*>(akCases[0].spObject)), nullptr);
}

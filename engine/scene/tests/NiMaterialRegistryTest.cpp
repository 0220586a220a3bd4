/*
 * Exercises the registry that maps names to materials, the default shader directory and a byte
 * buffer that grows on demand. Constructing a material enters it under its name and destroying it
 * removes that name, so the lifetime of the materials decides what a lookup finds. The registry
 * itself does not keep a material alive.
 */
#include "engine/scene/NiMaterial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/NiByteBuffer.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/system/NiPointer.h"

namespace {

// A material that remembers what the registry-wide calls told it.
class WorkingDirectoryMaterial : public scenetest::TestMaterial {
 public:
  explicit WorkingDirectoryMaterial(const char* pcName) : TestMaterial(pcName) {}
  void UnloadShaders() override { ++m_iUnloads; }
  // A null path is stored as an empty string, since std::string cannot be built from a null
  // pointer.
  void SetWorkingDirectory(const char* pcPath) override { m_kDirectory = pcPath ? pcPath : ""; }
  int m_iUnloads = 0;
  std::string m_kDirectory;
};

}  // namespace

TEST(NiMaterialRegistry, TheOlderMaterialOfANameTakesTheNameWithIt) {
  NiPointer<scenetest::TestMaterial> spFirst = new scenetest::TestMaterial("Stone");
  NiPointer<scenetest::TestMaterial> spSecond = new scenetest::TestMaterial("Stone");
  EXPECT_EQ(NiMaterial::GetMaterial("Stone"), spSecond);
  // Removal goes by name and not by object: the entry points at the second material by now, yet
  // the end of the first one erases it.
  spFirst = nullptr;
  EXPECT_EQ(NiMaterial::GetMaterial("Stone"), nullptr);
  EXPECT_EQ(spSecond->GetName(), NiFixedString("Stone"));
  // The newer one's own end finds no entry to remove.
  spSecond = nullptr;
  EXPECT_EQ(NiMaterial::GetMaterial("Stone"), nullptr);
  EXPECT_EQ(NiMaterial::GetMaterial(""), nullptr);

  NiPointer<scenetest::TestMaterial> spOnly = new scenetest::TestMaterial("Stone");
  EXPECT_EQ(NiMaterial::GetMaterial("Stone"), spOnly);
}

TEST(NiMaterialRegistry, CallsReachEveryRegisteredMaterial) {
  NiPointer<WorkingDirectoryMaterial> spA = new WorkingDirectoryMaterial("RegistryA");
  NiPointer<WorkingDirectoryMaterial> spB = new WorkingDirectoryMaterial("RegistryB");
  NiMaterial::UnloadShadersForAllMaterials();
  NiMaterial::SetWorkingDirectoryForAllMaterials("Generated");
  EXPECT_EQ(spA->m_iUnloads, 1);
  EXPECT_EQ(spB->m_kDirectory, "Generated");

  std::vector<NiMaterial*> kSeen;
  NiMaterial::MaterialPosition kPosition = NiMaterial::GetFirstMaterialPosition();
  while (kPosition) {
    NiFixedString kName;
    NiMaterial* pkMaterial = nullptr;
    // The call hands out one entry and moves the position on; a null position ends the walk.
    NiMaterial::GetNextMaterial(kPosition, kName, pkMaterial);
    ASSERT_NE(pkMaterial, nullptr);
    EXPECT_EQ(pkMaterial->GetName(), kName);
    kSeen.push_back(pkMaterial);
  }
  // Other materials may be registered as well, so the walk is checked for these two and not for
  // its length.
  EXPECT_EQ(std::count(kSeen.begin(), kSeen.end(), spA), 1);
  EXPECT_EQ(std::count(kSeen.begin(), kSeen.end(), spB), 1);
}

TEST(NiMaterialRegistry, DefaultWorkingDirectoryIsAbsoluteOrNone) {
  // A relative path is resolved to one that starts with a backslash, with the parent step folded
  // away and forward slashes turned round.
  NiMaterial::SetDefaultWorkingDirectory("../Shader/Generated");
  const char* pcDirectory = NiMaterial::GetDefaultWorkingDirectory();
  ASSERT_NE(pcDirectory, nullptr);
  EXPECT_EQ(pcDirectory[0], '\\');
  EXPECT_NE(std::string(pcDirectory).find("Shader\\Generated"), std::string::npos);
  EXPECT_EQ(std::string(pcDirectory).find(".."), std::string::npos);
  NiMaterial::SetDefaultWorkingDirectory("\\data/shaders");
  EXPECT_STREQ(NiMaterial::GetDefaultWorkingDirectory(), "\\data\\shaders");
  NiMaterial::SetDefaultWorkingDirectory(nullptr);
  EXPECT_EQ(NiMaterial::GetDefaultWorkingDirectory(), nullptr);
}

TEST(NiByteBuffer, GrowsToExactSizesAndNeverShrinks) {
  NiByteBuffer kBuffer;
  const uint8_t aucBytes[6] = {1, 2, 3, 4, 5, 6};
  uint8_t* pucFirst = kBuffer.Set(4, aucBytes);
  EXPECT_EQ(kBuffer.GetCapacity(), 4u);
  EXPECT_EQ(pucFirst[3], 4);
  // Asking for less than the capacity returns the same block, and without source bytes the old
  // contents stay: byte 3 is still 4.
  EXPECT_EQ(kBuffer.Set(2, nullptr), pucFirst);
  EXPECT_EQ(kBuffer.GetCapacity(), 4u);
  EXPECT_EQ(pucFirst[3], 4);
  uint8_t* pucGrown = kBuffer.Set(6, aucBytes);
  EXPECT_EQ(kBuffer.GetCapacity(), 6u);
  EXPECT_EQ(pucGrown[5], 6);
  NiByteBuffer kEmpty;
  uint8_t* pucFresh = kEmpty.Set(3, nullptr);
  // A fresh block without source bytes starts zeroed.
  EXPECT_EQ(pucFresh[0] | pucFresh[1] | pucFresh[2], 0);
}

/*
 * Checks how a material is found by name: registered materials are asked first, then the libraries
 * in registry order. A library enters the registry when it is constructed and leaves it when its
 * last pointer goes, so the tests drop pointers to change the result. The registry is global, so
 * positions are counted from the size found at the start.
 */
#include "engine/scene/NiMaterialLibraryBase.h"

#include <gtest/gtest.h>

#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/system/NiPointer.h"

#include <vector>

namespace {

// A library listing names; its "materials" are distinct addresses.
class Listing : public NiMaterialLibraryBase {
 public:
  Listing(const char* pcName, std::vector<NiFixedString> kNames) : NiMaterialLibraryBase(pcName), m_kNames(kNames) {}
  // The address only serves for comparison and must never be dereferenced as a material. The name
  // is ignored, so a lookup has to consult the listed names first.
  NiMaterial* GetMaterial(const NiFixedString&) override { return reinterpret_cast<NiMaterial*>(&m_cMaterial); }
  // The index is not checked and must be below GetMaterialCount.
  NiFixedString GetMaterialName(uint32_t uiIndex) override { return m_kNames[uiIndex]; }
  uint32_t GetMaterialCount() const override { return static_cast<uint32_t>(m_kNames.size()); }
  NiMaterial* Material() { return reinterpret_cast<NiMaterial*>(&m_cMaterial); }

 private:
  std::vector<NiFixedString> m_kNames;
  char m_cMaterial = 0;
};

TEST(NiMaterialLibraryBase, FindsMaterialsThroughTheRegistryInOrder) {
  uint32_t uiBefore = NiMaterialLibraryBase::GetLibraryCount();
  NiPointer<Listing> spFirst = new Listing("first", {"stone"});
  NiPointer<Listing> spSecond = new Listing("second", {"wood", "glass"});
  NiPointer<Listing> spThird = new Listing("third", {"glass"});
  ASSERT_EQ(NiMaterialLibraryBase::GetLibraryCount(), uiBefore + 3);
  EXPECT_EQ(NiMaterialLibraryBase::FindMaterial("glass"), spSecond->Material());
  EXPECT_EQ(NiMaterialLibraryBase::FindMaterial("iron"), nullptr);
  EXPECT_EQ(NiMaterialLibraryBase::FindLibrary("third"), spThird);
  EXPECT_EQ(NiMaterialLibraryBase::FindLibrary("fourth"), nullptr);

  // The last library takes the place of one that goes.
  spFirst = nullptr;
  // "third" moves into the slot of "first", ahead of "second", so "glass" now comes from the other
  // library. The old last slot reads as null.
  EXPECT_EQ(NiMaterialLibraryBase::GetLibraryAt(uiBefore), spThird);
  EXPECT_EQ(NiMaterialLibraryBase::FindMaterial("glass"), spThird->Material());
  EXPECT_EQ(NiMaterialLibraryBase::GetLibraryAt(uiBefore + 2), nullptr);
}

TEST(NiMaterialLibraryBase, RegisteredMaterialsComeBeforeTheLibraries) {
  NiPointer<Listing> spLibrary = new Listing("lists", {"slate"});
  NiPointer<scenetest::TestMaterial> spRegistered = new scenetest::TestMaterial("slate");
  EXPECT_EQ(NiMaterialLibraryBase::FindMaterial("slate"), spRegistered);
  spRegistered = nullptr;
  EXPECT_EQ(NiMaterialLibraryBase::FindMaterial("slate"), spLibrary->Material());
}

TEST(NiMaterialLibraryBase, TheBaseListsNothing) {
  NiPointer<NiMaterialLibraryBase> spLibrary = new NiMaterialLibraryBase("empty");
  EXPECT_EQ(spLibrary->GetMaterial("x"), nullptr);
  EXPECT_FALSE(spLibrary->GetMaterialName(0).Exists());
  EXPECT_EQ(spLibrary->GetMaterialCount(), 0u);
  EXPECT_STREQ(spLibrary->GetName(), "empty");
}

}  // namespace

#include "engine/scene/NiObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiPointer.h"

namespace {

// Counts its own destructions.
class Tracked : public NiObject {
  NiDeclareTypeRecord

 public:
  explicit Tracked(int* piDestroyed = nullptr) : m_piDestroyed(piDestroyed) {}
  ~Tracked() override {
    if (m_piDestroyed) ++*m_piDestroyed;
  }

 private:
  int* m_piDestroyed;
};
NiImplementTypeRecord(Tracked, NiObject);

// Data that several holders share; copied once per clone.
class Material : public NiObject {
  NiDeclareTypeRecord

 public:
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Material;
    RegisterClone(pkClone, kContext);
    pkClone->m_iColour = m_iColour;
    return pkClone;
  }
  int m_iColour = 0;
};
NiImplementTypeRecord(Material, NiObject);

// Holds a shared material, an owned part and a plain back link to its group.
class Part : public NiObject {
  NiDeclareTypeRecord

 public:
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Part;
    RegisterClone(pkClone, kContext);
    if (m_spMaterial) pkClone->m_spMaterial = static_cast<Material*>(m_spMaterial->GetOrCreateClone(kContext));
    if (m_spChild) pkClone->m_spChild = static_cast<Part*>(m_spChild->CreateClone(kContext));
    pkClone->m_pkOwner = m_pkOwner;
    return pkClone;
  }
  void ProcessClone(NiCloneContext& kContext) override {
    NiObject::ProcessClone(kContext);
    auto* pkClone = static_cast<Part*>(kContext.GetClone(this));
    if (NiObject* pkOwnerClone = kContext.GetClone(m_pkOwner)) pkClone->m_pkOwner = pkOwnerClone;
    if (m_spMaterial && !kContext.IsProcessed(m_spMaterial)) m_spMaterial->ProcessClone(kContext);
    if (m_spChild) m_spChild->ProcessClone(kContext);
  }

  NiPointer<Material> m_spMaterial;
  NiPointer<Part> m_spChild;
  NiObject* m_pkOwner = nullptr;
};
NiImplementTypeRecord(Part, NiObject);

TEST(NiRefObject, LiveObjectCounter) {
  uint32_t uiBefore = NiRefObject::GetLiveObjectCount();
  std::vector<Tracked*> kKept;
  for (int i = 0; i < 5; ++i) NiPointer<Tracked> spTemporary(new Tracked);
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiBefore);
  for (int i = 0; i < 5; ++i) kKept.push_back(new Tracked);
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiBefore + 5);
  for (Tracked* pkObject : kKept) delete pkObject;
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiBefore);
}

TEST(NiRefObject, LastReleaseDestroysOnce) {
  int iDestroyed = 0;
  Tracked* pkObject = new Tracked(&iDestroyed);
  EXPECT_EQ(pkObject->GetRefCount(), 0u);
  {
    NiPointer<Tracked> spFirst(pkObject);
    NiPointer<Tracked> spSecond = spFirst;
    EXPECT_EQ(pkObject->GetRefCount(), 2u);
    const NiPointer<Tracked>& spSelf = spFirst;
    spFirst = spSelf;
    spSecond = pkObject;
    EXPECT_EQ(pkObject->GetRefCount(), 2u);
    spFirst = nullptr;
    EXPECT_EQ(iDestroyed, 0);
  }
  EXPECT_EQ(iDestroyed, 1);
}

TEST(NiRefObject, CountsAcrossThreads) {
  int iDestroyed = 0;
  NiPointer<Tracked> spShared(new Tracked(&iDestroyed));
  std::vector<std::thread> kThreads;
  for (int t = 0; t < 8; ++t) {
    kThreads.emplace_back([&spShared] {
      for (int i = 0; i < 5000; ++i) {
        NiPointer<Tracked> spCopy(spShared);
        NiPointer<Tracked> spAnother = spCopy;
      }
    });
  }
  for (auto& kThread : kThreads) kThread.join();
  EXPECT_EQ(spShared->GetRefCount(), 1u);
  spShared = nullptr;
  EXPECT_EQ(iDestroyed, 1);
}

TEST(NiObject, CloneSharesSharedDataAndCopiesOwnedData) {
  uint32_t uiBefore = NiRefObject::GetLiveObjectCount();
  {
    NiPointer<Material> spMaterial(new Material);
    spMaterial->m_iColour = 7;
    NiPointer<Part> spLeft(new Part), spRight(new Part);
    for (Part* pkPart : {static_cast<Part*>(spLeft), static_cast<Part*>(spRight)}) {
      pkPart->m_spMaterial = spMaterial;
      pkPart->m_pkOwner = spLeft;
    }
    spLeft->m_spChild = spRight;

    NiCloneContext kContext;
    NiPointer<Part> spLeftCopy(static_cast<Part*>(spLeft->Clone(kContext)));
    Part* pkRightCopy = spLeftCopy->m_spChild;
    ASSERT_NE(pkRightCopy, nullptr);
    EXPECT_NE(pkRightCopy, spRight);
    EXPECT_NE(spLeftCopy->m_spMaterial, spMaterial);
    EXPECT_EQ(spLeftCopy->m_spMaterial, pkRightCopy->m_spMaterial);
    EXPECT_EQ(spLeftCopy->m_spMaterial->m_iColour, 7);
    EXPECT_EQ(spLeftCopy->m_spMaterial->GetRefCount(), 2u);
    // References into the graph point at the copies after processing.
    EXPECT_EQ(pkRightCopy->m_pkOwner, spLeftCopy);
    EXPECT_TRUE(kContext.IsProcessed(spMaterial));
    EXPECT_EQ(kContext.GetClone(spMaterial), spLeftCopy->m_spMaterial);
  }
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiBefore);
}

TEST(NiObject, RootEqualityComparesClassNames) {
  Tracked kA, kB;
  Material kMaterial;
  EXPECT_TRUE(kA.IsEqual(&kB));
  EXPECT_FALSE(kA.IsEqual(&kMaterial));
  EXPECT_FALSE(kA.IsEqual(nullptr));
}

TEST(NiObject, RootDebugLines) {
  NiPointer<Tracked> spObject(new Tracked);
  NiDebugStringArray kLines;
  spObject->AddDebugStrings(kLines);
  ASSERT_EQ(kLines.GetSize(), 3u);
  EXPECT_STREQ(kLines.GetAt(0), "--- NiObject ---");
  char acThis[64];
  std::snprintf(acThis, sizeof(acThis), "this = %p", static_cast<const void*>(spObject));
  EXPECT_STREQ(kLines.GetAt(1), acThis);
  EXPECT_STREQ(kLines.GetAt(2), "m_uiRefCount = 1");
  spObject->AddDebugDetail(kLines);
  EXPECT_EQ(kLines.GetSize(), 3u);
}

TEST(NiObject, CloneDefaults) {
  EXPECT_EQ(NiObject::GetCloneCopyMode(), NiCloneContext::COPY_NONE);
  EXPECT_EQ(NiObject::GetCloneNameSuffix(), '$');
  NiObject::SetCloneCopyMode(NiCloneContext::COPY_UNIQUE);
  NiCloneContext kContext;
  EXPECT_EQ(kContext.GetCopyMode(), NiCloneContext::COPY_UNIQUE);
  EXPECT_EQ(kContext.GetNameSuffix(), '$');
  NiObject::SetCloneCopyMode(NiCloneContext::COPY_NONE);
}

}  // namespace

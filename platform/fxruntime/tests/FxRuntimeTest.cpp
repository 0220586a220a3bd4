#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityLibrary.h"
#include "engine/entity/NiPropertyInterface.h"
#include "engine/scene/NiCamera.h"
#include "platform/fxruntime/FxAllocator.h"
#include "platform/fxruntime/FxIntegrationContext.h"
#include "platform/fxruntime/FxManager.h"
#include "platform/fxruntime/FxObject.h"
#include "platform/fxruntime/FxSoundManager.h"
#include "testing/Fixture.h"

namespace {

// Counts the blocks outstanding per category while it is the runtime's.
class CountingFxAllocator : public FxStudio::Allocator {
 public:
  CountingFxAllocator() : m_pkPrevious(FxStudio::GetAllocator()) { FxStudio::SetAllocator(this); }
  ~CountingFxAllocator() override { FxStudio::SetAllocator(m_pkPrevious); }
  void* Allocate(size_t uiSize, int iCategory) override {
    ++m_kOutstanding[iCategory];
    return ::operator new(uiSize);
  }
  void Free(void* pvBlock, int iCategory) override {
    --m_kOutstanding[iCategory];
    ::operator delete(pvBlock);
  }
  std::map<int, int> m_kOutstanding;

 private:
  FxStudio::Allocator* m_pkPrevious;
};

class RecordingFxSound : public FxSoundManager {
 public:
  uint32_t PlaySound(const char* pcName, float, float, float, bool) override {
    m_kPlayed.emplace_back(pcName);
    return m_uiNextHandle;
  }
  void StopSound(uint32_t uiHandle) override { m_kStopped.push_back(uiHandle); }
  void SetSoundValue(uint32_t, float) override {}
  uint32_t m_uiNextHandle = 0;
  std::vector<std::string> m_kPlayed;
  std::vector<uint32_t> m_kStopped;
};

// A manifest naming the effects: (name, duration, kind).
std::string FxManifest(const std::vector<std::tuple<std::string, float, uint8_t>>& kEffects) {
  vtest::Bytes kBytes = vtest::TextBytes("FXSB");
  vtest::PutU32(kBytes, 1);
  vtest::PutU32(kBytes, static_cast<uint32_t>(kEffects.size()));
  for (const auto& kEffect : kEffects) {
    vtest::PutU16(kBytes, static_cast<uint16_t>(std::get<0>(kEffect).size()));
    const vtest::Bytes kName = vtest::TextBytes(std::get<0>(kEffect));
    kBytes.insert(kBytes.end(), kName.begin(), kName.end());
    uint32_t uiDuration = 0;
    std::memcpy(&uiDuration, &std::get<1>(kEffect), 4);
    vtest::PutU32(kBytes, uiDuration);
    kBytes.push_back(std::get<2>(kEffect));
  }
  return std::string(kBytes.begin(), kBytes.end());
}

}  // namespace

TEST(FxRuntimeTest, BanksAreCopiedAndDamagedManifestsRefused) {
  CountingFxAllocator kAllocator;
  FxStudio::Manager* pkManager = FxStudio::Manager::Create();
  ASSERT_NE(pkManager, nullptr);
  EXPECT_EQ(kAllocator.m_kOutstanding[FxStudio::MEMORY_MANAGER], 1);
  const std::string kBank = FxManifest({{"Spark", 1.0f, 0}, {"Ring", 0.0f, 0}});
  ASSERT_TRUE(pkManager->LoadBank(kBank.data(), kBank.size()));
  EXPECT_EQ(pkManager->GetBankSize(), kBank.size());
  EXPECT_EQ(kAllocator.m_kOutstanding[FxStudio::MEMORY_BANK], 1);
  ASSERT_EQ(pkManager->GetManifest().size(), 2u);
  EXPECT_EQ(pkManager->GetManifest()[1].kName, "Ring");

  EXPECT_FALSE(pkManager->LoadBank(kBank.data(), 0));
  const std::string kCut = kBank.substr(0, kBank.size() - 1);
  EXPECT_FALSE(pkManager->LoadBank(kCut.data(), kCut.size()));
  std::string kHuge = kBank;
  kHuge[8] = '\xFF';  // a count beyond the bytes
  EXPECT_FALSE(pkManager->LoadBank(kHuge.data(), kHuge.size()));
  EXPECT_EQ(pkManager->GetManifest().size(), 2u);  // the bank held stays
  EXPECT_EQ(kAllocator.m_kOutstanding[FxStudio::MEMORY_BANK], 1);
  FxStudio::Manager::Destroy(pkManager);
  for (const auto& kEntry : kAllocator.m_kOutstanding) EXPECT_EQ(kEntry.second, 0) << kEntry.first;

  FxStudio::Manager::FailNextCreate();
  EXPECT_EQ(FxStudio::Manager::Create(), nullptr);
}

TEST(FxRuntimeTest, EffectsRunForTheirDurationAndOutliveNoManager) {
  CountingFxAllocator kAllocator;
  FxIntegrationContext kContext;
  kContext.Initialise();
  ASSERT_NE(NiComponentFactory::Get(), nullptr);
  NiPropertyInterface* pkComponent = NiComponentFactory::Get()->Create(FxIntegrationContext::COMPONENT_TYPE);
  ASSERT_NE(pkComponent, nullptr);
  pkComponent->Retain();
  EXPECT_EQ(std::string(pkComponent->GetName()), FxIntegrationContext::COMPONENT_TYPE);
  pkComponent->Release();
  NiPointer<RecordingFxSound> spSound = new RecordingFxSound;
  spSound->m_uiNextHandle = 7;
  kContext.SetSoundManager(spSound);
  FxStudio::Manager* pkManager = FxStudio::Manager::Create();
  kContext.SetManager(pkManager);
  const std::string kBank = FxManifest({{"Spark", 1.0f, 0}, {"Ring", 0.0f, 0}});
  ASSERT_TRUE(pkManager->LoadBank(kBank.data(), kBank.size()));
  NiPointer<NiCamera> spCamera = new NiCamera;
  NiPointer<FxObject> spSpark = new FxObject(&kContext, pkManager, "Spark", spCamera);
  NiPointer<FxObject> spRing = new FxObject(&kContext, pkManager, "Ring", nullptr);
  NiPointer<FxObject> spUnknown = new FxObject(&kContext, pkManager, "Nowhere", nullptr);
  EXPECT_EQ(spSpark->GetCamera(), spCamera);
  EXPECT_TRUE(spSpark->GetEffectHandle().IsValid());
  pkManager->Update(0.5f);
  EXPECT_FALSE(spSpark->IsFinished());
  EXPECT_TRUE(spUnknown->IsFinished());
  pkManager->Update(0.5f);
  EXPECT_TRUE(spSpark->IsFinished());
  EXPECT_FALSE(spRing->IsFinished());
  EXPECT_EQ(spSound->m_kPlayed, (std::vector<std::string>{"Spark", "Ring", "Nowhere"}));
  EXPECT_EQ(spSound->m_kStopped, (std::vector<uint32_t>{7, 7}));

  // A clone is an effect of its own.
  NiPointer<NiObject> spCloneObject = spRing->Clone();
  auto* pkClone = static_cast<FxObject*>(static_cast<NiObject*>(spCloneObject));
  EXPECT_EQ(pkManager->GetRunningEffectCount(), 4u);
  pkClone->GetEffectHandle().Finish();
  EXPECT_TRUE(pkClone->IsFinished());
  EXPECT_FALSE(spRing->IsFinished());
  spCloneObject = nullptr;
  EXPECT_EQ(pkManager->GetRunningEffectCount(), 3u);

  FxStudio::Manager::Destroy(pkManager);
  EXPECT_EQ(kContext.GetManager(), nullptr);
  EXPECT_TRUE(spRing->IsFinished());
  EXPECT_FALSE(spRing->GetEffectHandle().IsValid());
  spRing->GetEffectHandle().SetPerInstanceFlag(1);
  NiPointer<NiObject> spOrphan = spRing->Clone();
  EXPECT_TRUE(static_cast<FxObject*>(static_cast<NiObject*>(spOrphan))->IsFinished());
  spSpark = spRing = spUnknown = nullptr;
  for (const auto& kEntry : kAllocator.m_kOutstanding) EXPECT_EQ(kEntry.second, 0) << kEntry.first;
  kContext.Shutdown();
  EXPECT_EQ(spSound->GetRefCount(), 1u);
}

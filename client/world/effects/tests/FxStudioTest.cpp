/*
 * Runs the effect runtime against a small bank in a temporary folder and checks starting, loading,
 * updating, drawing and shutting down. QdFxAllocator counts the memory the runtime takes and
 * returns, which lets tests prove that nothing is left over. QdFxStudio has to be initialised
 * before effects are made; its Update moves them on and fills the render list that Draw then uses.
 * Effects may outlive Terminate, and several tests hold on to them on purpose to check that they
 * still answer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/world/effects/QdFxAllocator.h"
#include "client/world/effects/QdFxAssetManager.h"
#include "client/world/effects/QdFxBankFile.h"
#include "client/world/effects/QdFxParticle.h"
#include "client/world/effects/QdFxStudio.h"
#include "client/world/effects/QdParticleCache.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/fonts/NiFont.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/fxruntime/FxManager.h"
#include "platform/fxruntime/FxObject.h"
#include "testing/Fixture.h"

namespace {

std::string FxBankBytes() {
  const vtest::Bytes kBytes = vtest::Fixture("client/world/effects/tests/data/bank.fxsb.hex");
  // Built from a range and not from a C string, so zero bytes in the bank are kept.
  return std::string(kBytes.begin(), kBytes.end());
}

// A working folder with the bank in place, and an accounting allocator for
// the runtime while the test runs.
class FxStudioTest : public ::testing::Test {
 protected:
  void WriteBank(const std::string& kBytes) { m_kFolder.WriteText(QdFxStudio::BANK_PATH, kBytes); }
  // Compares each category by itself, since a block returned under the wrong one would leave the
  // total at 0. For example, 100 bytes taken under category 3 and freed under 1 balance in total
  // but fail here.
  bool AllReturned() const {
    for (int i = 0; i < FxStudio::MEMORY_CATEGORY_COUNT; ++i) {
      const QdFxAllocator::Category& kCategory = m_kAllocator.GetCategory(i);
      if (kCategory.uiAllocations != kCategory.uiReleases || kCategory.uiBytesAllocated != kCategory.uiBytesReleased)
        return false;
    }
    return m_kAllocator.GetCurrentBytes() == 0;
  }

  effecttest::EffectFolder m_kFolder;
  ClientServicesRecorder m_kServices;
  // Registers itself with the runtime on construction, so it is in place before a test body makes
  // its first studio. Objects local to a test are gone before it is destroyed.
  QdFxAllocator m_kAllocator;
};

}  // namespace

TEST(FxAllocatorTest, EveryCategoryIsCountedAndTheReportSumsThemUp) {
  QdFxAllocator kAllocator;
  EXPECT_EQ(FxStudio::GetAllocator(), &kAllocator);
  void* pvBlock = kAllocator.Allocate(100, 3);
  ASSERT_NE(pvBlock, nullptr);
  // Blocks are aligned to 16 bytes.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(pvBlock) % 16, 0u);
  kAllocator.Free(pvBlock, 3);
  // Freeing null is allowed and counts nothing: the releases below stay at 1.
  kAllocator.Free(nullptr, 3);
  const QdFxAllocator::Category& kFx = kAllocator.GetCategory(3);
  EXPECT_EQ(kFx.uiBytesAllocated, 100u);
  EXPECT_EQ(kFx.uiBytesReleased, 100u);
  EXPECT_EQ(kFx.uiAllocations, 1u);
  EXPECT_EQ(kFx.uiReleases, 1u);
  EXPECT_EQ(kFx.uiMaxSingle, 100u);
  EXPECT_EQ(kFx.uiMaxConcurrent, 100u);
  EXPECT_EQ(kAllocator.GetCurrentBytes(), 0);
  EXPECT_EQ(kAllocator.GetPeakBytes(), 100);

  // These two are alive together, so the overall peak rises from 100 to 60 + 50 = 110, while each
  // category sees only its own block as its maximum.
  void* pvSixty = kAllocator.Allocate(60, 1);
  void* pvFifty = kAllocator.Allocate(50, 4);
  EXPECT_EQ(kAllocator.GetPeakBytes(), 110);
  EXPECT_EQ(kAllocator.GetCategory(1).uiMaxConcurrent, 60u);
  EXPECT_EQ(kAllocator.GetCategory(4).uiMaxConcurrent, 50u);
  kAllocator.Free(pvSixty, 1);
  kAllocator.Free(pvFifty, 4);

  EngineLogCapture kLines(0);
  // Runs after everything is freed, so nothing is outstanding, while the totals still cover the
  // past: 100 + 60 + 50 = 210 bytes in 3 allocations.
  kAllocator.Report();
  const std::string kText = kLines.Text();
  EXPECT_NE(kText.find("QdFxAllocator Report :\n\n\tManagerMemory\n\t\tMax Single Allocation      : 0\n"),
            std::string::npos);
  EXPECT_NE(kText.find("\tFxMemory\n\t\tMax Single Allocation      : 100\n\t\tMax Concurrent Allocations : 100\n"
                       "\t\tBytes Allocated   : 100\n\t\tBytes Released    : 100\n\t\tNum Allocations   : 1\n"
                       "\t\tNum Deallocations : 1\n"),
            std::string::npos);
  EXPECT_NE(kText.find("Allocations Outstanding : 0\nBytes Outstanding       : 0\n\nMaximum Memory Size     : 110\n\n"
                       "Total Bytes Allocated   : 210\nTotal Allocations       : 3\n"),
            std::string::npos);
}

TEST_F(FxStudioTest, TheRuntimeStartsWithItsBankAndGivesEverythingBackAtShutDown) {
  WriteBank(FxBankBytes());
  QdFxStudio kStudio;
  ASSERT_TRUE(kStudio.Init());
  ASSERT_NE(kStudio.GetManager(), nullptr);
  EXPECT_TRUE(kStudio.GetManager()->HasManifest());
  EXPECT_EQ(kStudio.GetManager()->GetManifest().size(), 3u);
  EXPECT_EQ(kStudio.GetContext().GetRenderList(), &kStudio.GetRenderList());
  QdFxBankFile* pkFirstBank = kStudio.GetBankFile();
  ASSERT_NE(pkFirstBank, nullptr);
  EXPECT_EQ(pkFirstBank->GetSize(), FxBankBytes().size());
  // Holding the first bank keeps its address from being used again, so the comparison after the
  // reload really tells two banks apart.
  NiPointer<QdFxBankFile> spHeld = pkFirstBank;
  ASSERT_TRUE(kStudio.LoadBankFile());
  EXPECT_NE(kStudio.GetBankFile(), spHeld);
  EXPECT_GT(m_kAllocator.GetCategory(FxStudio::MEMORY_BANK).uiReleases, 0u);

  // A screen quad effect shows in the render list while it runs.
  NiPointer<FxObject> spQuad = new FxObject(&kStudio.GetContext(), kStudio.GetManager(), "Quad", nullptr);
  // The quad is in the list after this first quarter second; the second one ends it, and it drops
  // out of the list.
  kStudio.Update(0.25f);
  EXPECT_EQ(kStudio.GetRenderList().GetEffectiveSize(), 1u);
  kStudio.Update(0.25f);
  EXPECT_TRUE(spQuad->IsFinished());
  EXPECT_EQ(kStudio.GetRenderList().GetEffectiveSize(), 0u);

  EngineLogCapture kLines(0);
  // Called while spQuad is still held, so the object has to cope with losing its manager.
  kStudio.Terminate();
  EXPECT_EQ(kStudio.GetManager(), nullptr);
  EXPECT_TRUE(spQuad->IsFinished());  // safe once the manager is gone
  // The effect has to go before the count, as its memory would otherwise still be outstanding.
  spQuad = nullptr;
  EXPECT_TRUE(AllReturned());
  EXPECT_TRUE(kLines.Saw("QdFxAllocator Report :\n"));
}

TEST_F(FxStudioTest, AFailedManagerOrBankIsReported) {
  // Affects the next creation only: the second studio below does get its manager.
  FxStudio::Manager::FailNextCreate();
  QdFxStudio kFailing;
  EXPECT_FALSE(kFailing.Init());
  EXPECT_EQ(m_kServices.boxes, std::vector<std::string>{"Error: FxStudio Create Manager Failed"});
  // Without a manager, loading a bank fails and Update has nothing to do, but both must return
  // normally.
  EXPECT_FALSE(kFailing.LoadBankFile());
  kFailing.Update(0.1f);

  EngineLogCapture kLines(0);
  QdFxStudio kWithoutBank;
  // Init fails for want of the bank file, yet the manager stays, so that a bank can still be
  // loaded later with LoadBankFile.
  EXPECT_FALSE(kWithoutBank.Init());
  EXPECT_NE(kWithoutBank.GetManager(), nullptr);
  WriteBank("");
  EXPECT_FALSE(kWithoutBank.LoadBankFile());
  EXPECT_EQ(kLines.Text(), "") << "a missing or empty bank fails quietly";
  // This block begins with FXSB but breaks off after one more byte. Unlike a missing or empty
  // file, it is reported in the log.
  WriteBank("FXSB\x02");
  EXPECT_FALSE(kWithoutBank.LoadBankFile());
  EXPECT_EQ(kLines.Text(), "Failed to load FxBank file \"../Data/5_Effect/GeneralEffect.fxb\"\n");
  // Any other non-empty block is a bank.
  WriteBank("real bank bytes");
  EXPECT_TRUE(kWithoutBank.LoadBankFile());
  // Such a bank is accepted, but the manager gets no manifest from it.
  EXPECT_FALSE(kWithoutBank.GetManager()->HasManifest());
}

TEST_F(FxStudioTest, TheAssetManagerServesFromTheCachesUnderTheEffectFolder) {
  const vtest::Bytes kFont = vtest::Fixture("engine/fonts/tests/data/draw_v3.nff.hex");
  m_kFolder.WriteText("../Data/5_Effect/Arial10_BA.NFF", std::string(kFont.begin(), kFont.end()));
  NiPointer<QdFxAssetManager> spAssets = new QdFxAssetManager;
  // The name differs in case from the file on disk and is still found. The second spelling below
  // returns the same font, so the cache ignores case as well.
  NiFont* pkFont = spAssets->LoadFont("arial10_ba.nff");
  ASSERT_NE(pkFont, nullptr);
  EXPECT_EQ(spAssets->LoadFont("ARIAL10_BA.NFF"), pkFont);
  EXPECT_EQ(spAssets->GetFontCount(), 1u);
  EXPECT_EQ(spAssets->LoadFont("Missing.nff"), nullptr);
  // The file now exists, but the earlier failure is remembered under its name, so the font stays
  // null. That entry counts too, which makes two.
  m_kFolder.WriteText("../Data/5_Effect/Missing.nff", std::string(kFont.begin(), kFont.end()));
  EXPECT_EQ(spAssets->LoadFont("missing.NFF"), nullptr);  // a failure is kept
  EXPECT_EQ(spAssets->GetFontCount(), 2u);
  EXPECT_EQ(spAssets->LoadFont(""), nullptr);

  NiPointer<NiTexture> spTexture;
  spAssets->LoadTexture(spTexture, "");
  EXPECT_EQ(spTexture, nullptr);
  NiPointer<NiNode> spScene;
  m_kFolder.SaveScene("../Data/5_Effect/Bolt.nif", effecttest::EffectScene("Bolt", 1.0f));
  spAssets->LoadNif(spScene, "Bolt.nif");
  ASSERT_NE(spScene, nullptr);
  EXPECT_STREQ(spScene->GetName(), "Bolt");
  EXPECT_EQ(spAssets->LoadObject("anything"), nullptr);
  // Null is not held, so the count after both calls is 1.
  spAssets->Hold(nullptr);
  spAssets->Hold(spScene);
  EXPECT_EQ(spAssets->GetHeldCount(), 1u);
  spAssets->ReleaseHeld();
  EXPECT_EQ(spAssets->GetHeldCount(), 0u);
}

TEST_F(FxStudioTest, RuntimeEffectsAreInstancesThatEndWithTheirEffect) {
  WriteBank(FxBankBytes());
  // The particle manager is not given a studio, so this test uses the shared instance and not a
  // local one. It must be terminated within the test, because it outlives it.
  QdFxStudio& kStudio = QdFxStudio::Instance();
  ASSERT_TRUE(kStudio.Init());
  m_kServices.files["effect.xml"] =
      "<EFFECT><ITEM ID=\"ef_fx\" SOURCE_TYPE=\"FX\">Spark</ITEM><ITEM ID=\"ef_lost\" SOURCE_TYPE=\"FX\">Lost</ITEM>"
      "</EFFECT>";
  {
    // The inner block ends the manager, its cache and all instances before AllReturned is asked.
    QdParticleMan kMan;
    ASSERT_TRUE(kMan.ParseXml("effect.xml"));
    // The id is found although the definition writes it in lower case.
    NiPointer<QdParticle> spInstance = kMan.GetParticle("EF_FX", 0, 1.0f, false, true, 0.0f, false, false, false);
    ASSERT_NE(spInstance, nullptr);
    auto* pkFxInstance = NiDynamicCast<QdFxParticle>(static_cast<QdParticle*>(spInstance));
    ASSERT_NE(pkFxInstance, nullptr);
    auto* pkTemplate =
        static_cast<QdFxParticle*>(static_cast<QdParticle*>(kMan.GetCache()->FindCachedParticle("ef_fx")));
    ASSERT_NE(pkTemplate, nullptr);
    // The cached template and the instance each have an FxObject of their own; the flag is 0 on
    // the template's and 1 on the instance's, whose parent is the instance itself.
    EXPECT_EQ(pkTemplate->GetFxObject()->GetEffectHandle().GetPerInstanceFlag(), 0);
    ASSERT_NE(pkFxInstance->GetFxObject(), pkTemplate->GetFxObject());
    EXPECT_EQ(pkFxInstance->GetFxObject()->GetEffectHandle().GetPerInstanceFlag(), 1);
    EXPECT_EQ(pkFxInstance->GetFxObject()->GetParent(), pkFxInstance);
    EXPECT_EQ(pkFxInstance->GetFxObject()->GetEffectName(), "Spark");

    pkFxInstance->UpdateParticle(0.0f, 0.0f);
    EXPECT_FALSE(pkFxInstance->IsFinished());
    // The runtime effect advances only through the studio. The instance notices the end at its own
    // next update, so the studio has to be updated first.
    kStudio.Update(1.0f);
    pkFxInstance->UpdateParticle(1.0f, 1.0f);
    EXPECT_TRUE(pkFxInstance->IsFinished());

    // A name the bank lacks still makes an instance, whose effect ends at
    // the first update.
    NiPointer<QdParticle> spLost = kMan.GetParticle("ef_lost", 0, 1.0f, false, true, 0.0f, false, false, false);
    ASSERT_NE(spLost, nullptr);
    kStudio.Update(0.1f);
    spLost->UpdateParticle(0.0f, 0.1f);
    EXPECT_TRUE(spLost->IsFinished());

    kStudio.Terminate();
    EXPECT_TRUE(pkTemplate->GetFxObject()->IsFinished());
    // The cached template still yields instances after shutdown; they have no running effect
    // behind them and end at their first update.
    NiPointer<QdParticle> spAfter = kMan.GetParticle("ef_fx", 0, 1.0f, false, true, 0.0f, false, false, false);
    ASSERT_NE(spAfter, nullptr);
    spAfter->UpdateParticle(0.0f, 0.0f);
    EXPECT_TRUE(spAfter->IsFinished());
    // Once the cached entries of this source are dropped, asking for the id gives null instead of
    // another short-lived instance.
    kMan.RemoveCacheBySourceType("FX");
    EXPECT_EQ(kMan.GetParticle("ef_fx", 0, 1.0f, false, true, 0.0f, false, false, false), nullptr);
  }
  EXPECT_TRUE(AllReturned());
}

TEST_F(FxStudioTest, TheRenderListIsDrawnInScreenSpace) {
  vtest::ClientRenderer renderer(64, 64, false);
  ASSERT_TRUE(renderer.IsReady());
  WriteBank(FxBankBytes());
  QdFxStudio kStudio;
  ASSERT_TRUE(kStudio.Init());
  NiPointer<FxObject> spQuad = new FxObject(&kStudio.GetContext(), kStudio.GetManager(), "Quad", nullptr);
  // An effect enters the render list during an update, so without this one Draw would have nothing
  // to show.
  kStudio.Update(0.1f);
  ASSERT_EQ(kStudio.GetRenderList().GetEffectiveSize(), 1u);
  NiDX9Renderer* pkRenderer = renderer.Renderer();
  NiPointer<NiCamera> spCamera = new NiCamera;
  ASSERT_TRUE(pkRenderer->BeginFrame());
  ASSERT_TRUE(pkRenderer->BeginUsingRenderTargetGroup(pkRenderer->GetDefaultRenderTargetGroup(),
                                                      NiDX9Renderer::CLEAR_BACKBUFFER));
  // Counted just before Draw, so that draws logged while the frame was begun and cleared do not
  // matter. The one more expected afterwards is the quad.
  const size_t uiDraws = renderer.Log().Draws().size();
  kStudio.Draw(pkRenderer, spCamera);
  EXPECT_EQ(renderer.Log().Draws().size(), uiDraws + 1);
  ASSERT_TRUE(pkRenderer->EndUsingRenderTargetGroup());
  ASSERT_TRUE(pkRenderer->EndFrame());
  kStudio.Terminate();
}

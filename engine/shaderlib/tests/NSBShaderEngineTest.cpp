// Binary shader descriptions build ready binary shaders for the stand-in
// device: the implementation asked for or the best one, declarations from
// packing definitions, and global stage transforms registered meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/scene/NiShaderDescription.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/shaderlib/NSBCapabilities.h"
#include "engine/shaderlib/NSBShader.h"
#include "engine/shaderlib/NSBShaderLib.h"
#include "engine/shaderlib/NiBinaryShader.h"
#include "engine/shaderlib/tests/ShaderLibRendererTest.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

// Each test starts from an empty description named Glow and the capabilities of the running
// renderer. Version requirements are set relative to m_kCaps, so the tests hold for whatever
// shader versions the device reports.
class NSBShaderEngineTest : public ShaderLibRendererTest {
 protected:
  // The base part comes first because FromRenderer reads m_spRenderer.
  void SetUp() override {
    ShaderLibRendererTest::SetUp();
    m_kCaps = NSBCapabilities::FromRenderer(*m_spRenderer);
    m_spShader = new NSBShader;
    m_spShader->SetName("Glow");
  }
  // Undoes SetUp in reverse, so the description is dropped before the base class tears its part
  // down.
  void TearDown() override {
    m_spShader = nullptr;
    ShaderLibRendererTest::TearDown();
  }
  // Passing true makes FindImplementation create the implementation. Its only requirement set here
  // is the pixel version, and one empty pass goes in slot 0. The raw pointer returned is for use
  // while m_spShader lives.
  NSBImplementation* AddImplementation(const char* pcName, uint32_t uiIndex, uint32_t uiPixel) {
    NSBImplementation* pkImpl = m_spShader->FindImplementation(pcName, true, uiIndex);
    pkImpl->ObtainRequirements()->m_uiPSVersion = uiPixel;
    pkImpl->GetPass(0, true);
    return pkImpl;
  }

  NSBCapabilities m_kCaps;
  NiPointer<NSBShader> m_spShader;
};

TEST_F(NSBShaderEngineTest, CapabilitiesComeFromTheRenderer) {
  const uint32_t* puiVersions = m_spRenderer->GetShaderVersionBlock();
  // Entry 0 of the version block is the highest pixel version and entry 3 the highest vertex
  // version. Direct3D marks pixel versions with 0xFFFF in the high half and vertex versions with
  // 0xFFFE, so the two lowest values below are version 0.0 of each kind.
  EXPECT_EQ(m_kCaps.pixel.highest, puiVersions[0]);
  EXPECT_EQ(m_kCaps.pixel.lowest, 0xFFFF0000u);
  EXPECT_EQ(m_kCaps.vertex.highest, puiVersions[3]);
  EXPECT_EQ(m_kCaps.vertex.lowest, 0xFFFE0000u);
  EXPECT_EQ(m_kCaps.user.current, 0xFFFE0000u);
  EXPECT_EQ(m_kCaps.platforms, 2u);
  // The version in use may lie below the highest one, so only the order of the two is checked.
  EXPECT_LE(m_kCaps.pixel.current, m_kCaps.pixel.highest);
}

TEST_F(NSBShaderEngineTest, NothingTheDeviceRunsGivesNoShader) {
  // One above the highest version the device reports is the smallest requirement it cannot meet.
  // As this is the only implementation, the search for the best one ends empty: the result is
  // null, with a single error naming the shader.
  AddImplementation("TooNew", 0, m_kCaps.pixel.highest + 1);
  EXPECT_EQ(m_spShader->GetD3DShader(m_spRenderer, -1), nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], "* ERROR: Unable to find usable implementation for Glow\n");
}

TEST_F(NSBShaderEngineTest, RequestedImplementationOrBestChoice) {
  // First and Second both suit the device and ask for the same version, so only the requested
  // number can tell them apart. TooNew can never be built.
  AddImplementation("First", 0, m_kCaps.pixel.current);
  NSBImplementation* pkSecond = AddImplementation("Second", 1, m_kCaps.pixel.current);
  NSBImplementation* pkTooNew = AddImplementation("TooNew", 2, m_kCaps.pixel.highest + 1);

  // Number 1 must give Second even though First would run just as well.
  NiPointer<NiBinaryShader> spBinary = m_spShader->GetD3DShader(m_spRenderer, 1);
  ASSERT_NE(spBinary, nullptr);
  EXPECT_EQ(pkSecond->GetLastShader(), spBinary);
  EXPECT_TRUE(spBinary->IsInitialized());
  EXPECT_STREQ(spBinary->GetName(), "Glow");
  EXPECT_EQ(spBinary->GetImplementation(), 1u);
  EXPECT_EQ(spBinary->GetPassCount(), 1u);
  // No packing definition was named, which is allowed and leaves the shader without a declaration.
  EXPECT_EQ(spBinary->GetDeclaration(), nullptr);

  // Past the implementations: the best choice builds it, without a message,
  // and the shader keeps the number that was asked for.
  {
    scenetest::ReportCapture kReports;
    spBinary = m_spShader->GetD3DShader(m_spRenderer, 5);
    EXPECT_TRUE(kReports.Get().empty());
  }
  ASSERT_NE(spBinary, nullptr);
  // Between the two equal candidates the best choice settles on implementation 0. GetLastShader
  // shows which implementation really built the shader, while the shader's own number only repeats
  // the request.
  EXPECT_EQ(m_spShader->GetImplementation(0)->GetLastShader(), spBinary);
  EXPECT_EQ(spBinary->GetImplementation(), 5u);

  // One the device cannot run: the best choice too, still numbered 2.
  spBinary = m_spShader->GetD3DShader(m_spRenderer, 2);
  ASSERT_NE(spBinary, nullptr);
  // An implementation that is passed over keeps no shader, so its last shader stays null.
  EXPECT_EQ(pkTooNew->GetLastShader(), nullptr);
  EXPECT_EQ(spBinary->GetImplementation(), 2u);

  // No request: -1 as passed.
  spBinary = m_spShader->GetD3DShader(m_spRenderer, -1);
  ASSERT_NE(spBinary, nullptr);
  // The number is stored unsigned, so -1 reads back as 0xFFFFFFFF.
  EXPECT_EQ(spBinary->GetImplementation(), 0xFFFFFFFFu);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(NSBShaderEngineTest, ReleasingAShaderReachesTheImplementationThatBuiltIt) {
  // The file stores the numbers 1 and 0 for the implementations it holds at
  // places 0 and 1.
  vtest::TempDir kDir;
  const vtest::Bytes kBytes = vtest::Fixture("engine/shaderlib/tests/data/swapped-indexes.hex");
  // The library loads from folders, so the decoded bytes go into a real file. The shader is then
  // looked up by the name stored inside it.
  vtest::WriteFile(kDir / "Swap.nsb", std::string(kBytes.begin(), kBytes.end()));
  const char* apcFolders[] = {kDir.Path().c_str()};
  NSBShaderLibPtr spLibrary = NSBShaderLib::Create(1, apcFolders, false);
  ASSERT_NE(spLibrary, nullptr);
  NSBShader* pkShader = spLibrary->GetNSBShader("Swap");
  ASSERT_NE(pkShader, nullptr);
  // Place 0 holds Late, whose stored number is 1, so place and stored number differ for both
  // implementations. A mix-up of the two shows in the checks below.
  ASSERT_EQ(pkShader->GetImplementation(0)->GetName(), "Late");
  ASSERT_EQ(pkShader->GetImplementation(0)->GetIndex(), 1u);

  // The number passed to GetShader is a place: 0 is built by Late. Both shaders are made before
  // either is released, so that each implementation has a last shader to lose.
  NiShader* pkFirst = spLibrary->GetShader(m_spRenderer, "Swap", 0);
  NiShader* pkSecond = spLibrary->GetShader(m_spRenderer, "Swap", 1);
  ASSERT_NE(pkFirst, nullptr);
  ASSERT_NE(pkSecond, nullptr);
  EXPECT_EQ(pkFirst->GetImplementation(), 0u);
  EXPECT_EQ(pkSecond->GetImplementation(), 1u);
  EXPECT_TRUE(spLibrary->ReleaseShader(pkFirst));
  // Releasing the first shader must clear place 0 and leave place 1 alone. A release that looked
  // for the stored number 0 would reach place 1 and clear the wrong one.
  EXPECT_EQ(pkShader->GetImplementation(0)->GetLastShader(), nullptr);
  EXPECT_EQ(pkShader->GetImplementation(1)->GetLastShader(), pkSecond);
  EXPECT_TRUE(spLibrary->ReleaseShader(pkSecond));
  EXPECT_EQ(pkShader->GetImplementation(1)->GetLastShader(), nullptr);
}

TEST_F(NSBShaderEngineTest, PackingDefinitionsGiveTheDeclaration) {
  NSBImplementation* pkImpl = AddImplementation("Packed", 0, m_kCaps.pixel.current);
  // The implementation holds only the name of a packing definition. The name is resolved when a
  // shader is built, and one that resolves to nothing fails the whole build instead of giving a
  // shader without a declaration.
  pkImpl->SetPackingDef("Missing");
  EXPECT_EQ(m_spShader->GetD3DShader(m_spRenderer, -1), nullptr);

  // Creating the definition under the same name is enough. The implementation is not touched
  // again, and the next build finds it.
  NSBPackingDef* pkPacking = m_spShader->FindPackingDef("Missing", true);
  NSBPackingEntry kPosition;
  kPosition.input = 0;
  kPosition.type = 2;
  ASSERT_TRUE(pkPacking->AddPackingEntry(kPosition));
  NiPointer<NiBinaryShader> spBinary = m_spShader->GetD3DShader(m_spRenderer, -1);
  ASSERT_NE(spBinary, nullptr);
  EXPECT_NE(spBinary->GetDeclaration(), nullptr);
}

TEST_F(NSBShaderEngineTest, GlobalStageTransformsAreRegisteredOnlyWhileBuilding) {
  NSBImplementation* pkImpl = AddImplementation("Projected", 0, m_kCaps.pixel.current);
  NSBStageDesc* pkStage = pkImpl->GetPass(0, false)->GetStage(0, true);
  // The stage carries only flags and a name. The matrix itself sits in the shader's global
  // attributes under the same name, and the build brings the two together.
  pkStage->SetTextureTransformFlags(0x10000000);
  pkStage->SetGlobalName("LightProjection");
  // The scale of 2 differs from the 1 an identity matrix has at the same place, so reading 2 back
  // from the device proves that this matrix arrived.
  const float afMatrix[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
  ASSERT_TRUE(m_spShader->GetGlobalAttributeList().AddAttribute_Matrix4("LightProjection", false, afMatrix));
  NiPointer<NSBUserDefinedDataSet> spShaderData = new NSBUserDefinedDataSet;
  m_spShader->SetUserDefinedDataSet(spShaderData);

  NiPointer<NiBinaryShader> spBinary = m_spShader->GetD3DShader(m_spRenderer, -1);
  ASSERT_NE(spBinary, nullptr);
  // The name was registered for the build alone. Left registered, it would stay visible to every
  // other user of the factory's global values.
  EXPECT_EQ(NiShaderFactory::FindGlobalValue(NiFixedString("LightProjection")), nullptr);
  // The stage kept the attribute's matrix for when nothing registers the name.
  NiD3DTextureStage* pkEngineStage = spBinary->GetPass(0)->GetStage(0);
  ASSERT_NE(pkEngineStage, nullptr);
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  pkEngineStage->SetTexture(NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs));
  pkEngineStage->ConfigureStage(*m_spRenderer);
  // Starts zeroed, so the 2 checked below can only have come from the device.
  D3DMATRIX kSent{};
  ASSERT_EQ(m_spRenderer->GetD3DDevice()->GetTransform(D3DTS_TEXTURE0, &kSent), D3D_OK);
  EXPECT_EQ(kSent.m[1][1], 2.0f);
  EXPECT_EQ(spBinary->GetShaderUserDefinedDataSet(), spShaderData);
  // The data set belongs to the shader as a whole. The pass was given none, and the shader's set
  // is not handed down to it.
  EXPECT_EQ(spBinary->GetPassUserDefinedDataSet(0), nullptr);

  // A name the global attributes lack still gives a shader.
  pkStage->SetGlobalName("Unknown");
  EXPECT_NE(m_spShader->GetD3DShader(m_spRenderer, -1), nullptr);
}

TEST_F(NSBShaderEngineTest, GlobalStageTransformsWalkThePassCountLikeTheUserData) {
  // One pass, kept in slot 1: the walk covers index 0 only, so the stage of
  // slot 1 with a name the global attributes lack is never looked up.
  NSBImplementation* pkImpl = m_spShader->FindImplementation("Gapped", true, 0);
  pkImpl->ObtainRequirements()->m_uiPSVersion = m_kCaps.pixel.current;
  // Slot 0 stays empty, and GetPassCount counts existing passes, not the highest slot plus one. It
  // gives 1 here, so a walk bounded by the count ends before slot 1.
  NSBStageDesc* pkStage = pkImpl->GetPass(1, true)->GetStage(0, true);
  pkStage->SetTextureTransformFlags(0x10000000);
  pkStage->SetGlobalName("Unknown");
  ASSERT_EQ(pkImpl->GetPassCount(), 1u);

  scenetest::ReportCapture kReports;
  m_spShader->GetD3DShader(m_spRenderer, -1);
  // Searches each line for the one message about global stage variables, so other reports do not
  // matter here.
  for (const std::string& kLine : kReports.Get()) {
    EXPECT_EQ(kLine.find("global texture stage variables"), std::string::npos) << kLine;
  }
}

TEST_F(NSBShaderEngineTest, DescriptionListsAttributesAndImplementationsOnce) {
  NSBAttributeList& kAttributes = m_spShader->GetAttributeList();
  ASSERT_TRUE(kAttributes.AddAttribute_Float("Gloss", false, 0.5f, 0.0f, 2.0f));
  kAttributes.FindEntry("Gloss")->SetDescription("shine");
  const float afColour[4] = {1, 0.5f, 0.25f, 1}, afLow[4] = {0, 0, 0, 0}, afHigh[4] = {1, 1, 1, 1};
  // The second argument hides the attribute. The arrays are the value, then the low and the high
  // end of its range, with four components each.
  ASSERT_TRUE(kAttributes.AddAttribute_Color("Tint", true, 4, afColour, afLow, afHigh));
  ASSERT_TRUE(kAttributes.AddAttribute_Texture("Detail", false, 3, "detail.dds"));
  // Goes into the global list, so the description must not show it.
  ASSERT_TRUE(m_spShader->GetGlobalAttributeList().AddAttribute_Float("Wind", false, 1, 0, 0));
  NSBImplementation* pkFirst = AddImplementation("First", 0, 0xFFFF0200);
  pkFirst->ObtainRequirements()->m_uiBonesPerPartition = 30;
  pkFirst->ObtainRequirements()->m_bSoftwareVPAcceptable = true;
  pkFirst->SetDescription("two passes");
  // The shader's summary is widened from a requirement set once its fields are filled in. The
  // version and the 30 bones per partition expected of the description come from the first set.
  m_spShader->WidenSummary(*pkFirst->GetRequirements());
  // Number 1 is left free on purpose. The description counts two implementations but finds them by
  // number, so 2 gives Third and 1 gives null.
  NSBImplementation* pkThird = m_spShader->FindImplementation("Third", true, 2);
  pkThird->ObtainRequirements()->m_uiPlatformFlags = 0x8;
  m_spShader->WidenSummary(*pkThird->GetRequirements());

  NiShaderDescription* pkDesc = m_spShader->BuildShaderDesc();
  ASSERT_NE(pkDesc, nullptr);
  // The description is built once and the same object is handed out again, so attributes and
  // implementations are all added before the first call.
  EXPECT_EQ(m_spShader->BuildShaderDesc(), pkDesc);
  EXPECT_STREQ(pkDesc->GetName(), "Glow");
  EXPECT_EQ(pkDesc->GetMaxPixelShaderVersion(), 0xFFFF0200u);
  EXPECT_EQ(pkDesc->GetBonesPerPartition(), 30u);
  EXPECT_EQ(pkDesc->GetImplementationCount(), 2u);
  ASSERT_NE(pkDesc->GetImplementation(2), nullptr);
  EXPECT_STREQ(pkDesc->GetImplementation(2)->GetName(), "Third");
  EXPECT_EQ(pkDesc->GetImplementation(2)->GetPlatformFlags(), 0x8u);
  EXPECT_EQ(pkDesc->GetImplementation(1), nullptr);
  EXPECT_STREQ(pkDesc->GetImplementation(0)->GetDescription(), "two passes");

  // Only the shader's own attributes, with values and ranges.
  ASSERT_EQ(pkDesc->GetAttributeCount(), 3u);
  EXPECT_EQ(pkDesc->FindAttribute("Wind"), nullptr);
  // FindAttribute returns a more general type, and the typed values and ranges are reached through
  // the cast.
  auto* pkGloss = dynamic_cast<NiShaderAttributeInfo*>(pkDesc->FindAttribute("Gloss"));
  ASSERT_NE(pkGloss, nullptr);
  float fValue = 0, fLow = 0, fHigh = 0;
  ASSERT_TRUE(pkGloss->GetValue_Float(fValue));
  EXPECT_EQ(fValue, 0.5f);
  ASSERT_TRUE(pkGloss->GetRange_Float(fLow, fHigh));
  EXPECT_EQ(fHigh, 2.0f);
  EXPECT_STREQ(pkGloss->GetDescription(), "shine");
  auto* pkTint = dynamic_cast<NiShaderAttributeInfo*>(pkDesc->FindAttribute("Tint"));
  ASSERT_NE(pkTint, nullptr);
  EXPECT_TRUE(pkTint->IsHidden());
  EXPECT_TRUE(pkTint->IsRanged());
  float afRead[4] = {};
  ASSERT_TRUE(pkTint->GetValue_ColorA(afRead));
  EXPECT_EQ(afRead[2], 0.25f);
  auto* pkDetail = dynamic_cast<NiShaderAttributeInfo*>(pkDesc->FindAttribute("Detail"));
  ASSERT_NE(pkDetail, nullptr);
  uint32_t uiSlot = 0;
  const char* pcTexture = nullptr;
  // A texture attribute has two values, the slot number and the file name.
  ASSERT_TRUE(pkDetail->GetValue_Texture(uiSlot, pcTexture));
  EXPECT_EQ(uiSlot, 3u);
  EXPECT_STREQ(pcTexture, "detail.dds");

  // An attribute bound constant takes its value from the description.
  pkFirst->ObtainVertexConstantMap()->AddEntry("Gloss", 0x30000000 | 4, 0, 0, 1, "", 0, 0, nullptr);
  NiPointer<NiBinaryShader> spBinary = m_spShader->GetD3DShader(m_spRenderer, 0);
  ASSERT_NE(spBinary, nullptr);
  ASSERT_NE(spBinary->GetVertexConstantMap(), nullptr);
  NiConstantMapEntry* pkEntry = spBinary->GetVertexConstantMap()->FindEntry(NiFixedString("Gloss"));
  ASSERT_NE(pkEntry, nullptr);
  EXPECT_EQ(*static_cast<const float*>(pkEntry->GetDataSource()), 0.5f);
}

TEST_F(NSBShaderEngineTest, MatrixAttributeConstantTakesTheWholeMatrix) {
  // Sixteen different values, so the checks of the first and last element show that the copy
  // starts and ends in the right place.
  const float afWarp[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  ASSERT_TRUE(m_spShader->GetAttributeList().AddAttribute_Matrix4("Warp", false, afWarp));
  NSBImplementation* pkImpl = AddImplementation("Warped", 0, m_kCaps.pixel.current);
  // The low bits name the attribute type. The 4 is the register count: sixteen floats at four to a
  // register.
  pkImpl->ObtainVertexConstantMap()->AddEntry("Warp", 0x30000000 | NiShaderAttributeInfo::ATTRIB_MATRIX4, 0, 0, 4,
                                              "", 0, 0, nullptr);
  // Builds the description that supplies the matrix before the shader is asked for.
  ASSERT_NE(m_spShader->BuildShaderDesc(), nullptr);
  NiPointer<NiBinaryShader> spBinary = m_spShader->GetD3DShader(m_spRenderer, 0);
  ASSERT_NE(spBinary, nullptr);
  ASSERT_NE(spBinary->GetVertexConstantMap(), nullptr);
  NiConstantMapEntry* pkEntry = spBinary->GetVertexConstantMap()->FindEntry(NiFixedString("Warp"));
  ASSERT_NE(pkEntry, nullptr);
  ASSERT_NE(pkEntry->GetDataSource(), nullptr);
  const auto* pfSent = static_cast<const float*>(pkEntry->GetDataSource());
  EXPECT_EQ(pfSent[0], 1.0f);
  EXPECT_EQ(pfSent[15], 16.0f);
}

TEST(NSBAttributeDesc, ValuelessTypesGiveNoDescription) {
  NSBAttributeEntry kEntry;
  kEntry.SetName("Nothing");
  // An entry that has a name but was never given a value has no type to describe, so callers must
  // expect null.
  EXPECT_EQ(kEntry.CreateShaderAttributeDesc(), nullptr);
  const float afMatrix[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  kEntry.SetValue_Matrix3(afMatrix);
  NiPointer<NiShaderAttributeInfo> spInfo = kEntry.CreateShaderAttributeDesc();
  ASSERT_NE(spInfo, nullptr);
  float afRead[9] = {};
  ASSERT_TRUE(spInfo->GetValue_Matrix3(afRead));
  // The last of the nine elements shows that the whole 3x3 matrix went across.
  EXPECT_EQ(afRead[8], 9.0f);
}

// The shader set-up: the error report, the program folders, the text-shader
// parser and the two libraries, in that order; shader files that are
// missing never stop it.
#include <gtest/gtest.h>

#include <string>

#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/ShaderHelper.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/shaderlib/NSBShaderLib.h"
#include "engine/shaderlib/NiD3DXEffectShaderLib.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// About the smallest effect that the library can load: one technique whose vertex shader hands the
// position through.
const char kSetUpEffect[] =
    "float4 SetUpVS(float4 p : POSITION) : POSITION { return p; }\n"
    "technique Plain { pass { VertexShader = compile vs_1_1 SetUpVS(); } }\n";

class ShaderHelperTest : public ::testing::Test {
 protected:
  ShaderHelperTest() : m_kShaders(64, 64, false) {}
  // Looks the library up by name in the factory shared by the whole process. The result is null
  // when none is registered under that name, so callers check it before casting.
  static NiShaderLibrary* Library(const char* pcName) {
    return NiShaderFactory::GetInstance()->FindLibrary(NiFixedString(pcName));
  }

  rendertest::ShaderRenderer m_kShaders;
  // Members are initialised in the order of declaration, so this reference has to stay below
  // m_kShaders, which it is taken from.
  vtest::ClientRenderer& m_kRenderer = m_kShaders.Client();
  vtest::TempDir m_kDir;
};

TEST_F(ShaderHelperTest, FoldersParserAndBothLibrariesAreSetUpInOrder) {
  // The text shader is copied into the temporary folder because the parser writes its binary
  // output next to the source.
  const vtest::Bytes kText = vtest::Fixture("engine/shaderlib/tests/data/glow.nsf");
  vtest::WriteFile(m_kDir / "shaders/glow.nsf", std::string(kText.begin(), kText.end()));
  vtest::WriteFile(m_kDir / "shaders/plain.fx", kSetUpEffect);
  const std::string kShaders = m_kDir / "shaders/";
  // One folder in two spellings, differing in slashes and in case. It is kept once, with
  // backslashes and the letter case of the first spelling.
  const char* apcPrograms[] = {"../Shader/DX9/", "..\\shader\\dx9\\"};
  const char* apcShaders[] = {kShaders.c_str()};
  // Created before the set-up so that a message box raised during it would be recorded.
  rendertest::MessageBoxes kBoxes;
  ShaderHelper kHelper;
  ASSERT_TRUE(kHelper.SetupShaderSystem(apcPrograms, 2, apcShaders, 1));
  EXPECT_TRUE(kBoxes.Captions().empty());
  // The parser ran before the binary library, which found its output.
  EXPECT_FALSE(vtest::ReadFile(m_kDir / "shaders/Glow.NSB").empty());
  ASSERT_NE(Library("NSBShaderLib"), nullptr);
  // The cast is unchecked and relies on the name alone, so the null check above has to come first.
  EXPECT_NE(static_cast<NSBShaderLib*>(Library("NSBShaderLib"))->GetNSBShader("Glow"), nullptr);
  ASSERT_NE(Library("NiD3DXEffectShaderLib"), nullptr);
  EXPECT_EQ(static_cast<NiD3DXEffectShaderLib*>(Library("NiD3DXEffectShaderLib"))->GetRenderer(),
            m_kRenderer.Renderer());
  EXPECT_EQ(static_cast<NSBShaderLib*>(Library("NSBShaderLib"))->GetRenderer(), m_kRenderer.Renderer());
  int iMatches = 0;
  NiD3DShaderProgramFactory* pkPrograms = NiD3DShaderProgramFactory::GetInstance();
  // The factory remembers the position between the two calls, and a null pointer ends the walk.
  // The folders must not be changed inside the loop.
  for (const char* pcFolder = pkPrograms->GetFirstProgramDirectory(); pcFolder;
       pcFolder = pkPrograms->GetNextProgramDirectory())
    iMatches += std::string(pcFolder) == "..\\Shader\\DX9\\";
  EXPECT_EQ(iMatches, 1) << "one folder given twice is kept once";
  // The factory is shared by the process, so the folders added here would still be there for later
  // tests.
  pkPrograms->RemoveAllProgramDirectories();
}

TEST_F(ShaderHelperTest, EmptyFoldersAreReportedAndTheSetUpGoesOn) {
  // The log has to be open before the set-up runs, since the reports are written during the call.
  rendertest::ChannelLog kLog(12);
  const std::string kEmpty = m_kDir.Path() + "/";
  const char* apcShaders[] = {kEmpty.c_str()};
  ShaderHelper kHelper;
  // The parser and both libraries find nothing here, yet the result is true: a folder without
  // shaders counts as a report, not as a failure.
  EXPECT_TRUE(kHelper.SetupShaderSystem(nullptr, 0, apcShaders, 1));
  const std::string kText = kLog.Text();
  // Each a line of its own.
  const size_t stParser = kText.find("[QdOutputDebugString] NSF parser library failed to parse any shaders!\n");
  const size_t stBinary = kText.find("[QdOutputDebugString] NSB shader library failed to load any shaders!\n");
  const size_t stEffects = kText.find("[QdOutputDebugString] FX shader library failed to load any shaders!\n");
  ASSERT_NE(stParser, std::string::npos);
  ASSERT_NE(stBinary, std::string::npos);
  ASSERT_NE(stEffects, std::string::npos);
  // All three reports are in one text, so comparing their positions proves the order: parser,
  // binary library, effect library.
  EXPECT_LT(stParser, stBinary);
  EXPECT_LT(stBinary, stEffects);
}

TEST_F(ShaderHelperTest, EveryShaderErrorIsReportedThroughQdError) {
  rendertest::ChannelLog kLog(8);
  rendertest::MessageBoxes kBoxes;
  ShaderHelper kHelper;
  // Called without any folders, the set-up still installs the error callback, which the two
  // reports below depend on.
  kHelper.SetupShaderSystem(nullptr, 0, nullptr, 0);
  NiShaderFactory::ReportError(1, true, "first");
  NiShaderFactory::ReportError(1, false, "second");
  // One report per error.
  EXPECT_EQ(kBoxes.Captions(),
            (std::vector<std::string>{"ShaderHelper::ShaderErrorCallback", "ShaderHelper::ShaderErrorCallback"}));
  const std::string kText = kLog.Text();
  // The callback prints the message, then the error number, then the flag as 1 or 0. The two
  // reports differ in their flag to show that it is passed through.
  EXPECT_NE(kText.find("[ShaderHelper] Shader Error first, 1, 1"), std::string::npos);
  EXPECT_NE(kText.find("[ShaderHelper] Shader Error second, 1, 0"), std::string::npos);
}

TEST_F(ShaderHelperTest, ChangeShaderPicksTheGlowVariantAndFallsBackToTheNamedShader) {
  // Both techniques use the same vertex shader, so only their names tell them apart. The glow
  // variant is the asked name with _Glow added.
  vtest::WriteFile(m_kDir / "lit.fx",
                   "float4 LitVS(float4 p : POSITION) : POSITION { return p; }\n"
                   "technique Lit { pass { VertexShader = compile vs_1_1 LitVS(); } }\n"
                   "technique Lit_Glow { pass { VertexShader = compile vs_1_1 LitVS(); } }\n");
  const std::string kShaders = m_kDir.Path() + "/";
  const char* apcShaders[] = {kShaders.c_str()};
  ShaderHelper kHelper;
  kHelper.SetupShaderSystem(nullptr, 0, apcShaders, 1);
  NiPointer<NiNode> spRoot = new NiNode;
  NiTriShape* pkGlowing = rendertest::PlainTriangle("glowing", 0, 0);
  auto* pkTexturing = new NiTexturingProperty;
  // The map has no texture. Its presence, and whether it is enabled, is enough to choose the glow
  // variant.
  pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, new NiTexturingProperty::Map(nullptr, 0));
  pkGlowing->AttachProperty(pkTexturing);
  NiTriShape* pkPlain = rendertest::PlainTriangle("plain", 0, 0);
  spRoot->AttachChild(pkGlowing);
  spRoot->AttachChild(pkPlain);
  // Passes the attached texturing property down to the geometry's state before a shader is chosen
  // from it.
  spRoot->UpdateProperties();
  QdRenderUtil::ChangeShader(spRoot, "Lit");
  // A negative index means that no material is active. The empty name then fails the comparison
  // instead of reading a slot that does not exist.
  auto ActiveName = [](NiGeometry* pkGeometry) {
    const int32_t iActive = pkGeometry->GetActiveMaterialIndex();
    return iActive < 0 ? std::string()
                       : std::string(pkGeometry->GetMaterialSlot(static_cast<uint32_t>(iActive)).GetMaterial()->GetName());
  };
  EXPECT_EQ(ActiveName(pkGlowing), "Lit_Glow");
  EXPECT_EQ(ActiveName(pkPlain), "Lit");
  // A disabled map counts as no map, so the same call now replaces Lit_Glow with Lit on this
  // shape. The switch is made on the map itself and takes effect without another UpdateProperties.
  pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->SetEnabled(false);
  QdRenderUtil::ChangeShader(spRoot, "Lit");
  EXPECT_EQ(ActiveName(pkGlowing), "Lit");
}

}  // namespace

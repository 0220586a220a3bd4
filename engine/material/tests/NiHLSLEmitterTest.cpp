/*
 * Builds small material graphs and checks the HLSL text that evaluating them hands to a test
 * cache. Each test adds producer, fragment and consumer nodes through the fixture helpers, binds
 * their resources, and then evaluates, because the bindings must be in place before any text can
 * be written. The cache records generated programs and failed names, and the tests read both lists
 * after evaluation. One test compares a whole program character by character, while the others
 * search for the few lines that their rule decides.
 */
#include <gtest/gtest.h>

#include "engine/material/NiHLSLEmitter.h"
#include "engine/material/NiMaterialFragmentNode.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"
#include "engine/material/tests/MaterialTestCache.h"

namespace {

// Two slashes and 75 dashes make a line of 77 characters plus the newline. The layout test
// compares it exactly, so the length matters.
const std::string kEmitterTestDivider = "//" + std::string(75, '-') + "\n";

// Gives the banner before each section: divider, title with a colon, divider, blank line. Tests
// also join two banners to show that nothing stands between them.
std::string EmitterTestHeader(const char* pcTitle) {
  return kEmitterTestDivider + "// " + pcTitle + ":\n" + kEmitterTestDivider + "\n";
}

// Leaves the semantic unset unless one is given, which suits fragment parameters that are bound by
// variable name. Stage inputs and outputs pass a semantic, since the struct members need one.
NiMaterialNode::ResourceDescription EmitterTestResource(const char* pcType, const char* pcVariable,
                                                        const char* pcSemantic = nullptr, uint32_t uiCount = 1) {
  NiMaterialNode::ResourceDescription kDescription;
  kDescription.kType = pcType;
  kDescription.kSemantic = pcSemantic;
  kDescription.kVariable = pcVariable;
  kDescription.uiCount = uiCount;
  return kDescription;
}

// Holds one cache and one graph per test. The fixture keeps its own pointer to the cache, so a
// test can read what the graph recorded there.
class HLSLEmitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spCache = new MaterialTestCache;
    m_spGraph = new NiMaterialGraph(m_spCache);
  }

  // Makes a fragment with one code block and adds it to the graph. The default target list covers
  // a vertex and a pixel target, so a test that wants a fragment to be unusable in one stage
  // passes a narrower list. The returned raw pointer is for wiring up bindings; the graph holds
  // the node.
  NiMaterialFragmentNode* Fragment(const char* pcName, const char* pcBody, const char* pcTarget = "vs_1_1/ps_2_0") {
    NiMaterialFragmentNode* pkFragment = new NiMaterialFragmentNode;
    pkFragment->SetName(pcName);
    pkFragment->SetType("Vertex/Pixel");
    // With no description the function is expected without a comment block; the layout test sets
    // one to see it written.
    pkFragment->SetDescription(nullptr);
    NiFragmentCode* pkBlock = new NiFragmentCode;
    pkBlock->SetLanguage("hlsl/Cg");
    pkBlock->SetPlatform("DX9/Xenon/PS3");
    pkBlock->SetTarget(pcTarget);
    pkBlock->SetText(pcBody);
    pkFragment->AddCodeBlock(pkBlock);
    m_spGraph->AddNode(pkFragment);
    return pkFragment;
  }

  // A float-to-float fragment "In" -> "Out".
  NiMaterialFragmentNode* PassFragment(const char* pcName) {
    // Parameters go in the order inputs, then outputs, and calls pass their arguments in that
    // order, as in "B(Out_CallOut0, Out_CallOut1)".
    NiMaterialFragmentNode* pkFragment = Fragment(pcName, "    Out = In;");
    pkFragment->AddInputResource(EmitterTestResource("float", "In"));
    pkFragment->AddOutputResource(EmitterTestResource("float", "Out"));
    return pkFragment;
  }

  NiMaterialNode* Producer(const char* pcName, const char* pcKind) {
    NiMaterialNode* pkNode = new NiMaterialResourceProducerNode(pcName, pcKind);
    m_spGraph->AddNode(pkNode);
    return pkNode;
  }

  NiMaterialNode* Consumer(const char* pcName) {
    NiMaterialNode* pkNode = new NiMaterialResourceConsumerNode(pcName, "Vertex");
    m_spGraph->AddNode(pkNode);
    return pkNode;
  }

  // Returns the text only if this call added an entry to the cache. Comparing the size before and
  // after keeps a failed evaluation from returning the text of an earlier one; it gives an empty
  // string instead. The program and the uniform list stay in the fixture for further checks.
  std::string Evaluate() {
    size_t stBefore = m_spCache->m_kGenerated.size();
    m_spProgram = m_spGraph->Evaluate("Key", 0, m_kUniforms);
    return m_spCache->m_kGenerated.size() > stBefore ? m_spCache->m_kGenerated.back().kText : std::string();
  }

  NiPointer<MaterialTestCache> m_spCache;
  NiPointer<NiMaterialGraph> m_spGraph;
  NiMaterialUniformArray m_kUniforms{0, 1};
  NiMaterialProgramPtr m_spProgram;
};

// Follows one position from vertex input through a fragment to the stage output. The call takes
// the source's names, not the parameter's: World receives g_World, and WorldPos is written
// straight to Out.PosProjected, so no local is declared.
TEST_F(HLSLEmitterTest, TransformedPositionProgramHasTheFixedLayout) {
  NiMaterialNode* pkIn = Producer("VertexIn", "Vertex");
  NiMaterialNode* pkUniforms = Producer("Uniforms", "Uniform");
  NiMaterialNode* pkOut = Consumer("VertexOut");
  pkIn->AddOutputResource(EmitterTestResource("float3", "Position", "Position"));
  pkUniforms->AddOutputResource(EmitterTestResource("float4x4", "g_World", "WorldMatrix"));
  pkOut->AddInputResource(EmitterTestResource("float4", "PosProjected", "Position"));
  NiMaterialFragmentNode* pkTransform =
      Fragment("TransformPosition", "    WorldPos = mul(float4(Position, 1.0), World);");
  pkTransform->SetDescription("Transforms a position.");
  pkTransform->AddInputResource(EmitterTestResource("float3", "Position", "Position"));
  pkTransform->AddInputResource(EmitterTestResource("float4x4", "World", "WorldMatrix"));
  pkTransform->AddOutputResource(EmitterTestResource("float4", "WorldPos", "Position"));
  ASSERT_TRUE(m_spGraph->AddBinding("Position", pkIn, "Position", pkTransform));
  ASSERT_TRUE(m_spGraph->AddBinding("g_World", pkUniforms, "World", pkTransform));
  ASSERT_TRUE(m_spGraph->AddBinding("WorldPos", pkTransform, "PosProjected", pkOut));

  // The order is constants, functions, input struct, output struct, Main. Whitespace counts here:
  // the blank line before each closing brace of a struct, the tab before the call comment and the
  // divider that ends the functions section are all part of the comparison.
  std::string kExpected =
      EmitterTestHeader("Constant variables") + "float4x4 g_World;\n" + EmitterTestHeader("Functions") +
      "/*\nTransforms a position.\n*/\n"
      "\nvoid TransformPosition(float3 Position,\n    float4x4 World,\n    out float4 WorldPos)\n"
      "{\n    WorldPos = mul(float4(Position, 1.0), World);\n}\n" +
      kEmitterTestDivider + EmitterTestHeader("Input") + "struct Input\n{\n    float3 Position : POSITION0;\n\n};\n\n" +
      EmitterTestHeader("Output") + "struct Output\n{\n    float4 PosProjected : POSITION0;\n\n};\n\n" +
      EmitterTestHeader("Main()") +
      "Output Main(Input In)\n{\n    Output Out;\n"
      "\t// Function call #0\n"
      "    TransformPosition(In.Position, g_World, Out.PosProjected);\n\n"
      "    return Out;\n}\n\n";
  EXPECT_EQ(Evaluate(), kExpected);
  ASSERT_TRUE(m_spProgram);
  // Only the uniform producer's resource reaches the uniform list; the vertex input Position does
  // not.
  ASSERT_EQ(m_kUniforms.GetSize(), 1u);
  EXPECT_STREQ(m_kUniforms.GetAt(0)->GetVariable(), "g_World");
  EXPECT_EQ(m_spCache->m_kGenerated.back().kName, "Key");
}

// Starting from C, A, B, the first pass can place only A, the next B, and the last C. The number
// in a local's name is that of the call which writes it, so B reads Out_CallOut0 and writes
// Out_CallOut1.
TEST_F(HLSLEmitterTest, CallsFollowTheOrderingPasses) {
  // Added C, A, B with A -> B -> C: each waits for its source.
  NiMaterialFragmentNode* pkC = PassFragment("C");
  NiMaterialFragmentNode* pkA = PassFragment("A");
  NiMaterialFragmentNode* pkB = PassFragment("B");
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkA, "In", pkB));
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkB, "In", pkC));
  std::string kText = Evaluate();
  EXPECT_NE(kText.find("\t// Function call #0\n    float Out_CallOut0;\n    A("), std::string::npos) << kText;
  EXPECT_NE(kText.find("\t// Function call #1\n    float Out_CallOut1;\n    B(Out_CallOut0, Out_CallOut1);"),
            std::string::npos);
  EXPECT_NE(kText.find("\t// Function call #2\n    float Out_CallOut2;\n    C(Out_CallOut1, Out_CallOut2);"),
            std::string::npos);
}

// The expected order is F1, F3, F2, although no fragment depends on another. Once F1 is taken, F2
// moves into its place, which the scan has already passed, so F3 is looked at next and F2 has to
// wait. Changing how the list is walked would change the generated text.
TEST_F(HLSLEmitterTest, ANodeMovingIntoAFreedPlaceWaitsForTheNextPass) {
  PassFragment("F1");
  PassFragment("F2");
  NiMaterialFragmentNode* pkF3 = PassFragment("F3");
  NiMaterialNode* pkOut = Consumer("VertexOut");
  pkOut->AddInputResource(EmitterTestResource("float", "FogOut", "Fog"));
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkF3, "FogOut", pkOut));
  std::string kText = Evaluate();
  // Unbound inputs without a default are left empty.
  EXPECT_NE(kText.find("\t// Function call #0\n    float Out_CallOut0;\n    F1(, Out_CallOut0);"), std::string::npos)
      << kText;
  // F3 writes its bound stage output directly and needs no local. It still uses up number 1, so
  // the next local is Out_CallOut2. F1 and F2 feed nothing and are called all the same.
  EXPECT_NE(kText.find("\t// Function call #1\n    F3(, Out.FogOut);"), std::string::npos);
  EXPECT_NE(kText.find("\t// Function call #2\n    float Out_CallOut2;\n    F2(, Out_CallOut2);"), std::string::npos);
}

TEST_F(HLSLEmitterTest, UnboundInputsPassTheirDefaultAndLongCallsWrap) {
  NiMaterialFragmentNode* pkFirst = PassFragment("First");
  NiMaterialFragmentNode* pkLong = Fragment("CalculateSomethingLong", "    Result = Offset;");
  NiMaterialNode::ResourceDescription kOffset = EmitterTestResource("float", "Offset");
  NiMaterialResource* pkOffset = pkLong->AddInputResource(kOffset);
  // The default carries its own parentheses, and the type is put in front of it: "float" and
  // "(0.05)" become "float(0.05)". It is set after the resource was added, so it must be set on
  // the resource the node holds.
  pkOffset->SetDefaultValue("(0.05)");
  pkLong->AddInputResource(EmitterTestResource("float", "A_Rather_Long_Parameter_Name"));
  pkLong->AddOutputResource(EmitterTestResource("float", "Result_Of_The_Long_Calculation"));
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkFirst, "A_Rather_Long_Parameter_Name", pkLong));
  std::string kText = Evaluate();
  // "    CalculateSomethingLong(" is 27 columns; "float(0.05)" ends at 38, the
  // local "Out_CallOut0" at 52, and the 39-character output would reach 93.
  EXPECT_NE(kText.find("    float Result_Of_The_Long_Calculation_CallOut1;\n"
                       "    CalculateSomethingLong(float(0.05), Out_CallOut0, \n"
                       "        Result_Of_The_Long_Calculation_CallOut1);\n"),
            std::string::npos)
      << kText;
}

// The members were added as two TexCoords, Normal, BlendWeight and come out as BlendWeight,
// Normal, TexCoord. Numbers restart at 0 for each semantic word, and equal words keep the order in
// which they were added, giving TEXCOORD0 and TEXCOORD1.
TEST_F(HLSLEmitterTest, MembersSortBySemanticRankAndNumberPerWord) {
  NiMaterialNode* pkIn = Producer("VertexIn", "Vertex");
  NiMaterialNode* pkUniforms = Producer("Uniforms", "Uniform");
  NiMaterialNode* pkOut = Consumer("VertexOut");
  pkIn->AddOutputResource(EmitterTestResource("float2", "UVSet0", "TexCoord"));
  pkIn->AddOutputResource(EmitterTestResource("float2", "UVSet1", "TexCoord"));
  pkIn->AddOutputResource(EmitterTestResource("float3", "Normal", "Normal"));
  // The count of 4 does not appear in the input struct, whereas the uniform's count of 30 below
  // becomes an array size. Only UVSet1 is bound in this test, yet the other inputs and g_Bones are
  // declared too.
  pkIn->AddOutputResource(EmitterTestResource("float4", "Weights", "BlendWeight", 4));
  pkUniforms->AddOutputResource(EmitterTestResource("float4x3", "g_Bones", "SkinBoneMatrix", 30));
  pkOut->AddInputResource(EmitterTestResource("float2", "UVSet0", "TexCoord"));
  ASSERT_TRUE(m_spGraph->AddBinding("UVSet1", pkIn, "UVSet0", pkOut));
  std::string kText = Evaluate();
  EXPECT_NE(kText.find("struct Input\n{\n"
                       "    float4 Weights : BLENDWEIGHT0;\n"
                       "    float3 Normal : NORMAL0;\n"
                       "    float2 UVSet0 : TEXCOORD0;\n"
                       "    float2 UVSet1 : TEXCOORD1;\n\n};\n\n"),
            std::string::npos)
      << kText;
  EXPECT_NE(kText.find("float4x3 g_Bones[30];\n"), std::string::npos);
  // With no fragment between them, the stage input is assigned to the stage output just before the
  // return. The binding decides the source, so UVSet0 takes UVSet1 despite the matching name.
  EXPECT_NE(kText.find("    Out.UVSet0 = In.UVSet1;\n    return Out;"), std::string::npos);
}

// A constant without a variable is written as its type followed by its value; a static with a
// variable is written by that name.
TEST_F(HLSLEmitterTest, StageOutputsFedByStaticsTakeTheirValue) {
  NiMaterialNode* pkStatics = Producer("Statics", "Static");
  NiMaterialNode* pkOut = Consumer("VertexOut");
  NiMaterialResource* pkConstant = pkStatics->AddOutputConstant("float4", "(0.0, 0.0, 0.0, 1.0)");
  NiMaterialResource* pkNamed = pkStatics->AddOutputResource(EmitterTestResource("float", "kHalf"));
  pkOut->AddInputResource(EmitterTestResource("float4", "Tint", "Color"));
  pkOut->AddInputResource(EmitterTestResource("float", "Half", "Fog"));
  ASSERT_TRUE(m_spGraph->AddBinding(pkConstant, "Tint", pkOut));
  ASSERT_TRUE(m_spGraph->AddBinding(pkNamed, "Half", pkOut));
  std::string kText = Evaluate();
  EXPECT_NE(kText.find("    Out.Tint = float4(0.0, 0.0, 0.0, 1.0);\n    Out.Half = kHalf;\n"), std::string::npos)
      << kText;
  // Statics declare nothing.
  EXPECT_NE(kText.find(EmitterTestHeader("Constant variables") + EmitterTestHeader("Functions")), std::string::npos);
}

// Two nodes with the same code need one function but two calls. One output feeding two stage
// outputs is written by the call into FogOut and then copied to FogCopy.
TEST_F(HLSLEmitterTest, OneFunctionPerFragmentAndOneAssignmentPerStageOutput) {
  NiMaterialFragmentNode* pkFirst = PassFragment("Twice");
  NiMaterialNode* pkSecond = pkFirst->Clone();  // shares the code block
  m_spGraph->AddNode(pkSecond);
  NiMaterialNode* pkOut = Consumer("VertexOut");
  pkOut->AddInputResource(EmitterTestResource("float", "FogOut", "Fog"));
  pkOut->AddInputResource(EmitterTestResource("float", "FogCopy", "Fog"));
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkFirst, "In", pkSecond));
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkSecond, "FogOut", pkOut));
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkSecond, "FogCopy", pkOut));
  std::string kText = Evaluate();
  // The first and last match are at the same position when the text holds a single definition.
  EXPECT_EQ(kText.find("void Twice("), kText.rfind("void Twice(")) << kText;
  EXPECT_NE(kText.find("    Twice(, Out_CallOut0);"), std::string::npos);
  EXPECT_NE(kText.find("    Twice(Out_CallOut0, Out.FogOut);"), std::string::npos);
  // The second stage output is not left unassigned.
  EXPECT_NE(kText.find("    Out.FogCopy = Out.FogOut;\n"), std::string::npos);
  // The call already wrote FogOut, so a separate assignment to it would be redundant.
  EXPECT_EQ(kText.find("    Out.FogOut = "), std::string::npos);
}

// Calls the graph directly, because it needs the returned pointer and a different name for each
// failing case. Reset between the cases keeps nodes and bindings of one from affecting the next.
TEST_F(HLSLEmitterTest, GraphsThatCannotBeWrittenFailTheirName) {
  // No binding: nothing happens, the list stays as it was.
  m_kUniforms.SetAtGrow(0, new NiMaterialResource);
  PassFragment("Lonely");
  EXPECT_EQ(m_spGraph->Evaluate("Key", 0, m_kUniforms), nullptr);
  EXPECT_EQ(m_kUniforms.GetSize(), 1u);
  EXPECT_TRUE(m_spCache->m_kFailed.empty());

  // A cycle.
  m_spGraph->Reset();
  NiMaterialFragmentNode* pkA = PassFragment("A");
  NiMaterialFragmentNode* pkB = PassFragment("B");
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkA, "In", pkB));
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkB, "In", pkA));
  EXPECT_EQ(m_spGraph->Evaluate("Cycle", 0, m_kUniforms), nullptr);
  EXPECT_EQ(m_spCache->m_kFailed.count("Cycle"), 1u);

  // A binding from a node outside the graph.
  m_spGraph->Reset();
  NiPointer<NiMaterialFragmentNode> spOutside = new NiMaterialFragmentNode;
  NiMaterialResource* pkForeign = spOutside->AddOutputResource(EmitterTestResource("float", "Out"));
  NiMaterialFragmentNode* pkInside = PassFragment("Inside");
  // A ready-made link is accepted even though its source node was never added to this graph. The
  // problem shows only at evaluation, which then fails the name.
  ASSERT_TRUE(
      m_spGraph->AddBinding(new NiMaterialNodeLink(pkForeign, spOutside, pkInside->GetInputResource(0), pkInside)));
  EXPECT_EQ(m_spGraph->Evaluate("Foreign", 0, m_kUniforms), nullptr);
  EXPECT_EQ(m_spCache->m_kFailed.count("Foreign"), 1u);

  // A pixel-only fragment in a vertex program.
  m_spGraph->Reset();
  NiMaterialFragmentNode* pkPixel = Fragment("PixelOnly", "    Out = In;", "ps_2_0");
  pkPixel->AddInputResource(EmitterTestResource("float", "In"));
  // Feed has a block for both stages and supplies the binding, so the evaluation gets far enough
  // to look for PixelOnly's block.
  NiMaterialFragmentNode* pkFeed = PassFragment("Feed");
  ASSERT_TRUE(m_spGraph->AddBinding("Out", pkFeed, "In", pkPixel));
  EXPECT_EQ(m_spGraph->Evaluate("NoBlock", 0, m_kUniforms), nullptr);
  EXPECT_EQ(m_spCache->m_kFailed.count("NoBlock"), 1u);
  // Covers all the cases above: none of them reached the point of handing text to the cache.
  EXPECT_TRUE(m_spCache->m_kGenerated.empty());
}

}  // namespace

/*
 * Checks the material graph's binding rules and lookups, the copying of nodes, and how a fragment
 * library and its fragments hand out code blocks. The graph tests share a fixture with one
 * producer and one consumer, whose resources differ in width so that bindings can succeed or fail
 * by type. Bindings and nodes are found by position, so the order in which a test adds them
 * decides the indices it expects. The node and library tests need no graph and build their own
 * objects.
 */
#include "engine/material/NiMaterialGraph.h"

#include <gtest/gtest.h>

#include "engine/material/NiFragmentLibrary.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"
#include "engine/material/tests/MaterialTestCache.h"

namespace {

// Gives each resource the same semantic, so type and variable name are what tell the test
// resources apart.
NiMaterialNode::ResourceDescription GraphTestDescription(const char* pcType, const char* pcVariable) {
  NiMaterialNode::ResourceDescription kDescription;
  kDescription.kType = pcType;
  kDescription.kSemantic = "Position";
  kDescription.kVariable = pcVariable;
  return kDescription;
}

// Offers a float4 and a float3 output and a float3 and a float4 input. The raw resource pointers
// belong to the two nodes, which the fixture holds as well as the graph, so they stay valid after
// the graph is reset.
class MaterialGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spGraph = new NiMaterialGraph(new MaterialTestCache);
    m_spIn = new NiMaterialResourceProducerNode("VertexIn", "Vertex");
    m_spOut = new NiMaterialResourceConsumerNode("VertexOut", "Vertex");
    m_spGraph->AddNode(m_spIn);
    m_spGraph->AddNode(m_spOut);
    // Resources are added after the nodes joined the graph; bindings find them because the graph
    // holds these same nodes.
    m_pkPos4 = m_spIn->AddOutputResource(GraphTestDescription("float4", "Pos4"));
    m_pkPos3 = m_spIn->AddOutputResource(GraphTestDescription("float3", "Pos3"));
    m_pkIn3 = m_spOut->AddInputResource(GraphTestDescription("float3", "In3"));
    m_pkIn4 = m_spOut->AddInputResource(GraphTestDescription("float4", "In4"));
  }

  NiPointer<NiMaterialGraph> m_spGraph;
  NiMaterialNodePtr m_spIn;
  NiMaterialNodePtr m_spOut;
  NiMaterialResource* m_pkPos4 = nullptr;
  NiMaterialResource* m_pkPos3 = nullptr;
  NiMaterialResource* m_pkIn3 = nullptr;
  NiMaterialResource* m_pkIn4 = nullptr;
};

// A float vector may feed one of equal or smaller width: float4 to float3 binds, float3 to float4
// does not. The narrowing applies to float vectors alone, so int4 does not feed int, and float4x4
// feeds only its own type. Case matters, as "Float4" shows.
TEST_F(MaterialGraphTest, TypeRulesLetWiderFloatsFeedNarrowerOnes) {
  struct TypeCase {
    const char* pcOutput;
    const char* pcInput;
    bool bBinds;
  };
  const TypeCase akGraphTypeCases[] = {
      {"float4", "float3", true},   {"float4", "float", true},     {"float3", "float4", false},
      {"float2", "float", true},    {"float", "float2", false},    {"float4x4", "float4x4", true},
      {"int", "float", false},      {"Float4", "float3", false},   {"sampler2D", "sampler2D", true},
      {"float4x4", "float4", false}, {"int4", "int", false},
  };
  for (const TypeCase& kCase : akGraphTypeCases) {
    EXPECT_EQ(m_spGraph->CanBindTypes(kCase.pcOutput, kCase.pcInput), kCase.bBinds)
        << kCase.pcOutput << " -> " << kCase.pcInput;
  }
}

// Goes through binding by name, by pointer and by a mix of both. A refused binding takes no index,
// so the four accepted ones are numbered 0 to 3 in the order of the calls.
TEST_F(MaterialGraphTest, BindingFormsFindResourcesAndRefuseWithoutChange) {
  EXPECT_TRUE(m_spGraph->AddBinding("Pos4", m_spIn, "In3", m_spOut));
  EXPECT_FALSE(m_spGraph->AddBinding("Pos3", m_spIn, "In4", m_spOut));  // narrower into wider
  EXPECT_FALSE(m_spGraph->AddBinding("Pos5", m_spIn, "In3", m_spOut));  // misspelled
  EXPECT_EQ(m_spGraph->GetBindingCount(), 1u);

  EXPECT_TRUE(m_spGraph->AddBinding(m_pkPos4, m_pkIn4));
  EXPECT_TRUE(m_spGraph->AddBinding("Pos3", m_spIn, m_pkIn3));
  // In3 now has three bindings, since the graph accepts more than one for the same input.
  EXPECT_TRUE(m_spGraph->AddBinding(m_pkPos4, "In3", m_spOut));
  EXPECT_FALSE(m_spGraph->AddBinding(m_pkPos4, nullptr));
  NiPointer<NiMaterialResource> spLoose = new NiMaterialResource;  // held by no node
  // The type would fit, which leaves the missing owner as the reason for the refusals below.
  spLoose->SetType("float4");
  EXPECT_FALSE(m_spGraph->AddBinding(spLoose, m_pkIn4));
  EXPECT_FALSE(m_spGraph->AddBinding("Pos4", m_spIn, spLoose));
  EXPECT_EQ(m_spGraph->GetBindingCount(), 4u);

  NiMaterialNodeLink* pkFirst = m_spGraph->GetBindingAt(0);
  EXPECT_EQ(pkFirst->GetOutputNode(), m_spIn);
  EXPECT_EQ(pkFirst->GetInputNode(), m_spOut);
  // The second argument counts among the bindings of that resource, from zero. Pos4 feeds bindings
  // 0, 1 and 3, so asking for 1 gives binding 1, asking for 2 gives binding 3, and asking for 3
  // gives null.
  EXPECT_EQ(m_spGraph->GetBindingByOutput(m_pkPos4, 1), m_spGraph->GetBindingAt(1));
  EXPECT_EQ(m_spGraph->GetBindingByOutput(m_pkPos4, 2), m_spGraph->GetBindingAt(3));
  EXPECT_EQ(m_spGraph->GetBindingByOutput(m_pkPos4, 3), nullptr);
  // In3 is fed by bindings 0, 2 and 3, so its number 1 is binding 2.
  EXPECT_EQ(m_spGraph->GetBindingByInput(m_pkIn3, 1), m_spGraph->GetBindingAt(2));
}

TEST_F(MaterialGraphTest, BindingVariablesKeepSetOnesWithoutOverwrite) {
  ASSERT_TRUE(m_spGraph->AddBinding(m_pkPos4, m_pkIn3));
  ASSERT_TRUE(m_spGraph->AddBinding(m_pkPos4, m_pkIn4));
  m_spGraph->GetBindingAt(1)->SetVariable("Kept");
  // Pos4 feeds both bindings, but without overwrite only the one that has no variable yet takes
  // the new name.
  m_spGraph->SetBindingVariablesByOutput(m_pkPos4, "New", false);
  EXPECT_STREQ(m_spGraph->GetBindingAt(0)->GetVariable(), "New");
  EXPECT_STREQ(m_spGraph->GetBindingAt(1)->GetVariable(), "Kept");
  m_spGraph->GetBindingAt(0)->SetVariable("");
  m_spGraph->SetBindingVariablesByInput(m_pkIn3, "Again", false);  // empty counts as unset
  EXPECT_STREQ(m_spGraph->GetBindingAt(0)->GetVariable(), "Again");
  // With overwrite, the name kept so far is replaced too.
  m_spGraph->SetBindingVariablesByOutput(m_pkPos4, "All", true);
  EXPECT_STREQ(m_spGraph->GetBindingAt(1)->GetVariable(), "All");
}

TEST_F(MaterialGraphTest, NodeLookupsAndReset) {
  NiMaterialNodePtr spShared = new NiMaterialNode;
  spShared->SetName("VertexIn");
  spShared->AddOutputResource(m_pkPos4);  // held by two nodes: the first added wins
  m_spGraph->AddNode(spShared);
  EXPECT_EQ(m_spGraph->GetNodeContainingResource(m_pkPos4), m_spIn);
  // Index 0 would be the fixture's node of the same name, which was added earlier.
  EXPECT_EQ(m_spGraph->GetNodeByName("VertexIn", 1), spShared);
  EXPECT_EQ(m_spGraph->GetNodeByName("VertexIn", 2), nullptr);
  EXPECT_STREQ(m_spGraph->GetPlatform(), "DX9");

  ASSERT_TRUE(m_spGraph->AddBinding(m_pkPos4, m_pkIn3));
  EXPECT_EQ(m_spGraph->Reset(), 0u);
  EXPECT_EQ(m_spGraph->GetNodeCount(), 0u);
  EXPECT_EQ(m_spGraph->GetBindingCount(), 0u);
  // The resource itself still exists, held by its nodes; the lookup fails because the graph no
  // longer has any nodes to search.
  EXPECT_EQ(m_spGraph->GetNodeContainingResource(m_pkPos4), nullptr);
}

TEST(MaterialNodeTest, ResourcesByVariableConstantsAndClones) {
  NiMaterialNodePtr spNode = new NiMaterialNode;
  spNode->SetName("Fragment");
  NiMaterialResource* pkFirst = spNode->AddInputResource(GraphTestDescription("float3", "N"));
  spNode->AddInputResource(GraphTestDescription("float4", "N"));
  // Two inputs may share a variable name, and the lookup returns the one added first. Inputs and
  // outputs are searched separately, so the same name finds no output.
  EXPECT_EQ(spNode->GetInputResourceByVariableName("N"), pkFirst);
  EXPECT_EQ(spNode->GetOutputResourceByVariableName("N"), nullptr);
  EXPECT_TRUE(pkFirst->GetDefaultValue() == NiFixedString());

  // A constant has no variable; its value is kept as the default value, which is where the clone
  // check below reads it.
  NiMaterialResource* pkConstant = spNode->AddOutputConstant("float4", "(1.0, 1.0, 1.0, 1.0)");
  EXPECT_EQ(pkConstant->GetSource(), NiMaterialResource::SOURCE_CONSTANT);
  EXPECT_EQ(pkConstant->GetCount(), 1u);
  EXPECT_FALSE(pkConstant->GetVariable().Exists());
  EXPECT_TRUE(spNode->IsOutputResource(pkConstant));
  EXPECT_FALSE(spNode->IsInputResource(pkConstant));

  NiMaterialNodePtr spClone = spNode->Clone();
  ASSERT_EQ(spClone->GetInputResourceCount(), 2u);
  ASSERT_EQ(spClone->GetOutputResourceCount(), 1u);
  // A clone gets new resources with the same contents. Pointers into the original do not work on
  // the clone, so callers must fetch its resources again.
  EXPECT_NE(spClone->GetInputResource(0), pkFirst);
  EXPECT_FALSE(spClone->ContainsResource(pkFirst));
  EXPECT_STREQ(spClone->GetInputResource(1)->GetType(), "float4");
  EXPECT_STREQ(spClone->GetOutputResource(0)->GetDefaultValue(), "(1.0, 1.0, 1.0, 1.0)");
  EXPECT_EQ(spClone->GetName(), spNode->GetName());
}

// The caller passes the new block to a node, which then holds it. Language and target may each
// list several names separated by slashes.
NiFragmentCode* GraphTestBlock(const char* pcLanguage, const char* pcTarget) {
  NiFragmentCode* pkBlock = new NiFragmentCode;
  pkBlock->SetLanguage(pcLanguage);
  pkBlock->SetPlatform("DX9/Xenon/PS3");
  pkBlock->SetTarget(pcTarget);
  return pkBlock;
}

// Asking without cloning returns the library's own node, so changes to it would reach later
// clones. Cloning gives separate resources, but the code blocks are the same objects throughout,
// and editing one through a clone changes it for the library as well.
TEST(FragmentLibraryTest, ClonesShareCodeBlocksButNotResources) {
  NiPointer<NiFragmentLibrary> spLibrary = new NiFragmentLibrary(3);
  NiMaterialFragmentNode* pkNode = new NiMaterialFragmentNode;
  pkNode->SetName("TransformPosition");
  pkNode->SetType("Vertex");
  pkNode->SetDescription("Moves a position");
  pkNode->AddInputResource(GraphTestDescription("float3", "Position"));
  pkNode->AddCodeBlock(GraphTestBlock("hlsl/Cg", "vs_1_1/ps_2_0"));
  spLibrary->AddNode(pkNode);

  EXPECT_EQ(spLibrary->GetFragmentNode("TransformPosition", false), pkNode);
  EXPECT_EQ(spLibrary->GetFragmentNode("Missing", true), nullptr);
  NiMaterialFragmentNodePtr spA = spLibrary->GetFragmentNode("TransformPosition", true);
  NiMaterialFragmentNodePtr spB = spLibrary->GetFragmentNode("TransformPosition", true);
  ASSERT_TRUE(spA && spB);
  EXPECT_NE(spA->GetInputResource(0), spB->GetInputResource(0));
  EXPECT_EQ(spA->GetCodeBlock(0), spB->GetCodeBlock(0));
  EXPECT_EQ(spA->GetCodeBlock(0), pkNode->GetCodeBlock(0));
  EXPECT_STREQ(spA->GetDescription().GetText(), "Moves a position");
  // The clone must keep its derived class, not become a plain node.
  EXPECT_EQ(spA->GetTypeRecord(), &NiMaterialFragmentNode::ms_kTypeRecord);
  EXPECT_EQ(spLibrary->GetVersion(), 3u);
}

// Targets are tried in list order, and for each one the blocks in the order they were added. A
// later block can therefore win if it offers an earlier target. Language and platform must match
// too, regardless of case.
TEST(FragmentLibraryTest, CodeBlockChoiceByTargetOrderThenBlockOrder) {
  NiMaterialFragmentNodePtr spNode = new NiMaterialFragmentNode;
  NiFragmentCode* pkBoth = GraphTestBlock("hlsl/Cg", "vs_1_1/ps_2_0");
  NiFragmentCode* pkCg = GraphTestBlock("Cg", "ps_3_0");
  spNode->AddCodeBlock(pkBoth);
  spNode->AddCodeBlock(pkCg);

  NiTArray<NiFixedString> kPixelTargets(2, 1);
  kPixelTargets.Add("ps_3_0");
  kPixelTargets.Add("ps_2_0");
  // hlsl has nothing for ps_3_0, so the second target finds the shared block.
  EXPECT_EQ(spNode->FindCodeBlock("hlsl", "DX9", kPixelTargets), pkBoth);
  EXPECT_EQ(spNode->FindCodeBlock("HLSL", "dx9", kPixelTargets), pkBoth);
  // Cg: ps_3_0 is tried first and only the second block offers it.
  EXPECT_EQ(spNode->FindCodeBlock("Cg", "DX9", kPixelTargets), pkCg);
  NiTArray<NiFixedString> kOldTargets(1, 1);
  kOldTargets.Add("ps_2_0");
  EXPECT_EQ(spNode->FindCodeBlock("Cg", "DX9", kOldTargets), pkBoth);  // first block wins
  // The language and a target fit, but neither block lists this platform.
  EXPECT_EQ(spNode->FindCodeBlock("hlsl", "D3D10", kPixelTargets), nullptr);
  EXPECT_EQ(spNode->FindCodeBlock("", "DX9", kPixelTargets), nullptr);
  EXPECT_EQ(spNode->FindCodeBlock(NiFixedString(), "DX9", kPixelTargets), nullptr);
}

}  // namespace

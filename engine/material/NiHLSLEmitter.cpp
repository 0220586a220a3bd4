/*
 * Turns a material graph into the HLSL text of one program. Write sorts the nodes so that sources
 * come before their users, then names the values on the graph's links, and only then writes the
 * sections, because constants, structs and Main read those names and lists. The link variables in
 * the graph are shared state: naming fills them, and writing a call reads them and adds names for
 * new locals. The sorted nodes, member lists and function text only grow, so one emitter serves
 * one Write.
 */
#include "engine/material/NiHLSLEmitter.h"

#include <algorithm>
#include <cstring>

#include "engine/material/NiMaterialFragmentNode.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"

namespace {

// Semantics ordered at 16 or beyond share this rank, so the stable sort leaves them in the order
// they were collected.
const uint32_t kEmitterMaxRank = 16;
const size_t kEmitterWrapColumn = 79;

std::string EmitterDivider() { return "//" + std::string(75, '-') + "\n"; }

std::string EmitterHeader(const char* pcTitle) {
  return EmitterDivider() + "// " + pcTitle + ":\n" + EmitterDivider() + "\n";
}

// An unset string becomes an empty one, so callers can append it or test it with empty().
std::string EmitterText(const NiFixedString& kText) { return kText.Exists() ? std::string(kText) : std::string(); }

bool EmitterIsProducerOfKind(const NiMaterialNode* pkNode, const char* pcKind) {
  const NiMaterialResourceProducerNode* pkProducer = NiDynamicCast<const NiMaterialResourceProducerNode>(pkNode);
  return pkProducer && EmitterText(pkProducer->GetKind()) == pcKind;
}

}  // namespace

NiHLSLEmitter::NiHLSLEmitter(NiMaterialGraph& kGraph, NiMaterialUniformArray& kUniforms)
    : m_kGraph(kGraph), m_kUniforms(kUniforms) {}

// On failure kText keeps its old content, but the uniform array has already been emptied and may
// be partly refilled. On success it lists the uniforms in the order their constants are declared.
bool NiHLSLEmitter::Write(std::string& kText) {
  m_kUniforms.RemoveAll();
  if (!Order() || !NameValues()) return false;
  WriteConstants();
  m_kInput = EmitterHeader("Input") + "struct Input\n{\n";
  WriteMembers(m_kInputMembers, m_kInput);
  m_kOutput = EmitterHeader("Output") + "struct Output\n{\n";
  WriteMembers(m_kOutputMembers, m_kOutput);
  WriteMain();
  kText = EmitterHeader("Constant variables") + m_kConstants + EmitterHeader("Functions") + m_kFunctions + m_kInput +
          m_kOutput + m_kMain;
  return true;
}

// Repeatedly moves every ready node from the pending list to m_kSorted. A full pass that moves
// nothing means the rest can never become ready, so it fails instead of looping forever. An empty
// graph succeeds.
bool NiHLSLEmitter::Order() {
  std::vector<NiMaterialNode*> kPending;
  for (uint32_t i = 0; i < m_kGraph.GetNodeCount(); ++i) {
    if (m_kGraph.GetNodeAt(i)) kPending.push_back(m_kGraph.GetNodeAt(i));
  }
  while (!kPending.empty()) {
    size_t stBefore = kPending.size();
    // A node moving into a freed place waits for the next pass.
    for (size_t i = 0; i < kPending.size(); ++i) {
      if (!IsReady(kPending[i])) continue;
      m_kSorted.push_back(kPending[i]);
      kPending.erase(kPending.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (kPending.size() == stBefore) return false;  // a cycle or a foreign node
  }
  return true;
}

// An input without a link holds nothing back, since InputArgument falls back to its default. Only
// link 0 is examined, the same one InputArgument reads.
bool NiHLSLEmitter::IsReady(const NiMaterialNode* pkNode) const {
  for (uint32_t i = 0; i < pkNode->GetInputResourceCount(); ++i) {
    NiMaterialNodeLink* pkLink = m_kGraph.GetBindingByInput(pkNode->GetInputResource(i), 0);
    if (pkLink && std::find(m_kSorted.begin(), m_kSorted.end(), pkLink->GetOutputNode()) == m_kSorted.end()) {
      return false;
    }
  }
  return true;
}

// A link straight from a producer to a consumer is visited twice, and the sorted order puts the
// consumer's "Out." name last.
bool NiHLSLEmitter::NameValues() {
  for (NiMaterialNode* pkNode : m_kSorted) {
    if (NiIsKindOf(&NiMaterialResourceConsumerNode::ms_kTypeRecord, pkNode)) {
      NameConsumerInputs(pkNode);
    } else if (NiIsKindOf(&NiMaterialResourceProducerNode::ms_kTypeRecord, pkNode)) {
      NameProducerOutputs(pkNode);
    } else if (NiIsKindOf(&NiMaterialFragmentNode::ms_kTypeRecord, pkNode)) {
      if (!WriteFunction(pkNode)) return false;
    }
  }
  return true;
}

// Putting the "Out." name on the link lets a fragment write straight into the output struct:
// OutputArgument finds the name there and declares no local.
void NiHLSLEmitter::NameConsumerInputs(NiMaterialNode* pkNode) {
  for (uint32_t i = 0; i < pkNode->GetInputResourceCount(); ++i) {
    NiMaterialResource* pkInput = pkNode->GetInputResource(i);
    m_kOutputMembers.push_back(pkInput);
    std::string kText = "Out." + EmitterText(pkInput->GetVariable());
    m_kGraph.SetBindingVariablesByInput(pkInput, kText.c_str(), true);
  }
}

// Uniforms and statics keep their plain names, as they are visible to the whole program. Outputs
// of any other producer kind become members of the Input struct and are read as "In." and the
// variable.
void NiHLSLEmitter::NameProducerOutputs(NiMaterialNode* pkNode) {
  bool bUniform = EmitterIsProducerOfKind(pkNode, "Uniform");
  bool bStatic = EmitterIsProducerOfKind(pkNode, "Static");
  for (uint32_t i = 0; i < pkNode->GetOutputResourceCount(); ++i) {
    NiMaterialResource* pkOutput = pkNode->GetOutputResource(i);
    std::string kText = EmitterText(pkOutput->GetVariable());
    if (bUniform) {
      m_kUniforms.SetAtGrow(m_kUniforms.GetSize(), pkOutput);
    } else if (!bStatic) {
      m_kInputMembers.push_back(pkOutput);
      kText = "In." + kText;
    }
    m_kGraph.SetBindingVariablesByOutput(pkOutput, kText.c_str(), true);
  }
}

bool NiHLSLEmitter::WriteFunction(NiMaterialNode* pkNode) {
  NiMaterialFragmentNode* pkFragment = static_cast<NiMaterialFragmentNode*>(pkNode);
  NiMaterialProgramCache* pkCache = m_kGraph.GetProgramCache();
  const NiFragmentCode* pkBlock =
      pkFragment->FindCodeBlock(pkCache->GetShaderLanguage(), m_kGraph.GetPlatform(), pkCache->GetValidTargets());
  // One fragment without code for this language, platform and targets fails the whole program.
  if (!pkBlock) return false;
  // Nodes sharing a code block, compared by address, share one function; writing it again would
  // define the same function twice.
  if (std::find(m_kEmittedBlocks.begin(), m_kEmittedBlocks.end(), pkBlock) != m_kEmittedBlocks.end()) return true;
  m_kEmittedBlocks.push_back(pkBlock);

  const NiString& kDescription = pkFragment->GetDescription();
  if (kDescription.GetText()) m_kFunctions += std::string("/*\n") + kDescription.GetText() + "\n*/\n";
  m_kFunctions += "\nvoid " + EmitterText(pkFragment->GetName()) + "(";
  const char* pcSeparator = "";
  for (uint32_t i = 0; i < pkFragment->GetInputResourceCount(); ++i) {
    m_kFunctions += pcSeparator + Declaration(pkFragment->GetInputResource(i));
    pcSeparator = ",\n    ";
  }
  for (uint32_t i = 0; i < pkFragment->GetOutputResourceCount(); ++i) {
    m_kFunctions += pcSeparator + ("out " + Declaration(pkFragment->GetOutputResource(i)));
    pcSeparator = ",\n    ";
  }
  const char* pcBody = pkBlock->GetText().GetText();
  m_kFunctions += std::string(")\n{\n") + (pcBody ? pcBody : "") + "\n}\n" + EmitterDivider();
  return true;
}

void NiHLSLEmitter::WriteConstants() {
  for (uint32_t i = 0; i < m_kUniforms.GetSize(); ++i) m_kConstants += Declaration(m_kUniforms.GetAt(i)) + ";\n";
}

// Sorts the list in place, then numbers members within each run of equal semantic words. Words
// TEXCOORD, TEXCOORD, COLOR in sorted order give TEXCOORD0, TEXCOORD1, COLOR0. The count restarts
// whenever the word changes, so equal words must stand together after sorting.
void NiHLSLEmitter::WriteMembers(std::vector<NiMaterialResource*>& kMembers, std::string& kSection) const {
  NiMaterialProgramCache* pkCache = m_kGraph.GetProgramCache();
  auto Rank = [pkCache](const NiMaterialResource* pkMember) {
    return std::min(pkCache->GetSemanticOrder(pkMember->GetSemantic()), kEmitterMaxRank);
  };
  std::stable_sort(
      kMembers.begin(), kMembers.end(),
      [&Rank](const NiMaterialResource* pkA, const NiMaterialResource* pkB) { return Rank(pkA) < Rank(pkB); });
  std::string kPrevious;
  uint32_t uiIndex = 0;
  for (const NiMaterialResource* pkMember : kMembers) {
    std::string kWord = EmitterText(pkCache->GetSemanticText(pkMember->GetSemantic()));
    if (kWord != kPrevious) {
      kPrevious = kWord;
      uiIndex = 0;
    } else {
      ++uiIndex;
    }
    kSection += "    " + EmitterText(pkMember->GetType()) + " " + EmitterText(pkMember->GetVariable()) + " : " + kWord +
                std::to_string(uiIndex) + ";\n";
  }
  kSection += "\n};\n\n";
}

void NiHLSLEmitter::WriteMain() {
  m_kMain = EmitterHeader("Main()") + "Output Main(Input In)\n{\n    Output Out;\n";
  int iCall = 0;
  for (NiMaterialNode* pkNode : m_kSorted) {
    if (NiIsKindOf(&NiMaterialFragmentNode::ms_kTypeRecord, pkNode)) {
      // Only fragments advance the number, which also ends the names of the locals that the call
      // declares.
      WriteCall(pkNode, iCall++);
      m_kMain += "\n";
    } else if (NiIsKindOf(&NiMaterialResourceConsumerNode::ms_kTypeRecord, pkNode)) {
      WriteConsumerAssignments(pkNode);
    }
  }
  m_kMain += "    return Out;\n}\n\n";
}

// The value is worked out again from the source node, because the link's own variable may already
// hold the "Out." target.
void NiHLSLEmitter::WriteConsumerAssignments(NiMaterialNode* pkNode) {
  for (uint32_t i = 0; i < pkNode->GetInputResourceCount(); ++i) {
    NiMaterialResource* pkInput = pkNode->GetInputResource(i);
    std::string kTarget = "Out." + EmitterText(pkInput->GetVariable());
    NiMaterialNodeLink* pkLink;
    for (uint32_t n = 0; (pkLink = m_kGraph.GetBindingByInput(pkInput, n)) != nullptr; ++n) {
      NiMaterialNode* pkSource = pkLink->GetOutputNode();
      NiMaterialResource* pkOutput = pkLink->GetOutputResource();
      std::string kValue;
      if (NiIsKindOf(&NiMaterialResourceProducerNode::ms_kTypeRecord, pkSource)) {
        if (EmitterIsProducerOfKind(pkSource, "Static")) {
          // A static without a variable is written as its typed default, such as float3 and
          // (0,0,0) joined to float3(0,0,0).
          kValue = pkOutput->GetVariable().GetLength() ? EmitterText(pkOutput->GetVariable()) : TypedDefault(pkOutput);
        } else if (EmitterIsProducerOfKind(pkSource, "Uniform")) {
          kValue = EmitterText(pkOutput->GetVariable());
        } else {
          kValue = "In." + EmitterText(pkOutput->GetVariable());
        }
      } else {
        // A fragment output feeding several stage outputs is written into
        // the first of them; the others copy it.
        auto kWritten = m_kWrittenOutputs.find(pkOutput);
        // The fragment call has already filled its own target, so no line is needed for that one.
        // If the call wrote Out.A and this input is Out.B, the line becomes Out.B = Out.A.
        if (kWritten == m_kWrittenOutputs.end() || kWritten->second == kTarget) continue;
        kValue = kWritten->second;
      }
      m_kMain += "    " + kTarget + " = " + kValue + ";\n";
    }
  }
}

// Inputs go before outputs, matching the parameter order that WriteFunction declares. The locals
// collected in kDeclarations are written ahead of the call that fills them.
void NiHLSLEmitter::WriteCall(NiMaterialNode* pkNode, int iCall) {
  std::vector<std::string> kArguments;
  std::string kDeclarations;
  for (uint32_t i = 0; i < pkNode->GetInputResourceCount(); ++i) {
    kArguments.push_back(InputArgument(pkNode->GetInputResource(i)));
  }
  for (uint32_t i = 0; i < pkNode->GetOutputResourceCount(); ++i) {
    kArguments.push_back(OutputArgument(pkNode->GetOutputResource(i), iCall, kDeclarations));
  }
  // Columns count from the start of the written line.
  std::string kLine = "    " + EmitterText(pkNode->GetName()) + "(";
  size_t stColumn = kLine.size();
  for (size_t i = 0; i < kArguments.size(); ++i) {
    if (i > 0) {
      kLine += ", ";
      stColumn += 2;
    }
    // The separator is counted before this test and stays on the old line. At column 70, a second
    // argument of 10 characters makes 72 + 10 = 82, over 79, so it moves to a new line and the
    // column becomes 18. An argument longer than a line is never split.
    if (stColumn + kArguments[i].size() > kEmitterWrapColumn) {
      kLine += "\n        ";
      stColumn = kArguments[i].size() + 8;
    } else {
      stColumn += kArguments[i].size();
    }
    kLine += kArguments[i];
  }
  m_kMain += "\t// Function call #" + std::to_string(iCall) + "\n" + kDeclarations + kLine + ");\n";
}

// Tries the link's variable, the source's typed default, a name found on another link of the same
// source, and last the input's own default. The result is empty when none of them exists.
std::string NiHLSLEmitter::InputArgument(NiMaterialResource* pkInput) const {
  NiMaterialNodeLink* pkLink = m_kGraph.GetBindingByInput(pkInput, 0);
  std::string kArgument;
  if (pkLink) {
    kArgument = EmitterText(pkLink->GetVariable());
    if (kArgument.empty()) kArgument = TypedDefault(pkLink->GetOutputResource());
    if (kArgument.empty()) kArgument = FirstOutputVariable(pkLink->GetOutputResource());
  }
  if (kArgument.empty()) kArgument = TypedDefault(pkInput);
  return kArgument;
}

// Reuses the first name already on the output's links, or else declares a local such as
// Color_CallOut2 for call 2. That name is put on the links so that later calls pass the same local
// as input.
std::string NiHLSLEmitter::OutputArgument(NiMaterialResource* pkOutput, int iCall, std::string& kDeclarations) {
  std::string kArgument = FirstOutputVariable(pkOutput);
  if (kArgument.empty()) {
    kArgument = EmitterText(pkOutput->GetVariable()) + "_CallOut" + std::to_string(iCall);
    kDeclarations += "    " + EmitterText(pkOutput->GetType()) + " " + kArgument + ";\n";
    m_kGraph.SetBindingVariablesByOutput(pkOutput, kArgument.c_str(), true);
  }
  // Recorded for WriteConsumerAssignments, which copies from here into further stage outputs.
  m_kWrittenOutputs[pkOutput] = kArgument;
  return kArgument;
}

std::string NiHLSLEmitter::FirstOutputVariable(const NiMaterialResource* pkOutput) const {
  NiMaterialNodeLink* pkLink;
  for (uint32_t n = 0; (pkLink = m_kGraph.GetBindingByOutput(pkOutput, n)) != nullptr; ++n) {
    if (pkLink->GetVariable().GetLength()) return EmitterText(pkLink->GetVariable());
  }
  return std::string();
}

// A count of 1 gives a plain variable; any other count adds array brackets, as in float4
// Bones[30].
std::string NiHLSLEmitter::Declaration(const NiMaterialResource* pkResource) {
  std::string kText = EmitterText(pkResource->GetType()) + " " + EmitterText(pkResource->GetVariable());
  if (pkResource->GetCount() != 1) kText += "[" + std::to_string(pkResource->GetCount()) + "]";
  return kText;
}

// Joins type and default without a space, so the default has to bring its own parentheses to form
// a constructor call. Empty means there is no default, which callers use to try the next source.
std::string NiHLSLEmitter::TypedDefault(const NiMaterialResource* pkResource) {
  if (!pkResource || !pkResource->GetDefaultValue().GetLength()) return std::string();
  return EmitterText(pkResource->GetType()) + EmitterText(pkResource->GetDefaultValue());
}

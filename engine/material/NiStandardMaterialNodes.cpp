// The graph helpers and arithmetic node operations of the standard material.
#include <cstring>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"
#include "engine/material/NiStandardMaterial.h"

namespace {

// 0 for "float4" down to 3 for "float"; -1 for any other type.
int NodesTypeWidthIndex(const NiMaterialResource* pkResource) {
  // The fragment tables below are indexed by this order, widest type first; a change here has to
  // be made in each of them.
  static const char* const s_apcTypes[] = {"float4", "float3", "float2", "float"};
  if (!pkResource || !pkResource->GetType().Exists()) return -1;
  for (int i = 0; i < 4; ++i) {
    if (std::strcmp(pkResource->GetType(), s_apcTypes[i]) == 0) return i;
  }
  return -1;
}

}  // namespace

// Has to succeed before the other helpers run, as they use the graph and the four nodes it puts in
// the context. Without a program cache for the type it returns false and leaves the context as it
// was.
bool NiStandardMaterial::StartGraph(GraphContext& kContext, uint32_t uiProgramType, const char* pcInputs,
                                    const char* pcOutputs, const char* pcOutputKind) {
  NiMaterialProgramCache* pkCache = GetProgramCache(uiProgramType);
  if (!pkCache) return false;
  kContext.spGraph = new NiMaterialGraph(pkCache);
  kContext.bPixel = uiProgramType == PROGRAM_PIXEL;
  kContext.pkUniforms = new NiMaterialResourceProducerNode("Uniforms", "Uniform");
  kContext.pkStatics = new NiMaterialResourceProducerNode("Statics", "Static");
  kContext.pkInputs = new NiMaterialResourceProducerNode(pcInputs, "Vertex");
  kContext.pkOutputs = new NiMaterialResourceConsumerNode(pcOutputs, pcOutputKind);
  kContext.spGraph->AddNode(kContext.pkUniforms);
  kContext.spGraph->AddNode(kContext.pkStatics);
  kContext.spGraph->AddNode(kContext.pkInputs);
  kContext.spGraph->AddNode(kContext.pkOutputs);
  return true;
}

// An unknown fragment name gives null and adds nothing; callers can pass that null straight to
// Bind, which then fails.
NiMaterialNode* NiStandardMaterial::AddFragment(GraphContext& kContext, const char* pcName) {
  NiMaterialFragmentNode* pkFragment = FindFragment(pcName);
  if (pkFragment) kContext.spGraph->AddNode(pkFragment);
  return pkFragment;
}

// Takes null for the output or the node and answers false. That lets callers chain AddFragment,
// Out and Bind and check for failure once, at the binding.
bool NiStandardMaterial::Bind(GraphContext& kContext, NiMaterialResource* pkOutput, const char* pcInput,
                              NiMaterialNode* pkNode) {
  return pkOutput && pkNode && kContext.spGraph->AddBinding(pkOutput, pcInput, pkNode);
}

// Passes a null node on as a null resource, so a failure further up shows at the next Bind.
NiMaterialResource* NiStandardMaterial::Out(NiMaterialNode* pkNode, const char* pcVariable) {
  return pkNode ? pkNode->GetOutputResourceByVariableName(pcVariable) : nullptr;
}

// The value is given as text and becomes a constant on the Statics node.
NiMaterialResource* NiStandardMaterial::Literal(GraphContext& kContext, const char* pcType, const char* pcValue) {
  return kContext.pkStatics->AddOutputConstant(pcType, pcValue);
}

NiMaterialResource* NiStandardMaterial::Predefined(GraphContext& kContext, const char* pcMapping, uint32_t uiRegisters,
                                                   uint32_t uiCount) {
  uint32_t uiId = 0;
  // An unknown mapping name gives null rather than an error, which Bind and Output then report as
  // false.
  if (!NiConstantMap::LookUpPredefinedMapping(pcMapping, uiId, uiRegisters)) return nullptr;
  return AddPredefinedUniform(kContext.pkUniforms, uiId, uiRegisters, uiCount, 0);
}

// Like Predefined, but for a value that belongs to one object, such as a single light:
// uiObjectType and uiIndex say which. One element is requested.
NiMaterialResource* NiStandardMaterial::ObjectUniform(GraphContext& kContext, const char* pcMapping,
                                                      uint32_t uiObjectType, uint32_t uiIndex, const char* pcPrefix) {
  uint32_t uiId = 0;
  if (!NiConstantMap::LookUpObjectMapping(pcMapping, uiId)) return nullptr;
  return AddObjectUniform(kContext.pkUniforms, uiId, uiObjectType, uiIndex, pcPrefix, 1);
}

NiMaterialResource* NiStandardMaterial::Input(GraphContext& kContext, const char* pcType, const char* pcSemantic,
                                              const char* pcLabel, const char* pcVariable) {
  // An input is declared once per variable name. A later request for the same name returns the
  // first resource, and its type, semantic and label are ignored.
  if (NiMaterialResource* pkKnown = Out(kContext.pkInputs, pcVariable)) return pkKnown;
  NiMaterialNode::ResourceDescription kDescription;
  kDescription.kType = pcType;
  kDescription.kSemantic = pcSemantic;
  kDescription.kLabel = pcLabel;
  kDescription.kVariable = pcVariable;
  return kContext.pkInputs->AddOutputResource(kDescription);
}

bool NiStandardMaterial::Output(GraphContext& kContext, NiMaterialResource* pkValue, const char* pcType,
                                const char* pcSemantic, const char* pcVariable) {
  // Checked before the output is declared, so that a missing value leaves no unconnected entry on
  // the output node.
  if (!pkValue) return false;
  NiMaterialNode::ResourceDescription kDescription;
  kDescription.kType = pcType;
  kDescription.kSemantic = pcSemantic;
  kDescription.kLabel = "";
  kDescription.kVariable = pcVariable;
  // The entry has to exist before Bind, which finds it by its variable name.
  kContext.pkOutputs->AddInputResource(kDescription);
  return Bind(kContext, pkValue, pcVariable, kContext.pkOutputs);
}

// Replaces pkVector with its normalized form; on failure the caller's pointer is unchanged.
bool NiStandardMaterial::Normalize(GraphContext& kContext, NiMaterialResource*& pkVector) {
  static const char* const s_apcFragments[] = {"NormalizeFloat4", "NormalizeFloat3", "NormalizeFloat2"};
  int iWidth = NodesTypeWidthIndex(pkVector);
  // The table has no fragment for a single float, index 3, so that is refused along with null and
  // unknown types.
  if (iWidth < 0 || iWidth > 2) return false;
  NiMaterialNode* pkNode = AddFragment(kContext, s_apcFragments[iWidth]);
  if (!Bind(kContext, pkVector, "VectorIn", pkNode)) return false;
  pkVector = Out(pkNode, "VectorOut");
  return true;
}

// Shared body of Add and Multiply. The table needs four names, from float4 down to float. The
// first operand alone picks the fragment and the second is not converted, so callers pass operands
// of matching width.
bool NiStandardMaterial::PairFragment(GraphContext& kContext, const char* const* ppcFragments,
                                      NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                                      NiMaterialResource*& pkResult) {
  // A missing operand gives the other.
  if (!pkV1 || !pkV2) {
    pkResult = pkV1 ? pkV1 : pkV2;
    // With both operands missing the result is null and the call fails.
    return pkResult != nullptr;
  }
  int iWidth = NodesTypeWidthIndex(pkV1);
  // An unsupported type leaves the node null, and the first Bind below turns that into false.
  NiMaterialNode* pkNode = iWidth < 0 ? nullptr : AddFragment(kContext, ppcFragments[iWidth]);
  if (!Bind(kContext, pkV1, "V1", pkNode) || !Bind(kContext, pkV2, "V2", pkNode)) return false;
  pkResult = Out(pkNode, "Output");
  return true;
}

// Since PairFragment hands back the other operand when one is missing, a null here acts as zero.
// Sums can therefore be built up from a null start.
bool NiStandardMaterial::Add(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                             NiMaterialResource*& pkResult) {
  static const char* const s_apcFragments[] = {"AddFloat4", "AddFloat3", "AddFloat2", "AddFloat"};
  return PairFragment(kContext, s_apcFragments, pkV1, pkV2, pkResult);
}

// A missing operand acts as one here, so an absent factor leaves the other value unchanged.
bool NiStandardMaterial::Multiply(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                                  NiMaterialResource*& pkResult) {
  static const char* const s_apcFragments[] = {"MultiplyFloat4", "MultiplyFloat3", "MultiplyFloat2", "MultiplyFloat"};
  return PairFragment(kContext, s_apcFragments, pkV1, pkV2, pkResult);
}

// Works in float3 only and, unlike Add and Multiply, fails if an operand is missing, because
// ConvertFloat refuses null.
bool NiStandardMaterial::MultiplyAdd(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                                     NiMaterialResource* pkV3, NiMaterialResource*& pkResult) {
  NiMaterialResource* apkOperands[3] = {pkV1, pkV2, pkV3};
  // The loop variable refers to the local array, so converted operands replace the entries there
  // and the caller's resources are untouched. A float is widened; float2 and float4 have no
  // conversion to float3 and end the call.
  for (NiMaterialResource*& pkOperand : apkOperands) {
    if (!ConvertFloat(kContext, pkOperand, "float3", pkOperand)) return false;
  }
  NiMaterialNode* pkNode = AddFragment(kContext, "MultiplyAddFloat3");
  if (!Bind(kContext, apkOperands[0], "V1", pkNode) || !Bind(kContext, apkOperands[1], "V2", pkNode) ||
      !Bind(kContext, apkOperands[2], "V3", pkNode)) {
    return false;
  }
  pkResult = Out(pkNode, "Output");
  return true;
}

bool NiStandardMaterial::Lerp(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                              NiMaterialResource* pkAmount, NiMaterialResource*& pkResult) {
  static const char* const s_apcFragments[] = {"LerpFloat4", "LerpFloat3", "LerpFloat2", "LerpFloat"};
  int iWidth = NodesTypeWidthIndex(pkV1);
  // Both ends must be of the same known width. A missing end is an error here, not a reason to
  // return the other one.
  if (iWidth < 0 || iWidth != NodesTypeWidthIndex(pkV2)) return false;
  NiMaterialNode* pkNode = AddFragment(kContext, s_apcFragments[iWidth]);
  if (!Bind(kContext, pkV1, "V1", pkNode) || !Bind(kContext, pkV2, "V2", pkNode)) return false;
  // The amount is optional: null leaves the fragment's LerpAmount input unbound, while an amount
  // that cannot be bound fails the call.
  if (pkAmount && !Bind(kContext, pkAmount, "LerpAmount", pkNode)) return false;
  pkResult = Out(pkNode, "Output");
  return true;
}

bool NiStandardMaterial::Scale(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkScale,
                               NiMaterialResource*& pkResult) {
  static const char* const s_apcFragments[] = {"ScaleFloat4", "ScaleFloat3", "ScaleFloat2", "MultiplyFloat"};
  int iWidth = NodesTypeWidthIndex(pkV1);
  if (iWidth < 0) return false;
  NiMaterialNode* pkNode = AddFragment(kContext, s_apcFragments[iWidth]);
  // A plain float uses the ordinary multiply fragment, whose second input is called V2; the wider
  // scale fragments call theirs Scale.
  if (!Bind(kContext, pkV1, "V1", pkNode) || !Bind(kContext, pkScale, iWidth == 3 ? "V2" : "Scale", pkNode)) {
    return false;
  }
  pkResult = Out(pkNode, "Output");
  return true;
}

bool NiStandardMaterial::Saturate(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource*& pkResult) {
  static const char* const s_apcFragments[] = {"SaturateFloat4", "SaturateFloat3", "SaturateFloat2", "SaturateFloat"};
  int iWidth = NodesTypeWidthIndex(pkV1);
  // A null or unsupported value gives no node, so Bind fails and pkResult keeps its old value.
  NiMaterialNode* pkNode = iWidth < 0 ? nullptr : AddFragment(kContext, s_apcFragments[iWidth]);
  if (!Bind(kContext, pkV1, "V1", pkNode)) return false;
  pkResult = Out(pkNode, "Output");
  return true;
}

// Uses a single float3 fragment without checking or converting widths, so callers supply matching
// operands. Both values are required; the scalar may be null and is then left unbound.
bool NiStandardMaterial::MultiplyScalarSaturateAdd(GraphContext& kContext, NiMaterialResource* pkV1,
                                                   NiMaterialResource* pkV2, NiMaterialResource* pkScalar,
                                                   NiMaterialResource*& pkResult) {
  NiMaterialNode* pkNode = AddFragment(kContext, "MultiplyScalarSatAddFloat3");
  if (!Bind(kContext, pkV1, "V1", pkNode) || !Bind(kContext, pkV2, "V2", pkNode)) return false;
  if (pkScalar && !Bind(kContext, pkScalar, "Scalar", pkNode)) return false;
  pkResult = Out(pkNode, "Output");
  return true;
}

bool NiStandardMaterial::SplitColorAndOpacity(GraphContext& kContext, NiMaterialResource* pkColorAndOpacity,
                                              NiMaterialResource*& pkColor, NiMaterialResource*& pkOpacity) {
  // Index 0 means float4, the only type that carries colour and opacity together. The outputs are
  // written only after the binding succeeds.
  if (NodesTypeWidthIndex(pkColorAndOpacity) != 0) return false;
  NiMaterialNode* pkNode = AddFragment(kContext, "SplitColorAndOpacity");
  if (!Bind(kContext, pkColorAndOpacity, "ColorAndOpacity", pkNode)) return false;
  pkColor = Out(pkNode, "Color");
  pkOpacity = Out(pkNode, "Opacity");
  return true;
}

// Fills the array in the order red, green, blue, alpha; on failure its entries are left alone.
bool NiStandardMaterial::SplitRGBA(GraphContext& kContext, NiMaterialResource* pkColorAndOpacity,
                                   NiMaterialResource* apkRGBA[4]) {
  if (NodesTypeWidthIndex(pkColorAndOpacity) != 0) return false;
  NiMaterialNode* pkNode = AddFragment(kContext, "SplitRGBA");
  if (!Bind(kContext, pkColorAndOpacity, "ColorAndOpacity", pkNode)) return false;
  static const char* const s_apcParts[] = {"Red", "Green", "Blue", "Alpha"};
  for (int i = 0; i < 4; ++i) apkRGBA[i] = Out(pkNode, s_apcParts[i]);
  return true;
}

// Gives back the input itself when the type already matches, so no needless node enters the graph.
// It is safe to pass the same variable as input and result, since the input pointer is taken by
// value.
bool NiStandardMaterial::ConvertFloat(GraphContext& kContext, NiMaterialResource* pkInput, const char* pcType,
                                      NiMaterialResource*& pkResult) {
  if (!pkInput) return false;
  if (std::strcmp(pkInput->GetType(), pcType) == 0) {
    pkResult = pkInput;
    return true;
  }
  const char* pcFragment = nullptr;
  // Four conversions exist: float to float3 or float4, and float4 or float3 to float. Any other
  // pair, such as float2 to float3, leaves the fragment name null and makes the Bind below fail.
  int iFrom = NodesTypeWidthIndex(pkInput);
  if (iFrom == 3 && std::strcmp(pcType, "float3") == 0) pcFragment = "FloatToFloat3";
  if (iFrom == 3 && std::strcmp(pcType, "float4") == 0) pcFragment = "FloatToFloat4";
  if (iFrom == 0 && std::strcmp(pcType, "float") == 0) pcFragment = "Float4ToFloat";
  if (iFrom == 1 && std::strcmp(pcType, "float") == 0) pcFragment = "Float3ToFloat";
  NiMaterialNode* pkNode = pcFragment ? AddFragment(kContext, pcFragment) : nullptr;
  if (!Bind(kContext, pkInput, "Input", pkNode)) return false;
  pkResult = Out(pkNode, "Output");
  return true;
}

bool NiStandardMaterial::AddBloomFactor(GraphContext& kContext, const SurfaceValues& kValues,
                                        NiMaterialResource*& pkBloom) {
  NiMaterialNode* pkNode = AddFragment(kContext, "GenerateBloomFactor");
  // Tested here because both inputs are optional: with neither present no Bind would run to catch
  // a missing fragment, and the call would report success with a null result.
  if (!pkNode) return false;
  if (kValues.pkWorldNormal && !Bind(kContext, kValues.pkWorldNormal, "WorldNrm", pkNode)) return false;
  if (kValues.pkWorldView && !Bind(kContext, kValues.pkWorldView, "WorldViewVector", pkNode)) return false;
  pkBloom = Out(pkNode, "BloomFactorAccumOut");
  return true;
}

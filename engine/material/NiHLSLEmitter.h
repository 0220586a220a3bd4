#pragma once
// Writes one material graph out as HLSL program text: orders the nodes so
// that every value is made before it is read, names each bound value, writes
// each fragment's function once and lays the text out in five fixed
// sections, so that equal graphs give byte-equal programs.
#include <map>
#include <string>
#include <vector>

#include "engine/material/NiMaterialProgramCache.h"

class NiFragmentCode;
class NiMaterialGraph;
class NiMaterialNode;
class NiMaterialNodeLink;

class NiHLSLEmitter {
 public:
  NiHLSLEmitter(NiMaterialGraph& kGraph, NiMaterialUniformArray& kUniforms);

  // The whole program text; false when the graph cannot be ordered (a cycle
  // or a binding from a node outside the graph) or a fragment has no code
  // block for the cache.
  bool Write(std::string& kText);

 private:
  bool Order();
  bool IsReady(const NiMaterialNode* pkNode) const;
  bool NameValues();
  void NameConsumerInputs(NiMaterialNode* pkNode);
  void NameProducerOutputs(NiMaterialNode* pkNode);
  bool WriteFunction(NiMaterialNode* pkNode);
  void WriteConstants();
  void WriteMembers(std::vector<NiMaterialResource*>& kMembers, std::string& kSection) const;
  void WriteMain();
  void WriteConsumerAssignments(NiMaterialNode* pkNode);
  void WriteCall(NiMaterialNode* pkNode, int iCall);
  std::string InputArgument(NiMaterialResource* pkInput) const;
  std::string OutputArgument(NiMaterialResource* pkOutput, int iCall, std::string& kDeclarations);
  std::string FirstOutputVariable(const NiMaterialResource* pkOutput) const;

  static std::string Declaration(const NiMaterialResource* pkResource);
  static std::string TypedDefault(const NiMaterialResource* pkResource);

  NiMaterialGraph& m_kGraph;
  NiMaterialUniformArray& m_kUniforms;
  std::vector<NiMaterialNode*> m_kSorted;
  std::vector<NiMaterialResource*> m_kInputMembers;
  std::vector<NiMaterialResource*> m_kOutputMembers;
  std::vector<const NiFragmentCode*> m_kEmittedBlocks;
  // What each fragment call wrote a fragment output into.
  std::map<const NiMaterialResource*, std::string> m_kWrittenOutputs;
  std::string m_kConstants;
  std::string m_kFunctions;
  std::string m_kInput;
  std::string m_kOutput;
  std::string m_kMain;
};

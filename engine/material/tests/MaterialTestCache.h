/*
 * Keeps programs in memory under their names and lets a test decide which generations fail.
 * GenerateProgram records the request first, then either refuses it or stores a new program with a
 * copy of its uniforms, which FindCachedProgram later hands back together. Failed names live in
 * their own set, filled by AddFailedProgram and not by a refused generation. One ordered table of
 * semantics supplies both the words and the ranks.
 */
#pragma once
// A program cache for material tests: the Direct3D semantic words and
// ranks, a chosen target list, programs kept by name with their uniforms,
// failed names, every generated text recorded and a predicate that makes a
// generation fail.
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/material/NiMaterialProgramCache.h"

class MaterialTestProgram : public NiGPUProgram {
 public:
  explicit MaterialTestProgram(std::string kName) : NiGPUProgram(PROGRAM_VERTEX), m_kName(std::move(kName)) {}
  std::string m_kName;
};

class MaterialTestCache : public NiMaterialProgramCache {
 public:
  struct Generated {
    std::string kName;
    std::string kText;
  };

  explicit MaterialTestCache(std::vector<const char*> kTargets = {"vs_3_0", "vs_2_a", "vs_2_0", "vs_1_1"}) {
    SetTargets(kTargets);
  }

  void SetTargets(const std::vector<const char*>& kTargets) {
    // Emptied first, so a second call replaces the list instead of extending it.
    m_kTargets.RemoveAll();
    for (const char* pcTarget : kTargets) m_kTargets.SetAtGrow(m_kTargets.GetSize(), pcTarget);
  }

  NiFixedString GetPlatform() const override { return m_kPlatform; }
  NiFixedString GetShaderLanguage() const override { return "hlsl"; }
  const NiTArray<NiFixedString>& GetValidTargets() const override { return m_kTargets; }
  NiFixedString GetSemanticText(const NiFixedString& kSemantic) const override {
    int iIndex = SemanticIndex(kSemantic);
    return iIndex < 0 ? "TEXCOORD" : MaterialTestSemantics()[iIndex].pcWord;
  }
  uint32_t GetSemanticOrder(const NiFixedString& kSemantic) const override {
    int iIndex = SemanticIndex(kSemantic);
    // An unknown semantic ranks 6, level with Tangent, although GetSemanticText gives it the word
    // of TexCoord, which ranks 5.
    return iIndex < 0 ? 6u : static_cast<uint32_t>(iIndex);
  }

  NiMaterialProgram* FindCachedProgram(const char* pcName, NiMaterialUniformArray& kUniforms, bool& bFailed) override {
    // Written before the program lookup, so the caller gets a definite answer even when null is
    // returned.
    bFailed = m_kFailed.count(pcName) != 0;
    auto kFound = m_kPrograms.find(pcName);
    if (kFound == m_kPrograms.end()) return nullptr;
    // Appended behind whatever the caller's array already holds; on a miss the array is left as it
    // was.
    for (const auto& spUniform : kFound->second.kUniforms) kUniforms.SetAtGrow(kUniforms.GetSize(), spUniform);
    return kFound->second.spProgram;
  }
  NiMaterialProgram* GenerateProgram(const char* pcName, const char* pcText,
                                     NiMaterialUniformArray& kUniforms) override {
    // Recorded ahead of the failure checks, so refused generations can be counted and their texts
    // read too.
    m_kGenerated.push_back({pcName, pcText});
    // Calling an empty std::function throws, so the predicate is tested before use. A locked cache
    // refuses without asking it.
    if (m_bLocked || (m_kFails && m_kFails(pcName, pcText))) return nullptr;
    // A name generated before gets its old entry back: the program is replaced, and the uniforms
    // must be cleared or the new ones would pile up behind the old.
    Kept& kKept = m_kPrograms[pcName];
    kKept.spProgram = new MaterialTestProgram(pcName);
    kKept.kUniforms.clear();
    for (uint32_t i = 0; i < kUniforms.GetSize(); ++i) kKept.kUniforms.push_back(kUniforms.GetAt(i));
    return kKept.spProgram;
  }
  void AddFailedProgram(const char* pcName) override { m_kFailed.insert(pcName); }
  bool Load() override { return ++m_uiLoads, true; }
  // The generated texts and the load count survive, so a test can compare them across a clear.
  bool Clear() override {
    m_kPrograms.clear();
    m_kFailed.clear();
    return true;
  }
  bool SetWorkingDirectory(const char* pcPath) override {
    // Assigning a null pointer to a std::string is undefined, so null becomes an empty folder.
    m_kFolder = pcPath ? pcPath : "";
    return true;
  }

  NiFixedString m_kPlatform = "DX9";
  bool m_bLocked = false;
  std::function<bool(const std::string&, const std::string&)> m_kFails;
  std::vector<Generated> m_kGenerated;
  std::multiset<std::string> m_kFailed;  // every record, to catch a name failed twice
  std::string m_kFolder;
  uint32_t m_uiLoads = 0;

 private:
  struct SemanticWord {
    const char* pcSemantic;
    const char* pcWord;
  };
  struct Kept {
    NiMaterialProgramPtr spProgram;
    std::vector<NiPointer<NiMaterialResource>> kUniforms;
  };
  static const SemanticWord* MaterialTestSemantics() {
    // The position in this table is the rank that GetSemanticOrder returns, from Position at 0 to
    // Sample at 13, so moving a row changes the order of semantics.
    static const SemanticWord s_akWords[] = {{"Position", "POSITION"},
                                             {"BlendWeight", "BLENDWEIGHT"},
                                             {"BlendIndices", "BLENDINDICES"},
                                             {"Normal", "NORMAL"},
                                             {"PSize", "PSIZE"},
                                             {"TexCoord", "TEXCOORD"},
                                             {"Tangent", "TANGENT"},
                                             {"Binormal", "BINORMAL"},
                                             {"TessFactor", "TESSFACTOR"},
                                             {"PositionT", "POSITIONT"},
                                             {"Color", "COLOR"},
                                             {"Fog", "FOG"},
                                             {"Depth", "DEPTH"},
                                             {"Sample", "SAMPLE"}};
    return s_akWords;
  }
  static int SemanticIndex(const NiFixedString& kSemantic) {
    // The bound of 14 is the table's length and must change with it. A string that does not exist
    // never reaches strcmp and ends as -1. The comparison is case-sensitive.
    for (int i = 0; i < 14 && kSemantic.Exists(); ++i) {
      if (std::strcmp(kSemantic, MaterialTestSemantics()[i].pcSemantic) == 0) return i;
    }
    return -1;
  }

  NiTObjectArray<NiFixedString> m_kTargets{0, 4};
  std::map<std::string, Kept> m_kPrograms;
};

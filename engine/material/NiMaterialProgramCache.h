#pragma once
// What materials and their graphs need of a compiled-program cache: the code
// block choice (language, platform, targets), the semantic words of the
// program text, and finding, generating and failing programs by name. The
// renderer's program cache answers through an adapter.
#include <cstdint>

#include "engine/material/NiMaterialResource.h"
#include "engine/scene/NiGPUProgram.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTArray.h"

// Compiled programs are only handed on to shaders here.
using NiMaterialProgram = NiGPUProgram;
using NiMaterialProgramPtr = NiPointer<NiMaterialProgram>;
using NiMaterialUniformArray = NiTObjectArray<NiPointer<NiMaterialResource>>;

class NiMaterialProgramCache : public NiRefObject {
 public:
  virtual NiFixedString GetPlatform() const = 0;
  virtual NiFixedString GetShaderLanguage() const = 0;
  // Acceptable targets, the most preferred first.
  virtual const NiTArray<NiFixedString>& GetValidTargets() const = 0;
  // The program-text word of a resource semantic ("TexCoord" gives "TEXCOORD").
  virtual NiFixedString GetSemanticText(const NiFixedString& kSemantic) const = 0;
  // The rank that orders structure members (0 to 16).
  virtual uint32_t GetSemanticOrder(const NiFixedString& kSemantic) const = 0;

  // A kept program and its uniforms appended; bFailed tells a name recorded
  // as failed apart from an unknown one.
  virtual NiMaterialProgram* FindCachedProgram(const char* pcName, NiMaterialUniformArray& kUniforms,
                                               bool& bFailed) = 0;
  // Compiles the text and keeps the program with the uniforms it uses (the
  // others are dropped from kUniforms); null when it cannot be made.
  virtual NiMaterialProgram* GenerateProgram(const char* pcName, const char* pcText,
                                             NiMaterialUniformArray& kUniforms) = 0;
  virtual void AddFailedProgram(const char* pcName) = 0;
  virtual bool Load() = 0;
  virtual bool Clear() = 0;
  virtual bool SetWorkingDirectory(const char* pcPath) = 0;
};

using NiMaterialProgramCachePtr = NiPointer<NiMaterialProgramCache>;

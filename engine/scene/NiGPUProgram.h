#pragma once
// One compiled vertex or pixel program. Programs made from high-level source
// also answer the names of their constants.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiPointer.h"

class NiGPUProgram : public NiRefObject {
 public:
  enum ProgramType : uint32_t { PROGRAM_VERTEX = 0, PROGRAM_PIXEL = 1 };

  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  explicit NiGPUProgram(ProgramType eType) : m_eProgramType(eType) {}

  ProgramType GetProgramType() const { return m_eProgramType; }
  virtual uint32_t GetConstantCount() const { return 0; }
  // Null when there is no such constant.
  virtual const char* GetConstantName(uint32_t) const { return nullptr; }

 private:
  ProgramType m_eProgramType;
};

using NiGPUProgramPtr = NiPointer<NiGPUProgram>;

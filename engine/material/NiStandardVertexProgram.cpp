// The standard material's vertex program: a graph of standard fragments.
#include "engine/material/NiStandardMaterial.h"

NiMaterialProgram* NiStandardMaterial::BuildVertexProgram(const NiProgramKey&, NiMaterialUniformArray&) {
  return nullptr;
}

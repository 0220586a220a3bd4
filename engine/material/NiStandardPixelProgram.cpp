// The standard material's pixel program: a graph of standard fragments.
#include "engine/material/NiStandardMaterial.h"

NiMaterialProgram* NiStandardMaterial::BuildPixelProgram(const NiProgramKey&, NiMaterialUniformArray&) {
  return nullptr;
}

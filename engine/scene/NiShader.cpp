/*
 * Supplies the defaults behind the shader interface and the type records of two separate root
 * types, the shader and its instance descriptor. Initialize only raises a flag, and the render
 * steps keep no state and do not check that flag, so calling them in the right order is up to the
 * caller.
 */
#include "engine/scene/NiShader.h"

NiImplementRootTypeRecord(NiShader);
NiImplementRootTypeRecord(NiShader::NiShaderInstanceDescriptor);

// IsInitialized answers from this flag, so an override has to set it or call this version. Calling
// it again changes nothing.
bool NiShader::Initialize() {
  m_bInitialized = true;
  return true;
}

// The arguments are unnamed because no default step looks at them.
uint32_t NiShader::PreProcessPipeline(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*, const NiPropertyState*,
                                      const NiEffectState*, const NiTransform&, const NiBound&) {
  return 0;
}

uint32_t NiShader::UpdatePipeline(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*, const NiPropertyState*,
                                  const NiEffectState*, const NiTransform&, const NiBound&) {
  return 0;
}

uint32_t NiShader::SetupPass(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*, const NiPropertyState*,
                             const NiEffectState*, const NiTransform&, const NiBound&) {
  return 0;
}

// From here the steps also receive a skin partition, except PostProcessPipeline.
uint32_t NiShader::SetupTransformations(NiGeometry*, const NiSkinInstance*, const NiSkinPartition*,
                                        NiGeometryBufferData*, const NiPropertyState*, const NiEffectState*,
                                        const NiTransform&, const NiBound&) {
  return 0;
}

uint32_t NiShader::SetupShaderPrograms(NiGeometry*, const NiSkinInstance*, const NiSkinPartition*,
                                       NiGeometryBufferData*, const NiPropertyState*, const NiEffectState*,
                                       const NiTransform&, const NiBound&) {
  return 0;
}

uint32_t NiShader::SetupConstants(NiGeometry*, const NiSkinPartition*, NiGeometryBufferData*, uint32_t) { return 0; }

uint32_t NiShader::PostRender(NiGeometry*, const NiSkinInstance*, const NiSkinPartition*, NiGeometryBufferData*,
                              const NiPropertyState*, const NiEffectState*, const NiTransform&, const NiBound&) {
  return 0;
}

uint32_t NiShader::PostProcessPipeline(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*,
                                       const NiPropertyState*, const NiEffectState*, const NiTransform&,
                                       const NiBound&) {
  return 0;
}

/*
 * Gathers a shader stage's constants from the device state into a zeroed staging block, binds that
 * stage's uniform buffer and uploads the block if its bytes changed. RegistersOf picks the
 * register array that Set copies from. Buffers are made and deleted with the object, so the GL
 * context must be current for both.
 */
#include "platform/d3d9gl/D3D9GLConstants.h"

#include <cstring>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9ShaderTranslation.h"
#include "platform/d3d9gl/D3D9GLApi.h"

namespace {

// Registers of one set of one stage.
struct RegisterFile {
  // Points into the device state and owns nothing; register n starts n * uiBytes further on.
  const void* pvFirst;
  uint32_t uiCount;
  uint32_t uiBytes;  // of one register
};

RegisterFile RegistersOf(bool bVertex, uint32_t uiSet, const D3D9DeviceState& kState) {
  switch (uiSet) {
    case D3D9ShaderTranslation::BOOL_REGISTERS:
      return {bVertex ? kState.abVertexConstantsB : kState.abPixelConstantsB, D3D9DeviceState::kIntConstants, 4};
    case D3D9ShaderTranslation::INT_REGISTERS:
      return {bVertex ? kState.aiVertexConstantsI[0] : kState.aiPixelConstantsI[0], D3D9DeviceState::kIntConstants,
              16};
    default:
      return {bVertex ? kState.afVertexConstantsF[0] : kState.afPixelConstantsF[0],
              bVertex ? D3D9DeviceState::kVertexFloatConstants : D3D9DeviceState::kFloatConstants, 16};
  }
}

}  // namespace

D3D9GLConstants::D3D9GLConstants() {
  for (Block& kBlock : m_akBlocks) glGenBuffers(1, &kBlock.uiBuffer);
}

D3D9GLConstants::~D3D9GLConstants() {
  for (Block& kBlock : m_akBlocks) glDeleteBuffers(1, &kBlock.uiBuffer);
}

void D3D9GLConstants::Set(bool bVertex, const D3D9ShaderTranslation& kStage, const D3D9DeviceState& kState) {
  if (kStage.uiBlockSize == 0) return;
  Block& kBlock = m_akBlocks[bVertex ? 0 : 1];
  kBlock.kStaging.assign(kStage.uiBlockSize, 0);
  for (const D3D9ShaderTranslation::Constant& kConstant : kStage.kConstants) {
    const RegisterFile kFile = RegistersOf(bVertex, kConstant.uiSet, kState);
    for (uint32_t r = 0; r < kConstant.uiCount; ++r) {
      const uint64_t uiRegister = uint64_t{kConstant.uiRegister} + r;
      // Registers lie 16 bytes apart in the block whatever their own size: two from register 3 at
      // offset 32 go to bytes 32 and 48. Sums in 64 bits cannot wrap round and slip past the check
      // below.
      const uint64_t uiAt = uint64_t{kConstant.uiOffset} + uint64_t{r} * 16;
      // Past the device's registers, or past the block: stays 0.
      if (uiRegister >= kFile.uiCount || uiAt + kFile.uiBytes > kBlock.kStaging.size()) break;
      std::memcpy(kBlock.kStaging.data() + uiAt,
                  static_cast<const uint8_t*>(kFile.pvFirst) + uiRegister * kFile.uiBytes, kFile.uiBytes);
    }
  }
  // Unchanged contents still need their buffer at the binding point, so this precedes the
  // comparison. It also makes the buffer the one glBufferData fills.
  glBindBufferBase(GL_UNIFORM_BUFFER, bVertex ? kD3D9VertexConstantBinding : kD3D9PixelConstantBinding,
                   kBlock.uiBuffer);
  // kUploaded starts empty, so a stage's first block differs and is sent.
  if (kBlock.kStaging == kBlock.kUploaded) return;
  // New storage each time: the draws queued with the old contents keep them
  // and the driver need not finish them first.
  glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(kBlock.kStaging.size()), kBlock.kStaging.data(),
               GL_STREAM_DRAW);
  kBlock.kUploaded = kBlock.kStaging;
}

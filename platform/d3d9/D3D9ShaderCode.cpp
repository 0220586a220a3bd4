/*
 * Measures a shader's token stream by walking it from token to token until its end token, copies
 * out just that part, and numbers shaders from one counter shared by all threads.
 */
#include "platform/d3d9/D3D9ShaderCode.h"

#include <atomic>
#include <cstdio>

#include "platform/d3d9/D3D9Types.h"

namespace {
constexpr uint32_t kCommentOpcode = 0xFFFE;
}  // namespace

bool D3D9ReadShaderCode(const uint32_t* puiCode, uint32_t uiLimit, uint32_t uiKindPrefix,
                        std::vector<uint32_t>& kTokens) {
  // Cleared before any check, so a false return leaves an empty list.
  kTokens.clear();
  if (!puiCode || uiLimit == 0) return false;
  if (uiLimit > D3D9_MAX_SHADER_TOKENS) uiLimit = D3D9_MAX_SHADER_TOKENS;
  const uint32_t uiVersion = puiCode[0];
  const uint32_t uiMajor = (uiVersion >> 8) & 0xFF;
  if ((uiVersion & 0xFFFF0000) != uiKindPrefix || uiMajor < 1 || uiMajor > 3) {
    std::fprintf(stderr, "d3d9: shader code starts with 0x%08X, not a version token of its kind\n", uiVersion);
    return false;
  }
  uint32_t i = 1;
  while (i < uiLimit) {
    const uint32_t uiToken = puiCode[i];
    if (uiToken == D3DSIO_END) {
      kTokens.assign(puiCode, puiCode + i + 1);
      return true;
    }
    // Bits 16 to 30 count the words after the comment token: 0x0003FFFE moves i by 4, so a
    // 0x0000FFFF inside the body is not taken for the end.
    if ((uiToken & 0xFFFF) == kCommentOpcode) {
      i += 1 + ((uiToken >> 16) & 0x7FFF);
    } else if (uiMajor >= 2) {
      // From model 2 on every instruction token carries its length.
      i += 1 + ((uiToken >> 24) & 0xF);
    } else {
      ++i;
    }
  }
  std::fprintf(stderr, "d3d9: shader code has no end token\n");
  return false;
}

uint64_t D3D9NextShaderSerial() {
  static std::atomic<uint64_t> s_uiShaderSerial{0};
  return ++s_uiShaderSerial;
}

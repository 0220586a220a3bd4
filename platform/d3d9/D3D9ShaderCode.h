#pragma once
// Checks shader code as a device would before taking it: the version token
// of the kind (0xFFFE0000 vertex, 0xFFFF0000 pixel, major 1 to 3), then
// instructions and comments up to the end token 0x0000FFFF.
#include <cstdint>
#include <vector>

// The most tokens a caller may pass; more than any shader of these models has.
constexpr uint32_t D3D9_MAX_SHADER_TOKENS = 0x10000;

// The tokens up to and including the end token, read from at most uiLimit
// tokens; false (with the reason on standard error) for bad code.
bool D3D9ReadShaderCode(const uint32_t* puiCode, uint32_t uiLimit, uint32_t uiKindPrefix,
                        std::vector<uint32_t>& kTokens);

// A number never given before in this process (from 1 on).
uint64_t D3D9NextShaderSerial();

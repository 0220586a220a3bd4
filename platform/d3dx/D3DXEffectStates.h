#pragma once
// The states a pass of an effect may set, by their effect-file names, with
// the device's state numbers and the value names each state takes.
#include <cstdint>
#include <string>

struct D3DXStateInfo {
  enum Kind : uint32_t {
    RENDER,
    TEXTURE_STAGE,
    SAMPLER,
    TEXTURE,
    VERTEX_SHADER,
    PIXEL_SHADER,
  };
  // Value names the state takes; NUMBER for plain numbers and booleans.
  enum Values : uint32_t {
    NUMBER,
    ZBUFFER,
    FILL,
    SHADE,
    BLEND,
    CULL,
    COMPARE,
    FOG,
    STENCIL_OP,
    BLEND_OP,
    TEXTURE_OP,
    TEXTURE_ARG,
    ADDRESS,
    FILTER,
  };

  Kind kind = RENDER;
  uint32_t state = 0;
  Values values = NUMBER;
};

// Any letter case; false for a name no pass may set.
bool D3DXLookUpState(const std::string& name, D3DXStateInfo& info);
// A number (decimal, hexadecimal or float bits for a float text), true or
// false, or a value name of the state's kind; false for anything else.
bool D3DXStateValue(const D3DXStateInfo& info, const std::string& text, uint32_t& value);

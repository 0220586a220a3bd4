#pragma once
// The engine-level base of shader declarations: which per-vertex data a
// shader reads from which stream. The Direct3D classes answer to this one
// type record.
#include "engine/scene/NiObject.h"

class NiShaderDeclaration : public NiObject {
  NiDeclareTypeRecord

 protected:
  NiShaderDeclaration() = default;
};

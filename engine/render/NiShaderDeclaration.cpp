/*
 * Defines the run-time type record that makes NiObject the parent of shader declarations.
 */
#include "engine/render/NiShaderDeclaration.h"

NiImplementTypeRecord(NiShaderDeclaration, NiObject);

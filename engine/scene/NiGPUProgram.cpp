/*
 * Defines the root type record that identifies GPU programs.
 */
#include "engine/scene/NiGPUProgram.h"

NiImplementRootTypeRecord(NiGPUProgram);

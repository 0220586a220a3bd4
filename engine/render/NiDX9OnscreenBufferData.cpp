/*
 * Implements the type record that names NiDX92DBufferData as the base type.
 */
#include "engine/render/NiDX9OnscreenBufferData.h"

NiImplementTypeRecord(NiDX9OnscreenBufferData, NiDX92DBufferData);

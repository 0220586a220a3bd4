/*
 * Stores a library's name and gives shader lookup and release neutral defaults, null and false,
 * for derived libraries to override.
 */
#include "engine/scene/NiShaderLibraryBase.h"

NiShaderLibraryBase::NiShaderLibraryBase(const char* pcName) { SetName(pcName); }

void NiShaderLibraryBase::SetName(const char* pcName) { m_kName = pcName ? pcName : ""; }

NiShader* NiShaderLibraryBase::GetShader(NiRenderer*, const char*, uint32_t) { return nullptr; }

bool NiShaderLibraryBase::ReleaseShader(NiShader*) { return false; }

bool NiShaderLibraryBase::ReleaseShader(const char*, uint32_t) { return false; }

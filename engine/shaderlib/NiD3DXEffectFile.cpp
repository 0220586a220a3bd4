#include "engine/shaderlib/NiD3DXEffectFile.h"

#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectParser.h"
#include "platform/d3dx/ID3DXEffect.h"

NiD3DXEffectFile::~NiD3DXEffectFile() {
  if (NiD3DXEffectFileCache* cache = NiD3DXEffectFileCache::GetInstance(false)) cache->RemoveFile(this);
  ReleaseEffect();
}

bool NiD3DXEffectFile::SetEffect(ID3DXEffect* effect, IDirect3DDevice9* device) {
  if (effect == m_pkEffect) return false;
  ReleaseEffect();
  m_pkEffect = effect;
  if (!Parse(device)) return false;
  if (!device) return true;
  m_bLinked = true;
  return LinkHandles();
}

// Parameters and techniques are read once in the file's life.
bool NiD3DXEffectFile::Parse(IDirect3DDevice9*) {
  if (m_bParsed) return true;
  uint32_t parameters = 0;
  uint32_t techniques = 0;
  if (!NiD3DXEffectParser::GetEffectCounts(m_pkEffect, parameters, techniques)) return false;
  NiD3DXEffectParser::ResetCounters();
  m_bParsed = true;
  return true;
}

bool NiD3DXEffectFile::LinkHandles() { return m_bLinked && m_pkEffect != nullptr; }

void NiD3DXEffectFile::ReleaseEffect() {
  if (!m_pkEffect) return;
  if (m_bLinked) m_pkEffect->SetStateManager(nullptr);
  m_pkEffect->Release();
  m_pkEffect = nullptr;
  m_bLinked = false;
}

void NiD3DXEffectFile::OnLostDevice() {
  if (m_bLinked && m_pkEffect) m_pkEffect->OnLostDevice();
}

void NiD3DXEffectFile::OnResetDevice() {
  if (m_bLinked && m_pkEffect) m_pkEffect->OnResetDevice();
}

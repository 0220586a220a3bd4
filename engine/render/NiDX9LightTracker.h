#pragma once
// Fixed-function lighting: whether Direct3D lighting is on and where the
// material colours come from, and the engine's lights of the current effect
// state on Direct3D light slots. Each light keeps its slot, its Direct3D
// record is refreshed only when the light changed, enables change only for
// lights entering or leaving the set, and ambient lights are summed into
// the ambient state.
#include <bitset>
#include <cstdint>
#include <list>
#include <map>

#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class NiDX9StateCache;
class NiEffectState;
class NiLight;
class NiTexturingProperty;
class NiVertexColorProperty;

class NiDX9LightTracker {
 public:
  static constexpr uint32_t MAX_ACTIVE_LIGHTS = 8;
  static constexpr uint32_t SLOT_COUNT = 4096;

  // Holds one reference on the device.
  NiDX9LightTracker(IDirect3DDevice9* pkDevice, NiDX9StateCache& kCache);
  ~NiDX9LightTracker();
  NiDX9LightTracker(const NiDX9LightTracker&) = delete;
  NiDX9LightTracker& operator=(const NiDX9LightTracker&) = delete;

  // Lighting and material sources from the properties, then the lights of
  // the effect state (again only when it or the wish for lights changed).
  void SetState(const NiEffectState* pkEffects, const NiTexturingProperty* pkTexturing,
                const NiVertexColorProperty* pkVertexColour);
  // Lighting off, no ambient, material colours from the material.
  void Reset();
  // A new frame: the first lit draw applies its lights again even for the
  // effect state drawn last, so lights switched off, dimmed or changed since
  // the last frame leave the device or are sent again. No device call.
  void BeginFrame() { m_bNoState = true; }
  // Disables every active light.
  void DisableAll();
  // Forgets every light and its slot.
  void ReleaseAll();
  // For a destroyed engine light.
  void RemoveLight(NiLight& kLight);

  uint32_t GetActiveCount() const { return static_cast<uint32_t>(m_kActive.size()); }

 private:
  struct Record {
    D3DLIGHT9 kLight{};
    uint32_t uiRevision = 0;
    bool bFilled = false;
    uint32_t uiSlot = 0;
    bool bUnused = false;
    bool bEnabled = false;
  };

  void ApplyLights(const NiEffectState* pkEffects);
  void SetMaterialSources(uint32_t uiEmissive, uint32_t uiAmbientDiffuse);
  static void Fill(const NiLight& kLight, Record& kRecord);
  bool FindSlot(uint32_t& uiSlot);
  void Drop(NiLight* pkLight, Record* pkRecord);

  std::map<NiLight*, Record*> m_kRecords;
  std::list<NiLight*> m_kActive;
  IDirect3DDevice9* m_pkDevice;
  NiDX9StateCache& m_kCache;
  // No effect state applied yet (or forgotten).
  bool m_bNoState = true;
  const NiEffectState* m_pkLastEffects = nullptr;
  bool m_bLastWanted = false;
  bool m_bWanted = false;
  uint32_t m_uiApplyMode = 0;
  uint32_t m_uiSource = 0;
  uint32_t m_uiCursor = 0;
  std::bitset<SLOT_COUNT> m_kSlots;
};

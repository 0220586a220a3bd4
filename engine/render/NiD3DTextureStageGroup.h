#pragma once
// The texture-stage states (0-32) and sampler states (slots 0-12 for
// Direct3D sampler states 1-13) a texture stage sets, each either plain or
// saved (put back after the pass), applied through the render-state cache.
#include <array>
#include <cstdint>

class NiDX9StateCache;

class NiD3DTextureStageGroup {
 public:
  static constexpr uint32_t STAGE_STATES = 33;
  static constexpr uint32_t SAMPLER_SLOTS = 13;

  // Ignored for a state above 32; the other save choice moves the state.
  void SetStageState(uint32_t uiState, uint32_t uiValue, bool bSave);
  bool GetStageState(uint32_t uiState, uint32_t& uiValue, bool& bSave) const;
  void RemoveStageState(uint32_t uiState);
  void RemoveAllStageStates();
  // Ignored for a slot above 12; the flag is kept with the value.
  void SetSamplerState(uint32_t uiSlot, uint32_t uiValue, bool bSave, bool bFlag = false);
  bool GetSamplerState(uint32_t uiSlot, uint32_t& uiValue, bool& bSave) const;
  // The flag kept with a set sampler state; false when the slot is not set.
  bool GetSamplerFlag(uint32_t uiSlot) const;
  void RemoveSamplerState(uint32_t uiSlot);
  void RemoveAllSamplerStates();
  // Holds nothing, as a new group.
  void Clear();
  uint32_t GetStageStateCount(bool bSaved) const;
  uint32_t GetSamplerStateCount(bool bSaved) const;

  void SetStageStates(NiDX9StateCache& kCache, uint32_t uiStage) const;
  void SetSamplerStates(NiDX9StateCache& kCache, uint32_t uiStage) const;
  void RestoreStageStates(NiDX9StateCache& kCache, uint32_t uiStage) const;
  void RestoreSamplerStates(NiDX9StateCache& kCache, uint32_t uiStage) const;

 private:
  struct Entry {
    bool bSave = false;
    bool bFlag = false;
    uint32_t uiValue = 0;
  };
  static uint32_t Count(const Entry* pkEntries, uint64_t uiSet, bool bSaved);

  // Bit i is set while entry i holds a state; the other entries are never
  // read. The states go out by the bits, in order: a stage sets a few of
  // them at each draw.
  uint64_t m_uiStageSet = 0;
  uint32_t m_uiSamplerSet = 0;
  std::array<Entry, STAGE_STATES> m_akStageStates;
  std::array<Entry, SAMPLER_SLOTS> m_akSamplerStates;
};

#pragma once
// Render states a shader pass sets: plain ones, and saved ones whose value
// before the pass is remembered and put back after it. Everything goes
// through the render-state cache.
#include <cstdint>
#include <vector>

class NiDX9StateCache;

class NiD3DRenderStateGroup {
 public:
  // Setting a state again replaces its value and, with the other save
  // choice, moves it between the two kinds.
  void SetRenderState(uint32_t uiState, uint32_t uiValue, bool bSave);
  // False when the group does not hold the state.
  bool GetRenderState(uint32_t uiState, uint32_t& uiValue, bool& bSave) const;
  void RemoveRenderState(uint32_t uiState);
  uint32_t GetStateCount(bool bSaved) const;

  void SetRenderStates(NiDX9StateCache& kCache);
  void RestoreRenderStates(NiDX9StateCache& kCache);

 private:
  struct Node {
    uint32_t uiState;
    uint32_t uiValue;
    bool bSave;
    uint32_t uiPrevious;
  };
  std::vector<Node> m_kNodes;
};

#pragma once
// The process-wide settings of the material system with which the renderer
// prepares a material's shader programs when it is given no others: four
// option switches. The folder of generated programs is the materials'
// default working directory.

class NiMaterialSystemSettings {
 public:
  static constexpr int OPTION_COUNT = 4;

  static NiMaterialSystemSettings& Get();

  bool GetOption(int iIndex) const { return m_abOptions[iIndex]; }
  void SetOption(int iIndex, bool bOn) { m_abOptions[iIndex] = bOn; }

 private:
  bool m_abOptions[OPTION_COUNT] = {true, true, true, false};
};

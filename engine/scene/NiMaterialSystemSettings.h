#pragma once
// The process-wide settings of the material system with which the renderer
// prepares a material's shader programs when it is given no others: four
// option switches and the folder of generated programs.
#include <string>

class NiMaterialSystemSettings {
 public:
  static constexpr int OPTION_COUNT = 4;

  static NiMaterialSystemSettings& Get();

  bool GetOption(int iIndex) const { return m_abOptions[iIndex]; }
  void SetOption(int iIndex, bool bOn) { m_abOptions[iIndex] = bOn; }
  // Null while no folder is set.
  const char* GetDirectory() const { return m_kDirectory.empty() ? nullptr : m_kDirectory.c_str(); }
  void SetDirectory(const char* pcDirectory) { m_kDirectory = pcDirectory ? pcDirectory : ""; }

 private:
  bool m_abOptions[OPTION_COUNT] = {true, true, true, false};
  std::string m_kDirectory;
};

#pragma once
// The constant registers of the device as the uniform blocks of the
// translated programs: each draw copies the registers a stage's constants
// name into the stage's block (booleans into the first four bytes of their
// sixteen), and uploads it when it differs from what the buffer holds.
// Registers never set read 0, as the device's registers start.
#include <cstdint>
#include <vector>

struct D3D9DeviceState;
struct D3D9ShaderTranslation;

class D3D9GLConstants {
 public:
  D3D9GLConstants();
  ~D3D9GLConstants();
  D3D9GLConstants(const D3D9GLConstants&) = delete;
  D3D9GLConstants& operator=(const D3D9GLConstants&) = delete;

  // Binds the stage's block with the state's registers.
  void Set(bool bVertex, const D3D9ShaderTranslation& kStage, const D3D9DeviceState& kState);

 private:
  struct Block {
    uint32_t uiBuffer = 0;
    std::vector<uint8_t> kStaging;
    std::vector<uint8_t> kUploaded;
  };

  Block m_akBlocks[2];
};

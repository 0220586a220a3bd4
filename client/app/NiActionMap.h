#pragma once
// The actions an application wants, by name: which control of which device
// kind stands for which application number. An input system attaches each
// action to the device that owns its control.
#include <cstdint>
#include <string>
#include <vector>

#include "client/app/NiAction.h"

class NiActionMap : public NiRefObject {
 public:
  NiActionMap(const char* pcName, void* pvAppPointer);

  // The new action, kept by the map in its first empty place; null with
  // status 0x8000000D when no action can be had.
  NiAction* AddAction(const char* pcName, uint32_t uiAppData, uint32_t uiSemantic, uint32_t uiFlags,
                      uint32_t uiDeviceID, int32_t iRangeLow, int32_t iRangeHigh, uint32_t uiContext,
                      uint32_t uiKeyboardModifiers, uint32_t uiMouseModifiers, uint32_t uiGamePadModifiers);
  // Null for an index not below the places in use.
  NiAction* GetAction(uint32_t uiIndex) const;
  // Places in use.
  uint32_t GetActionCount() const { return static_cast<uint32_t>(m_kActions.size()); }

  const std::string& GetName() const { return m_kName; }
  void* GetAppPointer() const { return m_pvAppPointer; }
  uint32_t GetLastStatus() const { return m_uiLastStatus; }

 private:
  std::string m_kName;
  void* m_pvAppPointer;
  uint32_t m_uiLastStatus = 0;
  std::vector<NiActionPtr> m_kActions;
};

using NiActionMapPtr = NiPointer<NiActionMap>;

#pragma once
// The base of every input device: what the device is (its description), its
// status, its modifier bits and the actions of the action map it reports.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/app/NiAction.h"
#include "engine/scene/NiTypeRecord.h"
#include "platform/win32/Guid.h"

class NiInputSystem;

class NiInputDevice : public NiRefObject {
 public:
  enum Type : int32_t { NIID_NONE = 0, NIID_KEYBOARD = 1, NIID_MOUSE = 2, NIID_GAMEPAD = 3 };
  // Statuses of a device.
  static constexpr int32_t STATUS_MADE = -1;
  static constexpr int32_t STATUS_OPEN = 0;
  static constexpr int32_t STATUS_PAD_LOST = 2;

  struct ControlDesc {
    enum Kind : int32_t { BUTTON = 0, AXIS = 1, POV = 2 };
    int32_t iIndex = 0;
    std::string kName;
    int32_t eKind = BUTTON;
    uint32_t uiFlags = 0;
    uint32_t uiObjectType = 0;
  };

  class Description : public NiRefObject {
   public:
    Description(int32_t eType, int32_t iPort, int32_t iSlot, const char* pcProduct, const char* pcInstance);

    // A control equal to one listed (same name, kind and flags) is not
    // added again.
    void AddControl(const std::string& kName, int32_t eKind, uint32_t uiFlags, uint32_t uiObjectType);
    const std::vector<ControlDesc>& Controls() const { return m_kControls; }

    int32_t m_eType;
    int32_t m_iPort;
    int32_t m_iSlot;
    std::string m_kProductName;
    std::string m_kInstanceName;
    bool m_bInUse = false;
    GUID m_kInstance;
    int32_t m_iButtonCount = 0;
    int32_t m_iAxisCount = 0;
    int32_t m_iPovCount = 0;

   private:
    std::vector<ControlDesc> m_kControls;
  };

  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  explicit NiInputDevice(Description* pkDescription);
  ~NiInputDevice() override;

  virtual uint32_t UpdateDevice() { return 0; }
  virtual uint32_t UpdateActionMappedDevice(NiInputSystem* pkSystem) = 0;
  virtual uint32_t Unacquire() { return 0; }
  virtual uint32_t Reacquire() { return 0; }
  virtual void SaveLastState() {}
  // Keyboards and mice: whether an action of the same semantic class with
  // the same modifier use already sits on the control.
  virtual bool IsControlMapped(int32_t iControl, uint32_t uiSemantic, bool bUseModifiers, uint32_t uiModifiers) const;
  virtual uint32_t AddMappedAction(NiAction* pkAction);

  Description* GetDescription() const { return m_spDescription; }
  // The description's slot shifted left by 16, or'ed with its port.
  uint32_t GetDeviceID() const;
  int32_t GetStatus() const { return m_iStatus; }
  void SetStatus(int32_t iStatus) { m_iStatus = iStatus; }
  uint32_t GetModifiers() const { return m_uiModifiers; }
  void SetModifiers(uint32_t uiModifiers) { m_uiModifiers = uiModifiers; }
  bool IsActionMapped() const { return m_bActionMapped; }
  void SetActionMapped(bool bMapped) { m_bActionMapped = bMapped; }
  const std::vector<NiAction*>& MappedActions() const { return m_kMappedActions; }
  void ClearMappedActions() { m_kMappedActions.clear(); }
  uint32_t GetLastStatus() const { return m_uiLastStatus; }

  // Whether the action may report from this device now: device id with
  // DEVICE_SPECIFIC, and with USE_MODIFIERS the device's modifier state
  // equal to the action's, with or without the control's own bit.
  bool ActionMatches(const NiAction& kAction, uint32_t uiActionModifiers) const;

 protected:
  uint32_t m_uiLastStatus = 0;
  uint32_t m_uiModifiers = 0;

 private:
  NiPointer<Description> m_spDescription;
  int32_t m_iStatus = STATUS_MADE;
  bool m_bActionMapped = false;
  std::vector<NiAction*> m_kMappedActions;
};

using NiInputDevicePtr = NiPointer<NiInputDevice>;

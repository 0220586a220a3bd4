#pragma once
// The owner of the input devices (one keyboard, one mouse, eight gamepads):
// it attaches the action map's actions to the devices (the mapping passes)
// and queues what the devices report as action data, which the local input
// manager drains once a frame. Failing operations store a status code
// (NiInputStatus.h) as the last status; nothing throws.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "client/app/NiActionData.h"
#include "client/app/NiActionMap.h"
#include "client/app/NiInputDevice.h"
#include "client/app/NiTPool.h"

class NiRenderer;

class NiInputSystem : public NiRefObject {
 public:
  static constexpr uint32_t MAX_GAMEPADS = 8;
  enum Mode : int32_t { IMMEDIATE = 0, MAPPED = 1 };

  // The creation parameters; the factory picks the system by their type
  // record.
  class CreateParams {
   public:
    static const NiTypeRecord ms_kTypeRecord;
    virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }
    virtual ~CreateParams();

    NiActionMap* GetActionMap() const { return m_spActionMap; }
    uint32_t GetKeyboardUsage() const { return m_uiKeyboardUsage; }
    uint32_t GetMouseUsage() const { return m_uiMouseUsage; }
    uint32_t GetGamePadUsage() const { return m_uiGamePadUsage; }
    int32_t GetAxisRangeLow() const { return m_iAxisRangeLow; }
    int32_t GetAxisRangeHigh() const { return m_iAxisRangeHigh; }
    NiRenderer* GetRenderer() const { return m_pkRenderer; }
    void SetActionMap(NiActionMap* pkMap) { m_spActionMap = pkMap; }
    void SetKeyboardUsage(uint32_t uiUsage) { m_uiKeyboardUsage = uiUsage; }
    void SetMouseUsage(uint32_t uiUsage) { m_uiMouseUsage = uiUsage; }
    void SetGamePadUsage(uint32_t uiUsage) { m_uiGamePadUsage = uiUsage; }
    void SetAxisRange(int32_t iLow, int32_t iHigh) {
      m_iAxisRangeLow = iLow;
      m_iAxisRangeHigh = iHigh;
    }
    // Not held: the application keeps its renderer longer than the system.
    void SetRenderer(NiRenderer* pkRenderer) { m_pkRenderer = pkRenderer; }

   private:
    NiActionMapPtr m_spActionMap;
    uint32_t m_uiKeyboardUsage = 0;
    uint32_t m_uiMouseUsage = 8;
    uint32_t m_uiGamePadUsage = 8;
    int32_t m_iAxisRangeLow = -100;
    int32_t m_iAxisRangeHigh = 100;
    NiRenderer* m_pkRenderer = nullptr;
  };

  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  NiInputSystem();
  ~NiInputSystem() override;

  // The factory: a DirectInput 8 system for DirectInput parameters (their
  // type record or one derived from it); null for any other and for null.
  static NiInputSystem* Create(CreateParams* pkParams);

  // Types 1 keyboard, 2 mouse, 3 gamepad.
  virtual NiInputDevice* OpenDevice(int32_t eType, uint32_t uiIndex, uint32_t uiSlot);
  virtual uint32_t CloseDevice(NiInputDevice* pkDevice);
  virtual NiInputDevice* OpenGamePadFor(NiInputDevice::Description* pkDescription);
  virtual NiInputDevice* OpenGamePad(uint32_t uiIndex, uint32_t uiSlot);
  virtual NiInputDevice* OpenMouse();
  virtual NiInputDevice* OpenKeyboard();
  virtual uint32_t UpdateAllDevices();
  virtual uint32_t UpdateActionMap();
  virtual NiActionMap* GetActionMap() const { return m_spActionMap; }
  virtual uint32_t SetActionMap(NiActionMap* pkMap);
  virtual uint32_t GetActionDataCount() const { return static_cast<uint32_t>(m_kActionData.size()); }
  // The oldest record, removed; hand it back with ReleaseActionData.
  virtual NiActionData* PopActionData();
  virtual NiActionData* GetFirstActionData();
  virtual NiActionData* GetNextActionData();
  virtual void ClearActionData();
  virtual uint32_t HandleDeviceChanges() { return 0; }
  virtual uint32_t CheckEnumerationStatus() { return 0; }
  virtual uint32_t ConfigureDevices() { return 0; }
  virtual uint32_t Initialize(CreateParams* pkParams);
  virtual void Shutdown();
  virtual uint32_t AddAvailableDevice(NiInputDevice::Description* pkDescription);
  virtual void RemoveAvailableDevice(int32_t iPort, int32_t iSlot);
  virtual uint32_t GetAvailableDeviceCount() const { return static_cast<uint32_t>(m_kAvailable.size()); }
  virtual NiInputDevice::Description* GetFirstAvailableDevice();
  virtual NiInputDevice::Description* GetNextAvailableDevice();
  virtual NiInputDevice::Description* FindAvailableDevice(int32_t iPort, int32_t iSlot) const;

  // Queues one record (without an action map nothing is queued). A
  // sequence of 0 takes the next number of a program-wide counter.
  uint32_t ReportAction(NiInputDevice* pkDevice, uint32_t uiAppData, uint32_t uiSequence, int32_t iValue,
                        uint32_t uiContext);
  void ReleaseActionData(NiActionData* pkData);

  int32_t GetMode() const { return m_eMode; }
  uint32_t GetLastStatus() const { return m_uiLastStatus; }
  NiInputDevice* GetKeyboard() const { return m_spKeyboard; }
  NiInputDevice* GetMouse() const { return m_spMouse; }
  NiInputDevice* GetGamePad(uint32_t uiSlot) const;
  uint32_t GetKeyboardUsage() const { return m_uiKeyboardUsage; }
  uint32_t GetMouseUsage() const { return m_uiMouseUsage; }
  int32_t GetAxisRangeLow() const { return m_iAxisRangeLow; }
  int32_t GetAxisRangeHigh() const { return m_iAxisRangeHigh; }

  // The mapping passes over the devices open now.
  uint32_t MapKeyboardActions();
  uint32_t MapMouseActions();
  uint32_t MapGamePadActions(NiInputDevice* pkGamePad);

 protected:
  enum class Update { Immediate, Mapped };
  uint32_t UpdateDevices(Update eUpdate);
  void SynchronizeModifiers();
  void HoldKeyboard(NiInputDevice* pkKeyboard) { m_spKeyboard = pkKeyboard; }
  void HoldMouse(NiInputDevice* pkMouse) { m_spMouse = pkMouse; }
  void HoldGamePad(uint32_t uiSlot, NiInputDevice* pkGamePad);
  void SetLastStatus(uint32_t uiStatus) { m_uiLastStatus = uiStatus; }
  static void ForgetRememberedModifiers();

  uint32_t m_uiLastStatus = 0;

 private:
  uint32_t UpdateOne(NiInputDevice* pkDevice, Update eUpdate);
  // Puts a keyboard or mouse action on the device's control, unless an
  // action of its class with the same modifier use holds that control.
  void AttachAction(NiInputDevice& kDevice, NiAction& kAction, int32_t iControl, uint32_t uiModifiers);

  NiRenderer* m_pkRenderer = nullptr;
  int32_t m_eMode = IMMEDIATE;
  uint32_t m_uiKeyboardUsage = 0;
  uint32_t m_uiMouseUsage = 0;
  uint32_t m_uiGamePadUsage = 0;
  int32_t m_iAxisRangeLow = -100;
  int32_t m_iAxisRangeHigh = 100;
  std::vector<NiPointer<NiInputDevice::Description>> m_kAvailable;
  size_t m_uiAvailableCursor = 0;
  NiInputDevicePtr m_spKeyboard;
  NiInputDevicePtr m_spMouse;
  NiInputDevicePtr m_aspGamePads[MAX_GAMEPADS];
  NiActionMapPtr m_spActionMap;
  size_t m_uiActionDataCursor = 0;
  std::deque<NiActionData*> m_kActionData;
  std::unique_ptr<NiTPool<NiActionData>> m_spPool;
};

using NiInputSystemPtr = NiPointer<NiInputSystem>;

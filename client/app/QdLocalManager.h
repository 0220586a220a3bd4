#pragma once
// The player's keyboard, mouse and gamepad as input events carrying the
// game's own key numbers. The key definition (XML root "INPUT") says which
// key reports which unique key; key sequences (SLOTEX) stand for one more
// key. Once a frame every reported action becomes an event, runs through the
// sequences and goes to the input observers. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/app/NiActionMap.h"
#include "client/app/NiInputSystem.h"
#include "client/app/QdIInputManager.h"
#include "client/app/QdIXmlObject.h"
#include "client/app/SSlotEx.h"
#include "platform/win32/WindowTypes.h"

class NiActionData;
class NiInputKeyboard;
class NiRenderer;
class QdInput;
class TiXmlElement;

class QdLocalManager : public QdIInputManager, public QdIXmlObject {
 public:
  static constexpr uint32_t KEY_LEFT_PRESS = 2001;
  static constexpr uint32_t KEY_LEFT_RELEASE = 2002;
  static constexpr uint32_t KEY_RIGHT_PRESS = 2003;
  static constexpr uint32_t KEY_RIGHT_RELEASE = 2004;
  static constexpr uint32_t KEYBOARD_DEVICE = 1;

  QdLocalManager();
  ~QdLocalManager() override;

  // Makes the instance from the key definition of the id and opens the
  // devices; false (reported) when either fails.
  static bool Create(const char* pcID, NiRenderer* pkRenderer);
  static QdLocalManager* GetSelf() { return ms_pkSelf; }
  // The keyboard of the instance's input system; null without any of them.
  static const NiInputKeyboard* LocalKeyboard();
  static void DestroySingleton();
  // For tests: the instance given (owned from now on).
  static void SetSelf(QdLocalManager* pkManager);

  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  bool Initialize();
  bool UpdateInput() override;
  bool CreateInput(NiActionData* pkData, QdInput& kInput);

  void AddActionKeyboard(uint32_t uiUniqueKey, uint32_t uiKeyCode);
  void AddActionMouseAxes(const std::string& kName, uint32_t uiAxis);
  void AddActionMouseButton(const std::string& kName, uint32_t uiButton);
  bool ActionKeyboard_Set(const char* pcActionName, uint32_t uiUniqueKey);
  void SetSlotExEnable(uint32_t uiUniqueKey, bool bEnable);
  void DisableAllSlotEx();
  void SetReverseMove() { m_iReverseMove = 1; }
  void ClearReverseMove() { m_iReverseMove = 0; }
  bool IsReverseMove() const { return m_iReverseMove != 0; }
  win32::LRESULT OnWindowMessage(uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);

  NiInputSystem* GetInputSystem() const { return m_spInputSystem; }
  NiActionMap* GetActionMap() const { return m_spActionMap; }
  const std::vector<std::unique_ptr<SSlotEx>>& Sequences() const { return m_kSequences; }
  // Uses the system given (tests and the device dialog).
  void SetInputSystem(NiInputSystem* pkSystem) { m_spInputSystem = pkSystem; }
  static uint32_t KeyPressCount() { return ms_uiKeyPressCount; }

 private:
  void ParseSlot(const TiXmlElement* pkElement);
  void ParseSlotEx(const TiXmlElement* pkElement);
  void ParseMouse(const TiXmlElement* pkElement, bool bAxes);
  void ProcessSlotEx(QdInput& kInput);
  bool OrderedAllowed() const;

  NiInputSystemPtr m_spInputSystem;
  NiActionMapPtr m_spActionMap;
  NiInputDevicePtr m_spKeyboard;
  NiInputDevicePtr m_spMouse;
  NiInputDevicePtr m_spGamePad;
  std::vector<std::unique_ptr<SSlotEx>> m_kSequences;
  int32_t m_iReverseMove = 0;

  static QdLocalManager* ms_pkSelf;
  static uint32_t ms_uiKeyPressCount;
};

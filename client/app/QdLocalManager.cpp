/*
 * Turns keyboard, mouse and gamepad action data into game inputs. ParseXml builds the action map
 * and the list of key sequences from the key definition; Initialize fails without that map, hands
 * it to a new input system and opens the devices. After that, UpdateInput drains the system's
 * action data, and CreateInput makes a QdInput of each item, which a completed key sequence may
 * replace before it is dispatched. The bUseDirectInput switch chooses the input system and whether
 * window messages reach it.
 */
#include "client/app/QdLocalManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "client/app/NiApplication.h"
#include "client/app/NiDI8InputSystem.h"
#include "client/app/NiInputStatus.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/app/QdInput.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdXmlLoader.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/system/NiLogger.h"
#include "base/util/Clock.h"

QdLocalManager* QdLocalManager::ms_pkSelf = nullptr;
uint32_t QdLocalManager::ms_uiKeyPressCount = 0;

namespace {

constexpr int kLocalErrorChannel = 8;
constexpr int kLocalWarningChannel = 9;
constexpr int kLocalLifeChannel = 12;
constexpr int kLocalAssertChannel = 16;
constexpr uint32_t kDeviceUsage = 0xA0000000;
// Only the threshold for a log warning; action data beyond it is still handled.
constexpr uint32_t kMaxQuietActionData = 30;

void LocalCheckFailed(const char* pcFunction, const char* pcExpression) {
  NiLogger(kLocalAssertChannel, "[ASSERT](%s-%d) %s\n", pcFunction, __LINE__, pcExpression);
}

int32_t LocalFrame() { return g_pkApp ? static_cast<int32_t>(g_pkApp->GetFrameCount()) : 0; }

// Swaps 1121 with 1126 and 1123 with 1124; other keys pass unchanged.
uint32_t ReversedMoveKey(uint32_t uiKey) {
  switch (uiKey) {
    case 1121:
      return 1126;
    case 1126:
      return 1121;
    case 1123:
      return 1124;
    case 1124:
      return 1123;
    default:
      return uiKey;
  }
}

// A missing or non-numeric value gives 0, which AddActionKeyboard takes as no key.
uint32_t DecimalAttribute(const char* pcValue) {
  return pcValue ? static_cast<uint32_t>(std::strtoul(pcValue, nullptr, 10)) : 0;
}

}  // namespace

QdLocalManager::QdLocalManager() = default;

// Released in order: action map, input system, keyboard, mouse, gamepad.
QdLocalManager::~QdLocalManager() {
  m_spActionMap = nullptr;
  m_spInputSystem = nullptr;
  m_spKeyboard = nullptr;
  m_spMouse = nullptr;
  m_spGamePad = nullptr;
}

// Takes ownership: the manager is later deleted by DestroySingleton. The comparison keeps a second
// call with the same pointer from deleting the manager being set; null just destroys the current
// one.
void QdLocalManager::SetSelf(QdLocalManager* pkManager) {
  if (ms_pkSelf != pkManager) DestroySingleton();
  ms_pkSelf = pkManager;
}

bool QdLocalManager::Create(const char* pcID, NiRenderer* pkRenderer) {
  (void)pkRenderer;
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  QdIXmlObject* pkObject = pkLoader ? pkLoader->CreateObject(pcID) : nullptr;
  ms_pkSelf = dynamic_cast<QdLocalManager*>(pkObject);
  if (!ms_pkSelf) {
    // An object of another type is held by nobody else here, so it is deleted; for null this does
    // nothing.
    delete pkObject;
    LocalCheckFailed("QdLocalManager::Create", "m_pkSelf");
  }
  if (ms_pkSelf && ms_pkSelf->Initialize()) return true;
  QdError("QdLocalManager::Create", "Local Input Manager : Instance Create Failed");
  return false;
}

void QdLocalManager::DestroySingleton() {
  if (!ms_pkSelf) return;
  // The sequences go first, and the static pointer is cleared before the delete, so that code run
  // by the destructor finds no manager instead of a half-destroyed one.
  for (std::unique_ptr<SSlotEx>& spSlot : ms_pkSelf->m_kSequences) spSlot.reset();
  QdIXmlObject* pkObject = ms_pkSelf;
  ms_pkSelf = nullptr;
  delete pkObject;
}

// --- The key definition ----------------------------------------------------------

bool QdLocalManager::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  static const uint8_t aucApplicationGuid[16] = {0x5A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x60, 0x71,
                                                 0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9};
  // Made before the node is looked at, so even an empty definition leaves a map for Initialize.
  m_spActionMap = new NiActionMap("QdLocalManager", const_cast<uint8_t*>(aucApplicationGuid));
  const TiXmlElement* pkElement = pkNode ? pkNode->ToElement() : nullptr;
  for (const TiXmlElement* pkChild = pkElement ? pkElement->FirstChildElement() : nullptr; pkChild;
       pkChild = pkChild->NextSiblingElement()) {
    const char* pcName = pkChild->Value();
    if (std::strcmp(pcName, "SLOT") == 0) {
      ParseSlot(pkChild);
    } else if (std::strcmp(pcName, "SLOTEX") == 0) {
      ParseSlotEx(pkChild);
    } else if (std::strcmp(pcName, "AXES") == 0) {
      ParseMouse(pkChild, true);
    } else if (std::strcmp(pcName, "BUTTON") == 0) {
      ParseMouse(pkChild, false);
    } else {
      // An unknown tag is logged and skipped; the remaining children are still parsed and the
      // result stays true.
      QdXmlError("QdLocalManager::ParseXml", pkChild, "XmlParse: Incoreect Tag '%s'", pcName);
    }
  }
  if (m_kSequences.size() > 1) {
    // Longer sequences come first because ProcessSlotEx stops at the first one completed: a
    // sequence of four keys is tried before one of two. The stable sort keeps the file order among
    // equal lengths.
    std::stable_sort(m_kSequences.begin(), m_kSequences.end(),
                     [](const std::unique_ptr<SSlotEx>& a, const std::unique_ptr<SSlotEx>& b) {
                       return a->iKeyCount > b->iKeyCount;
                     });
  }
  return true;
}

void QdLocalManager::ParseSlot(const TiXmlElement* pkElement) {
  uint32_t uiUniqueKey = 0;
  uint32_t uiKey = 0;
  for (const TiXmlAttribute* pkAttribute = pkElement->FirstAttribute(); pkAttribute; pkAttribute = pkAttribute->Next()) {
    if (std::strcmp(pkAttribute->Name(), "UKEY") == 0) {
      uiUniqueKey = DecimalAttribute(pkAttribute->Value());
    } else if (std::strcmp(pkAttribute->Name(), "KEY") == 0) {
      uiKey = DecimalAttribute(pkAttribute->Value());
    } else {
      QdXmlError("QdLocalManager::ParseXml", pkElement, "XmlParse: Incoreect Attr '%s'", pkAttribute->Name());
      // Ends only the attribute loop: the slot is still added with what was read so far, and
      // attributes after the unknown one keep their defaults.
      break;
    }
  }
  AddActionKeyboard(uiUniqueKey, uiKey);
}

void QdLocalManager::ParseSlotEx(const TiXmlElement* pkElement) {
  uint32_t uiUniqueKey = 0;
  std::string kKeyText;
  uint32_t uiWindow = 0;
  bool bKeep = false;
  bool bNoReset = false;
  for (const TiXmlAttribute* pkAttribute = pkElement->FirstAttribute(); pkAttribute; pkAttribute = pkAttribute->Next()) {
    const char* pcName = pkAttribute->Name();
    const char* pcValue = pkAttribute->Value();
    if (std::strcmp(pcName, "UKEY") == 0) {
      uiUniqueKey = DecimalAttribute(pcValue);
    } else if (std::strcmp(pcName, "KEY") == 0) {
      kKeyText = pcValue ? pcValue : "";
    } else if (std::strcmp(pcName, "PARAM") == 0) {
      uiWindow = DecimalAttribute(pcValue);
    } else if (std::strcmp(pcName, "KEEP") == 0) {
      bKeep = pcValue && std::strcmp(pcValue, "TRUE") == 0;
    } else if (std::strcmp(pcName, "RESET") == 0) {
      // Stored inverted: just the exact text "FALSE" turns the reset off, while a missing
      // attribute or any other text leaves it on.
      bNoReset = pcValue && std::strcmp(pcValue, "FALSE") == 0;
    } else {
      QdXmlError("QdLocalManager::ParseXml", pkElement, "XmlParse: Incoreect Attr '%s'", pcName);
      break;
    }
  }
  if (std::unique_ptr<SSlotEx> spSlot = SSlotEx::Create(uiUniqueKey, kKeyText, uiWindow, bKeep, bNoReset))
    m_kSequences.push_back(std::move(spSlot));
}

// Shared by the AXES and BUTTON tags. A GUID attribute is accepted without being used.
void QdLocalManager::ParseMouse(const TiXmlElement* pkElement, bool bAxes) {
  std::string kName;
  uint32_t uiKey = 0;
  for (const TiXmlAttribute* pkAttribute = pkElement->FirstAttribute(); pkAttribute; pkAttribute = pkAttribute->Next()) {
    const char* pcName = pkAttribute->Name();
    if (std::strcmp(pcName, "NAME") == 0) {
      kName = pkAttribute->Value() ? pkAttribute->Value() : "";
    } else if (std::strcmp(pcName, "KEY") == 0) {
      uiKey = DecimalAttribute(pkAttribute->Value());
    } else if (std::strcmp(pcName, "GUID") != 0) {
      QdXmlError("QdLocalManager::ParseXml", pkElement, "XmlParse: Incoreect Attr '%s'", pcName);
      break;
    }
  }
  if (bAxes) {
    AddActionMouseAxes(kName, uiKey);
  } else {
    AddActionMouseButton(kName, uiKey);
  }
}

void QdLocalManager::AddActionKeyboard(uint32_t uiUniqueKey, uint32_t uiKeyCode) {
  if (uiKeyCode == 0 || !m_spActionMap) return;
  char acName[255];
  if (std::snprintf(acName, sizeof acName, "%u", uiKeyCode) <= 0) {
    NiLogger(kLocalErrorChannel, "Convert failed 10 radix integer to string");
    LocalCheckFailed("QdLocalManager::AddActionKeyboard", "0");
    return;
  }
  // The action is named after its key code in decimal, so key code 30 becomes "30", the name
  // ActionKeyboard_Set must be given to rebind it. The unique key travels as application data and
  // comes back through GetAppData when the key is used.
  m_spActionMap->AddAction(acName, uiUniqueKey, NiAction::KEY | uiKeyCode, NiAction::RETURN_BOOLEAN, 0, 0, 0, 0, 0, 0,
                           0);
}

void QdLocalManager::AddActionMouseAxes(const std::string& kName, uint32_t uiAxis) {
  if (uiAxis < 1 || uiAxis > 3 || !m_spActionMap) {
    LocalCheckFailed("QdLocalManager::AddActionMouseAxes", "0");
    return;
  }
  // The definition counts axes from 1: 1 gives MOUSE_AXIS_X and 3 gives MOUSE_AXIS_X + 2. The
  // semantic also serves as the application data.
  const uint32_t uiSemantic = NiAction::MOUSE_AXIS_X + (uiAxis - 1);
  m_spActionMap->AddAction(kName.c_str(), uiSemantic, uiSemantic, 0, 0, 0, 0, 0, 0, 0, 0);
}

void QdLocalManager::AddActionMouseButton(const std::string& kName, uint32_t uiButton) {
  if (uiButton < 1 || uiButton > 3 || !m_spActionMap) {
    LocalCheckFailed("QdLocalManager::AddActionMouseButton", "0");
    return;
  }
  // Buttons also count from 1, so 1 is MOUSE_BUTTON_0. CreateInput recognises the mouse buttons by
  // this application data, so it has to stay equal to the semantic.
  const uint32_t uiSemantic = NiAction::MOUSE_BUTTON_0 + (uiButton - 1);
  m_spActionMap->AddAction(kName.c_str(), uiSemantic, uiSemantic, NiAction::RETURN_BOOLEAN, 0, 0, 0, 0, 0, 0, 0);
}

// --- Devices ---------------------------------------------------------------------

bool QdLocalManager::Initialize() {
  NiDI8InputSystem::DI8CreateParams kParams;
  kParams.SetInstance(NiApplication::GetInstanceHandle());
  if (NiApplication::ms_pkApplication) kParams.SetWindow(NiApplication::ms_pkApplication->GetWindowReference());
  NiRenderer* pkRenderer = NiApplication::ms_pkApplication ? NiApplication::ms_pkApplication->GetRenderer() : nullptr;
  // A missing renderer is logged but does not stop the set-up.
  if (!pkRenderer) LocalCheckFailed("QdLocalManager::Initialize", "NiRenderer::GetRenderer()");
  kParams.SetRenderer(pkRenderer);
  kParams.SetKeyboardUsage(kDeviceUsage);
  kParams.SetMouseUsage(kDeviceUsage);
  kParams.SetAxisRange(-100, 100);
  if (!m_spActionMap) {
    QdError("QdLocalManager::Initialize", "Local Input Manager : Action Map Init Failed");
    return false;
  }
  kParams.SetActionMap(m_spActionMap);
  if (ClientSwitches().bUseDirectInput) {
    m_spInputSystem = NiInputSystem::Create(&kParams);
  } else {
    m_spInputSystem = new QdInputSystem(&kParams);
  }
  if (!m_spInputSystem) {
    QdError("QdLocalManager::Initialize", "Local Input Manager : Input System Create Failed");
    return false;
  }
  // Asks again without pausing until the status is 0 or one of the two failures. QdInputSystem
  // reports 0 at once, so the loop repeats only for the other system.
  for (;;) {
    const uint32_t uiStatus = m_spInputSystem->CheckEnumerationStatus();
    if (uiStatus == 0) break;
    if (uiStatus == NiInputStatus::ENUMERATION_NOT_DONE) {
      LocalCheckFailed("QdLocalManager::Initialize", "!\"EnumerateDevices failed\"");
      return false;
    }
    if (uiStatus == NiInputStatus::ENUMERATION_CHECK_FAILED) {
      LocalCheckFailed("QdLocalManager::Initialize", "!\"CheckEnumerationStatus! FAILED\"");
      return false;
    }
  }
  // Neither result is checked here: the set-up succeeds without a keyboard or mouse, which is why
  // OrderedAllowed asks for the keyboard itself.
  m_spKeyboard = m_spInputSystem->OpenKeyboard();
  m_spMouse = m_spInputSystem->OpenMouse();
  // Keeps the first gamepad that opens and tries no further index. If none opens, the pointer
  // stays null and Initialize still succeeds.
  for (uint32_t i = 0; i < NiInputSystem::MAX_GAMEPADS && !m_spGamePad; ++i)
    m_spGamePad = m_spInputSystem->OpenGamePad(i, 0);
  return true;
}

// Handed to the sequences through SSlotEx::Moment. True only with the window-message input system
// and an open keyboard.
bool QdLocalManager::OrderedAllowed() const {
  return !ClientSwitches().bUseDirectInput && NiDynamicCast<QdInputSystem>(static_cast<NiInputSystem*>(m_spInputSystem)) &&
         m_spInputSystem->GetKeyboard();
}

// --- Every frame -----------------------------------------------------------------

bool QdLocalManager::UpdateInput() {
  if (!m_spInputSystem) return false;
  const uint32_t uiResult = m_spInputSystem->GetMode() == NiInputSystem::MAPPED ? m_spInputSystem->UpdateActionMap()
                                                                                 : m_spInputSystem->UpdateAllDevices();
  // A lost device does not end the update; data already queued is still drained below.
  if (uiResult == NiInputStatus::DEVICE_LOST) m_spInputSystem->HandleDeviceChanges();
  // Read before the loop, since popping empties the queue; it is compared with the number popped
  // for the log only.
  const uint32_t uiNoted = m_spInputSystem->GetActionDataCount();
  // One object serves the whole loop, so whatever CreateInput does not set again, such as the
  // pilot GUID when the hook supplies none, carries over from the item before.
  QdInput kInput;
  uint32_t uiPopped = 0;
  while (NiActionData* pkData = m_spInputSystem->PopActionData()) {
    ++uiPopped;
    NiLogger(kLocalLifeChannel, "[QdLocalManager] (%d) UpdateInput : %u\n", LocalFrame(), pkData->GetAppData());
    if (CreateInput(pkData, kInput)) DispatchInput(&kInput);
    // Each popped item is given back exactly once, after the dispatch and also when CreateInput
    // refuses it.
    m_spInputSystem->ReleaseActionData(pkData);
  }
  if (uiPopped != uiNoted)
    NiLogger(kLocalWarningChannel, "[QdLocalManager](%d) Action Data count doesn't match(%d, %d)\n", LocalFrame(),
             static_cast<int>(uiNoted), static_cast<int>(uiPopped));
  if (uiNoted > kMaxQuietActionData || uiPopped > kMaxQuietActionData)
    NiLogger(kLocalWarningChannel, "[QdLocalManager](%d) Action Data count is too many(%d, %d)\n", LocalFrame(),
             static_cast<int>(uiNoted), static_cast<int>(uiPopped));
  return true;
}

bool QdLocalManager::CreateInput(NiActionData* pkData, QdInput& kInput) {
  if (!pkData) {
    LocalCheckFailed("QdLocalManager::CreateInput", "pkActionData");
    return false;
  }
  Kt::GUID kPilot;
  if (ClientHooks().playerPilotGuid && ClientHooks().playerPilotGuid(kPilot)) kInput.SetPilotGuid(kPilot);
  const bool bPressed = pkData->GetDataValue() != 0;
  kInput.SetPressed(bPressed);
  kInput.SetActionData(*pkData);
  uint32_t uiKey = pkData->GetAppData();
  // Swapped before the sequences see the key, so they are matched against the reversed movement
  // key.
  if (m_iReverseMove) uiKey = ReversedMoveKey(uiKey);
  kInput.SetUKey(uiKey);
  // Buttons 0 and 1 get separate keys for press and release and return early: they neither feed
  // the sequences nor raise the key press count.
  if (uiKey == NiAction::MOUSE_BUTTON_0) {
    kInput.SetUKey(bPressed ? KEY_LEFT_PRESS : KEY_LEFT_RELEASE);
    return true;
  }
  if (uiKey == NiAction::MOUSE_BUTTON_0 + 1) {
    kInput.SetUKey(bPressed ? KEY_RIGHT_PRESS : KEY_RIGHT_RELEASE);
    return true;
  }
  // Raised before ProcessSlotEx so that the count in its Moment includes this press. Releases and
  // other devices do not count.
  if (bPressed && pkData->GetDeviceID() == KEYBOARD_DEVICE) ++ms_uiKeyPressCount;
  ProcessSlotEx(kInput);
  return true;
}

// Feeds the input to the enabled sequences in sorted order. When one completes, the input is
// rewritten in place to that sequence's key, and UpdateInput then dispatches it like an ordinary
// key.
void QdLocalManager::ProcessSlotEx(QdInput& kInput) {
  // Taken once, so that every sequence judges this input by the same time and press count.
  const SSlotEx::Moment kMoment{Kt::TimeGetTime(), ms_uiKeyPressCount, OrderedAllowed()};
  for (std::unique_ptr<SSlotEx>& spSlot : m_kSequences) {
    if (!spSlot || !spSlot->bEnabled) continue;
    // 0 means not completed yet; any other value is the key to send.
    const uint32_t uiCompleted = spSlot->Feed(kInput, kMoment);
    if (uiCompleted == 0) continue;
    QdOutputDebugString("Activate Slot(%d) : %u\n", LocalFrame(), uiCompleted);
    // With bKeep the original key goes out here and the completed key follows from UpdateInput, so
    // one action gives two inputs. Without it the completed key replaces the original.
    if (spSlot->bKeep) DispatchInput(&kInput);
    kInput.SetUKey(uiCompleted);
    // Forced, because the input that completes a sequence may be a release.
    kInput.SetPressed(true);
    if (!spSlot->bNoReset) {
      // Clears the progress of all sequences, including disabled ones and the one just completed,
      // so that keys already used do not count towards another.
      for (std::unique_ptr<SSlotEx>& spOther : m_kSequences) {
        if (spOther) spOther->Reset();
      }
    }
    // Sequences further down the list do not receive this input.
    return;
  }
}

// --- Bindings and switches -------------------------------------------------------

bool QdLocalManager::ActionKeyboard_Set(const char* pcActionName, uint32_t uiUniqueKey) {
  if (!pcActionName) {
    NiLogger(kLocalErrorChannel, "Action name is NULL");
    LocalCheckFailed("QdLocalManager::ActionKeyboard_Set", "pcActionName");
    return false;
  }
  const uint32_t uiCount = m_spActionMap ? m_spActionMap->GetActionCount() : 0;
  for (uint32_t i = 0; i < uiCount; ++i) {
    NiAction* pkAction = m_spActionMap->GetAction(i);
    if (!pkAction) {
      NiLogger(kLocalErrorChannel, "NiAction is NULL");
      LocalCheckFailed("QdLocalManager::ActionKeyboard_Set", "pkAction");
      continue;
    }
    if (pkAction->m_kName != pcActionName) continue;
    pkAction->m_uiAppData = uiUniqueKey;
    return true;
  }
  NiLogger(kLocalErrorChannel, "Can't Found Key!!!!!");
  return false;
}

// Switches every sequence that shares the unique key. A disabled one is no longer fed but keeps
// its progress until a reset.
void QdLocalManager::SetSlotExEnable(uint32_t uiUniqueKey, bool bEnable) {
  for (std::unique_ptr<SSlotEx>& spSlot : m_kSequences) {
    if (spSlot && spSlot->uiUniqueKey == uiUniqueKey) spSlot->bEnabled = bEnable;
  }
}

void QdLocalManager::DisableAllSlotEx() {
  for (std::unique_ptr<SSlotEx>& spSlot : m_kSequences) {
    if (spSlot) spSlot->bEnabled = false;
  }
}

// With bUseDirectInput on, messages are left unused and the result is 0. Otherwise it is 1 when
// the input system used the message and 0 when it did not.
win32::LRESULT QdLocalManager::OnWindowMessage(uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
  if (ClientSwitches().bUseDirectInput) return 0;
  QdInputSystem* pkSystem = NiDynamicCast<QdInputSystem>(static_cast<NiInputSystem*>(m_spInputSystem));
  return pkSystem ? pkSystem->HandleWindowMessage(uiMessage, wParam, lParam) : 0;
}

/*
 * Walks from the manager to its input system to the keyboard, giving null where a link is missing.
 */
#include "client/app/NiInputKeyboard.h"
#include "client/app/QdLocalManager.h"

const NiInputKeyboard* QdLocalManager::LocalKeyboard() {
  const QdLocalManager* pkManager = GetSelf();
  const NiInputSystem* pkSystem = pkManager != nullptr ? pkManager->GetInputSystem() : nullptr;
  return pkSystem != nullptr ? dynamic_cast<const NiInputKeyboard*>(pkSystem->GetKeyboard()) : nullptr;
}

/*
 * Moves commands between the undo and redo lists, reverting or executing each on the way. Both
 * operations take from the front and push to the front, so a redo repeats the commands in their
 * first order. An open frame blocks the whole call, and a count beyond the list's length stops at
 * its end.
 */
#include "engine/entity/NiCommandStack.h"

#include "engine/entity/NiEntityErrorInterface.h"

NiFixedString NiCommandStack::FRAME_OPEN_MESSAGE;
NiFixedString NiCommandStack::FRAME_OPEN_DESCRIPTION;

void NiCommandStack::CreateNames() {
  FRAME_OPEN_MESSAGE = "Undo/redo command not issued; undo frame open.";
  FRAME_OPEN_DESCRIPTION = "Undo/redo commands cannot be issued while an undo frame is open.";
}

void NiCommandStack::ReleaseNames() {
  FRAME_OPEN_MESSAGE = NiFixedString();
  FRAME_OPEN_DESCRIPTION = NiFixedString();
}

bool NiCommandStack::FrameOpen(NiEntityErrorInterface* errors) const {
  if (m_openFrames == 0) return false;
  if (errors) errors->ReportError(FRAME_OPEN_MESSAGE, FRAME_OPEN_DESCRIPTION, NiFixedString(), NiFixedString());
  return true;
}

void NiCommandStack::Undo(uint32_t count, NiEntityErrorInterface* errors) {
  if (FrameOpen(errors)) return;
  for (uint32_t i = 0; i < count && !m_undo.empty(); ++i) {
    // This pointer keeps the command alive once pop_front has dropped the list's reference.
    NiPointer<NiCommand> command = m_undo.front();
    m_undo.pop_front();
    command->Revert(errors);
    m_redo.push_front(command);
  }
}

void NiCommandStack::Redo(uint32_t count, NiEntityErrorInterface* errors) {
  if (FrameOpen(errors)) return;
  for (uint32_t i = 0; i < count && !m_redo.empty(); ++i) {
    NiPointer<NiCommand> command = m_redo.front();
    m_redo.pop_front();
    command->Execute(errors, true);
    m_undo.push_front(command);
  }
}

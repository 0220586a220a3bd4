#pragma once
// Executed and undone commands, newest first. Nothing moves while an undo
// frame is open.
#include <cstdint>
#include <list>

#include "engine/entity/NiCommand.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiCommandStack {
 public:
  static NiFixedString FRAME_OPEN_MESSAGE;
  static NiFixedString FRAME_OPEN_DESCRIPTION;
  static void CreateNames();
  static void ReleaseNames();

  void Undo(uint32_t count, NiEntityErrorInterface* errors);
  void Redo(uint32_t count, NiEntityErrorInterface* errors);

  // Kept by the operations that execute commands and open frames.
  void PushExecuted(NiCommand* command) { m_undo.emplace_front(command); }
  void SetOpenFrameCount(uint32_t count) { m_openFrames = count; }
  const std::list<NiPointer<NiCommand>>& UndoStack() const { return m_undo; }
  const std::list<NiPointer<NiCommand>>& RedoStack() const { return m_redo; }

 private:
  bool FrameOpen(NiEntityErrorInterface* errors) const;

  std::list<NiPointer<NiCommand>> m_undo;
  std::list<NiPointer<NiCommand>> m_redo;
  uint32_t m_openFrames = 0;
};

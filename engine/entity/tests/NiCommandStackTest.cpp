/*
 * Tests how the command stack moves commands between its undo and redo sides, and how an open
 * frame blocks both. The commands write to a shared log, so its text shows which ran and in what
 * order.
 */
#include "engine/entity/NiCommandStack.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/scene/NiRefObject.h"

namespace {

// Execute adds "+" and the name, with a "?" if its flag is false; Revert adds "-" and the name.
// The log is held by reference, so tests declare it before the stack that keeps the commands.
class LoggedCommand : public NiRefObject, public NiCommand {
 public:
  LoggedCommand(const char* name, std::string& log) : m_name(name), m_log(log) {}
  void Retain() override { NiRefObject::IncRefCount(); }
  void Release() override { NiRefObject::DecRefCount(); }
  void Execute(NiEntityErrorInterface*, bool flag) override { m_log += std::string("+") + m_name + (flag ? "" : "?"); }
  void Revert(NiEntityErrorInterface*) override { m_log += std::string("-") + m_name; }

 private:
  const char* m_name;
  std::string& m_log;
};

TEST(CommandStack, UndoRevertsNewestFirstAndRedoExecutesAgain) {
  std::string log;
  NiCommandStack stack;
  stack.PushExecuted(new LoggedCommand("old", log));
  stack.PushExecuted(new LoggedCommand("new", log));
  // Asking for five with two on the stack is no error: it stops when none are left.
  stack.Undo(5, nullptr);
  EXPECT_EQ(log, "-new-old");
  EXPECT_TRUE(stack.UndoStack().empty());
  ASSERT_EQ(stack.RedoStack().size(), 2u);
  // "old" was undone last, so it is redone first.
  stack.Redo(1, nullptr);
  EXPECT_EQ(log, "-new-old+old");
  EXPECT_EQ(stack.UndoStack().size(), 1u);
}

TEST(CommandStack, OpenFrameMovesNothingAndReportsOncePerCall) {
  std::string log;
  NiCommandStack stack;
  stack.PushExecuted(new LoggedCommand("a", log));
  stack.SetOpenFrameCount(1);
  NiPointer<NiEntityErrorCollector> errors = new NiEntityErrorCollector;
  stack.Undo(1, errors);
  stack.Redo(1, errors);
  // A null error handler is accepted; the call is still blocked, only without a report.
  stack.Undo(1, nullptr);
  EXPECT_EQ(log, "");
  EXPECT_EQ(stack.UndoStack().size(), 1u);
  ASSERT_EQ(errors->GetErrorCount(), 2u);
  EXPECT_STREQ(errors->GetErrorMessage(0), "Undo/redo command not issued; undo frame open.");
}

}  // namespace

/*
 * Reference-counted interface for a change that NiCommandStack takes back with Revert and repeats
 * with Execute, holding it by NiPointer.
 */
#pragma once
// An undoable change to entities.
class NiEntityErrorInterface;

class NiCommand {
 public:
  virtual void Retain() = 0;
  virtual void Release() = 0;
  virtual void Execute(NiEntityErrorInterface* errors, bool flag) = 0;
  virtual void Revert(NiEntityErrorInterface* errors) = 0;
  virtual ~NiCommand() = default;

  // For NiPointer.
  void IncRefCount() { Retain(); }
  void DecRefCount() { Release(); }
};

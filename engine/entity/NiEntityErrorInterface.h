/*
 * Lets entity code report problems as text and a caller read them back by index, while Retain and
 * Release leave the counting to the implementation.
 */
#pragma once
// Receives the problems entity operations report and goes on.
#include <cstdint>

#include "engine/system/NiFixedString.h"

class NiEntityErrorInterface {
 public:
  virtual void Retain() = 0;
  virtual void Release() = 0;
  // A problem tied to no entity or property passes empty names, as NiCommandStack does.
  virtual void ReportError(const NiFixedString& message, const NiFixedString& description,
                           const NiFixedString& entityName, const NiFixedString& propertyName) = 0;
  virtual uint32_t GetErrorCount() const = 0;
  // Indices below GetErrorCount.
  virtual NiFixedString GetErrorMessage(uint32_t index) const = 0;
  virtual NiFixedString GetErrorDescription(uint32_t index) const = 0;
  virtual NiFixedString GetEntityName(uint32_t index) const = 0;
  virtual NiFixedString GetPropertyName(uint32_t index) const = 0;
  virtual void ClearErrors() = 0;
  virtual ~NiEntityErrorInterface() = default;

  // For NiPointer.
  void IncRefCount() { Retain(); }
  void DecRefCount() { Release(); }
};

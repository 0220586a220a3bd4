/*
 * Stores reports in a vector and reads them back by index, with its lifetime counted by
 * NiRefObject.
 */
#pragma once
// Keeps every reported problem as a record of four names.
#include <vector>

#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/scene/NiRefObject.h"

class NiEntityErrorCollector : public NiRefObject, public NiEntityErrorInterface {
 public:
  // The capacity only reserves memory; the list still grows past it.
  explicit NiEntityErrorCollector(uint32_t capacity = 0) { m_records.reserve(capacity); }

  // Both bases have IncRefCount and DecRefCount. The using lines below choose NiRefObject's,
  // without which a call through NiPointer to this class would be ambiguous.
  void Retain() override { NiRefObject::IncRefCount(); }
  void Release() override { NiRefObject::DecRefCount(); }
  using NiRefObject::DecRefCount;
  using NiRefObject::IncRefCount;
  void ReportError(const NiFixedString& message, const NiFixedString& description, const NiFixedString& entityName,
                   const NiFixedString& propertyName) override;
  uint32_t GetErrorCount() const override { return static_cast<uint32_t>(m_records.size()); }
  // Like the three getters below, at() throws std::out_of_range for an index not below
  // GetErrorCount.
  NiFixedString GetErrorMessage(uint32_t index) const override { return m_records.at(index).message; }
  NiFixedString GetErrorDescription(uint32_t index) const override { return m_records.at(index).description; }
  NiFixedString GetEntityName(uint32_t index) const override { return m_records.at(index).entityName; }
  NiFixedString GetPropertyName(uint32_t index) const override { return m_records.at(index).propertyName; }
  // Gives the records' memory back too: the collector may live as long as
  // the program.
  void ClearErrors() override { std::vector<ErrorRecord>().swap(m_records); }

 private:
  struct ErrorRecord {
    NiFixedString message, description, entityName, propertyName;
  };
  std::vector<ErrorRecord> m_records;
};

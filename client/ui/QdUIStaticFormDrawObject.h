#pragma once
// Keeps a copy of a window's draw record; draws nothing.
#include "client/ui/QdUIDrawObject.h"
#include "xui/base/SDrawRecord.h"

class QdUIStaticFormDrawObject : public QdUIDrawObject {
 public:
  explicit QdUIStaticFormDrawObject(int32_t iValue) : m_iValue(iValue) {}

  int32_t GetType() const override { return TYPE_STATIC_FORM; }
  void SetRecord(const XUI::SDrawRecord& kRecord) { m_kRecord = kRecord; }
  const XUI::SDrawRecord& GetRecord() const { return m_kRecord; }
  int32_t GetValue() const { return m_iValue; }

 private:
  int32_t m_iValue;
  XUI::SDrawRecord m_kRecord;
};

#pragma once
// The fake running object table, one per process, with item monikers. Its
// entries live in the machine (DShowMachine::m_kRunningObjects), where a
// test sees what is registered.
#include <string>

#include "platform/dshow/DShow.h"

class DShowItemMoniker final : public IMoniker {
 public:
  explicit DShowItemMoniker(std::wstring kText);
  DShowItemMoniker(const DShowItemMoniker&) = delete;
  DShowItemMoniker& operator=(const DShowItemMoniker&) = delete;

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
  uint32_t AddRef() override { return ++m_uiReferences; }
  uint32_t Release() override;
  // The delimiter and the item.
  const std::wstring& GetText() const { return m_kText; }

 private:
  ~DShowItemMoniker();

  std::wstring m_kText;
  uint32_t m_uiReferences = 0;
};

class DShowRunningObjectTable final : public IRunningObjectTable {
 public:
  static DShowRunningObjectTable& Get();

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
  // The table lives as long as the process.
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  HRESULT Register(uint32_t grfFlags, IUnknown* pkObject, IMoniker* pkName, uint32_t* pdwRegister) override;
  HRESULT Revoke(uint32_t dwRegister) override;

 private:
  DShowRunningObjectTable() = default;
  ~DShowRunningObjectTable() = default;
};

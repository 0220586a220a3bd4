#pragma once
// The fake running object table, one per process, naming its entries by
// item monikers. Its entries live in the machine
// (DShowMachine::m_kRunningObjects), where a test sees what is registered.
#include "platform/dshow/DShow.h"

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

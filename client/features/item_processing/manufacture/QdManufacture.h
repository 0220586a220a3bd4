#pragma once
// Manufacture: a tool item (custom use type 218) plays its job's working
// action and, once the gauge has run, asks the server to manufacture; the
// bundle window asks for many at once. A program-wide object
// (Kt::TSingleton).
#include <cstdint>

#include "rules/items/SItemPos.h"

class CItemDef;

class QdManufacture {
 public:
  static constexpr uint16_t kRequest = 21301;
  static constexpr uint16_t kBundleRequest = 21303;
  static constexpr int32_t kToolUseType = 218;

  virtual ~QdManufacture() = default;

  bool UseManufactureItem(const SItemPos& kPos, const CItemDef* pkDef, int32_t iItemNo);
  // The tool still held (moved ones found again) and its job learned.
  bool CheckCanUse();
  bool SendReqManufacture(uint8_t byFlag);
  // True for a tool, which becomes the bundle window's material.
  bool InsertBundleMaterial(int32_t iItemNo);
  void SetBundleMaterial(int32_t iItemNo);
  void SetBundleCount(int32_t iCount);
  int32_t GetBundleCount() const;
  bool SendReqBundle();

  const SItemPos& GetToolPos() const { return m_kToolPos; }

 private:
  bool FindTool();

  SItemPos m_kToolPos;
  int32_t m_iToolItemNo = 0;
};

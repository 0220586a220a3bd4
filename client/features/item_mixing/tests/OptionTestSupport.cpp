/*
 * Puts one option kind and its named ability into the shared managers, and lends the player to the
 * UI scripts through a services object. The option manager is given the address of the world's own
 * grade map, so the world must live until Remove has taken that address back.
 */
#include "client/features/item_mixing/tests/OptionTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "tinyxml.h"

namespace optiontest {

// The values are taken by value and resized to the row's full length, so the copy stays inside
// both: {10, 20} becomes 10, 20 and zeros, and surplus values are cut off.
tagTblDefItemOption OptionRow(int32_t iKind, uint16_t usAbil, std::vector<int32_t> kValues) {
  tagTblDefItemOption kRow;
  kRow.m0[0] = iKind;
  kRow.m0[1] = 1;
  // Bit 6, as 1 << 6 is 0x40.
  kRow.m0[2] = 0x40;
  kRow.m0[5] = usAbil;
  kValues.resize(sizeof kRow.m24 / sizeof(int32_t));
  std::memcpy(kRow.m24, kValues.data(), sizeof kRow.m24);
  return kRow;
}

void NameAbility(uint16_t usAbil, int32_t iNameNo, const std::string& kName) {
  DefTables kTables;
  tagTblDefTable009 kType;
  kType.value[0] = usAbil;
  kType.value[1] = iNameNo;
  tabletest::At<9>(kTables)[tagTBL_KEY<int>(usAbil)] = kType;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  TiXmlDocument kDocument;
  const std::string kStrings = "<STRING_TABLE_LOCAL><TEXT ID=\"" + std::to_string(iNameNo) + "\" Text=\"" + kName +
                               "\"/></STRING_TABLE_LOCAL>";
  kDocument.Parse(kStrings.c_str());
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
}

void OptionWorld::Install(CUnit& kPlayer, QdTextLookup& kTexts, const std::vector<int32_t>& kValues) {
  m_kGrades[0] = tagItemRarityGrade{0, 0, 99, 0};
  SItemOptionTables kTables;
  kTables.pkRarityGrade = &m_kGrades;
  QdItemOptionMgr& kOptions = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr();
  kOptions.SetTables(kTables);
  ASSERT_TRUE(kOptions.Build({OptionRow(kKind, kPower, kValues)}));
  NameAbility(kPower, 600, "Power");
  kTexts.SetText(1548, L"<");
  kTexts.SetText(1554, L">");
  m_spServices = std::make_unique<PlayerServices>(kPlayer);
  SetUIScriptServices(m_spServices.get());
}

// The services pointer is withdrawn before the object behind it is destroyed, and the empty tables
// replace the pointer to the grade map.
void OptionWorld::Remove() {
  SetUIScriptServices(nullptr);
  m_spServices.reset();
  QdItemOptionMgr& kOptions = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr();
  kOptions.Clear();
  kOptions.SetTables(SItemOptionTables());
}

}  // namespace optiontest

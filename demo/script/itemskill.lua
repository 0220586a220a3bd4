-- The item skill window (xml/UI/ItemSkill.xml): the Skills button of the
-- worn items' strip opens it; the demo's log is told each listed skill:
-- its name and its description.

function Demo_ItemSkills()
  CallItemSkillUI()
  local window = GetUIWnd("SFRM_ITEM_SKILL")
  if window:IsNil() then return end
  local list = window:GetControl("SFRM_SHADOW"):GetControl("LST_CHANNEL")
  local item = list:ListFirstItem()
  while not item:IsNil() do
    local text = item:GetWnd():GetControl("SFRM_TEXT")
    ODS("[Demo] the item skill window lists " .. text:GetControl("FRM_TEXT_TITLE"):GetStaticText():GetStr() .. ": " ..
        text:GetControl("FRM_TEXT_INFO"):GetStaticText():GetStr() .. "\n", false, 0)
    item = list:ListNextItem(item)
  end
  ODS("[Demo] the item skill window opens\n", false, 0)
end

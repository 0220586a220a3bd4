-- The combo window (xml/UI/Combo.xml): 7 opens it, filled by the skill
-- tree with the combos of the player's weapon, and closes it again; the
-- demo's log is told each entry: its limit text, its stars, its dash mark
-- and the keys of its steps.

local Demo_ComboWindow = "SFRM_COMBO"
local Demo_ComboKeyIds = {"IMG_KEY_X", "IMG_KEY_Z", "IMG_KEY_X_CHARGE", "IMG_KEY_Z_CHARGE", "IMG_KEY_X_LEFT",
                          "IMG_KEY_X_RIGHT", "IMG_KEY_X_UP", "IMG_KEY_X_DOWN", "IMG_KEY_Z_LEFT", "IMG_KEY_Z_RIGHT",
                          "IMG_KEY_Z_UP", "IMG_KEY_Z_DOWN"}

local function Demo_ComboEntry(item)
  local stars = 0
  for n = 0, 4 do
    if item:GetControl("IMG_STAR" .. n):IsVisible() then stars = n + 1 end
  end
  local steps = item:GetControl("FRM_COMBO_STEP")
  local line = item:GetControl("FRM_TEXT"):GetStaticText():GetStr() .. ": " .. stars .. " stars"
  if steps:GetControl("IMG_START_TYPE"):IsVisible() then line = line .. ", dash" end
  for s = 0, 5 do
    local element = steps:GetControl("FRM_COMBO_STEP_ELEMENT" .. s)
    if element:IsVisible() then
      for _, id in ipairs(Demo_ComboKeyIds) do
        if element:GetControl(id):IsVisible() then line = line .. ", " .. id end
      end
    end
  end
  return line
end

function Demo_ToggleCombo()
  if IsVisible(Demo_ComboWindow) then
    CloseUI(Demo_ComboWindow)
    ODS("[Demo] the combo window closes\n", false, 0)
    return
  end
  local window = ActivateUI(Demo_ComboWindow, false, nil)
  GetSkillTree():CallComboUI(window)
  local list = window:GetControl("LST_COMBO")
  local item = list:ListFirstItem()
  while not item:IsNil() do
    ODS("[Demo] the combo list shows " .. Demo_ComboEntry(item:GetWnd()) .. "\n", false, 0)
    item = list:ListNextItem(item)
  end
  ODS("[Demo] the combo window opens\n", false, 0)
end

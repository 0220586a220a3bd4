-- The demo's shine stone upgrade (xml/UI/ShineStone.xml): F2 opens
-- the list window with its one change, the item making definition 30501,
-- and closes either window; a click on the change's picture opens the
-- detail window and Upgrade sends the request. What the windows name is
-- told when it changes.

Demo_ShineStoneDefinition = 30501

function Demo01_ShineStone(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_SHINESTONE_CHANGE") or IsVisible("SFRM_SHINESTONE_CHANGE_DETAIL") then
    CloseUI("SFRM_SHINESTONE_CHANGE")
    CloseUI("SFRM_SHINESTONE_CHANGE_DETAIL")
    CloseUI("FRM_ITEM_MAKING_RESULT_SINGLE")
    ODS("[Demo] the shine stone window closes\n", false, 0)
  else
    local upgrade = ShineStoneUpgradeWnd(ActivateUI("SFRM_SHINESTONE_CHANGE", false, nil))
    upgrade:Clear()
    upgrade:SetDefItemMakingNo(0, Demo_ShineStoneDefinition)
    Demo_ShineStoneShown = nil
    Demo_ShineStoneDetailShown = nil
    ODS("[Demo] the shine stone window opens\n", false, 0)
  end
  return true
end

function Demo_ChooseShineStone(icon)
  ShineStoneUpgradeWnd(icon):SelectItem()
  if IsVisible("SFRM_SHINESTONE_CHANGE_DETAIL") then
    ODS("[Demo] the shine stone detail opens\n", false, 0)
  end
end

function Demo_UpgradeShineStone(button)
  ShineStoneUpgradeWnd(button):SendReqUpgrade()
  ODS("[Demo] the shine stone upgrade is asked for\n", false, 0)
end

Demo_ShineStoneShown = nil
Demo_ShineStoneDetailShown = nil

function Demo_ShineStoneTick(window)
  local shown = window:GetControl("FRM_LINE"):GetControl("SFRM_MATERIAL_NAME"):GetStaticText():GetStr()
  if shown ~= Demo_ShineStoneShown then
    Demo_ShineStoneShown = shown
    ODS("[Demo] the shine stone window offers " .. shown .. "\n", false, 0)
  end
end

-- The stones given and the item got, each a name and a count, on one line.
function Demo_ShineStoneDetailTick(window)
  local function Line(id)
    local line = window:GetControl(id)
    return line:GetControl("SFRM_MATERIAL_NAME"):GetStaticText():GetStr() .. " " ..
               line:GetControl("SFRM_MATERIAL_COUNT"):GetStaticText():GetStr()
  end
  local shown = Line("FRM_SRC") .. " for " .. Line("FRM_DEST")
  if shown ~= Demo_ShineStoneDetailShown then
    Demo_ShineStoneDetailShown = shown
    ODS("[Demo] the shine stone detail shows " .. shown .. "\n", false, 0)
  end
end

-- The quick menu's monster-kill counter (xml/UI/KillCount.xml): 1 opens it
-- and 1 again closes it. Open, it follows the player's kill count on its
-- own; each opening redraws it, which also ends the lit digits of a reward
-- just reached.
--
-- The counter stays hidden on a field (ground attribute 1): while it is
-- open the meadow is no field, and closing it makes the meadow a field
-- again.

local Demo_KillCountWindow = "QuickMenu"
local Demo_FieldGround = 1

local function Demo_IsField(ground)
  return ground % 2 == 1
end

function Demo_ToggleKillCount(world)
  local ground = world:GetAttr()
  if IsVisible(Demo_KillCountWindow) then
    CloseUI(Demo_KillCountWindow)
    if Demo_KillCountField and not Demo_IsField(ground) then world:SetAttr(ground + Demo_FieldGround) end
    Demo_KillCountField = nil
    ODS("[Demo] the kill counter closes\n", false, 0)
    return
  end
  Demo_KillCountField = Demo_IsField(ground)
  if Demo_KillCountField then world:SetAttr(ground - Demo_FieldGround) end
  ActivateUI(Demo_KillCountWindow, false, nil)
  DrawMonsterKillUI()
  ODS("[Demo] the kill counter shows\n", false, 0)
end

-- The timer of a reached reward's flight calls this as the icon lands.
function SetGetItemEffect()
  ODS("[Demo] the kill reward's icon has landed\n", false, 0)
end

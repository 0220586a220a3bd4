-- The style change of the demo (xml/UI/StyleEdit.xml): numpad . opens the working
-- slots of the three style items (workslots.lua); the window, its tabs,
-- its grid, the choices and the requests are the client's own; the
-- demo's log is told what the player chose.

-- Numpad . opens the working slots and closes them with the window.
function Demo01_StyleChange(world, pressed)
  if not pressed then return true end
  if IsVisible("InvStyleWork") then
    CloseUI("SFRM_STYLE_EDIT")
    CloseUI("InvStyleWork")
    ODS("[Demo] the style change's slots close\n", false, 0)
  else
    ActivateUI("InvStyleWork", false, nil)
    ODS("[Demo] the style change's slots open\n", false, 0)
  end
  return true
end

-- A grid icon clicked: the log names the item it holds.
function Demo_StyleChosen(icon)
  local itemNo = icon:GetCustomDataAsInt()
  if itemNo == 0 then return end
  ODS("[Demo] the style change chooses item " .. itemNo .. "\n", false, 0)
end

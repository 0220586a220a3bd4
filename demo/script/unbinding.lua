-- The unbinding of the demo (xml/UI/Unbinding.xml): numpad 2 opens the
-- working slots of the unbinding scroll and the bound blade, and closes
-- them with the unbinding window; the scroll's use opens the window, and
-- Unbind sends the request when the window's check passes. The item the
-- window holds, and the window's line, are told when they change.

function Demo01_Unbinding(world, pressed)
  if not pressed then return true end
  if IsVisible("InvUnbindWork") then
    Demo_CloseUnbinding()
    CloseUI("InvUnbindWork")
    ODS("[Demo] the unbinding's slots close\n", false, 0)
  else
    ActivateUI("InvUnbindWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the unbinding's slots open\n", false, 0)
  end
  return true
end

function Demo_CloseUnbinding()
  ItemUnbindClearAll()
  CloseUI("SFRM_ITEM_UNBINDING")
end

function Demo_Unbind()
  if ItemUnbindSendReq() then
    ODS("[Demo] the unbinding request leaves\n", false, 0)
  else
    ODS("[Demo] the unbinding is refused\n", false, 0)
  end
end

Demo_UnbindingHeld = nil

function Demo_UnbindingTick(window)
  Demo_TellTexts(window:GetControl("SFRM_TITLE_BG"), "unbinding", {"TITLE"})
  local held = window:GetControl("SFRM_ICON_BG"):GetControl("ICN_SRC"):GetCustomDataAsInt()
  if held ~= Demo_UnbindingHeld then
    Demo_UnbindingHeld = held
    ODS("[Demo] the unbinding window holds item " .. held .. "\n", false, 0)
  end
end

-- The binding of the demo (xml/UI/Binding.xml): numpad 3 opens the working
-- slots of the binding scroll and the training sword, and closes them with
-- the binding window; the scroll's use opens the window, and Bind sends
-- the request when the window's check passes. The item the window holds
-- is told when it changes.

function Demo01_Binding(world, pressed)
  if not pressed then return true end
  if IsVisible("InvBindWork") then
    Demo_CloseBinding()
    CloseUI("InvBindWork")
    ODS("[Demo] the binding's slots close\n", false, 0)
  else
    ActivateUI("InvBindWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the binding's slots open\n", false, 0)
  end
  return true
end

function Demo_CloseBinding()
  ItemBindClearAll()
  CloseUI("SFRM_ITEM_BINDING")
end

function Demo_Bind()
  if ItemBindSendReq() then
    ODS("[Demo] the binding request leaves\n", false, 0)
  else
    ODS("[Demo] the binding is refused\n", false, 0)
  end
end

Demo_BindingHeld = nil

function Demo_BindingTick(window)
  local held = window:GetControl("SFRM_ICON_BG"):GetControl("ICN_SRC"):GetCustomDataAsInt()
  if held ~= Demo_BindingHeld then
    Demo_BindingHeld = held
    ODS("[Demo] the binding window holds item " .. held .. "\n", false, 0)
  end
end

-- The item conversion of the demo (xml/UI/Convert.xml): numpad / opens the
-- window at the guide, beside its working slot, and closes them again.
-- + and - change the number of conversions by one, Convert sends the
-- request; the names and counts the window shows are told when they
-- change.

Demo_ConvertNpc = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"

function Demo01_Convert(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_ITEM_CONVERT") then
    ItemConvertSystemWnd(GetUIWnd("FRM_ITEM_CONVERT")):Clear(true)
    CloseUI("FRM_ITEM_CONVERT")
    CloseUI("InvConvertWork")
    ODS("[Demo] the conversion window closes\n", false, 0)
  else
    local window = CallItemConvertSystemUI(GUID(Demo_ConvertNpc))
    if window:IsNil() then return true end
    ItemConvertSystemWnd(window):OnItemConvertCallInit()
    ActivateUI("InvConvertWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the conversion window opens\n", false, 0)
  end
  return true
end

function Demo_ConvertCount(button, step)
  local count = button:GetCustomDataAsInt() + step
  if count < 1 then return end
  ItemConvertSystemWnd(button):OnItemConvertInit(count)
end

function Demo_Convert(button)
  local convert = ItemConvertSystemWnd(button)
  convert:SendItemConvert()
  ODS("[Demo] the conversion " .. (convert:InProgress() and "request leaves" or "is refused") .. "\n", false, 0)
end

function Demo_ConvertTick(window)
  Demo_TellTexts(window:GetControl("FRM_UI"), "conversion", {"FRM_SOUL_NAME", "FRM_SCROLL_NAME"})
  Demo_TellTexts(window, "conversion", {"SFRM_COUL_COUNT", "SFRM_SCROLL_COUNT"})
end

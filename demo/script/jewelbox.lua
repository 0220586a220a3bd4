-- The jewel box of the demo (xml/UI/JewelBox.xml): Open sends the box and
-- its key, Escape forgets them and closes the window. Its text and the
-- key and jewel it holds are told when they change.

function Demo_OpenJewelBox(window)
  ItemJewelBoxWnd(window):SendReqJewelBox()
  ODS("[Demo] the jewel box is opened\n", false, 0)
end

function Demo_CloseJewelBox(window)
  ItemJewelBoxWnd(window):Clear()
  CloseUI("SFRM_JEWEL_BOX")
end

Demo_JewelBoxHeld = nil

function Demo_JewelBoxTick(window)
  Demo_TellTexts(window, "jewel box", {"SFRM_COLOR_TEXT"})
  local held = window:GetControl("ICN_RIGHT"):GetCustomDataAsInt() .. " and " ..
               window:GetControl("ICN_LEFT"):GetCustomDataAsInt()
  if held ~= Demo_JewelBoxHeld then
    Demo_JewelBoxHeld = held
    ODS("[Demo] the jewel box window holds key and jewel " .. held .. "\n", false, 0)
  end
end

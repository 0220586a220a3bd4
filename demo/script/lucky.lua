-- The lucky changer of the demo (xml/UI/LuckyChanger.xml): ; opens the
-- working slots of the lucky clover and the lucky blade (workslots.lua)
-- and the cursor that carries the blade; the window, its rows, its
-- question and its request are the client's own; the demo's log is told
-- what the window says.

-- ; opens the working slots and closes them with the window.
function Demo01_LuckyChanger(world, pressed)
  if not pressed then return true end
  if IsVisible("InvLuckyWork") then
    CloseUI("SFRM_LUCKY_CHANGER")
    CloseUI("InvLuckyWork")
    ODS("[Demo] the lucky changer's slots close\n", false, 0)
  else
    ActivateUI("InvLuckyWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the lucky changer's slots open\n", false, 0)
  end
  return true
end

function Demo_LuckyTick(window)
  Demo_TellTexts(window, "lucky changer", {"FRM_ITEM0"})
end

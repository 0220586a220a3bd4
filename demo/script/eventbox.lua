-- The event box of the demo (xml/UI/EventBox.xml): its button sends the
-- box offered, or after a draw offers the next box of the kind. The
-- window's text, its button and the item drawn are told when they change.

function Demo_OpenEventBox(window)
  local box = ItemEventBoxWnd(window)
  local again = box:GetAgainSend()
  box:SendReqEventBox()
  ODS("[Demo] the event box " .. (again and "offers the next box" or "is opened") .. "\n", false, 0)
end

Demo_EventBoxDrawn = nil

function Demo_EventBoxTick(window)
  Demo_TellTexts(window, "event box", {"SFRM_COLOR_TEXT", "BTN_TRY_REFINE"})
  local drawn = window:GetControl("ICN_RESULT"):GetCustomDataAsInt()
  if drawn ~= Demo_EventBoxDrawn then
    Demo_EventBoxDrawn = drawn
    ODS("[Demo] the event box window shows item " .. drawn .. "\n", false, 0)
  end
end

-- The megaphone line (xml/UI/Megaphone.xml): the test server calls a said
-- line holding "megaphone" out as a server megaphone; the demo's log is
-- told what the window says and which mark it shows.

function Demo_MegaphoneTick(window)
  Demo_TellTexts(window, "megaphone", {"FRM_TEXT"})
  local mark = "none"
  if window:GetControl("FRM_SV_MEGAPHONE"):IsVisible() then
    mark = "server"
  elseif window:GetControl("FRM_CH_MEGAPHONE"):IsVisible() then
    mark = "channel"
  end
  if mark ~= Demo_MegaphoneMark then
    Demo_MegaphoneMark = mark
    ODS("[Demo] the megaphone window marks a " .. mark .. " megaphone\n", false, 0)
  end
end

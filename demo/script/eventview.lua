-- The event view of the demo (xml/UI/EventView.xml): F4 asks the server
-- for its running events; the answers open the window, which tells the
-- demo's log what it shows. F4 again closes it.

function Demo01_EventView(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_EVENT") then
    CloseUI("SFRM_EVENT")
    ODS("[Demo] the event view closes\n", false, 0)
    return true
  end
  CallEventViewUI()
  ODS("[Demo] the event list is asked for\n", false, 0)
  return true
end

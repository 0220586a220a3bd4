-- The event view of the demo (xml/UI/EventView.xml): F4 asks the server
-- for its running events; the answers open the window, which tells the
-- demo's log what it shows.

function Demo01_EventView(world, pressed)
  if not pressed then return true end
  CallEventViewUI()
  ODS("[Demo] the event list is asked for\n", false, 0)
  return true
end

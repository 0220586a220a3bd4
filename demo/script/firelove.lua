-- The fire-love messages (xml/UI/FireLove.xml): the test server sends them
-- when a said line asks for fireworks; the client queues them and fills
-- the window; the demo's log is told what the window says.

-- Next shows the message after the shown one; after the last it closes.
function Demo_FireLoveNext()
  if not Show_FireLoveRemainSMS() then
    Clear_FireLoveRemainSMS()
    ODS("[Demo] the fire-love messages are all read\n", false, 0)
  end
end

function Demo_FireLoveTick(window)
  Demo_TellTexts(window, "fire-love", {"FRM_BOY_NAME", "FRM_GIRL_NAME", "SFRM_RECV_TIME"})
end

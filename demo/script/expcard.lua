-- The experience card of the demo (xml/UI/ExpCard.xml): ' opens the
-- working slot of the card, whose right click switches it on or off; the
-- card-in-use window is the client's own, the demo's log is told what it
-- shows.

function Demo01_ExpCard(world, pressed)
  return Demo_ToggleWorkingSlots(pressed, "InvExpCardWork", "experience card's slot")
end

function Demo_ExpCardTick(window)
  Demo_TellTexts(window, "experience card", {"FRM_ACCUM_RATE"})
end

function Demo_ExpCardClosed()
  ODS("[Demo] the experience card window closes\n", false, 0)
end

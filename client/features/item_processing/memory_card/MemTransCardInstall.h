#pragma once
// Joins the memory transfer card to the client: its script global, its
// answers, the card's use, the box's yes and the chat's "/MEMORIZE".
void InstallMemTransCard();

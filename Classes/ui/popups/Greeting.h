#pragma once

/// What the player meets first on the home page: the name entry while nameless, otherwise the server's notice
/// if there is one, otherwise the monthly sign-in.
void greetPlayer();

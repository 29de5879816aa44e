// The hand-backs of the overlays that stand over the users' riddles list:
// the filters overlay, the two choice overlays and the console's language
// override. The list screen implements all four; each overlay calls its one
// on the scene beneath as it starts to hide (its open flag already false).
#pragma once

#include <string>

struct UsersRiddlesFiltersHandler {
    virtual ~UsersRiddlesFiltersHandler() = default;
    // "" (back), "languageButton" or "authorsButton".
    virtual void sceneUsersRiddlesFiltersHandler(const std::string& choice) = 0;
};

struct UsersRiddlesLanguagesHandler {
    virtual ~UsersRiddlesLanguagesHandler() = default;
    virtual void sceneUsersRiddlesLanguagesHandler() = 0;
};

struct UsersRiddlesAuthorsHandler {
    virtual ~UsersRiddlesAuthorsHandler() = default;
    virtual void sceneUsersRiddlesAuthorsHandler() = 0;
};

// Called by the developer console's language override after it rewrote one
// entry's `lang`.
struct UsersRiddlesChoiceLangHandler {
    virtual ~UsersRiddlesChoiceLangHandler() = default;
    virtual void sceneUsersRiddlesChoiceLangHandler() = 0;
};

// The shell flags: kept in memory only, one set per app (held by the player, so every app
// starts from a fresh set), touched by no game.
#pragma once

#include "runtime/fields.h"

namespace shell {

struct MyVar {
    int ntmc = 0;                // game number of the chosen or running game (0 before the first choice)
    bool monopen = false;        // a game run is open (go or continue)
    bool monVal = false;         // the network was lost on the host screen and play awaits its return
    bool Hint_clicked = false;   // the walkthrough prompt is open
    bool yes_Clicked = false;    // the prompt's yes was tapped and not yet acted on
    bool no_Clicked = false;     // the prompt's no was tapped and not yet acted on
    bool screenDismiss = false;  // a video advert closed in the walkthrough flow of the game held now

    rt::FieldMap fields;

    MyVar() {
        fields.add("ntmc", ntmc);
        fields.add("monopen", monopen);
        fields.add("monVal", monVal);
        fields.add("Hint_clicked", Hint_clicked);
        fields.add("yes_Clicked", yes_Clicked);
        fields.add("no_Clicked", no_Clicked);
        fields.add("screenDismiss", screenDismiss);
    }
    MyVar(const MyVar&) = delete;
    MyVar& operator=(const MyVar&) = delete;
};

}  // namespace shell

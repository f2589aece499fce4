// What a join of the assignment pass made, so that a later pass can undo it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "eqxexp/model.h"

struct EQL_ModelType::Join {
    // An object the join touched, found again by its path when the model lives in a flowsheet
    // (what the join touched may have gone with a sub-model since), by its address otherwise.
    struct Place {
        std::string path;
        EQL_Containable* object = nullptr;
    };
    EQL_Containable* connection = nullptr;
    EQL_Containable* from = nullptr;
    EQL_Containable* to = nullptr;
    int statement = 0;
    bool made = true;                           // made by the pass now running, or by the last one
    std::vector<std::pair<Place, bool>> flags;  // ports marked connected, with their flag before
    Place multiport;                            // the multiport whose connection the join made
    std::string connectionName;
};

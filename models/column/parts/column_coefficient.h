// The overall heat-transfer coefficient's laws as the column's exchangers name them alike: the
// condenser (condenser_equations.cpp), the thermosyphon reboiler (thermosyphon_equations.cpp) and
// the petroleum column's condenser (condenserzuk_equations.cpp).
#pragma once

#include "models/common/heat_duty.h"

namespace kestrel::column {

// The law of UA the options choose, in the current group, under the statement names the column's
// exchangers share (common::OverallCoefficient).
inline void UaLaw(expr::Walk& w, const common::CoefficientLaw& law) {
    common::OverallCoefficient(w, law,
                               {.processMole = "HTC_PLH_UA_mole",
                                .processMass = "HTC_PLH_UA_mass",
                                .medium = "HTC_PLH_UA_mass",
                                .processFilmMole = "HTC_film_htcp_mole",
                                .processFilmMass = "HTC_film_htcp_mass",
                                .mediumFilm = "HTC_film_htcm_mass",
                                .tubeSide = "HTC_film_UA_HT",
                                .shellSide = "HTC_film_UA_HS"});
}

}  // namespace kestrel::column

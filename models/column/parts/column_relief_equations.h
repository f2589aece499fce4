// The relief outlets of the column stages: each carries the stage's vapour at the stage's
// temperature and pressure, with its unitless factor and its draw fraction at 1, and with the
// vapour's molar volume unless the stage leaves it out. Seven statements (or six), each in a group
// of its own and each over every relief connection before the next.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/expr/walk.h"
#include "frame/model/protocol.h"

namespace kestrel::column {

// What the statements read of the stage.
struct ReliefMembers {
    EQL_EQL_MOMATERIALPORTR& relief;  // "RELIEF"
    EQL_COMPONENTLISTNAME& components;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& y;  // vapour mole fractions
    EQL_VarParam& t;                                     // stage temperature
    EQL_VarParam& p;                                     // stage pressure
    EQL_VarParam& hv;                                    // vapour molar enthalpy
    EQL_VarParam& rhov;                                  // vapour molar density

    // Any class whose table holds "RELIEF", "Y", "T", "P", "HV" and "RHOV".
    template <class M>
    static ReliefMembers Of(M& m) {
        return {.relief = m.RELIEF, .components = *m.ComponentList(), .y = m.Y, .t = m.T, .p = m.P, .hv = m.HV, .rhov = m.RHOV};
    }
};

// The names of the seven statements, in order; without the molar volume's name (nullptr) the stage
// leaves that statement out.
struct ReliefNames {
    const char* factor;
    const char* fraction;
    const char* z;
    const char* t;
    const char* p;
    const char* h;
    const char* volume = nullptr;
};
// The statements take groups firstGroup to firstGroup + 6 (+ 5 without the molar volume).
void Relief(expr::Walk& w, const ReliefMembers& m, const ReliefNames& n, int firstGroup);

}  // namespace kestrel::column

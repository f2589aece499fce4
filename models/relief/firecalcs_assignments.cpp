// The fire case's assignments: the flowsheet links' defaults (statements 1 to 29), the shared
// parameters and reaction counters, the credit factors and credits, the vessel's orientation and
// heads, the design pressure, and the defaults of the discharge-area quantities, the vapour
// composition at an even split among them.
#include "frame/model/assignment_helpers.h"
#include "models/relief/firecalcs.h"

using namespace kestrel::spec;

int EQL_FIRECALCS::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    assign(MJ_TO_GJ, 0.001, 30);
    assign(DEL_VL1, (*DEL_VL).Real(), 31);
    assign(DEL_VL2, (*DEL_VL).Real(), 32);
    assign(ISEXPORTEDSSMODEL, "No", 33);
    assign(PHASEVOLSPEC, "No", 34);
    assign(FRAC_MIN, 0.0001, 35);
    assign(INERT, "", 36);
    assign(CONVERGED, "No", 37);
    assign(NURID, 0, 38);
    const int userTypes = kestrel::CountWithin(NURID, "the number of user reaction types");
    assign(NRUTOT, 0, 39);
    assign(NRID, userTypes, 40);
    assign(UREACTIONS, kestrel::Range(1, kestrel::CountWithin(NRUTOT, "the number of user reactions")), 41);
    assign(NRTYPE, kestrel::Range(1, kestrel::CountWithin(NRID, "the number of reaction types")), 42);
    assign(NURTYPE, kestrel::Range(1, userTypes), 43);
    assign(DISABLEREACS, "No", 44);
    assign(ENVFACTOR, 1.0, 45);
    assign(DRAINFACTOR, 1.0, 46);
    assign(FACTOR, 1.0, 47);
    assign(INSULCREDIT, "No", 48);
    assign(DRAINCREDIT, "No", 49);
    assign(WATERSPRAYCREDIT, "No", 50);
    assign(PORTABLETANK, "No", 51);
    assign(REFRIGERATEDTANK, "No", 52);
    assign(ORIENTATION, "Vertical", 53);
    assign(H_TYPE, "Elliptical", 54);
    assign(DESIGNP, 1.0, 55);
    assign(DISCHARGE_COEFFICIENT, 0.975, 56);
    assign(DISCHARGE_COEFFICIENT.SPEC(), Fixed, 57);
    kestrel::TemperatureRange(assign, *this, T, {.upper = 58, .lower = 59});
    assign(PAMB, 1.01325, 60);
    assign(PAMB.SPEC(), Fixed, 61);
    assign(ZC, 1, 62);
    kestrel::EqualFractions(assign, Y, *ComponentList(), 63);
    return status;
}

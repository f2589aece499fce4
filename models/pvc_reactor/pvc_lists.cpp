// The list helpers of the suspension PVC reactor (pvc_lists.h): the terms, then one line per member.
#include "models/pvc_reactor/pvc_lists.h"

#include "models/common/polymer_sets.h"
#include "models/common/set_unions.h"
#include "models/common/yes_no.h"
#include "models/pvc_reactor/pvc.h"

using kestrel::common::NamesAt;

namespace {

using R = EQL_PVC;

EQL_SetValue& Initiators(R& m) { return NamesAt<&R::NINI, &R::INITIATOR>(m); }
EQL_SetValue& Agents(R& m) { return NamesAt<&R::NAG, &R::AGENT>(m); }
EQL_SetValue& Inhibitors(R& m) { return NamesAt<&R::NINH, &R::INHIBITOR>(m); }
EQL_SetValue& Monomers(R& m) { return NamesAt<&R::NMON, &R::MONOMER>(m); }
EQL_SetValue& DatabaseInitiators(R& m) { return NamesAt<&R::DBNINI, &R::DBINITIATOR>(m); }

// "RARRAY"(1 .. "NPOINTS") while "DISTRIBUTION" is "On" in any case; none otherwise.
EQL_SetValue& GridPoints(R& m) {
    const bool on = kestrel::ChooseOnOff(*m.DISTRIBUTION) == kestrel::OnOff::On;
    return kestrel::common::SamplingPoints(m, on ? (*m.NPOINTS).Integer() : 0);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_PVC
EQL_PVC_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER

// The free-radical kinetics holder FREERADICAL of a plug-flow polymer reactor (the element of
// "FR" of polplug.h): it embeds the first free-radical mechanism as "FRM", whose externals bind by
// equal name to its own properties, owns the phase state the mechanism reads and the rates it gives,
// and passes the reactor's temperature, pressure, molecular weights and polymer attributes on
// through externals of the same names. Its own equations give the absolute temperature and the
// gel-effect factor of every class of the free-radical structure that "FR" names; the mechanism
// works on the same structure.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/frglobal.h"
#include "models/polymer/frmech.h"
#include "models/polymer/parts/free_radical_mechanism.h"
#include "models/polymer/parts/kinetics_holder.h"

#define EQL_FREERADICAL_MEMBERS(ROW) \
    KESTREL_FR_HOLDER_REACTOR_MEMBERS(ROW) \
    ROW(STRUCTURE, FR, EQL_FRGLOBAL, nullptr) \
    KESTREL_FR_HOLDER_STATE_MEMBERS(ROW) \
    ROW(ARRAY, GF, S, EQL_FRACTION, "Gel effect factor", (*FR).ALLGELSET) \
    ROW(MEMBER, TK, EQL_TEMPERATURE_ABS, nullptr) \
    ROW(MEMBER, FRM, EQL_FRMECH, nullptr)

namespace kestrel::polymer {

// The gel-effect equation of the class `r` of the structure `fr`: 1 while its effect is hidden, else
// by its correlation.
inline GelEquation GelEquationOf(EQL_FRGLOBAL& fr, const char* r) {
    return GelEquationOf(ChooseReactionSwitch(fr.GELEFFECT(r)) == ReactionSwitch::Hidden,
                         Choose(fr.GELCORR(r), kGelCorrelationTexts, GelCorrelation::Other));
}

}  // namespace kestrel::polymer

class KESTREL_API EQL_FREERADICAL : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_FREERADICAL)
};

// The plug-flow polymer kinetics holder's conditional array of the free-radical kinetics.
KESTREL_DECLARE_ARRAY(I, EQL_FREERADICAL)
KESTREL_DECLARE_HOLDERS(EQL_FREERADICAL)

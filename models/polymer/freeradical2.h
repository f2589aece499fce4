// The free-radical kinetics holder FREERADICAL2 of the second plug-flow polymer kinetics holder (the
// element of "FR" of polplugpde.h): the holder of freeradical.h over the second mechanism and the
// second free-radical structure, whose gel effect is a set of numbered correlations switched on or
// off as a whole. Its gel-effect factors are by number: "GF"(0) the factor 1 of every rate constant
// without a gel effect, "GF"(i) that of correlation i.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/common/yes_no.h"
#include "models/polymer/frglobal2.h"
#include "models/polymer/frmech2.h"
#include "models/polymer/parts/free_radical_mechanism.h"
#include "models/polymer/parts/kinetics_holder.h"

#define EQL_FREERADICAL2_MEMBERS(ROW) \
    KESTREL_FR_HOLDER_REACTOR_MEMBERS(ROW) \
    ROW(STRUCTURE, FR, EQL_FRGLOBAL2, nullptr) \
    KESTREL_FR_HOLDER_STATE_MEMBERS(ROW) \
    ROW(MEMBER, TK, EQL_TEMPERATURE_ABS, nullptr) \
    ROW(RANGED, GF, I, EQL_FRACTION, nullptr, 1, EQL_GF_SET1) \
    ROW(MEMBER, FRM, EQL_FRMECH2, nullptr)

class KESTREL_API EQL_FREERADICAL2 : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_FREERADICAL2)
};

namespace kestrel::polymer {

// The gel-effect equation of the numbered correlation `i` of the structure `fr`: 1 while the
// structure's gel effects are off, else by the correlation's type.
inline GelEquation GelEquationOf(EQL_FRGLOBAL2& fr, int i) {
    return GelEquationOf(ChooseYesNo(fr.GELEFFECTS) == YesNo::No,
                         Choose(fr.GELCORRELATION(i), kGelCorrelationTexts, GelCorrelation::Other));
}

}  // namespace kestrel::polymer

// The second plug-flow polymer kinetics holder's conditional array of the free-radical kinetics.
KESTREL_DECLARE_ARRAY(I, EQL_FREERADICAL2)
KESTREL_DECLARE_HOLDERS(EQL_FREERADICAL2)

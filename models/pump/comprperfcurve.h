// The performance curve of a compressor, a submodel without ports that an enclosing compressor
// holds: at the operating shaft speed and flow it gives one performance quantity (polytropic or
// isentropic head, head coefficient, brake power, discharge pressure, pressure ratio or pressure
// change, "PERFVAR") and one efficiency, polytropic or isentropic ("EFFVAR"). The curves, one per
// shaft speed "CSPEED", are tables of points, polynomials or one extended polynomial
// ("CURVEFORMAT") over one of four flow bases ("FLOWVAR"). With "EXTRAPOLATEFANL" "Yes" they are
// read at the reference shaft speed and the fan laws, with the exponents "FANEH", "FANEP" and
// "FANEE", carry their results to the operating one.
//
// The enclosing model's pressure "P" and pressure ratio "PRATIO" are externals; every other quantity
// is the curve's own. Each curve table is sized over two index sets of its own, filled from the
// counts "NCT", "NPT", "NPTE", "NCP" and "NCOEFS" that the curve format gives.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/yes_no.h"
#include "models/pump/comprperfcurve_options.h"
#include "models/pump/parts/curve_members.h"

// Tables of points (the default), polynomials or an extended polynomial.
KESTREL_OPTION_TYPE_TEXTS(EQL_CURVEFORMATTYPE_COMPRPERFCURVE, "Tabular data", kestrel::compressor::CurveFormat,
                          {{"Extended Polynomials", kestrel::compressor::CurveFormat::ExtendedPolynomials},
                           {"Polynomials", kestrel::compressor::CurveFormat::Polynomials},
                           {"Tabular data", kestrel::compressor::CurveFormat::Tabular}});

// The performance quantity of the curves; head by default.
KESTREL_OPTION_TYPE_TEXTS_OF(EQL_PERFVARTYPE_COMPRPERFCURVE, "Head", kestrel::pump::kPerformanceTexts);

// The efficiency of the curves: polytropic (the type's default), isentropic or none.
KESTREL_OPTION_TYPE_TEXTS(EQL_EFFVARTYPE_COMPRPERFCURVE, "Polytropic", kestrel::compressor::Compression,
                          {{"Isentropic", kestrel::compressor::Compression::Isentropic},
                           {"None", kestrel::compressor::Compression::None},
                           {"Polytropic", kestrel::compressor::Compression::Polytropic}});

// The flow basis of the curves; the suction volume flow by default.
KESTREL_OPTION_TYPE_TEXTS(EQL_FLOWVARTYPE_COMPRPERFCURVE, "Vol-Flow", kestrel::compressor::Flow,
                          {{"Flow-Coeff", kestrel::compressor::Flow::Coefficient},
                           {"Mass-Flow", kestrel::compressor::Flow::Mass},
                           {"Vol-Flow", kestrel::compressor::Flow::Volume},
                           {"Vol-Flow/N", kestrel::compressor::Flow::VolumePerSpeed}});

// The head the head curves hold: polytropic (the type's default), isentropic or none.
KESTREL_OPTION_TYPE_TEXTS(EQL_HEADCALCTYPE_COMPRPERFCURVE, "Polytropic", kestrel::compressor::Compression,
                          {{"Isentropic", kestrel::compressor::Compression::Isentropic},
                           {"None", kestrel::compressor::Compression::None},
                           {"Polytropic", kestrel::compressor::Compression::Polytropic}});

// How the curve routine interpolates a tabulated curve; the model only hands it over.
KESTREL_OPTION_TYPE(EQL_INTERPOLATIONTYPE_COMPRPERFCURVE, "Harwell", "Harwell\"Hermite\"Linear\"");

// The options of off-design adjustment, corrected flow and quasi-dimensionless curves: carried and
// given defaults, read by no equation.
KESTREL_OPTION_TYPE(EQL_OFFDESIGNOPTION_COMPRPERFCURVE, "None", "Corrected Flow\"Dimensionless\"None\"");

KESTREL_OPTION_TYPE(EQL_CORRECTEDFLOWOPTION_COMPRPERFCURVE, "Based on T and P", "Based on P and V\"Based on T and P\"");

KESTREL_OPTION_TYPE(EQL_CURVEDIMENSIONOPTION_COMPRPERFCURVE, "Quasi", "Quasi\"Quasi with gas constant\"");

KESTREL_OPTION_TYPE(EQL_DEFPRATIO_COMPRPERFCURVE, "Pout/Pin", "Pin/Pout\"Pout/Pin\"");

KESTREL_OPTION_TYPE(EQL_PINUNITS_COMPRPERFCURVE, "bar", "atm\"bar\"in-water\"kPa\"N/m2\"psi\"");

KESTREL_OPTION_TYPE(EQL_TINUNITS_COMPRPERFCURVE, "C", "C\"F\"K\"R\"");

KESTREL_OPTION_TYPE(EQL_GASCONSTUNITS_COMPRPERFCURVE, "cal/mol-K", "Btu/lbmol-R\"cal/mol-K\"J/kmol-K\"kcal/kmol-K\"");

KESTREL_DECLARE_HOLDERS(EQL_CURVEFORMATTYPE_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_PERFVARTYPE_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_EFFVARTYPE_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_FLOWVARTYPE_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_HEADCALCTYPE_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_INTERPOLATIONTYPE_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_OFFDESIGNOPTION_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_CORRECTEDFLOWOPTION_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_CURVEDIMENSIONOPTION_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_DEFPRATIO_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_PINUNITS_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_TINUNITS_COMPRPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_GASCONSTUNITS_COMPRPERFCURVE)

#define EQL_COMPRPERFCURVE_MEMBERS(ROW) \
    ROW(GLOBAL, KSVERSION, EQL_STRINGPARAMETER, 1) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 2) \
    ROW(EXTERNAL, P, EQL_PRESSURE) \
    ROW(EXTERNAL, PRATIO, EQL_POS_SMALL) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, LATESTVERSION, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, CURVEFORMAT, EQL_CURVEFORMATTYPE_COMPRPERFCURVE, "Performance curve format") \
    ROW(MEMBER, PERFVAR, EQL_PERFVARTYPE_COMPRPERFCURVE, "Performance variable") \
    ROW(MEMBER, EFFVAR, EQL_EFFVARTYPE_COMPRPERFCURVE, "Efficiency variable") \
    ROW(MEMBER, FLOWVAR, EQL_FLOWVARTYPE_COMPRPERFCURVE, "Flow variable") \
    KESTREL_CURVE_COUNT_MEMBERS(ROW) \
    ROW(MEMBER, NCOEFS, EQL_INTEGERPARAMETER, "Number of coefficients in the performance curve polynomial") \
    ROW(MEMBER, NCP, EQL_INTEGERPARAMETER, "Number of polynomial curves") \
    ROW(MEMBER, EXTRAPOLATESS, EQL_YESNO, "Extrapolate beyond surge/stonewall") \
    ROW(MEMBER, EXTRAPOLATEESS, EQL_YESNO, "Extrapolate efficiency beyond surge/stonewall") \
    ROW(MEMBER, EXTRAPOLATEFANL, EQL_YESNO, "Extrapolate using Fan laws") \
    ROW(MEMBER, HEADCALC, EQL_HEADCALCTYPE_COMPRPERFCURVE, "Head calculation type") \
    ROW(MEMBER, INTERPOLATIONMETH, EQL_INTERPOLATIONTYPE_COMPRPERFCURVE, "Interpolation method") \
    ROW(MEMBER, OFFDESIGN, EQL_OFFDESIGNOPTION_COMPRPERFCURVE, "Off-design adjustment option") \
    ROW(MEMBER, CORRECTEDFLOW, EQL_CORRECTEDFLOWOPTION_COMPRPERFCURVE, "Corrected flow option") \
    ROW(MEMBER, CURVEDIM, EQL_CURVEDIMENSIONOPTION_COMPRPERFCURVE, "Dimensinoless curve types") \
    ROW(MEMBER, DEFINEPRATIO, EQL_DEFPRATIO_COMPRPERFCURVE, "Definitions of pressure ratio") \
    ROW(MEMBER, CORRECTEDFACTORFLOW, EQL_POS_SMALL, "Corrected flow rate conversion factor") \
    ROW(MEMBER, CORRECTEDFACTORPOWER, EQL_POS_SMALL, "Corrected power conversion factor") \
    ROW(MEMBER, CORRECTEDFACTORSPEED, EQL_POS_SMALL, "Corrected Speed conversion factor") \
    ROW(MEMBER, PINUNIT, EQL_PINUNITS_COMPRPERFCURVE, "Unit of inlet pressure used in quasi-dimensionless curves") \
    ROW(MEMBER, TINUNIT, EQL_TINUNITS_COMPRPERFCURVE, "Unit of inlet temperature used in quasi-dimensionless curves") \
    ROW(MEMBER, GASCONSTUNIT, EQL_GASCONSTUNITS_COMPRPERFCURVE, "Unit of gas constant used in quasi-dimensionless curves") \
    ROW(MEMBER, PINVAL, EQL_POS_LARGE, "Value of inlet pressure used in quasi-dimensionless curves") \
    ROW(MEMBER, TINVAL, EQL_POS_LARGE, "Value of inlet temperature used in quasi-dimensionless curves") \
    ROW(MEMBER, GASCONSTVAL, EQL_POS_LARGE, "Value of gas constant used in quasi-dimensionless curves") \
    ROW(MEMBER, ACTSHAFTSPEED, EQL_VEL_ANGULAR, "Operating shaft speed") \
    ROW(MEMBER, REFSHAFTSPEED, EQL_VEL_ANGULAR, "Reference shaft speed") \
    ROW(MEMBER, FANEE, EQL_POS_SMALL, "Fan law exponent for efficiency") \
    ROW(MEMBER, FANEH, EQL_POS_SMALL, "Fan law exponent for head") \
    ROW(MEMBER, FANEP, EQL_POS_SMALL, "Fan law exponent for power") \
    ROW(ARRAY, CSPEED, I, EQL_VEL_ANGULAR, "Shaft speed for curve", NCURVES) \
    ROW(RANGED2, VOLFLOWTAB, II, EQL_FLOW_VOL, "Suction volume flow values") \
    ROW(RANGED2, MASSFLOWTAB, II, EQL_FLOW_MASS, "Mass flow values") \
    ROW(RANGED2, VOLFLOWNTAB, II, EQL_FLOW_VOL_RPM, "Suction volume flow per shaft speed values") \
    ROW(RANGED2, FLOWCOEFTAB, II, EQL_POS_LARGE, "Flow coefficient values") \
    ROW(RANGED2, HEADTAB, II, EQL_HEAD, "Head values (Polytropic/Isentropic)") \
    ROW(RANGED2, HEADCOEFTAB, II, EQL_POS_LARGE, "Head coefficient values") \
    ROW(RANGED2, POWERTAB, II, EQL_POWER, "Power values") \
    ROW(RANGED2, PRESTAB, II, EQL_PRESSURE, "Pressure values") \
    ROW(RANGED2, PRESRATIOTAB, II, EQL_POS_SMALL, "Pressure ratio values") \
    ROW(RANGED2, PRESDIFFTAB, II, EQL_PRESS_DIFF, "Pressure difference values") \
    ROW(RANGED2, VOLFLOWTABE, II, EQL_FLOW_VOL, "Suction volume flow values for efficiency curves") \
    ROW(RANGED2, MASSFLOWTABE, II, EQL_FLOW_MASS, "Mass flow values for efficiency curves") \
    ROW(RANGED2, VOLFLOWNTABE, II, EQL_FLOW_VOL_RPM, "Suction volume flow per shaft speed values for efficiency curves") \
    ROW(RANGED2, FLOWCOEFTABE, II, EQL_POS_LARGE, "Flow coefficient values for efficiency curves") \
    ROW(RANGED2, PEFFTAB, II, EQL_FRACTION, "Polytropic efficiency values") \
    ROW(RANGED2, IEFFTAB, II, EQL_FRACTION, "Isentropic efficiency values") \
    ROW(RANGED2, COEFP, II, EQL_NOTYPE, "Polynomial coefficients for performance curves") \
    ROW(RANGED2, COEFE, II, EQL_NOTYPE, "Polynomial coefficients for efficiency curves") \
    ROW(RANGED, SURGEP, I, EQL_NOTYPE, "Surge value for polynomial performance curves", 1, EQL_SURGEP_SET1) \
    ROW(RANGED, SURGEE, I, EQL_NOTYPE, "Surge value for polynomial efficiency curves", 1, EQL_SURGEE_SET1) \
    ROW(RANGED, SWALLP, I, EQL_NOTYPE, "Stonewall value for polynomial performance curves", 1, EQL_SWALLP_SET1) \
    ROW(RANGED, SWALLE, I, EQL_NOTYPE, "Stonewall value for polynomial efficiency curves", 1, EQL_SWALLE_SET1) \
    ROW(MEMBER, SCALEH, EQL_POS_LARGE, "Scale factor for head curves") \
    ROW(MEMBER, SCALEE, EQL_POS_LARGE, "Scale factor for efficiency curves") \
    ROW(RANGED, COEFSURGE, I, EQL_NOTYPE, "Polynomial coefficients for surge performance curve", 1, EQL_COEFSURGE_SET1) \
    ROW(MEMBER, IMPDIAM, EQL_LENGTH, "Impeller diameter") \
    ROW(MEMBER, F_IN, EQL_FLOW_MOL, nullptr) \
    ROW(MEMBER, FV_IN, EQL_FLOW_VOL, nullptr) \
    ROW(MEMBER, BPOWER, EQL_POWER, nullptr) \
    ROW(MEMBER, PDIFF, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, FV_INREF, EQL_FLOW_VOL, "Suction volume flow at reference speed") \
    ROW(MEMBER, FM_IN, EQL_FLOW_MASS, "Mass flow") \
    ROW(MEMBER, FM_INREF, EQL_FLOW_MASS, "Mass flow at reference speed") \
    ROW(MEMBER, FLOWCOEF, EQL_POS_LARGE, "Flow coefficient") \
    ROW(MEMBER, FV_N, EQL_FLOW_VOL_RPM, "Suction volume flow per shaft speed") \
    ROW(MEMBER, MW_IN, EQL_MOLWEIGHT, "Molar weight") \
    ROW(MEMBER, POLYHEAD, EQL_HEAD, "Polytropic head") \
    ROW(MEMBER, POLYHEADREF, EQL_HEAD, "Polytropic head at reference speed") \
    ROW(MEMBER, ISENHEAD, EQL_HEAD, "Isentropic head") \
    ROW(MEMBER, ISENHEADREF, EQL_HEAD, "Isentropic head at reference speed") \
    ROW(MEMBER, HEADCOEF, EQL_POS_LARGE, "Head coefficient") \
    ROW(MEMBER, HEADCOEFREF, EQL_POS_LARGE, "Head coefficient at reference speed") \
    ROW(MEMBER, BPOWERREF, EQL_POWER, "Brake power at reference speed") \
    ROW(MEMBER, PEFF, EQL_FRACTION, "Polytropic efficiency") \
    ROW(MEMBER, PEFFREF, EQL_FRACTION, "Polytropic efficiency at reference speed") \
    ROW(MEMBER, IEFF, EQL_FRACTION, "Isentropic efficiency") \
    ROW(MEMBER, IEFFREF, EQL_FRACTION, "Isentropic efficiency at reference speed") \
    ROW(MEMBER, ABVSRG, EQL_PERCENTU, "% above surge") \
    ROW(MEMBER, BLWSWL, EQL_PERCENTU, "% below stonewall") \
    ROW(MEMBER, ABVSRGE, EQL_PERCENTU, "% above surge for efficiency curve") \
    ROW(MEMBER, BLWSWLE, EQL_PERCENTU, "% below stonewall for efficiency curve") \
    ROW(MEMBER, TIPSPEED, EQL_VELOCITY, "Impeller tip speed") \
    ROW(MEMBER, TIPSPEEDREF, EQL_VELOCITY, "Reference impeller tip speed") \
    ROW(MEMBER, EFFU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, EFFMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, EFFMAX, EQL_REALPARAMETER, nullptr) \
    KESTREL_DEFAULT_CURVE_MEMBERS(ROW)

class KESTREL_API EQL_COMPRPERFCURVE : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_COMPRPERFCURVE)

private:
    // The blocks of the assignment pass, in their order (comprperfcurve_assignments.cpp).
    void OptionsAndCounts(const kestrel::Assignments& assign);
    void SpeedsAndTables(const kestrel::Assignments& assign);
};

KESTREL_DECLARE_HOLDERS(EQL_COMPRPERFCURVE)

namespace kestrel::compressor {

// The options of one pass, read once.
struct Options {
    CurveFormat format;
    Performance performance;
    Compression efficiency;  // "EFFVAR"
    Flow flow;
    Compression head;  // "HEADCALC"
    YesNo fanLaws;     // "EXTRAPOLATEFANL": curves at the reference shaft speed ("Yes") or the operating one ("No")

    // Whether the efficiency curves, and so the efficiency tables' points, are in use.
    bool Efficiency() const { return efficiency != Compression::None; }

    static Options Of(EQL_COMPRPERFCURVE& m);
};

}  // namespace kestrel::compressor

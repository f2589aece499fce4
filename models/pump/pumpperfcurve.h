// The performance curve of a pump, a submodel that the enclosing pump creates: at the operating
// shaft speed it ties one flow variable (inlet volume flow, inlet mass flow, volume flow per shaft
// speed or flow coefficient, "FLOWVAR") to one performance quantity (head, head coefficient, brake
// power, discharge pressure, pressure ratio or pressure change, "PERFVAR") and to the efficiency
// ("EFFVAR"). The curves, one per shaft speed "CSPEED", are tables of points or cubic polynomials
// ("CURVEFORMAT") that the pump-curve routine evaluates; a limit call bounds either the curve's
// flow (pressure driven) or its value. With "EXTRAPOLATEAFFL" "Yes" head, power, head coefficient
// and efficiency are read at the reference shaft speed and carried to the operating one by the
// affinity laws, with the exponents "AFFEH", "AFFEP" and "AFFEE".
//
// The pump's own variables "BPOWER", "F_IN", "FV_IN", "P", "PDIFF" and "PRATIO" are externals. The
// last 33 members are eleven triples of an unbounded curve value with its lower and upper bound.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/yes_no.h"
#include "models/pump/parts/curve_members.h"
#include "models/pump/pumpperfcurve_options.h"

// Tables of points (the default) or polynomials.
KESTREL_OPTION_TYPE_TEXTS(EQL_CURVEFORMATTYPE_PUMPPERFCURVE, "Tabular data", kestrel::pump::CurveFormat,
                          {{"Polynomials", kestrel::pump::CurveFormat::Polynomials},
                           {"Tabular data", kestrel::pump::CurveFormat::Tabular}});

// The performance quantity of the curves; head by default.
KESTREL_OPTION_TYPE_TEXTS_OF(EQL_PERFVARTYPE_PUMPPERFCURVE, "Head", kestrel::pump::kPerformanceTexts);

// The efficiency from curves ("Calculated", the default) or not at all.
KESTREL_OPTION_TYPE_TEXTS(EQL_EFFVARTYPE_PUMPPERFCURVE, "Calculated", kestrel::pump::Efficiency,
                          {{"Calculated", kestrel::pump::Efficiency::Calculated}, {"None", kestrel::pump::Efficiency::None}});

// The flow variable of the curves; the inlet volume flow by default.
KESTREL_OPTION_TYPE_TEXTS(EQL_FLOWVARTYPE_PUMPPERFCURVE, "Vol-Flow", kestrel::pump::Flow,
                          {{"Flow-Coef", kestrel::pump::Flow::Coefficient},
                           {"Mass-Flow", kestrel::pump::Flow::Mass},
                           {"Vol-Flow", kestrel::pump::Flow::Volume},
                           {"Vol-Flow/N", kestrel::pump::Flow::VolumePerSpeed}});

// How the routine interpolates a tabulated curve; the model only hands it over.
KESTREL_OPTION_TYPE(EQL_INTERPOLATIONTYPE_PUMPPERFCURVE, "Hermite", "Harwell\"Hermite\"Linear\"");

KESTREL_DECLARE_HOLDERS(EQL_CURVEFORMATTYPE_PUMPPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_PERFVARTYPE_PUMPPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_EFFVARTYPE_PUMPPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_FLOWVARTYPE_PUMPPERFCURVE)
KESTREL_DECLARE_HOLDERS(EQL_INTERPOLATIONTYPE_PUMPPERFCURVE)

#define EQL_PUMPPERFCURVE_MEMBERS(ROW) \
    ROW(GLOBAL, KSVERSION, EQL_STRINGPARAMETER, 1) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 2) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 4) \
    ROW(EXTERNAL, BPOWER, EQL_POWER) \
    ROW(EXTERNAL, F_IN, EQL_FLOW_MOL) \
    ROW(EXTERNAL, FV_IN, EQL_FLOW_VOL) \
    ROW(EXTERNAL, P, EQL_PRESSURE) \
    ROW(EXTERNAL, PDIFF, EQL_PRESS_DIFF) \
    ROW(EXTERNAL, PRATIO, EQL_POS_LARGE) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, LATESTVERSION, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, CURVEFORMAT, EQL_CURVEFORMATTYPE_PUMPPERFCURVE, "Performance curve format") \
    ROW(MEMBER, PERFVAR, EQL_PERFVARTYPE_PUMPPERFCURVE, "Performance variable") \
    ROW(MEMBER, EFFVAR, EQL_EFFVARTYPE_PUMPPERFCURVE, "Efficiency variable") \
    ROW(MEMBER, FLOWVAR, EQL_FLOWVARTYPE_PUMPPERFCURVE, "Flow variable") \
    KESTREL_CURVE_COUNT_MEMBERS(ROW) \
    ROW(MEMBER, NCP, EQL_INTEGERPARAMETER, "Number of polynomial curves") \
    ROW(MEMBER, EXTRAPOLATEAFFL, EQL_YESNO, "Extrapolate using affinity laws") \
    ROW(MEMBER, INTERPOLATIONMETH, EQL_INTERPOLATIONTYPE_PUMPPERFCURVE, "Interpolation method ") \
    ROW(MEMBER, ACTSHAFTSPEED, EQL_VEL_ANGULAR, "Operating shaft speed") \
    ROW(MEMBER, REFSHAFTSPEED, EQL_VEL_ANGULAR, "Reference shaft speed") \
    ROW(MEMBER, AFFEE, EQL_POS_SMALL, "Affinity law exponent for efficiency") \
    ROW(MEMBER, AFFEH, EQL_POS_SMALL, "Affinity law exponent for head") \
    ROW(MEMBER, AFFEP, EQL_POS_SMALL, "Affinity law exponent for power") \
    ROW(ARRAY, CSPEED, I, EQL_VEL_ANGULAR, "Shaft speed for curve", NCURVES) \
    ROW(RANGED2, VOLFLOWTAB, II, EQL_FLOW_VOL, "Inlet volume flow values") \
    ROW(RANGED2, MASSFLOWTAB, II, EQL_FLOW_MASS, "Inlet mass flow values") \
    ROW(RANGED2, VOLFLOWNTAB, II, EQL_FLOW_VOL_RPM, "Inlet volume flow per shaft speed values") \
    ROW(RANGED2, FLOWCOEFTAB, II, EQL_POS_LARGE, "Flow coefficient values") \
    ROW(RANGED2, HEADTAB, II, EQL_HEAD, "Head values") \
    ROW(RANGED2, HEADCOEFTAB, II, EQL_POS_LARGE, "Head coefficient values") \
    ROW(RANGED2, POWERTAB, II, EQL_POWER, "Power values") \
    ROW(RANGED2, PRESTAB, II, EQL_PRESSURE, "Pressure values") \
    ROW(RANGED2, PRESRATIOTAB, II, EQL_POS_LARGE, "Pressure ratio values") \
    ROW(RANGED2, PRESDIFFTAB, II, EQL_PRESS_DIFF, "Pressure difference values") \
    ROW(RANGED2, VOLFLOWTABE, II, EQL_FLOW_VOL, "Inlet volume flow values") \
    ROW(RANGED2, MASSFLOWTABE, II, EQL_FLOW_MASS, "Inlet mass flow values") \
    ROW(RANGED2, VOLFLOWNTABE, II, EQL_FLOW_VOL_RPM, "Inlet volume flow per shaft speed values") \
    ROW(RANGED2, FLOWCOEFTABE, II, EQL_POS_LARGE, "Flow coefficient values") \
    ROW(RANGED2, EFFTAB, II, EQL_FRACTION, "Efficiency values") \
    ROW(RANGED2, COEFP, II, EQL_NOTYPE, "Polynomial coefficients for performance curves") \
    ROW(RANGED2, COEFE, II, EQL_NOTYPE, "Polynomial coefficients for efficiency curves") \
    ROW(MEMBER, SCALEH, EQL_POS_LARGE, "Scale factor for head curves") \
    ROW(MEMBER, SCALEE, EQL_POS_LARGE, "Scale factor for efficiency curves") \
    ROW(MEMBER, FV_INREF, EQL_FLOW_VOL, "Inlet volume flow at reference shaft speed") \
    ROW(MEMBER, FM_IN, EQL_FLOW_MASS, "Inlet mass flow") \
    ROW(MEMBER, FM_INREF, EQL_FLOW_MASS, "Inlet mass flow at reference shaft speed") \
    ROW(MEMBER, FLOWCOEF, EQL_POS_LARGE, "Flow coefficient") \
    ROW(MEMBER, FV_N, EQL_FLOW_VOL_RPM, "Inlet volume flow per shaft speed") \
    ROW(MEMBER, MW_IN, EQL_MOLWEIGHT, "Molar weight") \
    ROW(MEMBER, HEAD, EQL_HEAD, "Head") \
    ROW(MEMBER, HEADREF, EQL_HEAD, "Head at reference speed") \
    ROW(MEMBER, HEADCOEF, EQL_POS_LARGE, "Head coefficient") \
    ROW(MEMBER, HEADCOEFREF, EQL_POS_LARGE, "Head coefficient at reference speed") \
    ROW(MEMBER, BPOWERREF, EQL_POWER, "Brake power at reference speed") \
    ROW(MEMBER, EFF, EQL_FRACTION, "Efficiency") \
    ROW(MEMBER, EFFREF, EQL_FRACTION, "Efficiency at reference speed") \
    ROW(MEMBER, TIPSPEED, EQL_VELOCITY, "Impeller tip speed") \
    ROW(MEMBER, TIPSPEEDREF, EQL_VELOCITY, "Reference impeller tip speed") \
    ROW(MEMBER, IMPDIAM, EQL_LENGTH, "Impeller diameter") \
    ROW(MEMBER, NS_BEP, EQL_POS_LARGE, "Specific speed at best efficiency point") \
    ROW(MEMBER, DISTHROATAREA, EQL_AREA, "Discharge throat area") \
    ROW(MEMBER, DISTHROATDIAM, EQL_LENGTH, "Discharge throat diameter") \
    KESTREL_DEFAULT_CURVE_MEMBERS(ROW) \
    ROW(MEMBER, FV_INU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, FVMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, FVMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, FM_INU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, FMMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, FMMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, FLOWCOEFU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, FLOWCOEFMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, FLOWCOEFMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, FV_NU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, FV_NMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, FV_NMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, HEADU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, HEADMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, HEADMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, HEADCOEFU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, HEADCOEFMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, HEADCOEFMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, BPOWERU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, BPOWERMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, BPOWERMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, PRESSMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PRESSMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PRATIOU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, PRATIOMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PRATIOMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PDIFFU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, PDIFFMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PDIFFMAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, EFFU, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, EFFMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, EFFMAX, EQL_REALPARAMETER, nullptr)

class KESTREL_API EQL_PUMPPERFCURVE : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PUMPPERFCURVE)

private:
    // The blocks of the assignment pass, in their order (pumpperfcurve.cpp).
    void OptionsAndCounts(const kestrel::Assignments& assign);
    void SpeedsAndTables(const kestrel::Assignments& assign);
    void LimitBounds(const kestrel::Assignments& assign);
};

KESTREL_DECLARE_HOLDERS(EQL_PUMPPERFCURVE)

namespace kestrel::pump {

// The options of one pass, read once.
struct Options {
    CurveFormat format;
    Performance performance;
    Efficiency efficiency;
    Flow flow;
    YesNo extrapolate;  // "EXTRAPOLATEAFFL": curves at the reference shaft speed ("Yes") or the operating one ("No")
    bool pressureDriven;

    static Options Of(EQL_PUMPPERFCURVE& m);
};

}  // namespace kestrel::pump

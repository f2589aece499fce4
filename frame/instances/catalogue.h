// The catalogue of instances that the library defines over types of the host and the base libraries:
// one line per instance. Each array line defines the array and both holders over it; the instances
// over the library's own types are entered by the sources of those types (frame/instances/instances.h).
//
// Every array line instantiates three classes, heavy to compile under the sanitizers: the array lines
// are listed in five parts of thirty to forty-odd lines, each defined by a source of its own
// (catalogue_*.cpp), so that no one source takes long to compile.
#pragma once

#include "Keel51/Keel51.h"
#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"

// ---- arrays: shape, element type ----

// One integer key, EQL_AREA to EQL_NOTYPE.
#define KESTREL_CATALOGUE_ARRAYS_I_A_TO_N(X) \
    X(I, EQL_AREA) \
    X(I, EQL_CBASEVAL) \
    X(I, EQL_COMPONENTS) \
    X(I, EQL_CONNECTION) \
    X(I, EQL_CONSTANT) \
    X(I, EQL_DENS_MASS) \
    X(I, EQL_DENS_MASS_LIQ) \
    X(I, EQL_DENS_MASS_VAP) \
    X(I, EQL_DENS_MOL) \
    X(I, EQL_DENS_MOL_LIQ) \
    X(I, EQL_DENS_MOL_VAP) \
    X(I, EQL_ENERGY_ACT) \
    X(I, EQL_ENTHFLOW) \
    X(I, EQL_ENTH_MASS) \
    X(I, EQL_ENTH_MOL) \
    X(I, EQL_ENTH_MOL_LIQ) \
    X(I, EQL_ENTH_MOL_VAP) \
    X(I, EQL_FLOW_MASS) \
    X(I, EQL_FLOW_MASS_REV) \
    X(I, EQL_FLOW_MOL) \
    X(I, EQL_FLOW_MOL_) \
    X(I, EQL_FLOW_MOL_LIQ) \
    X(I, EQL_FLOW_MOL_LIQ_REV) \
    X(I, EQL_FLOW_MOL_REV) \
    X(I, EQL_FLOW_MOL_VAP) \
    X(I, EQL_FLOW_MOL_VAP_REV) \
    X(I, EQL_FLOW_VOL) \
    X(I, EQL_FRACTION) \
    X(I, EQL_FRICFACTOR) \
    X(I, EQL_HEAD) \
    X(I, EQL_HEAT_FLUX) \
    X(I, EQL_HOLDUP_HEAT) \
    X(I, EQL_HOLDUP_MOL) \
    X(I, EQL_INTEGERPARAMETER) \
    X(I, EQL_LENGTH) \
    X(I, EQL_MASSFRACTION) \
    X(I, EQL_MATERIALPORT) \
    X(I, EQL_MOLEFRACTION) \
    X(I, EQL_MOLWEIGHT) \
    X(I, EQL_MOMENTUM) \
    X(I, EQL_NOTYPE)

// One integer key, EQL_PARTIALDERIVATIVE to EQL_ZMOM_MASS.
#define KESTREL_CATALOGUE_ARRAYS_I_P_TO_Z(X) \
    X(I, EQL_PARTIALDERIVATIVE) \
    X(I, EQL_PERCENT) \
    X(I, EQL_POLATTRIBUTES) \
    X(I, EQL_POSITIVE) \
    X(I, EQL_POS_LARGE) \
    X(I, EQL_PRESSURE) \
    X(I, EQL_PRESS_DIFF) \
    X(I, EQL_PROPS_EFLASH) \
    X(I, EQL_PROPS_EFLASH_EXT) \
    X(I, EQL_PROPS_FLASH2) \
    X(I, EQL_PROPS_FLASH2W) \
    X(I, EQL_PROPS_FLASH2W_EXT) \
    X(I, EQL_PROPS_FLASH2_ENTR) \
    X(I, EQL_PROPS_FLASH2_EXT) \
    X(I, EQL_PROPS_FLASH3) \
    X(I, EQL_PROPS_FLASH3_ENTR) \
    X(I, EQL_PROPS_FLASH3_EXT) \
    X(I, EQL_PROPS_FLASH4) \
    X(I, EQL_PROPS_LIQUID) \
    X(I, EQL_PROPS_LIQ_ENTR) \
    X(I, EQL_PROPS_LLE) \
    X(I, EQL_PROPS_LWE) \
    X(I, EQL_PROPS_SOLID) \
    X(I, EQL_PROPS_VAPOR) \
    X(I, EQL_PROPS_VAP_ENTR) \
    X(I, EQL_QOBRXNCFGMODEL) \
    X(I, EQL_QOBRXNMODEL) \
    X(I, EQL_REALPARAMETER) \
    X(I, EQL_REALVARIABLE) \
    X(I, EQL_RPHASEVAL) \
    X(I, EQL_SECTIONDATAMODEL) \
    X(I, EQL_SMOM_MASS) \
    X(I, EQL_STRINGPARAMETER) \
    X(I, EQL_SURF_TENS) \
    X(I, EQL_TEMPERATURE) \
    X(I, EQL_TEMP_DIFF) \
    X(I, EQL_VELOCITY) \
    X(I, EQL_VELOCITY_REV) \
    X(I, EQL_VEL_ANGULAR) \
    X(I, EQL_VISC_LIQ) \
    X(I, EQL_VISC_VAP) \
    X(I, EQL_VOLUME) \
    X(I, EQL_YESNO) \
    X(I, EQL_ZMOM_MASS)

// An array of global-structure references whose indexing returns the structure: shape, stored type,
// returned type.
#define KESTREL_CATALOGUE_REFERENCE_ARRAYS(X) X(I, EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG>, EQL_QOBRXNCFG)

// One name key.
#define KESTREL_CATALOGUE_ARRAYS_S(X) \
    X(S, EQL_ACT_COEFF_LIQ) \
    X(S, EQL_COMPONENTS) \
    X(S, EQL_CONC_MOLE) \
    X(S, EQL_CONNECTION) \
    X(S, EQL_CONSTANT) \
    X(S, EQL_DENS_MASS_LIQ) \
    X(S, EQL_ENTH_MOL) \
    X(S, EQL_ENTH_MOL_LIQ) \
    X(S, EQL_ENTH_MOL_VAP) \
    X(S, EQL_FLOW_MASS) \
    X(S, EQL_FLOW_MASS_REV) \
    X(S, EQL_FLOW_MOL) \
    X(S, EQL_FLOW_MOL_) \
    X(S, EQL_FLOW_MOL_LIQ) \
    X(S, EQL_FLOW_MOL_REV) \
    X(S, EQL_FLOW_MOL_VAP) \
    X(S, EQL_FLOW_VOL_REV) \
    X(S, EQL_FRACTION) \
    X(S, EQL_HOLDUP_MASS) \
    X(S, EQL_HOLDUP_MOL) \
    X(S, EQL_INTEGERPARAMETER) \
    X(S, EQL_K_VALUE) \
    X(S, EQL_LIQFRACTION) \
    X(S, EQL_MASSFRACTION) \
    X(S, EQL_MOLEFRACTION) \
    X(S, EQL_MOLEFRACTION_WIDE) \
    X(S, EQL_MOLWEIGHT) \
    X(S, EQL_NOTYPE) \
    X(S, EQL_PERCENT) \
    X(S, EQL_POLATTRATES) \
    X(S, EQL_POLATTRIBUTES) \
    X(S, EQL_POS_LARGE) \
    X(S, EQL_PRESSURE) \
    X(S, EQL_REACTION) \
    X(S, EQL_REACTION_MASS) \
    X(S, EQL_REALPARAMETER) \
    X(S, EQL_SEG_MASS) \
    X(S, EQL_STRINGPARAMETER) \
    X(S, EQL_TEMPERATURE) \
    X(S, EQL_VAPFRACTION) \
    X(S, EQL_VOL_MOL_LIQ) \
    X(S, EQL_YESNO) \
    X(S, EQL_YESNOHIDE)

// Two keys and more, EQL_ARRAY_II to EQL_ARRAY_SI.
#define KESTREL_CATALOGUE_ARRAYS_II_TO_SI(X) \
    X(II, EQL_FLOW_MASS) \
    X(II, EQL_FLOW_VOL) \
    X(II, EQL_FLOW_VOL_RPM) \
    X(II, EQL_FRACTION) \
    X(II, EQL_HEAD) \
    X(II, EQL_NOTYPE) \
    X(II, EQL_POS_LARGE) \
    X(II, EQL_POS_SMALL) \
    X(II, EQL_POWER) \
    X(II, EQL_PRESSURE) \
    X(II, EQL_PRESS_DIFF) \
    X(II, EQL_PROPS_FLASH2) \
    X(II, EQL_PROPS_FLASH2W) \
    X(II, EQL_PROPS_FLASH3) \
    X(II, EQL_PROPS_VAPOR) \
    X(II, EQL_REALVARIABLE) \
    X(IS, EQL_HOLDUP_MOL) \
    X(IS, EQL_MOLEFRACTION) \
    X(IS, EQL_NOTYPE) \
    X(IS, EQL_POLATTRATES) \
    X(IS, EQL_POLATTRIBUTES) \
    X(IS, EQL_PROPS_EFLASH) \
    X(IS, EQL_PROPS_FLASH2) \
    X(IS, EQL_PROPS_FLASH2W) \
    X(IS, EQL_PROPS_FLASH3) \
    X(IS, EQL_SEG_MASS) \
    X(SI, EQL_CONSTANT) \
    X(SI, EQL_ENERGY_ACT) \
    X(SI, EQL_FRACTION) \
    X(SI, EQL_MOLEFRACTION) \
    X(SI, EQL_NOTYPE) \
    X(SI, EQL_POLATTRATES) \
    X(SI, EQL_POS_LARGE) \
    X(SI, EQL_REACTION) \
    X(SI, EQL_REFTEMP)

// Two keys and more, EQL_ARRAY_SS to EQL_ARRAY_III.
#define KESTREL_CATALOGUE_ARRAYS_SS_TO_III(X) \
    X(SS, EQL_COMPONENTATTRIBUTE) \
    X(SS, EQL_ENERGY_ACT) \
    X(SS, EQL_FLOW_MOL) \
    X(SS, EQL_FLOW_MOL_) \
    X(SS, EQL_HOLDUP_MASS) \
    X(SS, EQL_HOLDUP_MOL) \
    X(SS, EQL_INTEGERPARAMETER) \
    X(SS, EQL_MOLEFRACTION) \
    X(SS, EQL_NOTYPE) \
    X(SS, EQL_POLATTRATES) \
    X(SS, EQL_POLATTRIBUTES) \
    X(SS, EQL_POS_LARGE) \
    X(SS, EQL_REFTEMP) \
    X(SS, EQL_VOL_ACT) \
    X(SIS, EQL_ENERGY_ACT) \
    X(SIS, EQL_NOTYPE) \
    X(SIS, EQL_POLATTRATES) \
    X(SIS, EQL_POLATTRIBUTES) \
    X(SIS, EQL_POS_LARGE) \
    X(SIS, EQL_REFTEMP) \
    X(SSS, EQL_ENERGY_ACT) \
    X(SSS, EQL_INTEGERPARAMETER) \
    X(SSS, EQL_POS_LARGE) \
    X(SSS, EQL_REFTEMP) \
    X(SSS, EQL_VOL_ACT) \
    X(SISS, EQL_ENERGY_ACT) \
    X(SISS, EQL_POS_LARGE) \
    X(SISS, EQL_REFTEMP) \
    X(SII, EQL_NOTYPE) \
    X(III, EQL_NOTYPE)

// ---- global links: the value types of the flowsheet globals ----
#define KESTREL_CATALOGUE_GLOBALS(X) \
    X(EQL_REALPARAMETER) \
    X(EQL_STRINGSET) \
    X(EQL_LOGICALPARAMETER) \
    X(EQL_TIMESCALERPARAMETER) \
    X(EQL_INTEGERPARAMETER) \
    X(EQL_ONOFF) \
    X(EQL_STRINGPARAMETER) \
    X(EQL_TEMPERATURE) \
    X(EQL_YESNO) \
    X(EQL_COMPONENTS) \
    X(EQL_NOTYPE)

// Every source that includes this header uses the library's own instances.
KESTREL_CATALOGUE_ARRAYS_I_A_TO_N(KESTREL_DECLARE_ARRAY)
KESTREL_CATALOGUE_ARRAYS_I_P_TO_Z(KESTREL_DECLARE_ARRAY)
KESTREL_CATALOGUE_REFERENCE_ARRAYS(KESTREL_DECLARE_ARRAY_OF)
KESTREL_CATALOGUE_ARRAYS_S(KESTREL_DECLARE_ARRAY)
KESTREL_CATALOGUE_ARRAYS_II_TO_SI(KESTREL_DECLARE_ARRAY)
KESTREL_CATALOGUE_ARRAYS_SS_TO_III(KESTREL_DECLARE_ARRAY)
#if defined(KESTREL51_BUILDING)
// The links are internal: outside the library a source makes its own.
KESTREL_CATALOGUE_GLOBALS(KESTREL_DECLARE_GLOBAL)
#endif

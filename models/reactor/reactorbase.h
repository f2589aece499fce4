// The simplest stirred-tank reactor base: one vessel with one well-mixed holdup, fed through the
// forward-flow inlet mixer it derives from, heated or cooled by a medium and by heat streams.
//
// "RTYPE" chooses the idealisation: "CSTR" (dynamic holdup, component holdups and internal energy as
// states), "Instantaneous" (no holdup, a steady energy balance from feed to outlet) or "PFR" (the
// vessel volume from diameter and length, the inlet state delayed by the residence time).
// "VALIDPHASES" chooses the phases present, "HEATOPT" the heat-transfer law, "VSTYPE" and "HTYPE"
// with "DIAM", "L" and "LEVEL" the vessel geometry. The outlet state is carried by variables; the
// model has no material product port.
#pragma once

#include "frame/model/option_type.h"
#include "models/mixing/inletmixerfwd.h"

// The reactor idealisation: "CSTR", "Instantaneous" (the default) or "PFR".
class KESTREL_API EQL_REACTORTYPE_REACTORBASE : public kestrel::OptionType<EQL_REACTORTYPE_REACTORBASE, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Instantaneous";
    static constexpr const char* kValid = "CSTR\"Instantaneous\"PFR\"";
    explicit EQL_REACTORTYPE_REACTORBASE(bool init = true);
    ~EQL_REACTORTYPE_REACTORBASE() override;
};

class KESTREL_API EQL_REACTORBASE : public EQL_INLETMIXERFWD {
public:
    EQL_Global<EQL_REALPARAMETER> DEL_PL;
    EQL_Global<EQL_REALPARAMETER> DEL_PU;
    EQL_Global<EQL_REALPARAMETER> DELTA_T;
    EQL_Global<EQL_REALPARAMETER> F_MAX;
    EQL_Global<EQL_TIMESCALERPARAMETER> GLOBALTIMESCALER;
    EQL_Global<EQL_REALPARAMETER> P_MAX;
    EQL_Global<EQL_REALPARAMETER> P_MIN;
    EQL_Global<EQL_REALPARAMETER> PI;
    EQL_Global<EQL_STRINGSET> STRAVAIL;
    EQL_Global<EQL_REALPARAMETER> T_MAX;
    EQL_Global<EQL_REALPARAMETER> T_MIN;
    EQL_Global<EQL_REALPARAMETER> UCF13;
    EQL_Global<EQL_REALPARAMETER> UCF18;
    EQL_Global<EQL_REALPARAMETER> UCF6;
    EQL_Global<EQL_REALPARAMETER> V_HEEL;
    EQL_TIMESCALERPARAMETER TIMESCALER{true};
    EQL_REALPARAMETER MJ_TO_GJ{true};
    EQL_VALIDFWPHASETYPE VALIDPHASES{true};
    EQL_REACTORTYPE_REACTORBASE RTYPE{true};
    EQL_VESSTYPE VSTYPE{true};
    EQL_HEADTYPE HTYPE{true};
    EQL_HEATOPTTYPE HEATOPT{true};
    EQL_STRINGPARAMETER LMTDSPEC{true};
    EQL_INTEGERPARAMETER UOM{true};
    EQL_REALPARAMETER DEL_VL{true};
    EQL_REALPARAMETER DEL_VU{true};
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> ZTANK;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> X;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> X1;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> X2;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> Y;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> YIN;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> XIN;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> X1IN;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> X2IN;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> ZDELAY;
    EQL_TEMPERATURE TDELAY{true};
    EQL_ENTH_MOL HDELAY{true};
    EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION> AV;
    EQL_TEMPERATURE TIN{true};
    EQL_FLOW_MOL FOUT{true};
    EQL_FLOW_MOL F_OUT{true};
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> Z_OUT;
    EQL_ENTH_MOL H_OUT{true};
    EQL_FRACTION AV_OUT{true};
    EQL_FLOW_MOL_LIQ FL_OUT{true};
    EQL_FLOW_MASS FML_OUT{true};
    EQL_FLOW_MOL_VAP FV_OUT{true};
    EQL_FLOW_MOL_LIQ FL_OUTR{true};
    EQL_FLOW_MASS FML_OUTR{true};
    EQL_FLOW_MOL_LIQ FL_OVERFLOW{true};
    EQL_FLOW_MOL_VAP FV_OUTR{true};
    EQL_FLOW_MOL_VAP FV_OVERFLOW{true};
    EQL_PRESSURE P{true};
    EQL_TEMPERATURE T{true};
    EQL_HOLDUP_HEAT E{true};
    EQL_HOLDUP_MOL M{true};
    EQL_ARRAY_S<EQL_HOLDUP_MOL, EQL_HOLDUP_MOL> MC;
    EQL_HOLDUP_MOL_LIQ ML{true};
    EQL_HOLDUP_MOL_LIQ ML1{true};
    EQL_HOLDUP_MOL_LIQ ML2{true};
    EQL_HOLDUP_MOL_VAP MV{true};
    EQL_ENTHFLOW Q{true};
    EQL_ENTHFLOW QR{true};
    EQL_ENTHFLOW QHT{true};
    EQL_ENTHFLOW QL{true};
    EQL_VOLUME V{true};
    EQL_VOLUME V_TANK{true};
    EQL_VOLUME VV{true};
    EQL_VOLUME VL{true};
    EQL_VOLUME VL1{true};
    EQL_VOLUME VL2{true};
    EQL_TEMPERATURE T_MED{true};
    EQL_HT_COEF_AREA UA{true};
    EQL_TEMPERATURE TMED_IN{true};
    EQL_TEMPERATURE TMED_OUT{true};
    EQL_TEMPERATURE TNORM{true};
    EQL_TEMP_DIFF LMTD{true};
    EQL_CP_MASS HEATCP{true};
    EQL_FLOW_MASS FL_MED{true};
    EQL_MASS MASS_MED{true};
    EQL_ENTH_MASS LAMBDA_HEAT{true};
    EQL_DENS_MOL RHOIN{true};
    EQL_DENS_MOL_LIQ RHOLIN{true};
    EQL_DENS_MOL_LIQ RHOL1IN{true};
    EQL_DENS_MOL_LIQ RHOL2IN{true};
    EQL_DENS_MOL_VAP RHOVIN{true};
    EQL_DENS_MOL_LIQ RHOL{true};
    EQL_DENS_MOL_LIQ RHOL1{true};
    EQL_DENS_MOL_LIQ RHOL2{true};
    EQL_DENS_MOL_VAP RHOV{true};
    EQL_ENTH_MOL_LIQ H{true};  // the total molar enthalpy, of the liquid type like HL, HL1 and HL2
    EQL_ENTH_MOL_LIQ HL{true};
    EQL_ENTH_MOL_LIQ HL1{true};
    EQL_ENTH_MOL_LIQ HL2{true};
    EQL_ENTH_MOL_VAP HV{true};
    EQL_MOLWEIGHT MW{true};
    EQL_MOLWEIGHT MWL{true};
    EQL_MOLWEIGHT MWL1{true};
    EQL_MOLWEIGHT MWL2{true};
    EQL_MOLWEIGHT MWV{true};
    EQL_FRACTION LFIN{true};
    EQL_FRACTION LF1IN{true};
    EQL_FRACTION LF2IN{true};
    EQL_FRACTION VFIN{true};
    EQL_FRACTION LF{true};
    EQL_FRACTION LF1{true};
    EQL_FRACTION LF2{true};
    EQL_FRACTION VF{true};
    EQL_FRACTION VF_OUT{true};
    EQL_FRACTION BETA{true};
    EQL_LENGTH DIAM{true};
    EQL_LENGTH L{true};
    EQL_TIME_ TAU{true};
    EQL_PRESS_DIFF P_DROP{true};
    EQL_PRESS_DIFF P_DROPR{true};
    EQL_FLOW_VOL FVOL0{true};
    EQL_FLOW_VOL FVOL{true};
    EQL_POS_LARGE VCUM{true};
    EQL_POS_LARGE VCUM_OLD{true};
    EQL_LENGTH LEVEL{true};
    EQL_LENGTH LEVEL2{true};
    EQL_NOTYPE SOLMODE{true};
    EQL_EQL_MIHEATPORT IN_HS;
    EQL_HEATPORT OUT_HS{true};
    EQL_CONTROLPORT INPUTSIGNAL2{true};
    EQL_CONTROLPORT OUTPUTSIGNAL2{true};

    KESTREL_GENERATED(EQL_REACTORBASE)

private:
    // Build-time tests of the options, without regard to case.
    bool ReactorIs(const char* type) const;
    bool PhasesAre(const char* phases) const;
    bool HeatOptionIs(const char* option) const;
    // Heat streams enter through "IN_HS" while "OUT_HS" is unconnected.
    bool HeatOnlyEnters();

    // The blocks of the equation statements, in emission order.
    void StirredTankHoldups(kestrel::expr::Walk& w);
    void PlugFlowResidence(kestrel::expr::Walk& w);
    void PhaseDraws(kestrel::expr::Walk& w);
    void EnergyBalance(kestrel::expr::Walk& w);
    void HeatTransfer(kestrel::expr::Walk& w);
    void VesselGeometry(kestrel::expr::Walk& w);
    // One draw-and-overflow call: availability and overflow of a holdup measured by `measure`
    // (form 0 a pressure, 1 a liquid volume) between `lower` and `upper` with their bands.
    void DrawCall(kestrel::expr::Walk& w, const char* name, int callSiteId, EQL_VarParam& measure, EQL_VarParam& lower,
                  EQL_VarParam& upper, EQL_VarParam& lowerBand, EQL_VarParam& upperBand, int form, EQL_VarParam& availability,
                  EQL_VarParam& overflow);
    // One liquid-level call: the volume `volume` below `level`.
    void LevelCall(kestrel::expr::Walk& w, const char* name, int callSiteId, EQL_VarParam& level, EQL_VarParam& volume);
};

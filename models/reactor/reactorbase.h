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
#include "models/common/phases.h"
#include "models/mixing/inletmixerfwd.h"
#include "models/reactor/parts/tank_reactor.h"
#include "models/reactor/parts/tank_reactor_members.h"
#include "models/reactor/reactorbase_lists.h"

// The reactor idealisation: "CSTR", "Instantaneous" (the default) or "PFR", the texts both tank
// reactors read.
KESTREL_OPTION_TYPE_TEXTS_OF(EQL_REACTORTYPE_REACTORBASE, "Instantaneous", kestrel::reactor::kIdealisations);

#define EQL_REACTORBASE_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 5) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, STRAVAIL, EQL_STRINGSET, 9) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, V_HEEL, EQL_REALPARAMETER, 15) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, MJ_TO_GJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, RTYPE, EQL_REACTORTYPE_REACTORBASE, "Reactor type") \
    KESTREL_TANK_REACTOR_VESSEL_HEAT_OPTIONS_MEMBERS(ROW) \
    KESTREL_TANK_REACTOR_COMPOSITIONS_MEMBERS(ROW) \
    ROW(MEMBER, TDELAY, EQL_TEMPERATURE, nullptr) \
    KESTREL_TANK_REACTOR_FLOWS_MEMBERS(ROW) \
    KESTREL_TANK_REACTOR_LIQUID_OUTLET_MEMBERS(ROW) \
    KESTREL_TANK_REACTOR_HOLDUP_MEMBERS(ROW) \
    ROW(MEMBER, VL1, EQL_VOLUME, "Liquid 1 volume") \
    ROW(MEMBER, VL2, EQL_VOLUME, "Liquid 2 volume") \
    KESTREL_TANK_REACTOR_MEDIUM_DENSITY_MEMBERS(ROW) \
    ROW(MEMBER, H, EQL_ENTH_MOL_LIQ, "Total molar enthalpy") /* of the liquid type, like HL */ \
    KESTREL_TANK_REACTOR_PHASE_GEOMETRY_MEMBERS(ROW) \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level") \
    ROW(MEMBER, LEVEL2, EQL_LENGTH, "Liquid interface level") \
    ROW(MEMBER, SOLMODE, EQL_NOTYPE, nullptr) \
    KESTREL_TANK_REACTOR_HEAT_STREAM_MEMBERS(ROW)

class KESTREL_API EQL_REACTORBASE : public EQL_INLETMIXERFWD {
public:
    // List helpers (reactorbase_lists.h).
    EQL_REACTORBASE_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_REACTORBASE)

private:
    using Idealisation = kestrel::reactor::Idealisation;
    // The options a pass branches on, read once (compared without regard to case).
    struct Options {
        Idealisation idealisation;
        kestrel::Phases phases;
        kestrel::HeatingOption heat;
    };
    Options ReadOptions() const;

    // The blocks of the equation statements, in emission order.
    void StirredTankHoldups(kestrel::expr::Walk& w, kestrel::Phases phases);
    void PlugFlowResidence(kestrel::expr::Walk& w, kestrel::Phases phases);
    void PhaseDraws(kestrel::expr::Walk& w, kestrel::Phases phases);
    void VapourAndLiquidDraws(kestrel::expr::Walk& w);
    void EnergyBalance(kestrel::expr::Walk& w, const Options& options);
    void HoldupEnergy(kestrel::expr::Walk& w, kestrel::Phases phases);
    void VesselGeometry(kestrel::expr::Walk& w, kestrel::Phases phases);
};

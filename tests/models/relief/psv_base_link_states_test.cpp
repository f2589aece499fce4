// The relief device's electrolyte and three-phase property models at states of the stand-in laws:
// the static inlet, the stagnation state at the inlet's entropy and composition, the outlet and the
// nitrogen purge. Every equation of each linked model and every one of its links is zero there.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "support/built_model.h"
#include "support/entropy_flash_point.h"
#include "support/steady_state.h"
#include "support/three_phase_flash_point.h"

namespace psv_base_link_states_test {

using kt::Names;
using kt::Settings;
using kt::Values;

const Names kComponents = {"A", "B", "N2"};  // N2 brings the purge where a vapour can carry it

void Put(Values& v, const std::string& name, const std::vector<double>& x) {
    for (size_t k = 0; k < kComponents.size(); ++k) v.emplace_back(name + "(" + kComponents[k] + ")", x[k]);
}

// The electrolyte flash of a liquid alone of composition z at t and p, nothing generated: its
// vapour's members those of a vapour of the liquid's composition, the vapour phase factor
// 1 - sum z Psat / P.
Values ElectrolyteLiquid(double t, double p, const std::vector<double>& z) {
    const double hl = kt::Mix(z, [t](int k) { return proplaw::LiquidEnthalpy(k, t); });
    const double sl = kt::Mix(z, [t](int k) { return proplaw::LiquidEntropy(k, t); });
    const double bubble = kt::Mix(z, [t](int k) { return proplaw::VapourPressure(k, t); });
    const double mw = kt::Mix(z, proplaw::MolWeight);
    Values v = {{"T", t},
                {"P", p},
                {"LF", 1},
                {"VF", 0},
                {"HL", hl},
                {"HV", kt::Mix(z, [t](int k) { return proplaw::VapourEnthalpy(k, t); })},
                {"H", hl},
                {"HM", hl},
                {"RHOL", 1 / kt::Mix(z, [](int k) { return 1 / proplaw::LiquidDensity(k); })},
                {"RHOV", proplaw::VapourDensity(t, p)},
                {"MWL", mw},
                {"MWV", mw},
                {"SL", sl},
                {"SV", kt::Mix(z, [t, p](int k) { return proplaw::VapourEntropy(k, t, p); })},
                {"S", sl},
                {"VFACTOR", 1 - bubble / p},
                {"LFACTOR", 0}};
    for (const char* name : {"Z", "ZT", "X", "Y"}) Put(v, name, z);
    Put(v, "GEN", {0, 0, 0});
    return v;
}

// The electrolyte flash of vapour and liquid at a flash point of the laws, nothing generated (ZT is Z,
// HM is H); the liquid at its bubble pressure, so the vapour phase factor is 0.
Values ElectrolyteFlash(const kt::EntropyFlashPoint& f) {
    const double h = f.lf * f.hl + f.vf * f.hv;
    Values v = {{"T", f.t},   {"P", f.p},   {"LF", f.lf},     {"VF", f.vf},     {"HL", f.hl},   {"HV", f.hv},
                {"H", h},     {"HM", h},    {"RHOL", f.rhol}, {"RHOV", f.rhov}, {"MWL", f.mwl}, {"MWV", f.mwv},
                {"SL", f.sl}, {"SV", f.sv}, {"S", f.s},       {"VFACTOR", 0},   {"LFACTOR", 0}};
    for (const char* name : {"Z", "ZT"}) Put(v, name, f.z);
    Put(v, "X", f.x);
    Put(v, "Y", f.y);
    Put(v, "GEN", {0, 0, 0});
    return v;
}

// The entropy flash of a vapour and two liquids; the first liquid at its bubble pressure.
Values ThreePhases(const kt::ThreePhaseFlashPoint& f) {
    Values v = {{"T", f.t},       {"P", f.p},       {"LF1", f.lf1},  {"LF2", f.lf2},     {"VF", f.vf},       {"H", f.h},
                {"HL1", f.hl1},   {"HL2", f.hl2},   {"HV", f.hv},    {"RHOL1", f.rhol1}, {"RHOL2", f.rhol2}, {"RHOV", f.rhov},
                {"MWL1", f.mwl1}, {"MWL2", f.mwl2}, {"MWV", f.mwv},  {"S", f.s},         {"SL1", f.sl1},     {"SL2", f.sl2},
                {"SV", f.sv},     {"VFACTOR", 0},   {"L1FACTOR", 0}, {"L2FACTOR", 0}};
    Put(v, "Z", f.z);
    Put(v, "X1", f.x1);
    Put(v, "X2", f.x2);
    Put(v, "Y", f.y);
    return v;
}

// The purge's vapour of composition z at t and p.
Values Vapour(double t, double p, const std::vector<double>& z) {
    Values v = {{"T", t},
                {"P", p},
                {"HV", kt::Mix(z, [t](int k) { return proplaw::VapourEnthalpy(k, t); })},
                {"RHOV", proplaw::VapourDensity(t, p)},
                {"MWV", kt::Mix(z, proplaw::MolWeight)},
                {"SV", kt::Mix(z, [t, p](int k) { return proplaw::VapourEntropy(k, t, p); })}};
    Put(v, "Z", z);
    return v;
}

// A linked model at its state: its members, its links as "N:member=variable" (a pair of arrays
// written "Z[]": equation "EQL_EqnN" per component) and the number of its own equations.
struct State {
    const char* model;
    Values members;
    const char* links;
    int own;
};

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

// The purge: nearly all nitrogen, cooler than the outlet.
State Purge() {
    return {"PPURGE(1)", Vapour(25, 1.2, {0.0002, 0.0003, 0.9995}),
            "188:T=T_PURGE 189:P=P_PURGE 190:Z[]=Z_PURGE[] 191:SV=S_PURGE 192:HV=H_PURGE", 4};
}

// Each family at its states. The device's variables take the values of the members they are linked
// to; a variable that two states share (the inlet's composition and entropy) gets one value from both,
// so the states are computed to agree on it: the stagnation state is the laws' state at the inlet's
// composition and entropy at a pressure of its own.
TEST(PsvBaseLinkStates, TheElectrolyteAndThreePhaseModelsAndTheirLinksHoldAtTheLawsStates) {
    const int n = static_cast<int>(kComponents.size());
    const std::vector<double> z = {0.3, 0.5, 0.2}, zOut = {0.25, 0.45, 0.3};
    const kt::EntropyFlashPoint twoIn(95, {0.4, 0.35, 0.25}, 0.6), twoOut(60, {0.3, 0.3, 0.4}, 0.45);
    const kt::EntropyFlashPoint twoStag = kt::IsentropicFlash(1.3 * twoIn.p, twoIn.z, twoIn.s);
    const kt::ThreePhaseFlashPoint threeIn(90, 0.1, 0.5, 0.3), threeOut(55, 0.2, 0.35, 0.4);
    // A first liquid a little richer in the last component: the three phases at 102 C and 10.3 bar.
    const kt::ThreePhaseFlashPoint threeStag = kt::IsentropicThreePhaseFlash(threeIn.z, threeIn.s, 0.102);
    const struct {
        const char* label;
        Settings options;
        Settings listOptions;
        std::vector<State> states;
    } families[] = {
        {"electrolyte liquid",
         {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}},
         kChemistry,
         {{"PELIQIN(1)", ElectrolyteLiquid(40, 3, z), "12:T=T 13:P=P 14:Z[]=Z[] 15:H=H 16:RHOL=RHOS 17:S=S_IN", 4 * n + 15},
          // The liquid's entropy does not move with the pressure: the same temperature at another.
          {"PELIQ(1)", ElectrolyteLiquid(40, 4, z), "61:T=T0 62:P=P0 63:Z[]=IN_F.Z[] 64:H=H0 65:RHOL=RHO 66:MWL=MW 67:SL=S_IN", 4 * n + 15},
          {"PELIQO(1)", ElectrolyteLiquid(30, 1.5, zOut),
           "144:T=T_OUT 145:P=P_OUT 146:X[]=Z_OUT[] 147:SL=S_OUT 148:HL=H_OUT 149:RHOL=RHO_O 150:GEN[]=GEN[]", 4 * n + 15}}},
        {"electrolyte vapour-liquid",
         {{"INLETSTAGPRESSURE", "No"}},
         kChemistry,
         {{"PEFLASH2IN(1)", ElectrolyteFlash(twoIn),
           "27:T=T 28:P=P 29:Z[]=Z[] 30:H=H 31:VF=VFS 32:LF=LFS 33:RHOV=RHOVS 34:RHOL=RHOLS 35:S=S_IN", 4 * n + 15},
          {"PEFLASH2(1)", ElectrolyteFlash(twoStag),
           "87:T=T0 88:P=P0 89:Z[]=IN_F.Z[] 90:X[]=X[] 91:Y[]=Y[] 92:VF=VF 93:LF=LF 94:H=H0 95:RHOV=RHOV 96:RHOL=RHOL 97:MWV=MWV "
           "98:MWL=MWL 99:HV=HV 100:HL=HL 101:S=S_IN 102:SL=SL_IN 103:SV=SV_IN 104:VFACTOR=VFACTOR 105:LFACTOR=LFACTOR",
           4 * n + 15},
          {"PEFLASH2O(1)", ElectrolyteFlash(twoOut),
           "162:T=T_OUT 163:P=P_OUT 164:ZT[]=Z_OUT[] 165:S=S_OUT 166:HM=H_OUT 167:VF=VFO 168:LF=LFO 169:RHOV=RHOVO 170:RHOL=RHOLO "
           "171:MWV=MWVO 172:MWL=MWLO 173:GEN[]=GEN[]",
           4 * n + 15},
          Purge()}},
        {"three phases",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INLETSTAGPRESSURE", "No"}},
         {},
         {{"PFLASH3IN(1)", ThreePhases(threeIn),
           "36:T=T 37:P=P 38:Z[]=Z[] 39:H=H 40:VF=VFS 41:LF1=LF1S 42:LF2=LF2S 43:RHOV=RHOVS 44:RHOL1=RHOL1S 45:RHOL2=RHOL2S 46:S=S_IN",
           3 * n + 20},
          {"PFLASH3(1)", ThreePhases(threeStag),
           "106:T=T0 107:P=P0 108:Z[]=Z[] 109:X1[]=X1[] 110:X2[]=X2[] 111:Y[]=Y[] 112:VF=VF 113:LF1=LF1 114:LF2=LF2 115:H=H0 "
           "116:RHOV=RHOV 117:RHOL1=RHOL1 118:RHOL2=RHOL2 119:MWV=MWV 120:MWL1=MWL1 121:MWL2=MWL2 122:HV=HV 123:HL1=HL1 124:HL2=HL2 "
           "125:S=S_IN 126:SL1=SL1_IN 127:SL2=SL2_IN 128:SV=SV_IN 129:VFACTOR=VFACTOR 130:L1FACTOR=L1FACTOR 131:L2FACTOR=L2FACTOR",
           3 * n + 20},
          {"PFLASH3O(1)", ThreePhases(threeOut),
           "174:T=T_OUT 175:P=P_OUT 176:Z[]=Z_OUT[] 177:S=S_OUT 178:H=H_OUT 179:VF=VFO 180:LF1=LF1O 181:LF2=LF2O 182:RHOV=RHOVO "
           "183:RHOL1=RHOL1O 184:RHOL2=RHOL2O 185:MWV=MWVO 186:MWL1=MWL1O 187:MWL2=MWL2O",
           3 * n + 20},
          Purge()}},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.label);
        auto b = std::make_unique<kt::Built>("PSV_BASE", kComponents);
        for (const auto& [option, literal] : f.listOptions)
            b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
        b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
        b->Run(f.options);
        // The members, and each linked variable at its member's value.
        struct Link {
            std::string equation;
            int nth;
        };
        std::vector<Link> links;
        Values point;
        std::map<std::string, double> variables;
        for (const State& s : f.states) {
            const std::map<std::string, double> members(s.members.begin(), s.members.end());
            for (const auto& [member, value] : s.members) point.emplace_back(std::string(s.model) + "." + member, value);
            std::istringstream text(s.links);
            for (std::string link; text >> link;) {
                const std::string equation = "EQL_Eqn" + link.substr(0, link.find(':'));
                const std::string member = link.substr(link.find(':') + 1, link.find('=') - link.find(':') - 1);
                const std::string variable = link.substr(link.find('=') + 1);
                const bool array = member.find("[]") != std::string::npos;
                for (int k = 0; k < (array ? n : 1); ++k) {
                    const auto element = [&](std::string name) {
                        return array ? name.replace(name.find("[]"), 2, "(" + kComponents[static_cast<size_t>(k)] + ")") : name;
                    };
                    const double value = members.at(element(member));
                    const auto [at, made] = variables.emplace(element(variable), value);
                    if (!made) {
                        EXPECT_NEAR(at->second, value, 1e-9) << "two states disagree on " << at->first;
                    }
                    links.push_back({equation, k});
                }
            }
        }
        point.insert(point.end(), variables.begin(), variables.end());
        kt::SetPoint(*b, point);
        for (const State& s : f.states) {
            eqx::EquationSet set(dynamic_cast<EQL_ModelType&>(b->fs.Resolve(b->prefix + s.model)));
            int own = 0;
            for (int e : eqx::InForce(set)) {
                ++own;
                const double r = eqx::Residual(set, e);
                EXPECT_NEAR(r, 0.0, 1e-9) << s.model << " " << set.Equations()[static_cast<size_t>(e)].name;
            }
            EXPECT_EQ(own, s.own) << s.model;
        }
        for (const Link& l : links) EXPECT_NEAR(b->ResidualOf(l.equation, l.nth), 0.0, 1e-12) << l.equation << " " << l.nth;
    }
}

}  // namespace psv_base_link_states_test

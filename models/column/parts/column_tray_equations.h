// What the column stages share of their liquid holdup: the relations of a tray with 1 to 4 liquid
// flow passes, the links of the passes to the rating (of the column stage and the petroleum stage,
// stage_equations.cpp and stagezuk_equations.cpp, each with its table of names by pass count), the
// largest of the per-pass values, and the liquid volume of a vessel-shaped stage.
#pragma once

#include <algorithm>
#include <span>

#include "Lathe51/Lathe51.h"
#include "frame/expr/walk.h"
#include "frame/model/protocol.h"

namespace kestrel::column {

using PassLength = EQL_ARRAY_I<EQL_LENGTH, EQL_LENGTH>;

// What the pass relations read of the stage.
struct TrayPassMembers {
    EQL_INTEGERSET& passes;                                // "HYPASS", {1..NHYPASS}
    int count;                                             // "NHYPASS"
    EQL_ARRAY_I<EQL_VOLUME, EQL_VOLUME>& volume;           // "VLP"
    EQL_ARRAY_I<EQL_FRACTION, EQL_FRACTION>& activeShare;  // "A_ACTFRACM"
    PassLength& level;                                     // "LEVELPM"
    PassLength& initialLevel;                              // "LEVELPM0"
    EQL_ARRAY_I<EQL_AREA, EQL_AREA>& downcomerArea;        // "DCE_AREAM"
    PassLength& backup;                                    // "HT_BACKUPM"
    EQL_ARRAY_I<EQL_FLOW_VOL, EQL_FLOW_VOL>& outflow;      // "QL_OUTM"
    PassLength& weirLength;                                // "L_WEIRM"
    PassLength& weirHeight;                                // "HT_WEIRM"
    PassLength& downcomerLoss;                             // "HT_DOWNCOMERM"
    EQL_VarParam& efficiency;                              // "EFFO"
    EQL_VarParam& stageArea;                               // "STAGEAREA"
    EQL_VarParam& liquidVolume;                            // "VL"
    EQL_VarParam& totalOutflow;                            // "QL_OUT"
    EQL_VarParam& weirConstant;                            // the flowsheet's "UEC7"
    EQL_VarParam& crestFactor;                             // the flowsheet's "UCF2"
    EQL_VarParam& lossConstant;                            // the flowsheet's "UEC6"

    // Any class whose table holds the members above under those names.
    template <class M>
    static TrayPassMembers Of(M& m) {
        return {.passes = m.HYPASS,
                .count = m.NHYPASS.Integer(),
                .volume = m.VLP,
                .activeShare = m.A_ACTFRACM,
                .level = m.LEVELPM,
                .initialLevel = m.LEVELPM0,
                .downcomerArea = m.DCE_AREAM,
                .backup = m.HT_BACKUPM,
                .outflow = m.QL_OUTM,
                .weirLength = m.L_WEIRM,
                .weirHeight = m.HT_WEIRM,
                .downcomerLoss = m.HT_DOWNCOMERM,
                .efficiency = m.EFFO,
                .stageArea = m.STAGEAREA,
                .liquidVolume = m.VL,
                .totalOutflow = m.QL_OUT,
                .weirConstant = *m.UEC7,
                .crestFactor = *m.UCF2,
                .lossConstant = *m.UEC6};
    }
};

// Per pass its liquid volume (on its panel and in its downcomer), the total volume, per pass the weir
// flow, the total outflow, the neighbouring passes' level ratios as at time 0, per pass the downcomer
// head loss: six statements.
struct PassRelationNames {
    const char* volume;
    const char* totalVolume;
    const char* outflow;
    const char* totalOutflow;
    const char* levelRatio;
    const char* downcomerLoss;
};
void PassRelations(expr::Walk& w, const TrayPassMembers& m, const PassRelationNames& n);

// target = the largest of a(1) .. a(n), nested to the left: max(max(a1, a2), a3); nothing for n
// outside 1 to 4.
template <class Array>
void LargestOfPasses(expr::Walk& w, const char* name, EQL_VarParam& target, Array& a, int n) {
    using expr::Max;
    switch (n) {
        case 1: w.Equation(name, target, a(1)); break;
        case 2: w.Equation(name, target, Max(a(1), a(2))); break;
        case 3: w.Equation(name, target, Max(Max(a(1), a(2)), a(3))); break;
        case 4: w.Equation(name, target, Max(Max(Max(a(1), a(2)), a(3)), a(4))); break;
        default: break;
    }
}

// The names of the pass links of one pass count: per pass its backup and its flooding factor from
// the rating's (as many letters as there are passes), the stage's flooding factor, and the stage's
// backup fraction, the largest over its passes. A type that gives `fraction` also states each pass's
// backup as a fraction of the tray spacing, after the flooding factors or, with `fractionsFirst`,
// before them.
struct PassLinkNames {
    int passes;
    const char* backupA;
    const char* backupB = nullptr;
    const char* backupC = nullptr;
    const char* backupD = nullptr;
    const char* floodingA;
    const char* floodingB = nullptr;
    const char* floodingC = nullptr;
    const char* floodingD = nullptr;
    const char* floodingMax;
    const char* fraction = nullptr;
    bool fractionsFirst = false;
    const char* fractionMax;
};

// The links of the row of `table` for the stage's pass count "NHYPASS" (none for a count no row
// has): per pass "HT_BACKUPM" from the rating's "HT_BACKUPA" .. "HT_BACKUPD" and "FLOOD_FACM" from
// "FLOOD_FACA" .. "FLOOD_FACD", "FLOOD_FAC" and "HT_BACKUP_FRAC" the largest over the passes, and
// where the row names them the fractions "HT_BACKUP_FRACM" of the tray spacing "HT", of any class
// whose table holds these members.
template <class Stage>
void PassLinks(expr::Walk& w, Stage& s, std::span<const PassLinkNames> table) {
    using namespace expr;
    const int count = s.NHYPASS.Integer();
    const auto row = std::find_if(table.begin(), table.end(), [&](const PassLinkNames& r) { return r.passes == count; });
    if (row == table.end()) return;
    const PassLinkNames& n = *row;
    struct Pass {
        const char* backupName;
        EQL_VarParam& backup;
        const char* floodingName;
        EQL_VarParam& flooding;
    };
    const Pass each[4] = {{.backupName = n.backupA, .backup = s.HT_BACKUPA, .floodingName = n.floodingA, .flooding = s.FLOOD_FACA},
                          {.backupName = n.backupB, .backup = s.HT_BACKUPB, .floodingName = n.floodingB, .flooding = s.FLOOD_FACB},
                          {.backupName = n.backupC, .backup = s.HT_BACKUPC, .floodingName = n.floodingC, .flooding = s.FLOOD_FACC},
                          {.backupName = n.backupD, .backup = s.HT_BACKUPD, .floodingName = n.floodingD, .flooding = s.FLOOD_FACD}};
    auto fractions = [&] {
        for (int p : Each(s.HYPASS)) w.Equation(n.fraction, s.HT_BACKUP_FRACM(p), Min(1.0, s.HT_BACKUPM(p) / s.HT));
    };
    for (int k = 1; k <= n.passes; ++k) w.Equation(each[k - 1].backupName, s.HT_BACKUPM(k), Var(each[k - 1].backup));
    if (n.fraction != nullptr && n.fractionsFirst) fractions();
    for (int k = 1; k <= n.passes; ++k) w.Equation(each[k - 1].floodingName, s.FLOOD_FACM(k), Var(each[k - 1].flooding));
    LargestOfPasses(w, n.floodingMax, s.FLOOD_FAC, s.FLOOD_FACM, n.passes);
    if (n.fraction != nullptr && !n.fractionsFirst) fractions();
    LargestOfPasses(w, n.fractionMax, s.HT_BACKUP_FRAC, s.HT_BACKUP_FRACM, n.passes);
}

}  // namespace kestrel::column

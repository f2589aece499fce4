// The suspension PVC reactor's equipment and initiator data (statements 231 to 381 of its assignment
// pass): the radical efficiency, the database initiators and each initiator's type, the equipment
// options, and the impeller, vessel and initiator catalogues as tables, row for row, with the
// jacket area of the chosen vessel.
#include "models/pvc_reactor/pvc_assignments.h"

#include "frame/helpers/helpers.h"
#include "frame/model/assignment_helpers.h"
#include "models/common/set_unions.h"
#include "models/pvc_reactor/pvc_options.h"

using kestrel::expr::Each;
using namespace kestrel::spec;

namespace {

using R = EQL_PVC;

// The Nusselt-equation coefficients of one impeller and the statements that give them.
struct Impeller {
    const char* key;
    double f, a, b;
    int fStatement, aStatement, bStatement;
};

const Impeller kImpellers[] = {
    {"PFAUDLER GLASSED", 0.33, 0.67, 0.33, 251, 258, 265},
    {"PFAUDLER ALLOY", 0.37, 0.67, 0.33, 252, 259, 266},
    {"FLAT BLADE TURBINE", 0.74, 0.67, 0.33, 253, 260, 267},
    {"FLAT BLADE TURBINE #2", 0.85, 0.66, 0.33, 254, 261, 268},
    {"45' PITCHED BLADE TURBINE", 0.54, 0.67, 0.25, 255, 262, 269},
    {"PADDLE", 0.36, 0.67, 0.33, 256, 263, 270},
    {"ANCHOR", 0.55, 0.67, 0.25, 257, 264, 271},
};

// One standard vessel in US gallons and feet, and the statements of its volume, diameter, height,
// speed and impeller diameter.
struct Vessel {
    const char* key;
    double gallons, diameter, height;
    int rpm;
    double impeller;
    int volumeStatement, diameterStatement, heightStatement, rpmStatement, impellerStatement;
};

const Vessel kVessels[] = {
    {"1600 GAL", 1600, 6.5, 9.6, 50, 3.6, 273, 287, 300, 313, 326},     {"2200 GAL", 2200, 6.5, 9.6, 130, 3.5, 274, 288, 301, 314, 327},
    {"3700 GAL", 3700, 8, 10.5, 130, 4.83, 275, 289, 302, 315, 328},    {"3700 GAL #2", 3700, 8.06, 10, 120, 3.94, 276, 290, 303, 316, 329},
    {"5400 GAL", 5400, 9, 11, 87, 5, 277, 291, 304, 317, 330},          {"5400 GAL #2", 5400, 9, 11, 125, 5, 278, 292, 305, 318, 331},
    {"16,000 GAL", 16000, 11.8, 20, 80, 8.05, 279, 293, 306, 319, 332}, {"26,000 GAL", 26000, 14.4, 22, 44, 9.84, 280, 294, 307, 320, 333},
    {"24,000 GAL", 24000, 12, 24, 105, 6, 281, 295, 308, 321, 334},     {"24,000 GAL #2", 24000, 12, 24, 100, 5.5, 282, 296, 309, 322, 335},
    {"28,000 GAL", 28000, 12, 24, 110, 8, 283, 297, 310, 323, 336},     {"34,000 GAL", 34000, 13.9, 33, 100, 9, 284, 298, 311, 324, 337},
    {"52,000 GAL", 52000, 18, 30.3, 40, 12, 285, 299, 312, 325, 338},
};

// The decomposition kinetics of one commercial initiator: the pre-exponential factor and the
// activation energy in kJ/mol, and their statements.
struct Initiator {
    const char* key;
    double preExponential, activation;
    int preExponentialStatement, activationStatement;
};

const Initiator kInitiators[] = {
    {"LAUROX(79)", 3.92e14, 123.37, 339, 340},       {"LILADOX 33(65)", 3.02e15, 124.3, 341, 342},
    {"PERKADOX 16(64)", 7.44e15, 126.39, 343, 344},  {"PERKADOX 24(65)", 3.02e15, 124.3, 345, 346},
    {"PERKADOX 26(65)", 2.82e15, 124.1, 347, 348},   {"PERKADOX SE-10(80)", 3.64e15, 130.48, 349, 350},
    {"PERKADOX SE-8(80)", 2.3e15, 129.05, 351, 352}, {"TRIGONOX 123(61)", 1.47e14, 114.38, 353, 354},
    {"TRIGONOX 125(72)", 4.12e15, 127.76, 355, 356}, {"TRIGONOX 187(39)", 3.37e14, 109.06, 357, 358},
    {"TRIGONOX 197(58)", 3.28e14, 115.57, 359, 360}, {"TRIGONOX 23(64)", 1.52e14, 115.47, 361, 362},
    {"TRIGONOX 25(75)", 7.09e14, 123.59, 363, 364},  {"TRIGONOX 257(67)", 2.09e14, 117.56, 365, 366},
    {"TRIGONOX 267(44)", 1.99e14, 109.35, 367, 368}, {"TRIGONOX 36(77)", 2.84e15, 128.34, 369, 370},
    {"TRIGONOX 423(57)", 3.98e14, 115.79, 371, 372}, {"TRIGONOX 99(56)", 3.12e14, 114.59, 373, 374},
    {"TRIGONOX EHP(64)", 1.83e15, 122.45, 375, 376}, {"TRIGONOX NPP(62)", 3.42e15, 123.62, 377, 378},
    {"TRIGONOX SBP(63)", 3.19e15, 123.85, 379, 380},
};

// Statements 231 to 250: the radical efficiency shared by all initiators (the polymer phase's own
// efficiencies freed), the database initiators as the choice of each initiator's type, and the
// equipment options.
void Options(const kestrel::Assignments& assign, R& m) {
    assign(m.RADICALEFFICIENCY.SPEC(), Fixed, 231);
    assign(m.RADICALEFFICIENCY, 1, 232);
    kestrel::WithElement1(m.FR_P, m.EQL_FR_P_SET1, [&](EQL_PVC_FREERADICAL& p) {
        for (const char* i : Each(*p.INISET)) assign(p.EFF(i).SPEC(), Free, 233);
    });
    assign(m.DBNINI, 1, 234);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_DBINITIATOR_SET1, kestrel::Range(1, m.DBNINI.Integer()), 27, 0);
    assign(m.INITIATORSET, kestrel::common::WithoutEmptyName(m.UnionFn234241744()), 235);
    for (const char* i : Each(m.INISET)) assign(m.INITYPE(i).VALID(), m.INITIATORSET.Contents(), 236);
    for (const char* i : Each(m.INISET)) assign(m.INITYPE(i), "Custom", 237);
    assign(m.INITIATORPARTITION.VALID(), EQL_StrSetValue("Correlation\"Fixed\""), 238);
    assign(m.INITIATORPARTITION, "Fixed", 239);
    assign(m.IMPELLERSET,
           EQL_StrSetValue("45' Pitched Blade Turbine\"Anchor\"Custom\"Flat Blade Turbine\"Flat Blade Turbine #2\"Paddle\"Pfaudler "
                           "Alloy\"Pfaudler Glassed\""),
           240);
    assign(m.REACTORSIZESET,
           EQL_StrSetValue("16,000 gal\"1600 gal\"2200 gal\"24,000 gal\"24,000 gal #2\"26,000 gal\"28,000 gal\"34,000 gal\"3700 "
                           "gal\"3700 gal #2\"52,000 gal\"5400 gal\"5400 gal #2\"Custom\""),
           241);
    assign(m.REACTORSIZE.VALID(), m.REACTORSIZESET.Contents(), 242);
    assign(m.REACTORSIZE, "Custom", 243);
    assign(m.IMPELLERTYPE.VALID(), m.IMPELLERSET.Contents(), 244);
    assign(m.IMPELLERTYPE, "Custom", 245);
    assign(m.HEATTRANSFERMODEL.VALID(), EQL_StrSetValue("Calc Fmin\"Calc U\"Constant T\"Duty Only\""), 246);
    assign(m.HEATTRANSFERMODEL, "Duty Only", 247);
    assign(m.BAFFLES, "No", 248);
    assign(m.JACKETMODEL.VALID(), EQL_StrSetValue("Dynamic\"Instantaneous\""), 249);
    assign(m.JACKETMODEL, "Instantaneous", 250);
}

// Statements 251 to 381: the catalogues, then the jacket area of the chosen vessel. An initiator of
// the catalogue that nobody named has no element to receive its row.
void Catalogues(const kestrel::Assignments& assign, R& m) {
    for (const Impeller& i : kImpellers) assign(m.DBFIMP(i.key), i.f, i.fStatement);
    for (const Impeller& i : kImpellers) assign(m.DBAIMP(i.key), i.a, i.aStatement);
    for (const Impeller& i : kImpellers) assign(m.DBBIMP(i.key), i.b, i.bStatement);
    assign(m.GAL_TO_M3, 0.0037854118, 272);
    for (const Vessel& v : kVessels) assign(m.DBVSTD(v.key), m.GAL_TO_M3.Real() * v.gallons, v.volumeStatement);
    assign(m.FT_TO_M, 0.3048, 286);
    for (const Vessel& v : kVessels) assign(m.DBDSTD(v.key), m.FT_TO_M.Real() * v.diameter, v.diameterStatement);
    for (const Vessel& v : kVessels) assign(m.DBHSTD(v.key), m.FT_TO_M.Real() * v.height, v.heightStatement);
    for (const Vessel& v : kVessels) assign(m.DBRPM(v.key), v.rpm, v.rpmStatement);
    for (const Vessel& v : kVessels) assign(m.DBDIMP(v.key), m.FT_TO_M.Real() * v.impeller, v.impellerStatement);
    for (const Initiator& i : kInitiators) {
        if (!In(i.key, m.INITIATORSET.Contents())) continue;
        assign(m.DBAINI(i.key), i.preExponential, i.preExponentialStatement);
        assign(m.DBEINI(i.key), i.activation / 1000, i.activationStatement);
    }
    const char* size = kestrel::pvc::ReactorSize(m);
    const double d = m.DBDSTD(size).Real();
    const double h = m.DBHSTD(size).Real();
    const double pi = m.PI.Real();
    assign(m.JAREA, Sqr(d) * 2.16335 + (h - d * 0.5) * (d * pi), 381);
}

}  // namespace

void kestrel::pvc::EquipmentAndInitiatorData(const kestrel::Assignments& assign, EQL_PVC& m) {
    Options(assign, m);
    Catalogues(assign, m);
}

// The relief device's last groups: the links of each flow method (group 207), counted and emitted
// alike; the polymer attributes (group 209) with their scale factors at a point computed by hand, the
// sites' sums, and the polymer on true components; the structure of the device with its method.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "models/relief/psv_base.h"
#include "support/built_model.h"
#include "support/structure.h"

namespace psv_base_methods_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Device(const Settings& values, const Settings& listOptions = {}, const Names& components = {"A", "B", "C"}) {
    auto b = std::make_unique<kt::Built>("PSV_BASE", components);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    b->Run(values);
    return b;
}

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};
const Settings kPolymer = {{"POLYMER", "A\""}, {"SEGMENTS", "S1\"S2\""}, {"POLY-ATT", "ZMOM\"SFLOW\"SMOM\""}};

// A variable's path below the device.
std::string Below(const EQL_VarParam& v) {
    const std::string path = v.Path();
    return path.substr(path.find('.') + 1);
}

// The variables of each equation of `group`, as the emission lists them (a call: its terms), and as
// the counting lists them.
struct Incidences {
    std::vector<Names> emitted, counted;
};
Incidences Of(kt::Built& b, int group) {
    const eqx::EquationSet set = b.Equations();
    const int k = b.As<EQL_PSV_BASE>().m_groupBase + group;
    Incidences out;
    for (const auto& e : set.Equations()) {
        if (e.group != k) continue;
        Names vars;
        for (const auto& t : e.IsProcedure() ? e.procTerms : e.program.tokens)
            if (t.kind == eqx::Token::Var && !e.IsProcedure()) vars.push_back(Below(*t.var));
        out.emitted.push_back(e.IsProcedure() ? Names{"call"} : vars);
    }
    for (const auto& c : set.Counted()) {
        if (c.kind != eqx::CountedItem::Equation || c.group != k) continue;
        Names vars;
        for (const auto& n : c.nonZeros) {
            if (n.kind == eqx::CountEvent::NonZero) vars.push_back(Below(*n.var));
        }
        // A call adds no variable of the model's own.
        out.counted.push_back(vars.empty() ? Names{"call"} : vars);
    }
    return out;
}

// Group 207 with three components in every list (s = t = 3): each method's links by the phases and
// the component basis, counted as they are emitted.
TEST(PsvBaseMethods, EachMethodMakesItsLinks) {
    const struct {
        const char* method;
        const char* phases;
        bool trueComponents;
        int links;
    } cases[] = {
        {"Incompressible Fluid", "Vapor-Liquid", false, 5},
        {"Compressible Fluid", "Vapor-Liquid", false, 8 + 3},
        {"Schmidt-Westphal", "Vapor-Only", false, 14 + 2 * 3},
        {"Schmidt-Westphal", "Vapor-Liquid", false, 16 + 2 * 3},
        {"Schmidt-Westphal", "Vapor-Liquid-Liquid", false, 20 + 3 * 3},
        {"Schmidt-Westphal", "Liquid-Only", false, 14 + 3},
        // With one liquid the split is not handed over: 3s + 14; with two the liquid fraction is,
        // beside the 4s + t + 17 links of the true components.
        {"Ideal HEM (DIERS)", "Vapor-Liquid", false, 3 * 3 + 14},
        {"Ideal HEM (DIERS)", "Vapor-Liquid-Liquid", true, 4 * 3 + 3 + 18},
        {"Ideal HEM (DIERS)", "Vapor-Only", false, 2 * 3 + 14},
        {"Henry-Fauske Frozen", "Vapor-Liquid-Liquid", true, 35},
        {"Henry-Fauske Frozen", "Vapor-Liquid", false, 24},
        {"Ideal HEM (Simpson)", "Vapor-Liquid", true, 20},
        {"Ideal HEM (Simpson)", "Vapor-Only", false, 3 + 7},
        {"Diener", "Vapor-Liquid-Liquid", false, 25},
        {"Diener", "Vapor-Liquid", true, 2 * 3 + 3 + 18 + 3},
        {"Leung-Grolmes", "Vapor-Liquid", false, 17},
        {"Leung-Grolmes", "Vapor-Liquid-Liquid", false, 22},
        {"Leung-Grolmes", "Liquid-Only", false, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + ", " + c.phases + (c.trueComponents ? ", true components" : ""));
        // Two liquids are on true components only when asked for.
        Settings values = {{"FLOW_CALC", c.method}, {"VALIDPHASES", c.phases}};
        if (c.trueComponents) values.emplace_back("TRUECOMPS", "Yes");
        auto b = Device(values, c.trueComponents ? kChemistry : Settings{});
        EXPECT_EQ(kt::Property(*b, "TRUECOMPS").v().ToText(), c.trueComponents ? "\"Yes\"" : "\"No\"");
        const Incidences i = Of(*b, 207);
        EXPECT_EQ(static_cast<int>(i.emitted.size()), c.links);
        EXPECT_EQ(i.counted, i.emitted);
    }
    // The incompressible method: five links, ten variables in order.
    auto b = Device({});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_BASE>(*b, 207, 207), kt::Span(321, 325, 207));
    EXPECT_EQ(Of(*b, 207).emitted, (std::vector<Names>{{"FSIMPLE(1).P_DROP", "P_DROPABS"},
                                                       {"FSIMPLE(1).RHO", "RHO"},
                                                       {"FSIMPLE(1).MW", "MW"},
                                                       {"FSIMPLE(1).FLUX", "FLUXABS"},
                                                       {"FSIMPLE(1).AREA_RATIO", "AREA_RATIO"}}));
}

// Each method's plain links (and the moments' for a flash and a method), as "N:member=variable", an
// array pair written "Z[]" over the row's keys: equation "EQL_EqnN" ties the element's member to the
// device's variable.
struct Links {
    const char* element;
    Settings options, listOptions;
    Names keys;
    const char* links;
};

// Every link at a point where each member and each variable has a value of its own, away from the
// round values the device's variables hold before anything sets them (a step of 0.07 would give
// the eleventh link's variable 1, the value of LFACTOR and FTVC): each residual is the member's
// value less the variable's.
TEST(PsvBaseMethods, EachLinkTiesItsMemberToItsVariable) {
    const Settings three = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};
    const Settings threeTrue = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}};
    const Names abc = {"A", "B", "C"};
    const Settings polymer = {{"POLYMER_IN_FEED", "Yes"}};
    const Settings staticInlet = {{"POLYMER_IN_FEED", "Yes"}, {"INLETSTAGPRESSURE", "No"}};
    const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}};
    const auto method = [](const char* name, const Settings& more = {}) { return kt::With({{"FLOW_CALC", name}}, more); };
    const Links rows[] = {
        {"FSIMPLE(1)", {}, {}, abc, "321:P_DROP=P_DROPABS 322:RHO=RHO 323:MW=MW 324:FLUX=FLUXABS 325:AREA_RATIO=AREA_RATIO"},
        {"FVAP(1)",
         method("Compressible Fluid"),
         {},
         abc,
         "326:RHO=RHO 327:MW=MW 328:FLUX=FLUXABS 329:AREA_RATIO=AREA_RATIO 330:Y[]=Z[] 331:T=T0 332:P=P0 333:ETA_A=ETA_A "
         "334:CRITICAL_FLOW=CRITICAL_FLOW"},
        {"FSW(1)",
         method("Schmidt-Westphal", {{"VALIDPHASES", "Vapor-Only"}}),
         {},
         abc,
         "335:Y[]=Z[] 336:X[]=Z[] 339:HV=H_OUT 340:HL=H_OUT 341:MWV=MW 342:MWL=MW 343:RHOV=RHO 344:RHOL=RHO 365:T=T0 366:P=P0 "
         "367:ETA_A=ETA_A 368:E0=E0 369:CRITICAL_FLOW=CRITICAL_FLOW 370:FLUX=FLUXABS"},
        {"FSW(1)", method("Schmidt-Westphal"), {}, abc, "354:LFACTOR=LFACTOR 355:X[]=X[] 356:LF=LF"},
        {"FSW(1)",
         method("Schmidt-Westphal", three),
         {},
         abc,
         "345:Y[]=Y[] 346:VF=VF 347:VFACTOR=VFACTOR 348:HV=HV 349:HL=HL 350:MWV=MWV 351:MWL=MWL 352:RHOV=RHOV 353:RHOL=RHOL "
         "357:L1FACTOR=L1FACTOR 358:L2FACTOR=L2FACTOR 359:X1[]=X1[] 360:X2[]=X2[] 361:LF1=LF1 362:LF2=LF2 363:LF=LF 364:BETA=BETA"},
        {"FHEMD(1)",
         method("Ideal HEM (DIERS)"),
         {},
         abc,
         "375:S_IN=S_IN 376:Z[]=Z[] 377:Y[]=Y[] 378:VF=VF 379:X[]=X[] 380:LF=LF 386:MWV=MWV 387:MWL=MWL 388:MW=MW 389:RHOV=RHOV "
         "390:RHOL=RHOL 391:T=T0 392:P=P0 393:ETA_A=ETA_A 394:HEM_ETA=HEM_ETA 395:CRITICAL_FLOW=CRITICAL_FLOW 396:FLUX=FLUXABS"},
        {"FHEMD(1)", method("Ideal HEM (DIERS)", threeTrue), kChemistry, abc,
         "371:GENVC[]=GENVC[] 381:X1[]=X1[] 382:X2[]=X2[] 383:LF1=LF1 384:LF2=LF2 380:LF=LF 385:BETA=BETA"},
        {"FHFF(1)",
         method("Henry-Fauske Frozen"),
         {},
         abc,
         "401:Z[]=Z[] 402:S_IN=S_IN 403:Y[]=Y[] 404:VF=VF 405:SV0=SV_IN 406:X[]=X[] 407:LF=LF 408:SL0=SL_IN 417:MWV=MWV 418:MWL=MWL "
         "419:MW=MW 420:RHOV=RHOV 421:RHOL=RHOL 422:T=T0 423:P=P0 424:ETA_A=ETA_A 425:CRITICAL_FLOW=CRITICAL_FLOW 426:FLUX=FLUXABS"},
        {"FHFF(1)", method("Henry-Fauske Frozen", threeTrue), kChemistry, abc,
         "397:GENVC[]=GENVC[] 409:X1[]=X1[] 410:X2[]=X2[] 411:LF1=LF1 412:LF2=LF2 413:LF=LF 414:BETA=BETA 415:SL10=SL1_IN "
         "416:SL20=SL2_IN"},
        {"FHEMS(1)", method("Ideal HEM (Simpson)"), kChemistry, abc,
         "427:GENVC[]=GENVC[] 431:FIN=IN_F.F 432:S_INO=S_IN 433:ZIN[]=Z[] 436:VFACTOR=VFACTOR 437:LFACTOR=LFACTOR 440:MW=MW 441:P=P0 "
         "442:POUT=P_OUT 443:INTEGRATION_POINTS=INTEGRATION_POINTS 444:FLUX=FLUXABS"},
        {"FHEMS(1)",
         method("Ideal HEM (Simpson)", three),
         {},
         abc,
         "434:Z[]=Z[] 435:S_IN=S_IN 438:L1FACTOR=L1FACTOR 439:L2FACTOR=L2FACTOR"},
        {"FDIENER(1)", method("Diener"), kChemistry, abc,
         "445:GENVC[]=GENVC[] 449:FIN=IN_F.F 450:S_INO=S_IN 451:ZIN[]=Z[] 454:VFACTOR=VFACTOR 455:VFO=VFO 456:LFACTOR=LFACTOR 457:LFO=LFO "
         "458:RHOLO=RHOLO 466:MWVO=MWVO 467:MWLO=MWLO 468:MW=MW 469:P=P0 470:A0=A0 471:AREA_RATIO=AREA_RATIO 472:POUT=P_OUT "
         "473:RHOVO=RHOVO 474:C_DIENER=C_DIENER 475:KV=KV_DIENER 476:INTEGRATION_POINTS=INTEGRATION_POINTS 477:FLUX=FLUXABS"},
        {"FDIENER(1)",
         method("Diener", three),
         {},
         abc,
         "452:Z[]=Z[] 453:S_IN=S_IN 459:L1FACTOR=L1FACTOR 460:L2FACTOR=L2FACTOR 462:LFO=LFO"},
        {"FSC(1)",
         method("Leung-Grolmes"),
         {},
         abc,
         "478:T=T0 479:P=P0 480:VFACTOR=VFACTOR 481:MWL=MWL 482:RHOL=RHOL 483:MWV=MWV 484:RHOV=RHOV 485:HL=HL 486:HV=HV "
         "487:FLUX=FLUXABS 488:P_OUT=P_OUT 489:ETA=ETA_A 490:CRITICAL_FLOW=CRITICAL_FLOW 491:X[]=X[] 492:LFACTOR=LFACTOR"},
        {"FSC(1)",
         method("Leung-Grolmes", three),
         {},
         abc,
         "493:X1[]=X1[] 494:X2[]=X2[] 495:BETA=BETA 496:L1FACTOR=L1FACTOR 497:L2FACTOR=L2FACTOR"},
        {"PFLASH2(1)", {{"POLYMER_IN_FEED", "Yes"}}, kPolymer, {"S1", "S2"}, "516:ZMOM=ZMOMC 517:SFLOW[]=SFLOWC[] 518:SMOM=SMOMC"},
        {"PFLASH2O(1)", {{"POLYMER_IN_FEED", "Yes"}}, kPolymer, {"S1", "S2"}, "519:ZMOM=ZMOMC 520:SFLOW[]=SFLOWC[] 521:SMOM=SMOMC"},
        {"PFLASH2IN(1)", kt::With(staticInlet, {}), kPolymer, {"S1", "S2"}, "504:ZMOM=ZMOMC 505:SFLOW[]=SFLOWC[] 506:SMOM=SMOMC"},
        {"PLIQIN(1)", kt::With(staticInlet, liquid), kPolymer, {"S1", "S2"}, "501:ZMOM=ZMOMC 502:SFLOW[]=SFLOWC[] 503:SMOM=SMOMC"},
        {"PLIQ(1)", kt::With(staticInlet, liquid), kPolymer, {"S1", "S2"}, "510:ZMOM=ZMOMC 511:SFLOW[]=SFLOWC[] 512:SMOM=SMOMC"},
        {"PLIQO(1)", kt::With(staticInlet, liquid), kPolymer, {"S1", "S2"}, "513:ZMOM=ZMOMC 514:SFLOW[]=SFLOWC[] 515:SMOM=SMOMC"},
        {"PFLASH3IN(1)", kt::With(staticInlet, three), kPolymer, {"S1", "S2"}, "507:ZMOM=ZMOMC 508:SFLOW[]=SFLOWC[] 509:SMOM=SMOMC"},
        {"PFLASH3(1)", kt::With(staticInlet, three), kPolymer, {"S1", "S2"}, "522:ZMOM=ZMOMC 523:SFLOW[]=SFLOWC[] 524:SMOM=SMOMC"},
        {"PFLASH3O(1)", kt::With(staticInlet, three), kPolymer, {"S1", "S2"}, "525:ZMOM=ZMOMC 526:SFLOW[]=SFLOWC[] 527:SMOM=SMOMC"},
        {"FHEMS_STAG(1)",
         kt::With(staticInlet, {{"STAGCALC", "Ideal HEM (Simpson)"}}),
         kPolymer,
         {"S1", "S2"},
         "546:ZMOMC=ZMOMC 547:SFLOWC[]=SFLOWC[] 548:SMOMC=SMOMC"},
        {"FHEMD(1)", method("Ideal HEM (DIERS)", polymer), kPolymer, {"S1", "S2"}, "528:ZMOMC=ZMOMC 529:SFLOWC[]=SFLOWC[] 530:SMOMC=SMOMC"},
        {"FSW(1)", method("Schmidt-Westphal", polymer), kPolymer, {"S1", "S2"}, "531:ZMOMC=ZMOMC 532:SFLOWC[]=SFLOWC[] 533:SMOMC=SMOMC"},
        {"FHFF(1)",
         method("Henry-Fauske Frozen", polymer),
         kPolymer,
         {"S1", "S2"},
         "534:ZMOMC=ZMOMC 535:SFLOWC[]=SFLOWC[] 536:SMOMC=SMOMC"},
        {"FHEMS(1)",
         method("Ideal HEM (Simpson)", polymer),
         kPolymer,
         {"S1", "S2"},
         "537:ZMOMC=ZMOMC 538:SFLOWC[]=SFLOWC[] 539:SMOMC=SMOMC"},
        {"FDIENER(1)", method("Diener", polymer), kPolymer, {"S1", "S2"}, "540:ZMOMC=ZMOMC 541:SFLOWC[]=SFLOWC[] 542:SMOMC=SMOMC"},
        {"FSC(1)",
         method("Leung-Grolmes", {{"POLYMER_IN_FEED", "Yes"}}),
         kPolymer,
         {"S1", "S2"},
         "543:ZMOMC=ZMOMC 544:SFLOWC[]=SFLOWC[] 545:SMOMC=SMOMC"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.element) + " " + r.links);
        struct Link {
            std::string equation;
            int nth;
            std::string member, variable;
        };
        std::vector<Link> links;
        std::istringstream text(r.links);
        for (std::string link; text >> link;) {
            const std::string equation = "EQL_Eqn" + link.substr(0, link.find(':'));
            const std::string member = std::string(r.element) + "." + link.substr(link.find(':') + 1, link.find('=') - link.find(':') - 1);
            const std::string variable = link.substr(link.find('=') + 1);
            if (member.find("[]") == std::string::npos) {
                links.push_back({equation, 0, member, variable});
                continue;
            }
            const auto at = [](std::string name, const std::string& key) { return name.replace(name.find("[]"), 2, "(" + key + ")"); };
            for (size_t k = 0; k < r.keys.size(); ++k)
                links.push_back({equation, static_cast<int>(k), at(member, r.keys[k]), at(variable, r.keys[k])});
        }
        std::map<std::string, double> values;
        for (size_t i = 0; i < links.size(); ++i) {
            values[links[i].member] = 100.0 + 1.5 * static_cast<double>(i);
            values.emplace(links[i].variable, 0.3 + 0.0703 * static_cast<double>(i));
        }
        Settings point;
        for (const auto& [path, value] : values) point.emplace_back(path, kt::Num(value));
        auto b = Device(kt::With(r.options, point), r.listOptions);
        for (const auto& l : links)
            EXPECT_NEAR(b->ResidualOf(l.equation, l.nth), values[l.member] - values[l.variable], 1e-9) << l.equation << " " << l.member;
    }
}

// The links that are more than an equality, each at a point where every operand has a value of its
// own: the true flow's entropy, total and component flows (the Simpson method's entropy the other way
// round), the Diener method's outlet liquid of two liquids, the vapour alone of the Schmidt-Westphal
// method, and the feed's molar flow from the mass flow.
TEST(PsvBaseMethods, TheRelationsHoldTheirForms) {
    const Settings trueFlow = {{"IN_F.F", "2"},     {"S_IN", "3"},       {"FTVC", "4"},        {"GENVC(A)", "0.1"},
                               {"GENVC(B)", "0.2"}, {"GENVC(C)", "0.3"}, {"IN_F.Z(B)", "0.25"}};
    auto h =
        Device(kt::With(trueFlow, {{"FLOW_CALC", "Henry-Fauske Frozen"}, {"FHFF(1).S_IN", "5"}, {"FHFF(1).Z(B)", "0.45"}}), kChemistry);
    EXPECT_NEAR(h->ResidualOf("EQL_Eqn398", 0), 2 * 3 - 4 * 5, 1e-12);
    EXPECT_NEAR(h->ResidualOf("EQL_Eqn399", 0), 2 - 4 * (1 - 0.6), 1e-12);
    EXPECT_NEAR(h->ResidualOf("EQL_Eqn400", 1), 2 * 0.25 - 4 * (0.45 - 0.2), 1e-12);
    auto e =
        Device(kt::With(trueFlow, {{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"FHEMD(1).S_IN", "5"}, {"FHEMD(1).Z(B)", "0.45"}}), kChemistry);
    EXPECT_NEAR(e->ResidualOf("EQL_Eqn372", 0), 2 * 3 - 4 * 5, 1e-12);
    EXPECT_NEAR(e->ResidualOf("EQL_Eqn373", 0), 2 - 4 * (1 - 0.6), 1e-12);
    EXPECT_NEAR(e->ResidualOf("EQL_Eqn374", 1), 2 * 0.25 - 4 * (0.45 - 0.2), 1e-12);
    auto n = Device(kt::With(trueFlow, {{"FLOW_CALC", "Diener"}, {"FDIENER(1).S_IN", "5"}, {"FDIENER(1).Z(B)", "0.45"}}), kChemistry);
    EXPECT_NEAR(n->ResidualOf("EQL_Eqn446", 0), 2 * 3 - 4 * 5, 1e-12);
    EXPECT_NEAR(n->ResidualOf("EQL_Eqn447", 0), 2 - 4 * (1 - 0.6), 1e-12);
    EXPECT_NEAR(n->ResidualOf("EQL_Eqn448", 1), 2 * 0.25 - 4 * (0.45 - 0.2), 1e-12);
    auto s =
        Device(kt::With(trueFlow, {{"FLOW_CALC", "Ideal HEM (Simpson)"}, {"FHEMS(1).S_IN", "5"}, {"FHEMS(1).Z(B)", "0.45"}}), kChemistry);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn428", 0), 5 * 4 - 2 * 3, 1e-12);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn429", 0), 2 - 4 * (1 - 0.6), 1e-12);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn430", 1), 2 * 0.25 - 4 * (0.45 - 0.2), 1e-12);

    auto d = Device({{"FLOW_CALC", "Diener"},
                     {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                     {"LFO", "0.6"},
                     {"LF1O", "0.2"},
                     {"LF2O", "0.3"},
                     {"FDIENER(1).RHOLO", "10"},
                     {"BETAO", "0.4"},
                     {"RHOL1O", "20"},
                     {"RHOL2O", "30"},
                     {"MWLO", "50"},
                     {"MWL1O", "40"},
                     {"MWL2O", "70"}});
    EXPECT_NEAR(d->ResidualOf("EQL_Eqn461", 0), 0.6 - (0.2 + 0.3), 1e-12);
    EXPECT_NEAR(d->ResidualOf("EQL_Eqn464", 0), 1 - 10 * (0.4 / 20 + 0.6 / 30), 1e-12);
    EXPECT_NEAR(d->ResidualOf("EQL_Eqn465", 0), 50 - (0.4 * 40 + 0.6 * 70), 1e-12);

    auto w = Device({{"FLOW_CALC", "Schmidt-Westphal"},
                     {"VALIDPHASES", "Vapor-Only"},
                     {"FSW(1).VF", "0.3"},
                     {"FSW(1).LF", "0.2"},
                     {"IN_F.F", "2"},
                     {"FM", "30"},
                     {"MW", "20"}});
    EXPECT_NEAR(w->ResidualOf("EQL_Eqn337", 0), -1 + 0.3, 1e-12);
    EXPECT_NEAR(w->ResidualOf("EQL_Eqn338", 0), 0.2, 1e-12);
    EXPECT_NEAR(w->ResidualOf("Inlet_flow", 0), 2 - 30.0 / 20, 1e-12);
    // A feed the device does not determine has no such relation.
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_BASE>(*Device({{"FLOW_CONNECTED", "Disconnected"}}), 208, 208), Names{});
}

// The polymer through a two-phase device with its static inlet: the moments handed to the inlet's,
// the stagnation state's and the outlet's flashes, per segment both lists hold, then the product's
// attributes taken from the feed's and the moments as the product's scaled attributes. On true
// components the apparent flashes have no element and take no moments; the product's attributes
// stand all the same.
TEST(PsvBaseMethods, ThePolymerReachesItsModelsAndTheProduct) {
    const Settings values = {{"INLETSTAGPRESSURE", "No"}, {"POLYMER_IN_FEED", "Yes"}};
    const Names product = kt::Cat({kt::Eq(552, 209, 2), kt::Eq(553, 209, 2), kt::Eq(554, 209), kt::Eq(555, 209, 2), kt::Eq(556, 209)});
    auto b = Device(values, kPolymer);
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_BASE>(*b, 209, 209),
              kt::Cat({kt::Eq(504, 209), kt::Eq(505, 209, 2), kt::Eq(506, 209), kt::Eq(516, 209), kt::Eq(517, 209, 2), kt::Eq(518, 209),
                       kt::Eq(519, 209), kt::Eq(520, 209, 2), kt::Eq(521, 209), product}));
    // The liquid's viscosity from its composition and the polymer's moments; the distribution's
    // points passed on.
    auto v = Device(
        kt::With(values, {{"VISCCORR", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "4"}, {"OUT_P.W(316)", "3"}, {"IN_F.W(316)", "1"}}),
        kPolymer);
    const eqx::EquationSet set = v->Equations();
    Names viscosity;
    for (const auto& t : set.Find("EQL_Eqn550[1]")->procTerms)
        if (t.kind == eqx::Token::Var) viscosity.push_back(Below(*t.var));
    // The call's terms: its output, then its inputs in order.
    EXPECT_EQ(viscosity, (Names{"VISL", "T", "P0", "X(A)", "X(B)", "X(C)", "ZMOMC", "SFLOWC(S1)", "SFLOWC(S2)", "SMOMC"}));
    EXPECT_EQ(kt::Property(*v, "OUT_P.RSET").v().ToText(), "{17, 316, 5623, 100000}");
    EXPECT_NEAR(v->ResidualOf("EQL_Eqn551", 1), 3 - 1, 1e-12);
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        SCOPED_TRACE(phases);
        auto t = Device(kt::With(values, {{"VALIDPHASES", phases}}), kt::With(kChemistry, kPolymer));
        EXPECT_EQ(kt::Property(*t, "TRUECOMPS").v().ToText(), "\"Yes\"");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_BASE>(*t, 209, 209), product);
    }
}

// The moments are the product's attributes times their scales, with a further 1000 for the zeroth
// moment and the segment flows, none for the second moment: without sites each attribute alone, with
// three sites the sum over the sites.
TEST(PsvBaseMethods, TheMomentsAreTheProductsScaledAttributes) {
    const Settings moments = {{"POLYMER_IN_FEED", "Yes"}, {"ZMOMC", "4000"}, {"SFLOWC(S2)", "600"}, {"SMOMC", "9"}};
    auto b = Device(kt::With(moments, {{"POLSCALES(ZMOM)", "2"},
                                       {"POLSCALES(SFLOW)", "0.5"},
                                       {"POLSCALES(SMOM)", "3"},
                                       {"OUT_P.POLSCALAR(ZMOM)", "3"},
                                       {"OUT_P.POLSEG(S2,SFLOW)", "0.2"},
                                       {"OUT_P.POLSCALAR(SMOM)", "7"}}),
                    kPolymer);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn554", 0), 0.001 * 4000 / 2 - 3, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn555", 1), 0.001 * 600 / 0.5 - 0.2, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn556", 0), 9.0 / 3 - 7, 1e-12);

    const Settings sites = {{"POLYMER", "A\""},
                            {"SEGMENTS", "S1\"S2\""},
                            {"SITES", "3\""},
                            {"POLY-ATT", "SZMOM\"SSFLOW\"SSMOM\""},
                            {"CATA-ATT", "CPSFLOW\"CVSFLOW\""}};
    auto s = Device(kt::With(moments, {{"POLSCALES(SZMOM)", "2"},
                                       {"POLSCALES(SSFLOW)", "0.5"},
                                       {"POLSCALES(SSMOM)", "3"},
                                       {"OUT_P.POLSITE(1,SZMOM)", "0.5"},
                                       {"OUT_P.POLSITE(2,SZMOM)", "0.25"},
                                       {"OUT_P.POLSITE(3,SZMOM)", "0.125"},
                                       {"OUT_P.POLSITESEG(S2,1,SSFLOW)", "0.1"},
                                       {"OUT_P.POLSITESEG(S2,3,SSFLOW)", "0.4"},
                                       {"OUT_P.POLSITE(2,SSMOM)", "5"},
                                       {"OUT_P.POLSITESEG(S1,1,SSFLOW)", "0.7"},
                                       {"IN_F.POLSITESEG(S1,1,SSFLOW)", "0.2"},
                                       {"IN_F.POLSITE(1,SZMOM)", "0.2"},
                                       {"OUT_P.POLSITE(1,SSMOM)", "0.8"},
                                       {"IN_F.POLSITE(1,SSMOM)", "0.5"},
                                       {"CATALYST_IN_FEED", "Yes"},
                                       {"OUT_P.CATSCALAR(CPSFLOW)", "4"},
                                       {"IN_F.CATSCALAR(CPSFLOW)", "1.5"},
                                       {"OUT_P.CATSITE(2,CVSFLOW)", "6"},
                                       {"IN_F.CATSITE(2,CVSFLOW)", "2"}}),
                    sites);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn562", 0), 0.001 * 4000 / 2 - 0.875, 1e-12);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn563", 1), 0.001 * 600 / 0.5 - 0.5, 1e-12);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn564", 0), 9.0 / 3 - (0.8 + 5), 1e-12);
    // The attributes both ports carry pass unchanged: site 1's (each 0.3 apart) and its first
    // segment's.
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn558", 0), 0.7 - 0.2, 1e-12);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn559", 0), 0.3, 1e-12);
    // The catalyst's attributes pass from the feed to the product.
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn560", 1), 6 - 2, 1e-12);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn561", 0), 4 - 1.5, 1e-12);
    // Without polymer in the feed the catalyst's attributes alone pass, under names of their own.
    auto c = Device({{"CATALYST_IN_FEED", "Yes"},
                     {"OUT_P.CATSITE(1,CVSFLOW)", "5"},
                     {"IN_F.CATSITE(1,CVSFLOW)", "2"},
                     {"OUT_P.CATSCALAR(CPSFLOW)", "4"},
                     {"IN_F.CATSCALAR(CPSFLOW)", "1"}},
                    sites);
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_BASE>(*c, 209, 209), kt::Cat({kt::Eq(499, 209, 3), kt::Eq(500, 209)}));
    EXPECT_NEAR(c->ResidualOf("EQL_Eqn499", 0), 5 - 2, 1e-12);
    EXPECT_NEAR(c->ResidualOf("EQL_Eqn500", 0), 4 - 1, 1e-12);
    const eqx::EquationSet set = s->Equations();
    Names scaled;
    for (const auto& t : set.Find("EQL_Eqn562")->program.tokens)
        if (t.kind == eqx::Token::Var) scaled.push_back(Below(*t.var));
    EXPECT_EQ(scaled, (Names{"ZMOMC", "POLSCALES(SZMOM)", "OUT_P.POLSITE(1,SZMOM)", "OUT_P.POLSITE(2,SZMOM)", "OUT_P.POLSITE(3,SZMOM)"}));
}

// The zeroth moment's and the segment flows' relations are the only equations of ZMOMC and SFLOWC and
// stand whatever the selection holds: a polymer feed whose selection lacks one of their attributes
// stops at the first element the relations miss, in one line.
TEST(PsvBaseMethods, APolymerFeedWithoutTheMomentsAttributesStops) {
    const struct {
        const char* attributes;
        const char* sites;
        const char* error;
    } cases[] = {
        {"SFLOW\"SMOM\"", "0\"", "array 'B1.OUT_P.POLSCALAR' has no element (ZMOM)"},
        {"ZMOM\"SMOM\"", "0\"", "array 'B1.OUT_P.POLSEG' has no element (S1,SFLOW)"},
        {"SSFLOW\"SSMOM\"", "2\"", "array 'B1.POLSCALES' has no element (SZMOM)"},
        {"SZMOM\"SSMOM\"", "2\"", "array 'B1.POLSCALES' has no element (SSFLOW)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        const Settings selection = {{"POLYMER", "A\""}, {"SEGMENTS", "S1\"S2\""}, {"SITES", c.sites}, {"POLY-ATT", c.attributes}};
        try {
            Device({{"POLYMER_IN_FEED", "Yes"}}, selection);
            ADD_FAILURE() << "built";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The device with its method: every equation has an unknown of its own. The incompressible device at
// its defaults leaves nine unknowns to the host, the mass flow FM among them (no equation ties it to
// the flux). The DIERS method leaves none of its own: its liquid fraction has the device's with two
// liquids, and with one liquid no unused split of the device is left over.
TEST(PsvBaseMethods, TheDeviceWithItsMethodGivesEveryEquationAnUnknown) {
    const struct {
        Settings values;
        int equations, unknowns;
        const char* notLeft;
    } cases[] = {
        {{}, 120, 129, "B1.FSIMPLE(1).FLUX"},
        {{{"FLOW_CALC", "Ideal HEM (DIERS)"}}, 185, 193, "B1.BETA"},
        {{{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 242, 250, "B1.FHEMD(1).LF"},
    };
    for (const auto& c : cases) {
        auto b = Device(c.values);
        const kt::Structure s = kt::Analyse(*b, {});
        EXPECT_EQ(s.equations, c.equations);
        EXPECT_EQ(s.unknowns, c.unknowns);
        EXPECT_EQ(s.matched, s.equations);
        const kt::Leftover l = kt::LeftOver(*b, {});
        EXPECT_EQ(std::count(l.unknowns.begin(), l.unknowns.end(), c.notLeft), 0) << c.notLeft;
        EXPECT_EQ(std::count(l.unknowns.begin(), l.unknowns.end(), "B1.FM"), 1);
    }
}

}  // namespace psv_base_methods_test

// Every integer count of every type: each integer parameter whose name begins with N, of the object
// built, of the models beneath it, of the structures beside it and of the stand-in of an external,
// in every type at its defaults (but those that need settings to build) and in each configuration of
// the tables, set one at a time to -1, to 0 and to one above the most elements a set of the host
// holds. Below its least a count is refused in one line that names it by its quoted path (so that a
// refusal of NINTB does not pass for NINT), or it is one of those let through, each with its reason;
// at 0 it builds, or its least is above 0 and stands in the table of bounds; above what a set holds
// it is refused naming it, or it sizes no set and builds. The table of bounds holds every bound of a
// count other than those the sweeps try (the least of 0 and the most a set holds): the value at the
// bound taken and the value one past it refused, on each side, so that a bound moved by one either
// way fails. The counts that must agree with a list or a table, or lie within its size, are given a
// value above it as well.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "build.h"
#include "eqxexp/values.h"
#include "exports.h"
#include "frame/model/ranges.h"
#include "options.h"
#include "report.h"
#include "support/library_fixture.h"
#include "text.h"

namespace count_sweep_test {

// A polymer of two segments, without sites, with every polymer and catalyst attribute.
#define kPolymerList \
    "--component-option POLYMER=A --component-option SEGMENTS=S1,S2 --component-option SITES=0 " \
    "--component-option POLY-ATT=ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM --component-option CATA-ATT=CPSFLOW,CVSFLOW"
// The suspension PVC reactor with what it needs to build.
#define kPvcReactor \
    "PVC --components VCM,A,B --component-list Polymer=VCM,A,B --component-list Water=VCM,A,B --component-list DryPol=VCM,A,B " \
    "--component-option POLY-ATT=ZMOM,SFLOW,SMOM --component-option SEGMENTS=SEGVCM,SEGA,SEGB --set MONOMER(1)=VCM " \
    "--set SEGMON(VCM)=SEGVCM --set FR_M(1).REACTION(TERM-COMB)=Yes --set FR_P(1).REACTION(TERM-COMB)=Yes"

// The configurations swept beside the types' defaults: first the settings a type needs to build at
// all (these types are swept in them alone, and refuse their defaults), then those under which
// further counts are read (a curve format, the distribution, user routines, the feeds a mixer or a
// stage counts, the structures a holder refers to, a stripper's reboiler). Arguments as the
// inspector takes them, split at spaces; a value holding a space is written between single quotes.
const char* const kNeedSettings[] = {
    "BBH --set LAMDA_BW=0.001 --set NFR_BW=0.01",
    "ZVENNA_COOLANT --set NPTS=2",
    "ZVENNA_TCOOL --set NPTS=2",
    "PIPE_INT2 --set NPTS=4",
    "FREERADICAL --structure FR1=FRGLOBAL --set FR=FR1 --component-option POLY-ATT=ZMOM,SFLOW",
    "FREERADICAL2 --structure FR1=FRGLOBAL2 --set FR=FR1 --set FR1.NGEL=1 --component-option POLY-ATT=ZMOM,SFLOW",
    "FRMECH --component-option POLY-ATT=ZMOM,SFLOW",
    "FRMECH2 --component-option POLY-ATT=ZMOM,SFLOW",
    "POLPLUG --set POLMETHOD=Procedure --set ATTS={ZMOM}",
    "POLPLUGPDE --set POLMETHOD=Procedure --set SITES={1} --set SITEATTS={SZMOM}",
    "PVC_FREERADICAL --components INI,VCM,PVC --set INISET={INI} --set MONSET={VCM} --set POLYMER={PVC} --set POLYATTSEL={ZMOM,SFLOW} "
    "--set SEGMENTS={SEGVCM} --set SEGATTS={SFLOW} --set SEGMON(VCM)=SEGVCM --set ATTS={ZMOM}",
    "PVC_FRMECH --components I,M,P --set INISET={I} --set MONSET={M} --set POLYMER={P} --set POLYATTSEL={ZMOM,SFLOW,SMOM,TMOM}",
    kPvcReactor,
};
const char* const kFurther[] = {
    kPvcReactor " --set NSIDERXNS=1 --set DISTRIBUTION=On --set NPOINTS=2",
    "PUMPPERFCURVE --set CURVEFORMAT=Polynomials --set NCURVE=2",
    "COMPRPERFCURVE --set CURVEFORMAT=Polynomials --set NCURVE=2",
    "COMPRPERFCURVE --set 'CURVEFORMAT=Extended Polynomials'",
    "TEESPLITTER --set DISTRIBUTION=On --set POLYMER_IN_FEED=Yes --set NPTSMWD=5 " kPolymerList,
    "TEEMIXER --set DISTRIBUTION=On --set POLYMER_IN_FEED=Yes --set NPTSMWD=5 " kPolymerList,
    "PSV_BASE --connect IN_F=S1 --connect OUT_P=S2 --set DISTRIBUTION=On --set POLYMER_IN_FEED=Yes --set NPTSMWD=5 "
    "--set INLETSTAGPRESSURE=No --set FLOW_CALC=Schmidt-Westphal " kPolymerList,
    "INLETMIXER --connect IN_F=S1,S2",
    "INLETMIXERFWD --connect IN_F=S1,S2",
    "REACTORBASE --connect IN_F=S1,S2",
    "REACTORBASE2 --connect IN_F=S1,S2 --set RTYPE=PFR",
    "BRAXOLCOOLER --connect IN_F=S1,S2",
    "STAGE --set NR=2 --set RTYPE=USER --connect FON=F1 --set ONS={F1}",
    "STRIPPER --set REBOILERTYPE=Kettle",
    "ZVENNA_COOLANT1 --set USERQ_FLUX=Yes",
    "VALTYPE --set CHAR_EQN=USRTAB --set NPTS=2",
    "ZVENNA_TCOOL1 --set CTYPE=TCool-Prof --set NPTS=2",
    "ZVENNA_COOLANT --set CTYPE=Counter-Cool --set NPTS=2",
    "USERREACTION --set NR=2 --set NBINT=2 --set NBREL=1 --set NINT=1 --set NREL=2",
    "ZVENNA_USERREACTION --set NR=2 --set NBINT=2 --set NBREL=1 --set NINT=1 --set NREL=2",
    "LHHW --set NR=2 --set NTERM=2",
    "ZIEGLERNATTA4 --structure ZN1=ZNGLOBAL --set ZN=ZN1 --set ZN1.NMON=2 --set ZN1.MONOMER(1)=A --set ZN1.MONOMER(2)=B",
    "POLPLUG --set POLMETHOD=Procedure --set ATTS={ZMOM} --structure Z1=ZNGLOBAL --set OPENZN=Z1 --structure F1=FRGLOBAL --set OPENFR=F1",
    "ZONDRIXSTREAM --set NZ=2",
    "DOMAINREV --set DISCRETIZATIONMETHOD=OCFE3 --set NUMSECTIONS=2",
};

// A count of a type, by its path without keys ("NINT", "REBOILER.NINT" for each reboiler's), with
// the reason it is taken where the sweep finds it so.
struct Taken {
    const char* type;
    const char* count;
    const char* reason;
};

// The counts taken at -1.
const Taken kLetThrough[] = {
    {"REBOILERZUK", "NINT", "a workspace size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NREAL", "a workspace size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NINTB", "a workspace size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NREALB", "a workspace size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NINTW", "a work size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NREALW", "a work size of the column's user routines that no equation of the reboiler reads"},
    {"STAGEZUK", "NINTW", "a work size that no equation or assignment of the petroleum stage uses (its routines get none)"},
    {"STAGEZUK", "NREALW", "a work size that no equation or assignment of the petroleum stage uses (its routines get none)"},
    {"STRIPPER", "STAGE.NINTW", "the stripper's stages are petroleum stages, which use no work size"},
    {"STRIPPER", "STAGE.NREALW", "the stripper's stages are petroleum stages, which use no work size"},
    {"STRIPPER", "REBOILER.NINT", "the stripper's reboiler reads none of the column's user routines' workspace sizes"},
    {"STRIPPER", "REBOILER.NREAL", "the stripper's reboiler reads none of the column's user routines' workspace sizes"},
    {"STRIPPER", "REBOILER.NINTB", "the stripper's reboiler reads none of the column's user routines' workspace sizes"},
    {"STRIPPER", "REBOILER.NREALB", "the stripper's reboiler reads none of the column's user routines' workspace sizes"},
    {"STRIPPER", "REBOILER.NINTW", "the stripper's reboiler reads none of the column's user routines' work sizes"},
    {"STRIPPER", "REBOILER.NREALW", "the stripper's reboiler reads none of the column's user routines' work sizes"},
    {"TEEMIXER", "NC", "declared and registered, neither assigned nor read by any equation of the tee"},
    {"USERREACTION", "NCTYPE", "a cooling-type code the user routine reads; the routine, not the model, knows the codes it takes"},
    {"ZVENNA_USERREACTION", "NCTYPE", "a cooling-type code the user routine reads; the routine, not the model, knows the codes it takes"},
    {"ONDRIXDYNVOL", "NPTSMWD", "the flowsheet's number of points of the distribution, which the exchanger volume does not read"},
    {"EQL_VSECTION", "NODECOUNT", "the section built alone is a record of values: no model reads its node count"},
    {"EQL_VXLEN_ZVENNA_COOLANT1", "SECTION.NODECOUNT",
     "the base library's domain places the coolant's nodes from its length and spacing; nothing reads a section's node count"},
    {"ZVENNA_COOLANT1", "XLEN.SECTION.NODECOUNT",
     "the base library's domain places the coolant's nodes from its length and spacing; nothing reads a section's node count"},
};

// The counts whose 0 the configuration itself refuses, through a value it gives that the count at 0
// leaves out.
const Taken kOutAtZero[] = {
    {"PVC", "NMON", "the configuration gives SEGMON(VCM), of MONOMER(1), which no monomer leaves out"},
    {"ZIEGLERNATTA4", "ZN1.NMON", "the configuration gives ZN1.MONOMER(1) and (2), which no monomer leaves out"},
};

// The numbers that the sweep above the most a set holds takes for counts and are none: the zones
// run between the two numbers, so one of them above what a set holds makes as many zones as lie
// between them, whose arrays the host refuses by name beyond the most an array holds.
const Taken kNotCounts[] = {
    {"ZONDRIXSTREAM", "N0", "the number of the zone that takes the feed"},
    {"ZONDRIXSTREAM", "NZ", "the number of the zone that delivers the product"},
};

// Counts above the size of the list or table they count, or above the most their set can take (for
// the points 0 to NPTS, one less than the most elements a set of the host holds), each refused in
// one line naming it.
struct Above {
    const char* configuration;
    const char* count;
    const char* value;
    const char* message;
};
const Above kAbove[] = {
    {"PUMPPERFCURVE", "NPOINTS(1)", "11", "'B1.NPOINTS(1)' is 11, above 10: the points of a performance curve, from 0 to NPOINT"},
    {"PUMPPERFCURVE", "NPOINTSE(1)", "50", "'B1.NPOINTSE(1)' is 50, above 10: the points of an efficiency curve, from 0 to NPOINTE"},
    {"COMPRPERFCURVE --set NCURVE=2 --set NPOINT=4", "NPOINTS(2)", "5", "'B1.NPOINTS(2)' is 5, above 4: the points of a performance curve"},
    {"COMPRPERFCURVE", "NPOINTSE(1)", "11", "'B1.NPOINTSE(1)' is 11, above 10: the points of an efficiency curve"},
    {"INLETMIXER --connect IN_F=S1,S2", "NC", "3", "'B1.NC' is 3, not 2: the number of feeds connected to IN_F"},
    {"INLETMIXERFWD --connect IN_F=S1,S2", "NC", "7", "'B1.NC' is 7, not 2: the number of feeds connected to IN_F"},
    {"REACTORBASE2 --connect IN_F=S1", "NC", "2", "'B1.NC' is 2, not 1: the number of feeds connected to IN_F"},
    {"BRAXOLCOOLER", "NC", "7", "'B1.NC' is 7, not 0: the number of feeds connected to IN_F"},
    {"STAGE --connect FON=F1 --set ONS={F1}", "NONS", "2", "'B1.NONS' is 2, not 1: the number of feeds on the stage (ONS)"},
    {"STAGE", "NONS", "1", "'B1.NONS' is 1, not 0: the number of feeds on the stage (ONS)"},
    {"MATERIALSTREAMQEV", "NCOMP", "3", "'B1.NCOMP' is 3, not 2: the number of components of the stream's component list"},
    {kPvcReactor, "NSEGS", "4", "'B1.NSEGS' is 4, not 3: the number of segments (SEGMENTS)"},
    {"ZIEGLERNATTA4 --structure ZN1=ZNGLOBAL --set ZN=ZN1", "ZN1.NSITES", "16777217",
     "'ZN1.NSITES' is 16777217, above 16777216, the most elements a set of the host holds: the number of catalyst site types"},
    {"FREERADICAL2 --structure FR1=FRGLOBAL2 --set FR=FR1 --component-option POLY-ATT=ZMOM,SFLOW", "FR1.NGEL", "16777217",
     "'FR1.NGEL' is 16777217, above 16777216, the most elements a set of the host holds: the number of gel effect correlations"},
    {"REACTORBASE2 --connect IN_F=S1,S2 --set RTYPE=PFR", "NS", "1",
     "'B1.NS' is 1, not 2: the number of feeds connected to IN_F, which decides between one feed's density and the inlet sub-model"},
    // The zones between N0 and NZ, named by the number farther from 1.
    {"ZONDRIXSTREAM", "N0", "16777217", "'B1.N0' is 16777217: the zones N0 to NZ come to 16777217, above 16777216, the most elements"},
    {"ZONDRIXSTREAM --set N0=2", "NZ", "16777218", "'B1.NZ' is 16777218: the zones N0 to NZ come to 16777217, above 16777216"},
    // Points 0 to NPTS, or 1 to NINTERVALS + 1: one element beside the count's.
    {"PIPE_INT", "NPTS", "16777216", "'B1.NPTS' is 16777216, above 16777215, the most elements a set of the host holds less the 1 its set"},
    {"PIPE_INT2 --set NPTS=4", "NPTS", "16777216", "'NPTS' is 16777216, above 16777215, the most elements a set of the host holds less"},
    {"ZVENNA_COOLANT --set NPTS=2", "NPTS", "16777216", "'B1.NPTS' is 16777216, above 16777215, the most elements a set of the host"},
    {"ZVENNA_TCOOL1", "NPTS", "16777216", "'B1.NPTS' is 16777216, above 16777215, the most elements a set of the host holds less the 1"},
    {"COMPRINTEGRATION", "NINTERVALS", "16777216", "'B1.NINTERVALS' is 16777216, above 16777215, the most elements a set of the host"},
    {"DOMAINREV", "SECTION(1).NODECOUNT", "16777216", "'B1.SECTION(1).NODECOUNT' is 16777216, above 16777215, the most elements"},
};

// A bound of a count: the value at the bound, which builds, and the value one past it, refused in one
// line that begins with `says`. A bound that depends on another value is tried where that value
// differs from its default.
struct Bound {
    const char* configuration;
    const char* count;
    const char* at;
    const char* past;
    const char* says;
};
const Bound kBounds[] = {
    // At least 1 or 2, or as many as the model writes.
    {"PUMPPERFCURVE", "NCURVE", "1", "0", "'B1.NCURVE' is 0, below 1:"},
    {"PUMPPERFCURVE --set CURVEFORMAT=Polynomials --set NCURVE=2", "NCURVE", "1", "0", "'B1.NCURVE' is 0, below 1:"},
    {"COMPRPERFCURVE", "NCURVE", "1", "0", "'B1.NCURVE' is 0, below 1:"},
    {"COMPRPERFCURVE --set CURVEFORMAT=Polynomials --set NCURVE=2", "NCURVE", "1", "0", "'B1.NCURVE' is 0, below 1:"},
    {"COMPRPERFCURVE --set 'CURVEFORMAT=Extended Polynomials'", "NCURVE", "1", "0", "'B1.NCURVE' is 0, below 1:"},
    // The tables hold the default curve's curve and points (the smaller of NPOINTD and NPOINT).
    {"PUMPPERFCURVE", "NCT", "1", "0", "'B1.NCT' is 0, below 1:"},
    {"COMPRPERFCURVE", "NCT", "1", "0", "'B1.NCT' is 0, below 1:"},
    {"PUMPPERFCURVE --set NPOINTD=0", "NCT", "0", "-1", "'B1.NCT' is -1, below 0:"},  // no point of the default curve
    {"PUMPPERFCURVE", "NPT", "10", "9", "'B1.NPT' is 9, below 10:"},
    {"COMPRPERFCURVE", "NPT", "10", "9", "'B1.NPT' is 9, below 10:"},
    {"PUMPPERFCURVE --set NPOINTD=4", "NPT", "4", "3", "'B1.NPT' is 3, below 4:"},
    {"PUMPPERFCURVE --set NPOINT=6 --set NPOINTE=6", "NPT", "6", "5", "'B1.NPT' is 5, below 6:"},
    {"COMPRPERFCURVE --set NPOINTD=4", "NPT", "4", "3", "'B1.NPT' is 3, below 4:"},
    // The efficiency curves hold the default curve's points, and the performance curves' flow
    // points where they copy them (up to version 11).
    {"PUMPPERFCURVE --set KSVERSION=12 --set NPOINTD=4", "NPTE", "4", "3", "'B1.NPTE' is 3, below 4:"},
    {"COMPRPERFCURVE --set KSVERSION=12 --set NPOINTD=4", "NPTE", "4", "3", "'B1.NPTE' is 3, below 4:"},
    {"PUMPPERFCURVE", "NPTE", "10", "9", "'B1.NPTE' is 9, below 10:"},
    {"COMPRPERFCURVE", "NPTE", "10", "9", "'B1.NPTE' is 9, below 10:"},
    {"PUMPPERFCURVE --set NPOINTD=4", "NPTE", "10", "9", "'B1.NPTE' is 9, below 10:"},
    {"COMPRPERFCURVE --set NPOINTD=4", "NPTE", "10", "9", "'B1.NPTE' is 9, below 10:"},
    {"PUMPPERFCURVE --set KSVERSION=12 --set NPOINTD=4", "NPOINTE", "4", "3", "'B1.NPOINTE' is 3, below 4:"},
    {"COMPRPERFCURVE --set KSVERSION=12 --set NPOINTD=4", "NPOINTE", "4", "3", "'B1.NPOINTE' is 3, below 4:"},
    {"PUMPPERFCURVE", "NPOINTE", "10", "9", "'B1.NPOINTE' is 9, below 10:"},
    {"COMPRPERFCURVE", "NPOINTE", "10", "9", "'B1.NPOINTE' is 9, below 10:"},
    {"PUMPPERFCURVE --set NPOINTD=4", "NPOINTE", "10", "9", "'B1.NPOINTE' is 9, below 10:"},
    {"COMPRPERFCURVE --set NPOINTD=4", "NPOINTE", "10", "9", "'B1.NPOINTE' is 9, below 10:"},
    {"COMPRPERFCURVE --set 'CURVEFORMAT=Extended Polynomials'", "NCP", "1", "0", "'B1.NCP' is 0, below 1:"},
    {"COMPRINTEGRATION", "NINTERVALS", "1", "0", "'B1.NINTERVALS' is 0, below 1:"},
    {"DOMAINREV", "NUMSECTIONS", "1", "0", "value \"0\" for \"B1.NUMSECTIONS\" is below its lowest valid value 1"},
    {"LENGTHDOMAINREV", "NUMSECTIONS", "1", "0", "value \"0\" for \"B1.NUMSECTIONS\" is below its lowest valid value 1"},
    {"DOMAINREV --set DISCRETIZATIONMETHOD=OCFE3 --set NUMSECTIONS=2", "NUMSECTIONS", "1", "0",
     "value \"0\" for \"B1.NUMSECTIONS\" is below its lowest valid value 1"},
    {"DOMAINREV --set DISCRETIZATIONMETHOD=OCFE3 --set NUMSECTIONS=2", "NUMPOLYPOINTS", "2", "1", "'B1.NUMPOLYPOINTS' is 1, below 2:"},
    // Here the least taken is 3, a whole element of the method's two inner points and its end.
    {"DOMAINREV --set DISCRETIZATIONMETHOD=OCFE3 --set NUMSECTIONS=2", "SECTION(2).NODECOUNT", "3", "0",
     "'B1.SECTION(2).NODECOUNT' is 0, below 1:"},
    {"DOMAINREV", "SECTION(1).NODECOUNT", "1", "0", "'B1.SECTION(1).NODECOUNT' is 0, below 1:"},
    {"LENGTHDOMAINREV", "SECTION(1).NODECOUNT", "1", "0", "'B1.SECTION(1).NODECOUNT' is 0, below 1:"},
    {"PIPE_INT", "NPTS", "2", "1", "'B1.NPTS' is 1, below 2:"},
    {"PIPE_INT2 --set NPTS=4", "NPTS", "2", "1", "'NPTS' is 1, below 2:"},
    {"STAGE", "NSTAGE", "1", "0", "'B1.NSTAGE' is 0, below 1:"},
    {"STAGEZUK", "NSTAGE", "1", "0", "'B1.NSTAGE' is 0, below 1:"},
    {"REBOILERZUK", "NSTAGE", "1", "0", "'B1.NSTAGE' is 0, below 1:"},
    {"STRIPPER", "NSTAGE", "2", "1", "'B1.NSTAGE' is 1, below 2:"},
    {"STRIPPER", "STAGE(1).NSTAGE", "1", "0", "'B1.STAGE(1).NSTAGE' is 0, below 1:"},
    {"STRIPPER --set REBOILERTYPE=Kettle", "NSTAGE", "2", "1", "'B1.NSTAGE' is 1, below 2:"},
    {"STRIPPER --set REBOILERTYPE=Kettle", "STAGE(1).NSTAGE", "1", "0", "'B1.STAGE(1).NSTAGE' is 0, below 1:"},
    {"STRIPPER --set REBOILERTYPE=Kettle", "REBOILER(1).NSTAGE", "1", "0", "'B1.REBOILER(1).NSTAGE' is 0, below 1:"},
    {"STAGE --set NR=2 --set RTYPE=USER --connect FON=F1 --set ONS={F1}", "NSTAGE", "1", "0", "'B1.NSTAGE' is 0, below 1:"},
    {"TEEMIXER", "NS", "1", "0", "'B1.NS' is 0, below 1:"},
    {"TEEMIXER --set DISTRIBUTION=On --set POLYMER_IN_FEED=Yes --set NPTSMWD=5 " kPolymerList, "NS", "1", "0", "'B1.NS' is 0, below 1:"},
    {"TEESPLITTER", "NS", "1", "0", "'B1.NS' is 0, below 1:"},
    {"TEESPLITTER --set DISTRIBUTION=On --set POLYMER_IN_FEED=Yes --set NPTSMWD=5 " kPolymerList, "NS", "1", "0", "'B1.NS' is 0, below 1:"},
    {"ZONDRIXSTREAM", "N0", "1", "0", "'B1.N0' is 0, below 1:"},
    {"ZONDRIXSTREAM", "NZ", "1", "0", "'B1.NZ' is 0, below 1:"},
    {"ZONDRIXSTREAM --set NZ=2", "N0", "1", "0", "'B1.N0' is 0, below 1:"},
    {"ZONDRIXSTREAM --set NZ=2", "NZ", "1", "0", "'B1.NZ' is 0, below 1:"},
    {"ZVENNA_COOLANT --set NPTS=2", "NPTS", "1", "0", "'B1.NPTS' is 0, below 1:"},
    {"ZVENNA_COOLANT --set CTYPE=Counter-Cool --set NPTS=2", "NPTS", "1", "0", "'B1.NPTS' is 0, below 1:"},
    {"ZVENNA_TCOOL --set NPTS=2", "NPTS", "1", "0", "'B1.NPTS' is 0, below 1:"},
    {"USERREACTION", "NRTY", "1", "0", "value \"0\" is not one of the valid values of \"B1.NRTY\""},
    {"USERREACTION", "NRTY", "3", "4", "value \"4\" is not one of the valid values of \"B1.NRTY\""},
    {"ZVENNA_USERREACTION", "NRTY", "1", "0", "value \"0\" is not one of the valid values of \"B1.NRTY\""},
    {"ZVENNA_USERREACTION", "NRTY", "3", "4", "value \"4\" is not one of the valid values of \"B1.NRTY\""},
    {"USERREACTION --set NR=2 --set NBINT=2 --set NBREL=1 --set NINT=1 --set NREL=2", "NRTY", "1", "0",
     "value \"0\" is not one of the valid values of \"B1.NRTY\""},
    {"ZVENNA_USERREACTION --set NR=2 --set NBINT=2 --set NBREL=1 --set NINT=1 --set NREL=2", "NRTY", "1", "0",
     "value \"0\" is not one of the valid values of \"B1.NRTY\""},
    // As many as the list or table counts, on both sides.
    {"INLETMIXER --connect IN_F=S1,S2", "NC", "2", "1", "'B1.NC' is 1, not 2:"},
    {"INLETMIXER --connect IN_F=S1,S2", "NC", "2", "3", "'B1.NC' is 3, not 2:"},
    {"INLETMIXERFWD --connect IN_F=S1,S2", "NC", "2", "1", "'B1.NC' is 1, not 2:"},
    {"INLETMIXERFWD --connect IN_F=S1,S2", "NC", "2", "3", "'B1.NC' is 3, not 2:"},
    {"REACTORBASE --connect IN_F=S1,S2", "NC", "2", "1", "'B1.NC' is 1, not 2:"},
    {"REACTORBASE --connect IN_F=S1,S2", "NC", "2", "3", "'B1.NC' is 3, not 2:"},
    {"BRAXOLCOOLER --connect IN_F=S1,S2", "NC", "2", "1", "'B1.NC' is 1, not 2:"},
    {"BRAXOLCOOLER --connect IN_F=S1,S2", "NC", "2", "3", "'B1.NC' is 3, not 2:"},
    {"REACTORBASE2 --connect IN_F=S1,S2 --set RTYPE=PFR", "NC", "2", "1", "'B1.NC' is 1, not 2:"},
    {"REACTORBASE2 --connect IN_F=S1,S2 --set RTYPE=PFR", "NC", "2", "3", "'B1.NC' is 3, not 2:"},
    {"REACTORBASE2 --connect IN_F=S1,S2 --set RTYPE=PFR", "NS", "2", "1", "'B1.NS' is 1, not 2:"},
    {"REACTORBASE2 --connect IN_F=S1,S2 --set RTYPE=PFR", "NS", "2", "3", "'B1.NS' is 3, not 2:"},
    {"STAGE --set NR=2 --set RTYPE=USER --connect FON=F1 --set ONS={F1}", "NONS", "1", "0", "'B1.NONS' is 0, not 1:"},
    {"STAGE --set NR=2 --set RTYPE=USER --connect FON=F1 --set ONS={F1}", "NONS", "1", "2", "'B1.NONS' is 2, not 1:"},
    {"MATERIALSTREAMQEV", "NCOMP", "2", "1", "'B1.NCOMP' is 1, not 2:"},
    {"MATERIALSTREAMQEV", "NCOMP", "2", "3", "'B1.NCOMP' is 3, not 2:"},
    {kPvcReactor, "NSEGS", "3", "2", "'B1.NSEGS' is 2, not 3:"},
    {kPvcReactor, "NSEGS", "3", "4", "'B1.NSEGS' is 4, not 3:"},
    {kPvcReactor " --set NSIDERXNS=1 --set DISTRIBUTION=On --set NPOINTS=2", "NSEGS", "3", "2", "'B1.NSEGS' is 2, not 3:"},
    {"ZVENNA_COOLANT --set NPTS=2", "NEND", "3", "2", "'B1.NEND' is 2, below 3:"},
    {"ZVENNA_COOLANT --set NPTS=2", "NEND", "3", "4", "'B1.NEND' is 4, above 3:"},
    {"ZVENNA_COOLANT --set CTYPE=Counter-Cool --set NPTS=2", "NEND", "3", "2", "'B1.NEND' is 2, below 3:"},
    // No more than the most of its table, or the points its count makes.
    {"PUMPPERFCURVE --set NPOINT=6 --set NPOINTE=6", "NPOINTS(1)", "6", "7", "'B1.NPOINTS(1)' is 7, above 6:"},
    {"PUMPPERFCURVE --set NPOINT=6 --set NPOINTE=6", "NPOINTSE(1)", "6", "7", "'B1.NPOINTSE(1)' is 7, above 6:"},
    {"COMPRPERFCURVE --set NCURVE=2 --set NPOINT=4", "NPOINTS(2)", "4", "5", "'B1.NPOINTS(2)' is 5, above 4:"},
    {"COMPRPERFCURVE --set NPOINT=6 --set NPOINTE=6", "NPOINTSE(1)", "6", "7", "'B1.NPOINTSE(1)' is 7, above 6:"},
    {"LHHW --set NR=2 --set NTERM=2", "NTERMS(1)", "2", "3", "'B1.NTERMS(1)' is 3, above 2:"},
    {"ZVENNA_TCOOL1 --set NPTS=2", "NRANGE", "{0,2}", "{0,3}", "'B1.NRANGE' holds 3, above 2:"},
    {"ZVENNA_TCOOL1 --set NPTS=2", "NRANGE", "{0}", "{-1,0}", "'B1.NRANGE' holds -1, below 0:"},
    {"COMPRINTEGRATION --set NINTERVALS=3", "NPOINTS", "{1,2,3,4}", "{1,2,3,4,5}", "'B1.NPOINTS' holds 5, above 4:"},
    {"COMPRINTEGRATION --set NINTERVALS=3", "NPOINTS", "{1,2,3,4}", "{0,1,2,3,4}", "'B1.NPOINTS' holds 0, below 1:"},
};

// The words of a configuration: split at spaces, a quoted part kept whole.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (const char c : text) {
        if (c == '\'') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

inspect::Library LibraryOf(const std::string& type) {
    inspect::Library lib;
    lib.factory = kt::FactoryOf(type);
    lib.make = [](const std::string& name) -> EQL_Type* {
        const kt::Factory f = kt::FactoryOf(inspect::Upper(name));
        return f == nullptr ? inspect::BaseLibraryStructure(name) : inspect::Made(f, name);
    };
    return lib;
}

// The options of `configuration` with `values` after its own.
inspect::Options OptionsOf(const std::string& configuration, const std::vector<std::pair<std::string, std::string>>& values = {}) {
    inspect::Options o = inspect::ParseOptions(Words(configuration));
    o.values.insert(o.values.end(), values.begin(), values.end());
    return o;
}

// What building `o` ends in: "" when it builds, else the error's text.
std::string Outcome(const inspect::Options& o) {
    try {
        inspect::Build(o, inspect::Upper(o.type), LibraryOf(inspect::Upper(o.type)), o.values.size(), true);
    } catch (const std::exception& e) {
        const std::string what = e.what();
        return what.empty() ? "(an error without text)" : what;
    }
    return "";
}

struct Count {
    std::string path;    // as a value's path: below B1, or from a structure given
    std::string quoted;  // the property's own path, as a refusal quotes it
    std::string where;   // the path without keys ("REBOILER.NINT"), as the tables name it
};

// The path without its keys: "REBOILER(1).NINT" is "REBOILER.NINT".
std::string WithoutKeys(const std::string& path) {
    std::string out;
    int depth = 0;
    for (const char c : path) {
        if (c == '(') ++depth;
        if (depth == 0) out += c;
        if (c == ')') --depth;
    }
    return out;
}

// The integer counts of `top` and of the objects beneath it, with paths that drop `prefix`.
void CountsOf(EQL_ModelType& top, const std::string& prefix, std::vector<Count>& out) {
    const auto note = [&](EQL_Containable& value, const std::string& path, const std::string& name) {
        if (dynamic_cast<EQL_INTEGERPARAMETER*>(&value) == nullptr || name.empty() || name[0] != 'N') return;
        const std::string below = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
        out.push_back({below, dynamic_cast<EQL_VarParamProp&>(value).Path(), WithoutKeys(below)});
    };
    for (EQL_ModelType* m : inspect::ObjectTree(top)) {
        // A port's values are the stream's, of the base library's port type.
        if (dynamic_cast<EQL_PortTypeEx*>(m) != nullptr) continue;
        for (const auto& e : m->Properties()) {
            const std::string name = e.name.str();
            if (e.kind == EQL_PropertyEntry::Global) {
                // A flowsheet global is set through the link of the object that reads it.
                note(*static_cast<EQL_GlobalBase*>(e.object)->GlobalLink(), m->Path() + "." + name, name);
            } else if (e.kind == EQL_PropertyEntry::External && m == &top) {
                // The stand-in of an external of the object built, set through the external; the
                // externals of the models beneath it are members of the object they lie in.
                auto* holder = static_cast<EQL_ExternalBase*>(e.object);
                if (holder->Enclosed()) note(*holder->ExternalLink(), m->Path() + "." + name, name);
            } else if (e.kind == EQL_PropertyEntry::Member) {
                if (auto* a = dynamic_cast<EQL_ArrayBase*>(e.object)) {
                    for (int i = 0; i < a->ElementCount(); ++i) note(*a->ElementAt(i), a->ElementAt(i)->Path(), name);
                } else {
                    note(*e.object, e.object->Path(), name);
                }
            }
        }
    }
}

// Whether `error` names the count as the refusals quote a property: 'B1.NINT' or "B1.NINT" (so that
// a refusal of NINTB does not pass for NINT).
bool Names(const std::string& error, const Count& c) {
    return error.find("'" + c.quoted + "'") != std::string::npos || error.find("\"" + c.quoted + "\"") != std::string::npos;
}

std::string TypeOf(const std::string& configuration) { return inspect::Upper(Words(configuration).front()); }

// Each configuration swept: every type at its defaults, but for those that need settings to build,
// then the two tables.
std::vector<std::string> Configurations() {
    std::vector<std::string> out;
    std::set<std::string> needing;
    for (const char* c : kNeedSettings) needing.insert(TypeOf(c));
    for (const std::string& type : inspect::FactoryTypes(KESTREL_LIBRARY_PATH))
        if (needing.count(type) == 0) out.push_back(type);
    out.insert(out.end(), std::begin(kNeedSettings), std::end(kNeedSettings));
    out.insert(out.end(), std::begin(kFurther), std::end(kFurther));
    return out;
}

// One count of a configuration set to a value, and what the build ended in.
struct Swept {
    std::string configuration;
    std::string type;
    Count count;
    std::string error;  // "" when it builds
};

// Every count of every configuration set to `value`, one at a time, and the types of the
// configurations that built as they stand (one that does not is a failure).
struct Sweep {
    std::vector<Swept> counts;
    std::set<std::string> types;
};
Sweep SweepAt(const std::string& value) {
    Sweep out;
    for (const std::string& configuration : Configurations()) {
        const inspect::Options o = OptionsOf(configuration);
        const std::string type = inspect::Upper(o.type);
        std::vector<Count> counts;
        try {
            auto fs = inspect::Build(o, type, LibraryOf(type), o.values.size(), true);
            const std::string prefix = inspect::kObject + ".";
            CountsOf(dynamic_cast<EQL_ModelType&>(fs->Object(inspect::kObject)), prefix, counts);
            for (const auto& [name, structureType] : o.structures) CountsOf(dynamic_cast<EQL_ModelType&>(fs->Object(name)), prefix, counts);
        } catch (const std::exception& e) {
            ADD_FAILURE() << configuration << ": the configuration does not build: " << e.what();
            continue;
        }
        out.types.insert(type);
        for (const Count& c : counts) out.counts.push_back({configuration, type, c, Outcome(OptionsOf(configuration, {{c.path, value}}))});
    }
    return out;
}

// The (type, count without keys) of each row of a table.
template <class Row, std::size_t N>
std::set<std::pair<std::string, std::string>> KeysOf(const Row (&rows)[N]) {
    std::set<std::pair<std::string, std::string>> keys;
    for (const Row& r : rows) keys.insert({TypeOf(r.type), r.count});
    return keys;
}

// A refusal of the count: one line that names it.
void ExpectRefusedNaming(const Swept& s, const std::string& value) {
    EXPECT_NE(s.error, "") << s.count.path << "=" << value << " builds";
    EXPECT_TRUE(Names(s.error, s.count)) << s.count.path << "=" << value << ": the error does not name '" << s.count.quoted
                                         << "': " << s.error;
    EXPECT_EQ(s.error.find('\n'), std::string::npos) << s.count.path << "=" << value << ": " << s.error;
}

TEST(CountSweep, EveryCountAtMinusOneIsRefusedInOneLineOrLetThroughForItsReason) {
    const auto letThrough = KeysOf(kLetThrough);
    std::set<std::pair<std::string, std::string>> seen;
    const Sweep sweep = SweepAt("-1");
    int refused = 0;
    for (const Swept& s : sweep.counts) {
        SCOPED_TRACE(s.configuration);
        if (letThrough.count({s.type, s.count.where}) != 0) {
            seen.insert({s.type, s.count.where});
            EXPECT_EQ(s.error, "") << s.count.path << "=-1 is let through, and refused";
            continue;
        }
        ExpectRefusedNaming(s, "-1");
        ++refused;
    }
    for (const Taken& l : kLetThrough) EXPECT_TRUE(seen.count({l.type, l.count})) << l.type << " " << l.count << " was not swept";
    for (const std::string& type : inspect::FactoryTypes(KESTREL_LIBRARY_PATH)) EXPECT_TRUE(sweep.types.count(type)) << type;
    EXPECT_GT(refused, 0);
}

TEST(CountSweep, EveryCountAtZeroBuildsOrHasItsLeastAboveZeroInTheTableOfBounds) {
    std::set<std::pair<std::string, std::string>> bounded;
    for (const Bound& b : kBounds) bounded.insert({b.configuration, WithoutKeys(b.count)});
    const auto outAtZero = KeysOf(kOutAtZero);
    std::set<std::pair<std::string, std::string>> seen;
    int built = 0;
    for (const Swept& s : SweepAt("0").counts) {
        SCOPED_TRACE(s.configuration);
        if (s.error.empty()) {
            ++built;
            continue;
        }
        const std::pair<std::string, std::string> key{s.type, s.count.where};
        if (outAtZero.count(key) != 0) {
            seen.insert(key);
            continue;
        }
        ExpectRefusedNaming(s, "0");
        EXPECT_TRUE(bounded.count({s.configuration, s.count.where}))
            << s.count.path << "=0 is refused, and the table of bounds has no row for it in this configuration: " << s.error;
    }
    for (const Taken& z : kOutAtZero) EXPECT_TRUE(seen.count({z.type, z.count})) << z.type << " " << z.count << " was not refused at 0";
    EXPECT_GT(built, 0);
}

TEST(CountSweep, EveryCountAboveTheMostASetHoldsIsRefusedNamingItOrSizesNoSet) {
    const std::string above = std::to_string(eqx::kMaxSetElements + 1);
    const auto notCounts = KeysOf(kNotCounts);
    std::set<std::pair<std::string, std::string>> seen;
    int refused = 0;
    for (const Swept& s : SweepAt(above).counts) {
        SCOPED_TRACE(s.configuration);
        if (notCounts.count({s.type, s.count.where}) != 0) {
            seen.insert({s.type, s.count.where});
            EXPECT_EQ(s.error.find('\n'), std::string::npos) << s.count.path << "=" << above << ": " << s.error;
            continue;
        }
        if (s.error.empty()) continue;  // no set is made from it
        ExpectRefusedNaming(s, above);
        ++refused;
    }
    for (const Taken& n : kNotCounts) EXPECT_TRUE(seen.count({n.type, n.count})) << n.type << " " << n.count << " was not swept";
    EXPECT_GT(refused, 0);
}

TEST(CountSweep, ACountAboveTheListOrTableItCountsIsRefusedNamingIt) {
    for (const Above& a : kAbove) {
        SCOPED_TRACE(std::string(a.configuration) + " " + a.count + "=" + a.value);
        ASSERT_EQ(Outcome(OptionsOf(a.configuration)), "");
        const std::string error = Outcome(OptionsOf(a.configuration, {{a.count, a.value}}));
        EXPECT_NE(error.find(a.message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(CountSweep, EachBoundTakesTheValueAtItAndRefusesTheOnePastIt) {
    for (const Bound& b : kBounds) {
        SCOPED_TRACE(std::string(b.configuration) + " " + b.count);
        EXPECT_EQ(Outcome(OptionsOf(b.configuration, {{b.count, b.at}})), "") << b.count << "=" << b.at;
        const std::string error = Outcome(OptionsOf(b.configuration, {{b.count, b.past}}));
        EXPECT_EQ(error.rfind(b.says, 0), 0u) << b.count << "=" << b.past << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The types that need settings are swept in those alone: each refuses its defaults.
TEST(CountSweep, TheTypesSweptOnlyInTheirSettingsRefuseTheirDefaults) {
    std::set<std::string> types;
    for (const char* c : kNeedSettings) types.insert(TypeOf(c));
    for (const std::string& type : types) EXPECT_NE(Outcome(OptionsOf(type)), "") << type << " builds at its defaults";
}

// The most a count can be, which the sweeps try only one past: a set of the host's most elements, or
// as many less those its set holds beside the count's.
TEST(CountSweep, ACountTakesTheMostASetHoldsLessWhatItsSetHoldsBeside) {
    const inspect::Options o = OptionsOf("STAGE");
    auto fs = inspect::Build(o, "STAGE", LibraryOf("STAGE"), 0, false);
    const std::string path = inspect::kObject + ".NR";
    const auto& count = dynamic_cast<EQL_VarParamProp&>(fs->Resolve(path));
    const auto within = [&](long long value, int lo, int beside) {
        fs->SetValue(path, std::to_string(value));
        try {
            return kestrel::CountWithin(count, lo, beside, "the count") == value ? std::string() : std::string("another value");
        } catch (const EQL_HostError& e) {
            return std::string(e.what());
        }
    };
    const long long most = eqx::kMaxSetElements;
    EXPECT_EQ(within(most, 0, 0), "");
    EXPECT_EQ(within(most + 1, 0, 0), "'B1.NR' is 16777217, above 16777216, the most elements a set of the host holds: the count");
    EXPECT_EQ(within(most - 1, 0, 1), "");
    EXPECT_EQ(
        within(most, 0, 1),
        "'B1.NR' is 16777216, above 16777215, the most elements a set of the host holds less the 1 its set holds beside them: the count");
    EXPECT_EQ(within(3, 3, 0), "");
    EXPECT_EQ(within(2, 3, 0), "'B1.NR' is 2, below 3: the count");
    EXPECT_EQ(within(INT_MIN, kestrel::kNoLowerBound, 0), "");
}

#undef kPvcReactor
#undef kPolymerList

}  // namespace count_sweep_test

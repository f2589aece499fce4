// Every integer count of every type: each integer parameter whose name begins with N, of the object
// built, of the models beneath it and of the structures beside it, in each configuration of the
// table, set to -1 one at a time. The build is refused in one line that names the count, or the
// count is one of those let through, each with the reason a model has to take it, and each still
// taken. The counts that must agree with a list or a
// table, or lie within its size, are given a value above it as well.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "build.h"
#include "exports.h"
#include "options.h"
#include "report.h"
#include "support/library_fixture.h"
#include "text.h"

namespace count_sweep_test {

// A polymer of two segments, without sites, with every polymer and catalyst attribute.
#define kPolymerList \
    "--component-option POLYMER=A --component-option SEGMENTS=S1,S2 --component-option SITES=0 " \
    "--component-option POLY-ATT=ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM --component-option CATA-ATT=CPSFLOW,CVSFLOW"

// The configurations swept beside each type's defaults: the settings a type needs to build at all,
// and those under which further counts are read (a curve format, the distribution, user routines,
// the feeds a mixer or a stage counts, the structures a holder refers to). Arguments as the
// inspector takes them, split at spaces; a value holding a space is written between single quotes.
const char* const kConfigurations[] = {
    // Types that need settings to build.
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
    "PVC --components VCM,A,B --component-list Polymer=VCM,A,B --component-list Water=VCM,A,B --component-list DryPol=VCM,A,B "
    "--component-option POLY-ATT=ZMOM,SFLOW,SMOM --component-option SEGMENTS=SEGVCM,SEGA,SEGB --set MONOMER(1)=VCM "
    "--set SEGMON(VCM)=SEGVCM --set FR_M(1).REACTION(TERM-COMB)=Yes --set FR_P(1).REACTION(TERM-COMB)=Yes",
    // Counts read under an option or over what is connected.
    "PVC --components VCM,A,B --component-list Polymer=VCM,A,B --component-list Water=VCM,A,B --component-list DryPol=VCM,A,B "
    "--component-option POLY-ATT=ZMOM,SFLOW,SMOM --component-option SEGMENTS=SEGVCM,SEGA,SEGB --set MONOMER(1)=VCM "
    "--set SEGMON(VCM)=SEGVCM --set FR_M(1).REACTION(TERM-COMB)=Yes --set FR_P(1).REACTION(TERM-COMB)=Yes --set NSIDERXNS=1 "
    "--set DISTRIBUTION=On --set NPOINTS=2",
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
    "BRAXOLCOOLER --connect IN_F=S1,S2",
    "STAGE --set NR=2 --set RTYPE=USER --connect FON=F1 --set ONS={F1}",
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

// The counts taken at -1, by type and name (an element's name without its key), with the reason.
struct LetThrough {
    const char* type;
    const char* count;
    const char* reason;
};
const LetThrough kLetThrough[] = {
    {"REBOILERZUK", "NINT", "a workspace size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NREAL", "a workspace size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NINTB", "a workspace size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NREALB", "a workspace size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NINTW", "a work size of the column's user routines that no equation of the reboiler reads"},
    {"REBOILERZUK", "NREALW", "a work size of the column's user routines that no equation of the reboiler reads"},
    {"STAGEZUK", "NINTW", "a work size that no equation or assignment of the petroleum stage uses (its routines get none)"},
    {"STAGEZUK", "NREALW", "a work size that no equation or assignment of the petroleum stage uses (its routines get none)"},
    {"STRIPPER", "NINTW", "the stripper's stages are petroleum stages, which use no work size"},
    {"STRIPPER", "NREALW", "the stripper's stages are petroleum stages, which use no work size"},
    {"TEEMIXER", "NC", "declared and registered, neither assigned nor read by any equation of the tee"},
    {"USERREACTION", "NCTYPE", "a cooling-type code the user routine reads; the routine, not the model, knows the codes it takes"},
    {"ZVENNA_USERREACTION", "NCTYPE", "a cooling-type code the user routine reads; the routine, not the model, knows the codes it takes"},
    {"ONDRIXDYNVOL", "NPTSMWD", "the flowsheet's number of points of the distribution, which the exchanger volume does not read"},
    {"EQL_VSECTION", "NODECOUNT", "the section built alone is a record of values: no model reads its node count"},
    {"EQL_VXLEN_ZVENNA_COOLANT1", "NODECOUNT",
     "the base library's domain places the coolant's nodes from its length and spacing; nothing reads a section's node count"},
    {"ZVENNA_COOLANT1", "NODECOUNT",
     "the base library's domain places the coolant's nodes from its length and spacing; nothing reads a section's node count"},
};

// Counts above the size of the list or table they count, each refused in one line naming it.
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
    {"PVC --components VCM,A,B --component-list Polymer=VCM,A,B --component-list Water=VCM,A,B --component-list DryPol=VCM,A,B "
     "--component-option POLY-ATT=ZMOM,SFLOW,SMOM --component-option SEGMENTS=SEGVCM,SEGA,SEGB --set MONOMER(1)=VCM "
     "--set SEGMON(VCM)=SEGVCM --set FR_M(1).REACTION(TERM-COMB)=Yes --set FR_P(1).REACTION(TERM-COMB)=Yes",
     "NSEGS", "4", "'B1.NSEGS' is 4, not 3: the number of segments (SEGMENTS)"},
    {"ZIEGLERNATTA4 --structure ZN1=ZNGLOBAL --set ZN=ZN1", "ZN1.NSITES", "16777217",
     "'ZN1.NSITES' is 16777217, above 16777216, the most elements a set of the host holds: the number of catalyst site types"},
    {"FREERADICAL2 --structure FR1=FRGLOBAL2 --set FR=FR1 --component-option POLY-ATT=ZMOM,SFLOW", "FR1.NGEL", "16777217",
     "'FR1.NGEL' is 16777217, above 16777216, the most elements a set of the host holds: the number of gel effect correlations"},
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
    std::string path;  // as a value's path: below B1, or from a structure given
    std::string name;  // the member's name, without a key
};

// The integer counts of `object` and of the objects beneath it, with paths that drop `prefix`.
void CountsOf(EQL_ModelType& top, const std::string& prefix, std::vector<Count>& out) {
    const auto note = [&](EQL_Containable& value, const std::string& path, const std::string& name) {
        if (dynamic_cast<EQL_INTEGERPARAMETER*>(&value) == nullptr || name.empty() || name[0] != 'N') return;
        out.push_back({path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path, name});
    };
    for (EQL_ModelType* m : inspect::ObjectTree(top)) {
        // A port's values are the stream's, of the base library's port type.
        if (dynamic_cast<EQL_PortTypeEx*>(m) != nullptr) continue;
        for (const auto& e : m->Properties()) {
            const std::string name = e.name.str();
            if (e.kind == EQL_PropertyEntry::Global) {
                // A flowsheet global is set through the link of the object that reads it.
                note(*static_cast<EQL_GlobalBase*>(e.object)->GlobalLink(), m->Path() + "." + name, name);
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

// Each configuration swept: a type's own (its defaults, or the first of the table that builds it),
// then the rest of the table.
std::vector<std::string> Configurations() {
    std::vector<std::string> out;
    std::set<std::string> configured;
    for (const char* c : kConfigurations) configured.insert(inspect::Upper(Words(c).front()));
    for (const std::string& type : inspect::FactoryTypes(KESTREL_LIBRARY_PATH))
        if (configured.count(type) == 0) out.push_back(type);
    out.insert(out.end(), std::begin(kConfigurations), std::end(kConfigurations));
    return out;
}

TEST(CountSweep, EveryCountAtMinusOneIsRefusedInOneLineOrLetThroughForItsReason) {
    std::map<std::pair<std::string, std::string>, const LetThrough*> letThrough;
    for (const LetThrough& l : kLetThrough) letThrough[{l.type, l.count}] = &l;
    std::set<std::pair<std::string, std::string>> seen;
    std::set<std::string> typesSwept;
    int refused = 0;
    for (const std::string& configuration : Configurations()) {
        SCOPED_TRACE(configuration);
        const inspect::Options o = OptionsOf(configuration);
        const std::string type = inspect::Upper(o.type);
        std::vector<Count> counts;
        try {
            auto fs = inspect::Build(o, type, LibraryOf(type), o.values.size(), true);
            const std::string prefix = inspect::kObject + ".";
            CountsOf(dynamic_cast<EQL_ModelType&>(fs->Object(inspect::kObject)), prefix, counts);
            for (const auto& [name, structureType] : o.structures) CountsOf(dynamic_cast<EQL_ModelType&>(fs->Object(name)), prefix, counts);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the configuration does not build: " << e.what();
            continue;
        }
        typesSwept.insert(type);
        for (const Count& c : counts) {
            const std::string error = Outcome(OptionsOf(configuration, {{c.path, "-1"}}));
            const auto let = letThrough.find({type, c.name});
            if (let != letThrough.end()) {
                seen.insert(let->first);
                EXPECT_EQ(error, "") << c.path << "=-1 is let through (" << let->second->reason << "), and refused";
                continue;
            }
            EXPECT_NE(error, "") << c.path << "=-1 builds";
            EXPECT_NE(error.find(c.name), std::string::npos) << c.path << "=-1: the error does not name it: " << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << c.path << "=-1: " << error;
            ++refused;
        }
    }
    for (const LetThrough& l : kLetThrough) EXPECT_TRUE(seen.count({l.type, l.count})) << l.type << " " << l.count << " was not swept";
    for (const std::string& type : inspect::FactoryTypes(KESTREL_LIBRARY_PATH)) EXPECT_TRUE(typesSwept.count(type)) << type;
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

}  // namespace count_sweep_test

// What every exported type is to the host, checked once for all types: the four exports, the
// container id and the ids it derives from, its holders in the catalogue, how it registers its
// properties (later through Construct as at once, the base's first, links and externals ahead of
// the rest) and what a copy assignment keeps. Each check runs over every row of the table below,
// as "Exported/TypeIdentity.<check>/<NAME>"; a type the library exports without a row fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "conformance/configurations.h"
#include "exports.h"
#include "frame/holders/flowsheet_globals.h"
#include "frame/instances/instances.h"
#include "models/column/condenser.h"
#include "models/column/condenserzuk.h"
#include "models/column/decanterqev.h"
#include "models/column/furnace.h"
#include "models/column/materialstreamqev.h"
#include "models/column/pack_flood.h"
#include "models/column/pumparound.h"
#include "models/column/reboilerzuk.h"
#include "models/column/refluxdrum.h"
#include "models/column/stage.h"
#include "models/column/stagezuk.h"
#include "models/column/stripper.h"
#include "models/column/thermosyphon.h"
#include "models/column/tray_flood.h"
#include "models/coolant/zvenna_coolant.h"
#include "models/coolant/zvenna_coolant1.h"
#include "models/coolant/zvenna_tcool.h"
#include "models/coolant/zvenna_tcool1.h"
#include "models/domain/distribution1drev.h"
#include "models/domain/domainrev.h"
#include "models/domain/lengthdomainrev.h"
#include "models/exchanger/ondrixside.h"
#include "models/exchanger/zondrixstream.h"
#include "models/exchanger_volume/ondrixdynvol.h"
#include "models/kinetics/customreaction.h"
#include "models/kinetics/lhhw.h"
#include "models/kinetics/powerlaw.h"
#include "models/kinetics/userreaction.h"
#include "models/kinetics/zvenna_userreaction.h"
#include "models/mixing/inletmixer.h"
#include "models/mixing/inletmixerfwd.h"
#include "models/pipe/bbh.h"
#include "models/pipe/pipe_cdp.h"
#include "models/pipe/pipe_cdp2.h"
#include "models/pipe/pipe_cdp3.h"
#include "models/pipe/pipe_int.h"
#include "models/pipe/pipe_int2.h"
#include "models/pipe/pipefittings.h"
#include "models/pipe/pipeprescalc.h"
#include "models/pipe/valtype.h"
#include "models/polymer/freeradical.h"
#include "models/polymer/freeradical2.h"
#include "models/polymer/frglobal.h"
#include "models/polymer/frglobal2.h"
#include "models/polymer/frmech.h"
#include "models/polymer/frmech2.h"
#include "models/polymer/polplug.h"
#include "models/polymer/polplugpde.h"
#include "models/polymer/pvc_freeradical.h"
#include "models/polymer/pvc_frmech.h"
#include "models/polymer/zieglernatta4.h"
#include "models/pvc_reactor/pvc.h"
#include "models/polymer/znglobal.h"
#include "models/pump/braxolcooler.h"
#include "models/pump/comprintegration.h"
#include "models/pump/comprperfcurve.h"
#include "models/pump/pumpperfcurve.h"
#include "models/reactor/reactorbase.h"
#include "models/reactor/reactorbase2.h"
#include "models/relief/firecalcs.h"
#include "models/relief/psv_base.h"
#include "models/relief/psv_diener.h"
#include "models/relief/psv_hemd.h"
#include "models/relief/psv_hems.h"
#include "models/relief/psv_hff.h"
#include "models/relief/psv_simple.h"
#include "models/relief/psv_specvolc.h"
#include "models/relief/psv_subcooled.h"
#include "models/relief/psv_sw.h"
#include "models/relief/psv_vap.h"
#include "models/tee/teemixer.h"
#include "models/tee/teesplitter.h"
#include "support/library_fixture.h"

namespace type_identity_test {

// One line per registration: name, description, direction, kind, host bases and where the registered
// object lies within its owner, so that two objects of one class compare line by line.
std::vector<std::string> Registrations(const EQL_Container& owner) {
    std::vector<std::string> lines;
    for (const auto& e : owner.Properties()) {
        const auto offset = reinterpret_cast<const char*>(e.object) - reinterpret_cast<const char*>(&owner);
        lines.push_back(e.name + " | " + e.description + " | direction " + std::to_string(static_cast<int>(e.direction)) + " | kind " +
                        std::to_string(static_cast<int>(e.kind)) + " | bases " + std::to_string(e.baseKinds) + " | at " +
                        std::to_string(offset));
    }
    return lines;
}

// What a copy assignment did, over the valued members the model registers itself.
struct CopyOutcome {
    int differedBefore = 0;  // members whose value the copy did not hold before the assignment
    int bookkeeping = 0;     // the source's group base, equation count and incidence count, summed
    int equations = 0;       // the equations the source's set-up pass counted, its base's included
};

// ---- the table ----

// A type as the host knows it: registered name, container id, and the class with its base. The
// class-bound checks are instantiated per row.
struct TypeRow {
    const char* type;
    const char* id;
    const char* baseId;  // the base class's container id
    const char* (*containerId)();
    std::vector<std::string> (*constructedAtOnce)();
    std::vector<std::string> (*constructedLater)(std::size_t& beforeConstruct);
    std::vector<std::string> (*baseConstructed)();
    CopyOutcome (*copyInto)(EQL_Type& source, const std::string& where);
    // Global links the type registers first, ahead of its links in name order (the column stage's
    // version link "KSVERSION").
    std::size_t leadingLinks = 0;
    // Whether the type registers properties of its own (the length domain registers only its base's).
    bool ownProperties = true;
};

template <class T>
std::vector<std::string> ConstructedAtOnce() {
    T object(true);
    return Registrations(object);
}

template <class T>
std::vector<std::string> ConstructedLater(std::size_t& beforeConstruct) {
    T object(false);
    beforeConstruct = object.Properties().size();
    object.Construct();
    return Registrations(object);
}

// The value a registration holds when it is a member of the library's model (not a link, not an
// external, not one of the host's generic model, whose component list stays each object's own).
EQL_VarParamProp* ModelValue(const EQL_PropertyEntry& e, std::size_t position, std::size_t hostEntries) {
    if (position < hostEntries || e.kind != EQL_PropertyEntry::Member) return nullptr;
    return dynamic_cast<EQL_VarParamProp*>(e.object);
}

// Assigns `source` to a fresh object: the bookkeeping integers and every value the model registers
// come across; the copy's registrations stay its own members.
template <class T>
CopyOutcome CopyInto(EQL_Type& built, const std::string& where) {
    auto& source = dynamic_cast<T&>(built);
    const std::size_t host = EQL_GENERICMODEL(true).Properties().size();
    T copy(true);
    std::vector<const EQL_Containable*> own;
    for (const auto& e : copy.Properties()) own.push_back(e.object);
    const auto& from = source.Properties();
    const auto& to = copy.Properties();
    EXPECT_EQ(from.size(), to.size()) << where;
    const std::size_t n = std::min(from.size(), to.size());
    // Every real the model registers takes a value of its own, so that each must come across.
    int distinct = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (auto* value = ModelValue(from[i], i, host); value != nullptr && value->v().ValueType() == ZQValue::VT_Real)
            value->SetCurrentValue(1000.25 + distinct++);
    CopyOutcome outcome;
    for (std::size_t i = 0; i < n; ++i) {
        const auto *a = ModelValue(from[i], i, host), *b = ModelValue(to[i], i, host);
        if (a != nullptr && b != nullptr) outcome.differedBefore += a->v() != b->v();
    }

    // The copy's integers differ from the source's before, so that even a source whose equation
    // passes counted nothing shows whether they come across.
    copy.m_groupBase = source.m_groupBase + 1;
    copy.m_localEqnCount = source.m_localEqnCount + 1;
    copy.m_localNzCount = source.m_localNzCount + 1;
    copy = source;

    EXPECT_EQ(copy.m_groupBase, source.m_groupBase) << where;
    EXPECT_EQ(copy.m_localEqnCount, source.m_localEqnCount) << where;
    EXPECT_EQ(copy.m_localNzCount, source.m_localNzCount) << where;
    outcome.bookkeeping = source.m_groupBase + source.m_localEqnCount + source.m_localNzCount;
    outcome.equations = static_cast<int>(eqx::EquationSet(source).Equations().size());
    EXPECT_EQ(copy.Properties().size(), own.size()) << where;
    for (std::size_t i = 0; i < std::min(own.size(), copy.Properties().size()); ++i)
        EXPECT_EQ(copy.Properties()[i].object, own[i]) << where << ": " << copy.Properties()[i].name << " is no longer the copy's own";
    for (std::size_t i = 0; i < n; ++i) {
        const auto *a = ModelValue(from[i], i, host), *b = ModelValue(to[i], i, host);
        if (a == nullptr || b == nullptr) continue;
        EXPECT_TRUE(b->v() == a->v()) << where << ": " << to[i].name << " is " << b->v().ToText() << ", copied from " << a->v().ToText();
    }
    return outcome;
}

template <class T, class Base>
TypeRow Row(const char* type, const char* id, std::size_t leadingLinks = 0, bool ownProperties = true) {
    static_assert(std::is_base_of_v<Base, T>);
    return {type,
            id,
            Base::EQL_ContainerId(),
            &T::EQL_ContainerId,
            &ConstructedAtOnce<T>,
            &ConstructedLater<T>,
            &ConstructedAtOnce<Base>,
            &CopyInto<T>,
            leadingLinks,
            ownProperties};
}

const std::vector<TypeRow>& Types() {
    static const std::vector<TypeRow> rows = {
        Row<EQL_INLETMIXERFWD, EQL_GENERICMODEL>("INLETMIXERFWD", "Model INLETMIXERFWD\tV8.0"),
        Row<EQL_INLETMIXER, EQL_GENERICMODEL>("INLETMIXER", "Model INLETMIXER\tV8.0"),
        Row<EQL_REACTORBASE, EQL_INLETMIXERFWD>("REACTORBASE", "Model REACTORBASE\tV8.0"),
        Row<EQL_REACTORBASE2, EQL_INLETMIXERFWD>("REACTORBASE2", "Model REACTORBASE2\tV8.0"),
        Row<EQL_BRAXOLCOOLER, EQL_INLETMIXERFWD>("BRAXOLCOOLER", "Model BRAXOLCOOLER\tV8.0"),
        Row<EQL_CUSTOMREACTION, EQL_GENERICMODEL>("CUSTOMREACTION", "Model CUSTOMREACTION\tV8.0"),
        Row<EQL_POWERLAW, EQL_GENERICMODEL>("POWERLAW", "Model POWERLAW\tV8.0"),
        Row<EQL_LHHW, EQL_GENERICMODEL>("LHHW", "Model LHHW\tV8.0"),
        Row<EQL_USERREACTION, EQL_GENERICMODEL>("USERREACTION", "Model USERREACTION\tV8.0"),
        Row<EQL_ZVENNA_USERREACTION, EQL_GENERICMODEL>("ZVENNA_USERREACTION", "Model ZVENNA_USERREACTION\tV8.0"),
        Row<EQL_CONDENSER, EQL_GENERICMODEL>("CONDENSER", "Model CONDENSER\tV8.0"),
        Row<EQL_CONDENSERZUK, EQL_GENERICMODEL>("CONDENSERZUK", "Model CONDENSERZUK\tV8.0"),
        Row<EQL_THERMOSYPHON, EQL_GENERICMODEL>("THERMOSYPHON", "Model THERMOSYPHON\tV8.0"),
        Row<EQL_MATERIALSTREAMQEV, EQL_GENERICSTREAM>("MATERIALSTREAMQEV", "Model MATERIALSTREAMQEV\tV8.0"),
        Row<EQL_STAGE, EQL_GENERICMODEL>("STAGE", "Model STAGE\tV8.0", 1),
        Row<EQL_TRAY_FLOOD, EQL_GENERICMODEL>("TRAY_FLOOD", "Model TRAY_FLOOD\tV8.0"),
        Row<EQL_PACK_FLOOD, EQL_GENERICMODEL>("PACK_FLOOD", "Model PACK_FLOOD\tV8.0"),
        Row<EQL_STAGEZUK, EQL_GENERICMODEL>("STAGEZUK", "Model STAGEZUK\tV8.0", 30),
        Row<EQL_PUMPAROUND, EQL_GENERICMODEL>("PUMPAROUND", "Model PUMPAROUND\tV8.0"),
        Row<EQL_FURNACE, EQL_GENERICMODEL>("FURNACE", "Model FURNACE\tV8.0"),
        Row<EQL_REFLUXDRUM, EQL_GENERICMODEL>("REFLUXDRUM", "Model REFLUXDRUM\tV8.0"),
        Row<EQL_DECANTERQEV, EQL_GENERICMODEL>("DECANTERQEV", "Model DECANTERQEV\tV8.0"),
        Row<EQL_REBOILERZUK, EQL_GENERICMODEL>("REBOILERZUK", "Model REBOILERZUK\tV8.0", 30),
        Row<EQL_STRIPPER, EQL_GENERICMODEL>("STRIPPER", "Model STRIPPER\tV8.0", 7),
        Row<EQL_DOMAINREV, EQL_GENERICMODEL>("DOMAINREV", "Model DOMAINREV\tV8.0"),
        Row<EQL_LENGTHDOMAINREV, EQL_DOMAINREV>("LENGTHDOMAINREV", "Model LENGTHDOMAINREV\tV8.0", 0, false),
        Row<EQL_DISTRIBUTION1DREV, EQL_GENERICMODEL>("DISTRIBUTION1DREV", "Model DISTRIBUTION1DREV\tV8.0"),
        Row<EQL_ZVENNA_TCOOL1, EQL_GENERICMODEL>("ZVENNA_TCOOL1", "Model ZVENNA_TCOOL1\tV8.0"),
        Row<EQL_ZVENNA_TCOOL, EQL_GENERICMODEL>("ZVENNA_TCOOL", "Model ZVENNA_TCOOL\tV8.0"),
        Row<EQL_ZVENNA_COOLANT, EQL_GENERICMODEL>("ZVENNA_COOLANT", "Model ZVENNA_COOLANT\tV8.0"),
        Row<EQL_ZVENNA_COOLANT1, EQL_GENERICMODEL>("ZVENNA_COOLANT1", "Model ZVENNA_COOLANT1\tV8.0"),
        Row<EQL_EQL_VXLEN_ZVENNA_COOLANT1, EQL_DOMAIN>("EQL_VXLEN_ZVENNA_COOLANT1", "Model EQL_VXLEN_ZVENNA_COOLANT1\tV8.0", 0, false),
        Row<EQL_EQL_VSECTION, EQL_SECTIONDATAMODEL>("EQL_VSECTION", "Model EQL_VSECTION\tV8.0", 0, false),
        Row<EQL_EQL_VP_ZVENNA_COOLANT1, EQL_DISTRIBUTION1D>("EQL_VP_ZVENNA_COOLANT1", "Model EQL_VP_ZVENNA_COOLANT1\tV8.0", 0, false),
        Row<EQL_EQL_VH_ZVENNA_COOLANT1, EQL_DISTRIBUTION1D>("EQL_VH_ZVENNA_COOLANT1", "Model EQL_VH_ZVENNA_COOLANT1\tV8.0", 0, false),
        Row<EQL_EQL_VFH_ZVENNA_COOLANT1, EQL_DISTRIBUTION1D>("EQL_VFH_ZVENNA_COOLANT1", "Model EQL_VFH_ZVENNA_COOLANT1\tV8.0", 0, false),
        Row<EQL_EQL_VFC_ZVENNA_COOLANT1, EQL_DISTRIBUTION1D>("EQL_VFC_ZVENNA_COOLANT1", "Model EQL_VFC_ZVENNA_COOLANT1\tV8.0", 0, false),
        Row<EQL_PIPEPRESCALC, EQL_GENERICMODEL>("PIPEPRESCALC", "Model PIPEPRESCALC\tV8.0", 6),
        Row<EQL_BBH, EQL_GENERICMODEL>("BBH", "Model BBH\tV8.0"),
        Row<EQL_VALTYPE, EQL_GENERICMODEL>("VALTYPE", "Model VALTYPE\tV8.0"),
        Row<EQL_PIPEFITTINGS, EQL_GENERICMODEL>("PIPEFITTINGS", "Model PIPEFITTINGS\tV8.0"),
        Row<EQL_PIPE_INT, EQL_GENERICMODEL>("PIPE_INT", "Model PIPE_INT\tV8.0", 21),
        Row<EQL_PIPE_CDP2, EQL_GENERICMODEL>("PIPE_CDP2", "Model PIPE_CDP2\tV8.0", 14),
        Row<EQL_PIPE_CDP, EQL_GENERICMODEL>("PIPE_CDP", "Model PIPE_CDP\tV8.0", 14),
        Row<EQL_TEESPLITTER, EQL_GENERICMODEL>("TEESPLITTER", "Model TEESPLITTER\tV8.0", 38),
        Row<EQL_TEEMIXER, EQL_GENERICMODEL>("TEEMIXER", "Model TEEMIXER\tV8.0", 38),
        Row<EQL_PUMPPERFCURVE, EQL_GENERICMODEL>("PUMPPERFCURVE", "Model PUMPPERFCURVE\tV8.0", 1),
        Row<EQL_COMPRPERFCURVE, EQL_GENERICMODEL>("COMPRPERFCURVE", "Model COMPRPERFCURVE\tV8.0"),
        Row<EQL_COMPRINTEGRATION, EQL_GENERICMODEL>("COMPRINTEGRATION", "Model COMPRINTEGRATION\tV8.0"),
        Row<EQL_FIRECALCS, EQL_GENERICMODEL>("FIRECALCS", "Model FIRECALCS\tV8.0"),
        Row<EQL_PIPE_INT2, EQL_GENERICMODEL>("PIPE_INT2", "Model PIPE_INT2\tV8.0", 21),
        Row<EQL_PIPE_CDP3, EQL_GENERICMODEL>("PIPE_CDP3", "Model PIPE_CDP3\tV8.0", 14),
        Row<EQL_ONDRIXSIDE, EQL_GENERICMODEL>("ONDRIXSIDE", "Model ONDRIXSIDE\tV8.0", 9),
        Row<EQL_ZONDRIXSTREAM, EQL_GENERICMODEL>("ZONDRIXSTREAM", "Model ZONDRIXSTREAM\tV8.0", 10),
        Row<EQL_ONDRIXDYNVOL, EQL_GENERICMODEL>("ONDRIXDYNVOL", "Model ONDRIXDYNVOL\tV8.0"),
        Row<EQL_PSV_SIMPLE, EQL_GENERICMODEL>("PSV_SIMPLE", "Model PSV_SIMPLE\tV8.0"),
        Row<EQL_PSV_VAP, EQL_GENERICMODEL>("PSV_VAP", "Model PSV_VAP\tV8.0"),
        Row<EQL_PSV_SUBCOOLED, EQL_GENERICMODEL>("PSV_SUBCOOLED", "Model PSV_SUBCOOLED\tV8.0"),
        Row<EQL_PSV_SW, EQL_GENERICMODEL>("PSV_SW", "Model PSV_SW\tV8.0"),
        Row<EQL_PSV_HEMD, EQL_GENERICMODEL>("PSV_HEMD", "Model PSV_HEMD\tV8.0"),
        Row<EQL_PSV_HFF, EQL_GENERICMODEL>("PSV_HFF", "Model PSV_HFF\tV8.0"),
        Row<EQL_PSV_SPECVOLC, EQL_GENERICMODEL>("PSV_SPECVOLC", "Model PSV_SPECVOLC\tV8.0"),
        Row<EQL_PSV_HEMS, EQL_GENERICMODEL>("PSV_HEMS", "Model PSV_HEMS\tV8.0"),
        Row<EQL_PSV_DIENER, EQL_GENERICMODEL>("PSV_DIENER", "Model PSV_DIENER\tV8.0"),
        Row<EQL_PSV_BASE, EQL_GENERICMODEL>("PSV_BASE", "Model PSV_BASE\tV8.0", 26),
        Row<EQL_ZNGLOBAL, EQL_GENERICSTRUCTURE>("ZNGLOBAL", "Structure ZNGLOBAL\tV8.0"),
        Row<EQL_FRGLOBAL, EQL_GENERICSTRUCTURE>("FRGLOBAL", "Structure FRGLOBAL\tV8.0"),
        Row<EQL_FRGLOBAL2, EQL_GENERICSTRUCTURE>("FRGLOBAL2", "Structure FRGLOBAL2\tV8.0"),
        Row<EQL_ZIEGLERNATTA4, EQL_GENERICMODEL>("ZIEGLERNATTA4", "Model ZIEGLERNATTA4\tV8.0"),
        Row<EQL_FRMECH, EQL_GENERICMODEL>("FRMECH", "Model FRMECH\tV8.0"),
        Row<EQL_FREERADICAL, EQL_GENERICMODEL>("FREERADICAL", "Model FREERADICAL\tV8.0"),
        Row<EQL_POLPLUG, EQL_GENERICMODEL>("POLPLUG", "Model POLPLUG\tV8.0"),
        Row<EQL_FREERADICAL2, EQL_GENERICMODEL>("FREERADICAL2", "Model FREERADICAL2\tV8.0"),
        Row<EQL_POLPLUGPDE, EQL_GENERICMODEL>("POLPLUGPDE", "Model POLPLUGPDE\tV8.0"),
        Row<EQL_PVC_FREERADICAL, EQL_GENERICMODEL>("PVC_FREERADICAL", "Model PVC_FREERADICAL\tV8.0"),
        Row<EQL_PVC_FRMECH, EQL_GENERICMODEL>("PVC_FRMECH", "Model PVC_FRMECH\tV8.0"),
        Row<EQL_FRMECH2, EQL_GENERICMODEL>("FRMECH2", "Model FRMECH2\tV8.0"),
        Row<EQL_PVC, EQL_GENERICMODEL>("PVC", "Model PVC\tV8.0", 12),
    };
    return rows;
}

// The ids a type derives from beyond its own: its base's, then the base's bases' through the table
// (the last, a host base such as the generic model, has no row).
std::vector<std::string> AncestorIds(const TypeRow& row) {
    std::vector<std::string> ids;
    for (const char* base = row.baseId; base != nullptr;) {
        ids.push_back(base);
        const char* next = nullptr;
        for (const auto& other : Types())
            if (std::string(other.id) == base) next = other.baseId;
        base = next;
    }
    return ids;
}

// An exported symbol of the library, as the host finds it.
template <class T>
T* Exported(const std::string& symbol) {
    (void)Kestrel51Version();  // keeps the library loaded
    return reinterpret_cast<T*>(dlsym(RTLD_DEFAULT, symbol.c_str()));
}

std::string Lower(std::string text) {
    for (auto& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}
std::string Upper(std::string text) {
    for (auto& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// How a row shows in a test's output.
void PrintTo(const TypeRow& row, std::ostream* os) { *os << row.type; }

class TypeIdentity : public ::testing::TestWithParam<TypeRow> {};

INSTANTIATE_TEST_SUITE_P(Exported, TypeIdentity, ::testing::ValuesIn(Types()),
                         [](const ::testing::TestParamInfo<TypeRow>& info) { return std::string(info.param.type); });

// ---- the checks ----

TEST_P(TypeIdentity, ExportsItsFactoryPropertyInfoCompatibilityAndJacobianData) {
    const TypeRow& row = GetParam();
    const std::string name = row.type;
    kt::Factory factory = kt::FactoryOf(name);
    ASSERT_NE(factory, nullptr) << name << "Factory";
    EQL_Type* made = factory();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->RefCount(), 1u);  // the caller's reference
    EXPECT_NE(dynamic_cast<EQL_ModelType*>(made), nullptr);
    EXPECT_STREQ(made->EQL_DefaultDESCRIPTION(), row.id);
    EXPECT_FALSE(dynamic_cast<EQL_Container&>(*made).Properties().empty());  // made constructed
    made->Release();

    auto* info = Exported<int*()>(name + "PropertyInfo");
    ASSERT_NE(info, nullptr) << name << "PropertyInfo";
    EXPECT_NE(info(), nullptr);
    const int* compatibility = Exported<const int>("_Compatibility" + name);
    ASSERT_NE(compatibility, nullptr) << "_Compatibility" << name;
    EXPECT_EQ(compatibility[0], 6);
    EXPECT_EQ(compatibility[1], 0);
    const int* jacobianData = Exported<const int>("_JacData" + name);
    ASSERT_NE(jacobianData, nullptr) << "_JacData" << name;
    EXPECT_EQ(jacobianData[0], 0);  // the number of entries that follow
}

TEST_P(TypeIdentity, ContainerIdAndDefaultDescription) {
    const TypeRow& row = GetParam();
    EXPECT_STREQ(row.containerId(), row.id);
    kt::Built b(row.type, {"A"});
    EXPECT_STREQ(b.object->EQL_DefaultDESCRIPTION(), row.id);
}

TEST_P(TypeIdentity, DerivesFromItsOwnIdAndItsBasesOnly) {
    const TypeRow& row = GetParam();
    kt::Built b(row.type, {"A"});
    EQL_Type& m = *b.object;
    std::string alternating = row.id;
    for (std::size_t i = 0; i < alternating.size(); i += 2)
        alternating[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(alternating[i])));
    for (const std::string& own : {std::string(row.id), Lower(row.id), Upper(row.id), alternating})
        EXPECT_TRUE(m.ContainerDerivesFrom(own.c_str())) << own;
    const std::vector<std::string> ancestors = AncestorIds(row);
    for (const auto& id : ancestors) EXPECT_TRUE(m.ContainerDerivesFrom(id.c_str())) << id;
    // The id must match whole: without its version it names nothing.
    const std::string id = row.id;
    EXPECT_FALSE(m.ContainerDerivesFrom(id.substr(0, id.find('\t')).c_str()));
    for (const auto& other : Types()) {
        if (other.id == id || std::find(ancestors.begin(), ancestors.end(), other.id) != ancestors.end()) continue;
        EXPECT_FALSE(m.ContainerDerivesFrom(other.id)) << other.id;
    }
}

TEST_P(TypeIdentity, ConstructingLaterRegistersWhatConstructingAtOnceDoes) {
    const TypeRow& row = GetParam();
    std::size_t beforeConstruct = 0;
    const std::vector<std::string> later = row.constructedLater(beforeConstruct);
    EXPECT_EQ(beforeConstruct, 0u) << "constructed with false, it registers nothing";
    EXPECT_EQ(later, row.constructedAtOnce());
}

TEST_P(TypeIdentity, RegistersTheBasesPropertiesFirstThenItsOwnEachOnce) {
    const TypeRow& row = GetParam();
    const std::vector<std::string> all = row.constructedAtOnce();
    const std::vector<std::string> base = row.baseConstructed();
    if (!row.ownProperties) {
        EXPECT_EQ(all, base);
        return;
    }
    ASSERT_GT(all.size(), base.size());
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(base.size())), base);
    std::map<std::string, int> times;
    for (const auto& line : all) ++times[Upper(line.substr(0, line.find(" | ")))];
    for (const auto& [name, n] : times) EXPECT_EQ(n, 1) << name << " is registered " << n << " times";
}

TEST_P(TypeIdentity, RegistersItsGlobalLinksThenItsExternalsInRegistrationOrder) {
    const TypeRow& row = GetParam();
    kt::Built b(row.type, {"A"});
    const auto& entries = dynamic_cast<EQL_Container&>(*b.object).Properties();
    const std::size_t own = row.baseConstructed().size();
    ASSERT_GE(entries.size(), own + row.leadingLinks);
    for (std::size_t i = own; i < own + row.leadingLinks; ++i) EXPECT_EQ(entries[i].kind, EQL_PropertyEntry::Global) << entries[i].name;
    EXPECT_EQ(kestrel::RegistrationOrderProblem(entries, own + row.leadingLinks), "");
}

TEST_P(TypeIdentity, HasOneExternalAndOneVirtualHolderInTheCatalogue) {
    const std::string cls = std::string("EQL_") + GetParam().type;
    std::map<std::string, int> entries;
    for (const auto& e : kestrel::Catalogue()) ++entries[std::string(e.templateName) + "<" + e.argument + ">"];
    EXPECT_EQ(entries["EQL_External<" + cls + ">"], 1) << cls;
    EXPECT_EQ(entries["EQL_Virtual<" + cls + ">"], 1) << cls;
}

// In every configuration of the conformance table: the copy takes the values and the counts of the
// equation passes, and keeps its own registrations.
TEST_P(TypeIdentity, CopyAssignmentKeepsTheBookkeepingAndTheValues) {
    const TypeRow& row = GetParam();
    int configurations = 0, differed = 0, bookkeeping = 0, equations = 0;
    for (const auto& c : kt::Configurations()) {
        if (c.type != row.type) continue;
        ++configurations;
        auto b = kt::Build(c);
        const CopyOutcome outcome = row.copyInto(*b->object, kt::TestName(c));
        differed += outcome.differedBefore;
        bookkeeping += outcome.bookkeeping;
        equations += outcome.equations;
    }
    ASSERT_GT(configurations, 0) << row.type << " has no row in the conformance table";
    // The copies had something to take: values always, and the counts of the equation passes
    // wherever the type has equations (the bookkeeping integers are checked per copy above).
    EXPECT_GT(differed, 0);
    if (equations > 0) {
        EXPECT_GT(bookkeeping, 0);
    }
}

TEST(TypeIdentity, EveryExportedTypeHasARow) {
    std::set<std::string> rows;
    for (const auto& row : Types()) rows.insert(row.type);
    const auto exported = inspect::FactoryTypes(KESTREL_LIBRARY_PATH);
    EXPECT_FALSE(exported.empty());
    for (const auto& type : exported) EXPECT_TRUE(rows.count(type)) << type << " is exported but has no row in the identity table";
    for (const auto& type : rows)
        EXPECT_TRUE(std::find(exported.begin(), exported.end(), type) != exported.end()) << type << " has a row but is not exported";
}

}  // namespace type_identity_test

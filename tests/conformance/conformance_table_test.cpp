// Every exported type, in every configuration of the table: counting agrees with emission (counts,
// groups, incidence order, indices), every program parses, every procedure call passes the call-site
// id its type's table gives it, the object builds through the host, what it assigns, its groups
// and its calls' modes, flags and arguments are those of its reviewed record, and an object that
// keeps polymer scales has each attribute's scale its own units.
// Each row is a test of its own, named after its type and what it varies:
// "Rows/ConformanceTable.Row/REACTORBASE_CSTR_VaporLiquid_PressureDriven".
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "conformance/attribute_scales.h"
#include "conformance/configurations.h"
#include "conformance/records.h"
#include "exports.h"
#include "support/library_fixture.h"

namespace conformance_table_test {

// The rows, read once: listing the tests builds nothing.
const std::vector<kt::Configuration>& Rows() {
    static const std::vector<kt::Configuration> rows = kt::Configurations();
    return rows;
}

// The test name of each row. Two rows of the same name would stop every test from registering, so a
// repeated name takes the row's position as a suffix here and EveryRowHasANameOfItsOwn fails.
const std::vector<std::string>& RowNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::set<std::string> taken;
        for (const auto& row : Rows()) {
            std::string name = kt::TestName(row);
            if (!taken.insert(name).second) name += "_row" + std::to_string(out.size());
            out.push_back(name);
        }
        return out;
    }();
    return names;
}

// The registered name of an object's type: "STAGE" for "Model STAGE\tV8.0".
std::string TypeOf(const EQL_ModelType& m) {
    std::string id = m.EQL_DefaultDESCRIPTION();
    if (id.rfind("Model ", 0) == 0) id.erase(0, 6);
    return id.substr(0, id.find('\t'));
}

// Each procedure equation of the object carries the call-site id that its type's table gives its call.
void ExpectCallSites(const EQL_ModelType& m, const eqx::EquationSet& set) {
    const std::string type = TypeOf(m);
    const kt::CallSites* sites = kt::CallSitesOf(type);
    for (const auto& e : set.Equations()) {
        const auto* call = dynamic_cast<const EQL_ProcedureEquationType*>(e.object);
        if (call == nullptr) continue;
        // A name that calls of two routines share is listed with its routine ("name routine").
        const std::string byRoutine = std::string(call->CallName()) + " " + call->Binding()->ProcedureName();
        const std::string key = sites != nullptr && sites->count(byRoutine) != 0 ? byRoutine : call->CallName();
        if (sites == nullptr || sites->count(key) == 0) {
            ADD_FAILURE() << set.Where(e) << ": the call sites of " << type << " list no call " << call->CallName();
            continue;
        }
        EXPECT_EQ(call->CallSiteId(), sites->at(key)) << set.Where(e) << ": the call-site id of " << type;
    }
}

// Whether the program holds a list of no items (a sum over no feeds), which is zero by definition.
bool HasEmptyList(const eqx::Program& p) {
    for (size_t i = 0; i + 1 < p.tokens.size(); ++i)
        if (p.tokens[i].kind == eqx::Token::Op && eqx::OperatorArity(p.tokens[i].op) == eqx::kListArity &&
            p.tokens[i + 1].kind == eqx::Token::Op && p.tokens[i + 1].op == EOp_EndList)
            return true;
    return false;
}

// No equation's residual is zero wherever its operands are: an equation that reads one operand where
// it meant another can collapse to `X - X` (a tie reading one side twice), which holds at every
// point and so passes every check made at a consistent point. At a few points where every real and
// integer operand of the object's equations has a value of its own, each equation must show a
// residual other than zero once; a routine's equations and those summing over no items are left out.
// The values the object is left with are those of the last point.
void ExpectNoResidualIsZeroEverywhere(const eqx::EquationSet& set) {
    std::vector<EQL_VarParam*> operands;
    std::set<EQL_VarParam*> seen;
    auto add = [&](const std::vector<eqx::Token>& tokens) {
        for (const auto& t : tokens)
            if (t.kind == eqx::Token::Var && t.var != nullptr && seen.insert(t.var).second) {
                const auto kind = t.var->v().ValueType();
                if (kind == ZQValue::VT_Real || kind == ZQValue::VT_Integer) operands.push_back(t.var);
            }
    };
    for (const auto& e : set.Equations()) add(e.program.tokens);
    for (const auto& c : set.Conditionals()) add(c.condition.tokens);
    const auto& eqs = set.Equations();
    std::vector<bool> shown(eqs.size(), false);
    for (size_t i = 0; i < eqs.size(); ++i) shown[i] = eqs[i].IsProcedure() || HasEmptyList(eqs[i].program);
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> value(0.7, 2.9);
    for (int point = 0; point < 3; ++point) {
        for (EQL_VarParam* v : operands)
            v->SetCurrentValue(v->v().ValueType() == ZQValue::VT_Real ? value(random) : std::floor(3 * value(random)));
        for (size_t i = 0; i < eqs.size(); ++i) {
            if (shown[i]) continue;
            try {
                shown[i] = eqx::Residual(set, static_cast<int>(i)) != 0.0;
            } catch (const std::exception&) {
                shown[i] = true;  // not to be evaluated at such a point: no verdict
            }
        }
    }
    for (size_t i = 0; i < eqs.size(); ++i)
        if (!shown[i]) ADD_FAILURE() << set.Where(eqs[i]) << ": the residual is zero at every point, whatever its operands";
}

class ConformanceTable : public ::testing::TestWithParam<kt::Configuration> {};

TEST_P(ConformanceTable, Row) {
    const kt::Configuration& c = GetParam();
    try {
        std::unique_ptr<kt::Built> b;
        kt::RecordTexts record;
        {
            const kt::HeardAssignments heard;
            b = kt::Build(c);
            record = kt::RecordOf(heard, b->fs);
        }
        // Its assignments, groups and calls as reviewed (conformance/records.h).
        for (const auto& difference : kt::CompareRecord(kt::TestName(c), record)) ADD_FAILURE() << difference;
        int objects = 0;
        for (EQL_ModelType* m : b->fs.ModelObjects()) {
            ++objects;
            for (const auto& finding : eqx::CheckConformance(*m)) ADD_FAILURE() << finding;
            eqx::EquationSet set(*m);
            for (const auto& e : set.Equations()) {
                if (!e.IsProcedure()) {
                    EXPECT_TRUE(e.program.Parses()) << set.Where(e) << ": " << e.program.error;
                }
            }
            for (const auto& k : set.Conditionals()) EXPECT_TRUE(k.condition.Parses()) << set.Where(k) << ": " << k.condition.error;
            ExpectCallSites(*m, set);
        }
        EXPECT_GT(objects, 0);
        // Last: they give the operands values of their own.
        for (EQL_ModelType* m : b->fs.ModelObjects()) {
            SCOPED_TRACE(m->Path());
            kt::ExpectEachAttributeInOtherUnits(*m);
        }
        for (EQL_ModelType* m : b->fs.ModelObjects()) ExpectNoResidualIsZeroEverywhere(eqx::EquationSet(*m));
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ConformanceTable, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<kt::Configuration>& info) { return RowNames()[info.index]; });

TEST(ConformanceTable, EveryRowHasANameOfItsOwn) {
    std::map<std::string, std::string> seen;  // test name -> the row that took it
    for (const auto& row : Rows()) {
        const std::string name = kt::TestName(row);
        const std::string label = row.type + " (" + row.label + ")";
        auto [at, added] = seen.emplace(name, label);
        EXPECT_TRUE(added) << label << " and " << at->second << " are both named " << name;
    }
}

// The kinetics, the reactor and the tees that keep polymer scales have their equations checked with
// each attribute in other units, in the first row of each.
TEST(ConformanceTable, EachTypeThatKeepsScalesHasItsUnitsChecked) {
    for (const char* type : {"FRMECH", "FRMECH2", "PVC_FRMECH", "ZIEGLERNATTA4", "PVC", "TEEMIXER", "TEESPLITTER"}) {
        SCOPED_TRACE(type);
        int checked = 0;
        for (const auto& row : Rows()) {
            if (row.type != type || checked > 0) continue;
            auto b = kt::Build(row);
            for (EQL_ModelType* m : b->fs.ModelObjects())
                if (TypeOf(*m) == type) checked += kt::ExpectEachAttributeInOtherUnits(*m);
        }
        EXPECT_GT(checked, 0);
    }
}

// A record whose row the table no longer has would go unchecked.
TEST(ConformanceTable, EveryRecordBelongsToARow) {
    const std::set<std::string> rows(RowNames().begin(), RowNames().end());
    for (const auto& row : kt::RecordedRows()) EXPECT_TRUE(rows.count(row)) << "tests/conformance/records.txt names no row " << row;
}

TEST(ConformanceTable, EveryExportedTypeHasAConfiguration) {
    std::set<std::string> covered;
    for (const auto& c : Rows())
        if (c.make == nullptr) covered.insert(c.type);  // rows made by their own factory are no library types
    auto exported = inspect::FactoryTypes(KESTREL_LIBRARY_PATH);
    EXPECT_FALSE(exported.empty());
    for (const auto& type : exported) EXPECT_TRUE(covered.count(type)) << type << " is exported but not in the conformance table";
    for (const auto& type : covered) EXPECT_NE(kt::FactoryOf(type), nullptr) << type << " is in the table but not exported";
}

}  // namespace conformance_table_test

/*
 * Reports on model objects as aligned text or as JSON. Collect makes one Collector for each object
 * reported, and its constructor reads the values, equations, conditions and procedure calls into
 * plain rows; the two writers then format those rows and add the paths and component lists. The
 * order of the collectors matters: an object comes directly before its subtree, and JsonObject
 * rebuilds the nesting from that order and the recorded parents. Within a collector, rows refer to
 * each other by position, so the row vectors must keep the order of the equation set. WholeReport
 * runs a writer into memory, so a failure leaves no partial report.
 */
#include "report.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "eqxexp/conformance.h"
#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"
#include "eqxexp/printing.h"
#include "eqxexp/procedure.h"
#include "errors.h"
#include "text.h"

namespace inspect {

namespace {

// The fields hold finished text. An empty `spec` means that the value is not a variable, and the
// writers then leave the specification out.
struct PropertyRow {
    std::string path;
    std::string value;
    std::string spec;    // variables only
    std::string origin;  // where the value came from
    std::string description;
};

// `id` is the row's position in the equation set and in Collector::equations. A non-empty
// `residualError` means the residual could not be evaluated and `residual` is merely its initial
// 0. `conditional` is an index into the conditions, negative outside an IF; `branch` 0 is THEN.
struct EquationRow {
    int id = 0;
    std::string name;
    int index = 0;
    int group = 0;
    std::string infix;
    double residual = 0.0;
    std::string residualError;
    bool active = true;
    int conditional = -1;
    int branch = -1;
};

// Stored in the order of the set's Conditionals(), so that an Item's id or an EquationRow's
// `conditional` indexes the vector directly.
struct ConditionRow {
    std::string name;
    int depth = 0;
    int savedIndex = 0;
    std::string infix;
    bool holds = false;
    int parent = -1;
};

// An input or output a procedure call passes: an element, with its path, its value when the report
// was made and, for a variable, its specification; or a constant passed by value.
struct ArgumentRow {
    bool byValue = false;
    std::string path;
    std::string value;
    std::string spec;
};

// One procedure call of the object's equations, its inputs and outputs in the order the call
// passed them.
struct CallRow {
    std::string name;
    int site = 0;
    int mode = 0;
    int group = 0;
    std::string routine;
    std::string library;
    std::vector<ArgumentRow> inputs;
    std::vector<ArgumentRow> outputs;
};

// `equations` comes from the results the object recorded, not from the number of rows, and an
// empty `findings` is what the writers report as conforming.
struct Summary {
    int equations = 0;
    int variables = 0;
    int fixed = 0;
    std::vector<std::string> findings;
};

// A number of the report's own (a residual, the time, a constant passed by value): twelve significant
// digits in the shortest form, with an exponent where they would not fit ("1.23456789012e+15").
std::string Number(double v) {
    std::ostringstream os;
    // The default notation drops trailing zeros: 2.0 gives "2" and 1.0/3 gives "0.333333333333".
    os << std::setprecision(12) << v;
    return os.str();
}

// Leaving out a default case lets the compiler warn when an enumerator is added; a value outside
// the listed ones falls through to "?".
const char* SpecName(EQL_SpecType s) {
    switch (s) {
        case EQL_SpecType_Free: return "Free";
        case EQL_SpecType_Initial: return "Initial";
        case EQL_SpecType_Fixed: return "Fixed";
        case EQL_SpecType_RateInitial: return "RateInitial";
    }
    return "?";
}

// A snapshot of one object: the constructor does all the gathering and the writers read the
// members afterwards. It keeps references to the input and the object, so both have to outlive it,
// while the map of owners is shared among the collectors of a report.
class Collector {
public:
    // What the report shows of `object`, one object of the tree below `in.object`.
    Collector(const ReportInput& in, std::shared_ptr<const std::map<unsigned, std::string>> owners, EQL_ModelType& object,
              EQL_ModelType* parent)
        : in_(in), object_(object), parent_(parent), owners_(std::move(owners)) {
        // The time has to be in the context before Equations runs, since the branches in force,
        // the residuals and the conditions are evaluated with it.
        context_.time = in.time;
        Walk(object);
        Equations();
    }

    // Turns the record of who set a value into words. For a model, the source number is looked up
    // among the serial numbers of the flowsheet's models, giving for example "assigned by B1,
    // statement 12"; a number not in the map is shown as "source 7".
    std::string Origin(const eqx::Provenance& p) const {
        switch (p.kind) {
            case eqx::Provenance::Unset: return "unset";
            case eqx::Provenance::TypeDefault: return "default of its type";
            case eqx::Provenance::User: return "user";
            case eqx::Provenance::Solver: return "solver";
            case eqx::Provenance::Model: {
                auto it = owners_->find(p.source);
                std::string who = it == owners_->end() ? "source " + std::to_string(p.source) : it->second;
                return "assigned by " + who + ", statement " + std::to_string(p.statement);
            }
        }
        return "?";
    }

    // A path as the inspector's options take it: relative to the object built.
    std::string Relative(const EQL_Containable& c) const {
        std::string full = c.Path();
        std::string prefix = in_.object->Path() + ".";
        return full.rfind(prefix, 0) == 0 ? full.substr(prefix.size()) : full;
    }

    // Adds one row, or nothing if the object carries no value, so Walk can pass what it meets
    // without testing it first.
    void Value(EQL_Containable& object, const std::string& description) {
        auto* v = dynamic_cast<EQL_VarParamProp*>(&object);
        if (v == nullptr) return;
        PropertyRow row;
        row.path = Relative(object);
        auto* set = dynamic_cast<EQL_Set*>(&object);
        // A set is shown by its contents; other values go through their general value text.
        row.value = set ? set->Contents().ToText() : v->v().ToText();
        if (auto* var = dynamic_cast<EQL_Variable*>(&object)) row.spec = SpecName(var->CurrSpec());
        row.origin = Origin(v->Provenance());
        row.description = description;
        properties.push_back(row);
    }

    // The object's own values; the objects it holds (sub-models, model array elements, ports of
    // multiports, holder targets) are reported as objects of their own.
    void Walk(EQL_Containable& object) {
        auto* c = dynamic_cast<EQL_Container*>(&object);
        if (c == nullptr) return;
        for (const auto& e : c->Properties()) {
            EQL_Containable* target = e.object;
            // The link is followed to the object that holds the value, so the row carries that
            // object's path and not the name of the reference.
            if (e.kind == EQL_PropertyEntry::Global) target = static_cast<EQL_GlobalBase*>(e.object)->GlobalLink();
            // An external of the object built that stands for a value of its own (a stand-in, named
            // like the external) shows here; any other is shown where it is owned.
            if (e.kind == EQL_PropertyEntry::External && &object == in_.object) {
                auto* holder = static_cast<EQL_ExternalBase*>(e.object);
                EQL_Containable* bound = holder->Enclosed() ? holder->ExternalLink() : nullptr;
                // A bound value that has a container is listed as a property of that container,
                // and a model gets a report of its own; listing either here would show it twice.
                // Enclosed() is asked first, and ExternalLink() is called only if it holds.
                if (bound != nullptr && bound->Containment() == nullptr && dynamic_cast<EQL_ModelType*>(bound) == nullptr)
                    Value(*bound, e.description);
                continue;
            }
            if (e.kind == EQL_PropertyEntry::External) continue;  // shown where it is owned
            // A virtual member shows its instance: its value, the values of the array behind it.
            if (e.kind == EQL_PropertyEntry::Virtual) target = static_cast<EQL_VirtualBase*>(e.object)->VirtualLink();
            if (auto* a = dynamic_cast<EQL_ArrayBase*>(target)) {
                for (int i = 0; i < a->ElementCount(); ++i) {
                    EQL_Type* el = a->ElementAt(i);
                    // Elements that are models are passed over, as they appear as objects of their
                    // own in the tree. `i` is the element's position, not the index a user writes;
                    // the row's path supplies that.
                    if (dynamic_cast<EQL_ModelType*>(el) == nullptr) Value(*el, e.description);
                }
            } else if (dynamic_cast<EQL_MULTIPORT_BaseType*>(target) == nullptr && dynamic_cast<EQL_ModelType*>(target) == nullptr) {
                Value(*target, e.description);  // a global shows under its own name
            }
        }
    }

    // Takes the equation set of the object and fills the equation, call and condition rows, the
    // summary and the two lists that give the layout of IF blocks. Rows are appended in the set's
    // order, which the ids used later depend on.
    void Equations() {
        eqx::EquationSet set(object_);
        const auto& eqs = set.Equations();
        std::set<int> active;
        // Ids of the equations whose branch applies at the current values. Equations of the other
        // branch are still listed, marked as not in force.
        for (int id : eqx::InForce(set, context_)) active.insert(id);
        // A set of pointers, so a variable that occurs in several equations, or several times in
        // one, counts once.
        std::set<const EQL_VarParam*> vars;
        for (size_t i = 0; i < eqs.size(); ++i) {
            const auto& e = eqs[i];
            EquationRow row;
            row.id = static_cast<int>(i);
            row.name = e.name;
            row.index = e.index;
            row.group = e.group;
            // A procedure equation has no expression to print and is shown by name; the others are
            // written with paths relative to the object built.
            row.infix = e.IsProcedure() ? "procedure " + e.name : eqx::ToInfix(e.program, in_.object);
            row.active = active.count(static_cast<int>(i)) > 0;
            row.conditional = e.conditional;
            row.branch = e.branch;
            try {
                row.residual = eqx::Residual(set, static_cast<int>(i), context_);
            } catch (const std::bad_alloc&) {
                throw;  // the whole report runs out, not this residual
            } catch (const std::exception& ex) {
                // The message is kept in the row, so one residual that cannot be evaluated does
                // not stop the rest of the report.
                row.residualError = ex.what();
            }
            equations.push_back(row);
            // A procedure equation keeps its terms in a list of its own. Tokens that are not real
            // variables, such as constants and parameters, are left out of the count.
            const auto& tokens = e.IsProcedure() ? e.procTerms : e.program.tokens;
            for (const auto& t : tokens)
                if (t.kind == eqx::Token::Var && t.var && t.var->IsRealVariable()) vars.insert(t.var);
        }
        for (const auto& call : set.Calls()) Call(set, call);
        for (size_t k = 0; k < set.Conditionals().size(); ++k) {
            const auto& c = set.Conditionals()[k];
            ConditionRow row;
            row.name = c.name;
            row.depth = c.depth;
            row.savedIndex = c.savedIndex;
            row.infix = eqx::ToInfix(c.condition, in_.object);
            row.parent = c.parent;
            try {
                row.holds = eqx::ConditionHolds(set, static_cast<int>(k), context_);
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception&) {
                // A condition that cannot be evaluated is reported as not holding; unlike a
                // residual, its row has no place for the message.
                row.holds = false;
            }
            conditions.push_back(row);
        }
        // The count recorded by the object itself, which may differ from the number of equations
        // in the set. CheckConformance is given both sides below and its findings name the
        // differences.
        summary.equations = eqx::RecordedResults(object_).counted;
        summary.variables = static_cast<int>(vars.size());
        for (const EQL_VarParam* v : vars)
            if (auto* rv = dynamic_cast<const EQL_Variable*>(v); rv && rv->CurrSpec() == EQL_SpecType_Fixed) ++summary.fixed;
        summary.findings = eqx::CheckConformance(set, eqx::RecordedResults(object_));
        items = set.TopLevel();
        conditionalItems.clear();
        // Parallel to `conditions`: entry k holds the THEN items first and the ELSE items second,
        // matching branches 0 and 1. The text report indexes it with the id of an IF item.
        for (const auto& c : set.Conditionals()) conditionalItems.push_back({c.branches[0], c.branches[1]});
    }

    ArgumentRow Element(EQL_VarParam* element) const {
        ArgumentRow row;
        // A missing element gives an empty row instead of being dropped, so the arguments after it
        // keep their numbers.
        if (element == nullptr) return row;
        row.path = Relative(*element);
        if (auto* set = dynamic_cast<EQL_Set*>(element))
            row.value = set->Contents().ToText();
        else if (auto* v = dynamic_cast<EQL_VarParamProp*>(element))
            row.value = v->v().ToText();
        if (auto* var = dynamic_cast<EQL_Variable*>(element)) row.spec = SpecName(var->CurrSpec());
        return row;
    }

    // A constant as the routine receives it: read by the argument's type.
    static ArgumentRow Constant(const EQL_ProcedureType::ArgumentRecord& a) {
        ArgumentRow row;
        row.byValue = true;
        // The code selects the accessor: 2 reads the integer, 4 the real, and other codes the
        // string. The quotes put around a string are part of the text, so the JSON report shows
        // them escaped.
        switch (a.typeCode) {
            case 2: row.value = std::to_string(a.value.Integer()); break;
            case 4: row.value = Number(a.value.Real()); break;
            default: row.value = std::string("\"") + a.value.String() + "\""; break;
        }
        return row;
    }

    void Call(const eqx::EquationSet& set, const eqx::ProcCallView& call) {
        const EQL_ProcedureType* binding = call.binding;
        if (binding == nullptr || call.equations.empty()) return;  // a call without outputs made no equations
        CallRow row;
        // The first output equation supplies the name unless the equation object knows its call
        // site; in that case the name and site of the call replace it.
        const auto& first = set.Equations()[static_cast<size_t>(call.equations.front())];
        row.name = first.name;
        if (auto* e = dynamic_cast<const EQL_ProcedureEquationType*>(first.object)) {
            row.name = e->CallName();
            row.site = e->CallSiteId();
        }
        row.mode = binding->Mode();
        row.group = call.group;
        row.routine = binding->ProcedureName();
        row.library = binding->DLLName();
        // The recorded elements list the inputs' in argument order, then the outputs'; the
        // constants passed by value take their places among them.
        int element = 0;
        // `element` advances for arguments passed by reference and stays put for constants. With
        // an array of 3, a constant and a scalar, the rows are elements 0, 1 and 2, the constant,
        // then element 3. The loop ends at the first output, which works because inputs are
        // recorded before outputs.
        for (int k = 0; k < binding->RecordedArguments(); ++k) {
            const auto a = binding->RecordedArgument(k);
            if (!a.input) break;
            if (!a.byReference) {
                row.inputs.push_back(Constant(a));
                continue;
            }
            for (int j = 0; j < a.elements; ++j) row.inputs.push_back(Element(binding->RecordedElement(element++)));
        }
        // A binding that keeps no record of its arguments shows its input elements alone.
        if (binding->RecordedArguments() == 0)
            for (; element < binding->InputElements(); ++element) row.inputs.push_back(Element(binding->RecordedElement(element)));
        // Output elements follow the inputs directly: with 4 input elements, output 0 is recorded
        // element 4.
        for (int i = 0; i < binding->OutputElements(); ++i)
            row.outputs.push_back(Element(binding->RecordedElement(binding->InputElements() + i)));
        calls.push_back(std::move(row));
    }

    const ReportInput& in_;
    EQL_ModelType& object_;
    EQL_ModelType* parent_;  // in the tree reported; null for the first object
    std::shared_ptr<const std::map<unsigned, std::string>> owners_;
    eqx::EvalContext context_;
    std::vector<PropertyRow> properties;
    std::vector<EquationRow> equations;
    std::vector<ConditionRow> conditions;
    std::vector<CallRow> calls;
    std::vector<eqx::Item> items;
    std::vector<std::pair<std::vector<eqx::Item>, std::vector<eqx::Item>>> conditionalItems;
    Summary summary;
};

std::string JsonString(const std::string& s) {
    // JSON is UTF-8 text: a text that is not is refused, never written raw.
    if (!IsUtf8(s)) throw std::runtime_error("the report holds a text that is not UTF-8: \"" + Shown(s) + "\"");
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: a UTF-8 byte would otherwise compare as
                // negative and be escaped as a control character. The escape takes six characters
                // and a terminator, which fit the buffer.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// JSON has no notation for infinity or NaN, so these become null.
std::string JsonNumber(double v) { return std::isfinite(v) ? Number(v) : "null"; }

// An object without a component list is treated like one whose list is empty; both show "(none)".
std::string ComponentsText(EQL_ModelType& m) {
    const ZQValue& c = m.ComponentList() ? m.ComponentList()->Contents() : ZQValue::EmptyStringSet();
    std::string s;
    for (int i = 0; i < c.SetSize(); ++i) s += (i ? ", " : "") + std::string(c.String(i));
    return s.empty() ? "(none)" : s;
}

// The objects of the tree below `top` with their parents, each before its children.
std::vector<std::pair<EQL_ModelType*, EQL_ModelType*>> Tree(EQL_ModelType& top) {
    std::vector<std::pair<EQL_ModelType*, EQL_ModelType*>> out;
    std::set<EQL_ModelType*> seen;  // an object linked twice (a shared holder target) shows once
    // Adds an object before descending into it. If B1 holds X and Z, and X holds Y, the result is
    // B1, X, Y, Z with parents null, B1, X, B1. A shared object belongs to the parent that reaches
    // it first, and `seen` also ends the recursion if links form a cycle.
    std::function<void(EQL_ModelType&, EQL_ModelType*)> visit = [&](EQL_ModelType& m, EQL_ModelType* parent) {
        if (!seen.insert(&m).second) return;
        out.emplace_back(&m, parent);
        for (EQL_Type* child : eqx::Children(m))
            if (auto* cm = dynamic_cast<EQL_ModelType*>(child)) visit(*cm, &m);
    };
    visit(top, nullptr);
    return out;
}

// The objects reported, each with what the report shows of it.
std::vector<std::unique_ptr<Collector>> Collect(const ReportInput& in) {
    auto owners = std::make_shared<std::map<unsigned, std::string>>();
    // The map covers the models of the whole flowsheet and not just those reported, so a value
    // assigned by an object outside a single-object report is still traced to a path.
    for (EQL_ModelType* m : in.flowsheet->ModelObjects()) (*owners)[m->Serial()] = m->Path();
    std::vector<std::unique_ptr<Collector>> out;
    // A single object is collected without its tree; its parent is null, as for the top of a tree.
    if (in.only) {
        out.push_back(std::make_unique<Collector>(in, owners, *in.only, nullptr));
        return out;
    }
    for (const auto& [m, parent] : Tree(*in.object)) out.push_back(std::make_unique<Collector>(in, owners, *m, parent));
    for (const auto* tops : {&in.standIns, &in.structures})
        for (EQL_ModelType* top : *tops)
            for (const auto& [m, parent] : Tree(*top)) out.push_back(std::make_unique<Collector>(in, owners, *m, parent));
    return out;
}

bool IsStandIn(const ReportInput& in, const EQL_ModelType& m) {
    for (const EQL_ModelType* s : in.standIns)
        if (s == &m) return true;
    return false;
}

bool IsStructure(const ReportInput& in, const EQL_ModelType& m) {
    for (const EQL_ModelType* s : in.structures)
        if (s == &m) return true;
    return false;
}

// The lists that hold options, each with its options as "OPTION = {A, B}".
std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> ListOptions(const ReportInput& in) {
    // The default list is not among in.componentLists and is put first here. Lists without options
    // are skipped, so an empty result means there is nothing to print.
    std::vector<std::string> lists{"Default"};
    lists.insert(lists.end(), in.componentLists.begin(), in.componentLists.end());
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> out;
    for (const auto& list : lists) {
        const auto& options = in.flowsheet->Components(list).options;
        if (options.empty()) continue;
        out.emplace_back(list, std::vector<std::pair<std::string, std::string>>{});
        for (const auto& [name, value] : options) out.back().second.emplace_back(name, value.ToText());
    }
    return out;
}

std::string Id(EQL_ModelType& m) {
    // A tab in the identification would upset the heading of the text report, so it becomes a
    // blank; the JSON report writes the identification untouched, since tabs are escaped there.
    std::string id = m.EQL_DefaultDESCRIPTION();
    for (auto& ch : id)
        if (ch == '\t') ch = ' ';
    return id;
}

}  // namespace

std::vector<EQL_ModelType*> ObjectTree(EQL_ModelType& top) {
    std::vector<EQL_ModelType*> out;
    for (const auto& node : Tree(top)) out.push_back(node.first);
    return out;
}

// Gives the objects in the order Collect uses for a full report. It does not look at `only`, so
// the whole list comes back even when a single object is to be reported.
std::vector<EQL_ModelType*> ReportedObjects(const ReportInput& in) {
    std::vector<EQL_ModelType*> out = ObjectTree(*in.object);
    for (const auto* tops : {&in.standIns, &in.structures})
        for (EQL_ModelType* top : *tops)
            for (EQL_ModelType* m : ObjectTree(*top)) out.push_back(m);
    return out;
}

// Runs over the collected rows twice: first to find the common column width, then to print. Since
// the width spans the objects, the columns line up from one section to the next.
void WriteText(std::ostream& out, const ReportInput& in) {
    const auto objects = Collect(in);
    // The columns after the values line up over the lines up to kAlignedWidth wide, in every object
    // alike; a longer line (a large set) goes on unpadded rather than widening every other.
    constexpr size_t kAlignedWidth = 48;
    size_t width = 0;
    for (const auto& c : objects)
        for (const auto& p : c->properties) {
            // The 3 is the length of " = ": path FIN with value 2 takes 3 + 3 + 1 = 7 columns.
            const size_t w = p.path.size() + 3 + p.value.size();
            if (w <= kAlignedWidth) width = std::max(width, w);
        }

    for (size_t n = 0; n < objects.size(); ++n) {
        const Collector& c = *objects[n];
        EQL_ModelType& object = c.object_;
        if (n > 0) out << "\n";
        out << Id(object) << " as " << object.Path();
        if (IsStandIn(in, object)) out << " (stand-in for the external " << object.Path() << " of " << in.object->Path() << ")";
        if (IsStructure(in, object)) out << " (global structure of the flowsheet)";
        out << "\n";
        out << "Components: " << ComponentsText(object) << "\n";
        // Component lists, their options and the time belong to the whole report and are written
        // once, under the first object.
        if (n == 0) {
            for (const auto& list : in.componentLists) {
                std::string names;
                for (const auto& name : in.flowsheet->Components(list).components) names += (names.empty() ? "" : ", ") + name;
                out << "Component list " << list << ": " << names << "\n";
            }
            for (const auto& [list, options] : ListOptions(in)) {
                out << "Options of component list " << list << ":";
                for (size_t k = 0; k < options.size(); ++k) out << (k ? ", " : " ") << options[k].first << " = " << options[k].second;
                out << "\n";
            }
            if (in.timeGiven) out << "Time: " << Number(in.time) << "\n";
        }

        out << "\nProperties\n";
        for (const auto& p : c.properties) {
            std::string lhs = p.path + " = " + p.value;
            // setw applies to the next output alone, while std::left stays in effect and also
            // aligns the specification below. A line longer than the width is written in full.
            // Without a specification, seven blanks replace the two blanks and the five columns
            // that it would take.
            out << "  " << std::left << std::setw(static_cast<int>(width)) << lhs;
            if (!p.spec.empty())
                out << "  " << std::setw(5) << p.spec;
            else
                out << "       ";
            out << "  [" << p.origin << "]";
            if (!p.description.empty()) out << "  " << p.description;
            out << "\n";
        }
        if (c.properties.empty()) out << "  (none)\n";

        out << "\nEquations\n";
        // Held in a std::function so that the lambda can call itself for the branches of an IF.
        // Each level indents by two more, and the ids of the items index this collector's equation
        // and condition rows.
        std::function<void(const std::vector<eqx::Item>&, int)> items = [&](const std::vector<eqx::Item>& list, int indent) {
            for (const auto& it : list) {
                std::string pad(static_cast<size_t>(indent), ' ');
                if (it.kind == eqx::Item::Equation) {
                    const auto& e = c.equations[static_cast<size_t>(it.id)];
                    out << pad << e.name << " [index " << e.index << ", group " << e.group << "]: " << e.infix << " = 0";
                    if (!e.residualError.empty())
                        out << "    residual: " << e.residualError;
                    else
                        out << "    residual " << Number(e.residual) << (e.active ? "" : " (branch not in force)");
                    out << "\n";
                } else {
                    const auto& k = c.conditions[static_cast<size_t>(it.id)];
                    out << pad << "IF " << k.name << " [depth " << k.depth << "]: " << k.infix << "    ("
                        << (k.holds ? "holds" : "does not hold") << ")\n";
                    out << pad << "THEN\n";
                    items(c.conditionalItems[static_cast<size_t>(it.id)].first, indent + 2);
                    out << pad << "ELSE\n";
                    items(c.conditionalItems[static_cast<size_t>(it.id)].second, indent + 2);
                    out << pad << "END " << k.name << "\n";
                }
            }
        };
        items(c.items, 2);
        if (c.items.empty()) out << "  (none)\n";

        if (!c.calls.empty()) {
            out << "\nProcedure calls\n";
            // Arguments are numbered from 1, inputs and outputs separately. A constant has no path
            // and is marked "by value".
            const auto argument = [&](const char* role, size_t k, const ArgumentRow& e) {
                out << "    " << role << " " << k + 1 << ": ";
                if (e.byValue)
                    out << "by value " << e.value;
                else
                    out << e.path << " = " << e.value;
                if (!e.spec.empty()) out << "  " << e.spec;
                out << "\n";
            };
            for (const auto& call : c.calls) {
                out << "  " << call.name << " [site " << call.site << ", mode " << call.mode << ", group " << call.group
                    << "]: " << call.routine << " of library " << call.library << "\n";
                for (size_t k = 0; k < call.inputs.size(); ++k) argument("input", k, call.inputs[k]);
                for (size_t k = 0; k < call.outputs.size(); ++k) argument("output", k, call.outputs[k]);
            }
        }

        out << "\nSummary\n";
        out << "  equations: " << c.summary.equations << "\n";
        out << "  variables in them: " << c.summary.variables << " (" << c.summary.fixed << " fixed)\n";
        if (c.summary.findings.empty()) {
            out << "  conformance: counting and emission agree\n";
        } else {
            out << "  conformance: " << c.summary.findings.size() << " finding(s)\n";
            for (const auto& f : c.summary.findings) out << "    " << f << "\n";
        }
    }
}

namespace {
// One object of the JSON report at `pad`, its children (the objects that follow it in `objects`
// one level deeper) nested under "children" when the whole tree is reported.
void JsonObject(std::ostream& out, const ReportInput& in, const std::vector<std::unique_ptr<Collector>>& objects, size_t& next,
                const std::string& pad) {
    // `next` is one cursor shared by the whole recursion. It moves on here once per object, so
    // when a call returns it stands at the first object after the subtree just written. `objects`
    // must hold at least one more entry on entry.
    const Collector& c = *objects[next++];
    EQL_ModelType& object = c.object_;
    const std::string in1 = pad + "  ", in2 = pad + "    ";
    out << pad << "{\n";
    // The first collector is the root of the report; facts about the whole run are written there
    // and not repeated in nested objects.
    if (&c == objects.front().get()) {
        out << in1 << "\"type\": " << JsonString(in.type) << ",\n";
        out << in1 << "\"time\": " << JsonNumber(in.time) << ",\n";
    }
    out << in1 << "\"id\": " << JsonString(object.EQL_DefaultDESCRIPTION()) << ",\n";
    out << in1 << "\"object\": " << JsonString(object.Path()) << ",\n";
    out << in1 << "\"components\": [";
    const ZQValue& comps = object.ComponentList() ? object.ComponentList()->Contents() : ZQValue::EmptyStringSet();
    for (int i = 0; i < comps.SetSize(); ++i) out << (i ? ", " : "") << JsonString(comps.String(i));
    out << "],\n";
    if (&c == objects.front().get() && !in.componentLists.empty()) {
        out << in1 << "\"component_lists\": {";
        for (size_t k = 0; k < in.componentLists.size(); ++k) {
            out << (k ? ", " : "") << JsonString(in.componentLists[k]) << ": [";
            const auto& names = in.flowsheet->Components(in.componentLists[k]).components;
            for (size_t i = 0; i < names.size(); ++i) out << (i ? ", " : "") << JsonString(names[i]);
            out << "]";
        }
        out << "},\n";
    }
    if (&c == objects.front().get()) {
        const auto lists = ListOptions(in);
        if (!lists.empty()) {
            out << in1 << "\"component_options\": {";
            for (size_t k = 0; k < lists.size(); ++k) {
                out << (k ? ", " : "") << JsonString(lists[k].first) << ": {";
                const auto& options = lists[k].second;
                for (size_t i = 0; i < options.size(); ++i) {
                    out << (i ? ", " : "") << JsonString(options[i].first) << ": [";
                    // The names are taken from the option's value itself and not from the text
                    // that ListOptions made, so each becomes an array element of its own. The key
                    // came from the same map, so at() finds it.
                    const ZQValue& v = in.flowsheet->Components(lists[k].first).options.at(options[i].first);
                    for (int j = 0; j < v.SetSize(); ++j) out << (j ? ", " : "") << JsonString(v.String(j));
                    out << "]";
                }
                out << "}";
            }
            out << "},\n";
        }
    }
    if (IsStandIn(in, object)) out << in1 << "\"stands_in_for\": " << JsonString(object.Path()) << ",\n";
    out << in1 << "\"properties\": [\n";
    for (size_t i = 0; i < c.properties.size(); ++i) {
        const auto& p = c.properties[i];
        out << in2 << "{\"path\": " << JsonString(p.path) << ", \"value\": " << JsonString(p.value);
        if (!p.spec.empty()) out << ", \"spec\": " << JsonString(p.spec);
        // JSON allows no comma after the last element, so each list here writes one only when
        // another entry follows.
        out << ", \"origin\": " << JsonString(p.origin) << "}" << (i + 1 < c.properties.size() ? "," : "") << "\n";
    }
    out << in1 << "],\n" << in1 << "\"equations\": [\n";
    for (size_t i = 0; i < c.equations.size(); ++i) {
        const auto& e = c.equations[i];
        out << in2 << "{\"name\": " << JsonString(e.name) << ", \"index\": " << e.index << ", \"group\": " << e.group
            << ", \"infix\": " << JsonString(e.infix) << ", \"residual\": ";
        // A residual that failed is null with an "error" beside it; one that evaluated to infinity
        // or NaN is null without it.
        if (e.residualError.empty())
            out << JsonNumber(e.residual);
        else
            out << "null, \"error\": " << JsonString(e.residualError);
        out << ", \"active\": " << (e.active ? "true" : "false");
        // Both keys are left out for an equation outside an IF. The stored index is turned into
        // the name of the condition, which readers can find under "conditionals".
        if (e.conditional >= 0)
            out << ", \"conditional\": " << JsonString(c.conditions[static_cast<size_t>(e.conditional)].name)
                << ", \"branch\": " << (e.branch == 0 ? "\"then\"" : "\"else\"");
        out << "}" << (i + 1 < c.equations.size() ? "," : "") << "\n";
    }
    out << in1 << "],\n" << in1 << "\"conditionals\": [\n";
    for (size_t i = 0; i < c.conditions.size(); ++i) {
        const auto& k = c.conditions[i];
        out << in2 << "{\"name\": " << JsonString(k.name) << ", \"depth\": " << k.depth << ", \"condition\": " << JsonString(k.infix)
            << ", \"holds\": " << (k.holds ? "true" : "false") << "}" << (i + 1 < c.conditions.size() ? "," : "") << "\n";
    }
    out << in1 << "],\n" << in1 << "\"calls\": [\n";
    const auto arguments = [&](const std::vector<ArgumentRow>& list) {
        out << "[";
        for (size_t k = 0; k < list.size(); ++k) {
            out << (k ? ", " : "") << "{";
            if (list[k].byValue)
                out << "\"by_value\": true";
            else
                out << "\"path\": " << JsonString(list[k].path);
            out << ", \"value\": " << JsonString(list[k].value);
            if (!list[k].spec.empty()) out << ", \"spec\": " << JsonString(list[k].spec);
            out << "}";
        }
        out << "]";
    };
    for (size_t i = 0; i < c.calls.size(); ++i) {
        const auto& call = c.calls[i];
        out << in2 << "{\"name\": " << JsonString(call.name) << ", \"site\": " << call.site << ", \"mode\": " << call.mode
            << ", \"group\": " << call.group << ", \"routine\": " << JsonString(call.routine)
            << ", \"library\": " << JsonString(call.library) << ", \"inputs\": ";
        arguments(call.inputs);
        out << ", \"outputs\": ";
        arguments(call.outputs);
        out << "}" << (i + 1 < c.calls.size() ? "," : "") << "\n";
    }
    out << in1 << "],\n"
        << in1 << "\"summary\": {\"equations\": " << c.summary.equations << ", \"variables\": " << c.summary.variables
        << ", \"fixed\": " << c.summary.fixed << ", \"conforms\": " << (c.summary.findings.empty() ? "true" : "false")
        << ", \"findings\": [";
    for (size_t i = 0; i < c.summary.findings.size(); ++i) out << (i ? ", " : "") << JsonString(c.summary.findings[i]);
    out << "]}";
    // A report of a single object has no "children" key at all, whereas a leaf of the full tree
    // has an empty array.
    if (in.only == nullptr) {
        out << ",\n" << in1 << "\"children\": [";
        // The children: the objects that follow whose parent in the tree is this object.
        bool first = true;
        // Each recursive call consumes a child together with its descendants, so the cursor then
        // stands at a sibling or beyond the subtree. For B1, X, Y, Z with Y below X, the call for
        // X takes Y as well, and B1 goes on with Z. A different parent ends the loop.
        while (next < objects.size() && objects[next]->parent_ == &object) {
            out << (first ? "\n" : ",\n");
            first = false;
            JsonObject(out, in, objects, next, in2);
        }
        // Without children the array closes on the same line as "[]"; otherwise the bracket gets a
        // line of its own.
        out << (first ? "]" : "\n" + in1 + "]");
        // After the tree of the object built, the stand-ins of its externals, then the global
        // structures, each with its own tree.
        if (&c == objects.front().get()) {
            const auto tops = [&](const char* key, const std::vector<EQL_ModelType*>& list) {
                if (list.empty()) return;
                out << ",\n" << in1 << "\"" << key << "\": [";
                for (size_t k = 0; k < list.size(); ++k) {
                    out << (k ? ",\n" : "\n");
                    JsonObject(out, in, objects, next, in2);
                }
                out << "\n" << in1 << "]";
            };
            tops("externals", in.standIns);
            tops("structures", in.structures);
        }
    }
    out << "\n" << pad << "}";
}
}  // namespace

// One call writes the entire report, because the first object nests the others; the cursor starts
// at that object.
void WriteJson(std::ostream& out, const ReportInput& in) {
    const auto objects = Collect(in);
    size_t next = 0;
    JsonObject(out, in, objects, next, "");
    out << "\n";
}

// Runs `write` into a string, so the caller receives either the complete report or an exception.
// Running out of memory is reported as OutOfMemory with the caller's `failure`; other exceptions
// pass through unchanged.
std::string WholeReport(const std::function<void(std::ostream&)>& write, const std::string& failure) {
    std::ostringstream report;
    try {
        write(report);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory(failure);
    }
    // Stream output operators may catch an allocation failure themselves and merely set the bad
    // bit, so the state has to be tested as well; without this a truncated report could be
    // returned.
    if (!report) throw OutOfMemory(failure);
    // From C++20 on, str() on an rvalue stream hands over its buffer instead of copying it, which
    // spares a second copy of a large report.
    return std::move(report).str();
}

}  // namespace inspect

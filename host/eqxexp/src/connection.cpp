// Connections between ports: the joins the assignment pass makes, the equations they stand for in
// both equation passes, and the undoing of joins a later pass no longer makes.
#include <strings.h>

#include <string>
#include <utility>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "eqxexp/model.h"
#include "join.h"

// A shared placeholder recognised by its address: Shown prints it as "(no object)".
EQL_Container _eqxexpEmptyContainer;

namespace {

EQL_MULTIPORT_BaseType* AsMultiport(EQL_Container& c) { return eqx::AsBase<EQL_MULTIPORT_BaseType>(&c, EQL_Containable::kMultiportBase); }

// Accepts null, so results of lookups can be passed in directly. Null also comes back for an
// object that is no port.
EQL_PortTypeEx* AsPort(EQL_Containable* c) { return c != nullptr && c->IsAPort() ? dynamic_cast<EQL_PortTypeEx*>(c) : nullptr; }

std::string Shown(EQL_Containable& c) {
    if (&c == &_eqxexpEmptyContainer) return "(no object)";
    std::string path = c.Path();
    return "'" + (path.empty() ? std::string(c.Name()) : path) + "'";
}

[[noreturn]] void Refuse(EQL_Container& from, EQL_Container& to, const std::string& why) {
    throw EQL_HostError("connection from " + Shown(from) + " to " + Shown(to) + ": " + why);
}

// The name a multiport's connection to `port` takes: a port of a multiport by its connection, any
// other port by its property name.
std::string ConnectionName(EQL_Type& port) {
    // A key text of "(S1)" gives S1. The length test keeps an empty pair of parentheses from
    // producing an empty name, and the property name is used instead.
    const std::string& keys = port.KeyText();
    if (keys.size() > 2 && keys.front() == '(' && keys.back() == ')') return keys.substr(1, keys.size() - 2);
    return port.Name();
}

// The port an end of a connection stands for. A multiport end uses its connection named after the
// other end, made when `make` is set (and noted in `made`).
EQL_PortTypeEx& EndPort(EQL_Container& end, EQL_Container& other, EQL_Container& from, EQL_Container& to, bool make,
                        EQL_MULTIPORT_BaseType** made, std::string* madeName) {
    // A plain port stands for itself, and `made` stays untouched. The same holds when a multiport
    // already has the connection, so the caller undoes only what this call created.
    if (EQL_PortTypeEx* port = AsPort(&end)) return *port;
    EQL_MULTIPORT_BaseType* mp = AsMultiport(end);
    if (mp == nullptr) Refuse(from, to, Shown(end) + " is neither a port nor a multiport");
    EQL_PortTypeEx* otherPort = AsPort(&other);
    if (otherPort == nullptr) Refuse(from, to, "a multiport is joined to a port, not to " + Shown(other));
    const std::string name = ConnectionName(*otherPort);
    if (EQL_Type* p = mp->TryPort(name.c_str())) {
        if (EQL_PortTypeEx* port = AsPort(p)) return *port;
        Refuse(from, to, "the connection " + name + " of " + Shown(end) + " is not a port");
    }
    if (!make) Refuse(from, to, Shown(end) + " has no connection " + name + " (the assignments make it)");
    EQL_PortTypeEx* port = AsPort(&mp->Connect(name.c_str()));
    // `made` is not set yet at this point, so the caller's undo would miss the new connection; it
    // has to be removed here before throwing.
    if (port == nullptr) {
        mp->Disconnect(name.c_str());
        Refuse(from, to, "the ports of " + Shown(end) + " are not ports");
    }
    *made = mp;
    *madeName = name;
    return *port;
}

// Ports of the same kind (one's type derives from the other's) over the same components.
void RequireCompatible(EQL_PortTypeEx& a, EQL_PortTypeEx& b, EQL_Container& from, EQL_Container& to) {
    const char* ta = a.EQL_DefaultDESCRIPTION();
    const char* tb = b.EQL_DefaultDESCRIPTION();
    if (!a.ContainerDerivesFrom(tb) && !b.ContainerDerivesFrom(ta))
        Refuse(from, to, "ports of different kinds (" + std::string(ta) + " and " + std::string(tb) + ")");
    // The lists are compared by contents, not identity, and only when both ports have one; a port
    // without a list goes with either.
    EQL_COMPONENTLISTNAME* la = a.ComponentList();
    EQL_COMPONENTLISTNAME* lb = b.ComponentList();
    if (la != nullptr && lb != nullptr && la->Contents() != lb->Contents())
        Refuse(from, to, "ports of different component lists (" + la->Contents().ToText() + " and " + lb->Contents().ToText() + ")");
}

EQL_REALVARIABLE* AsRealVariable(EQL_Containable* c) { return dynamic_cast<EQL_REALVARIABLE*>(c); }

}  // namespace

namespace {
// Looks the object up by path again, since the stored pointer may refer to something deleted with
// its sub-model. The pointer itself is used only when there is no path or no flowsheet to resolve
// it.
EQL_Containable* Find(EQL_ModelType& model, const EQL_ModelType::Join::Place& place) {
    if (place.path.empty()) return place.object;
    eqx::Flowsheet* fs = model.OwningFlowsheet();
    if (fs == nullptr) return place.object;
    try {
        return &fs->Resolve(place.path);
    } catch (const EQL_HostError&) {
        return nullptr;  // gone with its sub-model
    }
}

EQL_ModelType::Join::Place PlaceOf(EQL_Containable& object) { return {object.Path(), &object}; }
}  // namespace

// Puts the connected flags back to their state before the last pass and marks every join as not
// made, ready to be claimed again. Multiport connections stay until EndJoins. The reverse order
// matters when two joins share a port: the first saved false and the second true, so undoing the
// second first ends at false.
void EQL_ModelType::BeginJoins() {
    for (auto j = joins_.rbegin(); j != joins_.rend(); ++j) {
        for (auto f = (*j)->flags.rbegin(); f != (*j)->flags.rend(); ++f)
            if (EQL_PortTypeEx* port = AsPort(Find(*this, f->first))) port->SetConnected(f->second);
        (*j)->flags.clear();
        (*j)->made = false;
    }
}

// Drops the joins that no statement claimed since BeginJoins, along with the multiport connections
// they had created. Going from the back keeps the indices still to be visited valid after an
// erase.
void EQL_ModelType::EndJoins() {
    for (size_t i = joins_.size(); i-- > 0;) {
        Join& j = *joins_[i];
        if (j.made) continue;
        if (!j.connectionName.empty())
            if (auto* c = Find(*this, j.multiport))
                if (auto* mp = eqx::AsBase<EQL_MULTIPORT_BaseType>(c, kMultiportBase))
                    if (mp->TryPort(j.connectionName.c_str())) mp->Disconnect(j.connectionName.c_str());
        joins_.erase(joins_.begin() + static_cast<long>(i));
    }
}

// ---- the three forms ----

EQL_Connection* EQL_ModelType::Connection(int, int, int statement, EQL_Container& connection, EQL_Container& from, EQL_Container& to) {
    // The join this statement made in the last pass, if any: its ports are used again.
    Join* join = nullptr;
    // Requiring an unmade join lets a statement that runs twice on the same objects claim a
    // separate join each time.
    for (auto& j : joins_)
        if (!j->made && j->statement == statement && j->connection == &connection && j->from == &from && j->to == &to) join = j.get();
    EQL_MULTIPORT_BaseType* made = nullptr;
    std::string madeName;
    // At most one end is a multiport, so a single record of what was made is enough to undo a
    // failed join.
    auto undoMade = [&] {
        if (made != nullptr) made->Disconnect(madeName.c_str());
    };
    EQL_PortTypeEx* a = nullptr;
    EQL_PortTypeEx* b = nullptr;
    try {
        if (AsMultiport(from) != nullptr && AsMultiport(to) != nullptr) Refuse(from, to, "two multiports cannot be joined");
        // The first port found is passed as the other end of the second call, so a multiport at
        // `to` names its connection after the port at `from`.
        a = &EndPort(from, to, from, to, true, &made, &madeName);
        b = &EndPort(to, *a, from, to, true, &made, &madeName);
        RequireCompatible(*a, *b, from, to);
    } catch (...) {
        undoMade();
        throw;
    }
    // The join is registered only after all checks have passed, so a refused connection leaves the
    // list as it was.
    if (join == nullptr) {
        auto fresh = std::make_unique<Join>();
        fresh->connection = &connection;
        fresh->from = &from;
        fresh->to = &to;
        fresh->statement = statement;
        joins_.push_back(std::move(fresh));
        join = joins_.back().get();
    }
    join->made = true;
    // Recorded only when the connection is new. A reused join keeps its earlier record, and a
    // connection that existed beforehand is not noted, so EndJoins will not remove it.
    if (made != nullptr) {
        join->multiport = PlaceOf(*made);
        join->connectionName = madeName;
    }
    for (EQL_PortTypeEx* port : {a, b}) {
        // The old flag must be saved before it is set, or BeginJoins would restore true.
        join->flags.emplace_back(PlaceOf(*port), port->IsConnected());
        port->SetConnected(true);
    }
    connections_.push_back(std::make_unique<EQL_Connection>(connection, *a, *b));
    return connections_.back().get();
}

// The counting form: each pair is one equation with two incidences, x before y, in the order in
// which AddEquations emits them.
EQL_Connection* EQL_ModelType::Connection(EQL_Container& connection, EQL_Container& from, EQL_Container& to, int group, int& count) {
    EQL_Connection* c = Connection(connection, from, to, group);
    for (const auto& [x, y] : c->Pairs()) {
        SetGroupLimits(group);
        ++count;
        AddNonZero(*x);
        AddNonZero(*y);
    }
    return c;
}

EQL_Connection* EQL_ModelType::Connection(EQL_Container& connection, EQL_Container& from, EQL_Container& to, int group) {
    if (AsMultiport(from) != nullptr && AsMultiport(to) != nullptr) Refuse(from, to, "two multiports cannot be joined");
    // With `make` false, a missing multiport connection is refused before the null pointers could
    // be used.
    EQL_PortTypeEx& a = EndPort(from, to, from, to, false, nullptr, nullptr);
    EQL_PortTypeEx& b = EndPort(to, a, from, to, false, nullptr, nullptr);
    RequireCompatible(a, b, from, to);
    connections_.push_back(std::make_unique<EQL_Connection>(connection, a, b, group));
    return connections_.back().get();
}

// ---- EQL_Connection ----

EQL_Connection::EQL_Connection(EQL_Container& connection, EQL_Type& from, EQL_Type& to, int group)
    : connection_(connection), from_(from), to_(to), group_(group) {}

// Pairs the members of both ports by name, following the order of the `from` port. A member
// without a namesake, or whose namesake is of another sort, is skipped silently, but arrays of
// different size or with unmatched keys are refused.
std::vector<std::pair<EQL_VarParam*, EQL_VarParam*>> EQL_Connection::Pairs() const {
    std::vector<std::pair<EQL_VarParam*, EQL_VarParam*>> out;
    auto* a = eqx::AsBase<EQL_Container>(&from_, EQL_Containable::kContainerBase);
    auto* b = eqx::AsBase<EQL_Container>(&to_, EQL_Containable::kContainerBase);
    if (a == nullptr || b == nullptr) throw EQL_HostError("a connection joins two ports");
    auto refuse = [&](const std::string& why) {
        throw EQL_HostError("connection from " + Shown(from_) + " to " + Shown(to_) + ": " + why);
    };
    for (const auto& e : a->Properties()) {
        if (e.kind != EQL_PropertyEntry::Member) continue;
        EQL_Containable* other = b->FindProperty(e.name.c_str());
        if (other == nullptr) continue;
        if (EQL_REALVARIABLE* x = AsRealVariable(e.object)) {
            if (EQL_REALVARIABLE* y = AsRealVariable(other)) out.emplace_back(x, y);
            continue;
        }
        auto* xs = eqx::AsBase<EQL_ArrayBase>(e.object, EQL_Containable::kArrayBase);
        auto* ys = eqx::AsBase<EQL_ArrayBase>(other, EQL_Containable::kArrayBase);
        if (xs == nullptr || ys == nullptr) continue;
        const int n = xs->ElementCount();
        if (n != ys->ElementCount())
            refuse(e.name + " has " + std::to_string(n) + " elements on one side and " + std::to_string(ys->ElementCount()) +
                   " on the other");
        for (int i = 0; i < n; ++i) {
            EQL_REALVARIABLE* x = AsRealVariable(xs->ElementAt(i));
            if (x == nullptr) break;  // not an array of variables
            const std::string& key = xs->ElementKeyText(i);
            EQL_REALVARIABLE* y = nullptr;
            // Keys are compared without regard to case, starting at the same position and wrapping
            // around. Arrays in equal order match at once; for element 2 of 3 the positions tried
            // are 2, 0, 1.
            for (int k = 0; k < n && y == nullptr; ++k)
                if (strcasecmp(ys->ElementKeyText((i + k) % n).c_str(), key.c_str()) == 0) y = AsRealVariable(ys->ElementAt((i + k) % n));
            if (y == nullptr) refuse(e.name + key + " has no counterpart");
            out.emplace_back(x, y);
        }
    }
    return out;
}

int EQL_Connection::AddEquations(EQL_ModelType* model, int*& rows, int*& cols, int& eqnIndex, const char* name) {
    auto* ex = dynamic_cast<EQL_ModelTypeEx*>(model);
    if (ex == nullptr) throw EQL_HostError("connection equations added to an object without an expression interface");
    // Pairs can throw, so it runs before anything is noted or emitted.
    const auto pairs = Pairs();
    eqx::EmitEvent c;
    c.kind = eqx::EmitEvent::Connection;
    c.name = name ? name : "";
    c.index = eqnIndex;
    c.group = group_;
    model->NoteConnection(std::move(c));
    for (auto& [x, y] : pairs) {
        model->AddEquation(name, eqnIndex, group_);
        // The residual is written in prefix form, minus, x, y, and so stands for x - y = 0. Its
        // tokens carry eqnIndex - 1 because AddEquation has already moved the index on: an
        // equation placed at 5 leaves 6 behind, and its terms use 5.
        ex->AddOp(EOp_Minus, eqnIndex - 1);
        ex->AddTerm(*x, rows, cols, eqnIndex - 1);
        ex->AddTerm(*y, rows, cols, eqnIndex - 1);
    }
    return static_cast<int>(pairs.size());
}

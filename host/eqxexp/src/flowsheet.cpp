#include "eqxexp/flowsheet.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <strings.h>

namespace eqx {

namespace {
// Level of the top objects' assignment pass; each level of containment is 100 lower, so an
// enclosing model's assignments outrank those of the sub-models it sets.
constexpr int kTopLevel = 1000000;
constexpr int kDepthStep = 100;

bool SameCI(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    size_t b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

struct Segment {
    std::string name;
    bool hasKeys = false;
    std::vector<std::string> keys;
};

std::vector<Segment> ParsePath(const std::string& path) {
    std::vector<Segment> out;
    Segment cur;
    size_t i = 0;
    auto fail = [&](const std::string& why) { throw EQL_HostError("malformed property path \"" + path + "\": " + why); };
    while (i < path.size()) {
        char c = path[i];
        if (c == '.') {
            if (cur.name.empty()) fail("empty name");
            out.push_back(cur);
            cur = Segment{};
            ++i;
        } else if (c == '(') {
            if (cur.name.empty() || cur.hasKeys) fail("keys without a name");
            size_t close = path.find(')', i);
            if (close == std::string::npos) fail("missing )");
            std::string inside = path.substr(i + 1, close - i - 1);
            size_t start = 0;
            while (true) {
                size_t comma = inside.find(',', start);
                std::string key = Trim(inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (key.size() >= 2 && (key.front() == '"' || key.front() == '\'') && key.back() == key.front())
                    key = key.substr(1, key.size() - 2);
                if (key.empty()) fail("empty key");
                cur.keys.push_back(key);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            cur.hasKeys = true;
            i = close + 1;
        } else {
            if (cur.hasKeys) fail("text after the keys of " + cur.name);
            if (!std::isspace(static_cast<unsigned char>(c))) cur.name += c;
            ++i;
        }
    }
    if (cur.name.empty()) fail("empty name");
    out.push_back(cur);
    return out;
}

bool IsInteger(const std::string& s) {
    if (s.empty()) return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// An integer as written that the host holds (within the range of int).
bool ReadHeldInteger(const std::string& s, int& out) {
    if (!IsInteger(s)) return false;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// What a path reaches through a holder: a global's or an external's bound object, a virtual member's
// instance (its value, the array behind it or its sub-model).
EQL_Containable* Follow(EQL_Containable* p) {
    if (auto* g = dynamic_cast<EQL_GlobalBase*>(p)) return g->GlobalLink();
    if (auto* x = dynamic_cast<EQL_ExternalBase*>(p)) return x->ExternalLink();
    if (auto* v = dynamic_cast<EQL_VirtualBase*>(p)) return v->VirtualLink();
    return p;
}

EQL_Containable* Index(EQL_Containable* p, const Segment& seg, const std::string& path) {
    if (auto* mp = dynamic_cast<EQL_MULTIPORT_BaseType*>(p)) {
        if (seg.keys.size() != 1) throw EQL_HostError("multiport in \"" + path + "\" takes one connection name");
        return &mp->Port(seg.keys[0].c_str());
    }
    auto* arr = dynamic_cast<EQL_ArrayBase*>(p);
    if (arr == nullptr) throw EQL_HostError("\"" + seg.name + "\" in \"" + path + "\" is not an array");
    // A key written as an integer is that integer, or the name of an element as written; never another
    // integer (one beyond the range of int is no integer of the host).
    std::vector<EQL_ArrayKey> asTyped, asText;
    const std::string* beyond = nullptr;
    for (const auto& k : seg.keys) {
        asText.push_back(EQL_ArrayKey::S(k.c_str()));
        if (!IsInteger(k)) {
            asTyped.push_back(EQL_ArrayKey::S(k.c_str()));
            continue;
        }
        int v;
        if (ReadHeldInteger(k, v)) {
            asTyped.push_back(EQL_ArrayKey::I(v));
        } else {
            beyond = &k;
            asTyped.push_back(EQL_ArrayKey::S(k.c_str()));
        }
    }
    if (EQL_Type* e = arr->TryFindKeys(asTyped.data(), static_cast<int>(asTyped.size()))) return e;
    if (EQL_Type* e = arr->TryFindKeys(asText.data(), static_cast<int>(asText.size()))) return e;
    if (beyond) throw EQL_HostError("key " + *beyond + " in \"" + path + "\" is beyond the integers the host holds");
    return arr->FindKeys(asTyped.data(), static_cast<int>(asTyped.size()));  // raises the error
}

// A text that reads as a number with nothing left over, but not as a finite one ("nan", "-inf", "1e400").
bool IsNonFiniteNumber(const ZQValue& value) {
    if (value.ValueType() != ZQValue::VT_String) return false;
    const char* text = value.String();
    char* end = nullptr;
    const double d = std::strtod(text, &end);
    return *text != '\0' && *end == '\0' && !std::isfinite(d);
}

bool IsBraced(const std::string& text) { return text.size() >= 2 && text.front() == '{' && text.back() == '}'; }

// The elements of "{A, B}", trimmed; "{}" has none.
std::vector<std::string> BracedElements(const std::string& text) {
    std::string inside = text.substr(1, text.size() - 2);
    std::vector<std::string> parts;
    size_t start = 0;
    while (!Trim(inside).empty()) {
        size_t comma = inside.find(',', start);
        parts.push_back(Trim(inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// "{...}" given to a set: its elements as that set holds them, names for a string set ("{1,2}" is
// two names), integers within int for an integer set.
ZQValue ParseSetText(const std::string& text, bool stringSet, const std::string& path) {
    std::vector<std::string> parts = BracedElements(text);
    for (const auto& p : parts)
        if (p.empty()) throw EQL_HostError("value " + text + " for \"" + path + "\" has an empty element");
    if (stringSet) return ZQValue::StringSetOf(parts);
    std::vector<int> ints;
    for (const auto& p : parts) {
        int v;
        if (!ReadHeldInteger(p, v))
            throw EQL_HostError("value " + text + " for \"" + path + "\", a set of integers, holds " + p +
                                ", which is not an integer the host holds");
        ints.push_back(v);
    }
    return ZQValue::IntegerSetOf(ints);
}

ZQValue ParseValueText(const std::string& raw) {
    std::string text = Trim(raw);
    if (IsBraced(text)) {
        std::vector<std::string> parts = BracedElements(text);
        std::vector<int> ints;
        for (const auto& p : parts) {
            int v;
            if (!ReadHeldInteger(p, v)) break;
            ints.push_back(v);
        }
        if (!parts.empty() && ints.size() == parts.size()) return ZQValue::IntegerSetOf(ints);
        return ZQValue::StringSetOf(parts);
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return ZQValue(text.substr(1, text.size() - 2));
    return ZQValue(text);
}
}  // namespace

Flowsheet::Flowsheet() { lists_["Default"] = ComponentList{}; }

Flowsheet::~Flowsheet() {
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->second->Release();
    for (auto it = globals_.rbegin(); it != globals_.rend(); ++it) it->second->Release();
}

void Flowsheet::SetComponents(const std::vector<std::string>& components, const std::string& list) {
    std::set<std::string> seen;
    for (const auto& c : components) {
        std::string upper;
        for (char ch : c) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (c.empty()) throw EQL_HostError("component list " + list + " has an empty component name");
        RequireAddressableName(c.c_str(), "component");
        if (!seen.insert(upper).second) throw EQL_HostError("component list " + list + " names " + c + " twice");
    }
    lists_[list].components = components;
    lists_[list].set = ZQValue::StringSetOf(components);
    ++componentsGeneration_;
    TouchSets();
}

const ComponentList& Flowsheet::Components(const std::string& list) const {
    for (const auto& [name, l] : lists_)
        if (SameCI(name, list)) return l;
    throw EQL_HostError("the flowsheet has no component list " + list);
}

void Flowsheet::SetComponentListOption(const std::string& list, const std::string& option, const ZQValue& value) {
    std::string key;
    for (char ch : option) key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    lists_[list].options[key] = value;
}

void Flowsheet::RegisterFactory(const std::string& typeName, Factory factory) {
    for (auto& f : factories_)
        if (SameCI(f.first, typeName)) {
            f.second = std::move(factory);
            return;
        }
    factories_.emplace_back(typeName, std::move(factory));
}

bool Flowsheet::HasFactory(const std::string& typeName) const {
    for (const auto& f : factories_)
        if (SameCI(f.first, typeName)) return true;
    return false;
}

EQL_Type& Flowsheet::Create(const std::string& typeName, const std::string& objectName) {
    for (const auto& f : factories_)
        if (SameCI(f.first, typeName)) {
            const RefusalWatch watch;
            EQL_Type* made = f.second();
            if (made == nullptr)
                throw EQL_HostError("'" + objectName + "': the factory of " + typeName + " returned nothing" + watch.Reason());
            try {
                return Adopt(made, objectName);  // the factory's reference becomes the flowsheet's
            } catch (...) {
                made->Release();  // the factory's reference: the object goes
                throw;
            }
        }
    throw EQL_HostError("unknown type " + typeName);
}

EQL_Type& Flowsheet::Adopt(EQL_Type* object, const std::string& objectName) {
    if (object == nullptr) throw EQL_HostError("no object to add as " + objectName);
    if (objectName.empty()) throw EQL_HostError("an object needs a name");
    RequireMemberName(objectName.c_str(), "object");
    for (const auto& o : objects_)
        if (SameCI(o.first, objectName)) throw EQL_HostError("the flowsheet already has an object named " + objectName);
    // What may fail comes before the flowsheet takes the object over.
    object->SetName(objectName);
    objects_.reserve(objects_.size() + 1);
    objects_.emplace_back(objectName, object);
    if (object->RefCount() == 0) object->AddRef();
    object->SetContainment(nullptr);
    object->SetFlowsheet(this);
    return *object;
}

EQL_Type& Flowsheet::Object(const std::string& objectName) {
    for (const auto& o : objects_)
        if (SameCI(o.first, objectName)) return *o.second;
    throw EQL_HostError("the flowsheet has no object named " + objectName);
}

EQL_Containable* Flowsheet::Global(const std::string& name, const std::function<EQL_Type*()>& make) {
    if (EQL_Containable* g = FindGlobal(name)) return g;
    // The room for the global is made before it is: once made, it is the flowsheet's at once.
    std::pair<std::string, EQL_Type*> entry(name, nullptr);
    globals_.reserve(globals_.size() + 1);
    const RefusalWatch watch;
    EQL_Type* made = make ? make() : nullptr;
    if (made == nullptr) throw EQL_HostError("flowsheet global '" + name + "' could not be created" + watch.Reason());
    made->AddRef();
    entry.second = made;
    globals_.push_back(std::move(entry));
    made->SetFlowsheet(this);
    made->SetName(name);
    return made;
}

EQL_Containable* Flowsheet::FindGlobal(const std::string& name) const {
    for (const auto& g : globals_)
        if (SameCI(g.first, name)) return g.second;
    return nullptr;
}

void Flowsheet::AddStructure(const std::string& name, EQL_ModelType* structure) {
    if (structure == nullptr) throw EQL_HostError("no structure to add as " + name);
    RequireMemberName(name.c_str(), "structure");
    for (const auto& s : structures_)
        if (SameCI(s.first, name)) throw EQL_HostError("the flowsheet already has a global structure named " + name);
    structures_.emplace_back(name, structure);
}

EQL_ModelType& Flowsheet::AdoptStructure(EQL_ModelType* structure, const std::string& name) {
    if (structure == nullptr) throw EQL_HostError("no structure to add as " + name);
    if (!structure->IsStructureType())
        throw EQL_HostError("'" + name + "', a " + structure->EQL_DefaultDESCRIPTION() + ", is no global structure");
    RequireMemberName(name.c_str(), "structure");
    if (FindStructure(name) != nullptr) throw EQL_HostError("the flowsheet already has a global structure named " + name);
    structures_.reserve(structures_.size() + 1);
    Adopt(structure, name);
    auto first = objects_.begin();
    while (first != objects_.end() - 1 && first->second->IsStructureType()) ++first;
    std::rotate(first, objects_.end() - 1, objects_.end());
    structures_.emplace_back(name, structure);
    return *structure;
}

EQL_ModelType* Flowsheet::FindStructure(const std::string& name) const {
    for (const auto& s : structures_)
        if (SameCI(s.first, name)) return s.second;
    return nullptr;
}

EQL_Type& Flowsheet::Connect(const std::string& portPath, const std::string& stream) {
    EQL_Containable& target = Resolve(portPath);
    if (auto* mp = dynamic_cast<EQL_MULTIPORT_BaseType*>(&target)) return mp->Connect(stream.c_str());
    auto* port = dynamic_cast<EQL_PortTypeEx*>(&target);
    if (port == nullptr) throw EQL_HostError(portPath + " is neither a port nor a multiport");
    // A single port takes one stream; the stream itself is the flowsheet's business, the port
    // only knows that it is connected.
    if (stream.empty()) throw EQL_HostError("port '" + port->Path() + "' connected without a stream name");
    RequireAddressableName(stream.c_str(), "stream");
    if (port->IsConnected()) throw EQL_HostError("port '" + port->Path() + "' is already connected");
    port->SetConnected(true);
    return *port;
}

namespace {
// The walks below visit every object of a flowsheet, each phase; they tell the kinds of objects
// apart by the marks of the host bases.
EQL_ModelType* AsModel(EQL_Containable* o) { return AsBase<EQL_ModelType>(o, EQL_Containable::kModelBase); }
EQL_ArrayBase* AsArray(EQL_Containable* o) { return AsBase<EQL_ArrayBase>(o, EQL_Containable::kArrayBase); }
EQL_MULTIPORT_BaseType* AsMultiport(EQL_Containable* o) { return AsBase<EQL_MULTIPORT_BaseType>(o, EQL_Containable::kMultiportBase); }
EQL_Container* AsContainer(EQL_Containable* o) { return AsBase<EQL_Container>(o, EQL_Containable::kContainerBase); }
EQL_VarParam* AsVarParam(EQL_Containable* o) { return AsBase<EQL_VarParam>(o, EQL_Containable::kVarParamBase); }
}  // namespace

std::vector<EQL_Type*> Children(EQL_Type& object) {
    std::vector<EQL_Type*> out;
    auto* c = AsContainer(&object);
    if (c == nullptr) return out;
    // The container's walk entries hold its sub-models, multiports, arrays that may hold models and
    // virtual holders, not its values: a walk reads no entry of a value, and no array of values.
    bool valuesLinked = false;
    for (auto& e : c->WalkEntries()) {
        switch (e.kind) {
            case EQL_PropertyEntry::Member:
                if (e.baseKinds & EQL_Containable::kModelBase) {
                    out.push_back(static_cast<EQL_ModelType*>(e.object));
                } else if (e.baseKinds & EQL_Containable::kMultiportBase) {
                    auto* mp = static_cast<EQL_MULTIPORT_BaseType*>(e.object);
                    for (int i = 0; i < mp->PortCount(); ++i) out.push_back(&mp->PortAt(i));
                } else if ((e.baseKinds & EQL_PropertyEntry::kArrayOfValues) == 0) {
                    auto* a = static_cast<EQL_ArrayBase*>(e.object);
                    if (a->HoldsModels()) {
                        for (int i = 0; i < a->ElementCount(); ++i)
                            if (auto* m = AsModel(a->ElementAt(i))) out.push_back(m);
                    } else if (a->ElementCount() > 0) {
                        // Its elements are all of one type, and they are not models: the walks
                        // pass it by from now on (it follows its sets when it is next read).
                        e.baseKinds = static_cast<unsigned char>(e.baseKinds | EQL_PropertyEntry::kArrayOfValues);
                    }
                }
                break;
            case EQL_PropertyEntry::Virtual: {
                // A virtual member stands for its instance: a sub-model, or an array of sub-models.
                // One that stands for a value holds no model until it is bound anew (which puts the
                // container's walk entries back): the walks pass it by from now on.
                EQL_Type* linked = static_cast<EQL_VirtualBase*>(e.object)->VirtualLink();
                if (auto* m = AsModel(linked)) {
                    out.push_back(m);
                } else if (auto* a = AsArray(linked)) {
                    if (a->HoldsModels())
                        for (int i = 0; i < a->ElementCount(); ++i)
                            if (auto* m = AsModel(a->ElementAt(i))) out.push_back(m);
                } else {
                    e.object = nullptr;
                    valuesLinked = true;
                }
                break;
            }
            default: break;
        }
    }
    if (valuesLinked) std::erase_if(c->WalkEntries(), [](const EQL_Container::WalkEntry& e) { return e.object == nullptr; });
    return out;
}

namespace {
template <class Fn>
void Walk(EQL_Type& o, int depth, Fn&& fn) {
    fn(o, depth);
    for (EQL_Type* child : Children(o)) Walk(*child, depth + 1, fn);
}
}  // namespace

std::vector<EQL_ModelType*> Flowsheet::ModelObjects() {
    std::vector<EQL_ModelType*> out;
    for (auto& [name, o] : objects_)
        Walk(*o, 0, [&](EQL_Type& t, int) {
            if (auto* m = AsModel(&t)) out.push_back(m);
        });
    return out;
}

std::vector<EQL_ModelType*> Flowsheet::DimensionModels() {
    std::vector<EQL_ModelType*> models;
    for (auto& [name, o] : objects_)
        Walk(*o, 0, [&](EQL_Type& t, int) {
            t.SetDims();
            if (auto* m = AsModel(&t)) {
                dimensioned_.Mark(t.Serial());
                models.push_back(m);
            }
        });
    return models;
}

void Flowsheet::SetDims() { DimensionModels(); }

bool Flowsheet::SerialMarks::Mark(unsigned serial) {
    std::uint64_t& word = blocks_[serial >> kBlockBits][(serial & ((1u << kBlockBits) - 1)) / 64];
    const std::uint64_t bit = std::uint64_t{1} << (serial % 64);
    if ((word & bit) != 0) return false;
    word |= bit;
    return true;
}

namespace {
// Every value held by an object that holds a model's value: its properties, array elements and
// ports, deeply. A variable or parameter stands for its attributes (EQL_VarParam::
// RetractModelAssignments). Taking a value back gives no other value a model's value, so those
// without one are left out at once.
void GatherValues(EQL_Containable& object, std::vector<EQL_VarParamProp*>& out) {
    if (auto* vp = AsVarParam(&object)) {
        // A variable, parameter or set holds nothing further.
        if (vp->Provenance().kind == Provenance::Model || vp->AttributesHoldModelValues()) out.push_back(vp);
        return;
    }
    if (object.HasValue()) {
        auto* v = static_cast<EQL_VarParamProp*>(&object);
        if (v->Provenance().kind == Provenance::Model) out.push_back(v);
    }
    if (auto* a = AsArray(&object))
        for (int i = 0; i < a->ElementCount(); ++i) GatherValues(*a->ElementAt(i), out);
    if (auto* mp = AsMultiport(&object)) {
        // Its ports, wherever it holds them (the array of a multiport that registers one holds the
        // same ports).
        for (int i = 0; i < mp->PortCount(); ++i) GatherValues(mp->PortAt(i), out);
        return;
    }
    if (auto* c = AsContainer(&object)) {
        for (const auto& e : c->Properties()) {
            if (e.kind == EQL_PropertyEntry::Member) {
                GatherValues(*e.object, out);
            } else if (e.kind == EQL_PropertyEntry::Virtual) {
                // The values of a virtual member are its instance's.
                GatherValues(*static_cast<EQL_VirtualBase*>(e.object)->VirtualLink(), out);
            }
        }
    }
}
}  // namespace

// ---- the log of model values ----
//
// A pass's log holds every value that took a model's value during the pass (an attribute's owner
// for the attribute), each once: the value notes the pass in itself. The next pass takes back
// exactly those, without walking every value of the flowsheet, as long as the log can be trusted:
// the pass ran to its end, and since it began no value in any log went away and no value took a
// model's value outside a logged pass (either advances the count of forgotten values). Otherwise
// the flowsheet walks its values as before.

namespace {
thread_local Flowsheet::ModelValueLog* t_activeLog = nullptr;
std::atomic<unsigned> g_lastPass{0};
std::atomic<unsigned long> g_forgotten{0};

// Sets the log of a pass while it runs.
class LoggedPass {
public:
    explicit LoggedPass(Flowsheet::ModelValueLog& log) : previous_(t_activeLog) { t_activeLog = &log; }
    ~LoggedPass() { t_activeLog = previous_; }
    LoggedPass(const LoggedPass&) = delete;
    LoggedPass& operator=(const LoggedPass&) = delete;

private:
    Flowsheet::ModelValueLog* previous_;
};
}  // namespace

void NoteModelValue(EQL_VarParamProp& value) {
    Flowsheet::ModelValueLog* log = t_activeLog;
    if (log == nullptr) {
        ++g_forgotten;
        return;
    }
    EQL_VarParamProp* held = &value;
    if (value.IsBaseKind(EQL_Containable::kAttributeBase))
        if (EQL_VarParam* owner = static_cast<EQL_VarParamAttribute&>(value).Owner()) held = owner;
    if (held->ModelLogPass() == log->pass) return;
    held->SetModelLogPass(log->pass);
    log->values.push_back(held);
}

void ForgetLoggedValue() { ++g_forgotten; }

std::vector<EQL_VarParamProp*> Flowsheet::ValuesToTakeBack() {
    std::vector<EQL_VarParamProp*> assigned;
    if (modelValues_.complete && modelValues_.trusted == g_forgotten.load()) {
        assigned.swap(modelValues_.values);
    } else {
        for (auto& [name, o] : objects_) GatherValues(*o, assigned);
        for (auto& [name, g] : globals_) GatherValues(*g, assigned);
    }
    modelValues_.values.clear();
    modelValues_.complete = false;
    return assigned;
}

namespace {
// A list of the flowsheet's models made by a walk, with what tells whether it still stands: as long
// as no model came into being or went, no virtual holder was bound anew and no set changed (an
// array of models follows its sets, a multiport's connections are a set), a walk finds the same
// models in the same order.
struct ModelList {
    std::vector<EQL_ModelType*> models;
    unsigned long sets = 0;
    unsigned long made = 0;
    void Note() {
        sets = SetGeneration();
        made = ModelGeneration();
    }
    bool Stands() const { return sets == SetGeneration() && made == ModelGeneration(); }
};
}  // namespace

void Flowsheet::ExecuteAssignments() { AssignModels(ModelObjects()); }

std::vector<EQL_ModelType*> Flowsheet::AssignModels(const std::vector<EQL_ModelType*>& before) {
    // Joins of ports the last pass made are marked as not made and their ports' flags put back;
    // the joins this pass does not make again are undone after it.
    for (auto m = before.rbegin(); m != before.rend(); ++m) (*m)->BeginJoins();
    // Every pass runs afresh: what earlier passes assigned is taken back first, so that an
    // assignment whose condition no longer holds leaves no trace. User values stay. The values are
    // all gathered before any is taken back: an array that followed a set emptied by the taking
    // back would drop its elements, user values and all, before the pass fills the set again.
    for (EQL_VarParamProp* v : ValuesToTakeBack()) {
        v->SetModelLogPass(0);
        if (auto* vp = AsVarParam(v))
            vp->RetractModelAssignments();
        else
            v->RetractModelAssignment();
    }
    modelValues_.pass = ++g_lastPass;
    if (modelValues_.pass == 0) modelValues_.pass = ++g_lastPass;
    modelValues_.trusted = g_forgotten.load();
    {
        LoggedPass logged(modelValues_);
        // Objects that came into being since they were last dimensioned (through the assignments,
        // or through a user's value for a set that sizes an array of sub-models) are dimensioned
        // before their own pass.
        for (auto& [name, o] : objects_)
            Walk(*o, 0, [&](EQL_Type& t, int depth) {
                auto* m = AsModel(&t);
                if (m == nullptr) return;
                DimensionIfNew(*m, depth);
                m->ExecuteAssignments(kTopLevel - kDepthStep * depth, static_cast<int>(m->Serial()));
            });
    }
    modelValues_.complete = true;
    modelValues_.values.shrink_to_fit();
    ModelList after;
    after.models = ModelObjects();
    after.Note();
    for (auto m = after.models.rbegin(); m != after.models.rend(); ++m) (*m)->EndJoins();
    // Undoing a join may take a port away: the models are then walked again.
    if (!after.Stands()) after.models = ModelObjects();
    return after.models;
}

void Flowsheet::DimensionIfNew(EQL_ModelType& m, int depth) {
    // A new model is dimensioned with what came into being beneath it (its ports, its sub-models),
    // as SetDims would have done: its own pass may read them.
    if (dimensioned_.Mark(m.Serial()))
        Walk(m, depth, [&](EQL_Type& u, int) {
            auto* um = AsModel(&u);
            if (um == &m || um == nullptr || dimensioned_.Mark(um->Serial())) u.SetDims();
        });
}

void Flowsheet::AssignAhead(EQL_ModelType& model) {
    int depth = 0;
    for (EQL_Container* up = model.Containment(); up != nullptr && AsModel(up) != nullptr; up = up->Containment()) ++depth;
    DimensionIfNew(model, depth);
    model.ExecuteAssignments(kTopLevel - kDepthStep * depth, static_cast<int>(model.Serial()));
}

int Flowsheet::BuildEquations() { return BuildEquations(ModelObjects()); }

int Flowsheet::BuildEquations(const std::vector<EQL_ModelType*>& models) {
    EQL_ModelType::m_stLastGroup = 0;
    int total = 0;
    for (EQL_ModelType* m : models) {
        m->BeginCounting();
        int n = m->SetUpEquations();
        m->Record().countResult = n;
        if (n < 0) throw EQL_HostError("'" + m->Path() + "' failed to count its equations (" + std::to_string(n) + ")");
        int capacity = m->m_nNonZeros;
        for (const auto& e : m->Record().count)
            if (e.kind == CountEvent::NonZero || e.kind == CountEvent::NonZeroIter) ++capacity;
        m->BeginEmission(capacity);
        int* rows = m->PatternRows();
        int* cols = m->PatternCols();
        m->Record().patternResult = m->JacPattern(rows, cols, nullptr);
        m->EndEmission();
        m->TrimEntries();
        total += n;
    }
    return total;
}

int Flowsheet::Build() {
    // The four phases as SetDims, ExecuteAssignments and BuildEquations run them one after another,
    // with three walks over the objects instead of five: the walk that dimensions the models lists
    // them for the joins, and the list made after the assignment pass serves the equations, each
    // as long as it stands (ModelList).
    ModelList dimensioned;
    dimensioned.Note();
    dimensioned.models = DimensionModels();
    if (!dimensioned.Stands()) dimensioned.models = ModelObjects();
    return BuildEquations(AssignModels(dimensioned.models));
}

EQL_Containable& Flowsheet::Resolve(const std::string& path) {
    std::vector<Segment> segs = ParsePath(path);
    // A time derivative: '$' before the last member, the variable's path after it.
    for (size_t k = 0; k + 1 < segs.size(); ++k)
        if (segs[k].name[0] == '$')
            throw EQL_HostError("malformed property path \"" + path + "\": only the last member may be a time derivative");
    const bool derivative = segs.back().name[0] == '$';
    if (derivative) {
        segs.back().name.erase(0, 1);
        if (segs.back().name.empty()) throw EQL_HostError("malformed property path \"" + path + "\": no variable after '$'");
    }
    EQL_Containable* cur = nullptr;
    size_t i = 0;
    for (const auto& o : objects_)
        if (SameCI(o.first, segs[0].name)) cur = o.second;
    if (cur == nullptr) cur = FindGlobal(segs[0].name);
    if (cur == nullptr) throw EQL_HostError("unknown property path \"" + path + "\": no object or global named " + segs[0].name);
    if (segs[0].hasKeys) cur = Index(cur, segs[0], path);
    for (i = 1; i < segs.size(); ++i) {
        cur = Follow(cur);
        if (auto* v = dynamic_cast<EQL_VirtualBase*>(cur)) {
            // Members after a virtual holder belong to its sub-model.
            cur = v->VirtualLink();
        }
        EQL_Containable* next = cur->FindProperty(segs[i].name.c_str());
        if (next == nullptr)
            throw EQL_HostError("unknown property path \"" + path + "\": '" + cur->Path() + "' has no property " + segs[i].name);
        cur = Follow(next);
        if (segs[i].hasKeys) cur = Index(cur, segs[i], path);
    }
    EQL_Containable& found = *Follow(cur);
    if (!derivative) return found;
    auto* variable = dynamic_cast<EQL_REALVARIABLE*>(&found);
    if (variable == nullptr)
        throw EQL_HostError("\"" + path + "\" names the time derivative of '" + found.Path() +
                            "', which has none: only a real variable has one");
    return variable->DERIVATIVE();
}

void Flowsheet::SetValue(const std::string& path, const std::string& text) {
    const std::string trimmed = Trim(text);
    if (IsBraced(trimmed))
        if (auto* set = dynamic_cast<EQL_Set*>(&Resolve(path))) return SetValueOf(path, ParseSetText(trimmed, set->IsStringSet(), path));
    SetValueOf(path, ParseValueText(text));
}

namespace {
// The text of a value as a user writes it after "=".
std::string AsWritten(const ZQValue& value) { return value.ValueType() == ZQValue::VT_String ? value.String() : value.ToText(); }

// The valid values of `target`, as a refusal lists them after its path: " (\"A\", \"B\")", a long list
// cut after about a line, with the number of those left out; nothing when it has no list.
std::string ValidValuesNote(const EQL_VarParamProp& target) {
    const auto* parameter = dynamic_cast<const EQL_VarParam*>(&target);
    const ZQValue* valid = parameter != nullptr ? parameter->ValidList() : nullptr;
    if (valid == nullptr || valid->SetSize() == 0) return {};
    constexpr size_t kWidth = 160;
    const bool texts = valid->ValueType() == ZQValue::VT_StringSet;
    const int count = valid->SetSize();
    std::string listed;
    int shown = 0;
    for (; shown < count; ++shown) {
        std::string item = texts ? std::string(valid->String(shown)) : std::to_string(valid->Integer(shown));
        if (item.size() > kWidth) item = item.substr(0, kWidth) + "...";
        if (texts) item = "\"" + item + "\"";
        if (shown > 0 && listed.size() + item.size() > kWidth) break;
        listed += (shown > 0 ? ", " : "") + item;
    }
    if (shown < count) listed += " and " + std::to_string(count - shown) + " more";
    return " (" + listed + ")";
}

// A value given to a whole array is refused: its elements take values one by one. The message shows
// how to name one, by the path after the top object's name, as paths relative to an object take it.
[[noreturn]] void RefuseArrayValue(const std::string& path, EQL_ArrayBase& array, const ZQValue& value) {
    const std::vector<Segment> segs = ParsePath(path);
    std::string relative;
    for (size_t i = segs.size() > 1 ? 1 : 0; i < segs.size(); ++i) {
        if (!relative.empty()) relative += '.';
        relative += segs[i].name;
        if (segs[i].hasKeys) {
            relative += '(';
            for (size_t k = 0; k < segs[i].keys.size(); ++k) relative += (k ? "," : "") + segs[i].keys[k];
            relative += ')';
        }
    }
    std::string keys;
    if (array.ElementCount() > 0) {
        keys = array.ElementKeyText(0);
    } else {
        keys = "(KEY";
        for (int k = 1; k < array.Rank(); ++k) keys += ",KEY";
        keys += ')';
    }
    throw EQL_HostError("value " + value.ToText() + " for \"" + path + "\": '" + array.Path() +
                        "' is an array, whose elements take values one by one: name an element, as " + relative + keys + "=" +
                        AsWritten(value) + (array.ElementCount() > 0 ? "" : " (it has no element now)"));
}
}  // namespace

void Flowsheet::SetValueOf(const std::string& path, const ZQValue& value) {
    EQL_Containable& found = Resolve(path);
    if (auto* array = AsBase<EQL_ArrayBase>(&found, EQL_Containable::kArrayBase)) RefuseArrayValue(path, *array, value);
    if (found.IsBaseKind(EQL_Containable::kContainerBase))
        throw EQL_HostError("value " + value.ToText() + " for \"" + path + "\": '" + found.Path() +
                            "' is a model, port or multiport, which takes no value of its own: name one of its properties");
    auto* target = dynamic_cast<EQL_VarParamProp*>(&found);
    if (target == nullptr) throw EQL_HostError("\"" + path + "\" names a property that takes no value");
    EQL_Value v(value, kUserSource, 0, 0);
    switch (target->Assign(&v)) {
        case EQL_Assign_Ok: return;
        case EQL_Assign_Overridden: throw EQL_HostError("value " + value.ToText() + " for \"" + path + "\" was not applied");
        case EQL_Assign_WrongKind:
            if (IsNonFiniteNumber(value)) throw EQL_HostError("value " + value.ToText() + " for \"" + path + "\" is not a finite number");
            throw EQL_HostError("value " + value.ToText() + " is of the wrong kind for \"" + path + "\" (currently " +
                                target->v().ToText() + ")");
        case EQL_Assign_NotValid:
            if (auto* integer = dynamic_cast<EQL_INTEGERPARAMETER*>(target)) {
                int lower;
                if (integer->LowerBound(lower) && value.Integer() < lower)
                    throw EQL_HostError("value " + value.ToText() + " for \"" + path + "\" is below its lowest valid value " +
                                        std::to_string(lower));
            }
            if (auto* real = dynamic_cast<EQL_REALPARAMETER*>(target)) {
                double lower, upper;
                const double given = value.Real();
                if (real->LowerBound(lower) && given < lower)
                    throw EQL_HostError("value " + value.ToText() + " for \"" + path + "\" is below its lowest valid value " +
                                        ZQValue(lower).ToText());
                if (real->UpperBound(upper) && given > upper)
                    throw EQL_HostError("value " + value.ToText() + " for \"" + path + "\" is above its highest valid value " +
                                        ZQValue(upper).ToText());
            }
            throw EQL_HostError("value " + value.ToText() + " is not one of the valid values of \"" + path + "\"" +
                                ValidValuesNote(*target));
    }
}

unsigned Flowsheet::SerialOf(const EQL_Containable& object) { return object.Serial(); }

}  // namespace eqx

void EQL_ModelType::AssignSubModelAhead(EQL_ModelType& child) {
    if (eqx::Flowsheet* fs = OwningFlowsheet()) fs->AssignAhead(child);
}

#include "eqxexp/object.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <strings.h>
#include <unordered_map>
#include <unordered_set>

#include "eqxexp/arrays.h"
#include "eqxexp/flowsheet.h"
#include "eqxexp/varparam.h"

// ---- EQL_Containable ----

namespace {
std::atomic<unsigned> g_serial{0};
}

namespace {
struct IdentityHash {
    size_t operator()(const eqx::Identity& i) const noexcept {
        const std::hash<const void*> h;
        return (h(i.name) * 31 + h(i.description)) * 31 + h(i.defaultValue);
    }
};
struct SameIdentity {
    bool operator()(const eqx::Identity& a, const eqx::Identity& b) const noexcept {
        return a.name == b.name && a.description == b.description && a.defaultValue == b.defaultValue;
    }
};

// The host's table of shared identities.
const eqx::Identity& SharedIdentity(const std::string* name, const std::string* description, const ZQValue* defaultValue) {
    // Kept beyond every static that may still ask for an identity while it is destroyed.
    static auto* identities = new std::unordered_set<eqx::Identity, IdentityHash, SameIdentity>;
    static std::mutex guard;
    std::lock_guard<std::mutex> lock(guard);
    return *identities->insert(eqx::Identity{name, description, defaultValue}).first;
}

// An object's first: no name, no description, no default.
const eqx::Identity& NoIdentity() {
    static const eqx::Identity& none = SharedIdentity(&eqx::Intern(""), &eqx::Intern(""), &eqx::SharedValue(ZQValue()));
    return none;
}
}  // namespace

namespace {
// The host's table of side records (EQL_Containable::Rare), by the address of their object.
template <class Rare>
struct RareTable {
    std::mutex guard;
    std::unordered_map<const void*, std::unique_ptr<Rare>> records;
};
template <class Rare>
RareTable<Rare>& Rares() {
    static auto* table = new RareTable<Rare>;  // outlives every static object destroyed at exit
    return *table;
}
}  // namespace

EQL_Containable::EQL_Containable() : serial_(++g_serial), identity_(&NoIdentity()), keyText_(identity_->name) {}
EQL_Containable::EQL_Containable(const EQL_Containable& o)
    : refs_(0), serial_(++g_serial), identity_(o.identity_), keyText_(o.keyText_), owner_(nullptr) {
    if (const Rare* other = o.FindRare(); other != nullptr && !other->renames.empty()) OwnRare().renames = other->renames;
}
EQL_Containable& EQL_Containable::operator=(const EQL_Containable& o) {
    // Identity, ownership and reference count stay with the object; the rename list is copied.
    if (this == &o) return *this;
    if (const Rare* other = o.FindRare(); other != nullptr && !other->renames.empty())
        OwnRare().renames = other->renames;
    else if (Rare* own = FindRare())
        own->renames.clear();
    return *this;
}
EQL_Containable::~EQL_Containable() {
    if ((baseKinds_ & kHasRare) == 0) return;
    auto& table = Rares<Rare>();
    std::unique_ptr<Rare> gone;  // deleted after the lock is let go
    std::lock_guard<std::mutex> lock(table.guard);
    if (auto it = table.records.find(this); it != table.records.end()) {
        gone = std::move(it->second);
        table.records.erase(it);
    }
}

EQL_Containable::Rare* EQL_Containable::LookUpRare() const {
    auto& table = Rares<Rare>();
    std::lock_guard<std::mutex> lock(table.guard);
    auto it = table.records.find(this);
    return it != table.records.end() ? it->second.get() : nullptr;
}

EQL_Containable::Rare& EQL_Containable::OwnRare() {
    if (Rare* own = FindRare()) return *own;
    auto made = std::make_unique<Rare>();
    Rare& rare = *made;
    auto& table = Rares<Rare>();
    {
        std::lock_guard<std::mutex> lock(table.guard);
        table.records.emplace(this, std::move(made));
    }
    baseKinds_ = static_cast<unsigned char>(baseKinds_ | kHasRare);
    return rare;
}

void* EQL_Containable::operator new(std::size_t size) noexcept { return MyAllocate(static_cast<unsigned>(size)); }
void EQL_Containable::operator delete(void* block) noexcept { MyFree(block); }
void* EQL_Containable::operator new[](std::size_t size) noexcept { return MyAllocate(static_cast<unsigned>(size)); }
void EQL_Containable::operator delete[](void* block) noexcept { MyFree(block); }

unsigned long EQL_Containable::AddRef() { return ++refs_; }

unsigned long EQL_Containable::Release() {
    if (refs_ == 0) throw EQL_HostError("Release of '" + Path() + "' which holds no reference");
    unsigned long left = --refs_;
    if (left == 0) delete this;
    return left;
}

const char* EQL_Containable::Name() const { return identity_->name->c_str(); }

void EQL_Containable::SetName(const std::string& name) {
    const std::string* text = &eqx::Intern(name);
    if (text != identity_->name) identity_ = &SharedIdentity(text, identity_->description, identity_->defaultValue);
}

void EQL_Containable::ShareName(const EQL_Containable& other) {
    if (other.identity_->name != identity_->name)
        identity_ = &SharedIdentity(other.identity_->name, identity_->description, identity_->defaultValue);
}

void EQL_Containable::SetDescription(const char* d) {
    const std::string* text = &eqx::Intern(d);
    if (text != identity_->description) identity_ = &SharedIdentity(identity_->name, text, identity_->defaultValue);
}

void EQL_Containable::SetSharedDefault(const ZQValue& value) {
    const ZQValue* shared = &eqx::SharedValue(value);
    if (shared != identity_->defaultValue) identity_ = &SharedIdentity(identity_->name, identity_->description, shared);
}
EQL_Container* EQL_Containable::Containment() const { return owner_; }

void EQL_Containable::ExternalsMap(const char* pairs) {
    if (Rare* own = FindRare()) own->renames.clear();
    if (pairs == nullptr || *pairs == '\0') return;
    std::vector<std::pair<std::string, std::string>>& renames = OwnRare().renames;
    const char* p = pairs;
    while (*p) {
        std::string from = p;
        p += from.size() + 1;
        if (*p == '\0') throw EQL_HostError("rename list of '" + Path() + "' ends after \"" + from + "\" without its target");
        std::string to = p;
        p += to.size() + 1;
        renames.emplace_back(from, to);
    }
}

const std::vector<std::pair<std::string, std::string>>& EQL_Containable::ExternalRenames() const {
    static const std::vector<std::pair<std::string, std::string>> none;
    const Rare* own = FindRare();
    return own != nullptr ? own->renames : none;
}

void EQL_Containable::SetFlowsheet(eqx::Flowsheet* fs) {
    if (fs != nullptr)
        OwnRare().flowsheet = fs;
    else if (Rare* own = FindRare())
        own->flowsheet = nullptr;
}

EQL_Containable* EQL_Containable::Companion() const {
    const Rare* own = FindRare();
    return own != nullptr ? own->companion : nullptr;
}

void EQL_Containable::SetCompanion(EQL_Containable* companion) {
    if (companion != nullptr)
        OwnRare().companion = companion;
    else if (Rare* own = FindRare())
        own->companion = nullptr;
}

const char* EQL_Containable::RenamedExternal(const char* external) const {
    for (const auto& r : ExternalRenames())
        if (strcasecmp(r.first.c_str(), external) == 0) return r.second.c_str();
    return external;
}

EQL_Containable* EQL_Containable::FindProperty(const char*) { return nullptr; }
EQL_Containable* EQL_Containable::FindPropertyById(int) { return nullptr; }
bool EQL_Containable::PropertyNameToId(const char*, int&) { return false; }

EQL_COMPONENTLISTNAME* EQL_Containable::ComponentList() { return owner_ ? owner_->ComponentList() : nullptr; }

bool EQL_Containable::IsMatched() const { return false; }
bool EQL_Containable::IsConnected() const { return false; }

std::string EQL_Containable::Path() const {
    // An attribute is named under its variable or parameter ("B1.T.SPEC").
    if (IsBaseKind(kAttributeBase))
        if (const EQL_VarParam* owner = static_cast<const EQL_VarParamAttribute*>(this)->Owner())
            return owner->Path() + "." + *identity_->name;
    std::string own = *identity_->name + *keyText_;
    if (owner_ == nullptr) return own.empty() ? "(unnamed)" : own;
    std::string up = owner_->Path();
    return up + "." + own;
}

eqx::Flowsheet* EQL_Containable::OwningFlowsheet() const {
    const EQL_Containable* c = this;
    while (c) {
        if (const Rare* rare = c->FindRare(); rare != nullptr && rare->flowsheet != nullptr) return rare->flowsheet;
        c = c->owner_;
    }
    return nullptr;
}

std::ostream& eqx::operator<<(std::ostream& out, const SharedText& text) { return out << text.str(); }

// ---- EQL_VarParamProp ----

EQL_VarParamProp::EQL_VarParamProp(const EQL_VarParamProp& o)
    : EQL_Containable(o),
      exported_(o.exported_),
      portKind_(o.portKind_),
      direction_(o.direction_),
      provenance_(o.provenance_),
      attributeModelValues_(o.attributeModelValues_),
      value_(o.value_) {
    if (provenance_.kind == eqx::Provenance::Model || attributeModelValues_ != 0) eqx::NoteModelValue(*this);
}

EQL_VarParamProp& EQL_VarParamProp::operator=(const EQL_VarParamProp& o) {
    if (this == &o) return *this;
    EQL_Containable::operator=(o);
    exported_ = o.exported_;
    portKind_ = o.portKind_;
    provenance_ = o.provenance_;
    attributeModelValues_ = o.attributeModelValues_;
    direction_ = o.direction_;
    value_ = o.value_;
    // The default goes with the value; the name and description stay (EQL_Containable).
    SetSharedDefault(o.SharedDefault());
    if (provenance_.kind == eqx::Provenance::Model || attributeModelValues_ != 0) eqx::NoteModelValue(*this);
    return *this;
}

EQL_VarParamProp::~EQL_VarParamProp() {
    if (modelLogPass_ != 0) eqx::ForgetLoggedValue();
}

bool EQL_VarParamProp::Convert(const ZQValue& incoming, ZQValue& stored) const {
    stored = incoming;
    return true;
}

EQL_AssignStatus EQL_VarParamProp::Validate(const ZQValue&) const { return EQL_Assign_Ok; }

namespace {
eqx::AssignmentListener g_assignmentListener = nullptr;
void* g_assignmentContext = nullptr;
}  // namespace

void eqx::SetAssignmentListener(AssignmentListener listener, void* context) {
    g_assignmentListener = listener;
    g_assignmentContext = context;
}

EQL_AssignStatus EQL_VarParamProp::Assign(EQL_Value* value) {
    if (value == nullptr) throw EQL_HostError("null value assigned to '" + Path() + "'");
    EQL_AssignStatus st = ApplyAssignment(*value);
    if (g_assignmentListener != nullptr) g_assignmentListener(g_assignmentContext, *this, *value, st);
    return st;
}

EQL_AssignStatus EQL_VarParamProp::ApplyAssignment(const EQL_Value& value) {
    eqx::Provenance tag = value.Tag();
    ZQValue stored;
    if (!Convert(value.Value(), stored)) return EQL_Assign_WrongKind;
    EQL_AssignStatus st = Validate(stored);
    if (st != EQL_Assign_Ok) return st;
    if (!eqx::Supersedes(tag, provenance_)) return EQL_Assign_Overridden;
    value_ = std::move(stored);
    provenance_ = tag;
    ValueChanged();
    if (tag.kind == eqx::Provenance::Model) eqx::NoteModelValue(*this);
    return EQL_Assign_Ok;
}

bool EQL_VarParamProp::IsDefaultAssignment() const {
    return provenance_.kind == eqx::Provenance::Unset || provenance_.kind == eqx::Provenance::TypeDefault;
}

void EQL_VarParamProp::SetCurrentValue(double value) {
    if (value_.ValueType() == ZQValue::VT_Real) {
        // The solver's write at every step and every perturbation: a property holding a real takes
        // any real as it stands (every Convert keeps a real a real), so it is written in place.
        value_ = ZQValue(value);
    } else {
        ZQValue stored;
        if (!Convert(ZQValue(value), stored)) throw EQL_HostError("'" + Path() + "' cannot hold the real value " + ZQValue(value).ToText());
        value_ = std::move(stored);
    }
    if (provenance_.kind == eqx::Provenance::Unset) provenance_.kind = eqx::Provenance::Solver;
    ValueChanged();
}

void EQL_VarParamProp::RetractModelValue() {
    value_ = SharedDefault();
    provenance_ = eqx::Provenance{};
    provenance_.kind = eqx::Provenance::TypeDefault;
    ValueChanged();
}

void EQL_VarParamProp::SetDefault(const ZQValue& value) {
    ZQValue stored;
    if (!Convert(value, stored)) throw EQL_HostError("default " + value.ToText() + " does not fit '" + Path() + "'");
    SetSharedDefault(stored);
    value_ = std::move(stored);
    provenance_ = eqx::Provenance{};
    provenance_.kind = eqx::Provenance::TypeDefault;
    ValueChanged();
}

// ---- EQL_Type ----

EQL_Type* EQL_Type::AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction, bool) {
    auto* container = dynamic_cast<EQL_Container*>(owner);
    if (container == nullptr)
        throw EQL_HostError(std::string("property '") + (name ? name : "") + "' registered on an owner that is not a container");
    SetName(name ? name : "");
    SetDescription(description);
    SetContainment(container);
    direction_ = static_cast<unsigned char>(direction);
    EQL_PropertyEntry e;
    e.name = eqx::SharedText::Interned(SharedName());
    e.description = eqx::SharedText::Interned(SharedDescription());
    e.object = this;
    e.direction = direction;
    e.kind = EQL_PropertyEntry::Member;
    container->AddPropertyEntry(e);
    return this;
}

void EQL_Type::SetDims() {}
bool EQL_Type::UnsetIsToBeExported() {
    exported_ = false;
    return true;
}
int EQL_Type::HostPortType(EQL_HostPortType kind) {
    portKind_ = static_cast<signed char>(kind);
    return 0;
}
const char* EQL_Type::EQL_DefaultDESCRIPTION() const { return "Type\tV8.0"; }
bool EQL_Type::ContainerDerivesFrom(const char* name) { return ZQValue::CompareCI(name, EQL_DefaultDESCRIPTION()) == 0; }
int EQL_Type::JacPattern(int*&, int*&, EQL_EquationType**) { return 0; }
int EQL_Type::Jacobian(double*, int, int) { return 0; }
int EQL_Type::Residuals(double*, int, int) { return 0; }

// ---- EQL_Container ----

EQL_Containable* EQL_Container::FindProperty(const char* name) {
    if (name == nullptr) return nullptr;
    for (auto& e : properties_)
        if (strcasecmp(e.name.c_str(), name) == 0) return e.object;
    return nullptr;
}

namespace {
// Whether a walk over models may find a model through the entry (eqx::Children).
bool ReadByWalks(const EQL_PropertyEntry& e) {
    if (e.kind == EQL_PropertyEntry::Virtual) return true;
    if (e.kind != EQL_PropertyEntry::Member) return false;
    if (e.IsBaseKind(EQL_Containable::kModelBase) || e.IsBaseKind(EQL_Containable::kMultiportBase)) return true;
    return e.IsBaseKind(EQL_Containable::kArrayBase) && (e.baseKinds & EQL_PropertyEntry::kArrayOfValues) == 0;
}
}  // namespace

void EQL_Container::AddPropertyEntry(const EQL_PropertyEntry& given) {
    EQL_PropertyEntry entry = given;
    entry.baseKinds = 0;
    if (entry.object != nullptr)
        for (BaseKind k : {kVarParamBase, kContainerBase, kModelBase, kArrayBase, kMultiportBase})
            if (entry.object->IsBaseKind(k)) entry.baseKinds = static_cast<unsigned char>(entry.baseKinds | k);
    // An array whose type makes no models holds values only, whatever its sets hold later.
    if (entry.IsBaseKind(kArrayBase) && !static_cast<EQL_ArrayBase*>(entry.object)->ElementsCanBeModels())
        entry.baseKinds = static_cast<unsigned char>(entry.baseKinds | EQL_PropertyEntry::kArrayOfValues);
    for (auto& e : properties_)
        if (e.name == entry.name || strcasecmp(e.name.c_str(), entry.name.c_str()) == 0) {
            if (e.object == entry.object) {
                e = entry;  // registering the same member again keeps one entry
                RebuildWalkEntries();
                return;
            }
            throw EQL_HostError("'" + Path() + "' already has a property named " + entry.name);
        }
    const bool walked = ReadByWalks(entry);
    if (walked) walkEntries_.push_back({entry.object, entry.kind, entry.baseKinds});
    try {
        properties_.push_back(entry);
    } catch (...) {
        if (walked) walkEntries_.pop_back();
        throw;
    }
}

void EQL_Container::TrimEntries() {
    properties_.shrink_to_fit();
    walkEntries_.shrink_to_fit();
}

void EQL_Container::RebuildWalkEntries() {
    walkEntries_.clear();
    for (const auto& e : properties_)
        if (ReadByWalks(e)) walkEntries_.push_back({e.object, e.kind, e.baseKinds});
}

void EQL_Container::InitialiseInternalIndexSet(EQL_Set& set, EQL_Value* value, int pass) {
    if (pass != 0 && pass != 1) throw EQL_HostError("internal index set initialised with pass " + std::to_string(pass));
    ++internalIndexCalls_;
    set.Assign(value);
}

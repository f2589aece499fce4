#include "eqxexp/varparam.h"

#include <cmath>
#include <cstring>
#include <strings.h>

#include "eqxexp/arrays.h"
#include "eqxexp/flowsheet.h"
#include "eqxexp/model.h"

namespace {
bool IsNumber(const ZQValue& v) {
    auto k = v.ValueType();
    return k == ZQValue::VT_Integer || k == ZQValue::VT_Real || k == ZQValue::VT_Logical;
}

bool ParseLogical(const ZQValue& v, bool& out) {
    switch (v.ValueType()) {
        case ZQValue::VT_Logical:
        case ZQValue::VT_Integer: out = v.Integer() != 0; return true;
        case ZQValue::VT_String: {
            const char* s = v.String();
            if (!strcasecmp(s, "true") || !strcasecmp(s, "yes") || !strcmp(s, "1")) {
                out = true;
                return true;
            }
            if (!strcasecmp(s, "false") || !strcasecmp(s, "no") || !strcmp(s, "0")) {
                out = false;
                return true;
            }
            return false;
        }
        default: return false;
    }
}

bool ParseReal(const ZQValue& v, double& out) {
    if (IsNumber(v)) {
        out = v.Real();
        return true;
    }
    if (v.ValueType() == ZQValue::VT_String) {
        // A text gives a finite number or none: "nan", "inf" and numbers beyond the range of a double
        // are refused.
        const char* s = v.String();
        char* end = nullptr;
        out = std::strtod(s, &end);
        return *s != '\0' && *end == '\0' && std::isfinite(out);
    }
    return false;
}

bool ParseSpec(const ZQValue& v, int& out) {
    if (v.ValueType() == ZQValue::VT_Integer) {
        out = v.Integer();
        return out == 1 || out == 2 || out == 4 || out == 8;
    }
    if (v.ValueType() == ZQValue::VT_String) {
        static const struct {
            const char* name;
            int code;
        } names[] = {{"Free", EQL_SpecType_Free},
                     {"Initial", EQL_SpecType_Initial},
                     {"Fixed", EQL_SpecType_Fixed},
                     {"RateInitial", EQL_SpecType_RateInitial}};
        for (const auto& n : names)
            if (!strcasecmp(n.name, v.String())) {
                out = n.code;
                return true;
            }
    }
    return false;
}
}  // namespace

// ---- attributes ----

EQL_VarParamAttribute::EQL_VarParamAttribute(EQL_VarParam* owner, const char* name, Kind kind) : owner_(owner), kind_(kind) {
    MarkBaseKind(kAttributeBase);
    SetName(name);
    SetContainment(owner ? owner->Containment() : nullptr);
}

bool EQL_VarParamAttribute::Convert(const ZQValue& in, ZQValue& stored) const {
    switch (kind_) {
        case RealAttr: {
            double d;
            if (!ParseReal(in, d)) return false;
            stored = ZQValue(d);
            return true;
        }
        case IntegerAttr: {
            double d;
            if (!ParseReal(in, d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return false;
            stored = ZQValue(static_cast<int>(d));
            return true;
        }
        case LogicalAttr: {
            bool b;
            if (!ParseLogical(in, b)) return false;
            stored = ZQValue(b);
            return true;
        }
        case StringAttr:
            if (in.ValueType() != ZQValue::VT_String) return false;
            stored = in;
            return true;
        case SpecAttr: {
            int code;
            if (!ParseSpec(in, code)) return false;
            stored = ZQValue(code);
            return true;
        }
        case SetAttr:
            if (!in.IsSet()) return false;
            stored = in;
            return true;
    }
    return false;
}

void EQL_VarParamAttribute::ValueChanged() {
    if (owner_ != nullptr && provenance_.kind == eqx::Provenance::Model) owner_->NoteAttributeModelValue(this);
}

// ---- EQL_VarParam ----

EQL_VarParam::EQL_VarParam() { MarkBaseKind(kVarParamBase); }
EQL_VarParam::EQL_VarParam(const EQL_VarParam& o) : EQL_Type(o) {
    MarkBaseKind(kVarParamBase);
    *this = o;
}
EQL_VarParam& EQL_VarParam::operator=(const EQL_VarParam& o) {
    if (this == &o) return *this;
    EQL_Type::operator=(o);
    value_ = o.value_;
    provenance_ = o.provenance_;
    for (const EQL_VarParamAttribute* a = o.firstAttribute_; a != nullptr; a = a->next_) {
        auto& mine = GetProperty(a->Name(), nullptr, 0);
        static_cast<EQL_VarParamProp&>(mine) = *a;
        mine.SetDefault(a->v());
        EQL_Value tagged(a->v(), a->Provenance().source, a->Provenance().level, a->Provenance().statement);
        if (a->Provenance().kind == eqx::Provenance::Model || a->Provenance().kind == eqx::Provenance::User) mine.Assign(&tagged);
    }
    return *this;
}
EQL_VarParam::~EQL_VarParam() {
    for (EQL_VarParamAttribute* a = firstAttribute_; a != nullptr;) {
        EQL_VarParamAttribute* next = a->next_;
        delete a;
        a = next;
    }
}

int EQL_VarParam::AttributeCount() const {
    int n = 0;
    for (const EQL_VarParamAttribute* a = firstAttribute_; a != nullptr; a = a->next_) ++n;
    return n;
}

EQL_VarParamAttribute& EQL_VarParam::AttributeAt(int i) const {
    EQL_VarParamAttribute* a = firstAttribute_;
    for (; a != nullptr && i > 0; --i) a = a->next_;
    if (a == nullptr || i < 0) throw EQL_HostError("'" + Path() + "' has no attribute number " + std::to_string(i));
    return *a;
}

EQL_VarParamAttribute* EQL_VarParam::FindSharedAttribute(const std::string& name) const {
    for (EQL_VarParamAttribute* a = firstAttribute_; a != nullptr; a = a->next_)
        if (a->Name() == name.c_str()) return a;
    return FindAttribute(name.c_str());
}

EQL_VarParamAttribute& EQL_VarParam::SharedAttribute(const std::string& name) {
    if (EQL_VarParamAttribute* a = FindSharedAttribute(name)) return *a;
    return GetProperty(name.c_str(), nullptr, 0);
}

EQL_VarParamAttribute::Kind EQL_VarParam::AttributeKindOf(const char* name) const {
    if (!strcasecmp(name, "SPEC")) return EQL_VarParamAttribute::SpecAttr;
    if (!strcasecmp(name, "RECORD") || !strcasecmp(name, "ISMATCHED")) return EQL_VarParamAttribute::LogicalAttr;
    if (!strcasecmp(name, "VALID")) return EQL_VarParamAttribute::SetAttr;
    if (!strcasecmp(name, "UNITS") || !strcasecmp(name, "TAG")) return EQL_VarParamAttribute::StringAttr;
    return EQL_VarParamAttribute::RealAttr;
}

bool EQL_VarParam::SystemAttributeDefault(const char*, ZQValue&) const { return false; }

EQL_VarParamAttribute* EQL_VarParam::FindAttribute(const char* name) const {
    // Names are mostly asked as they were made ("SPEC", "LOWER"); no two differ only by case.
    for (EQL_VarParamAttribute* a = firstAttribute_; a != nullptr; a = a->next_)
        if (!strcmp(a->Name(), name)) return a;
    for (EQL_VarParamAttribute* a = firstAttribute_; a != nullptr; a = a->next_)
        if (!strcasecmp(a->Name(), name)) return a;
    return nullptr;
}

EQL_VarParamAttribute& EQL_VarParam::GetProperty(const char* name, const EQL_Value* defaultValue, int) {
    if (name == nullptr || *name == '\0') throw EQL_HostError("attribute without a name asked of '" + Path() + "'");
    if (auto* a = FindAttribute(name)) return *a;
    std::unique_ptr<EQL_VarParamAttribute> a(new EQL_VarParamAttribute(this, name, AttributeKindOf(name)));
    if (!a) throw EQL_HostError("attribute " + std::string(name) + " of '" + Path() + "' could not be made: out of memory");
    if (defaultValue) {
        a->SetDefault(defaultValue->Value());
    } else {
        ZQValue systemDefault;
        if (SystemAttributeDefault(name, systemDefault)) a->SetDefault(systemDefault);
    }
    if (!strcasecmp(name, "ISMATCHED")) {
        // A variable of a connected port is matched across the connection unless told otherwise.
        auto* port = dynamic_cast<EQL_PortTypeEx*>(Containment());
        a->SetDefault(ZQValue(port != nullptr && port->IsConnected()));
    }
    int position = 0;
    EQL_VarParamAttribute** last = &firstAttribute_;
    for (; *last != nullptr; ++position) last = &(*last)->next_;
    a->position_ = position;
    *last = a.release();
    return **last;
}

EQL_Containable* EQL_VarParam::FindProperty(const char* name) {
    if (name == nullptr) return nullptr;
    if (!strcasecmp(name, "VALUE")) return this;
    if (auto* a = FindAttribute(name)) return a;
    if (!strcasecmp(name, "VALID")) return &GetProperty("VALID", EQL_DefaultVALID(), 0);
    if (IsRealVariable()) {
        static const char* known[] = {"SPEC", "LOWER", "UPPER", "SCALE", "RECORD", "ISMATCHED"};
        for (const char* k : known)
            if (!strcasecmp(k, name)) return &GetProperty(k, nullptr, 0);
    }
    return nullptr;
}

namespace {
constexpr unsigned kLaterAttributes = 1u << 31;

const std::vector<const char*>& SystemAttributeNames(bool realVariable) {
    static const std::vector<const char*> parameter = {"VALUE", "VALID"};
    static const std::vector<const char*> variable = {"VALUE", "SPEC", "LOWER", "UPPER", "SCALE", "RECORD", "ISMATCHED"};
    return realVariable ? variable : parameter;
}
}  // namespace

EQL_Containable* EQL_VarParam::FindPropertyById(int id) {
    const auto& names = SystemAttributeNames(IsRealVariable());
    if (id < 1 || static_cast<size_t>(id) > names.size()) return nullptr;
    return FindProperty(names[static_cast<size_t>(id - 1)]);
}

bool EQL_VarParam::PropertyNameToId(const char* name, int& id) {
    if (name == nullptr) return false;
    const auto& names = SystemAttributeNames(IsRealVariable());
    for (size_t k = 0; k < names.size(); ++k)
        if (!strcasecmp(names[k], name)) {
            id += static_cast<int>(k) + 1;
            return true;
        }
    return false;
}

void EQL_VarParam::NoteAttributeModelValue(const EQL_VarParamAttribute* attribute) {
    const int i = attribute->Position();
    // An attribute of this object has its place among the attributes from its making on.
    if (i < 0 || attribute->Owner() != this) return;
    attributeModelValues_ |= i < 31 ? 1u << i : kLaterAttributes;
}

void EQL_VarParam::RetractModelAssignments() {
    RetractModelAssignment();
    if (attributeModelValues_ == 0) return;
    unsigned i = 0;
    for (EQL_VarParamAttribute* a = firstAttribute_; a != nullptr; a = a->next_, ++i)
        if (i < 31 ? (attributeModelValues_ & (1u << i)) != 0 : (attributeModelValues_ & kLaterAttributes) != 0)
            a->RetractModelAssignment();
    attributeModelValues_ = 0;
}

std::vector<EQL_VarParamAttribute*> EQL_VarParam::Attributes() const {
    std::vector<EQL_VarParamAttribute*> out;
    for (EQL_VarParamAttribute* a = firstAttribute_; a != nullptr; a = a->next_) out.push_back(a);
    return out;
}

void EQL_VarParam::InitializeSystemAttributes() {
    if (const EQL_Value* v = EQL_DefaultVALUE()) SetDefault(v->Value());
    // The list of valid values becomes an attribute when it is first asked for (FindProperty,
    // VALID()); until then the type's list stands in its place (ValidList). Constructors call this
    // before the object is registered, when no error could name it, and most options never have
    // their list asked for.
    if (const EQL_Value* valid = EQL_DefaultVALID())
        if (EQL_VarParamAttribute* made = FindAttribute("VALID")) made->SetDefault(valid->Value());
}

const ZQValue* EQL_VarParam::ValidList() const {
    if (auto* valid = FindAttribute("VALID")) return &valid->v();
    const EQL_Value* typeList = EQL_DefaultVALID();
    return typeList ? &typeList->Value() : nullptr;
}

// ---- parameters ----

EQL_INTEGERPARAMETER::EQL_INTEGERPARAMETER(bool init) {
    SetDefault(ZQValue(0));
    if (init) InitializeSystemAttributes();
}
const char* EQL_INTEGERPARAMETER::EQL_ContainerId() { return "IntegerParameter\tV8.0"; }
void EQL_INTEGERPARAMETER::ValueChanged() {
    if (Containment() == nullptr && OwningFlowsheet() != nullptr) eqx::TouchSets();
}

bool EQL_INTEGERPARAMETER::Convert(const ZQValue& in, ZQValue& stored) const {
    double d;
    if (in.ValueType() == ZQValue::VT_Logical || !ParseReal(in, d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return false;
    stored = ZQValue(static_cast<int>(d));
    return true;
}
EQL_AssignStatus EQL_INTEGERPARAMETER::Validate(const ZQValue& stored) const {
    if (const ZQValue* valid = ValidList())
        if (valid->SetSize() > 0 && !(*valid >= stored.Integer())) return EQL_Assign_NotValid;
    int lower;
    if (LowerBound(lower) && stored.Integer() < lower) return EQL_Assign_NotValid;
    return EQL_Assign_Ok;
}
bool EQL_INTEGERPARAMETER::LowerBound(int& lower) const {
    if (auto* made = FindAttribute("LOWER")) {
        if (made->v().ValueType() == ZQValue::VT_None) return false;
        lower = made->v().Integer();
        return true;
    }
    const EQL_Value* typeBound = EQL_DefaultLOWER();
    if (typeBound == nullptr) return false;
    lower = typeBound->Value().Integer();
    return true;
}
EQL_Containable* EQL_INTEGERPARAMETER::FindProperty(const char* name) {
    if (name != nullptr && !strcasecmp(name, "LOWER") && EQL_DefaultLOWER() != nullptr) return &LOWER();
    return EQL_VarParam::FindProperty(name);
}
void EQL_INTEGERPARAMETER::InitializeSystemAttributes() {
    EQL_VarParam::InitializeSystemAttributes();
    if (const EQL_Value* lower = EQL_DefaultLOWER())
        if (EQL_VarParamAttribute* made = FindAttribute("LOWER")) made->SetDefault(lower->Value());
}
EQL_VarParamAttribute::Kind EQL_INTEGERPARAMETER::AttributeKindOf(const char* name) const {
    if (!strcasecmp(name, "LOWER")) return EQL_VarParamAttribute::IntegerAttr;
    return EQL_VarParam::AttributeKindOf(name);
}
const EQL_SetValue& EQL_INTEGERPARAMETER::EQL_VALIDValue() {
    validCache_ = EQL_SetValue(VALID().v().IsSet() ? VALID().v() : ZQValue::EmptyIntegerSet());
    return validCache_;
}

EQL_REALPARAMETER::EQL_REALPARAMETER(bool init) {
    SetDefault(ZQValue(0.0));
    if (init) InitializeSystemAttributes();
}
const char* EQL_REALPARAMETER::EQL_ContainerId() { return "RealParameter\tV8.0"; }
bool EQL_REALPARAMETER::Convert(const ZQValue& in, ZQValue& stored) const {
    double d;
    if (in.ValueType() == ZQValue::VT_Logical || !ParseReal(in, d)) return false;
    stored = ZQValue(d);
    return true;
}
namespace {
// The bound of a real parameter in force: its attribute once made, else its type's; null for none.
const ZQValue* RealBound(const EQL_VarParam& p, const char* name, const EQL_Value* typeBound) {
    if (auto* made = p.FindAttribute(name)) return made->v().ValueType() == ZQValue::VT_None ? nullptr : &made->v();
    return typeBound ? &typeBound->Value() : nullptr;
}
}  // namespace
EQL_AssignStatus EQL_REALPARAMETER::Validate(const ZQValue& stored) const {
    double lower, upper;
    if ((LowerBound(lower) && stored.Real() < lower) || (UpperBound(upper) && stored.Real() > upper)) return EQL_Assign_NotValid;
    return EQL_Assign_Ok;
}
bool EQL_REALPARAMETER::LowerBound(double& lower) const {
    const ZQValue* bound = RealBound(*this, "LOWER", EQL_DefaultLOWER());
    if (bound) lower = bound->Real();
    return bound != nullptr;
}
bool EQL_REALPARAMETER::UpperBound(double& upper) const {
    const ZQValue* bound = RealBound(*this, "UPPER", EQL_DefaultUPPER());
    if (bound) upper = bound->Real();
    return bound != nullptr;
}
EQL_Containable* EQL_REALPARAMETER::FindProperty(const char* name) {
    if (name != nullptr) {
        if (!strcasecmp(name, "LOWER") && EQL_DefaultLOWER() != nullptr) return &LOWER();
        if (!strcasecmp(name, "UPPER") && EQL_DefaultUPPER() != nullptr) return &UPPER();
        if (!strcasecmp(name, "PHYSICALQUANTITY") && EQL_DefaultPHYSICALQUANTITY() != nullptr) return &PHYSICALQUANTITY();
        if (!strcasecmp(name, "BASEUOMNAME") && EQL_DefaultBASEUOMNAME() != nullptr) return &BASEUOMNAME();
    }
    return EQL_VarParam::FindProperty(name);
}
EQL_VarParamAttribute::Kind EQL_REALPARAMETER::AttributeKindOf(const char* name) const {
    if (!strcasecmp(name, "PHYSICALQUANTITY") || !strcasecmp(name, "BASEUOMNAME")) return EQL_VarParamAttribute::StringAttr;
    return EQL_VarParam::AttributeKindOf(name);
}

EQL_LOGICALPARAMETER::EQL_LOGICALPARAMETER(bool init) {
    SetDefault(ZQValue(false));
    if (init) InitializeSystemAttributes();
}
const char* EQL_LOGICALPARAMETER::EQL_ContainerId() { return "LogicalParameter\tV8.0"; }
bool EQL_LOGICALPARAMETER::Convert(const ZQValue& in, ZQValue& stored) const {
    bool b;
    if (!ParseLogical(in, b)) return false;
    stored = ZQValue(b);
    return true;
}

EQL_FalseLOGICALPARAMETER::EQL_FalseLOGICALPARAMETER(bool init) : EQL_LOGICALPARAMETER(false) {
    if (init) InitializeSystemAttributes();
}
const char* EQL_FalseLOGICALPARAMETER::EQL_ContainerId() { return "FalseLogicalParameter\tV8.0"; }
const EQL_Value* EQL_FalseLOGICALPARAMETER::EQL_DefaultVALUE() const {
    static const EQL_Value value(false, 0);
    return &value;
}

EQL_STRINGPARAMETER::EQL_STRINGPARAMETER(bool init) {
    SetDefault(ZQValue(""));
    if (init) InitializeSystemAttributes();
}
const char* EQL_STRINGPARAMETER::EQL_ContainerId() { return "StringParameter\tV8.0"; }
bool EQL_STRINGPARAMETER::Convert(const ZQValue& in, ZQValue& stored) const {
    if (in.ValueType() != ZQValue::VT_String) return false;
    stored = in;
    return true;
}
EQL_AssignStatus EQL_STRINGPARAMETER::Validate(const ZQValue& stored) const {
    if (const ZQValue* valid = ValidList())
        if (valid->SetSize() > 0 && !(*valid >= stored.String())) return EQL_Assign_NotValid;
    return EQL_Assign_Ok;
}
const EQL_SetValue& EQL_STRINGPARAMETER::EQL_VALIDValue() {
    validCache_ = EQL_SetValue(VALID().v().IsSet() ? VALID().v() : ZQValue::EmptyStringSet());
    return validCache_;
}

// ---- variables ----

namespace {
const std::string& StatusAttributeName() {
    static const std::string& name = eqx::Intern("SPEC");
    return name;
}
}  // namespace

EQL_SpecType EQL_Variable::CurrSpec() const {
    // Asked of every input after a procedure call: the attribute kept at hand answers.
    const EQL_VarParamAttribute* s = FindSharedAttribute(StatusAttributeName());
    return s ? static_cast<EQL_SpecType>(s->v().Integer()) : EQL_SpecType_Free;
}

EQL_VarParamAttribute& EQL_Variable::SPEC() { return SharedAttribute(StatusAttributeName()); }

void EQL_Variable::InitializeSystemAttributes() { EQL_VarParam::InitializeSystemAttributes(); }

bool EQL_Variable::SystemAttributeDefault(const char* name, ZQValue& value) const {
    if (strcasecmp(name, "SPEC") != 0) return EQL_VarParam::SystemAttributeDefault(name, value);
    value = ZQValue(static_cast<int>(EQL_SpecType_Free));
    return true;
}

EQL_REALVARIABLE::EQL_REALVARIABLE(bool init) {
    SetDefault(ZQValue(0.0));
    if (init) InitializeSystemAttributes();
}
EQL_REALVARIABLE::EQL_REALVARIABLE(const EQL_REALVARIABLE& o) : EQL_Variable(o) {}
EQL_REALVARIABLE& EQL_REALVARIABLE::operator=(const EQL_REALVARIABLE& o) {
    EQL_Variable::operator=(o);
    return *this;
}
EQL_REALVARIABLE::~EQL_REALVARIABLE() { delete Companion(); }
const char* EQL_REALVARIABLE::EQL_ContainerId() { return "RealVariable\tV8.0"; }

void EQL_REALVARIABLE::InitializeSystemAttributes() {
    EQL_Variable::InitializeSystemAttributes();
    if (!EQL_DefaultVALUE()) SetDefault(ZQValue(DefaultValue()));
}

bool EQL_REALVARIABLE::SystemAttributeDefault(const char* name, ZQValue& value) const {
    if (!strcasecmp(name, "LOWER")) {
        value = ZQValue(DefaultLower());
    } else if (!strcasecmp(name, "UPPER")) {
        value = ZQValue(DefaultUpper());
    } else if (!strcasecmp(name, "SCALE")) {
        value = ZQValue(DefaultScale());
    } else {
        return EQL_Variable::SystemAttributeDefault(name, value);
    }
    return true;
}

bool EQL_REALVARIABLE::Convert(const ZQValue& in, ZQValue& stored) const {
    double d;
    if (in.ValueType() == ZQValue::VT_Logical || !ParseReal(in, d)) return false;
    stored = ZQValue(d);
    return true;
}

EQL_Derivative& EQL_REALVARIABLE::DERIVATIVE() {
    if (Companion() == nullptr) {
        auto* made = new EQL_Derivative(this);
        if (made == nullptr) throw EQL_HostError("the time derivative of '" + Path() + "' could not be made: out of memory");
        try {
            SetCompanion(made);
        } catch (...) {
            delete made;
            throw;
        }
    }
    return *static_cast<EQL_Derivative*>(Companion());
}

EQL_VarParamAttribute& EQL_REALVARIABLE::LOWER() {
    static const std::string& name = eqx::Intern("LOWER");
    return SharedAttribute(name);
}

EQL_VarParamAttribute& EQL_REALVARIABLE::UPPER() {
    static const std::string& name = eqx::Intern("UPPER");
    return SharedAttribute(name);
}

double EQL_REALVARIABLE::EQL_LOWERValue() { return LOWER().Real(); }
double EQL_REALVARIABLE::EQL_UPPERValue() { return UPPER().Real(); }
bool EQL_REALVARIABLE::IsSolverVariable() const { return CurrSpec() != EQL_SpecType_Fixed; }
bool EQL_REALVARIABLE::IsMatched() const {
    if (auto* m = FindAttribute("ISMATCHED")) return m->v().Logical();
    auto* port = dynamic_cast<EQL_PortTypeEx*>(Containment());
    return port != nullptr && port->IsConnected();
}

EQL_Derivative::EQL_Derivative(EQL_REALVARIABLE* of) : of_(of) {
    SetDefault(ZQValue(0.0));
    SetName(std::string("$") + of->Name());
    SetKeyText(of->KeyText());
    SetContainment(of->Containment());
}
bool EQL_Derivative::Convert(const ZQValue& in, ZQValue& stored) const {
    double d;
    if (!ParseReal(in, d)) return false;
    stored = ZQValue(d);
    return true;
}

EQL_PARTIALDERIVATIVE::EQL_PARTIALDERIVATIVE(bool init) {
    SetDefault(ZQValue(0.0));
    if (init) InitializeSystemAttributes();
}
const char* EQL_PARTIALDERIVATIVE::EQL_ContainerId() { return "PartialDerivative\tV8.0"; }
bool EQL_PARTIALDERIVATIVE::Convert(const ZQValue& in, ZQValue& stored) const {
    double d;
    if (!ParseReal(in, d)) return false;
    stored = ZQValue(d);
    return true;
}

// ---- sets ----

EQL_Set::EQL_Set(bool stringSet) : stringSet_(stringSet) { SetDefault(stringSet ? ZQValue::EmptyStringSet() : ZQValue::EmptyIntegerSet()); }

const ZQValue& EQL_Set::Contents() { return value_; }

bool EQL_Set::Convert(const ZQValue& in, ZQValue& stored) const {
    if (stringSet_ && in.ValueType() == ZQValue::VT_StringSet) {
        stored = in;
        return true;
    }
    if (!stringSet_ && in.ValueType() == ZQValue::VT_IntegerSet) {
        stored = in;
        return true;
    }
    if (stringSet_ && in.ValueType() == ZQValue::VT_String) {  // a literal
        stored = EQL_StrSetValue(in.String());
        return true;
    }
    if (!stringSet_ && in.ValueType() == ZQValue::VT_String) {
        stored = EQL_IntSetValue(in.String());
        return true;
    }
    return false;
}

void EQL_Set::ValueChanged() {
    ContentsChanged();
    eqx::TouchSets();
}

EQL_STRINGSET::EQL_STRINGSET(bool init) : EQL_Set(true) {
    if (init) InitializeSystemAttributes();
}
const char* EQL_STRINGSET::EQL_ContainerId() { return "StringSet\tV8.0"; }

EQL_INTEGERSET::EQL_INTEGERSET(bool init) : EQL_Set(false) {
    if (init) InitializeSystemAttributes();
}
const char* EQL_INTEGERSET::EQL_ContainerId() { return "IntegerSet\tV8.0"; }

EQL_SetIter::EQL_SetIter(const ZQValue& set) : set_(set) {
    if (!set.IsSet()) throw EQL_HostError("set iterator over a value that is not a set: " + set.ToText());
}
EQL_SetIter::EQL_SetIter(EQL_Set& set) : set_(set.Contents()) {}

void EQL_StringSetIter::PastTheEnd() const { throw EQL_HostError("string set iterator read past the end of " + set_.ToText()); }

void EQL_IntegerSetIter::PastTheEnd() const { throw EQL_HostError("integer set iterator read past the end of " + set_.ToText()); }

// ---- component lists ----

EQL_COMPONENTLISTNAME::EQL_COMPONENTLISTNAME() : EQL_STRINGSET(true) {}

EQL_COMPONENTLISTNAME& EQL_COMPONENTLISTNAME::operator=(const EQL_COMPONENTLISTNAME& other) {
    if (this == &other) return *this;
    EQL_STRINGSET::operator=(other);
    resolved_ = other.resolved_;
    listName_ = other.listName_;
    named_ = other.named_;
    openCalls_ = other.openCalls_;
    sourceSeen_ = nullptr;
    ++version_;
    return *this;
}

bool EQL_COMPONENTLISTNAME::Convert(const ZQValue& in, ZQValue& stored) const {
    // A set literal closes every element with a quote; any other text is the name of a list.
    if (in.ValueType() == ZQValue::VT_String && std::strchr(in.String(), '"') == nullptr) {
        if (in.String()[0] == '\0') return false;
        stored = in;
        return true;
    }
    return EQL_STRINGSET::Convert(in, stored);
}

void EQL_COMPONENTLISTNAME::ValueChanged() {
    ++version_;
    sourceSeen_ = nullptr;  // what Contents() follows may be another now
    const bool named = !IsDefaultAssignment() && value_.ValueType() == ZQValue::VT_String;
    if (named)
        listName_ = value_.String();
    else if (named_)
        listName_ = "Default";  // the name taken back: follow the container again
    named_ = named;
    EQL_STRINGSET::ValueChanged();
}

void EQL_COMPONENTLISTNAME::SetListName(const std::string& name) {
    listName_ = name;
    eqx::TouchSets();
}

const ZQValue& EQL_COMPONENTLISTNAME::Contents() {
    if (!IsDefaultAssignment() && value_.ValueType() != ZQValue::VT_String) return value_;
    if (!IsDefaultAssignment()) {
        // Named: the flowsheet's list of that name.
        eqx::Flowsheet* fs = OwningFlowsheet();
        if (fs == nullptr) throw EQL_HostError("component list '" + Path() + "' names the list " + listName_ + " outside a flowsheet");
        const ZQValue* next = &fs->Components(listName_).set;
        const unsigned long version = fs->ComponentsGeneration();
        if (next == sourceSeen_ && version == sourceVersionSeen_) return resolved_;
        if (!(*next == resolved_) || next->Strings() != resolved_.Strings()) {
            resolved_ = *next;
            ++version_;
            eqx::TouchSets();
        }
        sourceSeen_ = next;
        sourceVersionSeen_ = version;
        return resolved_;
    }
    // Not assigned: follow the list of the object that encloses our owner, up to the flowsheet's.
    // Asked by every loop over the list and every array that follows it: the source is compared
    // only when it is another or has changed since, and copied only when it differs.
    static const ZQValue kNone = ZQValue::EmptyStringSet();
    const ZQValue* next = &kNone;
    unsigned long version = 0;
    EQL_Container* owner = Containment();
    EQL_Container* up = owner ? owner->Containment() : nullptr;
    EQL_COMPONENTLISTNAME* parent = up ? up->ComponentList() : nullptr;
    if (parent && parent != this) {
        next = &parent->Contents();
        version = parent->ContentsVersion();
        if (listName_ != parent->ListName()) listName_ = parent->ListName();
    } else if (eqx::Flowsheet* fs = OwningFlowsheet()) {
        next = &fs->Components(listName_).set;
        version = fs->ComponentsGeneration();
    }
    if (next == sourceSeen_ && version == sourceVersionSeen_) return resolved_;
    if (!(*next == resolved_) || next->Strings() != resolved_.Strings()) {
        resolved_ = *next;
        value_ = *next;  // still a default: an assignment replaces it
        ++version_;
        eqx::TouchSets();
    }
    sourceSeen_ = next;
    sourceVersionSeen_ = version;
    return resolved_;
}

void EQL_COMPONENTLISTNAME::BeginPropertiesCall() { ++openCalls_; }
void EQL_COMPONENTLISTNAME::EndPropertiesCall() {
    if (openCalls_ == 0) throw EQL_HostError("EndPropertiesCall on '" + Path() + "' without a matching BeginPropertiesCall");
    --openCalls_;
}

EQL_ComponentListOption EQL_ComponentListOptionArray::operator()(const char* name) {
    eqx::Flowsheet* fs = list_.OwningFlowsheet();
    if (fs == nullptr || name == nullptr) return EQL_ComponentListOption(ZQValue());
    list_.Contents();
    const auto& options = fs->Components(list_.ListName()).options;
    std::string key = name;
    for (auto& c : key) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    auto it = options.find(key);
    return EQL_ComponentListOption(it == options.end() ? ZQValue() : it->second);
}

// ---- holder bases ----

namespace {
EQL_Container* RequireContainer(EQL_Containable* owner, const char* name) {
    auto* c = dynamic_cast<EQL_Container*>(owner);
    if (c == nullptr) throw EQL_HostError(std::string("'") + (name ? name : "") + "' registered on an owner that is not a container");
    return c;
}

void Register(EQL_Containable& self, EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction,
              EQL_PropertyEntry::Kind kind) {
    EQL_Container* c = RequireContainer(owner, name);
    self.SetName(name ? name : "");
    self.SetDescription(description);
    self.SetContainment(c);
    EQL_PropertyEntry e;
    e.name = self.Name();
    e.description = self.Description();
    e.object = &self;
    e.direction = direction;
    e.kind = kind;
    c->AddPropertyEntry(e);
}
}  // namespace

EQL_GlobalBase::EQL_GlobalBase(EQL_Containable* owner) {
    if (auto* c = dynamic_cast<EQL_Container*>(owner)) SetContainment(c);
}
EQL_GlobalBase& EQL_GlobalBase::operator=(const EQL_GlobalBase& o) {
    EQL_Containable::operator=(o);
    return *this;
}

EQL_Containable* EQL_GlobalBase::AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction,
                                             bool) {
    Register(*this, owner, name, description, direction, EQL_PropertyEntry::Global);
    link_ = nullptr;
    return this;
}

EQL_Containable* EQL_GlobalBase::GlobalLink() {
    if (link_) return link_;
    eqx::Flowsheet* fs = OwningFlowsheet();
    if (fs == nullptr)
        throw EQL_HostError("global link '" + std::string(Name()) + "' of '" + Path() + "' is not bound: its model is in no flowsheet");
    link_ = fs->Global(Name(), [this] { return NewDefaultGlobal(); });
    return link_;
}

EQL_Type* EQL_GlobalBase::NewDefaultGlobal() { return nullptr; }

EQL_ExternalBase::EQL_ExternalBase(EQL_Containable* owner) {
    if (auto* c = dynamic_cast<EQL_Container*>(owner)) SetContainment(c);
}
EQL_ExternalBase::EQL_ExternalBase(const EQL_ExternalBase& o) : EQL_Containable(o) {}
EQL_ExternalBase& EQL_ExternalBase::operator=(const EQL_ExternalBase& o) {
    EQL_Containable::operator=(o);
    return *this;
}

EQL_Containable* EQL_ExternalBase::AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction,
                                               bool) {
    Register(*this, owner, name, description, direction, EQL_PropertyEntry::External);
    link_ = nullptr;
    return this;
}

EQL_Containable* EQL_ExternalBase::ExternalLink() {
    if (link_) return link_;
    EQL_Container* model = Containment();
    EQL_Container* enclosing = model ? model->Containment() : nullptr;
    const char* wanted = model ? model->RenamedExternal(Name()) : Name();
    if (enclosing == nullptr)
        throw EQL_HostError("external '" + std::string(Name()) + "' of '" + Path() + "' is not bound: its model has no enclosing model");
    EQL_Containable* found = enclosing->FindProperty(wanted);
    if (found == nullptr)
        throw EQL_HostError("external '" + std::string(Name()) + "' of '" + Path() + "' is not bound: '" + enclosing->Path() +
                            "' has no property " + wanted);
    // The enclosing model's namesake is a reference of its own: both stand for what that one binds.
    if (auto* chained = dynamic_cast<EQL_ExternalBase*>(found)) found = chained->ExternalLink();
    link_ = found;
    accepted_ = false;
    return link_;
}

EQL_Containable* EQL_ExternalBase::AcceptedLink() {
    EQL_Containable* found = ExternalLink();
    if (!accepted_) {
        if (!Accepts(found))
            throw EQL_HostError("external '" + std::string(Name()) + "' of '" + Path() + "' is declared as " + ExternalTypeName() +
                                ", which '" + found->Path() + "' is not");
        accepted_ = true;
    }
    return found;
}

bool EQL_ExternalBase::Enclosed() {
    if (link_) return true;
    EQL_Container* model = Containment();
    EQL_Container* enclosing = model ? model->Containment() : nullptr;
    if (enclosing == nullptr) return false;
    auto* chained = dynamic_cast<EQL_ExternalBase*>(enclosing->FindProperty(model->RenamedExternal(Name())));
    return chained == nullptr || chained->Enclosed();
}

const char* EQL_ExternalBase::ExternalTypeName() { return ""; }

EQL_VirtualBase::EQL_VirtualBase(EQL_Type* owner) : EQL_STRINGPARAMETER(false) {
    if (auto* c = dynamic_cast<EQL_Container*>(owner)) SetContainment(c);
}

EQL_VirtualBase::~EQL_VirtualBase() {
    if (owned_ && link_) link_->Release();
}

EQL_VirtualBase& EQL_VirtualBase::operator=(const EQL_VirtualBase& other) {
    if (this != &other) EQL_STRINGPARAMETER::operator=(other);
    return *this;
}

EQL_Type* EQL_VirtualBase::AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction, bool) {
    Register(*this, owner, name, description, direction, EQL_PropertyEntry::Virtual);
    // A member bound before the registration (SetVirtual) is known by the holder's name and place,
    // as one the holder makes itself.
    if (link_ != nullptr && !owned_) {
        link_->SetName(Name());
        link_->SetContainment(Containment());
    }
    return this;
}

EQL_Type* EQL_VirtualBase::VirtualLink() {
    if (link_) return link_;
    const eqx::RefusalWatch watch;
    EQL_Type* made = NewDefaultVirtual();
    if (made == nullptr) throw EQL_HostError("virtual sub-model '" + Path() + "' could not be created" + watch.Reason());
    made->AddRef();
    made->SetName(Name());
    made->SetContainment(Containment());
    link_ = made;
    owned_ = true;
    return link_;
}

void EQL_VirtualBase::SetVirtual(EQL_Type* member) {
    if (owned_ && link_) link_->Release();
    link_ = member;
    owned_ = false;
    if (EQL_Container* owner = Containment()) owner->RebuildWalkEntries();
    eqx::TouchModels();
}

EQL_Type* EQL_VirtualBase::NewDefaultVirtual() { return nullptr; }
const char* EQL_VirtualBase::VirtualBaseType() { return ""; }

EQL_GlobalStructureRefBase::EQL_GlobalStructureRefBase(EQL_ModelType* owner) : EQL_STRINGPARAMETER(false) {
    if (owner) SetContainment(owner);
}

EQL_GlobalStructureRefBase::~EQL_GlobalStructureRefBase() {
    if (dummy_) dummy_->Release();
}

EQL_GlobalStructureRefBase& EQL_GlobalStructureRefBase::operator=(const EQL_GlobalStructureRefBase& other) {
    if (this != &other) EQL_STRINGPARAMETER::operator=(other);
    return *this;
}

EQL_Type* EQL_GlobalStructureRefBase::AddProperty(EQL_Containable* owner, const char* name, const char* description,
                                                  EQL_Direction direction, bool) {
    Register(*this, owner, name, description, direction, EQL_PropertyEntry::GlobalStructureRef);
    return this;
}

EQL_ModelType* EQL_GlobalStructureRefBase::Dereference() {
    const char* named = String();
    if (named && *named) {
        eqx::Flowsheet* fs = OwningFlowsheet();
        EQL_ModelType* s = fs ? fs->FindStructure(named) : nullptr;
        if (s == nullptr) throw EQL_HostError("global structure '" + std::string(named) + "' named by '" + Path() + "' does not exist");
        if (!CheckCompatibleStructureType(s))
            throw EQL_HostError("global structure '" + std::string(named) + "' is not of the type '" + Path() + "' refers to");
        return s;
    }
    if (dummy_ == nullptr) {
        const eqx::RefusalWatch watch;
        dummy_ = CreateDummyInstance();
        if (dummy_ == nullptr)
            throw EQL_HostError("global-structure reference '" + Path() + "' could not create its dummy instance" + watch.Reason());
        dummy_->AddRef();
    }
    return dummy_;
}

EQL_ModelType* EQL_GlobalStructureRefBase::CreateDummyInstance() { return nullptr; }
bool EQL_GlobalStructureRefBase::CheckCompatibleStructureType(EQL_ModelType*) { return true; }

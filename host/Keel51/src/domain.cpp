// The domain and distribution bases (Keel51/domain.h).
#include "Keel51/domain.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

namespace {
bool SameIgnoringCase(const char* a, const char* b) { return ZQValue::CompareCI(a, b) == 0; }
}  // namespace

namespace {

void Give(EQL_VarParamProp& target, EQL_Value value) { target.Assign(&value); }

// The internal index set takes the range first .. last in both passes, as the sets of a generated
// model do.
void InitialiseRange(EQL_Container& model, EQL_INTEGERSET& set, int first, int last, int level, int source, int statement) {
    for (int pass = 0; pass <= 1; ++pass) {
        EQL_Value range(EQL_IntSetValue(first, last), static_cast<unsigned>(source), static_cast<unsigned>(level), statement);
        model.InitialiseInternalIndexSet(set, &range, pass);
    }
}

constexpr int kMostIntervals = 100000;

}  // namespace

EQL_DISCRETIZATIONMETHODPARAM_DOMAIN::EQL_DISCRETIZATIONMETHODPARAM_DOMAIN(bool init) : EQL_STRINGPARAMETER(false) {
    if (init) InitializeSystemAttributes();
}
const EQL_Value* EQL_DISCRETIZATIONMETHODPARAM_DOMAIN::EQL_DefaultVALUE() const {
    static const EQL_Value value("BFD1", 0);
    return &value;
}
const EQL_Value* EQL_DISCRETIZATIONMETHODPARAM_DOMAIN::EQL_DefaultVALID() const {
    static const EQL_StrSetValue set("BFD1\"FFD1\"");
    static const EQL_Value value(set, 0);
    return &value;
}

EQL_DOMAIN::EQL_DOMAIN(bool doConstruct) : EQL_GENERICMODEL(false) {
    if (doConstruct) Construct();
}
EQL_DOMAIN& EQL_DOMAIN::operator=(const EQL_DOMAIN& o) {
    EQL_GENERICMODEL::operator=(o);
    EQL_SECTION_SET1 = o.EQL_SECTION_SET1;
    SECTION = o.SECTION;
    LENGTH = o.LENGTH;
    SPACINGPREFERENCE = o.SPACINGPREFERENCE;
    EQL_VALUE_SET1 = o.EQL_VALUE_SET1;
    VALUE = o.VALUE;
    DISCRETIZATIONMETHOD = o.DISCRETIZATIONMETHOD;
    HIGHESTORDERDERIVATIVE = o.HIGHESTORDERDERIVATIVE;
    ENDNODE = o.ENDNODE;
    return *this;
}
const char* EQL_DOMAIN::EQL_ContainerId() { return "Model DOMAIN\tV8.0"; }
void EQL_DOMAIN::Construct() {
    EQL_GENERICMODEL::Construct();
    EQL_SECTION_SET1.AddProperty(this, "EQL_SECTION_SET1", nullptr, EQL_Direction_None, false);
    SECTION.AddProperty(this, "SECTION", nullptr, EQL_Direction_None, false);
    LENGTH.AddProperty(this, "LENGTH", "Domain length", EQL_Direction_None, false);
    SPACINGPREFERENCE.AddProperty(this, "SPACINGPREFERENCE", "Preferred node spacing for domain", EQL_Direction_None, false);
    EQL_VALUE_SET1.AddProperty(this, "EQL_VALUE_SET1", nullptr, EQL_Direction_None, false);
    VALUE.AddProperty(this, "VALUE", "DO NOT EDIT - Location of each node in domain", EQL_Direction_None, false);
    DISCRETIZATIONMETHOD.AddProperty(this, "DISCRETIZATIONMETHOD", "Method used to calculate partial derivatives", EQL_Direction_None,
                                     false);
    HIGHESTORDERDERIVATIVE.AddProperty(this, "HIGHESTORDERDERIVATIVE", nullptr, EQL_Direction_None, false);
    ENDNODE.AddProperty(this, "ENDNODE", "DO NOT EDIT - Index of the rightmost element in domain", EQL_Direction_None, false);
}
bool EQL_DOMAIN::ContainerDerivesFrom(const char* name) {
    return SameIgnoringCase(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name);
}
void EQL_DOMAIN::SetDims() {
    (*SECTION).SetDim(EQL_SECTION_SET1);
    (*VALUE).SetDim(EQL_VALUE_SET1);
    EQL_GENERICMODEL::SetDims();
}
int EQL_DOMAIN::LastNode() {
    const double length = (*LENGTH).Real(), spacing = (*SPACINGPREFERENCE).Real();
    const double ratio = length / spacing;
    if (!std::isfinite(ratio) || std::fabs(ratio) > kMostIntervals)
        throw EQL_HostError("domain '" + Path() + "': a length of " + std::to_string(length) + " with a preferred node spacing of " +
                            std::to_string(spacing) + " gives no number of node intervals from 1 to " + std::to_string(kMostIntervals));
    return std::max(1, static_cast<int>(std::lround(ratio)));
}
int EQL_DOMAIN::ExecuteAssignments(int level, int source) {
    const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const auto value = [&](auto v, int statement) {
        return EQL_Value(v, static_cast<unsigned>(source), static_cast<unsigned>(level), statement);
    };
    // A unit length with ten intervals unless the holder says otherwise.
    Give(*LENGTH, value(1.0, 1));
    Give(*SPACINGPREFERENCE, value(0.1, 2));
    Give(HIGHESTORDERDERIVATIVE, value(1, 3));
    const int n = LastNode();
    const double length = (*LENGTH).Real(), step = length / n;
    InitialiseRange(*this, EQL_SECTION_SET1, 1, 1, level, source, 4);
    InitialiseRange(*this, EQL_VALUE_SET1, 0, n, level, source, 5);
    Give(ENDNODE, value(n, 6));
    EQL_SECTIONDATAMODEL& s = SECTION(1);
    Give(*s.STARTLOCATION, value(0.0, 7));
    Give(*s.PREFERREDSPACING, value((*SPACINGPREFERENCE).Real(), 8));
    Give(*s.SPACING, value(step, 9));
    Give(s.SECTIONLENGTH, value(length, 10));
    Give(s.NODECOUNT, value(n, 11));
    Give(s.FIRSTNODE, value(0, 12));
    Give(s.ELEMENTCOUNT, value(n, 13));
    Give(s.STEPLENGTH, value(step, 14));
    Give(s.SECTIONINTERIOR, value(EQL_IntSetValue(1, n - 1), 15));
    for (int i = 0; i <= n; ++i) Give(VALUE(i), value(step * i, 16));
    return status;
}

EQL_DOMAIN& EQL_DomainReference::operator*() {
    auto* domain = dynamic_cast<EQL_DOMAIN*>(ExternalLink());
    if (domain == nullptr)
        throw EQL_HostError("external '" + std::string(Name()) + "' of '" + Path() + "' is bound to a property of another kind");
    return *domain;
}

EQL_Type* EQL_DomainReference::NewOfDeclaredType() {
    EQL_Type* made = new EQL_DOMAIN(true);
    if (made == nullptr) throw std::bad_alloc();
    return made;
}

EQL_DISTRIBUTION1D::EQL_DISTRIBUTION1D(bool doConstruct) : EQL_GENERICMODEL(false) {
    if (doConstruct) Construct();
}
EQL_DISTRIBUTION1D& EQL_DISTRIBUTION1D::operator=(const EQL_DISTRIBUTION1D& o) {
    EQL_GENERICMODEL::operator=(o);
    XDOMAIN = o.XDOMAIN;
    EQL_VALUE_SET1 = o.EQL_VALUE_SET1;
    VALUE = o.VALUE;
    HIGHESTORDERXDERIVATIVE = o.HIGHESTORDERXDERIVATIVE;
    EQL_DDX_SET1 = o.EQL_DDX_SET1;
    DDX = o.DDX;
    m_groupBase = o.m_groupBase;
    m_localEqnCount = o.m_localEqnCount;
    m_localNzCount = o.m_localNzCount;
    return *this;
}
const char* EQL_DISTRIBUTION1D::EQL_ContainerId() { return "Model DISTRIBUTION1D\tV8.0"; }
void EQL_DISTRIBUTION1D::Construct() {
    EQL_GENERICMODEL::Construct();
    XDOMAIN.AddProperty(this, "XDOMAIN", nullptr, EQL_Direction_None, false);
    EQL_VALUE_SET1.AddProperty(this, "EQL_VALUE_SET1", nullptr, EQL_Direction_None, false);
    VALUE.AddProperty(this, "VALUE", "Variable value at a node point", EQL_Direction_None, false);
    HIGHESTORDERXDERIVATIVE.AddProperty(this, "HIGHESTORDERXDERIVATIVE", nullptr, EQL_Direction_None, false);
    EQL_DDX_SET1.AddProperty(this, "EQL_DDX_SET1", nullptr, EQL_Direction_None, false);
    DDX.AddProperty(this, "DDX", "1st-order partial deriv wrt x", EQL_Direction_None, false);
}
bool EQL_DISTRIBUTION1D::ContainerDerivesFrom(const char* name) {
    return SameIgnoringCase(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name);
}
void EQL_DISTRIBUTION1D::SetDims() {
    (*VALUE).SetDim(EQL_VALUE_SET1);
    DDX.SetDim(EQL_DDX_SET1);
    EQL_GENERICMODEL::SetDims();
}
int EQL_DISTRIBUTION1D::ExecuteAssignments(int level, int source) {
    const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    EQL_Value first(1, static_cast<unsigned>(source), static_cast<unsigned>(level), 1);
    HIGHESTORDERXDERIVATIVE.Assign(&first);
    // The domain's nodes as its length and spacing stand now, whichever of the two passes first.
    const int n = (*XDOMAIN).LastNode();
    InitialiseRange(*this, EQL_VALUE_SET1, 0, n, level, source, 2);
    InitialiseRange(*this, EQL_DDX_SET1, 0, n, level, source, 3);
    return status;
}

namespace {

// Counts or emits the distribution's equations, one shape each: a derivative times an interval equal
// to the difference of two node values, or a derivative equal to 0.
class StencilWriter {
public:
    StencilWriter(EQL_ModelTypeEx& model, int index, int group) : model_(model), counting_(true), index_(index), group_(group) {}
    StencilWriter(EQL_ModelTypeEx& model, int index, int group, int*& rows, int*& cols)
        : model_(model), counting_(false), index_(index), group_(group), rows_(&rows), cols_(&cols) {}
    int Index() const { return index_; }

    // ddx * (x2 - x1) = v2 - v1, emitted as Minus Times ddx Minus x2 x1 Minus v2 v1.
    void Difference(const char* name, EQL_VarParam& ddx, EQL_VarParam& x2, EQL_VarParam& x1, EQL_VarParam& v2, EQL_VarParam& v1) {
        Open(name);
        Op(EOp_Minus);
        Op(EOp_Times);
        Var(ddx);
        Op(EOp_Minus);
        Var(x2);
        Var(x1);
        Op(EOp_Minus);
        Var(v2);
        Var(v1);
    }
    // ddx = 0, emitted as UnaryPlus ddx.
    void Zero(const char* name, EQL_VarParam& ddx) {
        Open(name);
        Op(EOp_UnaryPlus);
        Var(ddx);
    }

private:
    void Open(const char* name) {
        if (counting_) {
            model_.SetGroupLimits(group_);
            ++index_;
        } else {
            model_.AddEquation(name, index_, group_);
        }
    }
    void Op(EOp op) {
        if (!counting_) model_.AddOp(op, index_ - 1);
    }
    void Var(EQL_VarParam& v) {
        if (counting_)
            model_.AddNonZero(v);
        else
            model_.AddTerm(v, *rows_, *cols_, index_ - 1);
    }

    EQL_ModelTypeEx& model_;
    bool counting_;
    int index_;
    int group_;
    int** rows_ = nullptr;
    int** cols_ = nullptr;
};

}  // namespace

template <class Writer>
void EQL_DISTRIBUTION1D::Equations(Writer& w) {
    EQL_DOMAIN& domain = *XDOMAIN;
    const bool forward = SameIgnoringCase(domain.DISCRETIZATIONMETHOD.String(), "FFD1");
    // The nodes this distribution was sized over.
    int n = -1;
    for (EQL_IntegerSetIter i(EQL_DDX_SET1.Contents()); !i.Done(); i.Next()) n = std::max(n, i.Integer());
    if (n < 0) return;
    auto x = [&](int i) -> EQL_VarParam& { return domain.VALUE(i); };
    auto v = [&](int i) -> EQL_VarParam& { return VALUE(i); };
    auto d = [&](int i) -> EQL_VarParam& { return static_cast<EQL_VarParam&>(*DDX.Find(i)); };
    if (n == 0) {
        w.Zero("EQL_Eqn5", d(0));
    } else if (forward) {
        for (int i = 0; i < n; ++i) w.Difference("EQL_Eqn3", d(i), x(i + 1), x(i), v(i + 1), v(i));
        w.Difference("EQL_Eqn4", d(n), x(n), x(n - 1), v(n), v(n - 1));
    } else {
        w.Difference("EQL_Eqn1", d(0), x(1), x(0), v(1), v(0));
        for (int i = 1; i <= n; ++i) w.Difference("EQL_Eqn2", d(i), x(i), x(i - 1), v(i), v(i - 1));
    }
}

int EQL_DISTRIBUTION1D::SetUpEquations() {
    const int base = EQL_GENERICMODEL::SetUpEquations();
    if (base < 0) return base;
    m_groupBase = EQL_ModelType::m_stLastGroup;
    StencilWriter w(*this, base, m_groupBase + 1);
    Equations(w);
    m_localEqnCount = w.Index() - base;
    return SetLocalEqnCount(w.Index());
}

int EQL_DISTRIBUTION1D::JacPattern(int*& rows, int*& cols, EQL_EquationType** types) {
    ResetExpressions();
    const int first = EQL_GENERICMODEL::JacPattern(rows, cols, types);
    int* const start = rows;
    StencilWriter w(*this, first, m_groupBase + 1, rows, cols);
    Equations(w);
    m_localNzCount = static_cast<int>(rows - start);
    return w.Index();
}

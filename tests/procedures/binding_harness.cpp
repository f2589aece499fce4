/*
 * Builds the argument lists that tests pass to a binding and keeps the state behind the spy
 * routine. The chained calls append one argument each, in call order; by-reference arguments
 * create elements the list owns, while by-value ones store just the value. The spy's record and
 * the list of its registrations are function-local statics, which the fixture clears around each
 * test.
 */
#include "procedures/binding_harness.h"

#include <utility>

namespace pt {

// The vector may reallocate as it grows, but only the pointers move, so references handed out
// earlier stay valid as long as the list.
EQL_VarParam& ArgList::Own(std::unique_ptr<EQL_VarParam> element) {
    owned_.push_back(std::move(element));
    return *owned_.back();
}

namespace {
std::unique_ptr<EQL_VarParam> NewReal(double value, bool fixed) {
    std::unique_ptr<EQL_VarParam> v = Var(value);
    if (fixed) Fix(*v);
    return v;
}

std::unique_ptr<EQL_VarParam> NewInt(int value) {
    auto p = std::make_unique<EQL_INTEGERPARAMETER>(true);
    EQL_Value v(value, eqx::kUserSource);
    p->Assign(&v);
    return p;
}
}  // namespace

// The reference returned points into args_ and holds only until the next Add.
ArgList::Arg& ArgList::Add(typename Arg::Kind kind, std::vector<int> dims) {
    args_.emplace_back();
    args_.back().kind = kind;
    args_.back().dims = std::move(dims);
    return args_.back();
}

ArgList& ArgList::Real(double value) {
    Add(Arg::Scalar).elements.push_back(&Own(NewReal(value, false)));
    return *this;
}

ArgList& ArgList::Fixed(double value) {
    Add(Arg::Scalar).elements.push_back(&Own(NewReal(value, true)));
    return *this;
}

ArgList& ArgList::Int(int value) {
    Add(Arg::Scalar).elements.push_back(&Own(NewInt(value)));
    return *this;
}

ArgList& ArgList::Text(const char* value) {
    auto p = std::make_unique<EQL_STRINGPARAMETER>(true);
    EQL_Value v(value, eqx::kUserSource);
    p->Assign(&v);
    Add(Arg::Scalar).elements.push_back(&Own(std::move(p)));
    return *this;
}

// Nothing here compares the number of values with dims. With dims {2, 3}, values[3] is element (2,
// 2). Own grows owned_, not args_, so the reference a survives the loop.
ArgList& ArgList::Reals(std::vector<int> dims, const std::vector<double>& values, bool fixed) {
    Arg& a = Add(Arg::Array, std::move(dims));
    for (double v : values) a.elements.push_back(&Own(NewReal(v, fixed)));
    return *this;
}

ArgList& ArgList::Ints(std::vector<int> dims, const std::vector<int>& values) {
    Arg& a = Add(Arg::Array, std::move(dims));
    for (int v : values) a.elements.push_back(&Own(NewInt(v)));
    return *this;
}

ArgList& ArgList::Value(double value) {
    Add(Arg::ByValueReal).real = value;
    return *this;
}

ArgList& ArgList::Value(int value) {
    Add(Arg::ByValueInteger).integer = value;
    return *this;
}

ArgList& ArgList::Value(const char* value) {
    Add(Arg::ByValueText).text = value;
    return *this;
}

// Changes element 0 only, and needs a by-reference argument: a by-value one has no elements to
// index.
void ArgList::SetInt(int k, int value) const {
    EQL_Value v(value, eqx::kUserSource);
    At(k).Assign(&v);
}

void ArgList::SetText(int k, const char* value) const {
    EQL_Value v(value, eqx::kUserSource);
    At(k).Assign(&v);
}

// SpyRoutine is registered as a plain function pointer and carries no state, so it reaches its
// record through this single instance.
SpyState& Spy() {
    static SpyState state;
    return state;
}

namespace {
std::vector<std::pair<std::string, std::string>>& Spies() {
    static std::vector<std::pair<std::string, std::string>> spies;
    return spies;
}
}  // namespace

void RememberSpy(const std::string& library, const std::string& entry) { Spies().emplace_back(library, entry); }

void BindingTest::SetUp() {
    ProcedureTest::SetUp();
    Spy() = SpyState{};
}

// Unregisters under the same names given to RememberSpy, then empties the list so that the next
// test starts with none.
void BindingTest::TearDown() {
    for (const auto& [library, entry] : Spies()) eqx::UnregisterProcedure(library, entry);
    Spies().clear();
    Spy() = SpyState{};
    ProcedureTest::TearDown();
}

}  // namespace pt

// Loops over sets for equation statements: the elements of a string set, an integer set or a
// multiport's connections, in the set's order. A range takes a snapshot of the set when it is made.
//
//     for (auto c : Each(*ComponentList())) ...      // c converts to the component's name
//     for (auto k : Each(REACTIONS)) ...             // k converts to the integer
//
// An element is a small handle on its loop: it converts to the element's name or number (for array
// keys and build-time tests) and Index(element) makes it an operand of an expression (the loop
// index token). A handle is valid while its loop stands on the element.
#pragma once

#include <utility>

#include "eqxexp/model.h"
#include "frame/library.h"
#ifdef KESTREL_MUTANTS
#include "frame/expr/mutants.h"
#endif

namespace kestrel::expr {

class StringElement {
public:
    explicit StringElement(EQL_StringSetIter& it) : it_(&it) {}
    operator const char*() const { return it_->String(); }
    const char* String() const { return it_->String(); }
    EQL_StringSetIter& Iter() const { return *it_; }

private:
    EQL_StringSetIter* it_;
};

// Names of elements are compared with ZQValue::CompareCI, never with == on the pointers.
bool operator==(const StringElement&, const char*) = delete;

class IntegerElement {
public:
    explicit IntegerElement(EQL_IntegerSetIter& it) : it_(&it) {}
    operator int() const { return it_->Integer(); }
    int Integer() const { return it_->Integer(); }
    EQL_IntegerSetIter& Iter() const { return *it_; }

private:
    EQL_IntegerSetIter* it_;
};

// The elements of one set, in order. Iterating again starts again from the first element.
template <class Iter, class Element>
class SetRange {
public:
    using ElementType = Element;
    explicit SetRange(Iter it) : it_(std::move(it)) {}

    struct End {};
    class Cursor {
    public:
        explicit Cursor(Iter* it) : it_(it) {
#ifdef KESTREL_MUTANTS
            mutants::EnterLoop(this, it_);  // the loop stands while its cursor lives
#endif
        }
#ifdef KESTREL_MUTANTS
        Cursor(const Cursor& other) : it_(other.it_) { mutants::EnterLoop(this, it_); }
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor() { mutants::LeaveLoop(this); }
#endif
        Element operator*() const { return Element(*it_); }
        Cursor& operator++() {
            it_->Next();
            return *this;
        }
        bool operator==(End) const { return it_->Done(); }

    private:
        Iter* it_;
    };
    Cursor begin() const {
        it_.Reset();
        return Cursor(&it_);
    }
    End end() const { return {}; }
    int Size() const { return it_.Set().SetSize(); }
    bool Empty() const { return Size() == 0; }
    const ZQValue& Value() const { return it_.Set(); }

private:
    mutable Iter it_;
};

using StringRange = SetRange<EQL_StringSetIter, StringElement>;
using IntegerRange = SetRange<EQL_IntegerSetIter, IntegerElement>;

inline StringRange Each(EQL_STRINGSET& set) { return StringRange(EQL_StringSetIter(set)); }
inline IntegerRange Each(EQL_INTEGERSET& set) { return IntegerRange(EQL_IntegerSetIter(set)); }
// A multiport's connections.
inline StringRange Each(EQL_MULTIPORT_BaseType& multiport) { return Each(multiport.ConnectionSet()); }
inline StringRange Each(StringRange range) { return range; }
inline IntegerRange Each(IntegerRange range) { return range; }

// A set value computed at build time; a host error when it is not a set of that kind.
KESTREL_API StringRange Strings(const ZQValue& set);
KESTREL_API IntegerRange Integers(const ZQValue& set);

// The current contents of a set, a multiport's connections or a value.
inline const ZQValue& Contents(EQL_Set& set) { return set.Contents(); }
inline const ZQValue& Contents(EQL_MULTIPORT_BaseType& multiport) { return multiport.ConnectionSet().Contents(); }
inline const ZQValue& Contents(const ZQValue& value) { return value; }

// The elements of `a` that `b` also holds, in the order of `a` (names compare without regard to
// case). A sum over a multiport's connections that reads its ports twice runs over the connections
// intersected with themselves: Intersect(IN_F, IN_F).
template <class A, class B>
StringRange Intersect(A&& a, B&& b) {
    const ZQValue& first = Contents(a);
    const ZQValue& second = Contents(b);
    if (&first == &second) return Strings(first);  // a set intersected with itself
    ZQValue both = first;
    both *= second;
    return Strings(both);
}

// The elements of `a` that `b` does not hold, in the order of `a` (names compare without regard to
// case).
template <class A, class B>
StringRange Difference(A&& a, B&& b) {
    ZQValue rest = Contents(a);
    rest -= Contents(b);
    return Strings(rest);
}

// The integers 1 to the value of `count` as it stands (the intervals of a size distribution, say).
inline IntegerRange Intervals(const EQL_VarParamProp& count) { return Integers(EQL_IntSetValue(1, count.Integer())); }

// The contents of `set` less some of its elements (a set literal), in the set's order.
inline ZQValue Less(EQL_STRINGSET& set, const char* elements) {
    ZQValue rest = set.Contents();
    rest -= EQL_StrSetValue(elements);
    return rest;
}

}  // namespace kestrel::expr

// Host array bases: elements keyed by integers and set-element names, sized from sets.
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "eqxexp/varparam.h"

namespace eqx {
// The most elements one array of the host holds: an array whose sets would make more is refused with
// a host error when it follows them.
constexpr long kMaxArrayElements = 1L << 19;
// A counter that every change of a set's contents advances; arrays compare it to know when to
// follow their sets.
EQX_API unsigned long SetGeneration();
EQX_API void TouchSets();
}  // namespace eqx

// One key of an array element: an integer or a string (strings compare without regard to case).
struct EQX_API EQL_ArrayKey {
    bool isString = false;
    int integer = 0;
    const char* text = nullptr;  // borrowed for lookups
    static EQL_ArrayKey I(int v) {
        EQL_ArrayKey k;
        k.integer = v;
        return k;
    }
    static EQL_ArrayKey S(const char* v) {
        EQL_ArrayKey k;
        k.isString = true;
        k.text = v;
        return k;
    }
};

class EQX_API EQL_Matrix : public EQL_Type {
public:
    static const char* EQL_ContainerId();
    bool IsAnArray() const override { return true; }
};

// An array over one or more index sets. Elements are made through the virtual NewElement when the
// array is sized, and the array follows its index sets when their contents change later: elements
// whose keys remain are kept, new keys get new elements, vanished keys lose theirs.
class EQX_API EQL_ArrayBase : public EQL_Matrix {
public:
    explicit EQL_ArrayBase(int rank);
    EQL_ArrayBase(const EQL_ArrayBase&);
    EQL_ArrayBase& operator=(const EQL_ArrayBase&);
    ~EQL_ArrayBase() override;

    int Rank() const { return rank_; }
    // Sizes the array from its index sets, one per index in order. (The SetDim members of the shapes
    // hand their sets over in place: code of the library that sizes an array allocates nothing.)
    void SetDimSets(EQL_Set* const* sets, int count);
    void SetDimSets(const std::vector<EQL_Set*>& sets) { SetDimSets(sets.data(), static_cast<int>(sets.size())); }
    // The element at the keys; a host error naming the array and the keys when there is none.
    EQL_Type* FindKeys(const EQL_ArrayKey* keys, int count);
    // The element or null, without raising.
    EQL_Type* TryFindKeys(const EQL_ArrayKey* keys, int count);
    // Elements in key order (first index outermost), after following the sets.
    int ElementCount();
    EQL_Type* ElementAt(int i);
    const std::string& ElementKeyText(int i);
    // Whether an element is a model, structure or port (walks over models skip arrays of values).
    bool HoldsModels();
    // The elements that are ports, in key order: their number, and the one at which `index`,
    // counted down by one per port, becomes negative (null, with `index` counted down past them
    // all, when it does not). The flag is unused.
    int PortCount(bool all);
    EQL_Type* GetPort(int& index, bool all);
    // Whether the array has been sized (it follows its sets from then on).
    bool IsSized() const { return sized_; }
    // Whether an element the array makes may be a model, structure or port: true unless the array's
    // type says that it makes values only (the host reads it once, when the array is registered).
    virtual bool ElementsCanBeModels() const { return true; }
    // Makes a new element for the host; arrays of the library override it.
    virtual EQL_Type* NewElement();
    virtual int NewElements(int count);
    virtual EQL_Type* CreateMissingArrayElement(const EQL_ArrayKey* keys, int count);
    // A stand-in's array that no set sizes (a tool's, for an enclosing model's array it does not
    // have): from now on a lookup at keys it has no element for makes that element, so that the
    // array holds each element a model addresses. An array that sets size follows them alone.
    void MakeElementsWhenAddressed() { makesAddressed_ = true; }

private:
    // Lookups hash and compare the keys in their normal form (see arrays.cpp) as they stand, without
    // writing the normal form out.
    struct KeysView {
        const EQL_ArrayKey* keys;
        int count;
    };
    struct NormalHash {
        using is_transparent = void;
        size_t operator()(const std::string& normal) const;
        size_t operator()(const KeysView& keys) const;
    };
    struct NormalEqual {
        using is_transparent = void;
        bool operator()(const std::string& a, const std::string& b) const { return a == b; }
        bool operator()(const KeysView& keys, const std::string& normal) const;
        bool operator()(const std::string& normal, const KeysView& keys) const { return (*this)(keys, normal); }
    };
    // Follows the sets when one may have changed since.
    void Sync() {
        if (sized_ && seenGeneration_ != eqx::SetGeneration()) FollowSets();
    }
    void FollowSets();
    // A new element at the keys, named, placed and holding the array's reference; a host error naming
    // the array and the keys when it cannot be made. `keyText`, when given, is the keys' text as
    // Intern gives it.
    EQL_Type* MakeElement(const EQL_ArrayKey* keys, const std::string* keyText = nullptr);
    void Clear();
    // After the elements changed: whether one is a model, the first integer key, and the index
    // dropped (it is made again when a lookup needs it).
    void RebuildIndex();
    // The element at `keys` made and added, for MakeElementsWhenAddressed.
    EQL_Type* AddAddressedElement(const EQL_ArrayKey* keys);
    std::string KeyText(const EQL_ArrayKey* keys, int count) const;

    // The sets the array follows, one per index, each beside the contents its elements were made
    // for and the set's version then (meaningful while synced_ holds).
    struct Follow {
        EQL_Set* set = nullptr;
        unsigned long version = 0;
        ZQValue contents;
    };
    Follow& FollowAt(int d) { return d == 0 ? first_ : more_[d - 1]; }

    // What a lookup reads comes first, together.
    int rank_;
    // Statements mostly take elements in key order: the element found last, or the next one, is
    // tried before the index.
    unsigned lastFound_ = 0;
    unsigned long seenGeneration_ = 0;
    bool sized_ = false;
    bool makesAddressed_ = false;
    bool holdsModels_ = false;
    // Whether the elements stand as the sets' contents in the follows make them; false when they
    // must be made again.
    bool synced_ = false;
    // The integer key of the first element of an array over one index whose first key is an
    // integer (kNoFirstInteger otherwise): over a range of integers, the element at key k is the
    // (k - firstInteger_)-th, which a lookup tries before the index.
    static constexpr int kNoFirstInteger = INT_MIN;
    int firstInteger_ = kNoFirstInteger;
    // Each element's object and the normal form of its keys (a shared text: the elements of every
    // array over the same sets have the same few), in order, side by side for walks over every
    // element and lookups in key order.
    struct Slot {
        EQL_Type* object;
        const std::string* normal;
    };
    std::vector<Slot> slots_;
    // The positions of the elements by the hash of their normal form, open addressed: a table of
    // twice as many places as elements or more (a power of two), -1 where none stands. Empty for an
    // array of kReadInOrder elements or fewer, which a lookup reads in order. Made when a lookup
    // first needs it (Index): most lookups of a large array are in key order, or at a position its
    // range of integer keys gives, and never read it.
    static constexpr size_t kReadInOrder = 16;
    mutable std::vector<int> index_;
    const std::vector<int>& Index() const;
    // Places the element at position i in the index.
    void IndexSlot(size_t i) const;
    // The first index's set in place (most arrays have one index), the others' beside it when there
    // are more.
    Follow first_;
    std::unique_ptr<Follow[]> more_;
    template <class Key>
    int IndexOf(const Key& key) const;
    // The position of the element whose normal form is the shared text `normal` (the keys'), or -1:
    // texts compared by address.
    int PositionOfShared(const std::string* normal, const EQL_ArrayKey* keys) const;
};

class EQX_API EQL_BASE_I : public EQL_ArrayBase {
public:
    EQL_BASE_I() : EQL_ArrayBase(1) {}
    void SetDim(EQL_Set& s1) {
        EQL_Set* sets[] = {&s1};
        SetDimSets(sets, 1);
    }
    EQL_Type* Find(int k1);
};

class EQX_API EQL_BASE_S : public EQL_ArrayBase {
public:
    EQL_BASE_S() : EQL_ArrayBase(1) {}
    void SetDim(EQL_Set& s1) {
        EQL_Set* sets[] = {&s1};
        SetDimSets(sets, 1);
    }
    EQL_Type* Find(const char* k1);
};

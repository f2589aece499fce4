// The one change of a process and the sites it counts (frame/expr/mutants.h); empty without the
// build option.
#ifdef KESTREL_MUTANTS

#include "frame/expr/mutants.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>
#include <typeinfo>
#include <utility>

#include "eqxexp/core.h"

namespace kestrel::expr::mutants {
namespace {

struct KindText {
    const char* text;
    Kind kind;
};
constexpr KindText kKindTexts[] = {{"var", Kind::Var},   {"swap", Kind::Swap},       {"cmp", Kind::Cmp},       {"const", Kind::Const},
                                   {"arg", Kind::Arg},   {"argswap", Kind::ArgSwap}, {"member", Kind::Member}, {"key", Kind::Key},
                                   {"call", Kind::Call}, {"group", Kind::Group},     {"assign", Kind::Assign}};

const char* TextOf(Kind kind) {
    for (const KindText& k : kKindTexts)
        if (k.kind == kind) return k.text;
    return "?";
}

}  // namespace

// The lines listed so far: an open-addressing table of copies, in the C heap.
class Lines {
public:
    Lines() = default;
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;
    ~Lines() {
        for (std::size_t i = 0; i < capacity_; ++i) std::free(slots_[i]);
        std::free(slots_);
    }
    // Adds `line`: false when it was there already. Out of memory, a line may be listed twice.
    bool Insert(const char* line) {
        if ((size_ + 1) * 2 > capacity_ && !Grow()) return true;
        char** slot = Find(slots_, capacity_, line);
        if (*slot != nullptr) return false;
        *slot = strdup(line);
        if (*slot != nullptr) ++size_;
        return true;
    }

private:
    static std::size_t Hash(const char* s) {
        std::size_t h = 1469598103934665603ull;
        for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
        return h;
    }
    static char** Find(char** slots, std::size_t capacity, const char* line) {
        for (std::size_t i = Hash(line) & (capacity - 1);; i = (i + 1) & (capacity - 1))
            if (slots[i] == nullptr || std::strcmp(slots[i], line) == 0) return &slots[i];
    }
    bool Grow() {
        const std::size_t capacity = capacity_ == 0 ? 1024 : capacity_ * 2;
        auto** slots = static_cast<char**>(std::calloc(capacity, sizeof(char*)));
        if (slots == nullptr) return false;
        for (std::size_t i = 0; i < capacity_; ++i)
            if (slots_[i] != nullptr) *Find(slots, capacity, slots_[i]) = slots_[i];
        std::free(slots_);
        slots_ = slots;
        capacity_ = capacity;
        return true;
    }

    char** slots_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

enum class Mode { None, One, List };

struct Choice {
    Mode mode = Mode::None;
    char type[kNameSize] = {};
    char name[kNameSize] = {};
    Kind kind = Kind::Var;
    int n = 0;
    int variant = 0;  // R
    std::FILE* list = nullptr;
    Lines listed;
    std::FILE* walks = nullptr;  // which tests walk which types (null: not asked)
    Lines walked;

    ~Choice() {
        if (list != nullptr) std::fclose(list);
        if (walks != nullptr) std::fclose(walks);
    }
    void Note(const char* objectType, const char* equation, Kind k, int site) {
        char line[2 * kNameSize + 32];
        std::snprintf(line, sizeof line, "%s|%s|%s|%d", objectType, equation ? equation : "", TextOf(k), site);
        if (listed.Insert(line)) {
            std::fprintf(list, "%s\n", line);
            std::fflush(list);
        }
    }
    // The type's equations are walked under the test under way.
    void Walked(const char* objectType) {
        if (walks == nullptr) return;
        const char* context = std::getenv("KESTREL_MUTANT_CONTEXT");
        char line[kNameSize + 512];
        std::snprintf(line, sizeof line, "%s\t%s", objectType, context ? context : "");
        if (walked.Insert(line)) {
            std::fprintf(walks, "%s\n", line);
            std::fflush(walks);
        }
    }
};

namespace {

[[noreturn]] void Malformed(const char* text, const char* why) {
    eqx::Raise({"KESTREL_MUTANT \"", text, "\": ", why,
                " (TYPE|NAME|KIND|N or TYPE|NAME|KIND|N|R, KIND one of var, swap, cmp, const, arg, argswap, member, key, call, group, "
                "assign; or list)"});
}

void Parse(Choice& c, const char* text, const char* listFile, const char* walksFile) {
    if (text == nullptr || *text == '\0') return;
    if (std::strcmp(text, "list") == 0) {
        if (listFile == nullptr || *listFile == '\0') eqx::Raise({"KESTREL_MUTANT=list: no file in KESTREL_MUTANT_LIST"});
        c.list = std::fopen(listFile, "a");
        if (c.list == nullptr) eqx::Raise({"KESTREL_MUTANT_LIST \"", listFile, "\" cannot be opened to append"});
        if (walksFile != nullptr && *walksFile != '\0') {
            c.walks = std::fopen(walksFile, "a");
            if (c.walks == nullptr) eqx::Raise({"KESTREL_MUTANT_WALKS \"", walksFile, "\" cannot be opened to append"});
        }
        c.mode = Mode::List;
        return;
    }
    char fields[5][kNameSize] = {};
    int count = 0;
    int length = 0;
    for (const char* p = text;; ++p) {
        if (*p == '|' || *p == '\0') {
            if (++count > 5) Malformed(text, "more than five fields");
            if (*p == '\0') break;
            length = 0;
        } else {
            if (length + 1 >= kNameSize) Malformed(text, "a field too long");
            fields[count][length++] = *p;
        }
    }
    if (count < 4) Malformed(text, "fewer than four fields");
    if (fields[0][0] == '\0' || fields[1][0] == '\0') Malformed(text, "no type or no name");
    bool known = false;
    for (const KindText& k : kKindTexts)
        if (std::strcmp(fields[2], k.text) == 0) {
            c.kind = k.kind;
            known = true;
        }
    if (!known) Malformed(text, "an unknown kind");
    auto number = [&](const char* field, const char* why) {
        char* end = nullptr;
        const long n = std::strtol(field, &end, 10);
        if (field[0] == '\0' || *end != '\0' || n < 0 || n > 1000000) Malformed(text, why);
        return static_cast<int>(n);
    };
    c.n = number(fields[3], "N is not a site number");
    c.variant = count == 5 ? number(fields[4], "R is not a number of a change") : 0;
    std::memcpy(c.type, fields[0], kNameSize);
    std::memcpy(c.name, fields[1], kNameSize);
    c.mode = Mode::One;
}

// The choice in force: the environment's, read once, or a Scoped one.
Choice*& Active() {
    static Choice* active = [] {
        static Choice environment;
        Parse(environment, std::getenv("KESTREL_MUTANT"), std::getenv("KESTREL_MUTANT_LIST"), std::getenv("KESTREL_MUTANT_WALKS"));
        return &environment;
    }();
    return active;
}

Choice& Current() { return *Active(); }

// The class's name without its namespaces ("EQL_TEESPLITTER"), into `out`.
const char* ClassName(const EQL_Type& model, char (&out)[kNameSize]) {
    const char* mangled = typeid(model).name();
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);  // in the C heap
    const char* name = status == 0 && text != nullptr ? text : mangled;
    for (const char* p = name; (p = std::strstr(p, "::")) != nullptr;) name = p += 2;
    std::snprintf(out, kNameSize, "%s", name);
    std::free(text);
    return out;
}

const char* Registered(const char* className) { return std::strncmp(className, "EQL_", 4) == 0 ? className + 4 : className; }

bool Same(const char* a, const char* b) { return b != nullptr && strcasecmp(a, b) == 0; }

}  // namespace

Scoped::Scoped(const char* text, const char* listFile, const char* walksFile) : choice_(nullptr), previous_(Active()) {
    void* block = std::malloc(sizeof(Choice));
    if (block == nullptr) eqx::Raise({"KESTREL_MUTANT: no memory for a choice"});
    choice_ = new (block) Choice;
    try {
        Parse(*choice_, text, listFile, walksFile);
    } catch (...) {
        choice_->~Choice();
        std::free(choice_);
        throw;
    }
    Active() = choice_;
}

Scoped::~Scoped() {
    Active() = previous_;
    choice_->~Choice();
    std::free(choice_);
}

namespace {

// Whether the process's choice concerns objects of the type of `object`; the registered name into
// `type` when listing.
bool Concerns(const EQL_Type& object, char (&type)[kNameSize], Kind only, bool anyKind) {
    Choice& c = Current();
    switch (c.mode) {
        case Mode::None: return false;
        case Mode::List:
            ClassName(object, type);
            std::memmove(type, Registered(type), std::strlen(Registered(type)) + 1);
            c.Walked(type);
            return true;
        case Mode::One: {
            if (!anyKind && c.kind != only) return false;
            char name[kNameSize];
            ClassName(object, name);
            return Same(c.type, name) || Same(c.type, Registered(name)) || Same(c.type, object.EQL_DefaultDESCRIPTION());
        }
    }
    return false;
}

// ---- keys and members ----

// The keys of an element as its key text has them, "(A,2)": each a piece of the text.
struct Keys {
    static constexpr int kMost = 8;
    int n = 0;
    const char* at[kMost] = {};
    int length[kMost] = {};
};

bool Split(const std::string& text, Keys& k) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
    const char* p = text.c_str() + 1;
    const char* const end = text.c_str() + text.size() - 1;
    for (;;) {
        const char* q = p;
        while (q < end && *q != ',') ++q;
        if (k.n == Keys::kMost) return false;
        k.at[k.n] = p;
        k.length[k.n++] = static_cast<int>(q - p);
        if (q == end) return true;
        p = q + 1;
    }
}

bool SameKey(const char* a, int la, const char* b, int lb) { return la == lb && strncasecmp(a, b, static_cast<std::size_t>(la)) == 0; }

bool IsInteger(const char* p, int length) {
    int i = p[0] == '-' ? 1 : 0;
    if (i >= length) return false;
    for (; i < length; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}

// The loops that stand, innermost last.
struct Loop {
    const void* cursor;
    EQL_StringSetIter* strings;
    EQL_IntegerSetIter* integers;
};
constexpr int kLoops = 64;
thread_local Loop loops[kLoops];
thread_local int loopCount = 0;

// Whether a loop that stands is on the key.
bool Supplied(const char* key, int length) {
    for (int i = 0; i < loopCount; ++i) {
        const Loop& l = loops[i];
        if (l.strings != nullptr && !l.strings->Done()) {
            const char* s = l.strings->String();
            if (SameKey(key, length, s, static_cast<int>(std::strlen(s)))) return true;
        } else if (l.integers != nullptr && !l.integers->Done()) {
            char digits[16];
            const int n = std::snprintf(digits, sizeof digits, "%d", l.integers->Integer());
            if (SameKey(key, length, digits, n)) return true;
        }
    }
    return false;
}

// The keys of `k` for a lookup, their texts copied into `texts`.
void KeysFor(const Keys& k, EQL_ArrayKey (&keys)[Keys::kMost], char (&texts)[Keys::kMost][kNameSize]) {
    for (int d = 0; d < k.n; ++d) {
        std::snprintf(texts[d], kNameSize, "%.*s", k.length[d], k.at[d]);
        keys[d] = IsInteger(k.at[d], k.length[d]) ? EQL_ArrayKey::I(std::atoi(texts[d])) : EQL_ArrayKey::S(texts[d]);
    }
}

// The element of `array` at the keys the text of `var` gives, when that is `var`: whether `var` is
// an element of it.
bool ElementOf(EQL_ArrayBase* array, const EQL_VarParam& var, const Keys& k) {
    if (array == nullptr || array->Rank() != k.n || !array->IsSized()) return false;
    EQL_ArrayKey keys[Keys::kMost];
    char texts[Keys::kMost][kNameSize];
    KeysFor(k, keys, texts);
    return array->TryFindKeys(keys, k.n) == &var;
}

bool ScalarValue(unsigned short t) {
    return t == ZQValue::VT_Real || t == ZQValue::VT_Integer || t == ZQValue::VT_String || t == ZQValue::VT_Logical;
}

// Whether `b` may stand for `a`: both solver variables or neither, of one value type.
bool Alike(const EQL_VarParam& a, const EQL_VarParam& b) {
    return a.IsSolverVariable() == b.IsSolverVariable() && a.v().ValueType() == b.v().ValueType() && ScalarValue(b.v().ValueType());
}

void* Grow(void* block, int& capacity, int needed, std::size_t size) {
    if (needed <= capacity) return block;
    int grown = capacity == 0 ? 16 : capacity;
    while (grown < needed) grown *= 2;
    void* more = std::realloc(block, static_cast<std::size_t>(grown) * size);
    if (more == nullptr) throw std::bad_alloc();
    capacity = grown;
    return more;
}

std::size_t HashOf(const void* a, const void* b) {
    std::size_t h = reinterpret_cast<std::uintptr_t>(a) * 0x9E3779B97F4A7C15ull;
    return (h ^ (reinterpret_cast<std::uintptr_t>(b) + (h >> 29))) * 0xBF58476D1CE4E5B9ull;
}

}  // namespace

// A set of pairs of pointers, open addressed, in the C heap.
class PairSet {
public:
    PairSet() = default;
    PairSet(const PairSet&) = delete;
    PairSet& operator=(const PairSet&) = delete;
    ~PairSet() { std::free(slots_); }
    void Clear() {
        if (size_ > 0) std::memset(slots_, 0, capacity_ * sizeof(Slot));
        size_ = 0;
    }
    void Add(const void* a, const void* b) {
        if ((size_ + 1) * 2 > capacity_) Rehash(capacity_ == 0 ? 64 : capacity_ * 2);
        Slot& s = Find(slots_, capacity_, a, b);
        if (s.a == nullptr) {
            s = {a, b};
            ++size_;
        }
    }
    bool Has(const void* a, const void* b) const { return size_ > 0 && Find(slots_, capacity_, a, b).a != nullptr; }

private:
    struct Slot {
        const void* a;
        const void* b;
    };
    static Slot& Find(Slot* slots, std::size_t capacity, const void* a, const void* b) {
        for (std::size_t i = HashOf(a, b) & (capacity - 1);; i = (i + 1) & (capacity - 1))
            if (slots[i].a == nullptr || (slots[i].a == a && slots[i].b == b)) return slots[i];
    }
    void Rehash(std::size_t capacity) {
        auto* slots = static_cast<Slot*>(std::calloc(capacity, sizeof(Slot)));
        if (slots == nullptr) throw std::bad_alloc();
        for (std::size_t i = 0; i < capacity_; ++i)
            if (slots_[i].a != nullptr) Find(slots, capacity, slots_[i].a, slots_[i].b) = slots_[i];
        std::free(slots_);
        slots_ = slots;
        capacity_ = capacity;
    }
    Slot* slots_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// What a walk or a pass looks up of the objects its operands and targets belong to, made when first
// needed and kept while it lasts (the objects' members do not change meanwhile): for a few owners
// their members in order, each with the next member of its class (an array of one rank; a scalar
// value of one kind), and the members the current stream holds.
class Lookup {
public:
    // `home`: the object whose walk or pass it serves, the owner of what has none (a top-level
    // object the model reaches through a reference: a tool's stand-in).
    explicit Lookup(EQL_Container* home) : home_(home) {}
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;
    ~Lookup() {
        for (Owner& o : owners_) Free(o);
    }

    struct Member {
        EQL_Containable* object;
        const char* name;  // the shared text the object's elements name too
        long kind;         // the class: equal for two that may stand for each other, 0 for none
        int next;          // the next member of the same class, or -1
        int first;         // the first member of the same class
    };
    struct Owner {
        EQL_Container* owner = nullptr;
        Member* members = nullptr;
        int n = 0;
        // The members' positions by object and by name, open addressed (-1 where none stands).
        struct Slot {
            const void* key;
            int at;
        };
        Slot* table = nullptr;
        std::size_t capacity = 0;
    };

    // The members of `owner`, looked up once.
    const Owner* Of(EQL_Container* owner) {
        if (owner == nullptr) return nullptr;
        for (Owner& o : owners_)
            if (o.owner == owner) return &o;
        Owner& o = owners_[next_];
        next_ = (next_ + 1) % kOwners;
        Free(o);
        const auto& entries = owner->Properties();
        o.members = static_cast<Member*>(std::malloc((entries.size() + 1) * sizeof(Member)));
        if (o.members == nullptr) throw std::bad_alloc();
        o.owner = owner;
        for (const EQL_PropertyEntry& e : entries) {
            EQL_Containable* object = Reached(e);
            if (object == nullptr) continue;
            long kind = 0;
            if (auto* array = eqx::AsBase<EQL_ArrayBase>(object, EQL_Containable::kArrayBase)) {
                kind = 1 + 2L * array->Rank();
            } else if (!object->IsBaseKind(EQL_Containable::kContainerBase)) {
                if (auto* v = eqx::AsBase<EQL_VarParam>(object, EQL_Containable::kVarParamBase);
                    v != nullptr && ScalarValue(v->v().ValueType()))
                    kind = 2 * (1000 + v->v().ValueType() * 2 + (v->IsSolverVariable() ? 1 : 0));
            }
            o.members[o.n] = {object, e.name.c_str(), kind, -1, o.n};
            ++o.n;
        }
        // Each class's members linked in order: the last one of each class so far, by its kind.
        struct Last {
            long kind;
            int at;
        };
        Last last[64];
        int classes = 0;
        for (int i = 0; i < o.n; ++i) {
            Member& m = o.members[i];
            if (m.kind == 0) continue;
            int c = 0;
            while (c < classes && last[c].kind != m.kind) ++c;
            if (c == classes) {
                if (classes == 64) {
                    m.kind = 0;  // more classes than kept: a member that stands for none
                    continue;
                }
                last[classes++] = {m.kind, i};
                continue;
            }
            o.members[last[c].at].next = i;
            m.first = o.members[last[c].at].first;
            last[c].at = i;
        }
        o.capacity = 16;
        while (o.capacity < 4 * static_cast<std::size_t>(o.n)) o.capacity *= 2;
        o.table = static_cast<Owner::Slot*>(std::calloc(o.capacity, sizeof(Owner::Slot)));
        if (o.table == nullptr) throw std::bad_alloc();
        for (int i = 0; i < o.n; ++i) {
            Place(o, o.members[i].object, i);
            Place(o, o.members[i].name, i);
            Place(o, o.members[i].object->Name(), i);  // a reference's object may have a name of its own
        }
        return &o;
    }
    // The position of the owner's member that is `key` (its object, or the shared text of its name);
    // -1 for none.
    static int Position(const Owner& o, const void* key) {
        if (key == nullptr || o.table == nullptr) return -1;
        for (std::size_t i = HashOf(key, nullptr) & (o.capacity - 1);; i = (i + 1) & (o.capacity - 1)) {
            if (o.table[i].key == nullptr) return -1;
            if (o.table[i].key == key) return o.table[i].at;
        }
    }

    // The object `x` belongs to: its container, or the home object for one that has none.
    EQL_Container* OwnerOf(const EQL_Containable& x) const { return x.Containment() != nullptr ? x.Containment() : home_; }

    PairSet held;  // (owner, name) of each member the stream holds

private:
    // The object a member entry stands for: a member itself; what a reference to the enclosing
    // model's objects binds, when it binds one (the model's code reaches it as its own; a tool may
    // have bound it to a stand-in); null for anything else.
    static EQL_Containable* Reached(const EQL_PropertyEntry& e) {
        if (e.object == nullptr) return nullptr;
        if (e.kind == EQL_PropertyEntry::Member) return e.object;
        if (e.kind != EQL_PropertyEntry::External) return nullptr;
        auto* reference = dynamic_cast<EQL_ExternalBase*>(e.object);
        if (reference == nullptr) return nullptr;
        try {
            return reference->ExternalLink();
        } catch (const std::exception&) {
            return nullptr;  // no namesake to bind: nothing to reach
        }
    }
    static void Place(Owner& o, const void* key, int at) {
        if (key == nullptr) return;
        for (std::size_t i = HashOf(key, nullptr) & (o.capacity - 1);; i = (i + 1) & (o.capacity - 1))
            if (o.table[i].key == nullptr || o.table[i].key == key) {
                if (o.table[i].key == nullptr) o.table[i] = {key, at};
                return;
            }
    }
    static void Free(Owner& o) {
        std::free(o.members);
        std::free(o.table);
        o = {};
    }

    static constexpr int kOwners = 8;
    EQL_Container* home_;
    Owner owners_[kOwners];
    int next_ = 0;
};

namespace {

// The lookup `lookup` points at, made in the C heap when first needed, for the walk or pass of
// `home`.
Lookup& Made(Lookup*& lookup, EQL_Container* home) {
    if (lookup == nullptr) {
        void* block = std::malloc(sizeof(Lookup));
        if (block == nullptr) throw std::bad_alloc();
        lookup = new (block) Lookup(home);
    }
    return *lookup;
}

// The array of the owner's members named `name` (an element's name is its array's), or null.
EQL_ArrayBase* ArrayOf(Lookup& lookup, EQL_Container* owner, const char* name) {
    const Lookup::Owner* o = lookup.Of(owner);
    if (o == nullptr || name == nullptr) return nullptr;
    const int at = Lookup::Position(*o, name);
    return at < 0 ? nullptr : eqx::AsBase<EQL_ArrayBase>(o->members[at].object, EQL_Containable::kArrayBase);
}

// Calls take(member) for each other member of the object `var` belongs to that may stand for it
// (see member in mutants.h), until take gives false; nothing when `var` is no member of one.
template <class Take>
void Members(Lookup& lookup, const EQL_VarParam& var, Take&& take) {
    EQL_Container* owner = lookup.OwnerOf(var);
    const Lookup::Owner* o = lookup.Of(owner);
    const char* name = var.Name();
    if (o == nullptr || name == nullptr || !ScalarValue(var.v().ValueType())) return;
    const std::string& keyText = var.KeyText();
    Keys k;
    const bool element = !keyText.empty();
    if (element && !Split(keyText, k)) return;
    // Its own place among the members: the array it is an element of, or itself.
    const int own = Lookup::Position(*o, element ? static_cast<const void*>(name) : &var);
    if (own < 0 || o->members[own].kind == 0) return;
    if (element && !ElementOf(eqx::AsBase<EQL_ArrayBase>(o->members[own].object, EQL_Containable::kArrayBase), var, k)) return;
    if (!element && o->members[own].object != &var) return;
    EQL_ArrayKey keys[Keys::kMost];
    char texts[Keys::kMost][kNameSize];
    if (element) KeysFor(k, keys, texts);
    for (int i = o->members[own].first; i >= 0; i = o->members[i].next) {
        const Lookup::Member& m = o->members[i];
        if (i == own || lookup.held.Has(owner, m.name)) continue;
        EQL_VarParam* candidate = nullptr;
        if (element) {
            auto* array = eqx::AsBase<EQL_ArrayBase>(m.object, EQL_Containable::kArrayBase);
            if (array->IsSized()) candidate = dynamic_cast<EQL_VarParam*>(array->TryFindKeys(keys, k.n));
        } else {
            candidate = eqx::AsBase<EQL_VarParam>(m.object, EQL_Containable::kVarParamBase);
        }
        if (candidate != nullptr && Alike(var, *candidate) && !take(candidate)) return;
    }
}

// Calls take(element) for each other element of the array `var` is an element of that has its keys
// where the loops that stand supply them (see key in mutants.h), until take gives false.
template <class Take>
void Elements(Lookup& lookup, const EQL_VarParam& var, Take&& take) {
    const std::string& keyText = var.KeyText();
    if (keyText.empty()) return;
    Keys k;
    if (!Split(keyText, k)) return;
    bool literal[Keys::kMost] = {};
    bool any = false;
    for (int d = 0; d < k.n; ++d) any = (literal[d] = !Supplied(k.at[d], k.length[d])) || any;
    if (!any) return;
    EQL_ArrayBase* array = ArrayOf(lookup, lookup.OwnerOf(var), var.Name());
    if (!ElementOf(array, var, k)) return;
    const int n = array->ElementCount();
    for (int i = 0; i < n; ++i) {
        EQL_Type* e = array->ElementAt(i);
        Keys other;
        if (e == &var || !Split(e->KeyText(), other) || other.n != k.n) continue;
        bool fits = true, differs = false;
        for (int d = 0; d < k.n; ++d) {
            const bool same = SameKey(k.at[d], k.length[d], other.at[d], other.length[d]);
            fits = fits && (literal[d] || same);
            differs = differs || !same;
        }
        auto* v = dynamic_cast<EQL_VarParam*>(e);
        if (fits && differs && v != nullptr && !take(v)) return;
    }
}

// The R-th of the candidates `each` gives, or null when there is none.
template <class Each>
EQL_VarParam* Pick(Each&& each) {
    int count = 0;
    each([&](EQL_VarParam*) { return ++count, true; });
    if (count == 0) return nullptr;
    const int wanted = Current().variant % count;
    EQL_VarParam* picked = nullptr;
    int i = 0;
    each([&](EQL_VarParam* v) {
        if (i++ != wanted) return true;
        picked = v;
        return false;
    });
    return picked;
}

template <class Each>
bool Any(Each&& each) {
    bool any = false;
    each([&](EQL_VarParam*) { return any = true, false; });
    return any;
}

}  // namespace

// ---- Walker ----

Walker::Walker(EQL_ModelTypeEx& model) : model_(&model) { concerned_ = Concerns(model, type_, Kind::Var, true); }

Walker::~Walker() {
    if (lookup_ != nullptr) {
        lookup_->~Lookup();
        std::free(lookup_);
    }
}

Lookup& Walker::Looked() { return Made(lookup_, model_); }

void Walker::Hold(const EQL_VarParam& var) { Looked().held.Add(Looked().OwnerOf(var), var.Name()); }

Walker* Walker::Begin(const char* name, bool condition) { return Start(name, !condition); }

Walker* Walker::BeginCall(const char* name) {
    Walker* w = Start(name, false);
    if (w != nullptr) sites_[static_cast<int>(Kind::Call)] = 2;  // 0 and 1: the call's mode and flag
    return w;
}

Walker* Walker::Start(const char* name, bool feeds) {
    if (!concerned_) return nullptr;
    const Choice& c = Current();
    name_ = name;
    feeds_ = feeds;
    chosen_ = c.mode == Mode::One && name != nullptr && std::strcmp(c.name, name) == 0;
    // A stream that feeds no operand to the var sites and is not chosen needs no counting.
    if (!feeds && c.mode == Mode::One && !chosen_) return nullptr;
    for (int& n : sites_) n = 0;
    if (lookup_ != nullptr) lookup_->held.Clear();
    return this;
}

bool Walker::Looks(Kind kind) const {
    const Choice& c = Current();
    return c.mode == Mode::List || (chosen_ && c.kind == kind);
}

bool Walker::Holds() const { return Looks(Kind::Member); }

bool Walker::Site(Kind kind, bool real) {
    const int n = sites_[static_cast<int>(kind)]++;
    Choice& c = Current();
    if (c.mode == Mode::List) {
        if (real) c.Note(type_, name_, kind, n);
        return false;
    }
    return chosen_ && kind == c.kind && n == c.n;
}

bool Walker::Fixed(Kind kind, const char* name, int n) {
    if (!concerned_) return false;
    Choice& c = Current();
    if (c.mode == Mode::List) {
        c.Note(type_, name, kind, n);
        return false;
    }
    return c.mode == Mode::One && c.kind == kind && c.n == n && name != nullptr && std::strcmp(c.name, name) == 0;
}

EQL_VarParam* Walker::Other(const EQL_VarParam& var) const { return last_ != &var ? last_ : prior_; }

EQL_VarParam* Walker::MemberSite(EQL_VarParam& var) {
    if (!Looks(Kind::Member)) return nullptr;
    auto each = [&](auto&& take) { Members(Looked(), var, take); };
    if (!Any(each) || !Site(Kind::Member)) return nullptr;
    return Pick(each);
}

EQL_VarParam* Walker::KeySite(EQL_VarParam& var) {
    if (!Looks(Kind::Key)) return nullptr;
    auto each = [&](auto&& take) { Elements(Looked(), var, take); };
    if (!Any(each) || !Site(Kind::Key)) return nullptr;
    return Pick(each);
}

EQL_VarParam& Walker::Var(EQL_VarParam& var) {
    EQL_VarParam* other = Other(var);
    EQL_VarParam* replaced = Site(Kind::Var, other != nullptr) && other != nullptr ? other : nullptr;
    if (EQL_VarParam* m = MemberSite(var)) replaced = m;
    if (EQL_VarParam* k = KeySite(var)) replaced = k;
    if (feeds_ && &var != last_) {
        prior_ = last_;
        last_ = &var;
    }
    return replaced != nullptr ? *replaced : var;
}

double Walker::Real(double value) { return Site(Kind::Const) ? value * 1.25 + 0.5 : value; }

int Walker::Int(int value) { return Site(Kind::Const) ? value + 1 : value; }

EOp Walker::Op(EOp op) {
    switch (op) {
        case EOp_Greater: return Site(Kind::Cmp) ? EOp_GreaterEqual : op;
        case EOp_GreaterEqual: return Site(Kind::Cmp) ? EOp_Greater : op;
        case EOp_Less: return Site(Kind::Cmp) ? EOp_LessEqual : op;
        case EOp_LessEqual: return Site(Kind::Cmp) ? EOp_Less : op;
        default: return op;
    }
}

EQL_VarParam& Walker::Arg(EQL_VarParam& var) {
    EQL_VarParam* other = Other(var);
    return Site(Kind::Arg, other != nullptr) && other != nullptr ? *other : var;
}

EQL_VarParam& Walker::ArgMember(EQL_VarParam& var) {
    EQL_VarParam* replaced = MemberSite(var);
    if (EQL_VarParam* k = KeySite(var)) replaced = k;
    return replaced != nullptr ? *replaced : var;
}

bool Walker::ArgSwap() { return Site(Kind::ArgSwap); }

bool Walker::Swap(EOp op) {
    switch (op) {
        case EOp_Minus:
        case EOp_Divide:
        case EOp_Power:
        case EOp_Delay: return Site(Kind::Swap);
        default: return false;
    }
}

int Walker::Group(const char* name, int group) {
    if (!Fixed(Kind::Group, name, 0)) return group;
    return Current().variant % 2 == 1 ? group + 1 : group - 1;
}

int Walker::CallMode(const char* name, int mode) { return Fixed(Kind::Call, name, 0) ? (mode != 0 ? 0 : 1) : mode; }

int Walker::CallFlag(const char* name, int flag) { return Fixed(Kind::Call, name, 1) ? (flag != 0 ? 0 : 1) : flag; }

// ---- CallPass ----

CallPass::~CallPass() {
    for (int i = 0; i < events_n_; ++i)
        if (events_[i].kind == Event::Text) std::free(const_cast<char*>(events_[i].text));
    std::free(events_);
    std::free(args_);
    std::free(order_);
}

void CallPass::Add(const Event& e) {
    events_ = static_cast<Event*>(Grow(events_, events_cap_, events_n_ + 1, sizeof(Event)));
    events_[events_n_++] = e;
    if (arguments_ > 0) args_[arguments_ - 1].last = events_n_;
}

void CallPass::Open(bool input) {
    int capacity = args_cap_;
    args_ = static_cast<Arg*>(Grow(args_, args_cap_, arguments_ + 1, sizeof(Arg)));
    order_ = static_cast<int*>(Grow(order_, capacity, arguments_ + 1, sizeof(int)));
    args_[arguments_] = {events_n_, events_n_, input};
    order_[arguments_] = arguments_;
    ++arguments_;
}

void CallPass::Single(EQL_VarParam& v, bool input) {
    Open(input);
    Add({Event::Element, false, &v, 0, 0.0, nullptr});
}

void CallPass::Value(int v, bool loop, bool input) {
    Open(input);
    Add({Event::Integer, loop, nullptr, v, 0.0, nullptr});
}

void CallPass::Value(double v, bool input) {
    Open(input);
    Add({Event::Real, false, nullptr, 0, v, nullptr});
}

void CallPass::Value(const char* v, bool loop, bool input) {
    Open(input);
    char* copy = strdup(v != nullptr ? v : "");
    if (copy == nullptr) throw std::bad_alloc();
    Add({Event::Text, loop, nullptr, 0, 0.0, copy});
}

void CallPass::Array(bool input) {
    Open(input);
    Add({Event::Array, false, nullptr, 0, 0.0, nullptr});
}

bool CallPass::Same(int a, int b) const {
    const Arg& x = args_[a];
    const Arg& y = args_[b];
    if (x.last - x.first != y.last - y.first) return false;
    for (int i = 0; i < x.last - x.first; ++i) {
        const Event& e = events_[x.first + i];
        const Event& f = events_[y.first + i];
        if (e.kind != f.kind || e.var != f.var || e.integer != f.integer || e.real != f.real) return false;
        if (e.kind == Event::Text && std::strcmp(e.text, f.text) != 0) return false;
    }
    return true;
}

// 0 for an argument that trades with none; otherwise equal for two of one kind on one side, and for
// arrays of as many dimensions of the same sizes.
long CallPass::TradeKind(int k) const {
    const Arg& a = args_[k];
    const Event& first = events_[a.first];
    if (first.loop) return 0;
    long kind = 0;
    switch (first.kind) {
        case Event::Element: kind = 1; break;
        case Event::Integer: kind = 2; break;
        case Event::Real: kind = 3; break;
        case Event::Text: kind = 4; break;
        case Event::Array: {
            long shape = 5;
            for (int i = a.first + 1; i < a.last; ++i)
                if (events_[i].kind == Event::Dimension) shape = shape * 1000003 + events_[i].integer + 1;
            kind = shape;
            break;
        }
        default: return 0;
    }
    return kind * 2 + (a.input ? 1 : 0);
}

void CallPass::Plan() {
    for (int i = 0; i < events_n_; ++i)
        if (events_[i].var != nullptr) walker_.Hold(*events_[i].var);
    auto single = [&](int k) { return events_[args_[k].first].kind == Event::Element; };
    auto trade = [&](int a, int b) {
        std::swap(order_[a], order_[b]);  // nothing traded before: positions are arguments
    };
    for (int k = 0; k < arguments_; ++k) {
        const Arg& a = args_[k];
        for (int i = a.first; i < a.last; ++i) {
            Event& e = events_[i];
            if ((e.kind == Event::Element || e.kind == Event::Item) && a.input) {
                EQL_VarParam& other = walker_.Arg(*e.var);
                EQL_VarParam& member = walker_.ArgMember(*e.var);
                e.var = &other != e.var ? &other : &member;
            } else if (e.kind == Event::Integer && !e.loop && walker_.CallSite()) {
                e.integer += 1;
            } else if (e.kind == Event::Real && !e.loop && walker_.CallSite()) {
                e.real = e.real * 1.25 + 0.5;
            }
        }
        if (k > 0 && single(k) && single(k - 1) && args_[k - 1].input == a.input && walker_.ArgSwap()) trade(k - 1, k);
    }
    for (int i = 0; i < arguments_; ++i) {
        const long kind = TradeKind(i);
        if (kind == 0) continue;
        for (int j = i + 1; j < arguments_; ++j)
            if (TradeKind(j) == kind && !(j == i + 1 && single(i)) && !Same(i, j) && walker_.CallSite()) trade(i, j);
    }
}

// ---- Assigning ----

namespace {
thread_local Assigning* assigning = nullptr;

bool IsSpecType(EQL_SpecType s) {
    return s == EQL_SpecType_Free || s == EQL_SpecType_Initial || s == EQL_SpecType_Fixed || s == EQL_SpecType_RateInitial;
}

// The texts the target may hold, when it says which.
const ZQValue* ValidTexts(EQL_VarParamProp& target) {
    if (target.IsBaseKind(EQL_Containable::kAttributeBase)) return nullptr;
    auto* p = eqx::AsBase<EQL_VarParam>(&target, EQL_Containable::kVarParamBase);
    if (p == nullptr) return nullptr;
    if (const EQL_VarParamAttribute* a = p->FindAttribute("VALID")) return &a->v();
    if (const EQL_Value* d = p->EQL_DefaultVALID()) return &d->Value();
    return nullptr;
}

// The other valid texts than `text`, counted, and the R-th of them.
int OtherTexts(const ZQValue* valid, const char* text, int wanted, const char** picked) {
    if (valid == nullptr || valid->ValueType() != ZQValue::VT_StringSet) return 0;
    int count = 0;
    for (const std::string& s : valid->Strings())
        if (strcasecmp(s.c_str(), text) != 0) {
            if (picked != nullptr && count == wanted) *picked = s.c_str();
            ++count;
        }
    return count;
}

// The variable or parameter of the target, an attribute's owner or the target itself, and the
// attribute's name.
EQL_VarParam* Holder(EQL_VarParamProp& target, const char*& attribute) {
    attribute = nullptr;
    if (target.IsBaseKind(EQL_Containable::kAttributeBase)) {
        auto& a = static_cast<EQL_VarParamAttribute&>(target);
        attribute = a.Name();
        return a.Owner();
    }
    return eqx::AsBase<EQL_VarParam>(&target, EQL_Containable::kVarParamBase);
}
}  // namespace

Assigning::Assigning(EQL_Containable& object) : outer_(assigning), object_(dynamic_cast<EQL_Container*>(&object)) {
    assigning = this;
    if (auto* type = dynamic_cast<EQL_Type*>(&object)) concerned_ = Concerns(*type, type_, Kind::Assign, false);
}

Assigning::~Assigning() {
    assigning = outer_;
    std::free(sites_);
    if (lookup_ != nullptr) {
        lookup_->~Lookup();
        std::free(lookup_);
    }
}

void Assigning::Assignment(EQL_VarParamProp*& target, const EQL_Value& value, std::optional<EQL_Value>& changed) {
    if (assigning != nullptr && assigning->concerned_ && target != nullptr) assigning->Assign(target, value, changed);
}

bool Assigning::Site(int statement) {
    Choice& c = Current();
    char name[16];
    std::snprintf(name, sizeof name, "%d", statement);
    if (c.mode == Mode::One && std::strcmp(c.name, name) != 0) return false;
    if (statement < 0 || statement >= (1 << 20)) return false;
    if (statement >= size_) {
        int capacity = size_;
        sites_ = static_cast<int*>(Grow(sites_, capacity, statement + 1, sizeof(int)));
        std::memset(sites_ + size_, 0, static_cast<std::size_t>(capacity - size_) * sizeof(int));
        size_ = capacity;
    }
    const int n = sites_[statement]++;
    if (c.mode == Mode::List) {
        c.Note(type_, name, Kind::Assign, n);
        return false;
    }
    return n == c.n;
}

void Assigning::Assign(EQL_VarParamProp*& target, const EQL_Value& value, std::optional<EQL_Value>& changed) {
    const int statement = value.Statement();
    const int variant = Current().variant;
    const ZQValue& v = value.Value();
    // The value.
    if (value.IsSpec() && IsSpecType(value.Spec())) {
        if (Site(statement)) {
            const EQL_SpecType order[] = {EQL_SpecType_Free, EQL_SpecType_Initial, EQL_SpecType_Fixed};
            EQL_SpecType others[3];
            int n = 0;
            for (EQL_SpecType s : order)
                if (s != value.Spec()) others[n++] = s;
            changed.emplace(others[variant % n], value.Source(), value.Level(), statement);
        }
    } else if (!value.IsSpec()) {
        switch (v.ValueType()) {
            case ZQValue::VT_Real:
                if (Site(statement)) changed.emplace(v.Real() * 1.25 + 0.5, value.Source(), value.Level(), statement);
                break;
            case ZQValue::VT_Integer:
                if (Site(statement)) changed.emplace(v.Integer() + 1, value.Source(), value.Level(), statement);
                break;
            case ZQValue::VT_Logical:
                if (Site(statement)) changed.emplace(!v.Logical(), value.Source(), value.Level(), statement);
                break;
            case ZQValue::VT_String: {
                const ZQValue* valid = ValidTexts(*target);
                const int others = OtherTexts(valid, v.String(), 0, nullptr);
                if (others > 0 && Site(statement)) {
                    const char* picked = nullptr;
                    OtherTexts(valid, v.String(), variant % others, &picked);
                    if (picked != nullptr) changed.emplace(picked, value.Source(), value.Level(), statement);
                }
                break;
            }
            default: break;
        }
    }
    // The target.
    const char* attribute = nullptr;
    EQL_VarParam* holder = Holder(*target, attribute);
    if (holder == nullptr || holder->KeyText().empty()) return;
    Keys k;
    Lookup& lookup = Made(lookup_, object_);
    EQL_ArrayBase* array = ArrayOf(lookup, lookup.OwnerOf(*holder), holder->Name());
    if (!Split(holder->KeyText(), k) || !ElementOf(array, *holder, k)) return;
    const int n = array->ElementCount();
    if (n < 2 || !Site(statement)) return;
    const int wanted = variant % (n - 1);
    for (int i = 0, other = 0; i < n; ++i) {
        EQL_Type* e = array->ElementAt(i);
        if (e == holder || other++ != wanted) continue;
        auto* to = dynamic_cast<EQL_VarParam*>(e);
        if (to == nullptr) return;
        EQL_VarParamProp* reached = attribute != nullptr ? dynamic_cast<EQL_VarParamProp*>(to->FindProperty(attribute)) : to;
        if (reached != nullptr) target = reached;
        return;
    }
}

// ---- loops ----

void EnterLoop(const void* cursor, EQL_StringSetIter* it) {
    if (loopCount < kLoops) loops[loopCount++] = {cursor, it, nullptr};
}

void EnterLoop(const void* cursor, EQL_IntegerSetIter* it) {
    if (loopCount < kLoops) loops[loopCount++] = {cursor, nullptr, it};
}

void LeaveLoop(const void* cursor) {
    for (int i = loopCount - 1; i >= 0; --i)
        if (loops[i].cursor == cursor) {
            for (int j = i; j + 1 < loopCount; ++j) loops[j] = loops[j + 1];
            --loopCount;
            return;
        }
}

}  // namespace kestrel::expr::mutants

#endif  // KESTREL_MUTANTS

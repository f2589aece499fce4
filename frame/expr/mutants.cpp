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

#include "eqxexp/core.h"

namespace kestrel::expr::mutants {
namespace {

struct KindText {
    const char* text;
    Kind kind;
};
constexpr KindText kKindTexts[] = {{"var", Kind::Var},     {"swap", Kind::Swap}, {"cmp", Kind::Cmp},
                                   {"const", Kind::Const}, {"arg", Kind::Arg},   {"argswap", Kind::ArgSwap}};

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
    eqx::Raise({"KESTREL_MUTANT \"", text, "\": ", why, " (TYPE|NAME|KIND|N, KIND one of var, swap, cmp, const, arg, argswap; or list)"});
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
    char fields[4][kNameSize] = {};
    int count = 0;
    int length = 0;
    for (const char* p = text;; ++p) {
        if (*p == '|' || *p == '\0') {
            if (++count > 4) Malformed(text, "more than four fields");
            if (*p == '\0') break;
            length = 0;
        } else {
            if (length + 1 >= kNameSize) Malformed(text, "a field too long");
            fields[count][length++] = *p;
        }
    }
    if (count != 4) Malformed(text, "fewer than four fields");
    if (fields[0][0] == '\0' || fields[1][0] == '\0') Malformed(text, "no type or no name");
    bool known = false;
    for (const KindText& k : kKindTexts)
        if (std::strcmp(fields[2], k.text) == 0) {
            c.kind = k.kind;
            known = true;
        }
    if (!known) Malformed(text, "an unknown kind");
    char* end = nullptr;
    const long n = std::strtol(fields[3], &end, 10);
    if (fields[3][0] == '\0' || *end != '\0' || n < 0 || n > 1000000) Malformed(text, "N is not a site number");
    std::memcpy(c.type, fields[0], kNameSize);
    std::memcpy(c.name, fields[1], kNameSize);
    c.n = static_cast<int>(n);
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
const char* ClassName(const EQL_ModelTypeEx& model, char (&out)[kNameSize]) {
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

Walker::Walker(EQL_ModelTypeEx& model) {
    Choice& c = Current();
    switch (c.mode) {
        case Mode::None: return;
        case Mode::List:
            concerned_ = true;
            ClassName(model, type_);
            std::memmove(type_, Registered(type_), std::strlen(Registered(type_)) + 1);
            c.Walked(type_);
            return;
        case Mode::One: {
            char name[kNameSize];
            ClassName(model, name);
            concerned_ = Same(c.type, name) || Same(c.type, Registered(name)) || Same(c.type, model.EQL_DefaultDESCRIPTION());
            return;
        }
    }
}

Walker* Walker::Begin(const char* name, bool condition) { return Start(name, !condition); }

Walker* Walker::BeginCall(const char* name) { return Start(name, false); }

Walker* Walker::Start(const char* name, bool feeds) {
    if (!concerned_) return nullptr;
    const Choice& c = Current();
    name_ = name;
    feeds_ = feeds;
    chosen_ = c.mode == Mode::One && name != nullptr && std::strcmp(c.name, name) == 0;
    // A stream that feeds no operand to the var sites and is not chosen needs no counting.
    if (!feeds && c.mode == Mode::One && !chosen_) return nullptr;
    for (int& n : sites_) n = 0;
    return this;
}

bool Walker::Site(Kind kind, bool real) {
    const int n = sites_[static_cast<int>(kind)]++;
    Choice& c = Current();
    if (c.mode == Mode::List) {
        if (real) c.Note(type_, name_, kind, n);
        return false;
    }
    return chosen_ && kind == c.kind && n == c.n;
}

EQL_VarParam* Walker::Other(const EQL_VarParam& var) const { return last_ != &var ? last_ : prior_; }

EQL_VarParam& Walker::Var(EQL_VarParam& var) {
    EQL_VarParam* other = Other(var);
    const bool change = Site(Kind::Var, other != nullptr) && other != nullptr;
    if (feeds_ && &var != last_) {
        prior_ = last_;
        last_ = &var;
    }
    return change ? *other : var;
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

}  // namespace kestrel::expr::mutants

#endif  // KESTREL_MUTANTS

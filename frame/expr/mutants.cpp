// The one change of a process and the sites it counts (frame/expr/mutants.h); empty without the
// build option.
#ifdef KESTREL_MUTANTS

#include "frame/expr/mutants.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <strings.h>
#include <typeinfo>

#include "eqxexp/core.h"

namespace kestrel::expr::mutants {
namespace {

struct KindText {
    const char* text;
    Kind kind;
};
constexpr KindText kKindTexts[] = {{"var", Kind::Var}, {"swap", Kind::Swap}, {"cmp", Kind::Cmp}, {"const", Kind::Const}};

const char* TextOf(Kind kind) {
    for (const KindText& k : kKindTexts)
        if (k.kind == kind) return k.text;
    return "?";
}

}  // namespace

enum class Mode { None, One, List };

struct Choice {
    Mode mode = Mode::None;
    std::string type;
    std::string name;
    Kind kind = Kind::Var;
    int n = 0;
    std::FILE* list = nullptr;
    std::set<std::string> listed;

    void Note(const std::string& objectType, const char* equation, Kind k, int site) {
        std::string line = objectType + "|" + (equation ? equation : "") + "|" + TextOf(k) + "|" + std::to_string(site);
        if (!listed.insert(line).second) return;
        std::fprintf(list, "%s\n", line.c_str());
        std::fflush(list);
    }
};

namespace {

[[noreturn]] void Malformed(const char* text, const char* why) {
    eqx::Raise({"KESTREL_MUTANT \"", text, "\": ", why, " (TYPE|NAME|KIND|N, KIND one of var, swap, cmp, const; or list)"});
}

void Parse(Choice& c, const char* text, const char* listFile) {
    if (text == nullptr || *text == '\0') return;
    if (std::strcmp(text, "list") == 0) {
        if (listFile == nullptr || *listFile == '\0') eqx::Raise({"KESTREL_MUTANT=list: no file in KESTREL_MUTANT_LIST"});
        c.list = std::fopen(listFile, "a");
        if (c.list == nullptr) eqx::Raise({"KESTREL_MUTANT_LIST \"", listFile, "\" cannot be opened to append"});
        c.mode = Mode::List;
        return;
    }
    std::string fields[4];
    int count = 0;
    for (const char* p = text;; ++p) {
        if (*p == '|' || *p == '\0') {
            if (++count > 4) Malformed(text, "more than four fields");
            if (*p == '\0') break;
        } else {
            fields[count] += *p;
        }
    }
    if (count != 4) Malformed(text, "fewer than four fields");
    if (fields[0].empty() || fields[1].empty()) Malformed(text, "no type or no name");
    bool known = false;
    for (const KindText& k : kKindTexts)
        if (fields[2] == k.text) {
            c.kind = k.kind;
            known = true;
        }
    if (!known) Malformed(text, "an unknown kind");
    char* end = nullptr;
    const long n = std::strtol(fields[3].c_str(), &end, 10);
    if (fields[3].empty() || *end != '\0' || n < 0 || n > 1000000) Malformed(text, "N is not a site number");
    c.type = fields[0];
    c.name = fields[1];
    c.n = static_cast<int>(n);
    c.mode = Mode::One;
}

Choice FromEnvironment() {
    Choice c;
    Parse(c, std::getenv("KESTREL_MUTANT"), std::getenv("KESTREL_MUTANT_LIST"));
    return c;
}

// The choice in force: the environment's, or a Scoped one.
Choice*& Active() {
    static Choice environment = FromEnvironment();
    static Choice* active = &environment;
    return active;
}

Choice& Current() { return *Active(); }

// The class's name without its namespaces ("EQL_TEESPLITTER").
std::string ClassName(const EQL_ModelTypeEx& model) {
    const char* mangled = typeid(model).name();
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && text != nullptr ? text : mangled;
    std::free(text);
    const auto colons = name.rfind("::");
    if (colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

std::string Registered(const std::string& className) { return className.rfind("EQL_", 0) == 0 ? className.substr(4) : className; }

bool Same(const std::string& a, const char* b) { return b != nullptr && strcasecmp(a.c_str(), b) == 0; }

}  // namespace

Scoped::Scoped(const char* text, const char* listFile) : choice_(new Choice), previous_(nullptr) {
    try {
        previous_ = Active();
        Parse(*choice_, text, listFile);
    } catch (...) {
        delete choice_;
        throw;
    }
    Active() = choice_;
}

Scoped::~Scoped() {
    Active() = previous_;
    if (choice_->list != nullptr) std::fclose(choice_->list);
    delete choice_;
}

Walker::Walker(EQL_ModelTypeEx& model) {
    const Choice& c = Current();
    switch (c.mode) {
        case Mode::None: return;
        case Mode::List:
            concerned_ = true;
            type_ = Registered(ClassName(model));
            return;
        case Mode::One: {
            const std::string name = ClassName(model);
            concerned_ =
                Same(c.type, name.c_str()) || Same(c.type, Registered(name).c_str()) || Same(c.type, model.EQL_DefaultDESCRIPTION());
            return;
        }
    }
}

Walker* Walker::Begin(const char* name, bool condition) {
    if (!concerned_) return nullptr;
    const Choice& c = Current();
    name_ = name;
    condition_ = condition;
    chosen_ = c.mode == Mode::One && name != nullptr && c.name == name;
    // A condition feeds no operand to the var sites; one that is not chosen needs no counting.
    if (condition && c.mode == Mode::One && !chosen_) return nullptr;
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
    if (!condition_ && &var != last_) {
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

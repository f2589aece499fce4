#include "models/pipe/pipefittings.h"

#include "frame/model/option_choice.h"

using namespace kestrel::expr;

namespace {

// "FITCONNECT", as far as the fittings read it: the two connection types with factors of their own.
enum class Connection { FlangedWelded, Screwed, Other };
constexpr kestrel::OptionText<Connection> kConnections[] = {{"Flanged-Welded", Connection::FlangedWelded},
                                                            {"Screwed", Connection::Screwed}};

}  // namespace

int EQL_PIPEFITTINGS::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign(L, 0, 1);
    return status;
}

void EQL_PIPEFITTINGS::Equations(Walk& w) {
    // One fitting's base length from the pipe diameter, then each kind of fitting as a share of it.
    w.Group(1);
    w.Equation("ini_length", XLIN, 2.4051 * ((1.0 + (39.372 * DIAM)) * Pow(DIAM, 0.1975)));
    w.Group(2);
    w.Equation("ini_elbow_len", XELBI, XLIN * *ELBOWNO);
    w.Group(3);
    w.Equation("ini_strtee_len", XSTRTEEI, XLIN * *STRTEENO);
    w.Group(4);
    w.Equation("ini_brchtee_len", XBRHTEEI, XLIN * *BRCHTEENO);
    w.Group(5);
    w.Equation("gateval_len", XGATE, 0.1 * (XLIN * *GATVALNO));
    w.Group(6);
    w.Equation("Butterval_len", XBUTT, 0.8 * (XLIN * *BUTVALNO));
    // Elbows and tees by their connection type.
    w.Group(7);
    switch (kestrel::Choose(*FITCONNECT, kConnections, Connection::Other)) {
        case Connection::FlangedWelded:
            w.Equation("elbow_len", XELBO, 0.18 * XELBI);
            w.Equation("strtee_len", XSTRTEEO, 0.1 * XSTRTEEI);
            w.Equation("brchtee_len", XBRHTEEO, 0.45 * XBRHTEEI);
            break;
        case Connection::Screwed:
            w.Equation("elbow_len", XELBO, 0.45 * XELBI);
            w.Equation("strtee_len", XSTRTEEO, 0.15 * XSTRTEEI);
            w.Equation("brchtee_len", XBRHTEEO, 0.7 * XBRHTEEI);
            break;
        case Connection::Other: break;
    }
    w.Group(8);
    w.Equation("miscld_len", XOTHER, DIAM * *LDIAM);
    w.Group(9);
    w.Equation("equiv_len", XLENGTH, (L + XELBO) + ((XSTRTEEO + XBRHTEEO) + ((XGATE + XBUTT) + XOTHER)));
}

KESTREL_GENERATED_DEFINITIONS(EQL_PIPEFITTINGS, EQL_GENERICMODEL, "Model PIPEFITTINGS\tV8.0")
KESTREL_EXPORT_TYPE(PIPEFITTINGS, EQL_PIPEFITTINGS)
KESTREL_HOLDERS(EQL_PIPEFITTINGS)

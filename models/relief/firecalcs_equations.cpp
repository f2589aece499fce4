// The fire case's equations: the area block (group 1) and the heat load (group 2,
// firecalcs_heatload_equations.cpp).
//
// The area block gives the liquid level the fire reaches, "FIRELEVEL", the wall wetted up to it,
// "AWETTED" (the geometry routine), and the area the fire heats, "AFIRE". The fire reaches 25 ft
// (7.62 m) above its source under "API-521" and 30 ft (9.144 m) under the other standards; a vessel
// whose bottom lies higher gets the floor "EPS" for both; otherwise the fire level is the liquid
// level while the liquid surface lies within the zone, else the zone's top above the vessel's
// bottom, whatever the orientation. A horizontal vessel under "API-2000" or "NFPA-30" has no such
// height: its fire level is its liquid level, and 75 % of its wetted wall is heated. A vertical
// vessel standing on grade, heads other than flat, loses its bottom head from the heated area.
#include "models/relief/firecalcs_walk.h"

using namespace kestrel::expr;
using kestrel::common::Heads;
using kestrel::fire::Options;
using kestrel::fire::Standard;

namespace {

using Fire = EQL_FIRECALCS;

// The heights of the fire zone above the flame source: 25 ft and 30 ft.
constexpr double kApi521FireHeight = 7.62;
constexpr double kFireHeight = 9.144;
// The bottom head's area per pi D^2, taken off a vertical vessel on grade: an elliptical head, and
// any other head (a hemispherical surface).
constexpr double kEllipticalBottomHead = 0.3450432495;
constexpr double kOtherBottomHead = 0.5;
// The share of a horizontal vessel's wetted wall that the fire heats outside "API-521".
constexpr double kHorizontalExposure = 0.75;

// The vessel as the geometry routine takes it.
kestrel::common::Vessel Tank(Fire& m) { return {.HT = m.L_TANK, .DIAM = m.D_TANK, .ORIENTATION = m.ORIENTATION, .H_TYPE = m.H_TYPE}; }

// The names of a branch of a vertical vessel whose bottom lies within the fire zone: the fire level,
// the wetted wall's call with its site, the test of the vessel standing on grade with heads that
// are not flat, and the area with the bottom head taken off (elliptical or other, one of them
// emitted) or with the whole wetted wall.
struct LevelNames {
    const char* level;
    const char* call;
    int site;
    const char* onGrade;
    const char* elliptical;
    const char* otherHeads;
    const char* wall;
};

// The names of a vertical vessel's block: the test of its bottom above the fire zone with that
// branch's area, level and call, the test of its liquid surface within the zone, and the branches
// where the fire reaches the surface and where it stops at the zone's top.
struct VerticalNames {
    const char* above;
    const char* aboveArea;
    const char* aboveLevel;
    const char* aboveCall;
    int aboveSite;
    const char* within;
    LevelNames surface;
    LevelNames zone;
};

// The fire level `level`, then the wetted wall and the heated area of a vertical vessel.
template <class Level>
void VerticalLevel(Walk& w, Fire& m, const Options& o, const LevelNames& n, Level&& level) {
    const auto tank = Tank(m);
    w.Equation(n.level, m.FIRELEVEL, Max(*m.EPS, level));
    kestrel::common::WettedArea(w, tank, n.call, n.site, m.FIRELEVEL, m.AWETTED);
    w.If(
        n.onGrade, (m.ELEVATION <= *m.EPS) && TextIsNot("Flat", o.headType),
        [&] {
            switch (o.heads) {
                case Heads::Elliptical:
                    w.Equation(n.elliptical, m.AFIRE, Max(*m.EPS, m.AWETTED - kEllipticalBottomHead * (*m.PI * m.D_TANK * m.D_TANK)));
                    break;
                case Heads::Flat:
                case Heads::Hemispherical:
                case Heads::Other:
                    w.Equation(n.otherHeads, m.AFIRE, Max(*m.EPS, m.AWETTED - kOtherBottomHead * (*m.PI * m.D_TANK * m.D_TANK)));
                    break;
            }
        },
        [&] { w.Equation(n.wall, m.AFIRE, Max(*m.EPS, m.AWETTED)); });
}

// A vertical vessel in a fire zone of `height`.
void Vertical(Walk& w, Fire& m, const Options& o, double height, const VerticalNames& n) {
    w.If(
        n.above, m.ELEVATION > height,
        [&] {
            w.Equation(n.aboveArea, m.AFIRE, *m.EPS);
            w.Equation(n.aboveLevel, m.FIRELEVEL, *m.EPS);
            kestrel::common::WettedArea(w, Tank(m), n.aboveCall, n.aboveSite, m.FIRELEVEL, m.AWETTED);
        },
        [&] {
            w.If(
                n.within, m.ELEVATION + m.LEVEL <= height, [&] { VerticalLevel(w, m, o, n.surface, m.LEVEL); },
                [&] { VerticalLevel(w, m, o, n.zone, height - m.ELEVATION); });
        });
}

// A horizontal vessel under "API-521": the zone reaches the liquid level while the liquid surface
// lies within it, as for a vertical vessel.
void HorizontalApi521(Walk& w, Fire& m) {
    const auto tank = Tank(m);
    w.If(
        "EQL_If3", m.ELEVATION > kApi521FireHeight,
        [&] {
            w.Equation("EQL_Eqn1", m.FIRELEVEL, *m.EPS);
            constexpr int kWettedAreaSite = 155010400;
            kestrel::common::WettedArea(w, tank, "EQL_Eqn2", kWettedAreaSite, m.FIRELEVEL, m.AWETTED);
            w.Equation("EQL_Eqn3", m.AFIRE, *m.EPS);
        },
        [&] {
            w.If(
                "EQL_If4", m.ELEVATION + m.LEVEL <= kApi521FireHeight,
                [&] {
                    w.Equation("EQL_Eqn4", m.FIRELEVEL, Max(*m.EPS, m.LEVEL));
                    constexpr int kWettedAreaSite = 155010720;
                    kestrel::common::WettedArea(w, tank, "EQL_Eqn5", kWettedAreaSite, m.FIRELEVEL, m.AWETTED);
                    w.Equation("EQL_Eqn6", m.AFIRE, Max(*m.EPS, m.AWETTED));
                },
                [&] {
                    w.Equation("EQL_Eqn7", m.FIRELEVEL, Max(*m.EPS, kApi521FireHeight - m.ELEVATION));
                    constexpr int kWettedAreaSite = 155010976;
                    kestrel::common::WettedArea(w, tank, "EQL_Eqn8", kWettedAreaSite, m.FIRELEVEL, m.AWETTED);
                    w.Equation("EQL_Eqn9", m.AFIRE, Max(*m.EPS, m.AWETTED));
                });
        });
}

void Area(Walk& w, Fire& m, const Options& o) {
    w.Group(1);
    const bool api521 = o.standard == Standard::Api521;
    if (o.Horizontal()) {
        if (api521) {
            HorizontalApi521(w, m);
        } else {
            w.Equation("EQL_Eqn10", m.FIRELEVEL, m.LEVEL);
            constexpr int kWettedAreaSite = 155011232;
            kestrel::common::WettedArea(w, Tank(m), "EQL_Eqn11", kWettedAreaSite, m.FIRELEVEL, m.AWETTED);
            w.Equation("EQL_Eqn12", m.AFIRE, Max(*m.EPS, kHorizontalExposure * m.AWETTED));
        }
    } else if (api521) {
        constexpr int kAboveSite = 155011680, kSurfaceSite = 155011936, kZoneSite = 155012448;
        Vertical(w, m, o, kApi521FireHeight,
                 {.above = "EQL_If6",
                  .aboveArea = "EQL_Eqn13",
                  .aboveLevel = "EQL_Eqn14",
                  .aboveCall = "EQL_Eqn15",
                  .aboveSite = kAboveSite,
                  .within = "EQL_If7",
                  .surface = {.level = "EQL_Eqn16",
                              .call = "EQL_Eqn17",
                              .site = kSurfaceSite,
                              .onGrade = "EQL_If8",
                              .elliptical = "EQL_Eqn18",
                              .otherHeads = "EQL_Eqn19",
                              .wall = "EQL_Eqn20"},
                  .zone = {.level = "EQL_Eqn21",
                           .call = "EQL_Eqn22",
                           .site = kZoneSite,
                           .onGrade = "EQL_If10",
                           .elliptical = "EQL_Eqn23",
                           .otherHeads = "EQL_Eqn24",
                           .wall = "EQL_Eqn25"}});
    } else {
        constexpr int kAboveSite = 155013088, kSurfaceSite = 155013344, kZoneSite = 155013856;
        Vertical(w, m, o, kFireHeight,
                 {.above = "EQL_If12",
                  .aboveArea = "EQL_Eqn26",
                  .aboveLevel = "EQL_Eqn27",
                  .aboveCall = "EQL_Eqn28",
                  .aboveSite = kAboveSite,
                  .within = "EQL_If13",
                  .surface = {.level = "EQL_Eqn29",
                              .call = "EQL_Eqn30",
                              .site = kSurfaceSite,
                              .onGrade = "EQL_If14",
                              .elliptical = "EQL_Eqn31",
                              .otherHeads = "EQL_Eqn32",
                              .wall = "EQL_Eqn33"},
                  .zone = {.level = "EQL_Eqn34",
                           .call = "EQL_Eqn35",
                           .site = kZoneSite,
                           .onGrade = "EQL_If16",
                           .elliptical = "EQL_Eqn36",
                           .otherHeads = "EQL_Eqn37",
                           .wall = "EQL_Eqn38"}});
    }
}

}  // namespace

void EQL_FIRECALCS::Equations(Walk& w) {
    const Options o = Options::Of(*this);
    Area(w, *this, o);
    kestrel::fire::HeatLoad(w, *this, o);
}

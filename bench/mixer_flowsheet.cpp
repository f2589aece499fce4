#include "mixer_flowsheet.h"

#include <map>
#include <utility>

extern "C" EQL_Type* INLETMIXERFWDFactory();

namespace kb {

MixerFlowsheet::MixerFlowsheet(int feeds, int components) {
    for (int c = 1; c <= components; ++c) componentNames.push_back("C" + std::to_string(c));
    fs.SetComponents(componentNames);
    fs.RegisterFactory("INLETMIXERFWD", &INLETMIXERFWDFactory);
    mixer = &dynamic_cast<EQL_INLETMIXERFWD&>(fs.Create("INLETMIXERFWD", "B1"));
    for (int i = 1; i <= feeds; ++i) {
        feedNames.push_back("S" + std::to_string(i));
        fs.Connect("B1.IN_F", feedNames.back());
    }
    fs.Build();
    // A point with every flow above EPS, so that the flow-weighted balances are in force.
    double fin = 0.0, hin = 0.0;
    for (int i = 0; i < feeds; ++i) {
        auto& feed = mixer->IN_F(feedNames[i].c_str());
        feed.F.SetCurrentValue(1.0 + i);
        feed.H.SetCurrentValue(-100.0 - i);
        feed.P.SetCurrentValue(2.0 + 0.01 * i);
        feed.T.SetCurrentValue(300.0 + i);
        for (int c = 0; c < components; ++c) feed.Z(componentNames[c].c_str()).SetCurrentValue(1.0 / components);
        fin += 1.0 + i;
        hin += (1.0 + i) * (-100.0 - i);
    }
    mixer->FIN.SetCurrentValue(fin);
    mixer->HIN.SetCurrentValue(hin / fin);
    mixer->PIN.SetCurrentValue(2.0);
    for (int c = 0; c < components; ++c) mixer->ZIN(componentNames[c].c_str()).SetCurrentValue(1.0 / components);
}

int MixerFlowsheet::Tokens() {
    int tokens = 0;
    for (EQL_ModelType* m : fs.ModelObjects())
        for (const auto& e : m->Record().emit)
            if (e.kind == eqx::EmitEvent::Term) ++tokens;
    return tokens;
}

MixerFlowsheet& Mixer(int feeds, int components) {
    static std::map<std::pair<int, int>, std::unique_ptr<MixerFlowsheet>> made;
    auto& slot = made[{feeds, components}];
    if (!slot) slot = std::make_unique<MixerFlowsheet>(feeds, components);
    return *slot;
}

// ---- replay ----

namespace {
enum Kind : int {
    GroupLimits,
    NonZero,
    CountConditional,
    LocalCount,
    Reset,
    Equation,
    Op,
    Real,
    Integer,
    Text,
    Var,
    Conditional,
    CondBegin,
    CondEnd,
};

[[noreturn]] void Unsupported(const EQL_ModelType& m, const char* what) {
    throw EQL_HostError("the recorder replay has no form for " + std::string(what) + " (recorded by '" + m.Path() + "')");
}
}  // namespace

const char* RecorderReplay::Keep(const std::string& text) {
    texts_.push_back(text);
    return texts_.back().c_str();
}

RecorderReplay::RecorderReplay(eqx::Flowsheet& fs) {
    for (EQL_ModelType* m : fs.ModelObjects()) {
        Object o;
        o.recorder = std::make_unique<EQL_ModelTypeEx>();
        const eqx::Recording& r = m->Record();
        o.capacity = m->m_nNonZeros;
        for (const eqx::CountEvent& e : r.count) {
            switch (e.kind) {
                case eqx::CountEvent::GroupLimits: o.counting.push_back({GroupLimits, e.value}); break;
                case eqx::CountEvent::NonZero: o.counting.push_back({NonZero, 0, 0, 0.0, e.var}); ++o.capacity; break;
                case eqx::CountEvent::Conditional: o.counting.push_back({CountConditional}); break;
                case eqx::CountEvent::LocalCount: o.counting.push_back({LocalCount, e.value}); break;
                default: Unsupported(*m, "a loop-index incidence");
            }
        }
        for (const eqx::EmitEvent& e : r.emit) {
            switch (e.kind) {
                case eqx::EmitEvent::Reset: o.emission.push_back({Reset}); break;
                case eqx::EmitEvent::Equation: o.emission.push_back({Equation, e.index, e.group, 0.0, nullptr, Keep(e.name)}); break;
                case eqx::EmitEvent::Conditional: o.emission.push_back({Conditional}); break;
                case eqx::EmitEvent::CondBegin: o.emission.push_back({CondBegin, e.index, e.depth, 0.0, nullptr, Keep(e.name)}); break;
                case eqx::EmitEvent::CondEnd: o.emission.push_back({CondEnd, e.index}); break;
                case eqx::EmitEvent::Term: {
                    const eqx::Token& t = e.token;
                    switch (t.kind) {
                        case eqx::Token::Op: o.emission.push_back({Op, t.equation, t.op}); break;
                        case eqx::Token::Real: o.emission.push_back({Real, t.equation, 0, t.real}); break;
                        case eqx::Token::Integer: o.emission.push_back({Integer, t.equation, t.integer}); break;
                        case eqx::Token::String: o.emission.push_back({Text, t.equation, 0, 0.0, nullptr, Keep(t.text)}); break;
                        case eqx::Token::Var: o.emission.push_back({Var, t.equation, 0, 0.0, t.var}); break;
                        default: Unsupported(*m, "a token of this kind");
                    }
                    break;
                }
                default: Unsupported(*m, "a procedure call or connection");
            }
        }
        objects_.push_back(std::move(o));
    }
}

RecorderReplay::~RecorderReplay() = default;

void RecorderReplay::Run() {
    for (Object& o : objects_) {
        EQL_ModelTypeEx& r = *o.recorder;
        r.BeginCounting();
        for (const Call& c : o.counting) {
            switch (c.kind) {
                case GroupLimits: r.SetGroupLimits(c.a); break;
                case NonZero: r.AddNonZero(*c.var); break;
                case CountConditional: r.AddConditional(); break;
                default: r.SetLocalEqnCount(c.a); break;
            }
        }
        r.BeginEmission(o.capacity);
        int* rows = r.PatternRows();
        int* cols = r.PatternCols();
        for (const Call& c : o.emission) {
            switch (c.kind) {
                case Reset: r.ResetExpressions(); break;
                case Equation: {
                    int index = c.a;
                    r.AddEquation(c.text, index, c.b);
                    break;
                }
                case Op: r.AddOp(static_cast<EOp>(c.b), c.a); break;
                case Real: r.AddTerm(c.real, c.a); break;
                case Integer: r.AddTerm(c.b, c.a); break;
                case Text: r.AddTerm(c.text, c.a); break;
                case Var: r.AddTerm(*c.var, rows, cols, c.a); break;
                case Conditional: r.AddConditional(); break;
                case CondBegin: r.AddCondExpress(c.a, c.text, c.b); break;
                default: r.EndCondExpress(c.a); break;
            }
        }
    }
}

}  // namespace kb

// Shows what a model does: creates it in a small flowsheet and prints its properties.
#include <cstdio>
#include <exception>
#include <string>

#include "Lathe51/Lathe51.h"

namespace {
// A stand-in model used until the library's own types can be loaded: a feed multiport and a
// mixed flow.
class DemoMixer : public EQL_GENERICMODEL {
public:
    // Construct() runs from the constructor body, after the base and the members are built, so the
    // members it registers already exist. A call made here resolves to this class's version, even
    // if it is virtual.
    DemoMixer() : EQL_GENERICMODEL(false), FIN(true), PIN(true) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        FIN.AddProperty(this, "FIN", "Total molar flow rate of inlet streams", EQL_Direction_None, false);
        PIN.AddProperty(this, "PIN", "Inlet pressure", EQL_Direction_None, false);
        IN_F.AddProperty(this, "IN_F", "Feed (Required; one or more)", EQL_Direction_Input, false)->HostPortType(EQL_HostPortType_MaterialPolymer);
    }
    int ExecuteAssignments(int level, int source) override {
        // The base pass gets one level less than the value assigned below: with level 5 it runs at
        // 4, while v carries 5. Its status is what the caller gets back.
        int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
        EQL_Value v(EQL_SpecType_Fixed, source, level, 1);
        PIN.SPEC().Assign(&v);
        return status;
    }
    EQL_FLOW_MOL FIN;
    EQL_PRESSURE PIN;
    EQL_EQL_MIAPPORT IN_F;
};

// Recurses through ports, each of which is printed as an object of its own. An object that is not
// a container prints nothing, which ends that branch.
void Print(EQL_Containable& object, int indent) {
    auto* c = dynamic_cast<EQL_Container*>(&object);
    if (c == nullptr) return;
    for (const auto& e : c->Properties()) {
        // Null for a property that holds no value itself; its line then has just the name and any
        // description.
        auto* value = dynamic_cast<EQL_VarParamProp*>(e.object);
        std::printf("%*s%s", indent, "", e.name.c_str());
        if (value) std::printf(" = %s  [%s]", value->v().ToText().c_str(), value->Provenance().Describe().c_str());
        if (!e.description.empty()) std::printf("  -- %s", e.description.c_str());
        std::printf("\n");
        if (auto* mp = dynamic_cast<EQL_MULTIPORT_BaseType*>(e.object))
            for (int i = 0; i < mp->PortCount(); ++i) {
                // From indent 2, port headings start at column 4 and the port's own properties at
                // 6.
                std::printf("%*s%s%s:\n", indent + 2, "", e.name.c_str(), mp->PortAt(i).KeyText().c_str());
                Print(mp->PortAt(i), indent + 4);
            }
        if (auto* a = dynamic_cast<EQL_ArrayBase*>(e.object))
            for (int i = 0; i < a->ElementCount(); ++i)
                if (auto* ev = dynamic_cast<EQL_VarParamProp*>(a->ElementAt(i)))
                    std::printf("%*s%s%s = %s\n", indent + 2, "", e.name.c_str(), a->ElementKeyText(i).c_str(), ev->v().ToText().c_str());
    }
}
}  // namespace

int main() {
    try {
        eqx::Flowsheet fs;
        fs.SetComponents({"A", "B"});
        fs.Adopt(new DemoMixer, "M1");
        fs.Connect("M1.IN_F", "S1");
        fs.Connect("M1.IN_F", "S2");
        fs.Build();
        // The path picks the port by its stream name, so this sets F for S1 and not for S2.
        fs.SetValue("M1.IN_F(S1).F", "2");
        std::printf("Model M1 (stand-in mixer), components A, B, feeds S1, S2\n");
        Print(fs.Object("M1"), 2);
        return 0;
    } catch (const std::exception& e) {
        // Errors go to stderr, apart from the listing, though part of that may already be printed.
        std::fprintf(stderr, "kestrel-inspect: %s\n", e.what());
        return 1;
    }
}

#include "standins.h"

#include <strings.h>

#include <new>
#include <stdexcept>

#include "errors.h"
#include "text.h"

namespace inspect {

namespace {

bool SameCI(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// The identifier as the report words a type: "Model DOMAINREV" (without the version).
std::string Shown(const std::string& id) { return id.substr(0, id.find('\t')); }

// The host value types an external may be declared with, by the identifier of their host base (a
// variable type of the base library, EQL_HOLDUP_MOL_LIQ, carries that of EQL_REALVARIABLE).
struct ValueType {
    const char* id;
    EQL_Type* (*make)();
};
template <class T>
EQL_Type* MakeValue() {
    return new T(true);
}
const ValueType kValueTypes[] = {
    {"IntegerParameter", &MakeValue<EQL_INTEGERPARAMETER>},
    {"RealParameter", &MakeValue<EQL_REALPARAMETER>},
    {"LogicalParameter", &MakeValue<EQL_LOGICALPARAMETER>},
    {"FalseLogicalParameter", &MakeValue<EQL_FalseLOGICALPARAMETER>},
    {"StringParameter", &MakeValue<EQL_STRINGPARAMETER>},
    {"RealVariable", &MakeValue<EQL_REALVARIABLE>},
    {"PartialDerivative", &MakeValue<EQL_PARTIALDERIVATIVE>},
    {"StringSet", &MakeValue<EQL_STRINGSET>},
    {"IntegerSet", &MakeValue<EQL_INTEGERSET>},
};

const ValueType* FindValueType(const std::string& id) {
    for (const auto& t : kValueTypes)
        if (SameCI(Shown(id), t.id)) return &t;
    return nullptr;
}

const ExternalChoice* ChoiceFor(const std::vector<ExternalChoice>& chosen, const std::string& name) {
    for (const auto& c : chosen)
        if (SameCI(c.external, name)) return &c;
    return nullptr;
}

std::string Where(const ExternalChoice& c) { return "--external " + c.external + (c.type.empty() ? "" : "=" + c.type); }

// The stand-in of an external of a model type: of the declared type, or of the one the user chose,
// which must derive from it. A declared type the library does not make (a base-library model, as
// the domain of a distribution) comes from its holder where the holder can make one; null when
// neither can (a port type).
EQL_Type* ModelStandIn(const ExternalRef& e, const std::string& declaredName, const ExternalChoice* choice, const TypeMaker& make) {
    const std::string type = choice && !choice->type.empty() ? choice->type : declaredName;
    EQL_Type* made = nullptr;
    try {
        made = make(type);
    } catch (const OutOfMemory&) {
        throw OutOfMemory("the stand-in '" + e.name + "', a " + Upper(type) + ", could not be made");
    }
    if (made == nullptr && type == declaredName) {
        made = e.holder->NewOfDeclaredType();
        if (made != nullptr) made->AddRef();  // the reference a factory returns with what it makes
    }
    if (made == nullptr) {
        if (choice == nullptr) return nullptr;
        throw std::runtime_error(Where(*choice) + ": unknown type " + type + " (kestrel-inspect --list shows the types)");
    }
    if (!made->ContainerDerivesFrom(e.declared.c_str())) {
        made->Release();
        throw std::runtime_error((choice ? Where(*choice) : e.name) + ": " + type + " does not derive from " + declaredName +
                                 ", the type " + e.name + " is declared with");
    }
    return made;
}

// An array stand-in of one name key (a composition, as the enclosing model's "Z") follows the
// object's component list, as the enclosing model's array would, unless the object addresses it by
// other names (`byOtherNames`: a gel-effect factor by reaction class); one over other sets, which the
// inspector does not have, holds each element the object addresses.
void SizeArrayStandIn(EQL_Type& standIn, EQL_Container& object, bool byOtherNames) {
    if (!standIn.IsAnArray()) return;
    auto& array = static_cast<EQL_ArrayBase&>(standIn);
    EQL_COMPONENTLISTNAME* components = object.ComponentList();
    if (dynamic_cast<EQL_BASE_S*>(&array) != nullptr && components != nullptr && !byOtherNames) {
        EQL_Set* sets[] = {components};
        array.SetDimSets(sets, 1);
        return;
    }
    array.MakeElementsWhenAddressed();
}

}  // namespace

std::vector<ExternalRef> Externals(EQL_Container& object) {
    std::vector<ExternalRef> out;
    for (const auto& p : object.Properties()) {
        if (p.kind != EQL_PropertyEntry::External) continue;
        auto* holder = static_cast<EQL_ExternalBase*>(p.object);
        const char* declared = holder->ExternalTypeName();
        out.push_back({p.name, declared ? declared : "", holder});
    }
    return out;
}

std::string LibraryTypeName(const std::string& id) {
    for (const char* kind : {"Model ", "Structure ", "Port "}) {
        const std::string k = kind;
        if (id.size() > k.size() && SameCI(id.substr(0, k.size()), k)) return Shown(id).substr(k.size());
    }
    return {};
}

std::vector<std::string> MakeStandIns(eqx::Flowsheet& fs, EQL_Container& object, const std::string& objectName, const TypeMaker& make,
                                      const std::vector<ExternalChoice>& chosen, const std::vector<std::string>& values,
                                      const std::vector<std::string>& byOtherNames) {
    const std::vector<ExternalRef> externals = Externals(object);
    for (const auto& c : chosen) {
        bool known = false;
        for (const auto& e : externals) known = known || SameCI(e.name, c.external);
        if (known) continue;
        std::string names;
        for (const auto& e : externals) names += (names.empty() ? "" : ", ") + e.name;
        throw std::runtime_error(Where(c) + ": " + objectName + " has no external " + c.external +
                                 (names.empty() ? " (it has none)" : " (its externals: " + names + ")"));
    }

    std::vector<std::string> made;
    for (const auto& e : externals) {
        const ExternalChoice* choice = ChoiceFor(chosen, e.name);
        EQL_Type* standIn = nullptr;
        const std::string declaredName = LibraryTypeName(e.declared);
        if (!declaredName.empty()) {
            standIn = ModelStandIn(e, declaredName, choice, make);
        } else {
            bool wanted = choice != nullptr;
            for (const auto& v : values) wanted = wanted || SameCI(v, e.name);
            if (!wanted) continue;
            if (choice && !choice->type.empty())
                throw std::runtime_error(Where(*choice) + ": " + e.name + " is a " + Shown(e.declared) +
                                         ", and only an external of a model type takes a type of the user's choice");
            // Of the exact type the reference is declared with where its holder can make one (an
            // option type of the base library with its valid list and default), else of its host type.
            standIn = e.holder->NewOfDeclaredType();
            if (standIn == nullptr) {
                const ValueType* type = FindValueType(e.declared);
                if (type == nullptr) {
                    if (choice == nullptr) continue;
                    throw std::runtime_error(Where(*choice) + ": the inspector cannot make a " + Shown(e.declared) + " for " + e.name);
                }
                standIn = type->make();
            }
            if (standIn == nullptr) throw std::bad_alloc();
            standIn->AddRef();  // the reference a factory returns with what it makes
            bool other = false;
            for (const auto& n : byOtherNames) other = other || SameCI(n, e.name);
            SizeArrayStandIn(*standIn, object, other);
        }
        if (standIn == nullptr) continue;
        // The flowsheet takes the stand-in over (or releases it when it refuses it).
        try {
            fs.Adopt(standIn, e.name);
        } catch (...) {
            standIn->Release();
            throw;
        }
        e.holder->Bind(standIn);
        made.push_back(e.name);
    }
    return made;
}

std::string UnboundExternal(const std::string& error, const std::string& objectName) {
    const std::string head = "external '";
    if (error.rfind(head, 0) != 0) return {};
    const size_t close = error.find('\'', head.size());
    if (close == std::string::npos) return {};
    const std::string name = error.substr(head.size(), close - head.size());
    const std::string of = "' of '" + objectName + "." + name + "' is not bound";
    return SameCI(error.substr(close, of.size()), of) ? name : std::string();
}

std::string StandInWithoutElement(const std::string& error) {
    const std::string head = "array '";
    if (error.rfind(head, 0) != 0) return {};
    const size_t close = error.find('\'', head.size());
    if (close == std::string::npos) return {};
    const std::string name = error.substr(head.size(), close - head.size());
    if (name.find_first_of(".(") != std::string::npos) return {};
    return error.compare(close, 17, "' has no element ") == 0 ? name : std::string();
}

ExternalNames::ExternalNames(EQL_Container& object) {
    for (const auto& e : Externals(object)) upper_.insert(Upper(e.name));
}

bool ExternalNames::Holds(const std::string& path) const { return upper_.count(Upper(path)) != 0; }

}  // namespace inspect

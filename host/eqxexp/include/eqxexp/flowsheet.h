// A flowsheet: the host context in which objects live. Holds component lists, the flowsheet-wide
// globals, global structures, the factories it may create types with, and the top-level objects;
// runs the phases over every object, and reads and writes properties by path.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "eqxexp/model.h"

namespace eqx {

using Factory = std::function<EQL_Type*()>;

struct EQX_API ComponentList {
    std::vector<std::string> components;
    ZQValue set = ZQValue::EmptyStringSet();  // the components as a string set, in order
    std::map<std::string, ZQValue> options;   // keys in upper case
};

class EQX_API Flowsheet {
public:
    Flowsheet();
    ~Flowsheet();
    Flowsheet(const Flowsheet&) = delete;
    Flowsheet& operator=(const Flowsheet&) = delete;

    // Component lists; "Default" is the list of every top-level object unless assigned otherwise.
    void SetComponents(const std::vector<std::string>& components, const std::string& list = "Default");
    const ComponentList& Components(const std::string& list = "Default") const;
    void SetComponentListOption(const std::string& list, const std::string& option, const ZQValue& value);
    unsigned long ComponentsGeneration() const { return componentsGeneration_; }

    // Factories by registered type name (compared without regard to case).
    void RegisterFactory(const std::string& typeName, Factory factory);
    bool HasFactory(const std::string& typeName) const;

    // Creates a top-level object with a registered factory; the flowsheet keeps the reference
    // the factory returned. A host error for an unknown type or a failed creation.
    EQL_Type& Create(const std::string& typeName, const std::string& objectName);
    // Adopts an object created elsewhere (takes over one reference).
    EQL_Type& Adopt(EQL_Type* object, const std::string& objectName);
    EQL_Type& Object(const std::string& objectName);
    const std::vector<std::pair<std::string, EQL_Type*>>& Objects() const { return objects_; }

    // Flowsheet-wide globals. `Global` links (and on first link creates with `make`).
    EQL_Containable* Global(const std::string& name, const std::function<EQL_Type*()>& make);
    EQL_Containable* FindGlobal(const std::string& name) const;
    const std::vector<std::pair<std::string, EQL_Type*>>& Globals() const { return globals_; }

    // Global structures by name. AddStructure names one the caller keeps and drives; AdoptStructure
    // makes the structure a top-level object of that name as well (taking over one reference), placed
    // after the structures adopted before it and ahead of every other object, so that its phases run
    // before those of the models that name it. A host error for a name already given, a name that no
    // property path can address (as a component's: RequireAddressableName) or an object that is no
    // structure.
    void AddStructure(const std::string& name, EQL_ModelType* structure);
    EQL_ModelType& AdoptStructure(EQL_ModelType* structure, const std::string& name);
    EQL_ModelType* FindStructure(const std::string& name) const;

    // Connects a stream to a multiport (path of the multiport, e.g. "M1.IN_F": a new port) or to a
    // single port ("M1.OUT_HS": the port is marked connected, once). Returns the connected port.
    EQL_Type& Connect(const std::string& portPath, const std::string& stream);

    // Phases over every model, structure and port of the flowsheet, parents before children.
    void SetDims();
    void ExecuteAssignments();
    // Runs the assignment pass of `model`, an object of the flowsheet beneath another, ahead of its
    // turn, with the tags its turn gives it (dimensioned first when it is new); its turn runs it
    // again (EQL_ModelType::AssignSubModelAhead).
    void AssignAhead(EQL_ModelType& model);
    // Counting then emission for every object; returns the total equation count.
    int BuildEquations();
    // All four phases.
    int Build();

    // Every model, structure and port object, parents before children.
    std::vector<EQL_ModelType*> ModelObjects();

    // Property paths: OBJ.NAME, NAME(KEY,...), .MEMBER, and an attribute as a last member
    // (".SPEC", ".LOWER"). Top-level objects are named first; globals by their own name. A '$'
    // before the last member names the time derivative of that real variable ("M1.$MC(A)"; "$X"
    // for a path of one member), as equations print it.
    EQL_Containable& Resolve(const std::string& path);
    // Sets a user value; the text is converted to the property's kind. A host error when the
    // path is unknown or the value does not fit.
    void SetValue(const std::string& path, const std::string& text);
    void SetValue(const std::string& path, const char* text) { SetValue(path, std::string(text ? text : "")); }
    void SetValueOf(const std::string& path, const ZQValue& value);

    // Serial of an object: the source tag the host passes to its assignment pass.
    static unsigned SerialOf(const EQL_Containable& object);

private:
    std::map<std::string, ComponentList> lists_;
    unsigned long componentsGeneration_ = 0;
    std::vector<std::pair<std::string, Factory>> factories_;
    std::vector<std::pair<std::string, EQL_Type*>> objects_;
    std::vector<std::pair<std::string, EQL_Type*>> globals_;
    std::vector<std::pair<std::string, EQL_ModelType*>> structures_;
    // The models dimensioned so far, by serial: by SetDims, or by an assignment pass that found
    // them new. A bit per serial, in blocks of consecutive serials: objects made one after another
    // have consecutive serials, so that the many new models of a pass are marked in a few small
    // blocks, each in constant time.
    class SerialMarks {
    public:
        // Marks the serial; whether it was not marked before.
        bool Mark(unsigned serial);

    private:
        static constexpr unsigned kBlockBits = 12;
        std::unordered_map<unsigned, std::array<std::uint64_t, (1u << kBlockBits) / 64>> blocks_;
    };
    SerialMarks dimensioned_;
    void DimensionIfNew(EQL_ModelType& m, int depth);

public:
    // The values that took a model's value during the last assignment pass, as the pass made
    // them (eqx::NoteModelValue).
    struct ModelValueLog {
        std::vector<EQL_VarParamProp*> values;
        unsigned pass = 0;          // the pass being logged or last logged
        bool complete = false;      // the pass ran to its end
        unsigned long trusted = 0;  // the count of forgotten values when the pass began
    };

private:
    ModelValueLog modelValues_;
    // The values holding a model's value that the next assignment pass takes back.
    std::vector<EQL_VarParamProp*> ValuesToTakeBack();
    // The phases over lists of the models that Build shares between them. SetDims, which returns
    // the models as its walk found them; the assignment pass over the models found before it,
    // which returns the models after it; the equations of the models given.
    std::vector<EQL_ModelType*> DimensionModels();
    std::vector<EQL_ModelType*> AssignModels(const std::vector<EQL_ModelType*>& before);
    int BuildEquations(const std::vector<EQL_ModelType*>& models);
};

// Children of an object that the host drives: plain sub-models, array elements, ports of
// multiports, linked virtual sub-models.
EQX_API std::vector<EQL_Type*> Children(EQL_Type& object);

}  // namespace eqx

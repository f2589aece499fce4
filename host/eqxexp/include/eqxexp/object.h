// Host object model: reference-counted containables, valued properties, types and containers.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "eqxexp/core.h"
#include "eqxexp/values.h"

class EQL_Container;
class EQL_Type;
class EQL_ModelType;
class EQL_EquationType;
class EQL_COMPONENTLISTNAME;
class EQL_VarParam;
namespace eqx {
class Flowsheet;
}

namespace eqx {
// What the objects of a type hold alike: the name and description of a member and the default of
// its value. Identities live in the host's table of shared identities for the life of the process,
// as shared texts do, and each object points at its own: the members of every object of a type and
// the elements of an array point at the same few.
struct Identity {
    const std::string* name;         // a shared text (eqx::Intern)
    const std::string* description;  // a shared text
    const ZQValue* defaultValue;     // a shared value (eqx::SharedValue)
};
}  // namespace eqx

// Root of the host object model. Reference counted: AddRef/Release; the last Release deletes.
// Objects are taken from and returned to the host allocator whoever allocates them.
class EQX_API EQL_Containable {
public:
    EQL_Containable();
    EQL_Containable(const EQL_Containable&);
    EQL_Containable& operator=(const EQL_Containable&);

    static void* operator new(std::size_t size) noexcept;
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void* block) noexcept;
    static void operator delete(void*, void*) noexcept {}
    static void* operator new[](std::size_t size) noexcept;
    static void operator delete[](void* block) noexcept;

    // IUnknown part.
    virtual unsigned long AddRef();
    virtual unsigned long Release();
    // Deleting destructor.
    virtual ~EQL_Containable();
    // EQL_Containable part, in the host's order.
    virtual const char* Name() const;
    virtual void SetDescription(const char* description);
    virtual EQL_Container* Containment() const;
    virtual void ExternalsMap(const char* renamePairs);
    virtual EQL_Containable* FindProperty(const char* name);
    // Properties by number, from 1 (a variable's or parameter's system attributes). PropertyNameToId
    // adds the number of the named property to `id` and tells whether it knows the name.
    virtual EQL_Containable* FindPropertyById(int id);
    virtual bool PropertyNameToId(const char* name, int& id);
    virtual EQL_COMPONENTLISTNAME* ComponentList();
    virtual bool IsMatched() const;
    virtual bool IsConnected() const;
    virtual bool IsAnArray() const { return false; }
    virtual bool IsAMultiport() const { return false; }
    virtual bool IsAPort() const { return false; }
    virtual bool IsComponentListName() const { return false; }
    virtual bool IsStructureType() const { return false; }
    virtual bool HasValue() const { return false; }
    virtual bool IsSolverVariable() const { return false; }

    // Host bookkeeping (not part of the generated protocol).
    // The host bases an object is built on, as bits: walks over every object of a flowsheet read
    // them instead of asking dynamic_cast of each object (eqx::AsBase).
    enum BaseKind : unsigned char {
        kVarParamBase = 1,
        kContainerBase = 2,
        kModelBase = 4,
        kArrayBase = 8,
        kMultiportBase = 16,
        kAttributeBase = 32
    };
    bool IsBaseKind(BaseKind kind) const { return (baseKinds_ & kind) != 0; }
    unsigned long RefCount() const { return refs_; }
    // A number unique to the object in the process.
    unsigned Serial() const { return serial_; }
    const char* Description() const { return identity_->description->c_str(); }
    void SetName(const std::string& name);
    // Takes the name of `other` (an array's element that of its array).
    void ShareName(const EQL_Containable& other);
    void SetContainment(EQL_Container* owner) { owner_ = owner; }
    // The dotted path from the top object ("M1.IN_F(S1).F").
    std::string Path() const;
    // The flowsheet the object belongs to, reached through its containers; null when detached.
    eqx::Flowsheet* OwningFlowsheet() const;
    // Rename pairs given through ExternalsMap: the external's name -> the enclosing property.
    const std::vector<std::pair<std::string, std::string>>& ExternalRenames() const;
    const char* RenamedExternal(const char* external) const;
    // Set on array elements and ports: the text of their keys, "(S1)" or "(A,2)".
    void SetKeyText(const std::string& keys) { keyText_ = &eqx::Intern(keys); }
    // The same with a text Intern gave already.
    void SetSharedKeyText(const std::string& shared) { keyText_ = &shared; }
    const std::string& KeyText() const { return *keyText_; }
    // Set on the top object of a flowsheet.
    void SetFlowsheet(eqx::Flowsheet* fs);

protected:
    // The name and description as shared texts, for the object's registration.
    const std::string& SharedName() const { return *identity_->name; }
    const std::string& SharedDescription() const { return *identity_->description; }
    // The default of a valued property (EQL_VarParamProp): nothing until one is set.
    const ZQValue& SharedDefault() const { return *identity_->defaultValue; }
    void SetSharedDefault(const ZQValue& value);
    // An object made for this one when first asked for and owned by it (a real variable's time
    // derivative): the owner's class makes it and deletes it. Null until set.
    EQL_Containable* Companion() const;
    void SetCompanion(EQL_Containable* companion);
    // Every constructor of a base named in BaseKind marks its objects.
    void MarkBaseKind(BaseKind kind) { baseKinds_ = static_cast<unsigned char>(baseKinds_ | kind); }

private:
    // What few objects have: rename pairs, the flowsheet of a top object, a companion. Made when
    // first set and kept in the host's table of side records, by the object's address, while the
    // object has one (the mark kHasRare among its base kinds says so): most objects never have one.
    struct Rare {
        std::vector<std::pair<std::string, std::string>> renames;
        eqx::Flowsheet* flowsheet = nullptr;
        EQL_Containable* companion = nullptr;
    };
    static constexpr unsigned char kHasRare = 0x80;
    // The side record, or null when the object has none.
    Rare* FindRare() const { return (baseKinds_ & kHasRare) != 0 ? LookUpRare() : nullptr; }
    Rare* LookUpRare() const;
    Rare& OwnRare();

    // The identity is one of the host's shared identities and the key text a shared text: the
    // elements of an array and the members of every object of a type hold the same few.
    unsigned refs_ = 0;
    unsigned serial_;
    const eqx::Identity* identity_;
    const std::string* keyText_;
    EQL_Container* owner_ = nullptr;
    // Last, so that a derived class's first small members take the room after it.
    unsigned char baseKinds_ = 0;
};

// Something that accepts a tagged value and holds a current value with its provenance.
class EQX_API EQL_VarParamProp : public EQL_Containable {
public:
    EQL_VarParamProp() = default;
    // A copy takes the value with its provenance; a copy of a model's value is noted as an
    // assignment of one is (eqx::NoteModelValue).
    EQL_VarParamProp(const EQL_VarParamProp& other);
    EQL_VarParamProp& operator=(const EQL_VarParamProp& other);
    ~EQL_VarParamProp() override;

    // Applies the value unless a value of higher precedence stands (eqx::Supersedes).
    virtual EQL_AssignStatus Assign(EQL_Value* value);
    bool HasValue() const override { return true; }

    const ZQValue& v() const { return value_; }
    const ZQValue& fv() const { return value_; }
    double Real() const { return value_.Real(); }
    int Integer() const { return value_.Integer(); }
    const char* String() const { return value_.String(); }
    bool Logical() const { return value_.Logical(); }
    // True while the current value is the type's default (no assignment has been applied).
    bool IsDefaultAssignment() const;
    // Sets the current value without an assignment (the solver's write); keeps the provenance kind
    // unless the value was only a default.
    void SetCurrentValue(double value);
    const eqx::Provenance& Provenance() const { return provenance_; }
    // Sets a type default: the value with provenance TypeDefault.
    void SetDefault(const ZQValue& value);
    // Takes back a value a model's assignment pass gave (the host does so before passes run again,
    // so an assignment a pass no longer makes leaves no trace); user values stay.
    void RetractModelAssignment() {
        if (provenance_.kind == eqx::Provenance::Model) RetractModelValue();
    }
    // Host bookkeeping: the assignment pass whose log of model values holds this object (see
    // eqx::NoteModelValue); 0 for none.
    unsigned ModelLogPass() const { return modelLogPass_; }
    void SetModelLogPass(unsigned pass) { modelLogPass_ = pass; }

protected:
    // Converts `incoming` to the kind this property holds; false when it does not fit.
    virtual bool Convert(const ZQValue& incoming, ZQValue& stored) const;
    // Further checks of a converted value (VALID lists).
    virtual EQL_AssignStatus Validate(const ZQValue& stored) const;
    // Called after the value changed.
    virtual void ValueChanged() {}
    // EQL_Type's own, kept in the room the base leaves after its last member (see below).
private:
    friend class EQL_Type;
    bool exported_ = true;
    signed char portKind_ = -1;                     // an EQL_HostPortType, or -1
    unsigned char direction_ = EQL_Direction_None;  // an EQL_Direction

protected:
    // The provenance first, and beside it what a variable or parameter notes of its attributes
    // (EQL_VarParam): the walk that takes model values back reads only these of most objects.
    eqx::Provenance provenance_;
    unsigned attributeModelValues_ = 0;  // bit i: attribute i may hold a model's value
    // The default is the object's identity's (SharedDefault). The value shares its last word with
    // the pass mark below, in the room after its kind.
    [[no_unique_address]] ZQValue value_;
    unsigned modelLogPass_ = 0;

private:
    EQL_AssignStatus ApplyAssignment(const EQL_Value& value);
    void RetractModelValue();
};

namespace eqx {
// Called when a value took a model's value (by an assignment or a copy). During a flowsheet's
// assignment pass the value goes into the pass's log, through which the next pass takes back
// exactly what this one gave (an attribute through its owner); outside any pass the flowsheets
// learn that their logs may be incomplete and walk their values once more.
void NoteModelValue(EQL_VarParamProp& value);
// Called when a value in a log goes away: the logs can no longer be trusted.
void ForgetLoggedValue();
// Something that hears of every assignment made through EQL_VarParamProp::Assign, applied or not:
// a tool's or a test's record of what the assignment passes did. One at a time; null for none.
using AssignmentListener = void (*)(void* context, const EQL_VarParamProp& target, const EQL_Value& value, EQL_AssignStatus status);
EQX_API void SetAssignmentListener(AssignmentListener listener, void* context);
}  // namespace eqx

// A named, described property of a container: parameters, variables, sets, arrays, models.
class EQX_API EQL_Type : public EQL_VarParamProp {
public:
    // Registers this member as property `name` of `owner` and returns it.
    EQL_Type* AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction, bool flag);

    virtual void SetDims();
    virtual void SetDirection(EQL_Direction direction) { direction_ = static_cast<unsigned char>(direction); }
    virtual EQL_Direction Direction() const { return static_cast<EQL_Direction>(direction_); }
    virtual bool IsToBeExported() const { return exported_; }
    virtual bool UnsetIsToBeExported();
    virtual int HostPortType(EQL_HostPortType kind);
    virtual const char* EQL_DefaultDESCRIPTION() const;
    virtual bool ContainerDerivesFrom(const char* name);
    virtual int JacPattern(int*& rows, int*& cols, EQL_EquationType** types);
    virtual int Jacobian(double* values, int a, int b);
    virtual int Residuals(double* values, int a, int b);

    int PortKind() const { return portKind_; }
    // Its direction, port kind and export mark are members of the base, in room its layout leaves.
};

namespace eqx {
// A text of the host's table of shared texts (eqx::Intern), held by pointer: it reads as the
// std::string it stands for, and every holder of the same text points at one copy.
class EQX_API SharedText {
public:
    SharedText() : text_(&Intern(std::string_view())) {}
    SharedText(const std::string& text) : text_(&Intern(text)) {}
    SharedText(const char* text) : text_(&Intern(text)) {}
    // A text that eqx::Intern gave, taken as it stands.
    static SharedText Interned(const std::string& text) {
        SharedText t;
        t.text_ = &text;
        return t;
    }
    operator const std::string&() const { return *text_; }
    const std::string& str() const { return *text_; }
    const char* c_str() const { return text_->c_str(); }
    bool empty() const { return text_->empty(); }
    size_t size() const { return text_->size(); }

private:
    const std::string* text_;
};
inline std::string operator+(const SharedText& a, const char* b) { return a.str() + b; }
inline std::string operator+(const char* a, const SharedText& b) { return a + b.str(); }
inline std::string operator+(const SharedText& a, const std::string& b) { return a.str() + b; }
inline std::string operator+(const std::string& a, const SharedText& b) { return a + b.str(); }
inline std::string operator+(std::string&& a, const SharedText& b) { return std::move(a) + b.str(); }
inline bool operator==(const SharedText& a, const char* b) { return a.str() == (b != nullptr ? b : ""); }
inline bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
inline bool operator==(const SharedText& a, const SharedText& b) { return &a.str() == &b.str(); }
EQX_API std::ostream& operator<<(std::ostream& out, const SharedText& text);
}  // namespace eqx

// A registered property of a container. Its name and description are shared texts: the members
// of every object of a type are registered under the same few.
struct EQX_API EQL_PropertyEntry {
    enum Kind : int { Member = 0, Global = 1, External = 2, GlobalStructureRef = 3, Virtual = 4 };
    eqx::SharedText name;
    eqx::SharedText description;
    EQL_Containable* object = nullptr;
    // A direction and a kind take a byte each, beside the base kinds, in the word after the pointers.
    EQL_Direction direction : 8 = EQL_Direction_None;
    Kind kind : 8 = Member;
    // The host bases of the object (EQL_Containable::BaseKind bits), noted when it is registered.
    unsigned char baseKinds = 0;
    bool IsBaseKind(EQL_Containable::BaseKind k) const { return (baseKinds & k) != 0; }
    // A mark beside the base kinds of an array's entry: the array holds values only (its type makes
    // no models, or it held elements and none was a model), so walks over models pass it by.
    static constexpr unsigned char kArrayOfValues = 0x80;
};

class EQL_Set;

// The object as the host base `kind` names (T is that base), or null when it is not one.
namespace eqx {
template <class T>
T* AsBase(EQL_Containable* object, EQL_Containable::BaseKind kind) {
    return object != nullptr && object->IsBaseKind(kind) ? static_cast<T*>(object) : nullptr;
}
}  // namespace eqx

// A type that holds named properties.
class EQX_API EQL_Container : public EQL_Type {
public:
    EQL_Container() { MarkBaseKind(kContainerBase); }
    // A copy or an assignment keeps the object's own registrations: properties are members of
    // their object.
    EQL_Container(const EQL_Container& o) : EQL_Type(o) { MarkBaseKind(kContainerBase); }
    EQL_Container& operator=(const EQL_Container& o) {
        EQL_Type::operator=(o);
        return *this;
    }
    // The uniform dereference of generated code.
    EQL_Container& operator*() { return *this; }
    EQL_Containable* FindProperty(const char* name) override;
    const std::vector<EQL_PropertyEntry>& Properties() const { return properties_; }
    void AddPropertyEntry(const EQL_PropertyEntry& entry);
    // The entries a walk over a flowsheet's objects reads (eqx::Children), in the order of the
    // properties, each beside a copy of its kind and marks: sub-models, multiports, arrays not known
    // to hold values only, and virtual holders. The values among the members are not in it, so that
    // a walk reads a few words of an object that has many values (a port) instead of every entry.
    struct WalkEntry {
        EQL_Containable* object;
        EQL_PropertyEntry::Kind kind;
        unsigned char baseKinds;
    };
    std::vector<WalkEntry>& WalkEntries() { return walkEntries_; }
    // Makes the walk entries again from the properties: a walk drops the entry of a virtual holder
    // that stands for a value, and one bound anew may stand for a model.
    void RebuildWalkEntries();
    // Gives back the room the entries hold beyond their number (the host calls it once the object
    // is built: few register properties later).
    void TrimEntries();
    // Fills an internal index set of an inline array range; `pass` is 0 before the body, 1 after.
    void InitialiseInternalIndexSet(EQL_Set& set, EQL_Value* value, int pass);
    int InternalIndexSetCalls() const { return internalIndexCalls_; }

private:
    std::vector<EQL_PropertyEntry> properties_;
    std::vector<WalkEntry> walkEntries_;
    int internalIndexCalls_ = 0;
};

// Host parameters, variables, sets, set iterators, component lists and the holder bases.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eqxexp/object.h"

// An attribute of a parameter or variable ("VALUE", "SPEC", "LOWER", "VALID" ...).
class EQX_API EQL_VarParamAttribute : public EQL_VarParamProp {
public:
    enum Kind : int { RealAttr, IntegerAttr, LogicalAttr, StringAttr, SpecAttr, SetAttr };
    EQL_VarParamAttribute(EQL_VarParam* owner, const char* name, Kind kind);
    Kind AttributeKind() const { return kind_; }
    EQL_VarParam* Owner() const { return owner_; }
    // The attribute's place among its owner's attributes; -1 while it is none of them.
    int Position() const { return position_; }

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
    void ValueChanged() override;

private:
    friend class EQL_VarParam;
    EQL_VarParam* owner_;
    EQL_VarParamAttribute* next_ = nullptr;  // the owner's next attribute
    Kind kind_;
    int position_ = -1;
};
using EQL_SetVarParamProp = EQL_VarParamAttribute;

// Base of parameters, variables and sets: a valued type with named attributes.
class EQX_API EQL_VarParam : public EQL_Type {
public:
    EQL_VarParam();
    EQL_VarParam(const EQL_VarParam&);
    EQL_VarParam& operator=(const EQL_VarParam&);
    ~EQL_VarParam() override;

    // The attribute `name`, created on first use with `defaultValue` (may be null) as its default.
    EQL_VarParamAttribute& GetProperty(const char* name, const EQL_Value* defaultValue, int flag);
    EQL_VarParamAttribute* FindAttribute(const char* name) const;
    EQL_Containable* FindProperty(const char* name) override;
    // The system attributes are numbered from 1: "VALUE", then "VALID" for a parameter; "VALUE",
    // "SPEC", "LOWER", "UPPER", "SCALE", "RECORD", "ISMATCHED" for a real variable.
    EQL_Containable* FindPropertyById(int id) override;
    bool PropertyNameToId(const char* name, int& id) override;
    std::vector<EQL_VarParamAttribute*> Attributes() const;
    // The attributes one by one, in the order Attributes() lists them.
    int AttributeCount() const;
    EQL_VarParamAttribute& AttributeAt(int i) const;

    // Default-value slots that local types override; null means "no default of the type's own".
    virtual const EQL_Value* EQL_DefaultVALUE() const { return nullptr; }
    virtual const EQL_Value* EQL_DefaultVALID() const { return nullptr; }
    // The list of valid values in force: the "VALID" attribute once made, before that the type's
    // list; null when there is neither. An empty list restricts nothing.
    const ZQValue* ValidList() const;
    // Reads the virtual defaults into the value and attributes. Called by constructors with `true`.
    virtual void InitializeSystemAttributes();
    // Takes back the values model assignments gave the value and its attributes
    // (RetractModelAssignment of each). Only the attributes that took a model's value since the
    // last time are visited.
    void RetractModelAssignments();
    // Called by an attribute of this object that took a model's value.
    void NoteAttributeModelValue(const EQL_VarParamAttribute* attribute);
    // Whether an attribute may hold a model's value.
    bool AttributesHoldModelValues() const { return attributeModelValues_ != 0; }

    virtual bool IsRealVariable() const { return false; }

protected:
    virtual EQL_VarParamAttribute::Kind AttributeKindOf(const char* name) const;
    // The default of a system attribute that the type gives without holding it: an attribute is
    // made only when it is first asked for (most variables never have their bounds or scale asked),
    // and then starts from this default.
    virtual bool SystemAttributeDefault(const char* name, ZQValue& value) const;

    // The attribute of a name that eqx::Intern gave, made on first use: the attributes asked for at
    // every assignment or step ("SPEC", "LOWER", "UPPER") are found by their shared name.
    EQL_VarParamAttribute& SharedAttribute(const std::string& name);
    EQL_VarParamAttribute* FindSharedAttribute(const std::string& name) const;

private:
    // The attributes in the order they were made, each linking the next: most objects have none,
    // few more than two.
    EQL_VarParamAttribute* firstAttribute_ = nullptr;
    // attributeModelValues_ (a member of the base, beside the provenance): bit i for attribute i,
    // the top bit for every attribute from 31 on.
};

class EQX_API EQL_INTEGERPARAMETER : public EQL_VarParam {
public:
    explicit EQL_INTEGERPARAMETER(bool init = true);
    static const char* EQL_ContainerId();
    // The value attribute is the parameter's own value.
    EQL_VarParamProp& VALUE() { return *this; }
    EQL_VarParamAttribute& VALID() { return GetProperty("VALID", EQL_DefaultVALID(), 0); }
    const EQL_SetValue& EQL_VALIDValue();
    // The smallest value the parameter takes: a type that has one overrides EQL_DefaultLOWER, and a
    // value below it is refused as a value outside the valid list is (EQL_Assign_NotValid). The
    // attribute "LOWER" is made when first asked for; until then the type's bound stands in its place.
    virtual const EQL_Value* EQL_DefaultLOWER() const { return nullptr; }
    EQL_VarParamAttribute& LOWER() { return GetProperty("LOWER", EQL_DefaultLOWER(), 0); }
    // The lower bound in force, when there is one.
    bool LowerBound(int& lower) const;
    EQL_Containable* FindProperty(const char* name) override;
    void InitializeSystemAttributes() override;

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
    EQL_AssignStatus Validate(const ZQValue& stored) const override;
    EQL_VarParamAttribute::Kind AttributeKindOf(const char* name) const override;
    // A flowsheet-wide integer may count the elements of a set (size intervals): its change is
    // one of the sets' for the arrays that follow them.
    void ValueChanged() override;

private:
    EQL_SetValue validCache_;
};

class EQX_API EQL_REALPARAMETER : public EQL_VarParam {
public:
    explicit EQL_REALPARAMETER(bool init = true);
    static const char* EQL_ContainerId();
    EQL_VarParamProp& VALUE() { return *this; }
    // What a real-parameter type of a model library may fix besides its value: its bounds, its
    // physical quantity and the name of its base unit (null where the type fixes none), and the
    // quantity's row and column in the host's table of units (0 without one). The attributes
    // "LOWER", "UPPER", "PHYSICALQUANTITY" and "BASEUOMNAME" are made when first asked for; until then
    // the type's stand in their place. A value outside the bounds in force is refused
    // (EQL_Assign_NotValid).
    virtual const EQL_Value* EQL_DefaultLOWER() const { return nullptr; }
    virtual const EQL_Value* EQL_DefaultUPPER() const { return nullptr; }
    virtual const EQL_Value* EQL_DefaultPHYSICALQUANTITY() const { return nullptr; }
    virtual const EQL_Value* EQL_DefaultBASEUOMNAME() const { return nullptr; }
    virtual int EQL_PQRow() const { return 0; }
    virtual int EQL_PQCol() const { return 0; }
    EQL_VarParamAttribute& LOWER() { return GetProperty("LOWER", EQL_DefaultLOWER(), 0); }
    EQL_VarParamAttribute& UPPER() { return GetProperty("UPPER", EQL_DefaultUPPER(), 0); }
    EQL_VarParamAttribute& PHYSICALQUANTITY() { return GetProperty("PHYSICALQUANTITY", EQL_DefaultPHYSICALQUANTITY(), 0); }
    EQL_VarParamAttribute& BASEUOMNAME() { return GetProperty("BASEUOMNAME", EQL_DefaultBASEUOMNAME(), 0); }
    EQL_Containable* FindProperty(const char* name) override;
    // The bounds in force, when there are: the attribute once made, else the type's.
    bool LowerBound(double& lower) const;
    bool UpperBound(double& upper) const;

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
    EQL_AssignStatus Validate(const ZQValue& stored) const override;
    EQL_VarParamAttribute::Kind AttributeKindOf(const char* name) const override;
};

class EQX_API EQL_LOGICALPARAMETER : public EQL_VarParam {
public:
    explicit EQL_LOGICALPARAMETER(bool init = true);
    static const char* EQL_ContainerId();

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
};

// A logical parameter that is false until told otherwise: a port's is-connected flag.
class EQX_API EQL_FalseLOGICALPARAMETER : public EQL_LOGICALPARAMETER {
public:
    explicit EQL_FalseLOGICALPARAMETER(bool init = true);
    static const char* EQL_ContainerId();
    const EQL_Value* EQL_DefaultVALUE() const override;
};

class EQX_API EQL_STRINGPARAMETER : public EQL_VarParam {
public:
    explicit EQL_STRINGPARAMETER(bool init = true);
    static const char* EQL_ContainerId();
    EQL_VarParamProp& VALUE() { return *this; }
    EQL_VarParamAttribute& VALID() { return GetProperty("VALID", EQL_DefaultVALID(), 0); }
    const EQL_SetValue& EQL_VALIDValue();

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
    EQL_AssignStatus Validate(const ZQValue& stored) const override;

private:
    EQL_SetValue validCache_;
};

class EQL_Derivative;

// A variable: a real value with a specification.
class EQX_API EQL_Variable : public EQL_VarParam {
public:
    EQL_VarParamAttribute& SPEC();
    // The current specification code.
    EQL_SpecType CurrSpec() const;
    void InitializeSystemAttributes() override;

protected:
    bool SystemAttributeDefault(const char* name, ZQValue& value) const override;
};

class EQX_API EQL_REALVARIABLE : public EQL_Variable {
public:
    explicit EQL_REALVARIABLE(bool init = true);
    EQL_REALVARIABLE(const EQL_REALVARIABLE&);
    EQL_REALVARIABLE& operator=(const EQL_REALVARIABLE&);
    ~EQL_REALVARIABLE() override;
    static const char* EQL_ContainerId();

    EQL_VarParamProp& VALUE() { return *this; }
    // The bounds are read at every step of numerical differencing: each variable keeps where its
    // own bound attributes are.
    EQL_VarParamAttribute& LOWER();
    EQL_VarParamAttribute& UPPER();
    EQL_VarParamAttribute& SCALE() { return GetProperty("SCALE", nullptr, 0); }
    EQL_VarParamAttribute& RECORD() { return GetProperty("RECORD", nullptr, 0); }
    EQL_VarParamAttribute& ISMATCHED() { return GetProperty("ISMATCHED", nullptr, 0); }
    // Made on first use and kept as the variable's companion (few variables have one).
    EQL_Derivative& DERIVATIVE();

    double EQL_LOWERValue();
    double EQL_UPPERValue();
    bool IsSolverVariable() const override;
    bool IsRealVariable() const override { return true; }
    bool IsMatched() const override;
    void InitializeSystemAttributes() override;

    // Defaults of the physical-quantity types.
    virtual double DefaultValue() const { return 0.0; }
    virtual double DefaultLower() const { return -1e35; }
    virtual double DefaultUpper() const { return 1e35; }
    virtual double DefaultScale() const { return 1.0; }
    virtual const char* Units() const { return ""; }

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
    bool SystemAttributeDefault(const char* name, ZQValue& value) const override;
};

// The time derivative of a real variable, an operand of equations; its value is set by the caller.
class EQX_API EQL_Derivative : public EQL_VarParam {
public:
    explicit EQL_Derivative(EQL_REALVARIABLE* of);
    EQL_REALVARIABLE* Of() const { return of_; }
    bool IsSolverVariable() const override { return true; }

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;

private:
    EQL_REALVARIABLE* of_;
};

// An element of a partial-derivative array.
class EQX_API EQL_PARTIALDERIVATIVE : public EQL_VarParam {
public:
    explicit EQL_PARTIALDERIVATIVE(bool init = true);
    static const char* EQL_ContainerId();
    bool IsSolverVariable() const override { return true; }

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
};

// A set property.
class EQX_API EQL_Set : public EQL_VarParam {
public:
    bool IsStringSet() const { return stringSet_; }
    // The current contents (for a component list, the resolved components).
    virtual const ZQValue& Contents();
    int Size() { return Contents().SetSize(); }
    // Advances whenever what Contents() gives may have changed (read after Contents()): while it
    // stays, an array that follows the set need not compare the contents again.
    virtual unsigned long ContentsVersion() const { return changes_; }

protected:
    explicit EQL_Set(bool stringSet);
    EQL_Set(const EQL_Set&) = default;
    // An assignment takes the other's value: the contents may change.
    EQL_Set& operator=(const EQL_Set& other) {
        EQL_VarParam::operator=(other);
        ContentsChanged();
        return *this;
    }
    // Called by a set that makes its own contents in Contents() whenever it makes them anew (a
    // value assigned to the set is noted by ValueChanged).
    void ContentsChanged() { ++changes_; }
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
    void ValueChanged() override;

private:
    bool stringSet_;
    unsigned long changes_ = 1;
};

class EQX_API EQL_STRINGSET : public EQL_Set {
public:
    explicit EQL_STRINGSET(bool init = true);
    static const char* EQL_ContainerId();
};

class EQX_API EQL_INTEGERSET : public EQL_Set {
public:
    explicit EQL_INTEGERSET(bool init = true);
    static const char* EQL_ContainerId();
};

// Iterators over a set's current contents.
class EQX_API EQL_SetIter {
public:
    explicit EQL_SetIter(const ZQValue& set);
    explicit EQL_SetIter(EQL_Set& set);
    bool Done() const { return pos_ >= set_.SetSize(); }
    void Next() { ++pos_; }
    void Reset() { pos_ = 0; }
    int Position() const { return pos_; }
    const ZQValue& Set() const { return set_; }

protected:
    ZQValue set_;
    int pos_ = 0;
};

class EQX_API EQL_StringSetIter : public EQL_SetIter {
public:
    using EQL_SetIter::EQL_SetIter;
    const char* String() const {
        if (Done()) PastTheEnd();
        return set_.String(pos_);
    }

private:
    [[noreturn]] void PastTheEnd() const;
};

class EQX_API EQL_IntegerSetIter : public EQL_SetIter {
public:
    using EQL_SetIter::EQL_SetIter;
    int Integer() const {
        if (Done()) PastTheEnd();
        return set_.Integer(pos_);
    }

private:
    [[noreturn]] void PastTheEnd() const;
};

// A component list: a string set of component names. Unless assigned, it follows the component
// list of its container (and at the top, the flowsheet's default list). Assigned a name (a text
// that is no set literal, as "NC1"), it follows the flowsheet's list of that name; assigned a set,
// it holds that set.
class EQX_API EQL_COMPONENTLISTNAME : public EQL_STRINGSET {
public:
    EQL_COMPONENTLISTNAME();
    EQL_COMPONENTLISTNAME(const EQL_COMPONENTLISTNAME&) = default;
    EQL_COMPONENTLISTNAME& operator=(const EQL_COMPONENTLISTNAME& other);
    const ZQValue& Contents() override;
    unsigned long ContentsVersion() const override { return version_; }
    bool IsComponentListName() const override { return true; }
    // The name of the flowsheet component list this list stands for ("Default" unless set).
    const std::string& ListName() const { return listName_; }
    void SetListName(const std::string& name);
    // Brackets around property routine calls made for this list.
    void BeginPropertiesCall();
    void EndPropertiesCall();
    int OpenPropertiesCalls() const { return openCalls_; }

protected:
    bool Convert(const ZQValue& incoming, ZQValue& stored) const override;
    void ValueChanged() override;

private:
    ZQValue resolved_;
    std::string listName_ = "Default";
    bool named_ = false;  // listName_ is an assigned name
    int openCalls_ = 0;
    unsigned long version_ = 1;
    // The contents resolved_ was last made to follow, and their version then: while both stay,
    // nothing is compared again.
    const ZQValue* sourceSeen_ = nullptr;
    unsigned long sourceVersionSeen_ = 0;
};

// An option of a component list read by name ("KBASE").
class EQX_API EQL_ComponentListOption {
public:
    explicit EQL_ComponentListOption(ZQValue value) : value_(std::move(value)) {}
    const ZQValue& v() const { return value_; }

private:
    ZQValue value_;
};

class EQX_API EQL_ComponentListOptionArray {
public:
    explicit EQL_ComponentListOptionArray(EQL_COMPONENTLISTNAME& list) : list_(list) {}
    // The option `name` of the list; an option never set reads as nothing (value type 0).
    EQL_ComponentListOption operator()(const char* name);

private:
    EQL_COMPONENTLISTNAME& list_;
};

// Link to a flowsheet-wide global, bound by the registered name when first dereferenced.
class EQX_API EQL_GlobalBase : public EQL_Containable {
public:
    explicit EQL_GlobalBase(EQL_Containable* owner);
    EQL_GlobalBase& operator=(const EQL_GlobalBase&);
    EQL_Containable* AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction, bool flag);
    // The bound global; created through NewDefaultGlobal on first link in the flowsheet.
    EQL_Containable* GlobalLink();
    virtual EQL_Type* NewDefaultGlobal();

private:
    EQL_Containable* link_ = nullptr;
};

// Reference to an object of the enclosing model, bound by equal name or through its rename list.
class EQX_API EQL_ExternalBase : public EQL_Containable {
public:
    explicit EQL_ExternalBase(EQL_Containable* owner);
    EQL_ExternalBase(const EQL_ExternalBase&);
    EQL_ExternalBase& operator=(const EQL_ExternalBase&);
    EQL_Containable* AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction, bool flag);
    // The bound object; where the enclosing model's namesake is a reference too, what that one binds.
    EQL_Containable* ExternalLink();
    // Whether there is a model to bind in: this reference's model has an enclosing model and so has,
    // along the chain, every model whose namesake is a reference too. A reference that is not
    // enclosed stands for nothing (ExternalLink raises); one that is enclosed may still find no
    // namesake, which ExternalLink reports.
    bool Enclosed();
    virtual const char* ExternalTypeName();
    // A new object of the exact type the reference is declared with, made with its defaults, for a
    // caller that binds the reference itself; null where the holder cannot make one (std::bad_alloc
    // when memory runs out).
    virtual EQL_Type* NewOfDeclaredType() { return nullptr; }
    // The bound object for a read through the reference: ExternalLink's, which must be one the
    // reference accepts (Accepts); another is the host's error naming both. The binding itself takes
    // any namesake, so that a reference can be bound and never read.
    EQL_Containable* AcceptedLink();
    // Binds the reference directly (the host's explicit binding).
    void Bind(EQL_Containable* target) {
        link_ = target;
        accepted_ = false;
    }
    // Whether the reference can stand for `target`: an object of its declared type or of a type
    // derived from it. The base accepts any object; a typed reference narrows it.
    virtual bool Accepts(EQL_Containable* target) { return target != nullptr; }

private:
    EQL_Containable* link_ = nullptr;
    bool accepted_ = false;  // link_ has passed Accepts
};

// A string parameter naming the concrete type of a sub-model.
class EQX_API EQL_VirtualBase : public EQL_STRINGPARAMETER {
public:
    explicit EQL_VirtualBase(EQL_Type* owner);
    ~EQL_VirtualBase() override;
    // Copies the named type (the string value); each holder keeps its own link.
    EQL_VirtualBase& operator=(const EQL_VirtualBase& other);
    EQL_Type* AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction, bool flag);
    // The linked sub-model; made through NewDefaultVirtual on first use when none is linked.
    EQL_Type* VirtualLink();
    // Binds the holder to a member without registering a property.
    void SetVirtual(EQL_Type* member);
    virtual EQL_Type* NewDefaultVirtual();
    virtual const char* VirtualBaseType();

private:
    EQL_Type* link_ = nullptr;
    bool owned_ = false;
};

// A string parameter naming a global structure of the flowsheet.
class EQX_API EQL_GlobalStructureRefBase : public EQL_STRINGPARAMETER {
public:
    explicit EQL_GlobalStructureRefBase(EQL_ModelType* owner);
    ~EQL_GlobalStructureRefBase() override;
    // Copies the structure's name (the string value); each reference keeps its own stand-in instance.
    EQL_GlobalStructureRefBase& operator=(const EQL_GlobalStructureRefBase& other);
    EQL_Type* AddProperty(EQL_Containable* owner, const char* name, const char* description, EQL_Direction direction, bool flag);
    // The named structure; before a name is given, a dummy instance of the reference's type.
    EQL_ModelType* Dereference();
    virtual EQL_ModelType* CreateDummyInstance();
    virtual bool CheckCompatibleStructureType(EQL_ModelType* candidate);

private:
    EQL_ModelType* dummy_ = nullptr;
};
